#include "execucao_texto.h"

#include "../comum/dias_exatos.h"
#include "../sentenca/termino.h"
#include "perfil_crime.h"

namespace vereda {

using namespace std::chrono;

// Up to three decimals; a longer or endless expansion is cut there and marked "…".
std::string TextoDecimal(TDiasExatos d) {
    const bool negativo = d.Num < 0;
    const long long num = negativo ? -d.Num : d.Num;
    std::string texto = (negativo ? "-" : "") + TextoNumero(num / d.Den);
    long long resto = num % d.Den;
    if (resto == 0)
        return texto;
    texto += ",";
    for (int casas = 0; casas < 3 && resto != 0; ++casas) {
        const TInteiroLongo vezes = TInteiroLongo{resto} * 10;
        texto += static_cast<char>('0' + static_cast<int>(vezes / d.Den));
        resto = static_cast<long long>(vezes % d.Den);
    }
    return resto == 0 ? texto : texto + "…";
}

namespace {

std::string Plural(long long n, const char* um, const char* varios) {
    return TextoNumero(n) + " " + (n == 1 ? um : varios);
}

std::string Lista(const std::vector<std::string>& partes) {
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0)
            texto += i + 1 == partes.size() ? " e " : ", ";
        texto += partes[i];
    }
    return texto;
}

} // namespace

std::string TextoDuracao(long long dias) {
    std::vector<std::string> partes;
    if (dias / 360 > 0)
        partes.push_back(Plural(dias / 360, "ano", "anos"));
    if (dias % 360 / 30 > 0)
        partes.push_back(Plural(dias % 360 / 30, "mês", "meses"));
    if (dias % 30 > 0 || partes.empty())
        partes.push_back(Plural(dias % 30, "dia", "dias"));
    return Lista(partes);
}

std::string TextoFracao(TFracao f) {
    if (f.Den == 100)
        return std::to_string(f.Num) + "%";
    return std::to_string(f.Num) + "/" + std::to_string(f.Den);
}

std::string TextoData(sys_days d) {
    if (d < sys_days{year{1} / January / 1} || d >= AlemDoCalendario)
        return "além de 31/12/9999";
    return DataParaTexto(d);
}

} // namespace vereda

