#include "execucao/perfil_crime.h"
#include "execucao/perfil_crime_leis.h"

#include "casos_perfil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>

using namespace vereda;
using namespace vereda::casos;

namespace {

using N = TNatureza;
using R = TReincidencia;
using P = TRegraProgressao;
using L = TRegraLivramento;
using A = TAvisoPerfil;

// a < b, a == b or a > b as numbers: -1, 0 or 1.
int Compara(TFracao a, TFracao b) {
    const std::int64_t x = std::int64_t{a.Num} * b.Den, y = std::int64_t{b.Num} * a.Den;
    return x < y ? -1 : x > y ? 1 : 0;
}

// A vedado livramento weighs more than any fraction.
int Compara(TRegraLivramento a, TRegraLivramento b) {
    if (Vedado(a) || Vedado(b))
        return int{Vedado(a)} - int{Vedado(b)};
    return Compara(FracaoDaRegra(a), FracaoDaRegra(b));
}

TEST(PerfilCrime, ExemplosResolvidos) {
    for (const TCasoPerfil& c : CasosPerfil()) {
        const TFracoesDoCrime r = FracoesDoCrime(c.Entrada);
        ASSERT_TRUE(r.Sucesso) << c.Nome << ": " << r.Erro;
        EXPECT_EQ(r.Campo, TCampoPerfil::Nenhum) << c.Nome;
        EXPECT_EQ(r.Erro, "") << c.Nome;
        EXPECT_EQ(r.ProgressaoNoFato, c.NoFato) << c.Nome;
        EXPECT_EQ(r.Progressao, c.Progressao) << c.Nome;
        EXPECT_EQ(r.ProgressaoRetroativa, c.Progressao != c.NoFato) << c.Nome;
        EXPECT_EQ(r.Livramento, c.Livramento) << c.Nome;
        EXPECT_EQ(r.LivramentoRetroativo, c.LivramentoRetroativo) << c.Nome;
        EXPECT_EQ(r.Avisos, c.Avisos) << c.Nome;
        // The fractions come from the rules' table, the vedado livramento as {1, 1}.
        EXPECT_EQ(Compara(r.FracaoProgressao, FracaoDaRegra(c.Progressao)), 0) << c.Nome;
        EXPECT_EQ(r.FracaoProgressao.Den, FracaoDaRegra(c.Progressao).Den) << c.Nome;
        EXPECT_EQ(r.LivramentoVedado, Vedado(c.Livramento)) << c.Nome;
        EXPECT_EQ(r.FracaoLivramento.Num, FracaoDaRegra(c.Livramento).Num) << c.Nome;
        EXPECT_EQ(r.FracaoLivramento.Den, FracaoDaRegra(c.Livramento).Den) << c.Nome;
    }
}

// Every rule of art. 112 and art. 83 is reached by some worked example.
TEST(PerfilCrime, ExemplosCobremTodasAsRegras) {
    std::vector<bool> progressao(28), livramento(11), aviso(18);
    for (const TCasoPerfil& c : CasosPerfil()) {
        progressao[static_cast<std::size_t>(c.Progressao)] = true;
        progressao[static_cast<std::size_t>(c.NoFato)] = true;
        livramento[static_cast<std::size_t>(c.Livramento)] = true;
        for (const TAvisoPerfil a : c.Avisos)
            aviso[static_cast<std::size_t>(a)] = true;
    }
    for (std::size_t i = 0; i < progressao.size(); ++i)
        EXPECT_TRUE(progressao[i]) << "progressão " << i;
    for (std::size_t i = 0; i < livramento.size(); ++i)
        EXPECT_TRUE(livramento[i]) << "livramento " << i;
    for (std::size_t i = 0; i < aviso.size(); ++i)
        EXPECT_TRUE(aviso[i]) << "aviso " << i;
}

TEST(PerfilCrime, Recusas) {
    for (const TRecusaPerfilCaso& c : RecusasPerfil()) {
        const TFracoesDoCrime r = FracoesDoCrime(c.Entrada);
        EXPECT_FALSE(r.Sucesso) << c.Nome;
        EXPECT_EQ(r.Campo, c.Campo) << c.Nome;
        EXPECT_EQ(r.Erro, c.Erro) << c.Nome;
        EXPECT_TRUE(r.Avisos.empty()) << c.Nome;
        EXPECT_TRUE(VersoesComparadas(c.Entrada).empty()) << c.Nome;
    }
}

TEST(PerfilCrime, TabelaDaProgressao) {
    struct Linha {
        TRegraProgressao regra;
        TFracao fracao;
        const char *base, *lei;
    } linhas[] = {
        {P::Caput1_6,
         {1, 6},
         "art. 112, caput, LEP (redação anterior à Lei 13.964/2019)",
         "Lei 7.210/1984"},
        {P::Sumula26_1_6,
         {1, 6},
         "art. 112, caput, LEP (redação anterior à Lei 13.964/2019); Súmula Vinculante 26 STF; "
         "Súmula 471 STJ",
         "Lei 7.210/1984"},
        {P::Lei11464_2_5,
         {2, 5},
         "art. 2º, § 2º, Lei 8.072/1990 (Lei 11.464/2007), primário",
         "Lei 11.464/2007"},
        {P::Lei11464_3_5,
         {3, 5},
         "art. 2º, § 2º, Lei 8.072/1990 (Lei 11.464/2007), reincidente",
         "Lei 11.464/2007"},
        {P::Paragrafo3_1_8, {1, 8}, "art. 112, § 3º, LEP (Lei 13.769/2018)", "Lei 13.769/2018"},
        {P::IncisoI, {16, 100}, "art. 112, I, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoII, {20, 100}, "art. 112, II, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoIII, {25, 100}, "art. 112, III, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoIV, {30, 100}, "art. 112, IV, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoV, {40, 100}, "art. 112, V, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoVAnalogia,
         {40, 100},
         "art. 112, V, LEP (Lei 13.964/2019), por analogia in bonam partem (STJ, Tema 1084; STF, "
         "Tema 1169)",
         "Lei 13.964/2019"},
        {P::IncisoVIa, {50, 100}, "art. 112, VI, a, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoVIaAnalogia,
         {50, 100},
         "art. 112, VI, a, LEP (Lei 13.964/2019), por analogia in bonam partem (STJ, Tema 1196)",
         "Lei 13.964/2019"},
        {P::IncisoVIc, {50, 100}, "art. 112, VI, c, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoVIA, {55, 100}, "art. 112, VI-A, LEP (Lei 14.994/2024)", "Lei 14.994/2024"},
        {P::IncisoVIAAnalogia,
         {55, 100},
         "art. 112, VI-A, LEP (Lei 14.994/2024), por analogia in bonam partem (critério dos "
         "Temas 1084 e 1196 do STJ)",
         "Lei 14.994/2024"},
        {P::IncisoVII, {60, 100}, "art. 112, VII, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoVIII, {70, 100}, "art. 112, VIII, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
        {P::IncisoVLei15358, {70, 100}, "art. 112, V, LEP (Lei 15.358/2026)", "Lei 15.358/2026"},
        {P::IncisoVAnalogiaLei15358,
         {70, 100},
         "art. 112, V, LEP (Lei 15.358/2026), por analogia in bonam partem (critério do Tema "
         "1084 do STJ e do Tema 1169 do STF)",
         "Lei 15.358/2026"},
        {P::IncisoVIILei15358,
         {80, 100},
         "art. 112, VII, LEP (Lei 15.358/2026)",
         "Lei 15.358/2026"},
        {P::IncisoVIIILei15358,
         {85, 100},
         "art. 112, VIII, LEP (Lei 15.358/2026)",
         "Lei 15.358/2026"},
        {P::Caput1_6Lei15402, {1, 6}, "art. 112, caput, LEP (Lei 15.402/2026)", "Lei 15.402/2026"},
        {P::Caput1_6TituloXII,
         {1, 6},
         "art. 112, caput, LEP (Lei 15.402/2026): crime do Título XII da Parte Especial do CP, "
         "ressalvado no inciso I",
         "Lei 15.402/2026"},
        {P::IncisoILei15402, {25, 100}, "art. 112, I, LEP (Lei 15.402/2026)", "Lei 15.402/2026"},
        {P::IncisoIILei15402, {30, 100}, "art. 112, II, LEP (Lei 15.402/2026)", "Lei 15.402/2026"},
        {P::IncisoIIILei15402,
         {20, 100},
         "art. 112, III, LEP (Lei 15.402/2026)",
         "Lei 15.402/2026"},
        {P::IncisoIIITituloXII,
         {20, 100},
         "art. 112, III, LEP (Lei 15.402/2026): crime do Título XII da Parte Especial do CP, "
         "diverso dos referidos nos incisos I e II",
         "Lei 15.402/2026"},
    };
    ASSERT_EQ(std::size(linhas), 28u);
    for (std::size_t i = 0; i < std::size(linhas); ++i)
        EXPECT_EQ(static_cast<std::size_t>(linhas[i].regra), i);
    for (const Linha& l : linhas) {
        const int i = static_cast<int>(l.regra);
        EXPECT_EQ(BaseLegal(l.regra), l.base) << i;
        EXPECT_EQ(LeiDaRegra(l.regra), l.lei) << i;
        // As the law writes it: 16/100, not 4/25.
        EXPECT_EQ(FracaoDaRegra(l.regra).Num, l.fracao.Num) << i;
        EXPECT_EQ(FracaoDaRegra(l.regra).Den, l.fracao.Den) << i;
    }
}

TEST(PerfilCrime, TabelaDoLivramento) {
    struct Linha {
        TRegraLivramento regra;
        TFracao fracao;
        bool vedado;
        const char *base, *lei;
    } linhas[] = {
        {L::Art83I, {1, 3}, false, "art. 83, I, CP", "Lei 7.209/1984"},
        {L::Art83II, {1, 2}, false, "art. 83, II, CP", "Lei 7.209/1984"},
        {L::Art83Lacuna,
         {1, 3},
         false,
         "art. 83, I, CP, por analogia in bonam partem (primário de maus antecedentes, lacuna "
         "entre os incisos I e II)",
         "Lei 7.209/1984"},
        {L::Art83V, {2, 3}, false, "art. 83, V, CP", "Lei 8.072/1990"},
        {L::Art44Lei11343,
         {2, 3},
         false,
         "art. 44, parágrafo único, Lei 11.343/2006",
         "Lei 11.343/2006"},
        {L::VedadoArt83V,
         {1, 1},
         true,
         "art. 83, V, CP (reincidente específico)",
         "Lei 8.072/1990"},
        {L::VedadoArt44Lei11343,
         {1, 1},
         true,
         "art. 44, parágrafo único, Lei 11.343/2006 (reincidente específico)",
         "Lei 11.343/2006"},
        {L::VedadoArt112VIa,
         {1, 1},
         true,
         "art. 112, VI, a, LEP (Lei 13.964/2019)",
         "Lei 13.964/2019"},
        {L::VedadoArt112VIA,
         {1, 1},
         true,
         "art. 112, VI-A, LEP (Lei 14.994/2024)",
         "Lei 14.994/2024"},
        {L::VedadoArt112VIII,
         {1, 1},
         true,
         "art. 112, VIII, LEP (Lei 13.964/2019); art. 83, V, CP (reincidente específico)",
         "Lei 13.964/2019"},
        {L::VedadoArt112VIIILei15358,
         {1, 1},
         true,
         "art. 112, VIII, LEP (Lei 15.358/2026); art. 83, V, CP (reincidente específico)",
         "Lei 15.358/2026"},
    };
    ASSERT_EQ(std::size(linhas), 11u);
    for (std::size_t i = 0; i < std::size(linhas); ++i)
        EXPECT_EQ(static_cast<std::size_t>(linhas[i].regra), i);
    for (const Linha& l : linhas) {
        const int i = static_cast<int>(l.regra);
        EXPECT_EQ(BaseLegal(l.regra), l.base) << i;
        EXPECT_EQ(LeiDaRegra(l.regra), l.lei) << i;
        EXPECT_EQ(Vedado(l.regra), l.vedado) << i;
        EXPECT_EQ(FracaoDaRegra(l.regra).Num, l.fracao.Num) << i;
        EXPECT_EQ(FracaoDaRegra(l.regra).Den, l.fracao.Den) << i;
    }
}

TEST(PerfilCrime, TextosDosAvisos) {
    const char* textos[] = {
        "Fato posterior a 09/10/2026: confira se lei posterior alterou o art. 112 LEP e o art. 83 "
        "CP.",
        "Primário de maus antecedentes: o art. 83 CP não o prevê (o inciso I exige bons "
        "antecedentes; o II, reincidência em crime doloso); adotado 1/3, por analogia in bonam "
        "partem; há decisões que aplicam 1/2, equiparando-o ao reincidente (STF, HC 73.002).",
        "O art. 83, II, CP pede reincidência em crime doloso: se o crime anterior for culposo, o "
        "livramento é de 1/3 (art. 83, I, CP, ou a lacuna entre os incisos I e II); escolha-o à "
        "mão.",
        "Incisos II e IV do art. 112 LEP: adotada a leitura de que basta a reincidência; se o "
        "crime anterior for de natureza diversa quanto à violência, há quem aplique por analogia "
        "a fração do primário (16% ou 25%; TJSC, Agravo 0000922-98.2020.8.24.0033), retroativa a "
        "fatos anteriores a 23/01/2020 quando mais branda que 1/6.",
        "Inciso III do art. 112 LEP (Lei 15.402/2026): adotada a leitura de que basta a "
        "reincidência; se o crime anterior for com violência ou grave ameaça, há quem não o tenha "
        "por \"reincidente em crime diverso\" dos incisos I e II e aplique a regra geral do "
        "caput: 1/6.",
        "Inciso VIII do art. 112 LEP: adotada a leitura de que também o crime anterior deve ser "
        "hediondo ou equiparado com resultado morte (critério dos Temas 1084 e 1196 do STJ); na "
        "leitura literal, basta o resultado morte no crime atual: 70% (85% para fatos a partir de "
        "25/03/2026, Lei 15.358/2026), vedado o livramento.",
        "Feminicídio tentado: adotada a leitura literal do inciso VI-A do art. 112 LEP (\"prática "
        "de feminicídio\"); há quem o restrinja ao consumado e aplique à tentativa o inciso V: 40% "
        "e livramento de 2/3 (art. 83, V, CP).",
        "Feminicídio, reincidente genérico: adotados 55% (inciso VI-A do art. 112 LEP por "
        "analogia, critério dos Temas 1084 e 1196 do STJ) e livramento de 2/3 (art. 83, V, CP); a "
        "defesa pode sustentar 50% (inciso VI, a, por analogia, STJ, Tema 1196).",
        "Feminicídio e Lei 15.358/2026: revogado o inciso VI-A do art. 112 LEP, o feminicídio do "
        "primário passou, segundo fonte secundária, ao inciso VI (75%, vedado o livramento), cuja "
        "redação não foi conferida; ao reincidente específico aplicam-se os incisos VII e VIII, "
        "como a todo crime hediondo (art. 1º, I-B, Lei 8.072/1990), salvo se a nova redação do "
        "inciso VI também o alcançar.",
        "Crime do Título XII da Parte Especial do CP, reincidente, com violência ou grave "
        "ameaça: adotado o inciso III do art. 112 LEP (Lei 15.402/2026), 20%, tendo o crime por "
        "\"diverso\" dos referidos nos incisos I e II, que o ressalvam; na outra leitura, "
        "aplica-se o inciso IV, que a lei não alterou e que não ressalva o Título XII: 30%.",
        "Lei 15.402/2026 e crimes do Título XII: em 09/05/2026, decisão monocrática no STF "
        "suspendeu a aplicação da lei às execuções dos condenados pelos atos de 8 de janeiro de "
        "2023 que tramitam no STF, até o julgamento pelo Plenário (ADIs 7.966 e 7.967); nessas "
        "execuções, vale a fração da lei da data do fato.",
        "§ 3º do art. 112 LEP: 1/8, desde que a condenada seja gestante, mãe ou responsável por "
        "criança ou pessoa com deficiência, não tenha cometido o crime contra filho ou "
        "dependente, não tenha integrado organização criminosa e tenha bom comportamento; novo "
        "crime doloso ou falta grave revoga o benefício (§ 4º).",
        "§ 3º do art. 112 LEP não se aplica: a condenada não é primária (inciso IV).",
        "§ 3º do art. 112 LEP não se aplica: crime com violência ou grave ameaça (inciso I).",
        "Crime doloso com violência ou grave ameaça: o livramento depende também de condições "
        "pessoais que façam presumir que o liberado não voltará a delinquir (art. 83, parágrafo "
        "único, CP).",
        "Exame criminológico obrigatório para a progressão (art. 112, § 1º, LEP, Lei "
        "14.843/2024).",
        "Exame criminológico: a obrigatoriedade da Lei 14.843/2024 não alcança fatos anteriores a "
        "11/04/2024 (STJ, RHC 200.670); só por decisão motivada (Súmula 439 STJ).",
        "Crime hediondo a partir de 25/03/2026: se for de domínio social estruturado ou de "
        "favorecimento a ele (arts. 2º e 3º da Lei 15.358/2026), o livramento condicional é "
        "vedado pela própria lei; escolha à mão.",
    };
    ASSERT_EQ(std::size(textos), 18u);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(TextoAviso(static_cast<TAvisoPerfil>(i)), textos[i]) << i;
    // The new warnings in their places among the old.
    const A ordem[] = {A::ReincidenciaIIeIV,   A::ReincidenciaIII,     A::IncisoVIII,
                       A::FeminicidioGenerico, A::FeminicidioLei15358, A::TituloXIIIncisoIV,
                       A::SuspensaoSTF,        A::Paragrafo3Aplicado,  A::ExameAnterior,
                       A::DominioSocial};
    const int lugares[] = {3, 4, 5, 7, 8, 9, 10, 11, 16, 17};
    for (std::size_t i = 0; i < std::size(ordem); ++i)
        EXPECT_EQ(static_cast<int>(ordem[i]), lugares[i]) << i;
}

// A value cast from an int that names no enumerator has no text, and nothing throws.
TEST(PerfilCrime, TextosForaDaEnumeracao) {
    for (const int i : {-1, 28, 1000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(BaseLegal(static_cast<TRegraProgressao>(i)), "");
        EXPECT_EQ(LeiDaRegra(static_cast<TRegraProgressao>(i)), "");
        EXPECT_EQ(BaseLegal(static_cast<TRegraLivramento>(i)), "");
        EXPECT_FALSE(Vedado(static_cast<TRegraLivramento>(i)));
        EXPECT_EQ(TextoAviso(static_cast<TAvisoPerfil>(i)), "");
    }
    EXPECT_EQ(TextoAviso(static_cast<TAvisoPerfil>(18)), "");
    EXPECT_EQ(BaseLegal(static_cast<TRegraLivramento>(11)), "");
}

TEST(PerfilCrime, VersoesComparadas) {
    // A fact of 2010: the law of 2007 at the fact, then every later one.
    const auto versoes = VersoesComparadas(Perfil(N::Hediondo, R::Generico, Fato(1, 6, 2010)));
    ASSERT_EQ(versoes.size(), 6u);
    const char* leis[] = {"Lei 11.464/2007", "Lei 13.769/2018", "Lei 13.964/2019",
                          "Lei 14.994/2024", "Lei 15.358/2026", "Lei 15.402/2026"};
    const std::chrono::year_month_day inicios[] = {Fato(29, 3, 2007), Fato(20, 12, 2018),
                                                   Fato(23, 1, 2020), Fato(10, 10, 2024),
                                                   Fato(25, 3, 2026), Fato(8, 5, 2026)};
    const P progressoes[] = {P::Lei11464_3_5,
                             P::Lei11464_3_5,
                             P::IncisoVAnalogia,
                             P::IncisoVAnalogia,
                             P::IncisoVAnalogiaLei15358,
                             P::IncisoVAnalogiaLei15358};
    for (std::size_t i = 0; i < versoes.size(); ++i) {
        EXPECT_EQ(versoes[i].Lei, leis[i]);
        EXPECT_EQ(versoes[i].Inicio, inicios[i]);
        EXPECT_EQ(versoes[i].Progressao, progressoes[i]);
        EXPECT_EQ(versoes[i].Livramento, L::Art83V);
        EXPECT_FALSE(versoes[i].IncisoVINaoConferido);
    }
    // The day a version begins, it is the law at the fact; the day before, the earlier one.
    EXPECT_EQ(VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(23, 1, 2020))).size(), 4u);
    EXPECT_EQ(VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(22, 1, 2020))).size(), 5u);
    EXPECT_EQ(VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(24, 3, 2026))).size(), 3u);
    EXPECT_EQ(VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(25, 3, 2026))).size(), 2u);
    EXPECT_EQ(VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(7, 5, 2026))).size(), 2u);
    EXPECT_EQ(VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(8, 5, 2026))).size(), 1u);
    const auto primeira = VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(13, 1, 1985)));
    ASSERT_EQ(primeira.size(), 8u);
    EXPECT_EQ(primeira.front().Lei, "Leis 7.209/1984 e 7.210/1984");
    EXPECT_EQ(VersoesComparadas(Perfil(N::Comum, R::Primario, Fato(31, 12, 9999))).size(), 1u);
}

