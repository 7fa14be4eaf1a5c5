// Prescrição: the prazo of art. 109 CP from the pena, halved by art. 115 or increased by a
// third for the reincidente in the pretensão executória (art. 110, caput), laid on the
// calendar from each start (the termo inicial and the interrupting marcos of art. 117) by
// the months of the law (art. 10 CP; Lei 810/1949). In the executória, the start of the
// cumprimento stops the prazo (art. 117, § 2º) and a fuga starts one on the pena that remains
// (arts. 112, II, and 113). Qt-free; CalculaPrescricao never throws: a bad input is an answer
// with a message and the field at fault.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vereda {

enum class TPretensao { Abstrata, Retroativa, Executoria };

// The marcos that interrupt or start the prazo, in the order of art. 117 CP, then the
// trânsito em julgado and the fuga, which start the executória's prazo (art. 112).
enum class TTipoMarco {
    Recebimento,
    Pronuncia,
    ConfirmacaoDaPronuncia,
    Condenacao,
    CumprimentoDaPena,
    Reincidencia,
    TransitoEmJulgado,
    Fuga,
};

// A marco: its kind, its day and, for a Fuga only, the pena that remained to be served then
// (art. 113), read as the pena is: [0, 999] anos, [0, 11] meses, [0, 29] dias, not all zero
// and not more than the whole pena.
struct TMarco {
    TTipoMarco Tipo;
    std::chrono::year_month_day Data{};
    int Anos = 0, Meses = 0, Dias = 0;
};

struct TPrescricao {
    // The pena: the maximum of the crime (Abstrata) or the pena applied. Accepted in
    // [0, 999] anos, [0, 11] meses, [0, 29] dias, not all zero.
    int Anos = 0, Meses = 0, Dias = 0;
    TPretensao Pretensao = TPretensao::Abstrata;
    bool Art115 = false;                      // under 21 at the fact, or over 70 at the sentence
    bool Reincidente = false;                 // art. 110 caput: counts for Executoria only
    std::chrono::year_month_day DataDoFato{}; // decides which law applies
    std::optional<std::chrono::year_month_day> TermoInicial; // art. 111, when not the fact's date
    std::vector<TMarco> Marcos;                              // in the order of time
};

// The time from one start to the next marco. Conta false: art. 110, § 1º, excludes it (its
// last day is still computed), or the pena was being served, so that no prazo ran: PrazoMeses
// is then 0 and UltimoDia empty (00/00/0000).
struct TIntervalo {
    std::chrono::year_month_day De{}, Ate{}, UltimoDia{};
    bool Conta = true;
    bool Prescreveu = false;
    int PrazoMeses = 0; // the prazo that ran in it
};

// The input that a refusal blames, so that the window can put the focus on it.
enum class TCampoPrescricao { Nenhum, DataDoFato, TermoInicial, Marco, Anos, Meses, Dias };

// What changed the prazo of art. 109 after the table.
enum class TAjustePrazo {
    Nenhum,
    Metade,     // art. 115
    UmTerco,    // art. 110, caput: the reincidente, pretensão executória
    DoisTercos, // both: half, then a third more
};

struct TResultadoPrescricao {
    bool Sucesso = false;
    std::string Erro;
    int PrazoMeses = 0;                 // the whole pena's, after the adjustment: [12, 320]
    std::vector<TIntervalo> Intervalos; // one up to each marco after the first start
    // The last day of the prazo counted from the last start. The last marco may leave the
    // pena being served: no prazo runs then, EmCumprimento is true and UltimoDia 00/00/0000.
    std::chrono::year_month_day UltimoDia{};
    bool EmCumprimento = false;

    // On success: the inciso of art. 109, [1, 6]; the table's prazo before the adjustment,
    // [24, 240] months; whether inciso VI took its wording before Lei 12.234/2010.
    int Inciso = 0;
    int PrazoBaseMeses = 0;
    bool LeiAnterior = false;
    TAjustePrazo Ajuste = TAjustePrazo::Nenhum;

    // On a refusal: the field at fault and, for Marco, its 0-based position; when the fault
    // is in a fuga's pena restante, which of its numbers (Anos, Meses or Dias).
    TCampoPrescricao Campo = TCampoPrescricao::Nenhum;
    int Marco = -1;
    TCampoPrescricao Resto = TCampoPrescricao::Nenhum;
};

TResultadoPrescricao CalculaPrescricao(const TPrescricao&);

// The prazo of art. 109 for a pena of `dias` (year of 360 days, month of 30), as
// CalculaPrescricao lays it for `p`: the table's inciso, the law of the fact's date for
// inciso VI, and p's adjustment (art. 115; art. 110, caput). `dias` in [1, 999 * 360 + 359].
struct TPrazoDaPena {
    int Inciso = 0;
    int BaseMeses = 0;
    bool LeiAnterior = false;
    TAjustePrazo Ajuste = TAjustePrazo::Nenhum;
    int Meses = 0;
};
TPrazoDaPena PrazoDaPena(const TPrescricao& p, int dias);

// The last day of a prazo of whole months from `inicio`. Art. 10 CP counts the first day, and
// the month and the year run to the same-numbered day (Lei 810/1949, arts. 1º and 2º), so the
// prazo ends on the eve of that day; where the final month has no such day, the prazo would end
// on the first day after (art. 3º), and counting the first day it ends on the month's last day.
// 18 months from 31/08/2020 end on 28/02/2022. May pass 31/12/9999: the caller checks.
std::chrono::year_month_day UltimoDiaDoPrazo(const std::chrono::year_month_day& inicio,
                                             int prazoMeses);

