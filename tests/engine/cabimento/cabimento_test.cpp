#include "cabimento/cabimento.h"

#include "casos_cabimento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace vereda;
using namespace vereda::casos;

namespace vereda {
bool operator==(const TVeredito& a, const TVeredito& b) {
    return a.Cabimento == b.Cabimento && a.Motivos == b.Motivos && a.Condicoes == b.Condicoes;
}
void PrintTo(const TVeredito& v, std::ostream* os) {
    *os << TextoDoVeredito(v);
}
bool operator==(const TPenaDoCrime& a, const TPenaDoCrime& b) {
    return a.Minima == b.Minima && a.Maxima == b.Maxima;
}
void PrintTo(const TPenaDoCrime& p, std::ostream* os) {
    *os << p.Minima << "-" << p.Maxima;
}
bool operator==(const TOutraLeitura& a, const TOutraLeitura& b) {
    return a.Leitura == b.Leitura && a.Medida == b.Medida && a.Cabimento == b.Cabimento;
}
void PrintTo(const TOutraLeitura& o, std::ostream* os) {
    *os << "leitura " << static_cast<int>(o.Leitura) << " medida " << static_cast<int>(o.Medida)
        << " cabimento " << static_cast<int>(o.Cabimento);
}
} // namespace vereda

namespace {

using enum TMotivoCabimento;
using enum TCondicaoCabimento;
using enum TEspecie;

TEST(Cabimento, ExemplosTrabalhados) {
    for (const TCasoCabimentoResolvido& caso : CasosCabimento()) {
        SCOPED_TRACE(caso.Nome);
        const TResultadoCabimento r = CalculaCabimento(caso.Entrada);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Penas, caso.Penas);
        EXPECT_EQ(r.Minima, caso.Minima);
        EXPECT_EQ(r.Maxima, caso.Maxima);
        EXPECT_EQ(r.MaximaTransacao, caso.MaximaTransacao);
        EXPECT_EQ(r.Juizado, caso.Juizado);
        EXPECT_EQ(r.Transacao, caso.Transacao);
        EXPECT_EQ(r.Anpp, caso.Anpp);
        EXPECT_EQ(r.SursisProcessual, caso.SursisProcessual);
        EXPECT_EQ(r.PrestacaoDeServicosDe, caso.PrestacaoDe);
        EXPECT_EQ(r.PrestacaoDeServicosAte, caso.PrestacaoAte);
        EXPECT_EQ(r.OutrasLeituras, caso.Outras);
        ASSERT_EQ(r.ComSentenca, caso.Sentenca.has_value());
        if (!caso.Sentenca)
            continue;
        const TEsperadoDaSentenca& s = *caso.Sentenca;
        EXPECT_EQ(r.Substituicao, s.Substituicao);
        EXPECT_EQ(r.Sursis, s.Sursis);
        EXPECT_EQ(r.PeriodoDeProvaDe, s.PeriodoDe);
        EXPECT_EQ(r.PeriodoDeProvaAte, s.PeriodoAte);
        EXPECT_EQ(r.Regime.Regime, s.Regime.Regime);
        EXPECT_EQ(r.Regime.SemiabertoSeFavoraveis, s.Regime.SemiabertoSeFavoraveis);
        EXPECT_EQ(r.Regime.PenaConsiderada, s.Regime.PenaConsiderada);
    }
}

// Without a sentença the measures after it keep their defaults.
TEST(Cabimento, SemSentencaNadaDepoisDela) {
    const TResultadoCabimento r = CalculaCabimento(Caso({Crime(1, 0, 0, 4, 0, 0)}));
    ASSERT_TRUE(r.Sucesso);
    EXPECT_FALSE(r.ComSentenca);
    EXPECT_EQ(r.Substituicao, TVeredito{});
    EXPECT_EQ(r.Sursis, TVeredito{});
    EXPECT_EQ(r.PeriodoDeProvaDe, 0);
    EXPECT_EQ(r.PeriodoDeProvaAte, 0);
    EXPECT_EQ(r.Regime.Regime, TRegime::Fechado);
    EXPECT_FALSE(r.Regime.SemiabertoSeFavoraveis);
    EXPECT_EQ(r.Regime.PenaConsiderada, 0);
}

