#include "execucao/execucao_texto.h"

#include "casos_execucao.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vereda;
using namespace vereda::casos;

namespace {

bool Contem(const std::vector<std::string>& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

TEST(TextoExecucao, Numeros) {
    struct Caso {
        long long dias;
        const char *numero, *duracao;
    } casos[] = {
        {0, "0", "0 dias"},
        {1, "1", "1 dia"},
        {345, "345", "11 meses e 15 dias"},
        {2160, "2.160", "6 anos"},
        {1981, "1.981", "5 anos, 6 meses e 1 dia"},
        {361, "361", "1 ano e 1 dia"},
        {1234567, "1.234.567", "3.429 anos, 4 meses e 7 dias"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TextoNumero(c.dias), c.numero);
        EXPECT_EQ(TextoDuracao(c.dias), c.duracao);
    }
    EXPECT_EQ(TextoDecimal({3456, 10}), "345,6");
    EXPECT_EQ(TextoDecimal({32016, 100}), "320,16");
    EXPECT_EQ(TextoDecimal({1000, 3}), "333,333…");
    EXPECT_EQ(TextoFracao({16, 100}), "16%");
    EXPECT_EQ(TextoFracao({1, 6}), "1/6");
}

TEST(TextoExecucao, LinhasDaResposta) {
    const auto casos = CasosExecucao();
    const TExecucao& semiaberto = casos[1].Entrada;
    const auto linhas = LinhasExecucao(semiaberto, CalculaExecucao(semiaberto), std::nullopt);
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0], "Início: 11/11/2023 (data-base 10/03/2024 recuada 120 dias: 100 de "
                         "detração e 20 de remição)");
    EXPECT_EQ(linhas[2], "2ª progressão: não se aplica (regime inicial semiaberto)");
    const TExecucao& cem = casos[3].Entrada;
    const auto outras = LinhasExecucao(cem, CalculaExecucao(cem), std::nullopt);
    EXPECT_EQ(outras[0], "1ª progressão: não alcançado antes do término da pena");
    EXPECT_EQ(outras[2], "Livramento condicional: vedado (art. 83, V, CP)");

    const TExecucao falta = CasosEventos()[0].Entrada;
    const auto comData = LinhasExecucao(falta, CalculaExecucao(falta), Dia(31, 12, 2025));
    const char* inicios[] = {"1ª progressão: 29/04/2026", "2ª progressão: 27/01/2027",
                             "Livramento condicional: 01/01/2027", "Término da pena: 31/12/2030"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(comData[i].rfind(inicios[i], 0), 0u) << comData[i];
    EXPECT_NE(comData[0].find("movida pela falta grave de 10/06/2025"), std::string::npos);
    EXPECT_TRUE(Contem(comData, "Pena cumprida em 31/12/2025: 1 ano (16,66%)"));
    EXPECT_TRUE(Contem(comData, "Pena a cumprir: 5 anos (83,33%)"));
}

TEST(TextoExecucao, Memoria) {
    const TExecucao e = SeisAnos();
    EXPECT_TRUE(Contem(MemoriaExecucao(e, CalculaExecucao(e)),
                       "Condenação 1: 16% de 2.160 dias = 345,6 → 345 dias (art. 11 CP) = 11 "
                       "meses e 15 dias"));
    const TExecucao falta = CasosEventos()[0].Entrada;
    EXPECT_TRUE(Contem(MemoriaExecucao(falta, CalculaExecucao(falta)),
                       "Condenação 1: 6 anos − 5 meses e 9 dias = 5 anos, 6 meses e 21 dias; 16% "
                       "de 2.001 dias = 320,16 → 320 dias (art. 11 CP) = 10 meses e 20 dias"));
}

TEST(TextoExecucao, Opcoes) {
    EXPECT_EQ(OpcoesProgressao().front().Fracao.Num, 16);
    EXPECT_EQ(OpcoesLivramento().front().Fracao.Den, 3);
    EXPECT_EQ(OpcoesDivisao().front().Divisao, TDivisao::PelosRequisitos);
    for (const TOpcaoProgressao& o : OpcoesProgressao()) {
        TCondenacao linha;
        EscolheProgressao(linha, o);
        const bool veda = o.Rotulo.rfind("VI ", 0) == 0 || o.Rotulo.rfind("VI-A", 0) == 0 ||
                          o.Rotulo.rfind("VIII", 0) == 0;
        EXPECT_EQ(linha.LivramentoVedado, veda) << o.Rotulo;
        EXPECT_NE(o.Rotulo.find("art."), std::string::npos) << o.Rotulo;
    }
}

} // namespace
