#include "execucao/execucao_memoria.h"
#include "execucao/execucao_texto.h"
#include "execucao/perfil_crime_leis.h"
#include "execucao/perfil_linha.h"
#include "execucao/perfil_texto.h"

#include "casos_execucao.h"
#include "casos_perfil.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vereda;
using namespace vereda::casos;

namespace {

using N = TNatureza;
using R = TReincidencia;
using P = TRegraProgressao;
using L = TRegraLivramento;

bool Igual(TFracao a, TFracao b) {
    return a.Num == b.Num && a.Den == b.Den;
}

// The livramento's bans that a progressão of art. 112 LEP sets by itself.
bool VedadoPelaProgressao(TRegraLivramento r) {
    return r == L::VedadoArt112VIa || r == L::VedadoArt112VIA || r == L::VedadoArt112VIII ||
           r == L::VedadoArt112VIIILei15358;
}

// Every rule has an option of its own fraction, which bans the livramento exactly when the
// rule's own inciso does; the rules that name another person or law have another option.
TEST(PerfilLinha, CadaRegraTemSuaOpcao) {
    for (int i = 0; i <= int(P::IncisoIIITituloXII); ++i) {
        const auto regra = static_cast<P>(i);
        const TOpcaoProgressao& o = OpcoesProgressao().at(OpcaoDaProgressao(regra));
        EXPECT_TRUE(Igual(o.Fracao, FracaoDaRegra(regra))) << BaseLegal(regra);
        const bool veda = regra == P::IncisoVIa || regra == P::IncisoVIA ||
                          regra == P::IncisoVIII || regra == P::IncisoVIIILei15358;
        EXPECT_EQ(o.VedaLivramento, veda) << o.Rotulo;
        // The option names the law that made the rule, when it is one of 2026.
        const std::string lei = LeiDaRegra(regra);
        if (lei.ends_with("/2026")) {
            EXPECT_NE(o.Rotulo.find(lei), std::string::npos) << o.Rotulo;
        }
    }
    for (int i = 0; i <= int(L::VedadoArt112VIIILei15358); ++i) {
        const auto regra = static_cast<L>(i);
        const TOpcaoLivramento& o = OpcoesLivramento().at(OpcaoDoLivramento(regra));
        EXPECT_EQ(o.Vedado, Vedado(regra)) << BaseLegal(regra);
        if (!o.Vedado) {
            EXPECT_TRUE(Igual(o.Fracao, FracaoDaRegra(regra))) << o.Rotulo;
        } else if (!VedadoPelaProgressao(regra)) {
            EXPECT_EQ(o.Vedacao, VedacaoDaRegra(regra)) << o.Rotulo;
        }
    }
    const std::pair<std::size_t, std::size_t> distintas[] = {
        {OpcaoDaProgressao(P::IncisoVIA), OpcaoDaProgressao(P::IncisoVIAAnalogia)},
        {OpcaoDaProgressao(P::IncisoVIa), OpcaoDaProgressao(P::IncisoVIaAnalogia)},
        {OpcaoDoLivramento(L::Art83I), OpcaoDoLivramento(L::Art83Lacuna)},
        {OpcaoDoLivramento(L::Art83V), OpcaoDoLivramento(L::Art44Lei11343)},
        {OpcaoDoLivramento(L::VedadoArt83V), OpcaoDoLivramento(L::VedadoArt44Lei11343)},
        // The rules of 2026 name another law, or another person, than those they resemble.
        {OpcaoDaProgressao(P::Caput1_6), OpcaoDaProgressao(P::Caput1_6Lei15402)},
        {OpcaoDaProgressao(P::Caput1_6Lei15402), OpcaoDaProgressao(P::Caput1_6TituloXII)},
        {OpcaoDaProgressao(P::IncisoIII), OpcaoDaProgressao(P::IncisoILei15402)},
        {OpcaoDaProgressao(P::IncisoIV), OpcaoDaProgressao(P::IncisoIILei15402)},
        {OpcaoDaProgressao(P::IncisoII), OpcaoDaProgressao(P::IncisoIIILei15402)},
        {OpcaoDaProgressao(P::IncisoIIILei15402), OpcaoDaProgressao(P::IncisoIIITituloXII)},
        {OpcaoDaProgressao(P::IncisoVIII), OpcaoDaProgressao(P::IncisoVLei15358)},
    };
    for (const auto& [a, b] : distintas)
        EXPECT_NE(a, b);
    EXPECT_NE(OpcoesLivramento()[OpcaoDoLivramento(L::Art44Lei11343)].Rotulo.find(
                  "art. 44, parágrafo único, Lei 11.343/06"),
              std::string::npos);
}

// A case keeps the places of the options chosen: the options of the laws of 2026 come after
// every earlier one, which keep their places, and the livramento's list is as it was.
TEST(PerfilLinha, LugaresDasOpcoesGuardadosNoCaso) {
    const std::pair<P, std::size_t> lugares[] = {
        {P::IncisoI, 0},
        {P::IncisoII, 1},
        {P::IncisoIII, 2},
        {P::IncisoIV, 3},
        {P::IncisoV, 4},
        {P::IncisoVAnalogia, 4},
        {P::IncisoVIa, 5},
        {P::IncisoVIaAnalogia, 6},
        {P::IncisoVIc, 8},
        {P::IncisoVIA, 9},
        {P::IncisoVIAAnalogia, 10},
        {P::IncisoVII, 11},
        {P::IncisoVIII, 12},
        {P::Paragrafo3_1_8, 13},
        {P::Caput1_6, 14},
        {P::Sumula26_1_6, 14},
        {P::Lei11464_2_5, 15},
        {P::Lei11464_3_5, 16},
        {P::IncisoVLei15358, 17},
        {P::IncisoVAnalogiaLei15358, 17},
        {P::IncisoVIILei15358, 18},
        {P::IncisoVIIILei15358, 19},
        {P::Caput1_6Lei15402, 20},
        {P::Caput1_6TituloXII, 21},
        {P::IncisoILei15402, 22},
        {P::IncisoIILei15402, 23},
        {P::IncisoIIILei15402, 24},
        {P::IncisoIIITituloXII, 25},
    };
    EXPECT_EQ(OpcoesProgressao().size(), 26u);
    for (const auto& [regra, lugar] : lugares)
        EXPECT_EQ(OpcaoDaProgressao(regra), lugar) << BaseLegal(regra);
    EXPECT_EQ(OpcoesProgressao()[7].Rotulo.rfind("VI, b — 50%", 0), 0u);
    EXPECT_EQ(OpcoesLivramento().size(), 7u);
    // The ban of VIII of Lei 15.358/2026 shows as the list's first "vedado", as the other
    // bans of art. 112 do.
    EXPECT_EQ(OpcaoDoLivramento(L::VedadoArt112VIIILei15358), 3u);
    EXPECT_EQ(VedacaoDaRegra(L::VedadoArt112VIIILei15358), TVedacao::Art112VIIILei15358);
}

// For every worked example: the row the profile sets is the one its options give, the list
// shows the profile's livramento, nothing reads as chosen by hand, and the ban cites the
// rule's article.
TEST(PerfilLinha, LinhaDoPerfilEComoAsOpcoes) {
    for (const TCasoPerfil& c : CasosPerfil()) {
        const TFracoesDoCrime f = FracoesDoCrime(c.Entrada);
        ASSERT_TRUE(f.Sucesso) << c.Nome;
        TCondenacao linha;
        EscolheLivramento(linha, OpcoesLivramento()[1]); // a choice made before: 1/2
        AplicaPerfil(linha, f);
        const std::size_t p = OpcaoDaProgressao(f.Progressao), l = OpcaoDoLivramento(f.Livramento);
        EXPECT_EQ(IndiceLivramento(linha, l), l) << c.Nome;
        const TEscolhaAMao mao = EscolhaAMao(f, p, l, linha);
        EXPECT_FALSE(mao.Progressao || mao.Livramento) << c.Nome;
        EXPECT_TRUE(Igual(linha.Progressao, f.FracaoProgressao)) << c.Nome;
        EXPECT_EQ(linha.LivramentoVedado, f.LivramentoVedado) << c.Nome;
        if (f.LivramentoVedado) {
            EXPECT_EQ(BaseLegal(f.Livramento).rfind(ArtigoDaVedacao(linha), 0), 0u)
                << c.Nome << ": " << ArtigoDaVedacao(linha);
        }
        // The same row through the options, as the user would choose them, says the same.
        TCondenacao pelasOpcoes;
        EscolheProgressao(pelasOpcoes, OpcoesProgressao()[p]);
        if (!VedadoPelaProgressao(f.Livramento) || f.Progressao == P::Paragrafo3_1_8)
            EscolheLivramento(pelasOpcoes, OpcoesLivramento()[l]);
        if (f.Progressao != P::Paragrafo3_1_8 || !VedadoPelaProgressao(f.Livramento)) {
            const TEscolhaAMao outra = EscolhaAMao(f, p, l, pelasOpcoes);
            EXPECT_FALSE(outra.Progressao || outra.Livramento) << c.Nome;
        }
        // Another option in either list is a hand choice.
        EXPECT_TRUE(EscolhaAMao(f, p == 0 ? 1 : 0, l, linha).Progressao) << c.Nome;
        EXPECT_TRUE(EscolhaAMao(f, p, l == 1 ? 2 : 1, linha).Livramento) << c.Nome;
    }
}

// The window's row filled by the profile calculates with the profile's fractions.
TEST(PerfilLinha, ExecucaoComAFracaoDoPerfil) {
    TExecucao e = SeisAnos();
    const TFracoesDoCrime f = FracoesDoCrime(Perfil(N::Hediondo, R::Generico, Fato(10, 5, 2015)));
    AplicaPerfil(e.Condenacoes[0], f);
    const TResultadoExecucao r = CalculaExecucao(e);
    ASSERT_TRUE(r.Sucesso);
    EXPECT_EQ(r.Contagens.front().Requisito, 864); // 40% of 2.160 days
    EXPECT_EQ(r.RequisitoLivramento, 1440);        // 2/3

    const TFracoesDoCrime trafico =
        FracoesDoCrime(Perfil(N::AssociacaoTrafico, R::Especifico, Fato(1, 2, 2021)));
    AplicaPerfil(e.Condenacoes[0], trafico);
    EXPECT_EQ(LinhasExecucao(e, CalculaExecucao(e), std::nullopt)[2],
              "Livramento condicional: vedado (art. 44, parágrafo único, Lei 11.343/2006)");
}

TEST(PerfilTexto, RegraComAsLeisComparadas) {
    struct Caso {
        TPerfilCrime perfil;
        const char *progressao, *livramento;
    } casos[] = {
        {Perfil(N::Hediondo, R::Generico, Fato(10, 5, 2015)),
         "40% (art. 112, V, LEP (Lei 13.964/2019), por analogia in bonam partem (STJ, Tema 1084; "
         "STF, Tema 1169); retroativa: mais branda que 3/5 da Lei 11.464/2007 na data do fato, "
         "10/05/2015)",
         "2/3 (art. 83, V, CP)"},
        {Perfil(N::Comum, R::Primario, Fato(1, 3, 2019)),
         "16% (art. 112, I, LEP (Lei 13.964/2019); retroativa: mais branda que 1/6 da Lei "
         "7.210/1984 na data do fato, 01/03/2019)",
         "1/3 (art. 83, I, CP)"},
        {Perfil(N::Feminicidio, R::Primario, Fato(11, 10, 2024), ComViolencia | ComMorte),
         "55% (art. 112, VI-A, LEP (Lei 14.994/2024))",
         "vedado (art. 112, VI-A, LEP (Lei 14.994/2024))"},
        {Perfil(N::Comum, R::Primario, Fato(1, 3, 2016), ComParagrafo3),
         "1/8 (art. 112, § 3º, LEP (Lei 13.769/2018); retroativa: mais branda que 1/6 da Lei "
         "7.210/1984 na data do fato, 01/03/2016)",
         "1/3 (art. 83, I, CP)"},
        {Perfil(N::EstadoDemocratico, R::Primario, Fato(8, 1, 2023), ComViolencia),
         "1/6 (art. 112, caput, LEP (Lei 15.402/2026): crime do Título XII da Parte Especial do "
         "CP, ressalvado no inciso I; retroativa: mais branda que 25% da Lei 13.964/2019 na data "
         "do fato, 08/01/2023)",
         "1/3 (art. 83, I, CP)"},
        {Perfil(N::Hediondo, R::Especifico, Fato(1, 4, 2026),
                ComViolencia | ComMorte | ComAnteriorMorte),
         "85% (art. 112, VIII, LEP (Lei 15.358/2026))",
         "vedado (art. 112, VIII, LEP (Lei 15.358/2026); art. 83, V, CP (reincidente "
         "específico))"},
        {Perfil(N::Hediondo, R::Generico, Fato(1, 4, 2026)),
         "70% (art. 112, V, LEP (Lei 15.358/2026), por analogia in bonam partem (critério do "
         "Tema 1084 do STJ e do Tema 1169 do STF))",
         "2/3 (art. 83, V, CP)"},
    };
    for (const Caso& c : casos) {
        const TFracoesDoCrime f = FracoesDoCrime(c.perfil);
        ASSERT_TRUE(f.Sucesso);
        EXPECT_EQ(TextoProgressaoDoPerfil(c.perfil, f), c.progressao);
        EXPECT_EQ(TextoLivramentoDoPerfil(c.perfil, f), c.livramento);
    }
    EXPECT_EQ(ResumoDoPerfil(FracoesDoCrime(casos[2].perfil)), "55%; livramento vedado");
    EXPECT_EQ(ResumoDoPerfil(FracoesDoCrime(casos[0].perfil)), "40%; livramento 2/3");
    EXPECT_EQ(ResumoDoPerfil(FracoesDoCrime(casos[5].perfil)), "85%; livramento vedado");
    EXPECT_EQ(ResumoDoPerfil(FracoesDoCrime(casos[4].perfil)), "1/6; livramento 1/3");
}

// The memória lists every version, a later one whose rule would be the unchecked art. 112,
// VI, as not compared; a profile refused for it says the refusal alone.
TEST(PerfilTexto, MemoriaDaVersaoNaoComparada) {
    TPerfilDaCondenacao perfil;
    perfil.ComNatureza = true;
    perfil.DataEmBranco = false;
    perfil.Perfil =
        Perfil(N::Feminicidio, R::Primario, Fato(11, 10, 2024), ComViolencia | ComMorte);
    TCondenacao linha;
    AplicaPerfil(linha, FracoesDoCrime(perfil.Perfil));
    std::vector<std::string> m = MemoriaDoPerfil(perfil, linha);
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ(m[1], "Leis comparadas (art. 5º, XL, CF; art. 2º, parágrafo único, CP): Lei "
                    "14.994/2024, desde 10/10/2024, a da data do fato: 55%; livramento vedado. "
                    "Lei 15.358/2026, desde 25/03/2026: não comparada: art. 112, VI, da Lei "
                    "15.358/2026 não conferido. Lei 15.402/2026, desde 08/05/2026: não "
                    "comparada: art. 112, VI, da Lei 15.358/2026 não conferido.");
    EXPECT_EQ(m[2], "Progressão: 55% (art. 112, VI-A, LEP (Lei 14.994/2024)).");
    EXPECT_EQ(m[3], "Livramento: vedado (art. 112, VI-A, LEP (Lei 14.994/2024)).");

    perfil.Perfil.DataDoFato = Fato(25, 3, 2026);
    m = MemoriaDoPerfil(perfil, linha);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Perfil do crime recusado: A redação do art. 112, VI, LEP dada pela Lei "
                    "15.358/2026 não foi conferida: para fato a partir de 25/03/2026 enquadrado "
                    "nesse inciso (crime hediondo com resultado morte, de primário ou "
                    "reincidente genérico; feminicídio, consumado ou tentado, de primário ou "
                    "reincidente genérico; constituição de milícia privada), escolha à mão as "
                    "frações de progressão e de livramento.");
    const auto recusa = RecusaDosPerfis({perfil});
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Campo, TCampoPerfil::IncisoVINaoConferido);
    EXPECT_EQ(recusa->Erro.rfind("Condenação 1: A redação do art. 112, VI, LEP", 0), 0u);

    // The natureza of the Título XII in the profile's description.
    perfil.Perfil = Perfil(N::EstadoDemocratico, R::Especifico, Fato(8, 1, 2023), ComViolencia);
    m = MemoriaDoPerfil(perfil, linha);
    ASSERT_GE(m.size(), 1u);
    EXPECT_EQ(m[0], "Perfil do crime: crime contra o Estado Democrático de Direito (Título XII "
                    "do CP); reincidente específico; bons antecedentes; fato em 08/01/2023; com "
                    "violência ou grave ameaça à pessoa.");
}