// The lines each law draws, from both sides, on the year of 360 days.
TEST(Cabimento, LimitesDasPenas) {
    struct Linha {
        TCrimeImputado crime;
        TCabimento juizado, anpp, suspensao;
    };
    constexpr auto S = TCabimento::CabeEmTese;
    constexpr auto N = TCabimento::NaoCabe;
    const auto comDias = [](TCrimeImputado c, int minDias, int maxDias) {
        c.MinDias = minDias;
        c.MaxDias = maxDias;
        return c;
    };
    const Linha linhas[] = {
        {Crime(0, 6, 0, 2, 0, 0), S, S, S},                  // 2 anos: menor potencial
        {comDias(Crime(0, 6, 0, 2, 0, 0), 0, 1), N, S, S},   // 2 anos e 1 dia
        {Crime(1, 0, 0, 3, 0, 0), N, S, S},                  // 1 ano: art. 89
        {comDias(Crime(1, 0, 0, 3, 0, 0), 1, 0), N, S, N},   // 1 ano e 1 dia
        {comDias(Crime(3, 11, 0, 8, 0, 0), 29, 0), N, S, N}, // 1.439 dias: ANPP
        {Crime(4, 0, 0, 8, 0, 0), N, N, N},                  // 4 anos
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::to_string(l.crime.MinAnos) + "a" + std::to_string(l.crime.MinMeses) +
                     "m" + std::to_string(l.crime.MinDias) + "d a " +
                     std::to_string(l.crime.MaxAnos) + "a" + std::to_string(l.crime.MaxDias) + "d");
        const TResultadoCabimento r = CalculaCabimento(Caso({l.crime}));
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Juizado.Cabimento, l.juizado);
        EXPECT_EQ(r.Transacao.Cabimento, l.juizado);
        EXPECT_EQ(r.Anpp.Cabimento, l.anpp);
        EXPECT_EQ(r.SursisProcessual.Cabimento, l.suspensao);
    }
}

// Art. 33, § 2º, CP on the pena less the detração, every branch and its edges; the
// espécie and the reincidência.
TEST(Cabimento, RegimeInicial) {
    struct Linha {
        const char* nome;
        int anos, meses, dias;
        TEspecie especie;
        bool reincidente;
        std::int64_t detracao;
        TRegime regime;
        bool semiabertoSeFavoraveis;
        std::int64_t considerada;
    };
    using enum TRegime;
    const Linha linhas[] = {
        {"reclusão acima de 8 anos", 8, 0, 1, Reclusao, false, 0, Fechado, false, 2881},
        {"reclusão de 8 anos", 8, 0, 0, Reclusao, false, 0, Semiaberto, false, 2880},
        {"reclusão de 8 anos, reincidente", 8, 0, 0, Reclusao, true, 0, Fechado, false, 2880},
        {"reclusão de 4 anos e 1 dia", 4, 0, 1, Reclusao, false, 0, Semiaberto, false, 1441},
        {"reclusão de 4 anos", 4, 0, 0, Reclusao, false, 0, Aberto, false, 1440},
        {"reclusão de 4 anos, reincidente", 4, 0, 0, Reclusao, true, 0, Fechado, true, 1440},
        {"detração leva ao aberto", 4, 2, 0, Reclusao, false, 60, Aberto, false, 1440},
        {"detração leva ao semiaberto", 8, 6, 0, Reclusao, false, 180, Semiaberto, false, 2880},
        {"detração de toda a pena", 1, 0, 0, Reclusao, false, 360, Aberto, false, 0},
        {"detenção de 10 anos", 10, 0, 0, Detencao, false, 0, Semiaberto, false, 3600},
        {"detenção de 4 anos e 1 dia", 4, 0, 1, Detencao, false, 0, Semiaberto, false, 1441},
        {"detenção de 4 anos", 4, 0, 0, Detencao, false, 0, Aberto, false, 1440},
        {"detenção, reincidente", 1, 0, 0, Detencao, true, 0, Semiaberto, false, 360},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.nome);
        TCasoCabimento caso = Caso({Crime(1, 0, 0, 30, 0, 0)}, TConcurso::Nenhum,
                                   Sentenca(l.anos, l.meses, l.dias, l.especie, l.detracao),
                                   l.reincidente ? TReincidenciaCabimento::NaoDolosa
                                                 : TReincidenciaCabimento::Nenhuma);
        const TResultadoCabimento r = CalculaCabimento(caso);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Regime.Regime, l.regime);
        EXPECT_EQ(r.Regime.SemiabertoSeFavoraveis, l.semiabertoSeFavoraveis);
        EXPECT_EQ(r.Regime.PenaConsiderada, l.considerada);
    }
}

