#include "sentenca/termino.h"

#include <benchmark/benchmark.h>

#include "repete.h"

namespace {

// A typical calendar-window request: a start date and a term of years, months and days.
void BM_CalculaTermino(benchmark::State& estado) {
    Repete(estado, [] { return vereda::CalculaTermino("10/05/2021", "2", "3", "10", 2026); });
}
BENCHMARK(BM_CalculaTermino);

} // namespace
