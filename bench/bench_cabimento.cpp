#include "cabimento/cabimento.h"

#include <benchmark/benchmark.h>

#include "repete.h"

namespace {

// The longest case the window allows: twenty rows, each with five causas and the tentativa,
// in a continuado, with a sentença; every reading recomputed for OutrasLeituras.
vereda::TCasoCabimento VinteLinhas() {
    vereda::TCasoCabimento caso;
    for (int i = 0; i < 20; ++i) {
        vereda::TCrimeImputado c;
        c.MinAnos = 1 + i % 4;
        c.MinMeses = i % 12;
        c.MaxAnos = 8 + i;
        c.MaxDias = i;
        c.Causas = {{vereda::TTipoCausa::Aumento, {1, 6}, {2, 3}},
                    {vereda::TTipoCausa::Aumento, {1, 3}, {1, 2}},
                    {vereda::TTipoCausa::Diminuicao, {1, 6}, {2, 3}},
                    {vereda::TTipoCausa::Aumento, {1, 997}, {3, 991}},
                    {vereda::TTipoCausa::Diminuicao, {1, 983}, {2, 977}}};
        c.Tentativa = true;
        c.MultaAlternativa = i % 3 == 0;
        c.Quantidade = 1 + i % 5;
        caso.Crimes.push_back(c);
    }
    caso.Concurso = vereda::TConcurso::Continuado;
    caso.Reincidencia = vereda::TReincidenciaCabimento::Dolosa;
    caso.Sentenca = vereda::TSentenca{6, 8, 0, vereda::TEspecie::Reclusao, 240};
    return caso;
}

void BM_CalculaCabimento(benchmark::State& estado) {
    const vereda::TCasoCabimento caso = VinteLinhas();
    Repete(estado, [&] { return vereda::CalculaCabimento(caso); });
}
BENCHMARK(BM_CalculaCabimento);

// The whole answer as the window gives it: the calculation and its lines.
void BM_LinhasCabimento(benchmark::State& estado) {
    const vereda::TCasoCabimento caso = VinteLinhas();
    Repete(estado, [&] { return vereda::LinhasCabimento(caso, vereda::CalculaCabimento(caso)); });
}
BENCHMARK(BM_LinhasCabimento);

// The memória's lines, with each row's exact cascade written out.
void BM_DetalhesCabimento(benchmark::State& estado) {
    const vereda::TCasoCabimento caso = VinteLinhas();
    const vereda::TResultadoCabimento r = vereda::CalculaCabimento(caso);
    Repete(estado, [&] { return vereda::DetalhesCabimento(caso, r); });
}
BENCHMARK(BM_DetalhesCabimento);

} // namespace