// Prisão simples never starts in fechado (art. 6º LCP), and its sursis is of 1 to 3 anos
// (art. 11 LCP) whatever the pena.
TEST(Cabimento, PrisaoSimples) {
    TCrimeImputado contravencao = Crime(0, 0, 0, 5, 0, 0);
    contravencao.MinDias = 15;
    contravencao.Contravencao = true;
    struct Linha {
        int anos;
        bool reincidente;
        TRegime regime;
    };
    for (const Linha& l : {Linha{5, false, TRegime::Semiaberto},
                           Linha{1, true, TRegime::Semiaberto}, Linha{1, false, TRegime::Aberto}}) {
        SCOPED_TRACE(std::to_string(l.anos) + (l.reincidente ? " reincidente" : ""));
        const TResultadoCabimento r = CalculaCabimento(Caso(
            {contravencao}, TConcurso::Nenhum, Sentenca(l.anos, 0, 0, PrisaoSimples),
            l.reincidente ? TReincidenciaCabimento::NaoDolosa : TReincidenciaCabimento::Nenhuma));
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Regime.Regime, l.regime);
        EXPECT_FALSE(r.Regime.SemiabertoSeFavoraveis);
        EXPECT_EQ(r.Juizado.Cabimento, TCabimento::CabeEmTese) << "toda contravenção";
        if (r.Sursis.Cabimento == TCabimento::CabeEmTese) {
            EXPECT_EQ(r.PeriodoDeProvaDe, 1);
            EXPECT_EQ(r.PeriodoDeProvaAte, 3);
        }
    }
}

// The substituição's and the sursis's lines on the pena aplicada, and the culposo's
// substituição whatever the pena (art. 44, I, CP).
TEST(Cabimento, SubstituicaoESursisPelaPena) {
    struct Linha {
        int anos, meses, dias;
        bool culposo;
        TVeredito substituicao, sursis;
        int de, ate;
    };
    const auto indicada = Cabe({SoSeNaoIndicadaASubstituicao});
    const auto especialIndicada = Cabe({SoSeMaiorDeSetentaOuSaude, SoSeNaoIndicadaASubstituicao});
    const Linha linhas[] = {
        {2, 0, 0, false, Cabe(), indicada, 2, 4},
        {2, 0, 1, false, Cabe(), especialIndicada, 4, 6},
        {4, 0, 0, false, Cabe(), especialIndicada, 4, 6},
        {4, 0, 1, false, NaoCabe({PenaAcimaDeQuatroAnos}), NaoCabe({PenaAcimaDeQuatroAnos}), 0, 0},
        {4, 0, 1, true, Cabe(), NaoCabe({PenaAcimaDeQuatroAnos}), 0, 0},
        {3, 0, 0, true, Cabe(), especialIndicada, 4, 6},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::to_string(l.anos) + "a" + std::to_string(l.dias) + "d" +
                     (l.culposo ? " culposo" : ""));
        TCrimeImputado crime = Crime(1, 0, 0, 10, 0, 0);
        crime.Culposo = l.culposo;
        const TResultadoCabimento r = CalculaCabimento(
            Caso({crime}, TConcurso::Nenhum, Sentenca(l.anos, l.meses, l.dias, Detencao)));
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Substituicao, l.substituicao);
        EXPECT_EQ(r.Sursis, l.sursis);
        EXPECT_EQ(r.PeriodoDeProvaDe, l.de);
        EXPECT_EQ(r.PeriodoDeProvaAte, l.ate);
    }
}

