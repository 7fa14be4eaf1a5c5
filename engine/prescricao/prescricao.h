// Prescrição: the prazo of art. 109 CP from the pena, halved by art. 115 or increased by a
// third for the reincidente in the pretensão executória (art. 110, caput), laid on the
// calendar from each start (the termo inicial and the interrupting marcos of art. 117) with
// Vereda's term-end steps (art. 10 CP). Qt-free; CalculaPrescricao never throws: a bad input
// is an answer with a message and the field at fault.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vereda {

enum class TPretensao { Abstrata, Retroativa, Executoria };

struct TPrescricao {
    // The pena: the maximum of the crime (Abstrata) or the pena applied. Accepted in
    // [0, 999] anos, [0, 11] meses, [0, 29] dias, not all zero.
    int Anos = 0, Meses = 0, Dias = 0;
    TPretensao Pretensao = TPretensao::Abstrata;
    bool Art115 = false;                    // under 21 at the fact, or over 70 at the sentence
    bool Reincidente = false;               // art. 110 caput: counts for Executoria only
    std::chrono::year_month_day DataDoFato; // decides which law applies
    std::optional<std::chrono::year_month_day> TermoInicial; // art. 111, when not the fact's date
    std::vector<std::chrono::year_month_day> Marcos;         // in the order of time
};

struct TIntervalo {
    std::chrono::year_month_day De, Ate, UltimoDia;
    bool Conta = true; // false: art. 110, § 1º, excludes it
    bool Prescreveu = false;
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
    int PrazoMeses = 0;                    // after the adjustment: [12, 320]
    std::vector<TIntervalo> Intervalos;    // between consecutive starts
    std::chrono::year_month_day UltimoDia; // of the prazo counted from the last start

    // On success: the inciso of art. 109, [1, 6]; the table's prazo before the adjustment,
    // [24, 240] months; whether inciso VI took its wording before Lei 12.234/2010.
    int Inciso = 0;
    int PrazoBaseMeses = 0;
    bool LeiAnterior = false;
    TAjustePrazo Ajuste = TAjustePrazo::Nenhum;

    // On a refusal: the field at fault and, for Marco, its 0-based position.
    TCampoPrescricao Campo = TCampoPrescricao::Nenhum;
    int Marco = -1;
};

TResultadoPrescricao CalculaPrescricao(const TPrescricao&);

// ---- texts -----------------------------------------------------------------

// The answer as the window shows and copies it: the prazo with its basis, one line per
// interval, and the last day from the last start; for a refusal, its message alone.
std::vector<std::string> LinhasPrescricao(const TPrescricao&, const TResultadoPrescricao&);

// "8 anos", "1 ano", "2 anos e 8 meses".
std::string PrazoPorExtenso(int meses);

// The memória's lines for one successful calculation: the pena, the pretensão, the dates,
// the article and inciso, the adjustment, each interval with its arithmetic and verdict.
std::vector<std::string> DetalhesPrescricao(const TPrescricao&, const TResultadoPrescricao&);

// The rules and conventions behind every calculation, each with its law.
std::vector<std::string> RegrasPrescricao();

// ---- labels for the window ----------------------------------------------------

// The marcos that interrupt or start the prazo. The calculation does not need the kind;
// the window offers it beside each date and the memória names it.
enum class TTipoMarco {
    Recebimento,
    Pronuncia,
    ConfirmacaoDaPronuncia,
    Condenacao,
    CumprimentoDaPena,
    Reincidencia,
    TransitoEmJulgado,
};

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

inline constexpr std::array<TRotuloMarco, 7> TiposDeMarco{{
    {TTipoMarco::Recebimento, "Recebimento da denúncia ou queixa (art. 117, I, CP)"},
    {TTipoMarco::Pronuncia, "Pronúncia (art. 117, II, CP)"},
    {TTipoMarco::ConfirmacaoDaPronuncia, "Decisão confirmatória da pronúncia (art. 117, III, CP)"},
    {TTipoMarco::Condenacao, "Sentença ou acórdão condenatórios recorríveis, inclusive o acórdão "
                             "que confirma a condenação (art. 117, IV, CP; STF, HC 176.473)"},
    {TTipoMarco::CumprimentoDaPena,
     "Início ou continuação do cumprimento da pena (art. 117, V, CP)"},
    {TTipoMarco::Reincidencia, "Reincidência (art. 117, VI, CP)"},
    {TTipoMarco::TransitoEmJulgado, "Trânsito em julgado para a acusação (art. 112, I, CP) ou "
                                    "para ambas as partes (STF, Tema 788)"},
}};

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
