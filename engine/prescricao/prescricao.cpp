#include "prescricao.h"

#include "../sentenca/termino.h"

#include <cstdint>

namespace vereda {

using namespace std::chrono;

namespace {

// Lei 12.234/2010 was published and came into force on 06/05/2010; being harsher, its three
// years for inciso VI reach only facts from that day on (art. 5º, XL, CF). The same law gave
// art. 110, § 1º, its ban on counting before the denúncia or queixa.
constexpr year_month_day InicioLei12234{year{2010}, May, day{6}};

// Art. 109 reads the pena on the year of 360 days and the month of 30, as Vereda's
// sentence arithmetic does.
constexpr int DiasPorAno = 360;
constexpr int DiasPorMes = 30;

constexpr int MaximoAnos = 999;
constexpr int MaximoMeses = 11;
constexpr int MaximoDias = 29;

// The calendar's months counted from January of the year 0: its days lie in [12, 120000).
constexpr std::int64_t MesesAteAno10000 = 10000LL * 12;

constexpr std::string_view DiaReal = ": informe um dia real entre 01/01/0001 e 31/12/9999.";

// A day of 01/01/0001..31/12/9999; year_month_day holds years in [-32767, 32767] and may
// name no day at all (31/02, or the empty 00/00/0000).
bool DataNoCalendario(const year_month_day& data) {
    return data.ok() && data.year() >= year{1} && data.year() <= year{9999};
}

TResultadoPrescricao Recusa(TCampoPrescricao campo, std::string mensagem, int marco = -1) {
    TResultadoPrescricao r;
    r.Erro = std::move(mensagem);
    r.Campo = campo;
    r.Marco = marco;
    return r;
}

std::string Ordinal(int indice) {
    return std::to_string(indice + 1) + "º";
}

// The dates in the order the window's tab order takes them, each in the calendar and none
// before the one that must precede it.
std::optional<TResultadoPrescricao> RecusaDatas(const TPrescricao& p) {
    using enum TCampoPrescricao;
    if (!DataNoCalendario(p.DataDoFato))
        return Recusa(DataDoFato, "Data do fato inválida" + std::string(DiaReal));
    if (p.TermoInicial && !DataNoCalendario(*p.TermoInicial))
        return Recusa(TermoInicial, "Termo inicial inválido" + std::string(DiaReal));
    if (p.TermoInicial && *p.TermoInicial < p.DataDoFato)
        return Recusa(TermoInicial, "O termo inicial não pode ser anterior à data do fato.");
    const year_month_day inicio = p.TermoInicial.value_or(p.DataDoFato);
    for (std::size_t i = 0; i < p.Marcos.size(); ++i) {
        const int indice = static_cast<int>(i);
        if (!DataNoCalendario(p.Marcos[i]))
            return Recusa(Marco,
                          "Data do " + Ordinal(indice) + " marco inválida" + std::string(DiaReal),
                          indice);
        if (i > 0 && p.Marcos[i] < p.Marcos[i - 1])
            return Recusa(Marco, "Os marcos devem seguir a ordem do tempo.", indice);
        if (p.Marcos[i] < inicio)
            return Recusa(Marco,
                          p.TermoInicial ? "Nenhum marco pode ser anterior ao termo inicial."
                                         : "Nenhum marco pode ser anterior à data do fato.",
                          indice);
    }
    return std::nullopt;
}

std::optional<TResultadoPrescricao> RecusaPena(const TPrescricao& p) {
    using enum TCampoPrescricao;
    if (p.Anos < 0 || p.Anos > MaximoAnos)
        return Recusa(Anos, "Anos da pena: de 0 a 999.");
    if (p.Meses < 0 || p.Meses > MaximoMeses)
        return Recusa(Meses, "Meses da pena: de 0 a 11.");
    if (p.Dias < 0 || p.Dias > MaximoDias)
        return Recusa(Dias, "Dias da pena: de 0 a 29.");
    if (p.Anos == 0 && p.Meses == 0 && p.Dias == 0)
        return Recusa(Anos, "Informe a pena em anos, meses ou dias.");
    return std::nullopt;
}

struct TFaixa {
    int Inciso;
    int PrazoAnos;
};

// Art. 109 CP. pena: [1, 999 * 360 + 11 * 30 + 29] days.
TFaixa FaixaDoArt109(int pena, bool leiAnterior) {
    if (pena > 12 * DiasPorAno)
        return {1, 20};
    if (pena > 8 * DiasPorAno)
        return {2, 16};
    if (pena > 4 * DiasPorAno)
        return {3, 12};
    if (pena > 2 * DiasPorAno)
        return {4, 8};
    if (pena >= 1 * DiasPorAno)
        return {5, 4};
    return {6, leiAnterior ? 2 : 3};
}

// Art. 115 halves; art. 110, caput, adds a third for the reincidente, and only in the
// pretensão executória. Every prazo of the table is a whole number of years, so each result
// is a whole number of months: base [24, 240] gives [12, 320].
TAjustePrazo AjusteDe(const TPrescricao& p) {
    const bool aumento = p.Reincidente && p.Pretensao == TPretensao::Executoria;
    if (p.Art115)
        return aumento ? TAjustePrazo::DoisTercos : TAjustePrazo::Metade;
    return aumento ? TAjustePrazo::UmTerco : TAjustePrazo::Nenhum;
}

int Ajusta(int meses, TAjustePrazo ajuste) {
    switch (ajuste) {
    case TAjustePrazo::Metade:
        return meses / 2;
    case TAjustePrazo::UmTerco:
        return meses * 4 / 3;
    case TAjustePrazo::DoisTercos:
        return meses * 2 / 3;
    case TAjustePrazo::Nenhum:
        break;
    }
    return meses;
}

// The starts from which the prazo runs. Abstrata and Retroativa: the termo inicial (the
// fact's date unless art. 111 gives another), then each marco of art. 117. Executoria: the
// marcos alone, the first being the trânsito em julgado for the prosecution (art. 112, I) or
// the start of the pena.
std::vector<year_month_day> Inicios(const TPrescricao& p) {
    std::vector<year_month_day> inicios;
    if (p.Pretensao != TPretensao::Executoria)
        inicios.push_back(p.TermoInicial.value_or(p.DataDoFato));
    inicios.insert(inicios.end(), p.Marcos.begin(), p.Marcos.end());
    return inicios;
}

// Whether the prazo laid from inicio ends by 31/12/9999, checked before stepping so that no
// step of the term-end rule can leave the calendar.
bool CabeNoCalendario(const year_month_day& inicio, int prazoMeses) {
    const std::int64_t mes = static_cast<int>(inicio.year()) * 12LL +
                             (static_cast<unsigned>(inicio.month()) - 1) + prazoMeses;
    return mes < MesesAteAno10000;
}

// Vereda's term-end rule (art. 10 CP: the first day counts), as CalculaTermino steps it: the
// months, then the years, then one day back. No days: the prazo is whole months. The caller
// has checked that the prazo fits the calendar; the result is then at least a year after
// the start and never leaves it.
year_month_day UltimoDiaDoPrazo(const year_month_day& inicio, int prazoMeses) {
    sys_days data{inicio};
    if (prazoMeses % 12 > 0)
        data = SomaMeses(data, prazoMeses % 12);
    if (prazoMeses / 12 > 0)
        data = SomaAnos(data, prazoMeses / 12);
    return year_month_day{SomaDias(data, -1)};
}

// Where a prazo that leaves the calendar is blamed: the field that holds the last start.
TResultadoPrescricao RecusaForaDoCalendario(const TPrescricao& p) {
    const std::string mensagem = "O último dia do prazo passaria de 31/12/9999.";
    if (!p.Marcos.empty())
        return Recusa(TCampoPrescricao::Marco, mensagem, static_cast<int>(p.Marcos.size() - 1));
    return Recusa(p.TermoInicial ? TCampoPrescricao::TermoInicial : TCampoPrescricao::DataDoFato,
                  mensagem);
}

TIntervalo Intervalo(const TPrescricao& p, std::size_t indice, const year_month_day& de,
                     const year_month_day& ate, int prazoMeses) {
    TIntervalo intervalo{de, ate, UltimoDiaDoPrazo(de, prazoMeses)};
    // Art. 110, § 1º (Lei 12.234/2010): the prescrição by the pena applied cannot count from
    // before the denúncia or queixa, so the interval from the termo inicial to its receipt is
    // left out, for facts from 06/05/2010 on.
    intervalo.Conta =
        !(p.Pretensao == TPretensao::Retroativa && indice == 0 && p.DataDoFato >= InicioLei12234);
    // The prazo ran out when its last day comes before the next start; a marco on the last
    // day still interrupts (art. 117) in time.
    intervalo.Prescreveu = intervalo.Conta && intervalo.UltimoDia < ate;
    return intervalo;
}

} // namespace

TResultadoPrescricao CalculaPrescricao(const TPrescricao& p) {
    if (auto recusa = RecusaDatas(p))
        return *recusa;
    if (auto recusa = RecusaPena(p))
        return *recusa;
    if (p.Pretensao == TPretensao::Executoria && p.Marcos.empty())
        return Recusa(TCampoPrescricao::Marco,
                      "A pretensão executória conta-se de um marco: informe o trânsito em "
                      "julgado para a acusação ou o início do cumprimento da pena.",
                      0);

    TResultadoPrescricao r;
    r.LeiAnterior = p.DataDoFato < InicioLei12234;
    const TFaixa faixa =
        FaixaDoArt109(p.Anos * DiasPorAno + p.Meses * DiasPorMes + p.Dias, r.LeiAnterior);
    r.Inciso = faixa.Inciso;
    r.LeiAnterior = r.LeiAnterior && faixa.Inciso == 6;
    r.PrazoBaseMeses = faixa.PrazoAnos * 12;
    r.Ajuste = AjusteDe(p);
    r.PrazoMeses = Ajusta(r.PrazoBaseMeses, r.Ajuste);

    const std::vector<year_month_day> inicios = Inicios(p);
    // Starts are in the order of time, so the last one's prazo ends the latest.
    if (!CabeNoCalendario(inicios.back(), r.PrazoMeses))
        return RecusaForaDoCalendario(p);
    for (std::size_t i = 0; i + 1 < inicios.size(); ++i)
        r.Intervalos.push_back(Intervalo(p, i, inicios[i], inicios[i + 1], r.PrazoMeses));
    r.UltimoDia = UltimoDiaDoPrazo(inicios.back(), r.PrazoMeses);
    r.Sucesso = true;
    return r;
}

std::string_view RotuloDaPretensao(TPretensao pretensao) {
    return RotuloDe(Pretensoes, pretensao);
}

std::string_view RotuloDoMarco(TTipoMarco tipo) {
    return RotuloDe(TiposDeMarco, tipo);
}

} // namespace vereda