// A later version whose rule would be the unchecked VI is listed, left out, and repeats the
// version before it, for both institutos; the rule applied is the earlier law's.
TEST(PerfilCrime, VersaoDoIncisoVINaoComparada) {
    struct Caso {
        const char* nome;
        TPerfilCrime perfil;
        std::size_t comparadas; // the versions before the first left out
        P progressao;
        L livramento;
    } casos[] = {
        {"hediondo_primario_morte_2021",
         Perfil(N::Hediondo, R::Primario, Fato(1, 8, 2021), ComViolencia | ComMorte), 2,
         P::IncisoVIa, L::VedadoArt112VIa},
        {"hediondo_generico_morte_2015",
         Perfil(N::Hediondo, R::Generico, Fato(5, 5, 2015), ComViolencia | ComMorte), 4,
         P::IncisoVIaAnalogia, L::Art83V},
        {"feminicidio_tentado_2025",
         Perfil(N::Feminicidio, R::Primario, Fato(1, 6, 2025), ComViolencia), 1, P::IncisoVIA,
         L::VedadoArt112VIA},
        {"feminicidio_generico_24_03_2026",
         Perfil(N::Feminicidio, R::Generico, Fato(24, 3, 2026), ComViolencia), 1,
         P::IncisoVIAAnalogia, L::Art83V},
        {"milicia_2013", Perfil(N::Milicia, R::Generico, Fato(1, 1, 2013)), 4, P::Caput1_6,
         L::Art83II},
        {"hediondo_morte_paragrafo3_2022",
         Perfil(N::Hediondo, R::Primario, Fato(1, 6, 2022), ComMorte | ComParagrafo3), 2,
         P::Paragrafo3_1_8, L::VedadoArt112VIa},
    };
    for (const Caso& c : casos) {
        const auto versoes = VersoesComparadas(c.perfil);
        ASSERT_EQ(versoes.size(), c.comparadas + 2) << c.nome;
        for (std::size_t i = 0; i < versoes.size(); ++i) {
            const bool deixada = i >= c.comparadas;
            EXPECT_EQ(versoes[i].IncisoVINaoConferido, deixada) << c.nome << " " << i;
            if (deixada) {
                EXPECT_EQ(versoes[i].Progressao, versoes[i - 1].Progressao) << c.nome;
                EXPECT_EQ(versoes[i].Livramento, versoes[i - 1].Livramento) << c.nome;
            }
        }
        EXPECT_EQ(versoes[c.comparadas].Lei, "Lei 15.358/2026") << c.nome;
        EXPECT_EQ(versoes.back().Lei, "Lei 15.402/2026") << c.nome;
        const TFracoesDoCrime r = FracoesDoCrime(c.perfil);
        ASSERT_TRUE(r.Sucesso) << c.nome;
        EXPECT_EQ(r.Progressao, c.progressao) << c.nome;
        EXPECT_EQ(r.Livramento, c.livramento) << c.nome;
    }
}

