#include "caso/caso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "caso/caso_memoria.h"
#include "caso_exemplo.h"
#include "casos_calculo.h"

namespace vereda {
namespace {

using namespace exemplo;
using ::casos::CasoOperacao;
using ::casos::FormasDaOperacao;

// Read back, the case writes the same bytes: nothing was lost or reordered on the way.
TCaso IdaEVolta(const TCaso& caso) {
    const std::string escrito = EscreveCaso(caso);
    const TLeituraCaso lido = LeCaso(escrito);
    EXPECT_TRUE(lido.Sucesso) << lido.Erro;
    EXPECT_EQ(EscreveCaso(lido.Caso), escrito);
    return lido.Caso;
}

TEST(CasoIdaEVolta, VazioECompletoVoltamByteAByte) {
    IdaEVolta(TCaso{});
    IdaEVolta(Completo());
}

TEST(CasoIdaEVolta, FormatoNomeadoVersaoDatasIsoENumerosSimples) {
    const std::string escrito = EscreveCaso(Completo());
    EXPECT_EQ(escrito.rfind("{\n  \"formato\": \"vereda-caso\",\n  \"versao\": 1,\n", 0), 0u)
        << escrito.substr(0, 80);
    EXPECT_NE(escrito.find("\"inicio\": \"2024-02-29\""), std::string::npos);
    EXPECT_NE(escrito.find("\"detracao\": 15,"), std::string::npos);
    EXPECT_NE(escrito.find("\"nome\": \"João da Silva\""), std::string::npos);
    EXPECT_EQ(escrito.back(), '\n');
}

// The windows' values themselves, so that a field neither written nor read cannot pass.
TEST(CasoIdaEVolta, JanelasVoltamComCadaValorECadaCampoVazio) {
    const TCaso c = IdaEVolta(Completo());
    EXPECT_EQ(c.Processo, "0001234-56.2024.8.26.0050");
    const TJanelasCaso& j = c.Janelas;
    ASSERT_TRUE(j.Principal && j.Calendario && j.Inverso && j.Execucao && j.Prescricao &&
                j.Cabimento);
    EXPECT_EQ(j.Principal->Campos.Operacao, "- 1 /3  ");
    ASSERT_TRUE(j.Principal->Cadeia);
    EXPECT_EQ(j.Principal->Cadeia->Operacao, "+1/6");
    EXPECT_EQ(j.Calendario->Inicio, Dia(29, 2, 2024));
    EXPECT_EQ(j.Calendario->Meses, "");
    EXPECT_EQ(j.Calendario->Dias, "-3");
    EXPECT_EQ(j.Inverso->De.Meses, std::nullopt);
    EXPECT_EQ(j.Inverso->De.DiasMulta, 77);
    EXPECT_EQ(j.Inverso->Para.Meses, 2);
    const TExecucaoCaso& e = *j.Execucao;
    EXPECT_EQ(e.Detracao, std::nullopt);
    EXPECT_EQ(e.Remicao, 40);
    EXPECT_EQ(e.Regime, TRegime::Semiaberto);
    EXPECT_EQ(e.LimiteAnos, 30);
    EXPECT_EQ(e.RequisitosProgressao1, Dia(31, 12, 2024));
    ASSERT_EQ(e.Condenacoes.size(), 2u);
    EXPECT_EQ(e.Condenacoes[1].Pena.Meses, 4);
    EXPECT_EQ(e.Condenacoes[0].Pena.Dias, std::nullopt);
    EXPECT_EQ(e.Condenacoes[1].Progressao.Num, 2);
    EXPECT_TRUE(e.Condenacoes[1].LivramentoVedado);
    EXPECT_EQ(e.Condenacoes[1].Vedacao, TVedacao::Art112VIII);
    EXPECT_TRUE(e.LimiteAMao);
    EXPECT_EQ(e.Condenacoes[0].OpcaoProgressao, 14);
    EXPECT_EQ(e.Condenacoes[0].OpcaoLivramento, 0);
    EXPECT_EQ(e.Condenacoes[1].OpcaoProgressao, std::nullopt);
    ASSERT_TRUE(e.Condenacoes[0].Perfil);
    const TPerfilCaso& perfil = *e.Condenacoes[0].Perfil;
    EXPECT_EQ(perfil.Natureza, TNatureza::Hediondo);
    EXPECT_EQ(perfil.Reincidencia, TReincidencia::Generico);
    EXPECT_EQ(perfil.Antecedentes, TAntecedentes::Maus);
    EXPECT_EQ(perfil.DataDoFato, Dia(5, 5, 2004));
    EXPECT_TRUE(perfil.Violencia);
    EXPECT_TRUE(perfil.ResultadoMorte);
    EXPECT_FALSE(perfil.AnteriorComMorte);
    EXPECT_TRUE(perfil.Paragrafo3);
    ASSERT_TRUE(e.Condenacoes[1].Perfil);
    EXPECT_EQ(e.Condenacoes[1].Perfil->Natureza, std::nullopt);
    EXPECT_EQ(e.Condenacoes[1].Perfil->DataDoFato, Dia(1, 2, 2019));
    ASSERT_EQ(e.Eventos.size(), 2u);
    EXPECT_EQ(e.Eventos[0].RemicaoPerdida, 10);
    EXPECT_EQ(e.Eventos[1].Tipo, TTipoEvento::Fuga);
    EXPECT_EQ(e.Eventos[1].Recaptura, std::nullopt);
    EXPECT_EQ(e.Divisao, TDivisao::MaisGravePrimeiro);
    EXPECT_EQ(e.Posicao, Dia(1, 1, 2026));
    EXPECT_EQ(e.RemicaoInformada, (TRemicaoInformada{90, 120, true, 2}));
    const TPrescricaoCaso& p = *j.Prescricao;
    EXPECT_EQ(p.Pretensao, TPretensao::Retroativa);
    EXPECT_TRUE(p.Art115);
    EXPECT_FALSE(p.Reincidente);
    EXPECT_EQ(p.TermoInicial, std::nullopt);
    ASSERT_EQ(p.Marcos.size(), 2u);
    EXPECT_EQ(p.Marcos[1].Tipo, TTipoMarco::Fuga);
    EXPECT_EQ(p.Marcos[1].Data, std::nullopt);
    EXPECT_EQ(p.Marcos[1].Resto.Anos, 3);
    EXPECT_EQ(p.Marcos[1].Resto.Meses, std::nullopt);
    const TCasoCabimento& cab = *j.Cabimento;
    ASSERT_EQ(cab.Crimes.size(), 2u);
    EXPECT_TRUE(cab.Crimes[0].Tentativa);
    EXPECT_EQ(cab.Crimes[0].Quantidade, 2);
    ASSERT_EQ(cab.Crimes[0].Causas.size(), 1u);
    EXPECT_EQ(cab.Crimes[0].Causas[0].Ate.Num, 2);
    EXPECT_TRUE(cab.Crimes[1].MultaAlternativa);
    EXPECT_EQ(cab.Concurso, TConcurso::Material);
    EXPECT_EQ(cab.Reincidencia, TReincidenciaCabimento::NaoDolosa);
    ASSERT_TRUE(cab.Sentenca);
    EXPECT_EQ(cab.Sentenca->Especie, TEspecie::Detencao);
    EXPECT_EQ(cab.Sentenca->Detracao, 30);
    EXPECT_EQ(cab.Leituras.Fracao, TFracaoNoConcurso::PeloNumeroDeCrimes);
    EXPECT_EQ(cab.Leituras.Aumentos, TCausasDeAumento::SoAMaior);
}

// Every kind of item comes back in its cálculo, and this version computes from its stored
// inputs exactly the lines it printed.
TEST(CasoIdaEVolta, CadaTipoDeItemVoltaERecalculaAsMesmasLinhas) {
    const TCaso original = Completo();
    const TCaso c = IdaEVolta(original);
    ASSERT_EQ(c.Memoria.size(), original.Memoria.size());
    std::set<std::size_t> tipos;
    for (std::size_t i = 0; i < c.Memoria.size(); ++i) {
        tipos.insert(c.Memoria[i].Entrada.index());
        EXPECT_EQ(c.Memoria[i].Calculo, original.Memoria[i].Calculo) << i;
        EXPECT_EQ(c.Memoria[i].Linhas, original.Memoria[i].Linhas) << i;
        EXPECT_FALSE(c.Memoria[i].Linhas.empty()) << i;
        // Each item alone makes a case of its own that also comes back whole.
        TCaso so;
        so.Memoria = {c.Memoria[i]};
        so.Memoria[0].Calculo = 1;
        IdaEVolta(so);
    }
    EXPECT_EQ(tipos.size(), std::variant_size_v<TEntradaItem>);
    EXPECT_GT(c.Memoria.back().Calculo, 1);
    EXPECT_TRUE(ComparaComOArquivo(c.Memoria).empty());
}

// Every natureza and every article of a ban has a name of its own in the file and comes
// back: none falls back to another's name.
TEST(CasoIdaEVolta, CadaNaturezaECadaVedacaoVoltam) {
    constexpr int naturezas = int(TNatureza::EstadoDemocratico) + 1;
    constexpr int vedacoes = int(TVedacao::Art112VIIILei15358) + 1;
    TCaso caso;
    TExecucaoCaso e;
    for (int i = 0; i < std::max(naturezas, vedacoes); ++i) {
        TCondenacaoCaso c;
        c.Pena = {5, 0, 0, std::nullopt};
        c.Progressao = {1, 6};
        c.Livramento = {1, 3};
        c.LivramentoVedado = true;
        c.Vedacao = static_cast<TVedacao>(i % vedacoes);
        TPerfilCaso perfil;
        perfil.Natureza = static_cast<TNatureza>(i % naturezas);
        perfil.DataDoFato = Dia(8, 1, 2023);
        perfil.Violencia = perfil.Natureza == TNatureza::Feminicidio;
        c.Perfil = perfil;
        e.Condenacoes.push_back(c);
    }
    caso.Janelas.Execucao = e;
    const std::string escrito = EscreveCaso(caso);
    for (const char* nome :
         {"\"natureza\": \"estado-democratico\"", "\"vedacao\": \"art112-viii-lei15358\"",
          "\"vedacao\": \"art44-lei11343\""})
        EXPECT_NE(escrito.find(nome), std::string::npos) << nome;
    const TCaso lido = IdaEVolta(caso);
    ASSERT_TRUE(lido.Janelas.Execucao);
    const auto& condenacoes = lido.Janelas.Execucao->Condenacoes;
    ASSERT_EQ(condenacoes.size(), e.Condenacoes.size());
    for (std::size_t i = 0; i < condenacoes.size(); ++i) {
        EXPECT_EQ(condenacoes[i].Vedacao, e.Condenacoes[i].Vedacao) << i;
        ASSERT_TRUE(condenacoes[i].Perfil) << i;
        EXPECT_EQ(condenacoes[i].Perfil->Natureza, e.Condenacoes[i].Perfil->Natureza) << i;
    }
}

// A causa keeps what its field takes, four digits over three and zero, which the engine
// refuses only when the user calculates: a file the window wrote opens again.
TEST(CasoIdaEVolta, CausaComoDigitadaVolta) {
    TCaso caso;
    caso.Janelas.Cabimento = Cabimento();
    auto& causas = caso.Janelas.Cabimento->Crimes.front().Causas;
    causas = {{TTipoCausa::Aumento, {0, 3}, {0, 3}},
              {TTipoCausa::Aumento, {9999, 999}, {9999, 999}},
              {TTipoCausa::Diminuicao, {1, 0}, {2, 3}}};
    const TCaso lido = IdaEVolta(caso);
    ASSERT_TRUE(lido.Janelas.Cabimento);
    const auto& voltaram = lido.Janelas.Cabimento->Crimes.front().Causas;
    ASSERT_EQ(voltaram.size(), causas.size());
    for (std::size_t i = 0; i < causas.size(); ++i) {
        EXPECT_EQ(voltaram[i].De.Num, causas[i].De.Num) << i;
        EXPECT_EQ(voltaram[i].De.Den, causas[i].De.Den) << i;
        EXPECT_EQ(voltaram[i].Ate.Num, causas[i].Ate.Num) << i;
    }
}

// The lists chosen by hand where the profile has no rule go with the row, and only when set:
// a row without them is written as before.
TEST(CasoIdaEVolta, EscolhasAMaoSemRegraSoQuandoFeitas) {
    TCaso caso;
    TExecucaoCaso e;
    for (const auto& [progressao, livramento] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        TCondenacaoCaso c;
        c.Pena = {5, 0, 0, std::nullopt};
        c.Progressao = {1, 2};
        c.Livramento = {1, 3};
        c.ProgressaoAMao = progressao;
        c.LivramentoAMao = livramento;
        e.Condenacoes.push_back(c);
    }
    caso.Janelas.Execucao = e;
    const std::string escrito = EscreveCaso(caso);
    const auto vezes = [&](const std::string& chave) {
        std::size_t n = 0;
        for (auto i = escrito.find(chave); i != std::string::npos; i = escrito.find(chave, i + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(vezes("\"progressaoAMao\": true"), 2u);
    EXPECT_EQ(vezes("\"livramentoAMao\": true"), 2u);
    EXPECT_EQ(vezes("AMao\": false"), 0u);
    const TCaso lido = IdaEVolta(caso);
    ASSERT_TRUE(lido.Janelas.Execucao);
    for (std::size_t i = 0; i < e.Condenacoes.size(); ++i) {
        EXPECT_EQ(lido.Janelas.Execucao->Condenacoes[i].ProgressaoAMao,
                  e.Condenacoes[i].ProgressaoAMao);
        EXPECT_EQ(lido.Janelas.Execucao->Condenacoes[i].LivramentoAMao,
                  e.Condenacoes[i].LivramentoAMao);
    }
}

// The record keeps the operation without its spaces; each form the field accepts must give
// the same step when computed again from what the file kept.
TEST(CasoIdaEVolta, CadaFormaDaOperacaoRecalculaOMesmoPasso) {
    for (const CasoOperacao& forma : FormasDaOperacao) {
        TMemoria memoria;
        Passo(memoria, "3", "", "", "60", forma.mascarada);
        TCaso caso;
        caso.Memoria = ItensDaMemoria(memoria);
        ASSERT_EQ(caso.Memoria.size(), 1u) << forma.curta;
        const TCaso lido = IdaEVolta(caso);
        EXPECT_TRUE(ComparaComOArquivo(lido.Memoria).empty()) << forma.curta;
    }
}

// A file from elsewhere may write null for an empty field, or other spacing: once read, it
// is written in the one form, and that form reads back to itself.
// The main window's record comes back from its texts with the same texts and mode, for every
// sign and for calculations refused on the way: Volta then gives the fields it gave.
TEST(CasoIdaEVolta, RegistroRefeitoTemOsMesmosTextos) {
    const TTextosCalculo casos[] = {
        {"9", "0", "0", "100", "+1/6"}, {"9", "", "", "", "-1/3"}, {"2", "6", "", "", "x2/1"},
        {"10", "", "", "", " 1/3"},     {"", "", "", "", " /"},    {"", "", "", "", "+/"},
        {"3", "13", "40", "5", "+1/6"}, {"", "", "", "", "-"},     {"1", "", "", "9", "+0/0"},
    };
    for (const TTextosCalculo& textos : casos) {
        SCOPED_TRACE(textos.Operacao);
        TCalculo c;
        RefazRegistro(c, textos);
        const TTextosCalculo volta = TextosDoRegistro(c);
        EXPECT_EQ(volta.Anos, textos.Anos);
        EXPECT_EQ(volta.Meses, textos.Meses);
        EXPECT_EQ(volta.Dias, textos.Dias);
        EXPECT_EQ(volta.DiasMulta, textos.DiasMulta);
        EXPECT_EQ(volta.Operacao, textos.Operacao);
    }
    // A record that Calcula fills whole is the one Calcula gives.
    TCalculo feito, refeito;
    Calcula(feito, "9", "0", "0", "100", "+1/6");
    RefazRegistro(refeito, TextosDoRegistro(feito));
    EXPECT_EQ(refeito.ResultadoDias, feito.ResultadoDias);
    EXPECT_EQ(refeito.ResultadoMulta, feito.ResultadoMulta);
    EXPECT_EQ(TextosDoRegistro(refeito).Operacao, TextosDoRegistro(feito).Operacao);
}

TEST(CasoIdaEVolta, OutraGrafiaSeFixaNaPrimeiraLeitura) {
    const std::string outro =
        R"({"versao":1,"formato":"vereda-caso","processo":"","nome":"",)"
        R"("janelas":{"execucao":{"dataBase":"2024-01-10","detracao":null,"regime":"aberto",)"
        R"("limiteAnos":40,"condenacoes":[],"eventos":[],"divisao":"na-ordem"}},"memoria":[]})";
    const TLeituraCaso lido = LeCaso(outro);
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    EXPECT_EQ(lido.Caso.Janelas.Execucao->Detracao, std::nullopt);
    const std::string escrito = EscreveCaso(lido.Caso);
    EXPECT_EQ(escrito.find("detracao"), std::string::npos);
    EXPECT_EQ(EscreveCaso(LeCaso(escrito).Caso), escrito);
}

} // namespace
} // namespace vereda