// A profile whose rule would be the unchecked VI is answered only by both lists chosen by hand;
// then the answer and the memória give the row's fractions as chosen by hand and why. Any
// other refusal stays a refusal, hand choices or not.
TEST(PerfilLinha, IncisoVINaoConferidoRespondidoAMao) {
    TPerfilDaCondenacao perfil;
    perfil.ComNatureza = true;
    perfil.DataEmBranco = false;
    perfil.Perfil = Perfil(N::Milicia, R::Primario, Fato(1, 6, 2026), ComViolencia);
    const struct {
        bool progressao, livramento, respondido;
    } casos[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.progressao) + std::to_string(c.livramento));
        perfil.ProgressaoAMao = c.progressao;
        perfil.LivramentoAMao = c.livramento;
        EXPECT_EQ(RespondidoAMao(perfil, FracoesDoCrime(perfil.Perfil)), c.respondido);
        EXPECT_EQ(!RecusaDosPerfis({perfil}), c.respondido);
    }
    TCondenacao linha;
    linha.Anos = 6;
    linha.Progressao = {75, 100};
    linha.LivramentoVedado = true;
    linha.Vedacao = TVedacao::Art83V;
    const std::string motivo =
        ": a redação do art. 112, VI, LEP dada pela Lei 15.358/2026 não foi conferida";
    TExecucao e;
    e.Condenacoes = {linha};
    EXPECT_EQ(LinhasDosPerfis(e, {perfil}),
              (std::vector<std::string>{
                  "Condenação 1, progressão: 75%, escolhida à mão" + motivo,
                  "Condenação 1, livramento: vedado (art. 83, V, CP), escolhido à mão" + motivo}));
    const std::vector<std::string> m = MemoriaDoPerfil(perfil, linha);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].rfind("Perfil do crime: milícia privada; primário;", 0), 0u) << m[0];
    EXPECT_EQ(m[1], "Progressão: 75%, escolhida à mão" + motivo + ".");
    EXPECT_EQ(m[2], "Livramento: vedado (art. 83, V, CP), escolhido à mão" + motivo + ".");

    // A milícia before it existed is refused whatever the lists say.
    perfil.Perfil.DataDoFato = Fato(27, 9, 2012);
    const auto recusa = RecusaDosPerfis({perfil});
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Campo, TCampoPerfil::Natureza);
    EXPECT_TRUE(LinhasDosPerfis(e, {perfil}).empty());
}