// Each kind of violência bars what its law names: a culposo row's nothing, the doméstica
// without violência only the ANPP, Maria da Penha the Lei 9.099/95.
TEST(Cabimento, ViolenciaEDomestica) {
    struct Linha {
        const char* nome;
        bool violencia, culposo, mariaDaPenha, domestica;
        TVeredito juizado, anpp, suspensao, substituicao;
    };
    const Linha linhas[] = {
        {"nenhuma", false, false, false, false, Cabe(), Cabe({SoSeAfastadaATransacao}), Cabe(),
         Cabe()},
        {"violência dolosa", true, false, false, false, Cabe(), NaoCabe({ViolenciaOuGraveAmeaca}),
         Cabe(), NaoCabe({ViolenciaOuGraveAmeacaNaSubstituicao})},
        {"violência culposa", true, true, false, false, Cabe(), Cabe({SoSeAfastadaATransacao}),
         Cabe(), Cabe()},
        {"doméstica sem violência", false, false, false, true, Cabe(),
         NaoCabe({ViolenciaDomesticaOuGenero}), Cabe(), Cabe()},
        {"Maria da Penha sem violência", false, false, true, false, NaoCabe({MariaDaPenha}),
         NaoCabe({ViolenciaDomesticaOuGenero}), NaoCabe({MariaDaPenha}), Cabe()},
        {"Maria da Penha com violência", true, false, true, true, NaoCabe({MariaDaPenha}),
         NaoCabe({ViolenciaOuGraveAmeaca, ViolenciaDomesticaOuGenero}), NaoCabe({MariaDaPenha}),
         NaoCabe({ViolenciaOuGraveAmeacaNaSubstituicao, ViolenciaContraAMulher})},
        {"Maria da Penha, violência culposa", true, true, true, true, NaoCabe({MariaDaPenha}),
         NaoCabe({ViolenciaDomesticaOuGenero}), NaoCabe({MariaDaPenha}), Cabe()},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.nome);
        TCrimeImputado crime = Crime(0, 3, 0, 1, 0, 0);
        crime.Violencia = l.violencia;
        crime.Culposo = l.culposo;
        crime.MariaDaPenha = l.mariaDaPenha;
        crime.ViolenciaDomesticaOuGenero = l.domestica;
        const TResultadoCabimento r =
            CalculaCabimento(Caso({crime}, TConcurso::Nenhum, Sentenca(0, 6, 0, Detencao)));
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Juizado, l.juizado);
        EXPECT_EQ(r.Transacao, l.juizado);
        EXPECT_EQ(r.Anpp, l.anpp);
        EXPECT_EQ(r.SursisProcessual, l.suspensao);
        EXPECT_EQ(r.Substituicao, l.substituicao);
    }
}

// A crime and a violência in another row: the case's verdicts read every row.
TEST(Cabimento, FatosDeQualquerLinha) {
    TCrimeImputado leve = Crime(0, 1, 0, 0, 6, 0);
    TCrimeImputado violento = Crime(0, 3, 0, 1, 0, 0);
    violento.Violencia = true;
    const TResultadoCabimento r =
        CalculaCabimento(Caso({leve, violento}, TConcurso::Material, Sentenca(0, 6, 0, Detencao)));
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    EXPECT_EQ(r.Anpp, NaoCabe({ViolenciaOuGraveAmeaca}));
    EXPECT_EQ(r.Substituicao, NaoCabe({ViolenciaOuGraveAmeacaNaSubstituicao}));
    // Only every row culposo frees the substituição from the pena's limit.
    TCrimeImputado culposo = Crime(1, 0, 0, 10, 0, 0);
    culposo.Culposo = true;
    TCrimeImputado doloso = Crime(0, 1, 0, 0, 6, 0);
    const TResultadoCabimento misto =
        CalculaCabimento(Caso({culposo, doloso}, TConcurso::Material, Sentenca(5, 0, 0, Detencao)));
    ASSERT_TRUE(misto.Sucesso) << misto.Erro;
    EXPECT_EQ(misto.Substituicao, NaoCabe({PenaAcimaDeQuatroAnos}));
}

