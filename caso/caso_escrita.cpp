// The writer: one function per struct, keys in the order written here, so that the same case
// always gives the same bytes.
#include "caso.h"
#include "caso_nomes.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace vereda {
namespace {

using Json = nlohmann::ordered_json;

std::string Iso(const TData& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()),
                  unsigned(d.day()));
    return texto;
}

template <class T> void Opcional(Json& j, const char* chave, const std::optional<T>& valor) {
    if (!valor)
        return;
    if constexpr (std::is_same_v<T, TData>)
        j[chave] = Iso(*valor);
    else
        j[chave] = *valor;
}

Json Pena(const TCamposPenaCaso& p, bool multa) {
    Json j = Json::object();
    Opcional(j, "anos", p.Anos);
    Opcional(j, "meses", p.Meses);
    Opcional(j, "dias", p.Dias);
    if (multa)
        Opcional(j, "diasMulta", p.DiasMulta);
    return j;
}

Json Pena(const TPena& p) {
    return Json{{"anos", static_cast<long long>(p.Anos)},
                {"meses", static_cast<long long>(p.Meses)},
                {"dias", static_cast<long long>(p.Dias)},
                {"diasMulta", static_cast<long long>(p.DiasMulta)}};
}

Json Fracao(const TFracao& f) {
    return Json{{"num", f.Num}, {"den", f.Den}};
}

Json Textos(const TTextosCalculo& t) {
    return Json{{"anos", t.Anos},
                {"meses", t.Meses},
                {"dias", t.Dias},
                {"diasMulta", t.DiasMulta},
                {"operacao", t.Operacao}};
}

Json Remicao(const TRemicaoInformada& r) {
    return Json{{"diasTrabalhados", r.DiasTrabalhados},
                {"horasEstudo", r.HorasEstudo},
                {"concluiuEnsino", r.ConcluiuEnsino},
                {"obrasLidas", r.ObrasLidas}};
}

// ---- windows -----------------------------------------------------------------

Json Principal(const TPrincipalCaso& p) {
    Json j{{"campos", Textos(p.Campos)}};
    if (p.Cadeia)
        j["cadeia"] = Textos(*p.Cadeia);
    return j;
}

Json Calendario(const TCalendarioCaso& c) {
    Json j = Json::object();
    Opcional(j, "inicio", c.Inicio);
    j["pena"] = Json{{"anos", c.Anos}, {"meses", c.Meses}, {"dias", c.Dias}};
    return j;
}

Json Inverso(const TInversoCaso& i) {
    return Json{{"de", Pena(i.De, true)}, {"para", Pena(i.Para, true)}};
}

Json Perfil(const TPerfilCaso& p) {
    Json j = Json::object();
    if (p.Natureza)
        j["natureza"] = nomes::Nome(nomes::Naturezas, *p.Natureza);
    j["reincidencia"] = nomes::Nome(nomes::ReincidenciasPerfil, p.Reincidencia);
    j["antecedentes"] = nomes::Nome(nomes::Antecedentes, p.Antecedentes);
    Opcional(j, "dataDoFato", p.DataDoFato);
    j["violencia"] = p.Violencia;
    j["resultadoMorte"] = p.ResultadoMorte;
    j["anteriorComMorte"] = p.AnteriorComMorte;
    j["paragrafo3"] = p.Paragrafo3;
    return j;
}

Json Condenacao(const TCondenacaoCaso& c) {
    Json j{{"pena", Pena(c.Pena, false)},
           {"progressao", Fracao(c.Progressao)},
           {"livramento", Fracao(c.Livramento)},
           {"livramentoVedado", c.LivramentoVedado},
           {"vedacao", nomes::Nome(nomes::Vedacoes, c.Vedacao)}};
    Opcional(j, "opcaoProgressao", c.OpcaoProgressao);
    Opcional(j, "opcaoLivramento", c.OpcaoLivramento);
    if (c.Perfil)
        j["perfil"] = Perfil(*c.Perfil);
    if (c.ProgressaoAMao)
        j["progressaoAMao"] = true;
    if (c.LivramentoAMao)
        j["livramentoAMao"] = true;
    return j;
}

Json Evento(const TEventoCaso& e) {
    Json j{{"tipo", nomes::Nome(nomes::TiposEvento, e.Tipo)}};
    Opcional(j, "data", e.Data);
    Opcional(j, "recaptura", e.Recaptura);
    Opcional(j, "remicaoPerdida", e.RemicaoPerdida);
    return j;
}

