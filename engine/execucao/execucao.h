// The execução of a pena: the dates of the progressões of regime (art. 112 LEP), of the
// livramento condicional (art. 83 CP) and of the término, on the real calendar, with the
// faltas graves and fugas that interrupt the count, and the pena served on a given day.
// Qt-free; nothing here throws. The texts for the window and the memória are in
// execucao_texto.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vereda {

struct TFracao {
    int Num = 1; // valid in [1, Den]
    int Den = 1; // valid in [1, 999]
};

enum class TRegime { Fechado, Semiaberto, Aberto };

// The law that bans a row's livramento, which the texts cite.
enum class TVedacao {
    PelaFracao,    // read from the progressão: 50% art. 112, VI, a; 55% VI-A; 70% VIII; 85% VIII
                   // of Lei 15.358/2026; else Art83V
    Art83V,        // the reincidente específico in hediondo (art. 83, V, CP), chosen by hand
    Art112VIa,     // the primário in hediondo com resultado morte (art. 112, VI, a, LEP)
    Art112VIA,     // the primário in feminicídio (art. 112, VI-A, LEP)
    Art112VIII,    // the reincidente específico in hediondo com resultado morte (art. 112, VIII)
    Art44Lei11343, // the reincidente específico in associação para o tráfico (art. 44,
                   // parágrafo único, Lei 11.343/2006)
    Art112VIIILei15358, // the reincidente específico in hediondo com resultado morte, 85% (art.
                        // 112, VIII, LEP, Lei 15.358/2026)
};

struct TCondenacao {
    int Anos = 0, Meses = 0, Dias = 0; // valid in [0, 999], [0, 11], [0, 29]
    TFracao Progressao;                // art. 112 LEP, as the user chose
    TFracao Livramento;                // art. 83 CP, as the user chose; kept while vedado
    bool LivramentoVedado = false;
    TVedacao Vedacao = TVedacao::PelaFracao; // why, when LivramentoVedado
};

enum class TTipoEvento { FaltaGrave, Fuga };

struct TEvento {
    TTipoEvento Tipo = TTipoEvento::FaltaGrave;
    std::chrono::year_month_day Data{};      // the falta, or the escape
    std::chrono::year_month_day Recaptura{}; // Fuga only
    int RemicaoPerdida = 0;                  // days, art. 127 LEP
};

// How the time served at an event is taken off the rows.
enum class TDivisao { PelosRequisitos, PelosRestantes, MaisGravePrimeiro, NaOrdem };

struct TExecucao {
    std::chrono::year_month_day DataBase{};
    int Detracao = 0; // days, art. 42 CP; valid in [0, 99999]
    int Remicao = 0;  // days, arts. 126 to 128 LEP; valid in [0, 99999]
    TRegime Regime = TRegime::Fechado;
    int LimiteAnos = 40; // art. 75 CP; 30 for facts up to 22/01/2020; valid in [1, 999]
    // The day on which every requirement of the 1ª progressão was met, the subjective ones
    // included. It counts like the day after the 1ª's date, and moves the 2ª only when later
    // than that day.
    std::optional<std::chrono::year_month_day> RequisitosProgressao1;
    std::vector<TCondenacao> Condenacoes;
    std::vector<TEvento> Eventos; // in the order of time, none before the data-base
    TDivisao Divisao = TDivisao::PelosRequisitos;
};

enum class TSituacao { Calculada, NaoSeAplica, Vedado, PenaInferiorADoisAnos, AposOTermino };

// Dates are value-initialised: a date that is not computed reads 00/00/0000, never garbage.
struct TMarcoExecucao {
    TSituacao Situacao = TSituacao::NaoSeAplica;
    std::chrono::year_month_day Data{};
};

// A number of days kept exact: Num / Den, Den in [1, 10^12].
struct TDiasExatos {
    std::int64_t Num = 0;
    std::int64_t Den = 1;
};

// Where a refusal lies, so that the window can put the focus there. Indice is the row
// (Condenacao*) or the event (Evento*), counted from 0, and -1 otherwise.
enum class TCampoExecucao {
    Nenhum,
    DataBase,
    Detracao,
    Remicao,
    RequisitosProgressao1,
    Limite,
    Condenacoes,
    CondenacaoAnos,
    CondenacaoMeses,
    CondenacaoDias,
    CondenacaoProgressao,
    CondenacaoLivramento,
    EventoData,
    EventoRecaptura,
    EventoRemicao,
};

struct TFalhaExecucao {
    TCampoExecucao Campo = TCampoExecucao::Nenhum;
    int Indice = -1;
};

// Why a count for a progressão began where it did.
enum class TMotivoContagem {
    Inicio,      // the 1ª, from Inicio
    Progressao1, // the 2ª, from the 1ª's date
    Requisitos1, // the 2ª, from the day the 1ª's requirements were met
    Evento,      // restarted by a falta grave or a fuga
};

