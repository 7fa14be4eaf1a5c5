// The cabimento's labels for the marks of a crime row and of the case, which the face's
// functions do not give, so that the window holds no law of its own. The measures, reasons,
// conditions, readings and choices have their texts in cabimento.h.
#pragma once

#include <string_view>

namespace vereda {

inline constexpr std::string_view RotuloCondenacaoAnteriorSoAMulta =
    "Condenação anterior só a multa (art. 77, § 1º, CP)";
inline constexpr std::string_view RotuloTentativa =
    "Tentativa (art. 14, II, CP: diminuição de 1/3 a 2/3)";
inline constexpr std::string_view RotuloViolencia = "Violência ou grave ameaça à pessoa";
inline constexpr std::string_view RotuloCulposo = "Crime culposo";
inline constexpr std::string_view RotuloMultaAlternativa =
    "Pena privativa cominada alternativamente à multa (\"ou multa\")";
inline constexpr std::string_view RotuloContravencao = "Contravenção penal";
inline constexpr std::string_view RotuloMariaDaPenha =
    "Violência doméstica e familiar contra a mulher (Lei 11.340/2006)";
inline constexpr std::string_view RotuloViolenciaDomesticaOuGenero =
    "Violência doméstica ou familiar, ou contra a mulher por razões da condição do sexo feminino "
    "(art. 28-A, § 2º, IV, CPP)";
inline constexpr std::string_view RotuloQuantidade = "Quantas vezes";

} // namespace vereda
