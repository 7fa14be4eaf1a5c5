// A term-end calculation as a line of the memory of calculations.
#pragma once

#include "../comum/item_memoria.h"
#include "termino.h"

namespace vereda {

// The answer of CalculaTermino; only rtCalculado is a line.
struct TTerminoMemoria : TLinhaDoCalculo {
    TTermino Termino;

    bool Vale() const { return Termino.Resultado == rtCalculado; }
    std::vector<TPena> Penas() const;
    std::optional<TPena> Partida() const { return std::nullopt; }
    // It goes to a cálculo that holds its term, whichever step gave it.
    bool JuntaSe(const TVistaGrupo& vista) const;
    std::vector<std::string> Linhas(int& passos) const;
    bool MesmaEntrada(const TTerminoMemoria& outro) const;
};

static_assert(ItemMemoria<TTerminoMemoria>);

} // namespace vereda
