// A cálculo inverso as a line of the memory of calculations.
#pragma once

#include "../comum/item_memoria.h"
#include "inverso.h"

namespace vereda {

// The operation that turns DE into PARA, as the window offered it first.
struct TInversoMemoria : TLinhaDoCalculo {
    TPena De;
    TPena Para;
    std::string Operacao;

    // Only an exact answer offers an operation to write.
    bool Vale() const { return !Operacao.empty(); }
    std::vector<TPena> Penas() const { return {De, Para}; }
    // Usar puts DE and this operation in the main window: its Calcula continues from DE.
    std::optional<TPena> Partida() const { return De; }
    // Only a check made from a cálculo's current result belongs to it.
    bool JuntaSe(const TVistaGrupo& vista) const {
        return vista.Resultado && MesmaPena(*vista.Resultado, De);
    }
    std::vector<std::string> Linhas(int& passos) const;
    bool MesmaEntrada(const TInversoMemoria& outro) const {
        return MesmaPena(De, outro.De) && MesmaPena(Para, outro.Para);
    }
};

static_assert(ItemMemoria<TInversoMemoria>);

// The memory's item for an answer: its rows as read and, when exact, its best operation.
TInversoMemoria ItemDoInverso(const TRespostaInversa& resposta);

} // namespace vereda