// ---- random profiles ---------------------------------------------------------------------

struct Sorteio {
    std::mt19937 gerador;

    int Entre(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador); }
    bool Moeda() { return Entre(0, 1) == 1; }

    std::chrono::year_month_day DiaDesde(std::chrono::year_month_day inicio) {
        using namespace std::chrono;
        const sys_days de{inicio};
        // Often in 2025 to 2027, around the laws of 2026; mostly within 44 years of the
        // natureza's first day; sometimes anywhere up to 9999.
        const int sorte = Entre(0, 9);
        if (sorte < 3) {
            const sys_days desde = std::max(de, sys_days{Fato(1, 1, 2025)});
            return year_month_day{desde + days{Entre(0, 1094)}};
        }
        const int ate = sorte == 3 ? 2'900'000 : 16'000;
        return year_month_day{de + days{Entre(0, ate)}};
    }

    // A profile of the fields a user can give, which FracoesDoCrime accepts unless its rule
    // at the fact is the unchecked VI (IncisoVI).
    TPerfilCrime Valido() {
        static constexpr std::chrono::year_month_day desde[] = {
            Fato(13, 1, 1985), Fato(26, 7, 1990), Fato(10, 3, 2015),
            Fato(8, 10, 2006), Fato(28, 9, 2012), Fato(1, 12, 2021)};
        TPerfilCrime p;
        const int n = Entre(0, 5);
        p.Natureza = static_cast<N>(n);
        p.Reincidencia = static_cast<R>(Entre(0, 2));
        p.Antecedentes = Moeda() ? TAntecedentes::Bons : TAntecedentes::Maus;
        p.DataDoFato = DiaDesde(desde[n]);
        p.Violencia =
            p.Natureza == N::Feminicidio || (p.Natureza != N::AssociacaoTrafico && Moeda());
        const bool morte = p.Natureza == N::Hediondo || p.Natureza == N::Feminicidio;
        p.ResultadoMorte = morte && Moeda();
        p.AnteriorComMorte = morte && p.Reincidencia == R::Especifico && Moeda();
        p.Paragrafo3 = Moeda();
        return p;
    }

    // Anything at all, enumerators out of range and impossible dates included.
    TPerfilCrime Qualquer() {
        TPerfilCrime p = Valido();
        if (Entre(0, 9) == 0)
            p.Natureza = static_cast<N>(Entre(-3, 9));
        if (Entre(0, 9) == 0)
            p.Reincidencia = static_cast<R>(Entre(-3, 6));
        if (Entre(0, 9) == 0)
            p.Antecedentes = static_cast<TAntecedentes>(Entre(-3, 5));
        if (Entre(0, 4) == 0)
            p.DataDoFato = std::chrono::year{Entre(-40000, 40000)} /
                           std::chrono::month{static_cast<unsigned>(Entre(0, 14))} /
                           std::chrono::day{static_cast<unsigned>(Entre(0, 33))};
        p.Violencia = Moeda() ? p.Violencia : Moeda();
        p.ResultadoMorte = Moeda() ? p.ResultadoMorte : Moeda();
        p.AnteriorComMorte = Moeda() ? p.AnteriorComMorte : Moeda();
        return p;
    }
};

