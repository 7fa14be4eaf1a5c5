// The cálculo inverso's inputs in a case file: DE and PARA as typed.

#include "inverso_janela.h"

#include <QPlainTextEdit>

#include "caso/caso.h"
#include "comum/campos_caso.h"

void TFormInverso::GuardaNoCaso(vereda::TJanelasCaso& janelas) const {
    janelas.Inverso = vereda::TInversoCaso{PenaDoCaso(De), PenaDoCaso(Para)};
}

void TFormInverso::RestauraDoCaso(const vereda::TJanelasCaso& janelas) {
    const vereda::TInversoCaso inverso = janelas.Inverso.value_or(vereda::TInversoCaso{});
    PoePenaDoCaso(De, inverso.De);
    PoePenaDoCaso(Para, inverso.Para);
    Resultado->clear();
    EsqueceResposta();
}
