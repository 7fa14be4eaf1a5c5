// The inverse calculation: which operation turns one sentence (DE) into another (PARA).
// Candidates are derived from the whole day counts and every one that is offered has been
// run through Calcula, so the answer never disagrees with what Vereda itself computes.
#pragma once

#include "calculo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vereda {

// The four field texts of one sentence, as the masked fields give them (blanks as spaces).
struct TTextosTermo {
    std::string_view Anos;
    std::string_view Meses;
    std::string_view Dias;
    std::string_view DiasMulta;
};

// The two sentences of the inverse calculation.
enum TLinhaInversa { LinhaDe, LinhaPara };

enum TResultadoInverso {
    riExato,          // Candidatos holds the operations that give PARA exactly, best first
    riSemFracaoExata, // no operation in the field's range gives PARA; Candidatos are the nearest
    riRecusado,       // a row broke a field limit: Recusa holds Calcula's message and field
};

// One operation, in the OPERAÇÃO field's syntax with one space after the sign: "+ 1/6",
// "- 1/3", "2/3". Sinal is '+', '-' or ' ' (none); Numerador/Denominador are those shown.
struct TCandidatoInverso {
    std::string Operacao;
    char Sinal = ' ';
    int Numerador = 0;
    int Denominador = 0;
    // What Calcula gives for DE with this operation, less PARA: below zero the candidate
    // falls short of PARA ("a menos"), above zero it goes beyond it ("a mais"). Both are 0 for
    // an exact candidate; DiferencaMulta is 0 also when neither row has fine-days.
    std::int64_t DiferencaDias = 0;
    std::int64_t DiferencaMulta = 0;
};

struct TRespostaInversa {
    TResultadoInverso Resultado = riRecusado;
    TLinhaInversa Linha = LinhaDe; // riRecusado only: the row at fault
    TRespostaCalculo Recusa;       // riRecusado only: as Calcula refused that row
    std::vector<TCandidatoInverso> Candidatos;
    // Both rows as Calcula read them; PARA is left empty when DE was refused.
    TPena De;
    TPena Para;
};

// At most five exact candidates, or three nearest ones.
inline constexpr std::size_t MaximoCandidatosExatos = 5;
inline constexpr std::size_t MaximoCandidatosProximos = 3;

inline constexpr std::string_view MensagemSemFracaoExata = "Nenhuma fração exata leva DE a PARA.";

// Searches every factor that the OPERAÇÃO field can write (numerator 1 to MaximoNumerador,
// denominator 1 to MaximoDenominador), each once, in the first of its forms in the order "+", "-",
// no sign, "x", in lowest terms. A candidate counts when Calcula on DE with it gives PARA's years,
// months and days, and its fine-days when either row has any. The best has the smaller denominator,
// then the smaller numerator as shown, then the smaller change to the sentence (so "1/1" comes
// before
// "+ 1/1" and "- 1/1" when all three fit). Without an exact one, the nearest come first by the
// difference in days, then in fine-days, then in the same order.
// DE is checked before PARA; each with the limits and messages of Calcula.
TRespostaInversa CalculaInverso(const TTextosTermo& de, const TTextosTermo& para);

// The answer as the window shows and copies it, one line each: the message of a refusal; the
// exact candidates; or MensagemSemFracaoExata followed by the nearest ones, each with its
// difference, as in "+ 1/6 (2 dias a menos)" or "- 1/3 (1 dia a mais, 3 dias-multa a menos)".
// The numbers carry the thousands dot: "179.640 dias a menos".
std::vector<std::string> LinhasInverso(const TRespostaInversa& resposta);

// The same lines joined by "\n", with no newline after the last.
std::string TextoInverso(const TRespostaInversa& resposta);

} // namespace vereda