// Art. 112, VI, LEP as Lei 15.358/2026 wrote it, which was not read, would be the rule of
// these profiles on day e: from 25/03/2026, the hediondo com resultado morte and the
// feminicídio, consumado or tentado, of a primário or genérico, and the milícia.
bool IncisoVI(const TPerfilCrime& p, std::chrono::year_month_day e) {
    if (e < Fato(25, 3, 2026))
        return false;
    const bool naoEspecifico = p.Reincidencia != R::Especifico;
    return p.Natureza == N::Milicia || (p.Natureza == N::Feminicidio && naoEspecifico) ||
           (p.Natureza == N::Hediondo && p.ResultadoMorte && naoEspecifico);
}

// The milder law: the rule applied is never harsher than the law at the fact nor than any
// later version compared, for each instituto by itself, and it is retroativa exactly when
// it is not the law at the fact's. A profile whose rule at the fact would be the unchecked
// VI is refused, and only such a one; a later version whose rule would be it is left out.
TEST(PerfilCrime, NuncaMaisGraveQueALeiDoFato) {
    Sorteio s{std::mt19937(20261009)};
    int recusados = 0, deixadas = 0;
    for (int i = 0; i < 20000; ++i) {
        const TPerfilCrime p = s.Valido();
        const TFracoesDoCrime r = FracoesDoCrime(p);
        if (IncisoVI(p, p.DataDoFato)) {
            EXPECT_FALSE(r.Sucesso);
            EXPECT_EQ(r.Campo, TCampoPerfil::IncisoVINaoConferido);
            EXPECT_TRUE(VersoesComparadas(p).empty());
            ++recusados;
            continue;
        }
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        const auto versoes = VersoesComparadas(p);
        ASSERT_FALSE(versoes.empty());
        const TVersaoComparada& noFato = versoes.front();
        EXPECT_FALSE(noFato.IncisoVINaoConferido);
        EXPECT_EQ(r.ProgressaoNoFato, noFato.Progressao);
        EXPECT_LE(Compara(r.FracaoProgressao, FracaoDaRegra(noFato.Progressao)), 0);
        EXPECT_LE(Compara(r.Livramento, noFato.Livramento), 0);
        for (const TVersaoComparada& v : versoes) {
            EXPECT_EQ(v.IncisoVINaoConferido, IncisoVI(p, v.Inicio)) << v.Lei;
            deixadas += v.IncisoVINaoConferido;
            if (v.IncisoVINaoConferido)
                continue;
            EXPECT_LE(Compara(FracaoDaRegra(r.Progressao), FracaoDaRegra(v.Progressao)), 0);
            EXPECT_LE(Compara(r.Livramento, v.Livramento), 0);
        }
        EXPECT_EQ(r.ProgressaoRetroativa, r.Progressao != noFato.Progressao);
        EXPECT_EQ(r.LivramentoRetroativo, r.Livramento != noFato.Livramento);
        // A later law replaces the law at the fact only when strictly milder.
        if (r.ProgressaoRetroativa) {
            EXPECT_LT(Compara(r.FracaoProgressao, FracaoDaRegra(noFato.Progressao)), 0);
        }
        if (r.LivramentoRetroativo) {
            EXPECT_LT(Compara(r.Livramento, noFato.Livramento), 0);
        }
        if (HasFailure())
            return;
    }
    // The sample reaches both the refusal and the versions left out.
    EXPECT_GT(recusados, 100);
    EXPECT_GT(deixadas, 100);
}

