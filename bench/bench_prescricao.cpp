#include "prescricao/prescricao.h"

#include <benchmark/benchmark.h>

#include "repete.h"

#include <chrono>

namespace {

using namespace std::chrono;

// A long case as the window allows it: a fact, its termo inicial and the eight marcos.
vereda::TPrescricao OitoMarcos() {
    vereda::TPrescricao p;
    p.Anos = 3;
    p.Meses = 4;
    p.Pretensao = vereda::TPretensao::Retroativa;
    p.DataDoFato = year{2011} / March / 10;
    p.TermoInicial = year{2011} / May / 2;
    for (int i = 0; i < 8; ++i)
        p.Marcos.push_back(
            {i == 0 ? vereda::TTipoMarco::Recebimento : vereda::TTipoMarco::Condenacao,
             year_month_day{sys_days{year{2012} / January / 31} + days{700 * i}}});
    return p;
}

void BM_CalculaPrescricao(benchmark::State& estado) {
    const vereda::TPrescricao p = OitoMarcos();
    Repete(estado, [&] { return vereda::CalculaPrescricao(p); });
}
BENCHMARK(BM_CalculaPrescricao);

// The whole answer as the window gives it: the calculation and its lines.
void BM_LinhasPrescricao(benchmark::State& estado) {
    const vereda::TPrescricao p = OitoMarcos();
    Repete(estado, [&] { return vereda::LinhasPrescricao(p, vereda::CalculaPrescricao(p)); });
}
BENCHMARK(BM_LinhasPrescricao);

} // namespace