namespace vereda {

namespace {

std::string NomeEvento(const TExecucao& e, int i) {
    const TEvento& ev = e.Eventos[static_cast<std::size_t>(i)];
    if (ev.Tipo == TTipoEvento::Fuga)
        return "pela fuga de " + TextoData(sys_days{ev.Data}) + " (recaptura em " +
               TextoData(sys_days{ev.Recaptura}) + ")";
    return "pela falta grave de " + TextoData(sys_days{ev.Data});
}

// The day the year without falta counts from: the falta, or the recapture.
std::string Desde(const TExecucao& e, int i) {
    const TEvento& ev = e.Eventos[static_cast<std::size_t>(i)];
    if (ev.Tipo == TTipoEvento::Fuga)
        return "a recaptura de " + TextoData(sys_days{ev.Recaptura});
    return "a falta grave de " + TextoData(sys_days{ev.Data});
}

std::string MovidaPor(const TExecucao& e, const std::vector<int>& eventos, const char* verbo) {
    if (eventos.empty())
        return "";
    std::vector<std::string> nomes;
    for (const int i : eventos)
        nomes.push_back(NomeEvento(e, i));
    return std::string("; ") + verbo + " " + Lista(nomes);
}

// "16% de 2.160 dias = 345 dias", or for several rows "40% de 1.800 dias + 16% de 1.080
// dias = 720 + 172 = 892 dias".
std::string Soma(const std::vector<TDiasExatos>& restos, const std::vector<TFracao>& fracoes,
                 const std::vector<int>& requisitos, int total) {
    std::string de, parcelas;
    for (std::size_t i = 0; i < restos.size(); ++i) {
        de +=
            (i ? " + " : "") + TextoFracao(fracoes[i]) + " de " + TextoDecimal(restos[i]) + " dias";
        parcelas += (i ? " + " : "") + TextoNumero(requisitos[i]);
    }
    if (restos.size() == 1)
        return de + " = " + TextoNumero(total) + " dias";
    return de + " = " + parcelas + " = " + TextoNumero(total) + " dias";
}

std::vector<TFracao> Fracoes(const TExecucao& e, bool livramento) {
    std::vector<TFracao> f;
    for (const TCondenacao& c : e.Condenacoes)
        f.push_back(livramento ? c.Livramento : c.Progressao);
    return f;
}

std::vector<TDiasExatos> Penas(const TExecucao& e) {
    std::vector<TDiasExatos> p;
    for (const TCondenacao& c : e.Condenacoes)
        p.push_back(Exato(c.Anos * 360LL + c.Meses * 30LL + c.Dias));
    return p;
}

const char* NomeRegime(TRegime r) {
    return r == TRegime::Semiaberto ? "semiaberto" : "aberto";
}

std::string LinhaProgressao(const TExecucao& e, const TResultadoExecucao& r, int k) {
    const TMarcoExecucao& m = k == 1 ? r.Progressao1 : r.Progressao2;
    const std::string titulo = std::to_string(k) + "ª progressão: ";
    if (m.Situacao == TSituacao::NaoSeAplica)
        return titulo + "não se aplica (regime inicial " + NomeRegime(e.Regime) + ")";
    if (m.Situacao == TSituacao::AposOTermino)
        return titulo + "não alcançado antes do término da pena";
    const TContagem* c = nullptr;
    for (const TContagem& x : r.Contagens)
        if (x.Progressao == k)
            c = &x;
    std::string texto = titulo + TextoData(sys_days{m.Data}) + " (" +
                        Soma(c->Restos, Fracoes(e, false), c->Requisitos, c->Requisito) +
                        ", contados de " + TextoData(c->Desde);
    if (c->Motivo == TMotivoContagem::Requisitos1)
        texto += ", dia em que se cumpriram os requisitos da 1ª";
    if (c->MantidaPeloEvento)
        texto += "; mantida na data anterior à falta, que não antecipa benefício";
    const auto& eventos = k == 1 ? r.Progressao1MovidaPor : r.Progressao2MovidaPor;
    return texto + MovidaPor(e, eventos, "movida") + ")";
}

// "vedado (art. 112, VI-A, LEP)" for one row; with several, the rows that ban it, each with
// its article: "vedado pelas condenações 1 (art. 112, VIII, LEP) e 3 (art. 83, V, CP)".
std::string Vedado(const TExecucao& e) {
    if (e.Condenacoes.size() == 1)
        return "vedado (" + ArtigoDaVedacao(e.Condenacoes.front()) + ")";
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i < e.Condenacoes.size(); ++i)
        if (e.Condenacoes[i].LivramentoVedado)
            linhas.push_back(std::to_string(i + 1) + " (" + ArtigoDaVedacao(e.Condenacoes[i]) +
                             ")");
    return std::string(linhas.size() == 1 ? "vedado pela condenação "
                                          : "vedado pelas condenações ") +
           Lista(linhas);
}

std::string LinhaLivramento(const TExecucao& e, const TResultadoExecucao& r) {
    const std::string titulo = "Livramento condicional: ";
    switch (r.Livramento.Situacao) {
    case TSituacao::Vedado:
        return titulo + Vedado(e);
    case TSituacao::PenaInferiorADoisAnos:
        return titulo + "não cabe: pena inferior a 2 anos (art. 83 CP)";
    case TSituacao::AposOTermino:
        return titulo + "não alcançado antes do término da pena";
    default:
        break;
    }
    const std::string fracao =
        Soma(Penas(e), Fracoes(e, true), r.RequisitosLivramento, r.RequisitoLivramento);
    std::string texto = titulo + TextoData(sys_days{r.Livramento.Data}) + " (";
    if (r.LivramentoPelaFalta >= 0)
        return texto + "um ano sem falta grave desde " + Desde(e, r.LivramentoPelaFalta) +
               ", art. 83, III, b, CP; pela fração, " + fracao + ", seria " +
               TextoData(r.LivramentoPelaFracao) + ")";
    return texto + fracao + ", contados de " + TextoData(sys_days{r.Inicio}) +
           MovidaPor(e, r.LivramentoMovidoPor, "adiado") + ")";
}

std::string LinhaTermino(const TExecucao& e, const TResultadoExecucao& r) {
    std::string texto = "Término da pena: " + TextoData(sys_days{r.Termino}) + " (" +
                        TextoDuracao(r.PenaACumprirDias);
    if (r.PenaACumprirDias < r.PenaTotalDias)
        texto += ", limite do art. 75 CP";
    texto += ", contados de " + TextoData(sys_days{r.Inicio});
    if (r.RemicaoPerdida > 0)
        texto += "; " + Plural(r.RemicaoPerdida, "dia", "dias") + " de remição perdida";
    if (r.DiasForaDaPena > 0)
        texto += "; " + Plural(r.DiasForaDaPena, "dia", "dias") + " de fuga";
    return texto + MovidaPor(e, r.TerminoMovidoPor, "adiado") + ")";
}

std::string Percentual(long long centesimos) {
    const long long resto = centesimos % 100;
    return TextoNumero(centesimos / 100) + "," + (resto < 10 ? "0" : "") + std::to_string(resto) +
           "%";
}

} // namespace