// The answer: two lines a row with a profile, the hand choice said as such, and a fact after
// the law was checked warned once.
TEST(PerfilTexto, LinhasDaResposta) {
    TExecucao e = DuasLinhas({Linha(5, P16, Terco), Linha(3, P16, Terco)}, TDivisao::NaOrdem);
    std::vector<TPerfilDaCondenacao> perfis(3); // longer than the rows: the extra is left out
    perfis[0].ComNatureza = true;
    perfis[0].Perfil = Perfil(N::Hediondo, R::Generico, Fato(10, 5, 2015));
    perfis[0].DataEmBranco = false;
    perfis[0].ProgressaoAMao = true;
    perfis[1].ComNatureza = true;
    perfis[1].Perfil = Perfil(N::Comum, R::Primario, Fato(10, 10, 2026));
    perfis[1].DataEmBranco = false;
    perfis[2] = perfis[1];
    const std::vector<std::string> linhas = LinhasDosPerfis(e, perfis);
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0], "Condenação 1, progressão: 16%, escolhida à mão; pelo perfil do crime, "
                         "40% (art. 112, V, LEP (Lei 13.964/2019), por analogia in bonam partem "
                         "(STJ, Tema 1084; STF, Tema 1169); retroativa: mais branda que 3/5 da "
                         "Lei 11.464/2007 na data do fato, 10/05/2015)");
    EXPECT_EQ(linhas[1], "Condenação 1, livramento: 2/3 (art. 83, V, CP)");
    EXPECT_EQ(linhas[2], "Condenação 2, progressão: 1/6 (art. 112, caput, LEP (Lei 15.402/2026))");
    EXPECT_EQ(linhas[3], "Condenação 2, livramento: 1/3 (art. 83, I, CP)");
    EXPECT_EQ(linhas[4], "Atenção: " + TextoAviso(TAvisoPerfil::LeiPosterior));
    EXPECT_TRUE(LinhasDosPerfis(e, {}).empty());
}

