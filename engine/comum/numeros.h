// Numbers and unit words as the memory of calculations and the inverse window write them,
// apart from the result sentences, whose padded shape is MontaResultado's alone.
#pragma once

#include <string>
#include <string_view>

#include "../sentenca/calculo.h"

namespace vereda {

struct TUnidade {
    std::string_view Singular;
    std::string_view Plural;
};

inline constexpr TUnidade UnidadeAno{"ano", "anos"};
inline constexpr TUnidade UnidadeMes{"mês", "meses"};
inline constexpr TUnidade UnidadeDia{"dia", "dias"};
inline constexpr TUnidade UnidadeMulta{"dia-multa", "dias-multa"};

// Singular for exactly one, plural for everything else, zero included: "0 dias", "1 mês",
// "1,5 dias".
std::string_view Palavra(double valor, const TUnidade& unidade);

// A whole number with a dot between thousands, as Brazilian texts write it: "2.160", "-1.500".
std::string TextoNumero(long long n);

// Brazilian style, a dot between thousands and a comma before the decimals: "3.240",
// "60.000", "16,67". Two decimals, or more (up to six) when two would make a dropped fraction
// look whole.
std::string FormataValor(double valor);

// The number and its word: "60.000 dias-multa", "0 dias".
std::string Quantidade(double valor, const TUnidade& unidade);

// A pena in words, in the sentence's shape: "9 anos, 0 meses e 0 dias, e 100 dias-multa".
std::string FrasePena(const TPena& pena);

} // namespace vereda
