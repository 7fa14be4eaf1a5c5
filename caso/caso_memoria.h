// The memória in a case: its items as inputs and printed lines, and back again. Opening a
// case computes every item anew from its inputs and compares the lines with those the file
// kept, so that a later version's different answer is shown, never put in silently.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "caso.h"
#include "comum/memoria.h"

namespace vereda {

// The inputs of a calculation as its record keeps them, ready for Calcula again: the main
// window's chain (TPrincipalCaso::Cadeia) and a sentence step's item. The record keeps the
// operation with its sign taken off and the mode it gave; the sign goes back in front, one of
// each mode's. A complement keeps a blank, since a fraction that starts with 0 would not be one.
TTextosCalculo TextosDoRegistro(const TCalculo& calculo);
// The record made again from its texts: Calcula on them, then the texts and the mode put back
// as they were kept. A blank field is "0" to a Calcula and "" in a record whose field held
// only spaces, so running it again alone would not give the record back.
void RefazRegistro(TCalculo& calculo, const TTextosCalculo& textos);

// A row's crime profile as the execução window reads it, and as a case keeps it (in the
// window's part and in the memória's items): a natureza not chosen and a date not given, or
// typed only in part, are absent; the hand choices are not part of it.
TPerfilCaso PerfilDoCaso(const TPerfilDaCondenacao& perfil);
TPerfilDaCondenacao PerfilDaCondenacao(const TPerfilCaso& perfil);

// Every item of the memória, in order, with the lines it prints there.
std::vector<TItemCaso> ItensDaMemoria(const TMemoria& memoria);

// The item that the engine of this version makes from the stored inputs.
TItemMemoria RecalculaItem(const TEntradaItem& entrada);

// The memória's cálculos made anew from the stored inputs, for TMemoria::Restaura. An item
// this version refuses is left out (the comparison shows its lines), and so is a cálculo left
// with no item; a cálculo's "Pena inicial" is the entered pena of its first sentence step.
std::vector<TGrupoMemoria> GruposDoCaso(const std::vector<TItemCaso>& itens);

// The memória of a case as opening puts it back: GruposDoCaso, with the differences from the
// file (TextoDaDiferenca) as notes under each item that the memória shows, prints and copies.
// An item this version refuses has no place there: its cálculo and first difference are told
// apart, for the status line.
// Saving puts this version's answers in place of the file's: how many of the file's cálculos
// that changes, those with an item answered otherwise or refused, is said before.
struct TMemoriaDoCaso {
    std::vector<TGrupoMemoria> Grupos;
    std::vector<std::string> Recusados;
    std::size_t CalculosDeOutraVersao = 0;
};
TMemoriaDoCaso MemoriaDoCaso(const std::vector<TItemCaso>& itens);

// A line that the recomputation writes otherwise: the two texts, either empty when one side
// has fewer lines.
struct TLinhaDiferente {
    std::string Recalculada, NoArquivo;
};

struct TDiferencaItem {
    std::size_t Item = 0; // index into the case's memória
    std::vector<TLinhaDiferente> Linhas;
};

// Only the items whose lines differ, each with its differing lines in order.
std::vector<TDiferencaItem> ComparaComOArquivo(const std::vector<TItemCaso>& itens);

// "Recalculado nesta versão: … (no arquivo: …)", each line whole: "Recalculado nesta versão:
// 1ª progressão: 15/12/2025 (2 anos) (no arquivo: 1ª progressão: 16/12/2025 (2 anos))". A line
// that one side lacks reads "sem esta linha".
std::string TextoDaDiferenca(const TLinhaDiferente& linha);

} // namespace vereda
