// Cost of one sentence calculation, measured against merely printing a typical result
// sentence with snprintf.
#include "sentenca/calculo.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

struct Linha {
    std::string_view anos, meses, dias, multa, operacao;
};

// Field texts as the masked fields deliver them, blank positions as spaces.
constexpr std::array<Linha, 10> Linhas{{
    {"9  ", "  ", "  ", "100  ", "+ 1 /6  "},
    {"6  ", "  ", "  ", "     ", "+ 1 /6  "},
    {"8  ", "4 ", "  ", "20   ", "  2 /3  "},
    {"1  ", "  ", "  ", "     ", "+ 1 /7  "},
    {"   ", "  ", "  ", "100  ", "- 1 /3  "},
    {"1  ", "6 ", "  ", "     ", "x 2 /   "},
    {"5  ", "  ", "  ", "     ", "x 3 /2  "},
    {"   ", "  ", "  ", "10   ", "  1 /6  "},
    {"   ", "  ", "  ", "60000", "+ 1 /2  "},
    {"999", "11", "29", "66666", "x 99/   "},
}};

// One row per run; row 0 gives the typical sentence of the baseline.
void BM_Calcula(benchmark::State& estado) {
    const Linha& linha = Linhas[static_cast<std::size_t>(estado.range(0))];
    vereda::TCalculo calculo;
    for (auto _ : estado) {
        auto resposta = vereda::Calcula(calculo, linha.anos, linha.meses, linha.dias, linha.multa,
                                        linha.operacao);
        benchmark::DoNotOptimize(resposta);
    }
}
BENCHMARK(BM_Calcula)->DenseRange(0, static_cast<int>(Linhas.size()) - 1);

// All rows in turn, reported per calculation.
void BM_CalculaTodasAsLinhas(benchmark::State& estado) {
    vereda::TCalculo calculo;
    for (auto _ : estado) {
        for (const Linha& linha : Linhas) {
            auto resposta = vereda::Calcula(calculo, linha.anos, linha.meses, linha.dias,
                                            linha.multa, linha.operacao);
            benchmark::DoNotOptimize(resposta);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(Linhas.size()));
}
BENCHMARK(BM_CalculaTodasAsLinhas);

// Baseline: only writing "10 anos,  6 meses e  0 dia, e 116 dias-multa".
void BM_FraseComSnprintf(benchmark::State& estado) {
    int anos = 10, meses = 6, dias = 0, multa = 116;
    const char* unidadeAnos = " anos";
    const char* unidadeMeses = " meses";
    const char* unidadeDias = " dia";
    const char* unidadeMulta = " dias-multa";
    char frase[96];
    for (auto _ : estado) {
        benchmark::DoNotOptimize(anos);
        benchmark::DoNotOptimize(meses);
        benchmark::DoNotOptimize(dias);
        benchmark::DoNotOptimize(multa);
        benchmark::DoNotOptimize(unidadeMulta);
        const int tamanho =
            std::snprintf(frase, sizeof frase, "%2d%s, %2d%s e %2d%s, e %3d%s", anos, unidadeAnos,
                          meses, unidadeMeses, dias, unidadeDias, multa, unidadeMulta);
        benchmark::DoNotOptimize(tamanho);
        benchmark::DoNotOptimize(frase);
    }
}
BENCHMARK(BM_FraseComSnprintf);

} // namespace
