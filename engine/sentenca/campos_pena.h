// The fields of a pena as the windows type them: ANOS, MESES, DIAS, DIAS-MULTA and the
// OPERAÇÃO's fraction. The engine's limits and the windows' masks come from this one table,
// so a field cannot hold a number that the arithmetic or the inverse search does not expect.
#pragma once

#include <array>
#include <string_view>

namespace vereda {

struct TCampoPena {
    std::string_view Nome;    // the caption's word
    int Largura;              // characters the field holds: [2, 5]
    std::string_view Mascara; // TMaskEdit's mask: digits, blanks kept, blank shown as a space
    double Maximo;            // the largest value Calcula accepts: [11, 66666]
};

// Indexed like TCampo (CampoAnos .. CampoDiasMulta). ANOS has no limit of its own beyond its
// three characters; MESES and DIAS stop below a whole year and a whole month.
inline constexpr std::array<TCampoPena, 4> CamposPena{{
    {"ANOS", 3, "999;1; ", 999},
    {"MESES", 2, "99;1; ", 11},
    {"DIAS", 2, "99;1; ", 29},
    {"DIAS-MULTA", 5, "99999;1; ", 66666},
}};

// The least fine-days a sentence with a fine may have (art. 49 do Código Penal).
inline constexpr double MinimoDiasMulta = 10;

// OPERAÇÃO: a sign or blank, then up to two digits of numerator and three of denominator.
inline constexpr std::string_view MascaraOperacao = "c\\ 99\\/999;1; ";
inline constexpr int LarguraNumerador = 2;
inline constexpr int LarguraDenominador = 3;
inline constexpr int MaximoNumerador = 99;
inline constexpr int MaximoDenominador = 999;

} // namespace vereda