// The memória: each row's profile and rules under its own line, before the next row's, and
// where the art. 75 limit came from.
TEST(PerfilTexto, MemoriaSobCadaLinha) {
    TExecucao e = DuasLinhas({Linha(5, P16, Terco), Linha(3, P16, Terco)}, TDivisao::NaOrdem);
    std::vector<TPerfilDaCondenacao> perfis(2);
    perfis[0].ComNatureza = true;
    perfis[0].Perfil = Perfil(N::Comum, R::Generico, Fato(1, 3, 2019), ComViolencia);
    perfis[0].DataEmBranco = false;
    perfis[0].LivramentoAMao = true;
    perfis[1].Perfil.DataDoFato = Fato(2, 2, 2019);
    perfis[1].DataEmBranco = false;
    e.LimiteAnos = 30;
    const TLimiteArt75 limite = LimiteArt75({Fato(1, 3, 2019), Fato(2, 2, 2019)});
    TExecucaoMemoria item{{}, e, CalculaExecucao(e), std::nullopt, std::nullopt, perfis, limite};
    int passos = 0;
    const std::vector<std::string> m = item.Linhas(passos);
    const auto onde = [&](const std::string& inicio) {
        const auto i = std::find_if(m.begin(), m.end(),
                                    [&](const std::string& l) { return l.rfind(inicio, 0) == 0; });
        return i == m.end() ? -1 : int(i - m.begin());
    };
    const int primeira = onde("Condenação 1: "), segunda = onde("Condenação 2: ");
    ASSERT_GE(primeira, 0);
    EXPECT_EQ(m[std::size_t(primeira) + 1],
              "Perfil do crime: comum; reincidente genérico; bons antecedentes; fato em "
              "01/03/2019; com violência ou grave ameaça à pessoa.");
    EXPECT_EQ(m[std::size_t(primeira) + 2],
              "Leis comparadas (art. 5º, XL, CF; art. 2º, parágrafo único, CP): Lei "
              "13.769/2018, desde 20/12/2018, a da data do fato: 1/6; livramento 1/2. Lei "
              "13.964/2019, desde 23/01/2020: 30%; livramento 1/2. Lei 14.994/2024, desde "
              "10/10/2024: 30%; livramento 1/2. Lei 15.358/2026, desde 25/03/2026: 30%; "
              "livramento 1/2. Lei 15.402/2026, desde 08/05/2026: 30%; livramento 1/2.");
    EXPECT_EQ(m[std::size_t(primeira) + 3],
              "Progressão: 1/6 (art. 112, caput, LEP (redação anterior à Lei 13.964/2019)).");
    EXPECT_EQ(m[std::size_t(primeira) + 4], "Livramento: 1/3, escolhido à mão; pelo perfil do "
                                            "crime, 1/2 (art. 83, II, CP).");
    const int aviso = onde("Atenção: " + TextoAviso(TAvisoPerfil::ReincidenciaIIeIV));
    EXPECT_GT(aviso, primeira);
    EXPECT_LT(aviso, segunda);
    EXPECT_EQ(m[std::size_t(segunda) + 1],
              "Data do fato: 02/02/2019, sem o perfil do crime (lida só para o limite do art. "
              "75 CP).");
    EXPECT_GE(onde("Pena total: 8 anos (2.880 dias); a cumprir: 8 anos (art. 75 CP: 30 anos, "
                   "pelas datas dos fatos, todas anteriores a 23/01/2020 (redação anterior à "
                   "Lei 13.964/2019))"),
              0);

    // The profile is part of the input: another one is another cálculo.
    TExecucaoMemoria outro = item;
    EXPECT_TRUE(item.MesmaEntrada(outro));
    outro.Perfis[0].Perfil.Paragrafo3 = true;
    EXPECT_FALSE(item.MesmaEntrada(outro));
    outro = item;
    outro.Limite = LimiteArt75({Fato(1, 3, 2019), Fato(2, 2, 2019)}, 30);
    EXPECT_FALSE(item.MesmaEntrada(outro));
}

