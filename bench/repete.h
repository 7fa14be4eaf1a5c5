#pragma once
// The loop every benchmark here times: the call, its answer kept from the optimiser.

#include <benchmark/benchmark.h>

template <class F> void Repete(benchmark::State& estado, F&& chamada) {
    for (auto _ : estado) {
        auto resposta = chamada();
        benchmark::DoNotOptimize(resposta);
    }
}
