// A prescrição as a cálculo of its own in the memory of calculations.
#pragma once

#include <vector>

#include "../comum/item_memoria.h"
#include "prescricao.h"

namespace vereda {

// One calculation of the window: what was entered, the kind of each marco as the window
// named it, and the engine's answer. Only an answer that accepted its inputs is a cálculo.
// It joins no sentence chain.
struct TPrescricaoMemoria : TCalculoAParte {
    TPrescricao Entrada;
    std::vector<TTipoMarco> Tipos; // one per marco of Entrada, in its order
    TResultadoPrescricao Resultado;

    bool Vale() const { return Resultado.Sucesso; }
    std::optional<std::string> Titulo() const { return "Prescrição"; }
    // The engine's detail lines, each marco named by its kind.
    std::vector<std::string> Linhas(int& passos) const;
    // The rules of art. 109 to 117 CP, with their law.
    std::vector<std::string_view> Convencoes() const;
    bool MesmaEntrada(const TPrescricaoMemoria& outro) const;
};

static_assert(ItemMemoria<TPrescricaoMemoria>);

// Calculates and keeps the inputs with the answer; `tipos` names each marco.
TPrescricaoMemoria ItemDaPrescricao(const TPrescricao& entrada, std::vector<TTipoMarco> tipos);

} // namespace vereda
