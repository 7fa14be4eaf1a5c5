// The count towards the progressões as the execução runs: each count's requirement, the
// passage from the 1ª to the 2ª, and the restart at a falta grave or a fuga. Internal to
// the engine.
#pragma once

#include "execucao.h"

#include <chrono>
#include <optional>
#include <vector>

namespace vereda {

// The date a progressão had before an event, and the day its next count started from.
struct TPiso {
    std::chrono::sys_days Data, Seguinte;
};

struct TMarcha {
    int Fase = 1;                    // the progressão still due; past UltimaFase when none is
    int UltimaFase = 2;              // 2 from fechado, 1 from semiaberto, 0 from aberto
    std::vector<std::int64_t> Penas; // each row in days
    std::vector<TFracao> Fracoes;    // each row's progressão fraction
    TDivisao Divisao = TDivisao::PelosRequisitos;
    std::optional<std::chrono::sys_days> Requisitos1;
    std::vector<TDiasExatos> Restos;
    // A restarted progressão is never due before the date it had before the event; none
    // until an event sets it (every date of the calendar is a date, 01/01/1970 included).
    std::optional<TPiso> Piso[3];
    std::vector<TContagem> Contagens; // the last one is the count under way
};

// The marcha at Inicio, with the count for the 1ª under way when a progressão is due.
TMarcha IniciaMarcha(const TExecucao& e, std::chrono::sys_days inicio);

// Passes every progressão reached by the day, that is whose next count starts on it or
// before (for the 1ª, the later of that day and the requirements' day), and restarts the one
// under way: time served up to fimExclusivo, less
// the lost remição, is taken off the rows, and the new count starts on novoInicio.
void AplicaEvento(TMarcha& m, int evento, std::chrono::sys_days data,
                  std::chrono::sys_days fimExclusivo, std::chrono::sys_days novoInicio,
                  int remicaoPerdida);

// The marcha carried through every progressão still due, with no further event. It stops
// at a count whose date leaves the calendar.
TMarcha Projeta(TMarcha m);

// The last count of a progressão, or nullptr.
const TContagem* UltimaContagem(const TMarcha& m, int progressao);

} // namespace vereda