// Facts after LegislacaoConferidaAte, into 2027 and beyond, take the last law known: the
// rule of Lei 15.402/2026's version, or of 15.358/2026's, and never a milder earlier one.
TEST(PerfilCrime, FatoPosteriorComALeiConhecida) {
    Sorteio s{std::mt19937(20271231)};
    for (int i = 0; i < 5000; ++i) {
        TPerfilCrime p = s.Valido();
        p.DataDoFato = std::chrono::year_month_day{std::chrono::sys_days{Fato(10, 10, 2026)} +
                                                   std::chrono::days{s.Entre(0, 800)}};
        const TFracoesDoCrime r = FracoesDoCrime(p);
        if (IncisoVI(p, p.DataDoFato)) {
            EXPECT_EQ(r.Campo, TCampoPerfil::IncisoVINaoConferido);
            continue;
        }
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_FALSE(r.ProgressaoRetroativa || r.LivramentoRetroativo);
        const std::string lei = LeiDaRegra(r.Progressao);
        EXPECT_TRUE(r.Progressao == P::Paragrafo3_1_8 || lei == "Lei 15.358/2026" ||
                    lei == "Lei 15.402/2026")
            << BaseLegal(r.Progressao);
        EXPECT_EQ(r.Avisos.front(), A::LeiPosterior);
        if (HasFailure())
            return;
    }
}