// The fractions of the concurso on the mínima by the number of crimes: the formal's table and
// the continuado's (Súmula 659 STJ), on a mínima of 600 dias; the máxima always 1/2 or 2/3.
TEST(Cabimento, FracoesDoConcurso) {
    struct Linha {
        TConcurso concurso;
        int n;
        std::int64_t umSexto, peloNumero, maxima;
    };
    using enum TConcurso;
    const Linha linhas[] = {
        {Formal, 2, 700, 700, 1080},      {Formal, 3, 700, 720, 1080},
        {Formal, 4, 700, 750, 1080},      {Formal, 5, 700, 800, 1080},
        {Formal, 6, 700, 900, 1080},      {Formal, 7, 700, 900, 1080},
        {Formal, 999, 700, 900, 1080},    {Continuado, 2, 700, 700, 1200},
        {Continuado, 3, 700, 720, 1200},  {Continuado, 4, 700, 750, 1200},
        {Continuado, 5, 700, 800, 1200},  {Continuado, 6, 700, 900, 1200},
        {Continuado, 7, 700, 1000, 1200}, {Continuado, 20, 700, 1000, 1200},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::string(RotuloDoConcurso(l.concurso)) + ", " + std::to_string(l.n));
        TCrimeImputado crime = Crime(1, 8, 0, 2, 0, 0); // 600 a 720 dias
        crime.Quantidade = l.n;
        TCasoCabimento caso = Caso({crime}, l.concurso);
        const TResultadoCabimento umSexto = CalculaCabimento(caso);
        caso.Leituras.Fracao = TFracaoNoConcurso::PeloNumeroDeCrimes;
        const TResultadoCabimento peloNumero = CalculaCabimento(caso);
        ASSERT_TRUE(umSexto.Sucesso && peloNumero.Sucesso);
        EXPECT_EQ(umSexto.Minima, l.umSexto);
        EXPECT_EQ(peloNumero.Minima, l.peloNumero);
        EXPECT_EQ(umSexto.Maxima, l.maxima);
        EXPECT_EQ(peloNumero.Maxima, l.maxima);
        EXPECT_EQ(umSexto.NumeroDeCrimes, l.n);
    }
}

// Each reading, set to its other value, flips exactly the verdicts OutrasLeituras named,
// and names the reading back: the other value's OutrasLeituras points to the default.
TEST(Cabimento, CadaLeituraMudaOQueAnuncia) {
    for (const TCasoCabimentoResolvido& caso : CasosCabimento()) {
        SCOPED_TRACE(caso.Nome);
        const TResultadoCabimento base = CalculaCabimento(caso.Entrada);
        for (const TOutraLeitura& o : base.OutrasLeituras) {
            TCasoCabimento outro = caso.Entrada;
            switch (o.Leitura) {
            case TLeitura::Fracao:
                outro.Leituras.Fracao = TFracaoNoConcurso::PeloNumeroDeCrimes;
                break;
            case TLeitura::Juizado:
                outro.Leituras.Juizado = TJuizadoNoConcurso::CadaInfracao;
                break;
            case TLeitura::Aumentos:
                outro.Leituras.Aumentos = TCausasDeAumento::SoAMaior;
                break;
            case TLeitura::MultaAlternativa:
                outro.Leituras.MultaAlternativa = TMultaAlternativaNoConcurso::TambemNoConcurso;
                break;
            }
            const TResultadoCabimento r = CalculaCabimento(outro);
            const TVeredito* v[] = {&r.Juizado, &r.Transacao, &r.Anpp, &r.SursisProcessual};
            EXPECT_EQ(v[static_cast<int>(o.Medida)]->Cabimento, o.Cabimento);
            const TCabimento antes = o.Cabimento == TCabimento::CabeEmTese ? TCabimento::NaoCabe
                                                                           : TCabimento::CabeEmTese;
            EXPECT_NE(std::find(r.OutrasLeituras.begin(), r.OutrasLeituras.end(),
                                TOutraLeitura{o.Leitura, o.Medida, antes}),
                      r.OutrasLeituras.end());
        }
    }
}