// Two decimals each, cut, and the hundredth left to the larger remainder (the largest
// remainder method), except that a part not whole never reads 100,00%, so that a day left
// never reads as none; ties go to the pena to serve.
std::pair<std::string, std::string> TextoPercentuais(int cumprida, int restante) {
    const long long pena = static_cast<long long>(cumprida) + restante;
    if (pena <= 0)
        return {Percentual(0), Percentual(0)};
    long long a = 10000LL * cumprida / pena, b = 10000LL * restante / pena;
    if (a + b < 10000) {
        const long long restoA = 10000LL * cumprida % pena, restoB = 10000LL * restante % pena;
        const bool paraA = b == 9999 || (a != 9999 && restoA > restoB);
        (paraA ? a : b) += 1;
    }
    return {Percentual(a), Percentual(b)};
}

std::vector<std::string> LinhasExecucao(const TExecucao& e, const TResultadoExecucao& r,
                                        std::optional<year_month_day> posicaoEm) {
    if (!r.Sucesso)
        return {r.Erro};
    std::vector<std::string> linhas;
    const int credito = e.Detracao + e.Remicao;
    if (credito > 0) {
        std::vector<std::string> partes;
        if (e.Detracao > 0)
            partes.push_back(TextoNumero(e.Detracao) + " de detração");
        if (e.Remicao > 0)
            partes.push_back(TextoNumero(e.Remicao) + " de remição");
        linhas.push_back("Início: " + TextoData(sys_days{r.Inicio}) + " (data-base " +
                         TextoData(sys_days{e.DataBase}) + " recuada " +
                         Plural(credito, "dia", "dias") + ": " + Lista(partes) + ")");
    }
    linhas.push_back(LinhaProgressao(e, r, 1));
    linhas.push_back(LinhaProgressao(e, r, 2));
    linhas.push_back(LinhaLivramento(e, r));
    linhas.push_back(LinhaTermino(e, r));
    if (!e.Eventos.empty() && (r.Progressao1.Situacao == TSituacao::Calculada ||
                               r.Progressao2.Situacao == TSituacao::Calculada))
        linhas.push_back("Regressão de regime (art. 118, I, LEP) não é calculada: a falta "
                         "reinicia a contagem da próxima progressão devida.");
    if (posicaoEm) {
        const TPosicao p = PosicaoEm(e, *posicaoEm);
        if (p.Sucesso) {
            const auto [cumprida, restante] = TextoPercentuais(p.CumpridaDias, p.RestanteDias);
            linhas.push_back("Pena cumprida em " + TextoData(sys_days{*posicaoEm}) + ": " +
                             TextoDuracao(p.CumpridaDias) + " (" + cumprida + ")");
            linhas.push_back("Pena a cumprir: " + TextoDuracao(p.RestanteDias) + " (" + restante +
                             ")");
        }
    }
    return linhas;
}

} // namespace vereda

