// The memory of calculations: every successful step of the session, grouped into cálculos,
// with the arithmetic that a reader can check, written out as plain text and as HTML from
// one set of phrases.
//
// Grouping:
// - A sentence step continues the current cálculo when its entered term and fine-days are
//   the result of that cálculo's last step; it replaces that step when it takes exactly the
//   same inputs (Volta, then another operation); otherwise it starts a new cálculo.
// - After NovoCalculo the next sentence step starts a new cálculo whatever its inputs.
// - A term-end line and a cálculo inverso line go to the cálculo that holds their term (the
//   current one first, then the latest); when none holds it they make a cálculo of their own.
//   They are never the last step that a sentence step continues or corrects.
#pragma once

#include "calculo.h"
#include "termino.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vereda {

// A term and its fine-days as numbers.
struct TPena {
    double Anos = 0;
    double Meses = 0;
    double Dias = 0;
    double DiasMulta = 0;
};

// A successful sentence calculation: the record as Calcula left it and the sentence it gave.
struct TPassoMemoria {
    TCalculo Calculo;
    std::string Frase;
};

// A successful term-end calculation.
struct TTerminoMemoria {
    std::chrono::sys_days Inicio{};
    int Anos = 0;
    int Meses = 0;
    int Dias = 0;
    std::string UltimoDia; // the TextoData that CalculaTermino gave
};

// A cálculo inverso: the operation that turns one pena into another.
struct TInversoMemoria {
    TPena De;
    TPena Para;
    std::string Operacao;
};

using TItemMemoria = std::variant<TPassoMemoria, TTerminoMemoria, TInversoMemoria>;

struct TGrupoMemoria {
    std::optional<TPena> Inicial; // the entered pena of a cálculo started by a sentence step
    std::vector<TItemMemoria> Itens;
};

// One section of the written memory: a heading and its lines, the same for both formats.
struct TSecaoMemoria {
    std::string Titulo;
    std::vector<std::string> Linhas;
};

class TMemoria {
public:
    // A sentence calculation with what Calcula gave back for it. A refused calculation
    // (Sucesso false) is not a step and is ignored. The sentence is taken from the answer,
    // byte for byte; the record may already have lost the spaces of its result texts.
    void RegistraCalculo(const TCalculo& calculo, const TRespostaCalculo& resposta);

    // A term-end calculation: the start date, the term as read and the outcome; only
    // rtCalculado is a step.
    void RegistraTermino(std::chrono::sys_days inicio, int anos, int meses, int dias,
                         const TTermino& termino);

    // A cálculo inverso, written "Cálculo inverso: de <pena> para <pena> = <operacao>".
    void RegistraInverso(const TPena& de, const TPena& para, std::string_view operacao);

    // The next sentence step starts a new cálculo; nothing is erased.
    void NovoCalculo();
    // Empties the memory; the next step is "Cálculo 1" again.
    void Limpa();

    bool Vazia() const { return Grupos_.empty(); }
    const std::vector<TGrupoMemoria>& Grupos() const { return Grupos_; }

    // The cálculos, then the conventions; nothing at all while the memory is empty.
    std::vector<TSecaoMemoria> Secoes() const;
    // UTF-8, a line break ("\n") after every line, a blank line between sections.
    std::string TextoPlano() const;
    // A whole UTF-8 document: a heading per section and its lines in a <pre> that keeps
    // every space. Without its tags and entities, the body reads as TextoPlano.
    std::string Html() const;

    // Called after every change to the written memory.
    void AoMudar(std::function<void()> aviso) { Aviso_ = std::move(aviso); }

private:
    TPassoMemoria* UltimoPasso();
    void Acrescenta(TItemMemoria item, const std::function<bool(const TPena&)>& contem);
    void Avisa() const;

    std::vector<TGrupoMemoria> Grupos_;
    std::optional<std::size_t> GrupoAtual_; // the cálculo of the last sentence step
    bool NovoPendente_ = false;
    std::function<void()> Aviso_;
};

// The memory's two formats, from the same sections.
std::string TextoPlanoDaMemoria(const std::vector<TSecaoMemoria>& secoes);
std::string HtmlDaMemoria(const std::vector<TSecaoMemoria>& secoes);

} // namespace vereda
