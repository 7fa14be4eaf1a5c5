#include "prescricao.h"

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

int DiasDe(int anos, int meses, int dias) {
    return anos * DiasPorAno + meses * DiasPorMes + dias;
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
        const year_month_day& data = p.Marcos[i].Data;
        if (!DataNoCalendario(data))
            return Recusa(Marco,
                          "Data do " + Ordinal(indice) + " marco inválida" + std::string(DiaReal),
                          indice);
        if (i > 0 && data < p.Marcos[i - 1].Data)
            return Recusa(Marco, "Os marcos devem seguir a ordem do tempo.", indice);
        if (data < inicio)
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

// A fuga's pena restante, blamed on its marco and on the number at fault.
TResultadoPrescricao RecusaDoResto(int marco, TCampoPrescricao numero, std::string mensagem) {
    TResultadoPrescricao r = Recusa(TCampoPrescricao::Marco, std::move(mensagem), marco);
    r.Resto = numero;
    return r;
}

// Art. 113 regulates the prescrição by the time that remains of the pena: that time is read
// as the pena is, and cannot be more than the pena itself.
std::optional<TResultadoPrescricao> RecusaResto(const TPrescricao& p, int indice) {
    using enum TCampoPrescricao;
    const TMarco& m = p.Marcos[static_cast<std::size_t>(indice)];
    const std::string onde = " no " + Ordinal(indice) + " marco";
    if (m.Anos < 0 || m.Anos > MaximoAnos)
        return RecusaDoResto(indice, Anos, "Anos da pena restante" + onde + ": de 0 a 999.");
    if (m.Meses < 0 || m.Meses > MaximoMeses)
        return RecusaDoResto(indice, Meses, "Meses da pena restante" + onde + ": de 0 a 11.");
    if (m.Dias < 0 || m.Dias > MaximoDias)
        return RecusaDoResto(indice, Dias, "Dias da pena restante" + onde + ": de 0 a 29.");
    if (m.Anos == 0 && m.Meses == 0 && m.Dias == 0)
        return RecusaDoResto(indice, Anos,
                             "Informe a pena restante" + onde + " em anos, meses ou dias.");
    if (DiasDe(m.Anos, m.Meses, m.Dias) > DiasDe(p.Anos, p.Meses, p.Dias))
        return RecusaDoResto(indice, Anos, "A pena restante" + onde + " passa da pena informada.");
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

bool Aceita(TPretensao pretensao, TTipoMarco tipo) {
    for (TTipoMarco aceito : TiposAceitos(pretensao))
        if (aceito == tipo)
            return true;
    return false;
}

// Before the trânsito em julgado only the marcos of art. 117, I to IV, interrupt the
// prescrição; V and VI, the trânsito and the fuga belong to the executória.
std::optional<TResultadoPrescricao> RecusaTiposDaPunitiva(const TPrescricao& p) {
    for (std::size_t i = 0; i < p.Marcos.size(); ++i)
        if (!Aceita(p.Pretensao, p.Marcos[i].Tipo)) {
            const int indice = static_cast<int>(i);
            return Recusa(TCampoPrescricao::Marco,
                          "O " + Ordinal(indice) +
                              " marco não cabe nesta pretensão: pela pena máxima e na "
                              "retroativa, só os marcos do art. 117, I a IV, CP, interrompem a "
                              "prescrição.",
                          indice);
        }
    return std::nullopt;
}

// The executória opens at the trânsito em julgado (art. 112, I).
std::optional<TResultadoPrescricao> RecusaPrimeiroDaExecutoria(const TPrescricao& p) {
    if (p.Marcos.empty())
        return Recusa(TCampoPrescricao::Marco,
                      "A pretensão executória conta-se do trânsito em julgado: informe-o no 1º "
                      "marco.",
                      0);
    if (p.Marcos.front().Tipo != TTipoMarco::TransitoEmJulgado)
        return Recusa(TCampoPrescricao::Marco,
                      "Na pretensão executória, o 1º marco é o trânsito em julgado (art. 112, I, "
                      "CP; STF, Tema 788).",
                      0);
    return std::nullopt;
}

// After the trânsito only the cumprimento, the reincidência and the fuga or the revogação do
// livramento count.
TResultadoPrescricao RecusaDepoisDoTransito(int indice) {
    return Recusa(TCampoPrescricao::Marco,
                  "O " + Ordinal(indice) +
                      " marco não cabe na pretensão executória: depois do trânsito em julgado, "
                      "só contam o cumprimento da pena, a reincidência e a fuga ou a revogação "
                      "do livramento.",
                  indice);
}

// The calculation's walk: the intervals, the start from which the last prazo runs, and that
// prazo; none runs while the pena is served.
struct TPercurso {
    std::vector<TIntervalo> Intervalos;
    year_month_day Inicio{};
    int PrazoMeses = 0;
    bool EmCumprimento = false;
};

// An interval in which the prazo ran: it ran out when its last day comes before the next
// marco; a marco on the last day still interrupts (art. 117) in time.
TIntervalo Contado(const year_month_day& de, const year_month_day& ate, int prazoMeses) {
    TIntervalo intervalo{de, ate, UltimoDiaDoPrazo(de, prazoMeses)};
    intervalo.PrazoMeses = prazoMeses;
    intervalo.Prescreveu = intervalo.UltimoDia < ate;
    return intervalo;
}

// An interval while the pena was served: no prazo ran (art. 117, § 2º).
TIntervalo EmCumprimento(const year_month_day& de, const year_month_day& ate) {
    TIntervalo intervalo{de, ate, year_month_day{}};
    intervalo.Conta = false;
    return intervalo;
}

// Abstrata and Retroativa: from the termo inicial (the fact's date unless art. 111 gives
// another), then from each marco, which interrupts and restarts the whole prazo (art. 117,
// § 2º).
TPercurso PercursoDaPunitiva(const TPrescricao& p, int prazoMeses) {
    TPercurso percurso{{}, p.TermoInicial.value_or(p.DataDoFato), prazoMeses};
    for (std::size_t i = 0; i < p.Marcos.size(); ++i) {
        TIntervalo intervalo = Contado(percurso.Inicio, p.Marcos[i].Data, prazoMeses);
        // Art. 110, § 1º (Lei 12.234/2010): the prescrição by the pena applied cannot count
        // from before the denúncia or queixa, so the interval from the termo inicial to its
        // receipt is left out, for facts from 06/05/2010 on.
        if (i == 0 && p.Pretensao == TPretensao::Retroativa && p.DataDoFato >= InicioLei12234) {
            intervalo.Conta = false;
            intervalo.Prescreveu = false;
        }
        percurso.Intervalos.push_back(intervalo);
        percurso.Inicio = p.Marcos[i].Data;
    }
    return percurso;
}

// Executória: the prazo runs from the trânsito em julgado. The start of the cumprimento
// interrupts it without restarting it (art. 117, V, and § 2º): no prazo runs while the pena
// is served. A reincidência restarts the prazo that runs (art. 117, VI). A fuga or the
// revogação do livramento starts a new prazo on its day (art. 112, II), on the pena that
// remains (art. 113). Each marco is checked as the walk reaches it, so that the first fault
// in the window's order is the one blamed.
std::optional<TResultadoPrescricao> PercorreExecutoria(const TPrescricao& p, TPercurso& percurso) {
    percurso.Inicio = p.Marcos.front().Data;
    for (std::size_t i = 1; i < p.Marcos.size(); ++i) {
        const TMarco& marco = p.Marcos[i];
        const int indice = static_cast<int>(i);
        switch (marco.Tipo) {
        case TTipoMarco::CumprimentoDaPena:
            if (percurso.EmCumprimento)
                return Recusa(TCampoPrescricao::Marco,
                              "O " + Ordinal(indice) +
                                  " marco repete o início do cumprimento da pena sem uma fuga "
                                  "entre eles.",
                              indice);
            percurso.Intervalos.push_back(
                Contado(percurso.Inicio, marco.Data, percurso.PrazoMeses));
            percurso.EmCumprimento = true;
            break;
        case TTipoMarco::Reincidencia:
            percurso.Intervalos.push_back(
                percurso.EmCumprimento ? EmCumprimento(percurso.Inicio, marco.Data)
                                       : Contado(percurso.Inicio, marco.Data, percurso.PrazoMeses));
            break;
        case TTipoMarco::Fuga:
            if (!percurso.EmCumprimento)
                return Recusa(TCampoPrescricao::Marco,
                              "A fuga do " + Ordinal(indice) +
                                  " marco não vem durante o cumprimento da pena: informe antes "
                                  "o seu início ou a sua continuação.",
                              indice);
            if (auto recusa = RecusaResto(p, indice))
                return recusa;
            percurso.Intervalos.push_back(EmCumprimento(percurso.Inicio, marco.Data));
            percurso.PrazoMeses = PrazoDaPena(p, DiasDe(marco.Anos, marco.Meses, marco.Dias)).Meses;
            percurso.EmCumprimento = false;
            break;
        default:
            return RecusaDepoisDoTransito(indice);
        }
        percurso.Inicio = marco.Data;
    }
    return std::nullopt;
}

// Only the last days that were computed are checked against the calendar's end; a prazo
// that passes it is blamed on the field of its start, the latest such start when several do.
std::optional<TResultadoPrescricao> RecusaForaDoCalendario(const TPrescricao& p,
                                                           const TResultadoPrescricao& r) {
    constexpr year_month_day FimDoCalendario{year{9999}, December, day{31}};
    // Interval k starts at the termo inicial (-1) and then at marco k - 1; in the executória,
    // which has no termo, at marco k.
    const int deslocamento = p.Pretensao == TPretensao::Executoria ? 0 : -1;
    std::optional<int> culpado;
    for (std::size_t k = 0; k < r.Intervalos.size(); ++k)
        if (r.Intervalos[k].PrazoMeses > 0 && r.Intervalos[k].UltimoDia > FimDoCalendario)
            culpado = static_cast<int>(k) + deslocamento;
    if (!r.EmCumprimento && r.UltimoDia > FimDoCalendario)
        culpado = static_cast<int>(p.Marcos.size()) - 1;
    if (!culpado)
        return std::nullopt;
    const std::string mensagem = "O último dia do prazo passaria de 31/12/9999.";
    if (*culpado >= 0)
        return Recusa(TCampoPrescricao::Marco, mensagem, *culpado);
    return Recusa(p.TermoInicial ? TCampoPrescricao::TermoInicial : TCampoPrescricao::DataDoFato,
                  mensagem);
}

} // namespace

TPrazoDaPena PrazoDaPena(const TPrescricao& p, int dias) {
    TPrazoDaPena prazo;
    const bool anterior = p.DataDoFato < InicioLei12234;
    const TFaixa faixa = FaixaDoArt109(dias, anterior);
    prazo.Inciso = faixa.Inciso;
    prazo.LeiAnterior = anterior && faixa.Inciso == 6;
    prazo.BaseMeses = faixa.PrazoAnos * 12;
    prazo.Ajuste = AjusteDe(p);
    prazo.Meses = Ajusta(prazo.BaseMeses, prazo.Ajuste);
    return prazo;
}

year_month_day UltimoDiaDoPrazo(const year_month_day& inicio, int prazoMeses) {
    const year_month final = year_month{inicio.year(), inicio.month()} + months{prazoMeses};
    const year_month_day ultimoDoMes{
        year_month_day_last{final.year(), month_day_last{final.month()}}};
    if (inicio.day() > ultimoDoMes.day())
        return ultimoDoMes;
    return year_month_day{sys_days{final / inicio.day()} - days{1}};
}

TResultadoPrescricao CalculaPrescricao(const TPrescricao& p) {
    if (auto recusa = RecusaDatas(p))
        return *recusa;
    if (auto recusa = RecusaPena(p))
        return *recusa;
    const bool executoria = p.Pretensao == TPretensao::Executoria;
    if (auto recusa = executoria ? RecusaPrimeiroDaExecutoria(p) : RecusaTiposDaPunitiva(p))
        return *recusa;

    TResultadoPrescricao r;
    const TPrazoDaPena prazo = PrazoDaPena(p, DiasDe(p.Anos, p.Meses, p.Dias));
    r.Inciso = prazo.Inciso;
    r.LeiAnterior = prazo.LeiAnterior;
    r.PrazoBaseMeses = prazo.BaseMeses;
    r.Ajuste = prazo.Ajuste;
    r.PrazoMeses = prazo.Meses;

    TPercurso percurso{{}, {}, r.PrazoMeses};
    if (!executoria)
        percurso = PercursoDaPunitiva(p, r.PrazoMeses);
    else if (auto recusa = PercorreExecutoria(p, percurso))
        return *recusa;
    r.Intervalos = std::move(percurso.Intervalos);
    r.EmCumprimento = percurso.EmCumprimento;
    if (!r.EmCumprimento)
        r.UltimoDia = UltimoDiaDoPrazo(percurso.Inicio, percurso.PrazoMeses);
    if (auto recusa = RecusaForaDoCalendario(p, r))
        return *recusa;
    r.Sucesso = true;
    return r;
}

std::span<const TTipoMarco> TiposAceitos(TPretensao pretensao) {
    if (pretensao == TPretensao::Executoria)
        return MarcosDaExecutoria;
    return MarcosDaPunitiva;
}

std::string_view RotuloDaPretensao(TPretensao pretensao) {
    return RotuloDe(Pretensoes, pretensao);
}

std::string_view RotuloDoMarco(TTipoMarco tipo) {
    return RotuloDe(TiposDeMarco, tipo);
}

} // namespace vereda
