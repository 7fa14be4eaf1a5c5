// The versions of the law that FracoesDoCrime compares, with the rule each gives the
// profile, and the fraction and the law of every rule: for the memória, which names the
// laws compared, and for the tests. Qt-free; nothing here throws.
#pragma once

#include "execucao.h"
#include "perfil_crime.h"

#include <chrono>
#include <string>
#include <vector>

namespace vereda {

struct TVersaoComparada {
    std::chrono::year_month_day Inicio{}; // the day the version began to apply
    std::string Lei;                      // the law that made it: "Lei 13.964/2019"
    // The rules this version gives the profile, before the milder law is chosen.
    TRegraProgressao Progressao = TRegraProgressao::Caput1_6;
    TRegraLivramento Livramento = TRegraLivramento::Art83I;
    // Listed but left out of the comparison, for both institutos: its rule would be art.
    // 112, VI, LEP as Lei 15.358/2026 wrote it, which was not checked. Progressao and
    // Livramento then repeat the version before it, so that it weighs nothing.
    bool IncisoVINaoConferido = false;
};

// The version in force at the fact and every later one, in the order of time; empty when
// FracoesDoCrime refuses the profile. The first is never IncisoVINaoConferido: such a
// profile is refused.
std::vector<TVersaoComparada> VersoesComparadas(const TPerfilCrime&);

// A rule's fraction as the law writes it ({1, 1} for a vedado livramento) and the law that
// made the rule ("Lei 13.964/2019"); {1, 1} and "" for a value outside the enumeration.
TFracao FracaoDaRegra(TRegraProgressao);
TFracao FracaoDaRegra(TRegraLivramento);
std::string LeiDaRegra(TRegraProgressao);
std::string LeiDaRegra(TRegraLivramento);
bool Vedado(TRegraLivramento);

} // namespace vereda