Json Execucao(const TExecucaoCaso& e) {
    Json j = Json::object();
    Opcional(j, "dataBase", e.DataBase);
    Opcional(j, "detracao", e.Detracao);
    Opcional(j, "remicao", e.Remicao);
    j["regime"] = nomes::Nome(nomes::Regimes, e.Regime);
    j["limiteAnos"] = e.LimiteAnos;
    if (e.LimiteAMao)
        j["limiteAMao"] = true;
    Opcional(j, "requisitosProgressao1", e.RequisitosProgressao1);
    j["condenacoes"] = Json::array();
    for (const TCondenacaoCaso& c : e.Condenacoes)
        j["condenacoes"].push_back(Condenacao(c));
    j["eventos"] = Json::array();
    for (const TEventoCaso& ev : e.Eventos)
        j["eventos"].push_back(Evento(ev));
    j["divisao"] = nomes::Nome(nomes::Divisoes, e.Divisao);
    Opcional(j, "posicaoEm", e.Posicao);
    if (e.RemicaoInformada)
        j["remicaoInformada"] = Remicao(*e.RemicaoInformada);
    return j;
}

Json Marco(const TMarcoCaso& m) {
    Json j{{"tipo", nomes::Nome(nomes::TiposMarco, m.Tipo)}};
    Opcional(j, "data", m.Data);
    if (m.Tipo == TTipoMarco::Fuga)
        j["penaRestante"] = Pena(m.Resto, false);
    return j;
}

Json Prescricao(const TPrescricaoCaso& p) {
    Json j{{"pena", Pena(p.Pena, false)},
           {"pretensao", nomes::Nome(nomes::Pretensoes, p.Pretensao)},
           {"art115", p.Art115},
           {"reincidente", p.Reincidente}};
    Opcional(j, "dataDoFato", p.DataDoFato);
    Opcional(j, "termoInicial", p.TermoInicial);
    j["marcos"] = Json::array();
    for (const TMarcoCaso& m : p.Marcos)
        j["marcos"].push_back(Marco(m));
    return j;
}

Json Causa(const TCausa& c) {
    return Json{{"tipo", nomes::Nome(nomes::TiposCausa, c.Tipo)},
                {"de", Fracao(c.De)},
                {"ate", Fracao(c.Ate)}};
}

Json Crime(const TCrimeImputado& c) {
    Json causas = Json::array();
    for (const TCausa& causa : c.Causas)
        causas.push_back(Causa(causa));
    return Json{{"minima", {{"anos", c.MinAnos}, {"meses", c.MinMeses}, {"dias", c.MinDias}}},
                {"maxima", {{"anos", c.MaxAnos}, {"meses", c.MaxMeses}, {"dias", c.MaxDias}}},
                {"causas", std::move(causas)},
                {"tentativa", c.Tentativa},
                {"violencia", c.Violencia},
                {"culposo", c.Culposo},
                {"multaAlternativa", c.MultaAlternativa},
                {"contravencao", c.Contravencao},
                {"mariaDaPenha", c.MariaDaPenha},
                {"violenciaDomesticaOuGenero", c.ViolenciaDomesticaOuGenero},
                {"quantidade", c.Quantidade}};
}

Json Cabimento(const TCasoCabimento& c) {
    Json crimes = Json::array();
    for (const TCrimeImputado& crime : c.Crimes)
        crimes.push_back(Crime(crime));
    Json j{{"crimes", std::move(crimes)},
           {"concurso", nomes::Nome(nomes::Concursos, c.Concurso)},
           {"reincidencia", nomes::Nome(nomes::Reincidencias, c.Reincidencia)},
           {"condenacaoAnteriorSoAMulta", c.CondenacaoAnteriorSoAMulta}};
    if (c.Sentenca)
        j["sentenca"] = Json{{"anos", c.Sentenca->Anos},
                             {"meses", c.Sentenca->Meses},
                             {"dias", c.Sentenca->Dias},
                             {"especie", nomes::Nome(nomes::Especies, c.Sentenca->Especie)},
                             {"detracao", c.Sentenca->Detracao}};
    const TLeiturasCabimento& l = c.Leituras;
    j["leituras"] =
        Json{{"fracao", nomes::Nome(nomes::FracoesNoConcurso, l.Fracao)},
             {"juizado", nomes::Nome(nomes::JuizadosNoConcurso, l.Juizado)},
             {"aumentos", nomes::Nome(nomes::CausasDeAumento, l.Aumentos)},
             {"multaAlternativa", nomes::Nome(nomes::MultasNoConcurso, l.MultaAlternativa)}};
    return j;
}

Json Janelas(const TJanelasCaso& j) {
    Json r = Json::object();
    if (j.Principal)
        r["principal"] = Principal(*j.Principal);
    if (j.Calendario)
        r["calendario"] = Calendario(*j.Calendario);
    if (j.Inverso)
        r["inverso"] = Inverso(*j.Inverso);
    if (j.Execucao)
        r["execucao"] = Execucao(*j.Execucao);
    if (j.Prescricao)
        r["prescricao"] = Prescricao(*j.Prescricao);
    if (j.Cabimento)
        r["cabimento"] = Cabimento(*j.Cabimento);
    return r;
}

// ---- the memória's inputs -------------------------------------------------------------

