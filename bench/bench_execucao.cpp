#include "execucao/execucao.h"

#include <benchmark/benchmark.h>

#include "repete.h"

#include <chrono>

namespace {

using namespace std::chrono;

// Twenty rows of unequal penas and fractions, as a long unified execução.
vereda::TExecucao VinteLinhas() {
    const vereda::TFracao fracoes[] = {{16, 100}, {25, 100}, {40, 100}, {1, 6}, {3, 5}};
    vereda::TExecucao e;
    e.DataBase = year{2015} / March / 10;
    e.Detracao = 120;
    e.Remicao = 300;
    e.RequisitosProgressao1 = year{2019} / May / 2;
    for (int i = 0; i < 20; ++i) {
        vereda::TCondenacao c;
        c.Anos = 1 + i % 7;
        c.Meses = i % 12;
        c.Dias = (7 * i) % 30;
        c.Progressao = fracoes[i % 5];
        c.Livramento = {1 + i % 2, 3};
        e.Condenacoes.push_back(c);
    }
    return e;
}

void BM_CalculaExecucao20Linhas(benchmark::State& estado) {
    const vereda::TExecucao e = VinteLinhas();
    Repete(estado, [&] { return vereda::CalculaExecucao(e); });
}
BENCHMARK(BM_CalculaExecucao20Linhas)->Unit(benchmark::kMicrosecond);

// The same with twenty faltas and fugas, two months apart, each losing some remição.
void BM_CalculaExecucao20Linhas20Eventos(benchmark::State& estado) {
    vereda::TExecucao e = VinteLinhas();
    e.Divisao = vereda::TDivisao::PelosRestantes;
    sys_days data{year{2015} / April / 1};
    for (int i = 0; i < 20; ++i) {
        vereda::TEvento ev;
        ev.Data = year_month_day{data};
        if (i % 3 == 2) {
            ev.Tipo = vereda::TTipoEvento::Fuga;
            data += days{17};
            ev.Recaptura = year_month_day{data};
        }
        ev.RemicaoPerdida = 10;
        e.Eventos.push_back(ev);
        data += days{61};
    }
    Repete(estado, [&] { return vereda::CalculaExecucao(e); });
}
BENCHMARK(BM_CalculaExecucao20Linhas20Eventos)->Unit(benchmark::kMicrosecond);

} // namespace
