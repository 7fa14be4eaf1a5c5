// What the memory of calculations asks of every kind of item it keeps.
//
// A kind is one struct that satisfies ItemMemoria, in its own header beside its engine, plus
// one entry in the variant of itens_memoria.h. The memory visits items only through these
// members, so a kind that lacks one fails to compile instead of failing at run time.
//
//   struct TExecucaoMemoria : TCalculoAParte { // engine/execucao/execucao_memoria.h
//       TExecucao Entrada;                        // Penas, Partida, JuntaSe: from the base
//       TResultadoExecucao Resposta;
//       bool Vale() const { return Resposta.Sucesso; }
//       std::optional<std::string> Titulo() const { return "Execução da pena"; }
//       std::vector<std::string> Linhas(int& passos) const;
//       std::vector<std::string_view> Convencoes() const;  // its law, once per memory
//       bool MesmaEntrada(const TExecucaoMemoria& outro) const;
//   };
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../sentenca/calculo.h"

namespace vereda {

// A cálculo as an item about to join it sees it, up to the item's place.
struct TVistaGrupo {
    std::vector<TPena> Penas;       // every pena its items hold
    std::optional<TPena> Resultado; // the result of its last sentence step
    std::optional<TPena> Partida;   // the pena a next sentence step continues from
};

template <class T>
concept ItemMemoria = requires(const T& item, const TVistaGrupo& vista, int& passos) {
    // False for an answer that refused its inputs: that is no line at all.
    { item.Vale() } -> std::same_as<bool>;
    // The penas it holds, which a term-end line may join (none for a cálculo of its own).
    { item.Penas() } -> std::same_as<std::vector<TPena>>;
    // The pena that a sentence step typed next continues from, when the item sets one.
    { item.Partida() } -> std::same_as<std::optional<TPena>>;
    // Whether it belongs to a cálculo in this state; it is moved out when that stops.
    { item.JuntaSe(vista) } -> std::same_as<bool>;
    // A heading of its own: the item then is a cálculo alone, headed "Cálculo N — heading"
    // rather than joining another.
    { item.Titulo() } -> std::same_as<std::optional<std::string>>;
    // Its lines; a sentence step counts itself in passos.
    { item.Linhas(passos) } -> std::same_as<std::vector<std::string>>;
    // Lines for the closing conventions, written once when any such item is present.
    { item.Convencoes() } -> std::same_as<std::vector<std::string_view>>;
    // A repeat with these inputs replaces the item instead of adding a line.
    { item.MesmaEntrada(item) } -> std::same_as<bool>;
};

// What an item that is a cálculo of its own answers to the chain questions: it holds no
// pena a term-end line may join, sets none a sentence step continues from, and joins no
// other cálculo.
struct TCalculoAParte {
    std::vector<TPena> Penas() const { return {}; }
    std::optional<TPena> Partida() const { return std::nullopt; }
    bool JuntaSe(const TVistaGrupo&) const { return false; }
};

// What an item that is a line of a sentence cálculo answers for the cálculo's own parts: it
// has no heading of its own and brings no closing conventions.
struct TLinhaDoCalculo {
    std::optional<std::string> Titulo() const { return std::nullopt; }
    std::vector<std::string_view> Convencoes() const { return {}; }
};

// Views of the texts `Faz` gives, made once: the memory keeps views, so the texts must live
// as long as the program.
template <auto Faz> std::vector<std::string_view> TextosPermanentes() {
    static const std::vector<std::string> textos = Faz();
    return {textos.begin(), textos.end()};
}

} // namespace vereda