Json EntradaExecucao(const TExecucao& e) {
    Json j{{"dataBase", Iso(e.DataBase)},
           {"detracao", e.Detracao},
           {"remicao", e.Remicao},
           {"regime", nomes::Nome(nomes::Regimes, e.Regime)},
           {"limiteAnos", e.LimiteAnos}};
    Opcional(j, "requisitosProgressao1", e.RequisitosProgressao1);
    j["condenacoes"] = Json::array();
    for (const TCondenacao& c : e.Condenacoes)
        j["condenacoes"].push_back(
            Json{{"pena", {{"anos", c.Anos}, {"meses", c.Meses}, {"dias", c.Dias}}},
                 {"progressao", Fracao(c.Progressao)},
                 {"livramento", Fracao(c.Livramento)},
                 {"livramentoVedado", c.LivramentoVedado},
                 {"vedacao", nomes::Nome(nomes::Vedacoes, c.Vedacao)}});
    j["eventos"] = Json::array();
    for (const TEvento& ev : e.Eventos) {
        Json evento{{"tipo", nomes::Nome(nomes::TiposEvento, ev.Tipo)}, {"data", Iso(ev.Data)}};
        if (ev.Tipo == TTipoEvento::Fuga)
            evento["recaptura"] = Iso(ev.Recaptura);
        evento["remicaoPerdida"] = ev.RemicaoPerdida;
        j["eventos"].push_back(std::move(evento));
    }
    j["divisao"] = nomes::Nome(nomes::Divisoes, e.Divisao);
    return j;
}

Json EntradaPrescricao(const TPrescricao& p) {
    Json j{{"pena", {{"anos", p.Anos}, {"meses", p.Meses}, {"dias", p.Dias}}},
           {"pretensao", nomes::Nome(nomes::Pretensoes, p.Pretensao)},
           {"art115", p.Art115},
           {"reincidente", p.Reincidente},
           {"dataDoFato", Iso(p.DataDoFato)}};
    Opcional(j, "termoInicial", p.TermoInicial);
    j["marcos"] = Json::array();
    for (const TMarco& m : p.Marcos) {
        Json marco{{"tipo", nomes::Nome(nomes::TiposMarco, m.Tipo)}, {"data", Iso(m.Data)}};
        if (m.Tipo == TTipoMarco::Fuga)
            marco["penaRestante"] = {{"anos", m.Anos}, {"meses", m.Meses}, {"dias", m.Dias}};
        j["marcos"].push_back(std::move(marco));
    }
    return j;
}

struct TEscreveEntrada {
    Json operator()(const TEntradaPasso& e) const { return Textos(e.Textos); }
    Json operator()(const TEntradaTermino& e) const {
        return Json{
            {"inicio", Iso(e.Inicio)}, {"anos", e.Anos}, {"meses", e.Meses}, {"dias", e.Dias}};
    }
    Json operator()(const TEntradaInverso& e) const {
        return Json{{"de", Pena(e.De)}, {"para", Pena(e.Para)}};
    }
    Json operator()(const TEntradaExecucao& e) const {
        Json j = EntradaExecucao(e.Entrada);
        // Each row's profile beside the row, and whether the limit was chosen by hand.
        for (std::size_t i = 0; i < e.Perfis.size() && i < j["condenacoes"].size(); ++i) {
            Json& linha = j["condenacoes"][i];
            linha["perfil"] = Perfil(e.Perfis[i].Perfil);
            linha["progressaoAMao"] = e.Perfis[i].ProgressaoAMao;
            linha["livramentoAMao"] = e.Perfis[i].LivramentoAMao;
        }
        if (!e.Perfis.empty())
            j["limiteAMao"] = e.LimiteAMao;
        Opcional(j, "posicaoEm", e.Posicao);
        if (e.Remicao)
            j["remicaoInformada"] = Remicao(*e.Remicao);
        return j;
    }
    Json operator()(const TEntradaPrescricao& e) const {
        Json j = EntradaPrescricao(e.Entrada);
        Opcional(j, "hoje", e.Hoje);
        return j;
    }
    Json operator()(const TEntradaCabimento& e) const { return Cabimento(e.Entrada); }
};

Json Item(const TItemCaso& item) {
    return Json{{"calculo", item.Calculo},
                {"tipo", nomes::TiposItem[item.Entrada.index()]},
                {"entrada", std::visit(TEscreveEntrada{}, item.Entrada)},
                {"linhas", item.Linhas}};
}

} // namespace

std::string EscreveCaso(const TCaso& caso) {
    Json j{{"formato", FormatoCaso},
           {"versao", VersaoCaso},
           {"processo", caso.Processo},
           {"nome", caso.Nome},
           {"janelas", Janelas(caso.Janelas)}};
    j["memoria"] = Json::array();
    for (const TItemCaso& item : caso.Memoria)
        j["memoria"].push_back(Item(item));
    // Strings that are not UTF-8 are written with U+FFFD rather than failing the save.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace vereda