TEST(PerfilLinha, LimiteDoArt75PelasDatas) {
    const auto semData = std::chrono::year_month_day{};
    struct Caso {
        std::vector<std::chrono::year_month_day> datas;
        std::optional<int> aMao;
        int anos;
        TOrigemLimite origem;
        std::optional<int> pelasDatas;
        const char* texto;
    } casos[] = {
        {{},
         std::nullopt,
         40,
         TOrigemLimite::SemDatas,
         std::nullopt,
         "40 anos (Lei 13.964/2019): falta a data do fato de alguma condenação; para fatos "
         "anteriores a 23/01/2020, escolha 30 anos à mão"},
        {{Fato(22, 1, 2020), Fato(1, 1, 1990)},
         std::nullopt,
         30,
         TOrigemLimite::DatasDosFatos,
         30,
         nullptr},
        {{Fato(22, 1, 2020), Fato(23, 1, 2020)},
         std::nullopt,
         40,
         TOrigemLimite::DatasDosFatos,
         40,
         "40 anos, pelas datas dos fatos: ao menos um desde 23/01/2020 (Lei 13.964/2019)"},
        {{Fato(22, 1, 2020), semData},
         std::nullopt,
         40,
         TOrigemLimite::SemDatas,
         std::nullopt,
         nullptr},
        {{Fato(23, 1, 2020)},
         30,
         30,
         TOrigemLimite::AMao,
         40,
         "30 anos, escolhido à mão; pelas datas dos fatos, seriam 40 anos"},
        {{semData}, 40, 40, TOrigemLimite::AMao, std::nullopt, "40 anos, escolhido à mão"},
    };
    for (const Caso& c : casos) {
        const TLimiteArt75 l = LimiteArt75(c.datas, c.aMao);
        EXPECT_EQ(l.Anos, c.anos);
        EXPECT_EQ(l.Origem, c.origem);
        EXPECT_EQ(l.PelasDatas, c.pelasDatas);
        if (c.texto) {
            EXPECT_EQ(TextoLimiteArt75(l), c.texto);
        }
    }
}

