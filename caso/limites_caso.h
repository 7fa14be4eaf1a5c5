// How much a case file may hold: what the windows and the engine allow, in one place, so
// that a file from elsewhere cannot make the program build more rows than a window shows.
#pragma once

#include <cstddef>

#include "cabimento/cabimento.h"

namespace vereda {

// A case is a few kilobytes; a larger file is refused before it is parsed.
inline constexpr std::size_t MaximoBytesCaso = 16u * 1024u * 1024u;

// Texts are measured as the windows' fields measure them, in UTF-16 units: a letter with its
// accent ("Ç", "ã") is one, a character beyond them (an emoji) two. A field's limit is then
// the same number here, in the window and in the reader, so whatever a field holds is saved
// and opened whole, and nothing a file holds is cut when a field takes it.
inline constexpr std::size_t MaximoTextoCaso = 200; // "Processo nº", "Nome"
// The calendar's term fields, free text as wide as the window makes them.
inline constexpr std::size_t MaximoAnosCalendario = 3;
inline constexpr std::size_t MaximoMesesCalendario = 2;
inline constexpr std::size_t MaximoDiasCalendario = 2;
// OPERAÇÃO's mask is 8 characters wide, its sign's place any character (one that takes two
// units among them): every text it writes fits, and the mask fits a text read as it fits one
// typed or pasted.
inline constexpr std::size_t MaximoOperacaoCaso = 16;
// The execução window adds rows without a bound of its own; a case keeps at most what two
// digits number, far beyond any real execução.
inline constexpr std::size_t MaximoCondenacoesCaso = 99;
inline constexpr std::size_t MaximoEventosCaso = 99; // faltas and fugas
inline constexpr std::size_t MaximoMarcosCaso = 8;   // TFormPrescricao::MaximoMarcos is this
// The cabimento's engine refuses more.
inline constexpr std::size_t MaximoCrimesCaso = MaximoDeCrimes;
inline constexpr std::size_t MaximoCausasCaso = MaximoDeCausas; // the tentativa as one
inline constexpr std::size_t MaximoItensCaso = 10000;           // memória items
inline constexpr std::size_t MaximoLinhasItemCaso = 5000;       // lines of one item's answer
inline constexpr std::size_t MaximoLinhaCaso = 4096;            // the program writes each line

// The numbers a field can hold: its digits decide, the engine refuses the rest itself.
inline constexpr int MaximoAnosCaso = 999;
inline constexpr int MaximoMesesCaso = 99;
inline constexpr int MaximoDiasCaso = 99;
inline constexpr int MaximoMultaCaso = 99999;
inline constexpr int MaximoDiasCredito = 99999; // detração, remição, days of a dialog
inline constexpr int MaximoDenominadorCaso = 999;
// A causa as the cabimento's field takes it, four digits over three, zero included: kept as
// typed, the engine refuses what is out of its range when the user calculates.
inline constexpr int MaximoNumeradorCausa = 9999;
inline constexpr int MaximoObrasLidas = 999; // the remição dialog's three digits

} // namespace vereda
