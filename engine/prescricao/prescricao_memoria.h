// The prescrição as a cálculo of its own in the memory of calculations.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "../comum/item_memoria.h"
#include "prescricao.h"

namespace vereda {

// One calculation of the window: what was entered (each marco with its kind), the day it was
// made, against which the last prazo is compared, and the engine's answer. Only an answer
// that accepted its inputs is a cálculo. It joins no sentence chain.
struct TPrescricaoMemoria : TCalculoAParte {
    TPrescricao Entrada;
    std::optional<std::chrono::year_month_day> Hoje;
    TResultadoPrescricao Resultado;

    bool Vale() const { return Resultado.Sucesso; }
    std::optional<std::string> Titulo() const { return "Prescrição"; }
    // The engine's detail lines.
    std::vector<std::string> Linhas(int& passos) const;
    // The rules of art. 109 to 117 CP, with their law.
    std::vector<std::string_view> Convencoes() const;
    bool MesmaEntrada(const TPrescricaoMemoria& outro) const;
};

static_assert(ItemMemoria<TPrescricaoMemoria>);

// Calculates and keeps the inputs with the answer; `hoje` is the day of the calculation.
TPrescricaoMemoria ItemDaPrescricao(const TPrescricao& entrada,
                                    std::optional<std::chrono::year_month_day> hoje);

} // namespace vereda