// What always holds of the warnings, whatever the profile.
TEST(PerfilCrime, AvisosEmOrdemEUmaVezSo) {
    Sorteio s{std::mt19937(11042024)};
    for (int i = 0; i < 20000; ++i) {
        const TPerfilCrime p = s.Valido();
        const TFracoesDoCrime r = FracoesDoCrime(p);
        if (IncisoVI(p, p.DataDoFato))
            continue;
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        const auto& a = r.Avisos;
        EXPECT_TRUE(std::adjacent_find(a.begin(), a.end(), [](A x, A y) { return x >= y; }) ==
                    a.end());
        const auto tem = [&](A aviso) { return std::count(a.begin(), a.end(), aviso) == 1; };
        EXPECT_NE(tem(A::ExameObrigatorio), tem(A::ExameAnterior));
        EXPECT_EQ(tem(A::LeiPosterior), p.DataDoFato > LegislacaoConferidaAte);
        const int paragrafo3 = tem(A::Paragrafo3Aplicado) + tem(A::Paragrafo3Reincidente) +
                               tem(A::Paragrafo3Violencia);
        EXPECT_EQ(paragrafo3, p.Paragrafo3 ? 1 : 0);
        EXPECT_EQ(tem(A::Paragrafo3Aplicado), r.Progressao == P::Paragrafo3_1_8);
        EXPECT_EQ(tem(A::Art83ParagrafoUnico), p.Violencia && !r.LivramentoVedado);
        EXPECT_EQ(tem(A::Lacuna83), r.Livramento == L::Art83Lacuna);
        EXPECT_EQ(tem(A::ReincidenciaCulposa), r.Livramento == L::Art83II);
        if (tem(A::FeminicidioGenerico)) {
            EXPECT_EQ(r.Livramento, L::Art83V);
        }
        // The readings of 2026, each where its rule is.
        const bool desde15358 = p.DataDoFato >= Fato(25, 3, 2026);
        EXPECT_EQ(tem(A::ReincidenciaIII),
                  p.Reincidencia == R::Generico && r.Progressao == P::IncisoIIILei15402);
        EXPECT_EQ(tem(A::TituloXIIIncisoIV), r.Progressao == P::IncisoIIITituloXII);
        EXPECT_EQ(tem(A::SuspensaoSTF), p.Natureza == N::EstadoDemocratico &&
                                            p.DataDoFato < Fato(8, 5, 2026) &&
                                            r.ProgressaoRetroativa);
        EXPECT_EQ(tem(A::FeminicidioLei15358),
                  p.Natureza == N::Feminicidio && p.Reincidencia == R::Especifico && desde15358);
        EXPECT_EQ(tem(A::DominioSocial),
                  p.Natureza == N::Hediondo && desde15358 && !r.LivramentoVedado);
        EXPECT_FALSE(tem(A::ReincidenciaIIeIV) && tem(A::ReincidenciaIII));
        if (HasFailure())
            return;
    }
}

// Refused or not, an answer is whole: a refusal names its field and says why; an answer
// carries no refusal; a vedado livramento is {1, 1}. Nothing throws.
TEST(PerfilCrime, QualquerEntrada) {
    Sorteio s{std::mt19937(19840711)};
    for (int i = 0; i < 50000; ++i) {
        const TPerfilCrime p = s.Qualquer();
        TFracoesDoCrime r;
        EXPECT_NO_THROW(r = FracoesDoCrime(p));
        EXPECT_NO_THROW(VersoesComparadas(p));
        EXPECT_EQ(r.Sucesso, r.Campo == TCampoPerfil::Nenhum);
        EXPECT_EQ(r.Sucesso, r.Erro.empty());
        if (r.Sucesso) {
            EXPECT_FALSE(BaseLegal(r.Progressao).empty());
            EXPECT_FALSE(BaseLegal(r.Livramento).empty());
            EXPECT_EQ(r.LivramentoVedado,
                      r.FracaoLivramento.Num == 1 && r.FracaoLivramento.Den == 1);
        }
        if (HasFailure())
            return;
    }
}

} // namespace
