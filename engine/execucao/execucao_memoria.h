// An execução da pena as a cálculo of its own in the memory of calculations.
#pragma once

#include "../comum/item_memoria.h"
#include "execucao.h"
#include "perfil_linha.h"

namespace vereda {

// The inputs as the window read them and the engine's answer for them.
// Days served are no sentence step: nothing here continues a cálculo.
struct TExecucaoMemoria : TCalculoAParte {
    TExecucao Entrada;
    TResultadoExecucao Resposta;
    std::optional<std::chrono::year_month_day> Posicao{}; // "Posição em", when given
    std::optional<TRemicaoInformada> Remicao{}; // what the remição dialog counted, if it did
    std::vector<TPerfilDaCondenacao> Perfis{};  // by row, as the window held them; or none
    std::optional<TLimiteArt75> Limite{};       // where LimiteAnos came from, when known

    // A refused calculation writes nothing.
    bool Vale() const { return Resposta.Sucesso; }
    std::optional<std::string> Titulo() const { return "Execução da pena"; }
    std::vector<std::string> Linhas(int& passos) const;
    std::vector<std::string_view> Convencoes() const;
    // Every input counts, the events and the reading of the split included.
    bool MesmaEntrada(const TExecucaoMemoria& outro) const;
};

static_assert(ItemMemoria<TExecucaoMemoria>);

} // namespace vereda
