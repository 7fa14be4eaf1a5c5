// The memory of calculations: every successful step of the session, grouped into cálculos,
// with the arithmetic that a reader can check, written out as plain text and as HTML from
// one set of phrases. The kinds of item are listed in itens_memoria.h.
//
// Grouping:
// - A sentence step continues the current cálculo when its entered term and fine-days are
//   that cálculo's last result; it replaces the last step when it takes exactly the same
//   inputs (Volta, then another operation), and the lines made from the replaced result go
//   with it. A step made from a cálculo inverso just written (Usar, then Calcula) joins the
//   cálculo of that line. Otherwise it starts a new cálculo.
// - After NovoCalculo the next sentence step starts a new cálculo whatever its inputs.
// - Any other item joins the first cálculo that it says it belongs to (JuntaSe), the current
//   one first, then the latest; when none, it makes a cálculo of its own. An item with a
//   title of its own is always a cálculo alone.
// - A repeat with the same inputs (MesmaEntrada) replaces its line instead of adding one.
//
// Numbering: every cálculo is numbered in the order written, 1, 2, 3 …, whatever its kind, so
// that a reader can point to one; a cálculo with a title of its own (the execução, the
// prescrição) keeps it after the number. Taking a cálculo out numbers the rest anew.
#pragma once

#include "itens_memoria.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vereda {

struct TGrupoMemoria {
    std::optional<TPena> Inicial; // the entered pena of a cálculo's first sentence step
    std::vector<TItemMemoria> Itens;
    // Lines written under an item (by its place in Itens), not part of its answer: what
    // opening a case found this version computing otherwise. They go with their item.
    std::map<std::size_t, std::vector<std::string>> Notas;
};

// One section of the written memory: a heading and its lines, the same for both formats.
struct TSecaoMemoria {
    std::string Titulo;
    std::vector<std::string> Linhas;
};

class TMemoria {
public:
    // Any item; one whose answer refused its inputs (Vale false) is not a step and is ignored.
    void Registra(TItemMemoria item);

    // The next sentence step starts a new cálculo; nothing is erased.
    void NovoCalculo();
    // Empties the memory; the next step is "Cálculo 1" again. Nothing of it can be undone.
    void Limpa();

    // Puts back the cálculos of a saved session in place of the present ones, as if they had
    // just been written: the next sentence step may continue the last cálculo that has one,
    // and nothing removed before can be put back.
    void Restaura(std::vector<TGrupoMemoria> grupos);

    // Takes the cálculo at `indice` (from 0, in the written order) out of the memory; the
    // next steps go on as if it had never been written. False when there is no such cálculo.
    bool RemoveCalculo(std::size_t indice);
    // Puts the latest removed cálculo back at its place and numbers the others anew; the
    // removals are undone latest first. Returns the place, or nothing when none is left.
    std::optional<std::size_t> DesfazRemocao();
    bool PodeDesfazerRemocao() const { return !Removidos_.empty(); }
    // The removals can no longer be undone (the window that made them closed).
    void EsqueceRemocoes() { Removidos_.clear(); }

    // The case the memory belongs to, "Processo nº" and "Nome", which head its printed page;
    // either may be empty. Emptying the memory keeps them. Not part of the written memory,
    // so setting them tells no listener: one typed letter does not redraw the memory. A
    // window that shows them reads them again on the next change (Restaura puts a case's).
    void DefineIdentificacao(std::string processo, std::string nome);
    const std::string& Processo() const { return Processo_; }
    const std::string& Nome() const { return Nome_; }

    bool Vazia() const { return Grupos_.empty(); }
    const std::vector<TGrupoMemoria>& Grupos() const { return Grupos_; }

    // The cálculos, then the conventions; nothing at all while the memory is empty.
    std::vector<TSecaoMemoria> Secoes() const;
    // UTF-8, a line break ("\n") after every line, a blank line between sections.
    std::string TextoPlano() const;
    // A whole UTF-8 document: a heading per section and its lines in a <pre> that keeps
    // every space. Without its tags and entities, the body reads as TextoPlano.
    std::string Html() const;

    // Each listener is called after every change to the written memory, until its handle is
    // given back to DeixaDeAvisar; every window that shows the memory keeps its own.
    using TOuvinte = std::size_t;
    TOuvinte AoMudar(std::function<void()> aviso);
    void DeixaDeAvisar(TOuvinte ouvinte);

private:
    void RegistraPasso(TPassoMemoria passo);
    void RegistraOutro(TItemMemoria item);
    void Acrescenta(std::size_t grupo, TItemMemoria item);
    void Substitui(std::size_t grupo, std::size_t posicao, TItemMemoria item);
    void NovoGrupo(std::optional<TPena> inicial, TItemMemoria item);
    void Avisa() const;

    std::vector<TGrupoMemoria> Grupos_;
    std::optional<std::size_t> GrupoAtual_;  // the cálculo of the last sentence step
    std::optional<std::size_t> UltimoGrupo_; // the cálculo that took the last item
    bool NovoPendente_ = false;
    std::map<TOuvinte, std::function<void()>> Ouvintes_;
    TOuvinte ProximoOuvinte_ = 0;

    // A removed cálculo, with what it was to the steps that came next.
    struct TRemovido {
        TGrupoMemoria Grupo;
        std::size_t Indice;
        bool EraAtual, EraUltimo;
    };
    std::vector<TRemovido> Removidos_;
    std::string Processo_, Nome_;
};

// The memory's two formats, from the same sections.
std::string TextoPlanoDaMemoria(const std::vector<TSecaoMemoria>& secoes);
std::string HtmlDaMemoria(const std::vector<TSecaoMemoria>& secoes);

// The plain text's lines, counted from 0: where section `secao` begins (its heading), and
// which section line `linha` belongs to (the blank line after a section is its own; nothing
// past the end). A window that shows the plain text finds the cálculo under its cursor so.
std::size_t PrimeiraLinhaDaSecao(const std::vector<TSecaoMemoria>& secoes, std::size_t secao);
std::optional<std::size_t> SecaoDaLinha(const std::vector<TSecaoMemoria>& secoes,
                                        std::size_t linha);

} // namespace vereda