// The first row whose profile cannot be used, with its field; a row with only a date is
// refused only for an impossible one.
TEST(PerfilLinha, RecusaDosPerfis) {
    std::vector<TPerfilDaCondenacao> perfis(3);
    EXPECT_FALSE(RecusaDosPerfis(perfis));
    perfis[0].Perfil.DataDoFato = Fato(1, 1, 1980); // before 1985: the limit still reads it
    perfis[0].DataEmBranco = false;
    EXPECT_FALSE(RecusaDosPerfis(perfis));
    perfis[1].ComNatureza = true;
    perfis[1].Perfil = Perfil(N::Hediondo, R::Primario, Fato(1, 1, 1989));
    perfis[2].Perfil.DataDoFato = std::chrono::year{2025} / 2 / 31;
    perfis[2].DataEmBranco = false;
    auto recusa = RecusaDosPerfis(perfis);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Indice, 1);
    EXPECT_EQ(recusa->Campo, TCampoPerfil::Natureza);
    EXPECT_EQ(recusa->Erro, "Condenação 2: Não havia crime hediondo antes de 26/07/1990 (Lei "
                            "8.072/1990): descreva o fato como comum.");
    perfis[1].Perfil.DataDoFato = Fato(1, 1, 1991);
    recusa = RecusaDosPerfis(perfis);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Indice, 2);
    EXPECT_EQ(recusa->Campo, TCampoPerfil::DataDoFato);
    EXPECT_EQ(recusa->Erro, "Condenação 3: Data do fato inválida.");
    perfis[2].Perfil.DataDoFato = std::chrono::year{0} / 1 / 1;
    EXPECT_TRUE(RecusaDosPerfis(perfis));
    perfis[1].Perfil.DataDoFato = {}; // with a natureza, a blank date is refused
    perfis[2].DataEmBranco = true;
    recusa = RecusaDosPerfis(perfis);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->Campo, TCampoPerfil::DataDoFato);
}

