// A sentence calculation as a step of the memory of calculations.
#pragma once

#include "../comum/item_memoria.h"
#include "calculo.h"

namespace vereda {

// The record as Calcula left it and what Calcula gave back; the sentence is quoted from the
// answer, byte for byte.
struct TPassoMemoria : TLinhaDoCalculo {
    TCalculo Calculo;
    TRespostaCalculo Resposta;

    bool Vale() const { return Resposta.Sucesso; }
    std::vector<TPena> Penas() const { return {EntradaDe(Calculo), Calculo.Resultado}; }
    std::optional<TPena> Partida() const { return Calculo.Resultado; }
    // A step continues the cálculo whose chain reaches its entered pena.
    bool JuntaSe(const TVistaGrupo& vista) const;
    std::vector<std::string> Linhas(int& passos) const;
    // Volta, then another operation: the same pena entered again corrects the step.
    bool MesmaEntrada(const TPassoMemoria& outro) const;
};

static_assert(ItemMemoria<TPassoMemoria>);

} // namespace vereda