// One count towards a progressão: what remained of each row when it began, the share of
// the time served taken off each row just before, and the requirement it gave.
struct TContagem {
    int Progressao = 1; // 1 or 2
    TMotivoContagem Motivo = TMotivoContagem::Inicio;
    int Evento = -1; // the event that restarted it, for Motivo::Evento
    std::chrono::sys_days Desde{};
    // The time served that was shared before this count: from the previous count's start up
    // to the event (or from the 1ª's date up to the requirements' day), less RemicaoPerdida.
    int Cumprido = 0;
    int RemicaoPerdida = 0;
    std::vector<TDiasExatos> Partilha; // taken off each row (negative: given back)
    std::vector<TDiasExatos> Restos;   // each row's remainder when the count began
    std::vector<int> Requisitos;       // floor(remainder × fraction) per row (art. 11 CP)
    int Requisito = 0;                 // their sum
    // The date it gave: the last day of the fraction's term, on whose end the pena is
    // "cumprida ao menos" up to the fraction (art. 112 LEP); Desde itself for 0 days.
    // Encerrada when an event restarted it before it was reached.
    std::chrono::sys_days Data{};
    // The day the next count starts, and on which an event no longer restarts this one: the
    // day after Data, or Data itself for a requirement of 0 days.
    std::chrono::sys_days Seguinte{};
    bool Encerrada = false;
    // A falta never brings a progressão earlier: Data was raised to the date it had before.
    bool MantidaPeloEvento = false;
};

struct TResultadoExecucao {
    bool Sucesso = false;
    std::string Erro;      // Portuguese, when not Sucesso
    int PenaTotalDias = 0; // 360/30, the sum of the rows, never capped
    std::chrono::year_month_day Inicio{};
    TMarcoExecucao Progressao1, Progressao2, Livramento;
    std::chrono::year_month_day Termino{}; // the last day

    TFalhaExecucao Falha;     // when not Sucesso
    int PenaACumprirDias = 0; // min(PenaTotalDias, LimiteAnos × 360)
    int RemicaoPerdida = 0;   // total of the events
    int DiasForaDaPena = 0;   // the days of escape, between escapes and recaptures
    // Every count towards a progressão, in order; the last of each Progressao that is not
    // Encerrada gave its date.
    std::vector<TContagem> Contagens;
    // The livramento's own arithmetic: floor(row × fraction) per row and their sum, laid
    // from Inicio moved later by the lost remição and the days of escape.
    std::vector<int> RequisitosLivramento;
    int RequisitoLivramento = 0;
    std::chrono::sys_days LivramentoPelaFracao{};
    int LivramentoPelaFalta = -1; // the event whose year without falta set the livramento
    // The events that moved each date (index into Eventos).
    std::vector<int> Progressao1MovidaPor, Progressao2MovidaPor, LivramentoMovidoPor,
        TerminoMovidoPor;
};

TResultadoExecucao CalculaExecucao(const TExecucao&);

// Days remitted (art. 126 LEP, Res. CNJ 391/2021); inputs below 0 count as 0.
int DiasRemidos(int diasTrabalhados, int horasEstudo, bool concluiuEnsino, int obrasLidas);

// What the remição was counted from: days worked, hours of study, a level of education
// completed, books read.
struct TRemicaoInformada {
    int DiasTrabalhados = 0, HorasEstudo = 0;
    bool ConcluiuEnsino = false;
    int ObrasLidas = 0;
    bool operator==(const TRemicaoInformada&) const = default;
};
int DiasRemidos(const TRemicaoInformada& r);

struct TPosicao {
    bool Sucesso = false;
    int CumpridaDias = 0;
    int RestanteDias = 0;
};

// The pena served up to the given day, inclusive, and what remains of min(total, limit).
TPosicao PosicaoEm(const TExecucao&, std::chrono::year_month_day data);

// ---- the calendar steps, exposed for the tests and the texts -------------------------

// The day a requirement of n days (360/30), n >= 0, counted from x is met: the day after
// the last day of the term laid by Vereda's term-end rule (days, then months, then years,
// art. 10 CP); x itself when n is 0. A step that would leave 31/12/9999 gives AlemDoCalendario.
std::chrono::sys_days VenceEm(std::chrono::sys_days x, std::int64_t n);
inline constexpr std::chrono::sys_days AlemDoCalendario =
    std::chrono::sys_days{std::chrono::year{9999} / std::chrono::December / 31} +
    std::chrono::days{1};

// Time served from x up to y, exclusive: the largest n whose requirement counted from x is
// met on or before y; 0 when y <= x.
int TempoCumprido(std::chrono::sys_days x, std::chrono::sys_days y);

} // namespace vereda