// Every warning has a short form that the status line shows whole, and every choice of the
// lists a name and a description.
TEST(PerfilTexto, AvisosCurtosENomes) {
    for (int i = 0; i <= int(TAvisoPerfil::DominioSocial); ++i) {
        const std::string texto = TextoAvisoCurto(static_cast<TAvisoPerfil>(i));
        const auto letras =
            std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_GT(letras, 20) << i;
        EXPECT_LE(letras, 95) << texto;
    }
    EXPECT_EQ(NomesNatureza().size(), std::size_t(N::EstadoDemocratico) + 1);
    EXPECT_EQ(NomesNatureza()[std::size_t(N::EstadoDemocratico)],
              "crime contra o Estado Democrático de Direito (Título XII do CP)");
    EXPECT_EQ(DescricoesNatureza().size(), NomesNatureza().size());
    EXPECT_EQ(NomesReincidencia().size(), std::size_t(R::Especifico) + 1);
    EXPECT_EQ(DescricoesReincidencia().size(), NomesReincidencia().size());
    EXPECT_EQ(NomesAntecedentes().size(), 2u);
    for (TCampoPerfil campo : {TCampoPerfil::DataDoFato, TCampoPerfil::Violencia,
                               TCampoPerfil::ResultadoMorte, TCampoPerfil::AnteriorComMorte})
        EXPECT_FALSE(DicaDoCampo(campo).empty());
    EXPECT_NE(DicaDoCampo(TCampoPerfil::DataDoFato).find("Súmula 711 STF"), std::string::npos);
    for (const char* condicao : {"gestante", "filho ou dependente", "1/8 da pena cumprido",
                                 "primária", "organização criminosa", "§ 4º"})
        EXPECT_NE(CondicoesParagrafo3().find(condicao), std::string::npos) << condicao;
}