namespace vereda {

namespace {

const char* NomeDivisao(TDivisao d) {
    switch (d) {
    case TDivisao::PelosRequisitos:
        return "pelos requisitos de cada condenação (critério do Vereda, que nenhum tribunal "
               "fixou)";
    case TDivisao::PelosRestantes:
        return "pelo que resta de cada condenação";
    case TDivisao::MaisGravePrimeiro:
        return "da mais grave para a menos grave (extensão do art. 76 CP, rejeitada pelo STJ "
               "para penas da mesma espécie no REsp 1.693.989/MS)";
    case TDivisao::NaOrdem:
        return "na ordem das condenações, que é a ordem de início das execuções (REsp "
               "1.693.989/MS)";
    }
    return "";
}

// "16% de 2.160 dias = 345,6 → 345 dias (art. 11 CP) = 11 meses e 15 dias".
std::string Conta(TDiasExatos resto, TFracao f, int requisito) {
    const TDiasExatos produto = Multiplica(resto, f);
    std::string texto = TextoFracao(f) + " de " + TextoDecimal(resto) + " dias = ";
    if (produto.Den == 1)
        return texto + TextoNumero(requisito) + " dias = " + TextoDuracao(requisito);
    return texto + TextoDecimal(produto) + " → " + TextoNumero(requisito) +
           " dias (art. 11 CP) = " + TextoDuracao(requisito);
}

// "6 anos − 5 meses e 9 dias = 5 anos, 6 meses e 21 dias", or in days when not whole.
std::string Subtracao(TDiasExatos antes, TDiasExatos parte) {
    const TDiasExatos depois = Subtrai(antes, parte);
    const bool negativa = parte.Num < 0;
    const TDiasExatos valor{negativa ? -parte.Num : parte.Num, parte.Den};
    const auto nome = [](TDiasExatos d) {
        return d.Den == 1 ? TextoDuracao(d.Num) : TextoDecimal(d) + " dias";
    };
    return nome(antes) + (negativa ? " + " : " − ") + nome(valor) + " = " + nome(depois);
}

void Contagem(const TExecucao& e, const TContagem& c, std::vector<std::string>& m) {
    const std::string k = std::to_string(c.Progressao) + "ª progressão";
    if (c.Motivo == TMotivoContagem::Evento) {
        const TEvento& ev = e.Eventos[static_cast<std::size_t>(c.Evento)];
        if (ev.Tipo == TTipoEvento::Fuga)
            m.push_back("Fuga em " + TextoData(sys_days{ev.Data}) + ", recaptura em " +
                        TextoData(sys_days{ev.Recaptura}) +
                        ": é falta grave; a contagem corre até a fuga, inclusive, e recomeça "
                        "na recaptura (STJ, HC 301.483/RJ); os dias entre elas não são pena.");
        else
            m.push_back("Falta grave em " + TextoData(sys_days{ev.Data}) +
                        ": reinicia a contagem da " + k +
                        " sobre a pena remanescente (art. 112, § 6º, LEP; Súmula 534 STJ); "
                        "não reinicia o livramento (Súmula 441 STJ) nem indulto e comutação "
                        "(Súmula 535 STJ).");
        m.push_back("Tempo cumprido na contagem anterior, até " +
                    std::string(ev.Tipo == TTipoEvento::Fuga ? "a fuga, inclusive: "
                                                             : "a falta, exclusive: ") +
                    TextoDuracao(c.Cumprido) + " (" + TextoNumero(c.Cumprido) + " dias).");
    }
    if (c.Motivo == TMotivoContagem::Requisitos1)
        m.push_back("Requisitos da 1ª cumpridos em " + TextoData(c.Desde) +
                    " (STJ, REsp 1.972.187): " + TextoDuracao(c.Cumprido) +
                    " cumpridos desde a 1ª saem das condenações.");
    if (c.RemicaoPerdida > 0)
        m.push_back("Remição perdida: " + TextoNumero(c.RemicaoPerdida) +
                    " dias (art. 127 LEP), descontados do tempo cumprido: " +
                    TextoNumero(c.Cumprido - c.RemicaoPerdida) + " dias.");
    const std::vector<TFracao> fracoes = Fracoes(e, false);
    for (std::size_t i = 0; i < c.Restos.size(); ++i) {
        std::string linha = "Condenação " + std::to_string(i + 1) + ": ";
        if (!c.Partilha.empty()) {
            const TDiasExatos antes = Soma(c.Restos[i], c.Partilha[i]);
            linha += Subtracao(antes, c.Partilha[i]) + "; ";
        }
        m.push_back(linha + Conta(c.Restos[i], fracoes[i], c.Requisitos[i]));
    }
    std::string data = TextoData(c.Data);
    if (c.Encerrada)
        data += ", não alcançada: reiniciada pelo evento seguinte";
    m.push_back(k + ": " + TextoNumero(c.Requisito) + " dias = " + TextoDuracao(c.Requisito) +
                " contados de " + TextoData(c.Desde) + " → " + data);
}

// "Remição de 34 dias: 90 dias de trabalho → 30 dias (art. 126, § 1º, II, LEP); …", each
// part typed with its article.
std::string LinhaRemicao(const TRemicaoInformada& ri) {
    const long long estudo = std::max(ri.HorasEstudo, 0) / 12;
    std::vector<std::string> partes;
    if (ri.DiasTrabalhados > 0)
        partes.push_back(Plural(ri.DiasTrabalhados, "dia", "dias") + " de trabalho → " +
                         Plural(ri.DiasTrabalhados / 3, "dia", "dias") +
                         " (art. 126, § 1º, II, LEP)");
    if (ri.HorasEstudo > 0)
        partes.push_back(Plural(ri.HorasEstudo, "hora", "horas") + " de estudo → " +
                         Plural(estudo, "dia", "dias") + " (art. 126, § 1º, I, LEP)");
    if (ri.ConcluiuEnsino)
        partes.push_back("conclusão de curso → mais 1/3 dos dias de estudo, " +
                         Plural(estudo / 3, "dia", "dias") + " (art. 126, § 5º, LEP)");
    if (ri.ObrasLidas > 0)
        partes.push_back(Plural(ri.ObrasLidas, "obra lida", "obras lidas") + " → " +
                         Plural(4LL * ri.ObrasLidas, "dia", "dias") +
                         " (Res. CNJ 391/2021, art. 5º, V)");
    std::string texto = "Remição de " + Plural(DiasRemidos(ri), "dia", "dias") + ": ";
    for (std::size_t i = 0; i < partes.size(); ++i)
        texto += (i ? "; " : "") + partes[i];
    return texto + ".";
}

std::string LinhaPosicao(const TExecucao& e, year_month_day data) {
    const TPosicao p = PosicaoEm(e, data);
    if (!p.Sucesso)
        return "";
    const auto [cumprida, restante] = TextoPercentuais(p.CumpridaDias, p.RestanteDias);
    return "Posição em " + TextoData(sys_days{data}) + ": pena cumprida " +
           TextoDuracao(p.CumpridaDias) + " (" + TextoNumero(p.CumpridaDias) + " dias, " +
           cumprida + "); a cumprir " + TextoDuracao(p.RestanteDias) + " (" +
           TextoNumero(p.RestanteDias) + " dias, " + restante + ").";
}

} // namespace

std::vector<std::string> MemoriaExecucao(const TExecucao& e, const TResultadoExecucao& r,
                                         std::optional<year_month_day> posicaoEm,
                                         std::optional<TRemicaoInformada> remicao,
                                         const TNotasMemoria& notas) {
    if (!r.Sucesso)
        return {r.Erro};
    std::vector<std::string> m;
    for (std::size_t i = 0; i < e.Condenacoes.size(); ++i) {
        const TCondenacao& c = e.Condenacoes[i];
        const long long dias = c.Anos * 360LL + c.Meses * 30LL + c.Dias;
        m.push_back("Condenação " + std::to_string(i + 1) + ": " + TextoDuracao(dias) + " (" +
                    TextoNumero(dias) + " dias); progressão " + TextoFracao(c.Progressao) +
                    " (art. 112 LEP); livramento " +
                    (c.LivramentoVedado ? "vedado (" + ArtigoDaVedacao(c) + ")"
                                        : TextoFracao(c.Livramento) + " (art. 83 CP)"));
        if (i < notas.SobCondenacao.size())
            m.insert(m.end(), notas.SobCondenacao[i].begin(), notas.SobCondenacao[i].end());
    }
    const std::string limite =
        notas.Limite.empty() ? std::to_string(e.LimiteAnos) + " anos" : notas.Limite;
    m.push_back(
        "Pena total: " + TextoDuracao(r.PenaTotalDias) + " (" + TextoNumero(r.PenaTotalDias) +
        " dias); a cumprir: " + TextoDuracao(r.PenaACumprirDias) + " (art. 75 CP: " + limite + ")");
    m.push_back("Início: " + TextoData(sys_days{r.Inicio}) + " (data-base " +
                TextoData(sys_days{e.DataBase}) + " − " + TextoNumero(e.Detracao) +
                " dias de detração − " + TextoNumero(e.Remicao) + " dias de remição)");
    // The dialog's count only while it still gives the remição entered.
    if (remicao && (e.Remicao == 0 || DiasRemidos(*remicao) != e.Remicao))
        remicao.reset();
    if (remicao)
        m.push_back(LinhaRemicao(*remicao));
    if (!e.Eventos.empty())
        m.push_back(std::string("Partilha do tempo cumprido entre as condenações: ") +
                    NomeDivisao(e.Divisao) + ".");
    for (const TContagem& c : r.Contagens)
        Contagem(e, c, m);
    if (r.Livramento.Situacao == TSituacao::Calculada ||
        r.Livramento.Situacao == TSituacao::AposOTermino) {
        const std::vector<TDiasExatos> penas = Penas(e);
        const std::vector<TFracao> fracoes = Fracoes(e, true);
        for (std::size_t i = 0; i < penas.size(); ++i)
            m.push_back("Livramento, condenação " + std::to_string(i + 1) + ": " +
                        Conta(penas[i], fracoes[i], r.RequisitosLivramento[i]));
        m.push_back("Livramento: " + TextoNumero(r.RequisitoLivramento) +
                    " dias sobre a pena total (art. 84 CP; Súmula 715 STF) → " +
                    TextoData(r.LivramentoPelaFracao));
    }
    for (const std::string& linha : LinhasExecucao(e, r, std::nullopt))
        m.push_back(linha);
    if (posicaoEm && !LinhaPosicao(e, *posicaoEm).empty())
        m.push_back(LinhaPosicao(e, *posicaoEm));
    for (const std::string& aviso : AvisosExecucao(e, r, remicao, notas.Perfis))
        m.push_back("Atenção: " + aviso);
    m.push_back(LinhaLegislacaoConferida());
    return m;
}

// The day up to which the law of the fractions was read (perfil_crime.h).
std::string LinhaLegislacaoConferida() {
    return "Legislação conferida até " + TextoData(std::chrono::sys_days{LegislacaoConferidaAte}) +
           ".";
}

std::vector<std::string> ConvencoesExecucao() {
    return {
        "- Dias: 1 ano = 360 dias, 1 mês = 30 dias.",
        "- Frações: cada condenação perde a fração de dia (art. 11 CP), linha por linha, e as "
        "linhas são somadas.",
        "- Calendário: cada prazo é lançado com a regra de término do Vereda (art. 10 CP): "
        "soma os dias, depois os meses, depois os anos, e o prazo acaba na véspera.",
        "- Data da progressão: o último dia da sua fração. O art. 112 LEP pede a pena "
        "\"cumprida ao menos\" até a fração, requisito que se completa ao fim desse dia, e é "
        "nesse dia que os juízos da execução datam a progressão. A contagem seguinte começa no "
        "dia seguinte, sem contar um dia duas vezes; uma falta ou fuga nesse dia seguinte "
        "reinicia só a próxima contagem, e uma no próprio dia reinicia a progressão. Um "
        "requisito de 0 dias se cumpre no dia em que começa a contar.",
        "- Data do livramento: o art. 83 CP pede cumprida \"mais de\" a fração; o livramento é "
        "devido no dia seguinte ao último dia dela.",
        "- Dia que falta no mês de destino: o prazo acaba um dia antes do que daria a Lei "
        "810/1949, art. 3º (31/01 mais 1 mês acaba em 27/02), em favor do condenado; por "
        "isso, de 31/01/2025, 29 dias vencem em 01/03 e 1 mês (30 dias) em 28/02.",
        "- Detração (art. 42 CP) e remição (art. 128 LEP) contam como pena cumprida: o início "
        "é a data-base recuada por ambas, em dias corridos.",
        "- Progressões (art. 112 LEP): a 1ª exige a soma das frações de cada condenação, "
        "contada do início; a 2ª, a fração do que resta de cada condenação, como lê a "
        "jurisprudência do STJ (o § 6º trata só da falta grave), contada do dia seguinte ao da "
        "1ª ou do dia em que os requisitos da 1ª se cumpriram, se posterior (STJ, REsp "
        "1.972.187).",
        "- Tempo cumprido de um dia a outro: o maior número de dias cujo prazo, lançado do "
        "primeiro dia, vence até o segundo.",
        "- Livramento condicional (arts. 83 e 84 CP): soma das frações sobre a pena total "
        "(Súmula 715 STF); vedado se alguma condenação o veda; não cabe em pena inferior a "
        "2 anos.",
        "- Limite (art. 75 CP): o término não passa do limite; os benefícios usam a pena "
        "total.",
        "- Falta grave (art. 112, § 6º, LEP; Súmula 534 STJ): reinicia só a contagem da "
        "progressão devida, sobre a pena remanescente; não o livramento (Súmula 441 STJ) nem "
        "indulto e comutação (Súmula 535 STJ). Uma falta nunca antecipa uma progressão. O bom "
        "comportamento se readquire um ano depois da falta, ou antes, cumprido o requisito "
        "temporal (art. 112, § 7º, LEP).",
        "- Fuga (STJ, HC 301.483/RJ): a contagem vai até a fuga, inclusive, e recomeça na "
        "recaptura; os dias entre elas não são pena e adiam o término e o livramento.",
        "- Remição perdida (art. 127 LEP): desconta-se do tempo cumprido e adia o início do "
        "término e do livramento (art. 128 LEP).",
        "- Livramento após falta (art. 83, III, b, CP): não antes do dia seguinte a um ano da "
        "última falta ou recaptura; aplicado também a fatos anteriores à Lei 13.964/2019, "
        "ponto controvertido. É a data mais cedo possível: o bom comportamento (alínea a) se "
        "avalia sobre todo o histórico prisional, não só esses 12 meses (STJ, Tema 1161).",
        "- Regressão (art. 118, I, LEP) não é calculada: o novo regime é decisão do juiz.",
        "- Os restos de cada condenação são frações exatas de dia; com denominador acima de "
        "10^12 são arredondados para baixo ao 10^-12 de dia.",
        // The general rules behind the warnings that only the cases calling for them list.
        "- Livramento do primário com maus antecedentes: o art. 83 CP não o prevê, e os "
        "tribunais se dividem entre 1/3 e 1/2. Associação para o tráfico (art. 35 da Lei "
        "11.343/06): 2/3, vedado ao reincidente específico (art. 44, parágrafo único).",
        "- Remição pelo estudo: as 12 horas se dividem em ao menos 3 dias (art. 126, § 1º, I, "
        "LEP); a aprovação no ENEM ou no ENCCEJA também remite (Res. CNJ 391/2021, art. 3º, "
        "parágrafo único); no aberto e no livramento, só o estudo remite (art. 126, caput e § "
        "6º).",
        LinhaLegislacaoConferida(),
    };
}

} // namespace vereda