// Enunciado 120 FONAJE looks at each crime; a contravenção in the concurso never counts
// against the Juizado, under either reading.
TEST(Cabimento, JuizadoCadaInfracaoIgnoraAContravencao) {
    TCrimeImputado crime = Crime(0, 6, 0, 2, 0, 0);
    TCrimeImputado contravencao = Crime(0, 0, 0, 5, 0, 0);
    contravencao.MinDias = 15;
    contravencao.Contravencao = true;
    TCasoCabimento caso = Caso({crime, contravencao}, TConcurso::Material);
    const TResultadoCabimento soma = CalculaCabimento(caso);
    ASSERT_TRUE(soma.Sucesso) << soma.Erro;
    EXPECT_EQ(soma.Maxima, 720 + 1800);
    EXPECT_EQ(soma.Juizado, NaoCabe({PenaMaximaAcimaDeDoisAnos}));
    caso.Leituras.Juizado = TJuizadoNoConcurso::CadaInfracao;
    const TResultadoCabimento cada = CalculaCabimento(caso);
    EXPECT_EQ(cada.Juizado, Cabe());
    EXPECT_EQ(cada.Transacao, Cabe());
    EXPECT_EQ(cada.Anpp, Cabe({SoSeAfastadaATransacao}));
    const std::vector<TOutraLeitura> pelaSoma{
        {TLeitura::Juizado, TMedida::Juizado, TCabimento::NaoCabe},
        {TLeitura::Juizado, TMedida::Transacao, TCabimento::NaoCabe}};
    EXPECT_EQ(cada.OutrasLeituras, pelaSoma);
}

// In a concurso with TambemNoConcurso the multa alternativa's row is zero in the mínima and
// the transação's máxima, also as the gravest of an exasperação; the Juizado's máxima keeps
// it.
TEST(Cabimento, MultaAlternativaNoConcursoFormal) {
    TCrimeImputado comMulta = Crime(1, 0, 0, 3, 0, 0);
    comMulta.MultaAlternativa = true;
    TCrimeImputado semMulta = Crime(0, 2, 0, 0, 6, 0);
    TCasoCabimento caso = Caso({comMulta, semMulta}, TConcurso::Formal);
    const TResultadoCabimento so = CalculaCabimento(caso);
    ASSERT_TRUE(so.Sucesso) << so.Erro;
    EXPECT_EQ(so.Minima, 420);  // 360 × 7/6, below the sum 420: equal
    EXPECT_EQ(so.Maxima, 1260); // min(1.080 × 3/2, 1.260)
    EXPECT_EQ(so.MaximaTransacao, 1260);
    caso.Leituras.MultaAlternativa = TMultaAlternativaNoConcurso::TambemNoConcurso;
    const TResultadoCabimento tambem = CalculaCabimento(caso);
    EXPECT_EQ(tambem.Minima, 60);           // min(60 × 7/6 = 70, 0 + 60)
    EXPECT_EQ(tambem.Maxima, 1260);         // never zeroed
    EXPECT_EQ(tambem.MaximaTransacao, 180); // min(180 × 3/2 = 270, 0 + 180)
    EXPECT_EQ(tambem.Transacao, Cabe());
    EXPECT_EQ(tambem.Juizado, NaoCabe({PenaMaximaAcimaDeDoisAnos}));
    EXPECT_EQ(tambem.Anpp, Cabe());
    EXPECT_EQ(tambem.PrestacaoDeServicosDe, 20);
    EXPECT_EQ(tambem.PrestacaoDeServicosAte, 40);
}

