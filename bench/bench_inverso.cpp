// Cost of one inverse calculation. The worst case has the largest terms and no exact fraction,
// so that every denominator is tried and the nearest candidates are searched as well.
#include "sentenca/inverso.h"

#include <benchmark/benchmark.h>

#include "repete.h"

namespace {

void Mede(benchmark::State& estado, const vereda::TTextosTermo& de,
          const vereda::TTextosTermo& para, vereda::TResultadoInverso esperado) {
    if (vereda::CalculaInverso(de, para).Resultado != esperado) {
        estado.SkipWithError("the case no longer has the expected outcome");
        return;
    }
    Repete(estado, [&] { return vereda::CalculaInverso(de, para); });
}

// 999 years, 11 months, 29 days and 66666 fine-days to 500 years, 1 month, 1 day and 33334
// fine-days: no fraction of the field gives both.
void BM_InversoPiorCaso(benchmark::State& estado) {
    Mede(estado, {"999", "11", "29", "66666"}, {"500", "1 ", "1 ", "33334"},
         vereda::riSemFracaoExata);
}
BENCHMARK(BM_InversoPiorCaso)->Unit(benchmark::kMicrosecond);

// The same without fine-days.
void BM_InversoPiorCasoSemMulta(benchmark::State& estado) {
    Mede(estado, {"999", "11", "29", "     "}, {"500", "1 ", "1 ", "     "},
         vereda::riSemFracaoExata);
}
BENCHMARK(BM_InversoPiorCasoSemMulta)->Unit(benchmark::kMicrosecond);

// A one-day term with fine-days that no fraction reaches: the widest ranges of numerators.
void BM_InversoTermoMinimo(benchmark::State& estado) {
    Mede(estado, {"   ", "  ", "1 ", "66666"}, {"   ", "  ", "1 ", "10   "},
         vereda::riSemFracaoExata);
}
BENCHMARK(BM_InversoTermoMinimo)->Unit(benchmark::kMicrosecond);

// Only fine-days, far from PARA's term: the nearest are weighed by fine-days alone.
void BM_InversoSoMulta(benchmark::State& estado) {
    Mede(estado, {"   ", "  ", "  ", "66666"}, {"999", "  ", "  ", "33334"},
         vereda::riSemFracaoExata);
}
BENCHMARK(BM_InversoSoMulta)->Unit(benchmark::kMicrosecond);

// A single exact fraction ("- 95/119"), so that every denominator is searched and its
// neighbours run through Calcula: the slowest of some thousands of random cases.
void BM_InversoUmSoExato(benchmark::State& estado) {
    Mede(estado, {"456", "3 ", "9 ", "66666"}, {"92 ", "  ", "7 ", "13445"}, vereda::riExato);
}
BENCHMARK(BM_InversoUmSoExato)->Unit(benchmark::kMicrosecond);

// The common case: 9 years and 100 fine-days to 10 years, 6 months and 116 fine-days.
void BM_InversoTipico(benchmark::State& estado) {
    Mede(estado, {"9  ", "  ", "  ", "100  "}, {"10 ", "6 ", "  ", "116  "}, vereda::riExato);
}
BENCHMARK(BM_InversoTipico)->Unit(benchmark::kMicrosecond);

} // namespace
