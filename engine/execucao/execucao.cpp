#include "execucao.h"

#include "../comum/numeros.h"
#include "../sentenca/termino.h"
#include "execucao_marcha.h"

#include <algorithm>
#include <limits>

namespace vereda {

using namespace std::chrono;

namespace {

constexpr sys_days PrimeiroDia{year{1} / January / 1};
constexpr sys_days UltimoDia{year{9999} / December / 31};
constexpr int kCreditoMaximo = 99'999;
constexpr int kDoisAnos = 720; // art. 83 CP, in days of 360/30

struct TRecusa {
    std::string Erro;
    TFalhaExecucao Falha;
};

bool DataValida(const year_month_day& d) {
    return d.ok() && d.year() >= year{1} && d.year() <= year{9999};
}

std::string Numero(int i) {
    return std::to_string(i + 1);
}

std::optional<TRecusa> ValidaCondenacao(const TCondenacao& c, int i) {
    const std::string linha = "Condenação " + Numero(i) + ": ";
    if (c.Anos < 0 || c.Anos > 999)
        return TRecusa{linha + "anos fora de 0 a 999.", {TCampoExecucao::CondenacaoAnos, i}};
    if (c.Meses < 0 || c.Meses > 11)
        return TRecusa{linha + "meses fora de 0 a 11.", {TCampoExecucao::CondenacaoMeses, i}};
    if (c.Dias < 0 || c.Dias > 29)
        return TRecusa{linha + "dias fora de 0 a 29.", {TCampoExecucao::CondenacaoDias, i}};
    const auto valida = [](const TFracao& f) {
        return f.Num >= 1 && f.Num <= f.Den && f.Den <= 999;
    };
    if (!valida(c.Progressao))
        return TRecusa{linha + "fração de progressão inválida.",
                       {TCampoExecucao::CondenacaoProgressao, i}};
    // A vedado row's fraction is neither validated nor used.
    if (!c.LivramentoVedado && !valida(c.Livramento))
        return TRecusa{linha + "fração de livramento inválida.",
                       {TCampoExecucao::CondenacaoLivramento, i}};
    return std::nullopt;
}

std::optional<TRecusa> ValidaEntrada(const TExecucao& e) {
    if (!DataValida(e.DataBase))
        return TRecusa{"Data-base inválida.", {TCampoExecucao::DataBase, -1}};
    if (e.Detracao < 0 || e.Detracao > kCreditoMaximo)
        return TRecusa{"Detração fora de 0 a 99.999 dias.", {TCampoExecucao::Detracao, -1}};
    if (e.Remicao < 0 || e.Remicao > kCreditoMaximo)
        return TRecusa{"Remição fora de 0 a 99.999 dias.", {TCampoExecucao::Remicao, -1}};
    if (e.RequisitosProgressao1 && !DataValida(*e.RequisitosProgressao1))
        return TRecusa{"Data dos requisitos da 1ª progressão inválida.",
                       {TCampoExecucao::RequisitosProgressao1, -1}};
    if (e.LimiteAnos < 1 || e.LimiteAnos > 999)
        return TRecusa{"Limite do art. 75 CP fora de 1 a 999 anos.", {TCampoExecucao::Limite, -1}};
    if (e.Condenacoes.empty())
        return TRecusa{"Informe ao menos uma condenação.", {TCampoExecucao::Condenacoes, -1}};
    for (std::size_t i = 0; i < e.Condenacoes.size(); ++i)
        if (auto r = ValidaCondenacao(e.Condenacoes[i], static_cast<int>(i)))
            return r;
    return std::nullopt;
}

// A date left blank reads 00/00/0000, the value-initialised year_month_day, which no real
// day is (unlike sys_days{}, which is 01/01/1970).
bool Informada(const year_month_day& d) {
    return d.year() != year{0} || d.month() != month{0} || d.day() != day{0};
}

// Art. 127 LEP lets the judge revoke "até 1/3" of the time remitted: a legal ceiling. Its
// base is the remição earned up to the falta, which only the decision states; here it is
// the remição credited less what earlier events took.
std::optional<TRecusa> ValidaPerda(const TEvento& ev, int i, long long tirada, int remicao) {
    const std::string nome = "Evento " + Numero(i) + ": ";
    if (ev.RemicaoPerdida < 0)
        return TRecusa{nome + "remição perdida negativa.", {TCampoExecucao::EventoRemicao, i}};
    const long long resta = remicao - tirada;
    const long long maximo = resta / 3;
    if (ev.RemicaoPerdida > maximo)
        return TRecusa{nome + "a remição perdida passa de 1/3 da remição que resta, " +
                           TextoNumero(resta) + (resta == 1 ? " dia" : " dias") +
                           " (art. 127 LEP): no máximo " + TextoNumero(maximo) +
                           (maximo == 1 ? " dia." : " dias."),
                       {TCampoExecucao::EventoRemicao, i}};
    return std::nullopt;
}

std::optional<TRecusa> ValidaEventos(const TExecucao& e) {
    sys_days anterior{e.DataBase};
    long long tirada = 0;
    for (std::size_t k = 0; k < e.Eventos.size(); ++k) {
        const TEvento& ev = e.Eventos[k];
        const int i = static_cast<int>(k);
        const std::string nome = "Evento " + Numero(i) + ": ";
        const bool fuga = ev.Tipo == TTipoEvento::Fuga;
        if (!DataValida(ev.Data))
            return TRecusa{nome + "data inválida.", {TCampoExecucao::EventoData, i}};
        // Open escapes are not modelled: every date after one hangs on the recapture.
        if (fuga && !Informada(ev.Recaptura))
            return TRecusa{"Informe a recaptura; com o condenado foragido, as datas dependem dela.",
                           {TCampoExecucao::EventoRecaptura, i}};
        if (fuga && !DataValida(ev.Recaptura))
            return TRecusa{nome + "data da recaptura inválida.",
                           {TCampoExecucao::EventoRecaptura, i}};
        if (sys_days{ev.Data} < sys_days{e.DataBase})
            return TRecusa{nome + "data anterior à data-base.", {TCampoExecucao::EventoData, i}};
        if (sys_days{ev.Data} < anterior)
            return TRecusa{nome + "data anterior à do evento anterior.",
                           {TCampoExecucao::EventoData, i}};
        if (fuga && sys_days{ev.Recaptura} < sys_days{ev.Data})
            return TRecusa{nome + "recaptura anterior à fuga.",
                           {TCampoExecucao::EventoRecaptura, i}};
        if (auto r = ValidaPerda(ev, i, tirada, e.Remicao))
            return r;
        tirada += ev.RemicaoPerdida;
        anterior = fuga ? sys_days{ev.Recaptura} : sys_days{ev.Data};
    }
    return std::nullopt;
}

TResultadoExecucao Recusa(TRecusa r) {
    TResultadoExecucao res;
    res.Erro = std::move(r.Erro);
    res.Falha = r.Falha;
    return res;
}

TResultadoExecucao ForaDoCalendario(const std::string& oque) {
    return Recusa({oque + " passa de 31/12/9999.", {TCampoExecucao::DataBase, -1}});
}

// Convention: detração (art. 42 CP) and remição (art. 128 LEP) count as pena served, so
// the start is the data-base moved back by both, in calendar days.
std::optional<sys_days> InicioDaPena(const TExecucao& e) {
    const sys_days base{e.DataBase};
    const int credito = e.Detracao + e.Remicao;
    if ((base - PrimeiroDia).count() < credito)
        return std::nullopt;
    return base - days{credito};
}

// The day after the last day of the pena to be served, laid from the start moved later by
// the lost remição (art. 128 LEP), then moved later by the days outside the pena (escapes).
sys_days FimDaPena(sys_days inicio, int perdida, int pena, int foraDaPena) {
    if ((UltimoDia - inicio).count() < perdida)
        return AlemDoCalendario;
    const sys_days fim = VenceEm(inicio + days{perdida}, pena);
    if (fim >= AlemDoCalendario || (AlemDoCalendario - fim).count() <= foraDaPena)
        return AlemDoCalendario;
    return fim + days{foraDaPena};
}

// Credits that pass the pena: the término laid from the start falls before the data-base, so
// the pena ended before the day it is said to start from. The remição is the field at fault,
// or the detração when there is no remição.
std::optional<TRecusa> CreditoPassaDaPena(const TExecucao& e, sys_days inicio, int pena) {
    const sys_days fim = FimDaPena(inicio, 0, pena, 0);
    if (fim >= AlemDoCalendario || fim > sys_days{e.DataBase})
        return std::nullopt;
    return TRecusa{"A detração e a remição passam da pena: ela terminou antes da data-base.",
                   {e.Remicao > 0 ? TCampoExecucao::Remicao : TCampoExecucao::Detracao, -1}};
}

int DiasFora(const TEvento& ev) {
    if (ev.Tipo != TTipoEvento::Fuga)
        return 0;
    // The escape and recapture days count as served; the days between are not pena.
    return std::max(0, static_cast<int>((sys_days{ev.Recaptura} - sys_days{ev.Data}).count()) - 1);
}

struct TCronologia {
    TMarcha Marcha;
    int Perdida = 0;
    int Fora = 0;
    int UltimaFalta = -1;
    std::vector<int> MovemTermino;
};

// The events in order, each checked against the término that the earlier ones leave.
std::optional<TRecusa> Percorre(const TExecucao& e, sys_days inicio, int pena, TCronologia& c) {
    for (std::size_t k = 0; k < e.Eventos.size(); ++k) {
        const TEvento& ev = e.Eventos[k];
        const int i = static_cast<int>(k);
        const sys_days data{ev.Data};
        const sys_days fim = FimDaPena(inicio, c.Perdida, pena, c.Fora);
        if (fim >= AlemDoCalendario)
            return TRecusa{"O término da pena passa de 31/12/9999.",
                           {TCampoExecucao::EventoData, i}};
        if (data >= fim)
            return TRecusa{"Evento " + Numero(i) + ": data posterior ao término da pena (" +
                               DataParaTexto(fim - days{1}) + ").",
                           {TCampoExecucao::EventoData, i}};
        const bool fuga = ev.Tipo == TTipoEvento::Fuga;
        // A falta: the old count runs up to F, exclusive, and the new one starts on F. A
        // fuga: up to the escape, inclusive, and anew from the recapture (STJ, HC 301.483/RJ).
        const sys_days fimContagem = fuga ? data + days{1} : data;
        const sys_days novoInicio = fuga ? sys_days{ev.Recaptura} : data;
        AplicaEvento(c.Marcha, i, data, fimContagem, novoInicio, ev.RemicaoPerdida);
        c.Perdida += ev.RemicaoPerdida;
        c.Fora += DiasFora(ev);
        c.UltimaFalta = i;
        if (ev.RemicaoPerdida > 0 || DiasFora(ev) > 0)
            c.MovemTermino.push_back(i);
    }
    return std::nullopt;
}

std::vector<int> EventosDaProgressao(const TMarcha& m, int progressao) {
    std::vector<int> eventos;
    for (const TContagem& c : m.Contagens)
        if (c.Motivo == TMotivoContagem::Evento && c.Progressao <= progressao &&
            (eventos.empty() || eventos.back() != c.Evento))
            eventos.push_back(c.Evento);
    return eventos;
}

// The progressões from the marcha carried to its end. The término is within the calendar, so
// a date that leaves it is after the término: that progressão is not reached, and has no
// date, like the 2ª after a 1ª that is already after it.
void Progressoes(const TMarcha& m, sys_days termino, TResultadoExecucao& r) {
    TMarcoExecucao* marcos[] = {&r.Progressao1, &r.Progressao2};
    bool depois = false;
    for (int k = 1; k <= 2; ++k) {
        TMarcoExecucao& marco = *marcos[k - 1];
        if (k > m.UltimaFase) {
            marco.Situacao = TSituacao::NaoSeAplica;
            continue;
        }
        if (depois) {
            marco.Situacao = TSituacao::AposOTermino;
            continue;
        }
        const TContagem* c = UltimaContagem(m, k);
        if (!c || c->Seguinte >= AlemDoCalendario) {
            marco.Situacao = TSituacao::AposOTermino;
            depois = true;
            continue;
        }
        marco.Data = year_month_day{c->Data};
        // Reached only by serving its last day whole: one whose last day is the término's is
        // after it.
        depois = c->Seguinte > termino;
        marco.Situacao = depois ? TSituacao::AposOTermino : TSituacao::Calculada;
    }
    r.Progressao1MovidaPor = EventosDaProgressao(m, 1);
    r.Progressao2MovidaPor = EventosDaProgressao(m, 2);
}

// Convention: the livramento needs the sum of floor(row × its fraction) (arts. 83 and 84
// CP); vedado if any row is, then not due for a pena under 2 anos (art. 83 caput), then a
// date, which may come after the término. After a falta it is also due no earlier than the
// day after one ano counted from the last falta, or recapture (art. 83, III, b, CP):
// applied to every fact, though its reach to facts before Lei 13.964/2019 is disputed. It is
// the earliest date: the bom comportamento of alínea a is judged on the whole prison
// history (STJ, Tema 1161).
std::optional<TRecusa> Livramento(const TExecucao& e, sys_days inicio, const TCronologia& c,
                                  sys_days termino, TResultadoExecucao& r) {
    for (const TCondenacao& linha : e.Condenacoes)
        if (linha.LivramentoVedado) {
            r.Livramento.Situacao = TSituacao::Vedado;
            return std::nullopt;
        }
    if (r.PenaTotalDias < kDoisAnos) {
        r.Livramento.Situacao = TSituacao::PenaInferiorADoisAnos;
        return std::nullopt;
    }
    for (const TCondenacao& linha : e.Condenacoes) {
        const long long dias = linha.Anos * 360LL + linha.Meses * 30LL + linha.Dias;
        r.RequisitosLivramento.push_back(
            static_cast<int>(dias * linha.Livramento.Num / linha.Livramento.Den));
        r.RequisitoLivramento += r.RequisitosLivramento.back();
    }
    // The whole pena, not the art. 75 limit (Súmula 715 STF).
    r.LivramentoPelaFracao = FimDaPena(inicio, c.Perdida, r.RequisitoLivramento, c.Fora);
    sys_days data = r.LivramentoPelaFracao;
    r.LivramentoMovidoPor = c.MovemTermino;
    if (c.UltimaFalta >= 0) {
        const TEvento& ev = e.Eventos[static_cast<std::size_t>(c.UltimaFalta)];
        const sys_days desde =
            ev.Tipo == TTipoEvento::Fuga ? sys_days{ev.Recaptura} : sys_days{ev.Data};
        const sys_days umAno = VenceEm(desde, 360);
        if (umAno > data) {
            data = umAno;
            r.LivramentoPelaFalta = c.UltimaFalta;
            r.LivramentoMovidoPor = {c.UltimaFalta};
        }
    }
    if (data >= AlemDoCalendario)
        return TRecusa{"A data do livramento condicional passa de 31/12/9999.",
                       {TCampoExecucao::CondenacaoLivramento, 0}};
    r.Livramento.Data = year_month_day{data};
    r.Livramento.Situacao = data > termino ? TSituacao::AposOTermino : TSituacao::Calculada;
    return std::nullopt;
}

// Convention: the pena served up to x, inclusive, is the time served from Inicio measured
// in pieces that skip each escape's days (the escape's and the recapture's days count),
// less the remição lost by the events in force: a falta's from its day, a fuga's from the
// recapture. During an escape the count stops at the escape's day.
long long CumpridaAte(const TExecucao& e, sys_days inicio, sys_days x) {
    long long total = 0;
    long long perdida = 0;
    sys_days desde = inicio;
    for (const TEvento& ev : e.Eventos) {
        const sys_days data{ev.Data};
        if (data > x)
            break;
        if (ev.Tipo == TTipoEvento::FaltaGrave) {
            perdida += ev.RemicaoPerdida;
            continue;
        }
        total += TempoCumprido(desde, data + days{1});
        if (x < sys_days{ev.Recaptura})
            return total - perdida;
        perdida += ev.RemicaoPerdida;
        desde = sys_days{ev.Recaptura};
    }
    return total + TempoCumprido(desde, x + days{1}) - perdida;
}

TResultadoExecucao Calcula(const TExecucao& e) {
    if (auto recusa = ValidaEntrada(e))
        return Recusa(*recusa);
    TResultadoExecucao r;
    for (const TCondenacao& c : e.Condenacoes)
        r.PenaTotalDias += c.Anos * 360 + c.Meses * 30 + c.Dias;
    if (r.PenaTotalDias == 0)
        return Recusa({"A pena total é zero.", {TCampoExecucao::CondenacaoAnos, 0}});
    if (auto recusa = ValidaEventos(e))
        return Recusa(*recusa);
    const auto inicio = InicioDaPena(e);
    if (!inicio)
        return Recusa({"O início da pena (data-base recuada pela detração e pela remição) fica "
                       "antes de 01/01/0001.",
                       {TCampoExecucao::DataBase, -1}});
    r.Inicio = year_month_day{*inicio};
    // Convention: the término is capped at the art. 75 CP limit; the benefits use the
    // whole pena (Súmula 715 STF).
    r.PenaACumprirDias = std::min(r.PenaTotalDias, e.LimiteAnos * 360);
    if (auto recusa = CreditoPassaDaPena(e, *inicio, r.PenaACumprirDias))
        return Recusa(*recusa);
    TCronologia c;
    c.Marcha = IniciaMarcha(e, *inicio);
    if (auto recusa = Percorre(e, *inicio, r.PenaACumprirDias, c))
        return Recusa(*recusa);
    const sys_days fim = FimDaPena(*inicio, c.Perdida, r.PenaACumprirDias, c.Fora);
    if (fim >= AlemDoCalendario)
        return ForaDoCalendario("O término da pena");
    const sys_days termino = fim - days{1};
    r.Termino = year_month_day{termino};
    r.TerminoMovidoPor = c.MovemTermino;
    r.RemicaoPerdida = c.Perdida;
    r.DiasForaDaPena = c.Fora;
    const TMarcha projecao = Projeta(c.Marcha);
    Progressoes(projecao, termino, r);
    if (auto recusa = Livramento(e, *inicio, c, termino, r))
        return Recusa(*recusa);
    r.Contagens = projecao.Contagens;
    r.Sucesso = true;
    return r;
}

} // namespace

// Every refusal of the calculation without events still applies with them.
TResultadoExecucao CalculaExecucao(const TExecucao& e) {
    if (!e.Eventos.empty()) {
        TExecucao semEventos = e;
        semEventos.Eventos.clear();
        TResultadoExecucao primeiro = Calcula(semEventos);
        if (!primeiro.Sucesso)
            return primeiro;
    }
    return Calcula(e);
}

// Convention (art. 126 LEP): one day for 3 worked (§ 1º, II), one for 12 hours of study
// (§ 1º, I), a third more of the study days when a level of education is completed (§ 5º),
// and 4 days per book read (Res. CNJ 391/2021), without the cap of 12 books a year.
int DiasRemidos(int diasTrabalhados, int horasEstudo, bool concluiuEnsino, int obrasLidas) {
    const long long trabalho = std::max(diasTrabalhados, 0) / 3;
    const long long estudo = std::max(horasEstudo, 0) / 12;
    const long long conclusao = concluiuEnsino ? estudo / 3 : 0;
    const long long leitura = 4LL * std::max(obrasLidas, 0);
    return static_cast<int>(std::min<long long>(trabalho + estudo + conclusao + leitura,
                                                std::numeric_limits<int>::max()));
}

int DiasRemidos(const TRemicaoInformada& r) {
    return DiasRemidos(r.DiasTrabalhados, r.HorasEstudo, r.ConcluiuEnsino, r.ObrasLidas);
}

TPosicao PosicaoEm(const TExecucao& e, year_month_day data) {
    TPosicao p;
    if (!DataValida(data))
        return p;
    const TResultadoExecucao r = CalculaExecucao(e);
    if (!r.Sucesso)
        return p;
    const int pena = r.PenaACumprirDias;
    const sys_days x{data};
    if (x >= sys_days{r.Termino}) {
        p.CumpridaDias = pena;
    } else {
        p.CumpridaDias =
            static_cast<int>(std::clamp<long long>(CumpridaAte(e, sys_days{r.Inicio}, x), 0, pena));
    }
    p.RestanteDias = pena - p.CumpridaDias;
    p.Sucesso = true;
    return p;
}

} // namespace vereda