// The mínima takes the diminuição's larger end and the aumento's smaller; the máxima the
// others; the tentativa 2/3 and 1/3.
TEST(Cabimento, ExtremosDasCausas) {
    TCrimeImputado crime = Crime(5, 0, 0, 15, 0, 0); // 1.800 a 5.400
    crime.Causas = {Diminuicao({1, 6}, {2, 3}), Aumento({1, 6}, {1, 2})};
    const TResultadoCabimento r = CalculaCabimento(Caso({crime}));
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    EXPECT_EQ(r.Penas[0].Minima, 700);  // 1.800 × 1/3 × 7/6
    EXPECT_EQ(r.Penas[0].Maxima, 6750); // 5.400 × 5/6 × 3/2
    crime.Tentativa = true;
    const TResultadoCabimento tentado = CalculaCabimento(Caso({crime}));
    EXPECT_EQ(tentado.Penas[0].Minima, 233); // 700 / 3 = 233,3…
    EXPECT_EQ(tentado.Penas[0].Maxima, 4500);
    // The triplo is the largest aumento; 6 causas, the tentativa counting, the most.
    TCrimeImputado seis = Crime(0, 0, 0, 0, 1, 0);
    seis.MinDias = 1;
    seis.Causas = std::vector<TCausa>(5, Aumento({3, 1}, {3, 1}));
    seis.Tentativa = true;
    const TResultadoCabimento muitas = CalculaCabimento(Caso({seis}));
    ASSERT_TRUE(muitas.Sucesso) << muitas.Erro;
    EXPECT_EQ(muitas.Penas[0].Minima, 341);   // 1 × 4^5 / 3 = 341,3…
    EXPECT_EQ(muitas.Penas[0].Maxima, 20480); // 30 × 4^5 × 2/3
}

// The largest row the fields allow, each causa at its largest, twenty rows of 999 crimes in
// concurso material: exact, and within 64 bits.
TEST(Cabimento, MaioresValores) {
    TCrimeImputado crime = Crime(999, 11, 0, 999, 11, 0);
    crime.MinDias = crime.MaxDias = 29;
    crime.Causas = std::vector<TCausa>(6, Aumento({3, 1}, {3, 1}));
    crime.Quantidade = 999;
    const TResultadoCabimento r =
        CalculaCabimento(Caso(std::vector<TCrimeImputado>(20, crime), TConcurso::Material));
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    const std::int64_t linha = 359999LL * 4096;
    EXPECT_EQ(r.Penas[0].Minima, linha);
    EXPECT_EQ(r.Maxima, linha * 999 * 20);
    EXPECT_EQ(r.NumeroDeCrimes, 19980);
    // Primes in every denominator: the exact product, floored once.
    TCrimeImputado primos = Crime(999, 11, 0, 999, 11, 0);
    primos.MinDias = primos.MaxDias = 29;
    primos.Causas = {Aumento({997, 997}, {2990, 997}), Aumento({1, 991}, {1, 991}),
                     Aumento({1, 983}, {1, 983}),      Diminuicao({1, 977}, {1, 977}),
                     Diminuicao({1, 971}, {1, 971}),   Aumento({2, 967}, {2, 967})};
    const TResultadoCabimento p = CalculaCabimento(Caso({primos}));
    ASSERT_TRUE(p.Sucesso) << p.Erro;
    __extension__ using I = __int128;
    const I num = I{359999} * 1994 * 992 * 984 * 976 * 970 * 969;
    const I den = I{997} * 991 * 983 * 977 * 971 * 967;
    EXPECT_EQ(p.Penas[0].Minima, static_cast<std::int64_t>(num / den));
}

} // namespace
