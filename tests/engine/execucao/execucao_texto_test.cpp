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

// The two percentages add up to 100,00%, and a part not whole never reads 100,00%.
TEST(TextoExecucao, Percentuais) {
    struct Caso {
        int cumprida, restante;
        const char *a, *b;
    } casos[] = {
        {360, 1800, "16,67%", "83,33%"},    {0, 2160, "0,00%", "100,00%"},
        {2160, 0, "100,00%", "0,00%"},      {1, 2, "33,33%", "66,67%"},
        {1, 1, "50,00%", "50,00%"},         {1, 359639, "0,01%", "99,99%"},
        {359639, 1, "99,99%", "0,01%"},     {1, 19999, "0,01%", "99,99%"},
        {12345, 67890, "15,39%", "84,61%"}, {0, 0, "0,00%", "0,00%"},
    };
    for (const Caso& c : casos) {
        const auto [a, b] = TextoPercentuais(c.cumprida, c.restante);
        EXPECT_EQ(a, c.a) << c.cumprida << " " << c.restante;
        EXPECT_EQ(b, c.b) << c.cumprida << " " << c.restante;
    }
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
    EXPECT_EQ(outras[2], "Livramento condicional: vedado (art. 112, VIII, LEP)");

    const TExecucao falta = CasosEventos()[0].Entrada;
    const auto comData = LinhasExecucao(falta, CalculaExecucao(falta), Dia(31, 12, 2025));
    const char* inicios[] = {"1ª progressão: 29/04/2026", "2ª progressão: 27/01/2027",
                             "Livramento condicional: 01/01/2027", "Término da pena: 31/12/2030"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(comData[i].rfind(inicios[i], 0), 0u) << comData[i];
    EXPECT_NE(comData[0].find("movida pela falta grave de 10/06/2025"), std::string::npos);
    EXPECT_TRUE(Contem(comData, "Pena cumprida em 31/12/2025: 1 ano (16,67%)"));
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

// The conventions say what their law says: the progressão's date and its source, the 2ª on
// what remains as the STJ's reading, Tema 1161 on the whole prison history.
TEST(TextoExecucao, Convencoes) {
    std::string todas;
    for (const std::string& c : ConvencoesExecucao())
        todas += c + "\n";
    const char* dizem[] = {
        "Data da progressão: o último dia da sua fração. O art. 112 LEP pede a pena "
        "\"cumprida ao menos\"",
        "\"mais de\" a fração; o livramento é devido no dia seguinte",
        "como lê a jurisprudência do STJ (o § 6º trata só da falta grave)",
        "todo o histórico prisional, não só esses 12 meses (STJ, Tema 1161)",
        "readquire um ano depois da falta, ou antes, cumprido o requisito temporal (art. 112, § "
        "7º, LEP)",
        // The general rules of the warnings that only the cases calling for them list.
        "Livramento do primário com maus antecedentes: o art. 83 CP não o prevê",
        "Associação para o tráfico (art. 35 da Lei 11.343/06): 2/3",
        "Remição pelo estudo: as 12 horas se dividem em ao menos 3 dias",
    };
    for (const char* d : dizem)
        EXPECT_NE(todas.find(d), std::string::npos) << d;
    EXPECT_EQ(todas.find("(§ 6º), contada"), std::string::npos);
    EXPECT_EQ(todas.find("§ 7º, LEP): não antes"), std::string::npos);
    // They end with the day up to which the law was checked.
    EXPECT_EQ(ConvencoesExecucao().back(), "Legislação conferida até 09/10/2026.");
}

const TOpcaoProgressao& Opcao(const char* inicio) {
    for (const TOpcaoProgressao& o : OpcoesProgressao())
        if (o.Rotulo.rfind(inicio, 0) == 0)
            return o;
    ADD_FAILURE() << inicio;
    return OpcoesProgressao().front();
}

const TOpcaoLivramento& Livramento(const char* inicio) {
    for (const TOpcaoLivramento& o : OpcoesLivramento())
        if (o.Rotulo.rfind(inicio, 0) == 0)
            return o;
    ADD_FAILURE() << inicio;
    return OpcoesLivramento().front();
}

// The memória's item says the position on the date, the remição as the dialog counted it,
// each part with its article, and the estudo's note; the art. 127 note waits for an event.
TEST(TextoExecucao, MemoriaComPosicaoERemicao) {
    TExecucao e = SeisAnos();
    const TRemicaoInformada dialogo{90, 36, true, 2}; // 30 + 3 + 1 + 8
    e.Remicao = DiasRemidos(dialogo);
    ASSERT_EQ(e.Remicao, 42);
    const TResultadoExecucao r = CalculaExecucao(e);
    const auto m = MemoriaExecucao(e, r, Dia(31, 12, 2025), dialogo);
    EXPECT_TRUE(Contem(m, "Remição de 42 dias: 90 dias de trabalho → 30 dias (art. 126, § 1º, "
                          "II, LEP); 36 horas de estudo → 3 dias (art. 126, § 1º, I, LEP); "
                          "conclusão de curso → mais 1/3 dos dias de estudo, 1 dia (art. 126, "
                          "§ 5º, LEP); 2 obras lidas → 8 dias (Res. CNJ 391/2021, art. 5º, V)."));
    const auto posicao = std::find_if(m.begin(), m.end(), [](const std::string& l) {
        return l.rfind("Posição em 31/12/2025: pena cumprida ", 0) == 0;
    });
    ASSERT_NE(posicao, m.end());
    const TPosicao p = PosicaoEm(e, Dia(31, 12, 2025));
    EXPECT_NE(posicao->find(TextoNumero(p.CumpridaDias) + " dias"), std::string::npos);
    EXPECT_NE(posicao->find("; a cumprir " + TextoDuracao(p.RestanteDias)), std::string::npos);
    const auto comeca = [&](const char* inicio) {
        return std::any_of(m.begin(), m.end(),
                           [&](const std::string& l) { return l.rfind(inicio, 0) == 0; });
    };
    EXPECT_FALSE(comeca("Atenção: Remição perdida (art. 127 LEP): no máximo 1/3"));
    EXPECT_TRUE(comeca("Atenção: Estudo: as 12 horas se dividem em ao menos 3 dias"));
    EXPECT_EQ(m.back(), "Legislação conferida até 09/10/2026.");
    // A remição typed after the dialog's count is not said to come from it.
    e.Remicao = 40;
    const auto outra = MemoriaExecucao(e, CalculaExecucao(e), std::nullopt, dialogo);
    EXPECT_FALSE(std::any_of(outra.begin(), outra.end(), [](const std::string& l) {
        return l.rfind("Remição de", 0) == 0 || l.rfind("Posição em", 0) == 0;
    }));
}

TEST(TextoExecucao, Opcoes) {
    EXPECT_EQ(OpcoesProgressao().front().Fracao.Num, 16);
    EXPECT_EQ(OpcoesLivramento().front().Fracao.Den, 3);
    EXPECT_EQ(OpcoesDivisao().front().Divisao, TDivisao::PelosRequisitos);
    // Only art. 112, VI, a (the primário), VI-A and VIII, of 2019 and of 2026, forbid the
    // livramento; VI, b and c and the reincidente genérico of Tema 1196 do not.
    const char* vedam[] = {"VI, a — 50%: primário", "VI-A — 55%: primário", "VIII — 70%",
                           "VIII — 85%"};
    int seis = 0;
    for (const TOpcaoProgressao& o : OpcoesProgressao()) {
        TCondenacao linha;
        EscolheProgressao(linha, o);
        const bool veda = std::any_of(std::begin(vedam), std::end(vedam),
                                      [&](const char* v) { return o.Rotulo.rfind(v, 0) == 0; });
        EXPECT_EQ(linha.LivramentoVedado, veda) << o.Rotulo;
        EXPECT_EQ(o.VedaLivramento, veda) << o.Rotulo;
        EXPECT_NE(o.Rotulo.find("art."), std::string::npos) << o.Rotulo;
        if (o.Fracao.Num == 50 && o.Fracao.Den == 100)
            ++seis;
    }
    EXPECT_EQ(seis, 4);
    EXPECT_NE(Opcao("VI, a — 50%: reincidente genérico").Rotulo.find("Tema 1196"),
              std::string::npos);
    EXPECT_NE(Opcao("VI, b").Rotulo.find("organização criminosa"), std::string::npos);
    EXPECT_NE(Opcao("VI, c").Rotulo.find("milícia"), std::string::npos);
    const std::string& feminicidio = Opcao("VI-A").Rotulo;
    for (const char* parte : {"primário", "Lei 14.994/2024", "10/10/2024"})
        EXPECT_NE(feminicidio.find(parte), std::string::npos) << parte;
}

// A choice's first warning goes to the status line, which shows one short line.
TEST(TextoExecucao, AvisosCurtos) {
    const auto curto = [](const std::string& texto) {
        const auto letras =
            std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(letras, 125) << texto;
    };
    for (const TOpcaoProgressao& o : OpcoesProgressao())
        if (!o.Avisos.empty())
            curto(o.Avisos.front());
    for (const TOpcaoLivramento& o : OpcoesLivramento())
        if (!o.Avisos.empty())
            curto(o.Avisos.front());
    curto(AvisoFaltaGrave());
}

// Each ban cites its own article, and several rows say which ban it.
TEST(TextoExecucao, VedacaoPeloSeuArtigo) {
    struct Caso {
        const char* opcao;
        const char* linha;
    } casos[] = {
        {"VI, a — 50%: primário", "Livramento condicional: vedado (art. 112, VI, a, LEP)"},
        {"VI-A", "Livramento condicional: vedado (art. 112, VI-A, LEP)"},
        {"VIII", "Livramento condicional: vedado (art. 112, VIII, LEP)"},
        {"VIII — 85%", "Livramento condicional: vedado (art. 112, VIII, LEP (Lei 15.358/2026))"},
    };
    for (const Caso& c : casos) {
        TExecucao e = SeisAnos();
        EscolheProgressao(e.Condenacoes[0], Opcao(c.opcao));
        EXPECT_EQ(LinhasExecucao(e, CalculaExecucao(e), std::nullopt)[2], c.linha) << c.opcao;
    }
    TExecucao e = SeisAnos();
    EscolheLivramento(e.Condenacoes[0], Livramento("vedado"));
    EXPECT_EQ(LinhasExecucao(e, CalculaExecucao(e), std::nullopt)[2],
              "Livramento condicional: vedado (art. 83, V, CP)");

    // One banned row bans the whole: the memória says this is the reading taken.
    e = DuasLinhas({Linha(5, P16, Terco), Linha(3, P16, Terco)}, TDivisao::PelosRequisitos);
    EscolheProgressao(e.Condenacoes[1], Opcao("VI-A"));
    TResultadoExecucao r = CalculaExecucao(e);
    EXPECT_EQ(LinhasExecucao(e, r, std::nullopt)[2],
              "Livramento condicional: vedado pela condenação 2 (art. 112, VI-A, LEP)");
    const auto leitura = [](const std::vector<std::string>& m) {
        return std::any_of(m.begin(), m.end(), [](const std::string& l) {
            return l.rfind("Atenção: Leitura adotada: uma condenação que veda", 0) == 0 &&
                   l.find("cumprida por inteiro a pena vedada") != std::string::npos;
        });
    };
    EXPECT_TRUE(leitura(MemoriaExecucao(e, r)));
    EscolheProgressao(e.Condenacoes[0], Opcao("VIII"));
    r = CalculaExecucao(e);
    EXPECT_EQ(LinhasExecucao(e, r, std::nullopt)[2],
              "Livramento condicional: vedado pelas condenações 1 (art. 112, VIII, LEP) e 2 "
              "(art. 112, VI-A, LEP)");
    EXPECT_FALSE(leitura(MemoriaExecucao(e, r)));

    // The reincidente genérico of Tema 1196 has a livramento.
    e = SeisAnos();
    EscolheProgressao(e.Condenacoes[0], Opcao("VI, a — 50%: reincidente genérico"));
    EXPECT_EQ(CalculaExecucao(e).Livramento.Situacao, TSituacao::Calculada);
}

// A ban that names no article (PelaFracao) is read from the progressão's fraction, which
// only the progressões that ban the livramento themselves have.
TEST(TextoExecucao, VedacaoPelaFracao) {
    const std::pair<TFracao, const char*> casos[] = {
        {{50, 100}, "art. 112, VI, a, LEP"}, {{55, 100}, "art. 112, VI-A, LEP"},
        {{70, 100}, "art. 112, VIII, LEP"},  {{85, 100}, "art. 112, VIII, LEP (Lei 15.358/2026)"},
        {{80, 100}, "art. 83, V, CP"},       {{1, 6}, "art. 83, V, CP"},
    };
    for (const auto& [fracao, artigo] : casos) {
        TCondenacao linha;
        linha.Progressao = fracao;
        linha.LivramentoVedado = true;
        linha.Vedacao = TVedacao::PelaFracao;
        EXPECT_EQ(ArtigoDaVedacao(linha), artigo) << fracao.Num;
    }
}

// An option bans the livramento only while it is the row's choice; "vedado" chosen in the
// livramento list stays.
TEST(TextoExecucao, VedacaoQueFica) {
    TCondenacao linha;
    EscolheLivramento(linha, Livramento("2/3"));
    EscolheProgressao(linha, Opcao("VIII"));
    EXPECT_TRUE(linha.LivramentoVedado);
    EXPECT_EQ(OpcoesLivramento()[IndiceLivramento(linha)].Vedado, true);
    EscolheProgressao(linha, Opcao("VI-A"));
    EXPECT_EQ(ArtigoDaVedacao(linha), "art. 112, VI-A, LEP");
    EscolheProgressao(linha, Opcao("V — 40%"));
    EXPECT_FALSE(linha.LivramentoVedado);
    EXPECT_EQ(IndiceLivramento(linha), 2u); // the 2/3 chosen before
    // VIII of Lei 15.358/2026 bans it in the same way, and V of that law gives it back.
    EscolheProgressao(linha, Opcao("VIII — 85%"));
    EXPECT_TRUE(linha.LivramentoVedado);
    EXPECT_EQ(ArtigoDaVedacao(linha), "art. 112, VIII, LEP (Lei 15.358/2026)");
    EscolheProgressao(linha, Opcao("V — 70%"));
    EXPECT_FALSE(linha.LivramentoVedado);
    EXPECT_EQ(IndiceLivramento(linha), 2u);

    EscolheLivramento(linha, Livramento("vedado"));
    EscolheProgressao(linha, Opcao("VI, a — 50%: primário"));
    EscolheProgressao(linha, Opcao("I — 16%"));
    EXPECT_TRUE(linha.LivramentoVedado);
    EXPECT_EQ(ArtigoDaVedacao(linha), "art. 83, V, CP");
    EscolheLivramento(linha, Livramento("1/2"));
    EXPECT_FALSE(linha.LivramentoVedado);
    EXPECT_EQ(IndiceLivramento(linha), 1u);
}

} // namespace
