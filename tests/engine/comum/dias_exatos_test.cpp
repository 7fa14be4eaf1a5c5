#include "comum/dias_exatos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using vereda::TDiasExatos;
using vereda::TInteiroLongo;

TDiasExatos SomaPlena(TDiasExatos a, TDiasExatos b) {
    return vereda::Normaliza(TInteiroLongo{a.Num} * b.Den + TInteiroLongo{b.Num} * a.Den,
                             TInteiroLongo{a.Den} * b.Den);
}

// Reduced fractions of up to 4 × 10^6 days (the range the rounding keeps in 64 bits), with
// denominators that often share factors (as the shares of one partilha do) and often reach the
// 10^12 limit.
class Sorteio {
public:
    TDiasExatos Dias(bool positivo) {
        const std::int64_t den = Denominador();
        std::uniform_int_distribution<std::int64_t> dias(positivo ? 0 : -4'000'000, 4'000'000);
        std::uniform_int_distribution<std::int64_t> fracao(0, den - 1);
        return vereda::Normaliza(TInteiroLongo{dias(gerador_)} * den + fracao(gerador_), den);
    }
    std::int64_t Quanto() {
        return std::uniform_int_distribution<std::int64_t>(1, 8'000'000)(gerador_);
    }

private:
    std::int64_t Denominador() {
        switch (std::uniform_int_distribution<int>(0, 2)(gerador_)) {
        case 0:
            return std::uniform_int_distribution<std::int64_t>(1, 1'000'000'000'000)(gerador_);
        case 1: {
            constexpr std::int64_t primos[] = {2, 3, 5, 7, 11, 13, 37, 999'983};
            std::int64_t den = 1;
            for (int k = std::uniform_int_distribution<int>(0, 12)(gerador_); k > 0; --k) {
                const std::int64_t p = primos[std::uniform_int_distribution<int>(0, 7)(gerador_)];
                if (den * p <= 1'000'000'000'000)
                    den *= p;
            }
            return den;
        }
        default:
            return std::uniform_int_distribution<std::int64_t>(1, 1000)(gerador_);
        }
    }
    std::mt19937_64 gerador_{20240611};
};

void EsperaIgual(TDiasExatos esperado, TDiasExatos obtido) {
    ASSERT_EQ(esperado.Num, obtido.Num);
    ASSERT_EQ(esperado.Den, obtido.Den);
}

// The gcd behind every reduction, against the library's, on pairs within the limit.
TEST(DiasExatos, NormalizaReduzComOMdcDaBiblioteca) {
    std::mt19937_64 gerador{7};
    for (int i = 0; i < 200'000; ++i) {
        const int bits = 1 + i % 62;
        std::uniform_int_distribution<std::int64_t> valor(1, (std::int64_t{1} << bits) - 1);
        const std::int64_t fator = valor(gerador) % 1000 + 1;
        const std::int64_t den = (valor(gerador) % 1'000'000'000 + 1) * fator;
        const std::int64_t num =
            (i % 3 == 0 ? (valor(gerador) >> 10) * fator : valor(gerador)) * (i % 2 ? -1 : 1);
        const std::int64_t g = std::gcd(num, den);
        EsperaIgual({num / g, den / g}, vereda::Normaliza(num, den));
    }
}

// A partilha's total over one common denominator, against the sum term by term, rounding
// included.
TEST(DiasExatos, SomaTodosDaASomaTermoATermo) {
    Sorteio s;
    for (int i = 0; i < 20'000; ++i) {
        std::vector<TDiasExatos> parcelas(i % 25);
        TDiasExatos esperado = vereda::Exato(0);
        for (auto& p : parcelas) {
            p = s.Dias(true);
            p.Num /= 25; // twenty-five rows of at most a few million days in all
            p = vereda::Normaliza(p.Num, p.Den);
            esperado = SomaPlena(esperado, p);
        }
        EsperaIgual(esperado, vereda::SomaTodos(parcelas));
    }
}

} // namespace
