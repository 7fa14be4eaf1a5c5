// A cabimento as a cálculo of its own in the memory of calculations.
#pragma once

#include "../comum/item_memoria.h"
#include "cabimento.h"

namespace vereda {

// The case as the window read it and the engine's answer for it. It holds no pena a sentence
// step continues from: the penas here are cominadas, not a sentence's.
struct TCabimentoMemoria : TCalculoAParte {
    TCasoCabimento Entrada;
    TResultadoCabimento Resposta;

    // A refused case writes nothing.
    bool Vale() const { return Resposta.Sucesso; }
    std::optional<std::string> Titulo() const { return "Cabimento"; }
    // Each row's cascade, the concurso, each measure and the readings (DetalhesCabimento).
    std::vector<std::string> Linhas(int& passos) const;
    // The rules of every measure with their law, the special laws' warning among them.
    std::vector<std::string_view> Convencoes() const;
    // Every input counts, the readings included: they change the answer.
    bool MesmaEntrada(const TCabimentoMemoria& outro) const;
};

static_assert(ItemMemoria<TCabimentoMemoria>);

// Calculates and keeps the inputs with the answer.
TCabimentoMemoria ItemDoCabimento(const TCasoCabimento& entrada);

} // namespace vereda