// The memória warns only of what the case has: a row's profile tells what its fractions
// alone cannot (bons antecedentes, a hediondo's 2/3, a feminicídio consumado), a remição
// typed directly was not counted by the dialog, and one with no event loses nothing. Every
// item ends with the day up to which the law was checked.
TEST(PerfilTexto, MemoriaSoComOsAvisosDoCaso) {
    const std::string antecedentes = "Atenção: Primário com maus antecedentes";
    const std::string associacao = "Atenção: Associação para o tráfico";
    const std::string estudo = "Atenção: Estudo:";
    const std::string art127 = "Atenção: Remição perdida (art. 127 LEP)";
    const std::string tentado = "Atenção: " + TextoAviso(TAvisoPerfil::FeminicidioTentado);
    const std::string lacuna = "Atenção: " + TextoAviso(TAvisoPerfil::Lacuna83);
    const TRemicaoInformada trabalho{90, 0, false, 0}; // 30 dias
    const TEvento falta{TTipoEvento::FaltaGrave, Dia(1, 6, 2026)};
    struct Caso {
        const char* nome;
        std::optional<TPerfilCrime> perfil; // none: the row's fractions by hand
        TFracao livramento;                 // of a row by hand
        int remicao = 0;
        std::optional<TRemicaoInformada> dialogo{};
        std::vector<TEvento> eventos{};
        std::vector<std::string> com{}, sem{};
    };
    const Caso casos[] = {
        {"1/3 à mão", std::nullopt, Terco, 0, {}, {}, {antecedentes}, {associacao, lacuna}},
        {"comum, bons antecedentes",
         Perfil(N::Comum, R::Primario, Fato(1, 1, 2021)),
         Terco,
         0,
         {},
         {},
         {},
         {antecedentes, associacao, lacuna}},
        {"comum, maus antecedentes",
         Perfil(N::Comum, R::Primario, Fato(1, 1, 2021), ComMausAntecedentes),
         Terco,
         0,
         {},
         {},
         {lacuna},
         {antecedentes}},
        {"2/3 à mão", std::nullopt, DoisTercos, 0, {}, {}, {associacao}, {antecedentes}},
        {"hediondo",
         Perfil(N::Hediondo, R::Primario, Fato(1, 1, 2021)),
         Terco,
         0,
         {},
         {},
         {},
         {associacao}},
        {"associação",
         Perfil(N::AssociacaoTrafico, R::Primario, Fato(1, 1, 2021)),
         Terco,
         0,
         {},
         {},
         {associacao},
         {}},
        {"feminicídio consumado",
         Perfil(N::Feminicidio, R::Primario, Fato(11, 10, 2024), ComViolencia | ComMorte),
         Terco,
         0,
         {},
         {},
         {},
         {tentado}},
        {"feminicídio tentado",
         Perfil(N::Feminicidio, R::Primario, Fato(11, 10, 2024), ComViolencia),
         Terco,
         0,
         {},
         {},
         {tentado},
         {}},
        {"remição digitada", std::nullopt, Terco, 30, {}, {}, {}, {estudo, art127}},
        {"remição contada", std::nullopt, Terco, 30, trabalho, {}, {estudo}, {art127}},
        {"remição e falta", std::nullopt, Terco, 30, {}, {falta}, {art127}, {estudo}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TExecucaoMemoria item;
        item.Entrada = SeisAnos();
        item.Entrada.Remicao = c.remicao;
        item.Entrada.Eventos = c.eventos;
        item.Remicao = c.dialogo;
        TCondenacao& linha = item.Entrada.Condenacoes[0];
        linha.Livramento = c.livramento;
        if (c.perfil) {
            const TFracoesDoCrime f = FracoesDoCrime(*c.perfil);
            ASSERT_TRUE(f.Sucesso) << f.Erro;
            AplicaPerfil(linha, f);
            item.Perfis = {{true, *c.perfil, false}};
        }
        item.Resposta = CalculaExecucao(item.Entrada);
        ASSERT_TRUE(item.Resposta.Sucesso) << item.Resposta.Erro;
        int passos = 0;
        const std::vector<std::string> m = item.Linhas(passos);
        const auto tem = [&](const std::string& inicio) {
            return std::any_of(m.begin(), m.end(),
                               [&](const std::string& l) { return l.rfind(inicio, 0) == 0; });
        };
        for (const std::string& aviso : c.com)
            EXPECT_TRUE(tem(aviso)) << aviso;
        for (const std::string& aviso : c.sem)
            EXPECT_FALSE(tem(aviso)) << aviso;
        EXPECT_EQ(m.back(), "Legislação conferida até 09/10/2026.");
    }
}

} // namespace