// ---- texts -----------------------------------------------------------------

// The answer as the window shows and copies it: the prazo with its basis, one line per
// interval (and, after the first in which the prescrição occurred, that the later marcos
// count only if it is not recognised), then the last day from the last start or that the
// pena is being served; with `hoje`, whether that last prazo ran out before today. For a
// refusal, its message alone.
std::vector<std::string>
LinhasPrescricao(const TPrescricao&, const TResultadoPrescricao&,
                 std::optional<std::chrono::year_month_day> hoje = std::nullopt);

// When the prazo that runs from the last start ended before `hoje`: "Hoje (13/12/2026) o
// prazo contado de 20/06/2022 já se esgotou em 19/06/2026: a prescrição ocorreu, salvo marco
// posterior não informado." Otherwise, and during the cumprimento, nothing.
std::optional<std::string> LinhaDeHoje(const TPrescricao&, const TResultadoPrescricao&,
                                       std::chrono::year_month_day hoje);

// The warnings that apply to this pretensão and these marcos, each one short sentence with its
// law: what the calculation cannot see (suspensions, the publication's date, the trânsito of
// Tema 788) and what it must not be used for (Súmula 438 STJ, Súmula 146 STF).
std::vector<std::string> AvisosPrescricao(const TPrescricao&);

// "8 anos", "1 ano", "2 anos e 8 meses".
std::string PrazoPorExtenso(int meses);

// The memória's lines for one successful calculation: the pena, the pretensão, the dates,
// each marco with its kind, the article and inciso, the adjustment, each fuga's prazo, each
// interval with its arithmetic and verdict, the last day, today's comparison and the
// warnings.
std::vector<std::string>
DetalhesPrescricao(const TPrescricao&, const TResultadoPrescricao&,
                   std::optional<std::chrono::year_month_day> hoje = std::nullopt);

// The rules and conventions behind every calculation, each with its law.
std::vector<std::string> RegrasPrescricao();

// ---- labels for the window ----------------------------------------------------

// A value the window offers in a list, with the text it shows for it.
template <class T> struct TRotulado {
    T Valor;
    std::string_view Rotulo;
};

// The text `rotulos` shows for `valor`; empty when it offers no such value.
template <class T, std::size_t N>
constexpr std::string_view RotuloDe(const std::array<TRotulado<T>, N>& rotulos, T valor) {
    for (const TRotulado<T>& rotulo : rotulos)
        if (rotulo.Valor == valor)
            return rotulo.Rotulo;
    return {};
}

using TRotuloMarco = TRotulado<TTipoMarco>;

inline constexpr std::array<TRotuloMarco, 8> TiposDeMarco{{
    {TTipoMarco::Recebimento, "Recebimento da denúncia ou queixa (art. 117, I, CP)"},
    {TTipoMarco::Pronuncia, "Pronúncia (art. 117, II, CP)"},
    {TTipoMarco::ConfirmacaoDaPronuncia, "Decisão confirmatória da pronúncia (art. 117, III, CP)"},
    {TTipoMarco::Condenacao, "Sentença ou acórdão condenatórios recorríveis, inclusive o acórdão "
                             "que confirma a condenação (art. 117, IV, CP; STF, HC 176.473)"},
    {TTipoMarco::CumprimentoDaPena,
     "Início ou continuação do cumprimento da pena (art. 117, V, CP)"},
    {TTipoMarco::Reincidencia, "Reincidência (art. 117, VI, CP)"},
    {TTipoMarco::TransitoEmJulgado,
     "Trânsito em julgado para a acusação (art. 112, I, CP) ou, se este veio depois de "
     "12/11/2020, para ambas as partes (STF, Tema 788)"},
    {TTipoMarco::Fuga, "Fuga ou revogação do livramento (arts. 112, II, e 113 CP)"},
}};

// The kinds each pretensão accepts, in the order the window offers them. Before the trânsito
// em julgado only art. 117, I to IV, interrupt; the executória starts at the trânsito and
// then knows the cumprimento (V), the reincidência (VI) and the fuga.
inline constexpr std::array<TTipoMarco, 4> MarcosDaPunitiva{
    TTipoMarco::Recebimento, TTipoMarco::Pronuncia, TTipoMarco::ConfirmacaoDaPronuncia,
    TTipoMarco::Condenacao};
inline constexpr std::array<TTipoMarco, 4> MarcosDaExecutoria{
    TTipoMarco::TransitoEmJulgado, TTipoMarco::CumprimentoDaPena, TTipoMarco::Reincidencia,
    TTipoMarco::Fuga};

std::span<const TTipoMarco> TiposAceitos(TPretensao);

using TRotuloPretensao = TRotulado<TPretensao>;

inline constexpr std::array<TRotuloPretensao, 3> Pretensoes{{
    {TPretensao::Abstrata, "Pela pena máxima (art. 109 CP)"},
    {TPretensao::Retroativa, "Retroativa ou intercorrente (art. 110, § 1º, CP)"},
    {TPretensao::Executoria, "Executória (art. 110 CP)"},
}};

inline constexpr std::string_view RotuloArt115 =
    "Menor de 21 anos na data do fato ou maior de 70 na data da sentença (art. 115 CP); não se "
    "aplica ao crime com violência sexual contra a mulher, fato desde 04/07/2025 (Lei "
    "15.160/2025)";
inline constexpr std::string_view RotuloReincidente =
    "Reincidente (art. 110, caput, CP: só na pretensão executória)";

std::string_view RotuloDaPretensao(TPretensao);
std::string_view RotuloDoMarco(TTipoMarco);

} // namespace vereda
