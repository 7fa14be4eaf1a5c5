// The texts: every fixed text where the answer needs it, the arithmetic of the memória as a
// reader checks it, the warning on every answer, and the memória item.
#include "cabimento/cabimento.h"
#include "cabimento/cabimento_memoria.h"
#include "cabimento/cabimento_texto.h"
#include "comum/memoria.h"

#include "casos_cabimento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vereda;
using namespace vereda::casos;

namespace {

const std::string Aviso =
    "Vedações de leis especiais não são consideradas nesta versão; confira-as à parte: entre "
    "elas, art. 90-A Lei 9.099/95 (Justiça Militar), art. 44 Lei 11.343/2006 (sursis no "
    "tráfico), art. 291, § 1º, CTB (transação) e art. 226, § 1º, Lei 8.069/90 (crimes contra "
    "criança ou adolescente).";

TCasoCabimento Exemplo(std::string_view nome) {
    for (const TCasoCabimentoResolvido& caso : CasosCabimento())
        if (caso.Nome == nome)
            return caso.Entrada;
    ADD_FAILURE() << "sem o exemplo " << nome;
    return {};
}

bool Tem(const std::vector<std::string>& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

// The line of a measure: the one that starts with its name.
std::string LinhaDa(const std::vector<std::string>& linhas, TMedida m) {
    const std::string nome = std::string(NomeDaMedida(m)) + ": ";
    for (const std::string& linha : linhas)
        if (linha.starts_with(nome))
            return linha;
    return "";
}

// A few texts as the law's tables give them, accents and all.
TEST(CabimentoTextos, TextosFixos) {
    EXPECT_EQ(NomeDaMedida(TMedida::Anpp), "Acordo de não persecução penal (art. 28-A CPP)");
    EXPECT_EQ(NomeDaMedida(TMedida::Regime),
              "Regime inicial (art. 33, § 2º, CP; art. 387, § 2º, CPP)");
    // Each measure cites its own article; Súmula 243 STJ only where there is a concurso.
    EXPECT_EQ(TextoDoMotivo(TMotivoCabimento::ViolenciaOuGraveAmeaca),
              "crime doloso com violência ou grave ameaça à pessoa (art. 28-A, caput, CPP)");
    EXPECT_EQ(TextoDoMotivo(TMotivoCabimento::ViolenciaOuGraveAmeacaNaSubstituicao),
              "crime doloso com violência ou grave ameaça à pessoa (art. 44, I, CP)");
    EXPECT_EQ(TextoDoMotivo(TMotivoCabimento::PenaMinimaAcimaDeUmAno),
              "pena mínima acima de 1 ano (art. 89 Lei 9.099/95)");
    EXPECT_EQ(TextoDoMotivo(TMotivoCabimento::PenaMinimaAcimaDeUmAnoNoConcurso),
              "pena mínima acima de 1 ano (art. 89 Lei 9.099/95; Súmula 243 STJ)");
    EXPECT_EQ(TextoDoMotivo(TMotivoCabimento::MariaDaPenha),
              "violência doméstica e familiar contra a mulher: não se aplica a Lei 9.099/95 (art. "
              "41 Lei 11.340/2006; Súmula 536 STJ)");
    EXPECT_EQ(TextoDaCondicao(TCondicaoCabimento::SoSeNaoIndicadaASubstituicao),
              "só se não indicada a substituição por restritivas de direitos (art. 77, III, CP)");
    EXPECT_EQ(RequisitosSubjetivos(TMedida::SursisProcessual),
              (std::vector<std::string_view>{
                  "acusado não processado por outro crime (art. 89, caput, Lei 9.099/95)",
                  "culpabilidade, antecedentes, conduta social e personalidade do agente, motivos "
                  "e circunstâncias autorizam o benefício (art. 89 Lei 9.099/95; art. 77, II, "
                  "CP)"}));
    EXPECT_TRUE(RequisitosSubjetivos(TMedida::Juizado).empty());
    EXPECT_EQ(NomeDaLeitura(TLeitura::Aumentos),
              "Várias causas de aumento (art. 68, parágrafo único, CP)");
    EXPECT_EQ(RotuloDaLeitura(TLeitura::Fracao, 0), "1/6 (STJ, Informativo 867; Súmula 723 STF)");
    EXPECT_EQ(RotuloDaLeitura(TLeitura::MultaAlternativa, 1),
              "conta como zero também no concurso (STJ, RHC 54.429)");
    EXPECT_EQ(RotuloDoConcurso(TConcurso::Continuado), "Crime continuado (art. 71 CP)");
    EXPECT_EQ(RotuloDaReincidencia(TReincidenciaCabimento::DolosaMesmoCrime),
              "Reincidente em crime doloso, no mesmo crime (art. 44, § 3º, CP)");
    EXPECT_EQ(RotuloDaEspecie(TEspecie::PrisaoSimples),
              "Prisão simples (contravenção, art. 5º LCP)");
    EXPECT_EQ(RotuloMultaAlternativa,
              "Pena privativa cominada alternativamente à multa (\"ou multa\")");
}

// Every value has its text, and a value outside an enum an empty one, never a crash.
TEST(CabimentoTextos, CadaValorTemTexto) {
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(NomeDaMedida(static_cast<TMedida>(i)).empty()) << i;
        EXPECT_EQ(RequisitosSubjetivos(static_cast<TMedida>(i)).empty(), i == 0) << i;
    }
    for (int i = 0; i < 15; ++i)
        EXPECT_FALSE(TextoDoMotivo(static_cast<TMotivoCabimento>(i)).empty()) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(TextoDaCondicao(static_cast<TCondicaoCabimento>(i)).empty()) << i;
        EXPECT_FALSE(NomeDaLeitura(static_cast<TLeitura>(i)).empty()) << i;
        EXPECT_NE(RotuloDaLeitura(static_cast<TLeitura>(i), 0),
                  RotuloDaLeitura(static_cast<TLeitura>(i), 1));
        EXPECT_FALSE(RotuloDoConcurso(static_cast<TConcurso>(i)).empty()) << i;
        EXPECT_FALSE(RotuloDaReincidencia(static_cast<TReincidenciaCabimento>(i)).empty()) << i;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(RotuloDaEspecie(static_cast<TEspecie>(i)).empty()) << i;
    EXPECT_TRUE(NomeDaMedida(static_cast<TMedida>(7)).empty());
    EXPECT_TRUE(TextoDoMotivo(static_cast<TMotivoCabimento>(-1)).empty());
    EXPECT_TRUE(RequisitosSubjetivos(static_cast<TMedida>(99)).empty());
    EXPECT_TRUE(RotuloDaLeitura(TLeitura::Fracao, 2).empty());
    EXPECT_TRUE(RotuloDaEspecie(static_cast<TEspecie>(3)).empty());
}

// Each measure's line shows its verdict with every reason, or its conditions, and a measure
// that cabe em tese is followed by its notes and each subjective requirement.
TEST(CabimentoTextos, CadaVereditoComSeusTextos) {
    for (const TCasoCabimentoResolvido& caso : CasosCabimento()) {
        SCOPED_TRACE(caso.Nome);
        const TResultadoCabimento r = CalculaCabimento(caso.Entrada);
        const std::vector<std::string> linhas = LinhasCabimento(caso.Entrada, r);
        ASSERT_FALSE(linhas.empty());
        EXPECT_EQ(linhas.back(), Aviso);
        std::vector<std::pair<TMedida, const TVeredito*>> medidas{
            {TMedida::Juizado, &r.Juizado},
            {TMedida::Transacao, &r.Transacao},
            {TMedida::Anpp, &r.Anpp},
            {TMedida::SursisProcessual, &r.SursisProcessual}};
        if (r.ComSentenca) {
            medidas.push_back({TMedida::Substituicao, &r.Substituicao});
            medidas.push_back({TMedida::Sursis, &r.Sursis});
        }
        for (const auto& [medida, v] : medidas) {
            const std::string linha = LinhaDa(linhas, medida);
            ASSERT_FALSE(linha.empty()) << NomeDaMedida(medida);
            const bool cabe = v->Cabimento == TCabimento::CabeEmTese;
            EXPECT_NE(linha.find(cabe ? ": cabe em tese (" : ": não cabe: "), std::string::npos)
                << linha;
            for (const TMotivoCabimento m : v->Motivos)
                EXPECT_NE(linha.find(TextoDoMotivo(m)), std::string::npos) << linha;
            for (const TCondicaoCabimento c : v->Condicoes)
                EXPECT_NE(linha.find(TextoDaCondicao(c)), std::string::npos) << linha;
            for (const std::string_view requisito : RequisitosSubjetivos(medida))
                EXPECT_EQ(
                    Tem(linhas, "  Requisito subjetivo, não avaliado: " + std::string(requisito)),
                    cabe);
        }
        if (r.ComSentenca) {
            EXPECT_FALSE(LinhaDa(linhas, TMedida::Regime).empty());
        }
    }
}

// The notes that follow from an answer, with its numbers.
TEST(CabimentoTextos, Notas) {
    const auto linhas = [](std::string_view nome) {
        const TCasoCabimento caso = Exemplo(nome);
        return LinhasCabimento(caso, CalculaCabimento(caso));
    };
    const auto furto = linhas("furto_qualificado_tentado");
    EXPECT_TRUE(Tem(furto, "  prestação de serviços à comunidade de 2 meses e 20 dias a 5 meses e "
                           "10 dias (pena mínima diminuída de dois terços a um terço, art. 28-A, "
                           "III, CPP)"));
    EXPECT_TRUE(Tem(furto, "  período de prova de 2 a 4 anos (art. 89 Lei 9.099/95)"));
    EXPECT_TRUE(Tem(furto, "  pena acima de 1 ano: uma restritiva de direitos e multa, ou duas "
                           "restritivas de direitos (art. 44, § 2º, CP)"));
    EXPECT_TRUE(Tem(furto, "  período de prova de 2 a 4 anos (art. 77 CP)"));
    EXPECT_EQ(LinhaDa(furto, TMedida::Anpp),
              "Acordo de não persecução penal (art. 28-A CPP): cabe em tese (pena mínima 8 meses "
              "< 4 anos)");
    EXPECT_EQ(LinhaDa(furto, TMedida::Juizado),
              "Juizado Especial Criminal: infração de menor potencial ofensivo (arts. 60 e 61 Lei "
              "9.099/95): não cabe: pena máxima acima de 2 anos (art. 61 Lei 9.099/95): 5 anos e "
              "4 meses");
    EXPECT_EQ(LinhaDa(furto, TMedida::Sursis),
              "Suspensão condicional da pena (art. 77 CP): cabe em tese (pena aplicada 1 ano e 4 "
              "meses ≤ 2 anos); depende de: só se não indicada a substituição por restritivas de "
              "direitos (art. 77, III, CP)");
    EXPECT_EQ(LinhaDa(furto, TMedida::Regime),
              "Regime inicial (art. 33, § 2º, CP; art. 387, § 2º, CPP): aberto (pena considerada "
              "1 ano e 4 meses, reclusão)");

    const auto contravencao = linhas("contravencao");
    EXPECT_TRUE(Tem(contravencao, "  período de prova de 1 a 3 anos (art. 11 LCP)"));
    EXPECT_TRUE(Tem(contravencao, "  pena até 1 ano: multa ou uma restritiva de direitos (art. "
                                  "44, § 2º, CP)"));
    EXPECT_TRUE(Tem(contravencao, "  prestação de serviços à comunidade só na pena acima de 6 "
                                  "meses (art. 46 CP)"));
    const auto multa = linhas("reincidente_no_mesmo_crime_so_a_multa");
    EXPECT_TRUE(Tem(multa, "  a condenação anterior só a multa não impede (art. 77, § 1º, CP)"));
    EXPECT_EQ(LinhaDa(multa, TMedida::Regime),
              "Regime inicial (art. 33, § 2º, CP; art. 387, § 2º, CPP): fechado; semiaberto se "
              "favoráveis as circunstâncias judiciais (Súmula 269 STJ) (pena considerada 1 ano, "
              "reclusão, reincidente)");

    // Maria da Penha without violência: the substituição cabe, without the cesta básica.
    TCasoCabimento mp = Caso({Crime(0, 3, 0, 1, 0, 0, {TMarca::MariaDaPenha})}, TConcurso::Nenhum,
                             Sentenca(0, 8, 0, TEspecie::Detencao));
    EXPECT_TRUE(Tem(LinhasCabimento(mp, CalculaCabimento(mp)),
                    "  vedadas a cesta básica, outras prestações pecuniárias e a multa isolada "
                    "(art. 17 Lei 11.340/2006)"));
    // The sursis of art. 77, § 2º.
    TCasoCabimento especial =
        Caso({Crime(1, 0, 0, 8, 0, 0)}, TConcurso::Nenhum, Sentenca(3, 0, 0, TEspecie::Reclusao));
    EXPECT_TRUE(Tem(LinhasCabimento(especial, CalculaCabimento(especial)),
                    "  período de prova de 4 a 6 anos (art. 77, § 2º, CP)"));
}

// The readings that would flip a verdict are named with the other value.
TEST(CabimentoTextos, LeiturasQueMudariam) {
    const TCasoCabimento caso = Exemplo("material_com_multa_alternativa");
    const auto linhas = LinhasCabimento(caso, CalculaCabimento(caso));
    EXPECT_TRUE(Tem(linhas, "Com a outra leitura de \"Juizado no concurso\", cada infração "
                            "isoladamente (Enunciado 120 FONAJE): Juizado Especial Criminal: "
                            "infração de menor potencial ofensivo (arts. 60 e 61 Lei 9.099/95): "
                            "cabe em tese; Transação penal (art. 76 Lei 9.099/95): cabe em tese"));
    EXPECT_TRUE(Tem(linhas, "Com a outra leitura de \"Multa alternativa no concurso\", conta como "
                            "zero também no concurso (STJ, RHC 54.429): Transação penal (art. 76 "
                            "Lei 9.099/95): cabe em tese"));
    TCasoCabimento outro = caso;
    outro.Leituras.MultaAlternativa = TMultaAlternativaNoConcurso::TambemNoConcurso;
    EXPECT_TRUE(Tem(LinhasCabimento(outro, CalculaCabimento(outro)),
                    "Com a outra leitura de \"Multa alternativa no concurso\", conta como zero só "
                    "no crime único: Transação penal (art. 76 Lei 9.099/95): não cabe"));
    const TCasoCabimento semMudanca = Exemplo("furto_qualificado_tentado");
    EXPECT_TRUE(Tem(LinhasCabimento(semMudanca, CalculaCabimento(semMudanca)),
                    "Nenhuma outra leitura mudaria as medidas anteriores à sentença."));
}

// The memória: each row's cascade with its factors, the exact product and the floor of
// art. 11 CP; the concurso's exasperação, its floor and its cap.
TEST(CabimentoTextos, ContasDaMemoria) {
    const auto detalhes = [](std::string_view nome) {
        const TCasoCabimento caso = Exemplo(nome);
        return DetalhesCabimento(caso, CalculaCabimento(caso));
    };
    const auto tentativa = detalhes("tentativa_com_fracao_de_dia");
    EXPECT_TRUE(Tem(tentativa, "Crime 1: pena cominada de 7 meses e 1 dia a 1 ano, 5 meses e 1 "
                               "dia; tentativa"));
    EXPECT_TRUE(Tem(tentativa, "  Pena mínima: 211 dias × 1/3 (tentativa, diminuição de 2/3) = "
                               "211/3 = 70,333… → 70 dias (art. 11 CP) = 2 meses e 10 dias"));
    EXPECT_TRUE(Tem(tentativa, "  Pena máxima: 511 dias × 2/3 (tentativa, diminuição de 1/3) = "
                               "1.022/3 = 340,666… → 340 dias (art. 11 CP) = 11 meses e 10 dias"));
    const auto cascata = detalhes("arredonda_so_no_fim");
    EXPECT_TRUE(Tem(cascata, "  Pena mínima: 361 dias × 3/2 (aumento de 1/2) × 2/3 (diminuição "
                             "de 1/3) = 361 dias = 1 ano e 1 dia"));
    const auto formal = detalhes("formal_limitado_pela_soma");
    EXPECT_TRUE(Tem(formal, "Concurso formal (art. 70 CP), 2 crimes"));
    EXPECT_TRUE(Tem(formal, "  Pena mínima: a mais grave, 241 dias × 7/6 (aumento de 1/6) = "
                            "1.687/6 = 281,166… → 281 dias (art. 11 CP) = 9 meses e 11 dias; soma "
                            "241 + 10 = 251 dias; limitada à soma (art. 70, parágrafo único, CP) "
                            "= 251 dias = 8 meses e 11 dias"));
    // Within the sum, the exasperação's days are the total: the sum's days are not given the
    // total's anos and meses.
    const auto continuado = detalhes("continuado_cinco_vezes");
    EXPECT_TRUE(Tem(continuado, "  Pena mínima: a mais grave, 1.080 dias × 7/6 (aumento de 1/6) = "
                                "1.260 dias = 3 anos e 6 meses; soma 1.080 × 5 = 5.400 dias"));
    EXPECT_TRUE(Tem(continuado, "  Pena máxima: a mais grave, 3.600 dias × 5/3 (aumento de 2/3) = "
                                "6.000 dias = 16 anos e 8 meses; soma 3.600 × 5 = 18.000 dias"));
    const auto leituras = detalhes("dois_aumentos");
    EXPECT_TRUE(Tem(leituras, "Leitura: Várias causas de aumento (art. 68, parágrafo único, CP): "
                              "todas as causas aplicadas"));
    const auto multa = detalhes("material_com_multa_alternativa");
    EXPECT_TRUE(Tem(multa, "  Pena mínima: 180 × 2 = 360 dias = 1 ano"));
    // The verdicts follow the arithmetic, as in the answer.
    EXPECT_FALSE(LinhaDa(multa, TMedida::SursisProcessual).empty());
}

TEST(CabimentoTextos, RegrasComALeiEOAviso) {
    const std::vector<std::string> regras = RegrasCabimento();
    EXPECT_EQ(regras.back(), Aviso);
    for (const std::string& regra : regras)
        EXPECT_FALSE(regra.empty());
    const auto fala = [&](std::string_view trecho) {
        return std::any_of(regras.begin(), regras.end(), [&](const std::string& r) {
            return r.find(trecho) != std::string::npos;
        });
    };
    for (const char* lei : {"Súmula 659 STJ", "Súmulas 243 STJ e 723 STF", "Art. 11 CP",
                            "Enunciado 120 FONAJE", "Súmula 536 STJ", "Súmula 588 STJ",
                            "Súmula 269 STJ", "art. 387, § 2º, CPP", "art. 68, parágrafo único"})
        EXPECT_TRUE(fala(lei)) << lei;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(fala(RotuloDaLeitura(static_cast<TLeitura>(i), 0))) << i;
        EXPECT_TRUE(fala(RotuloDaLeitura(static_cast<TLeitura>(i), 1))) << i;
    }
}

// A cabimento is a cálculo of its own with the memória's detail and, once, its rules; a
// repeat replaces it, another reading adds another, a refusal writes nothing.
TEST(CabimentoMemoria, CalculoProprio) {
    TMemoria memoria;
    const TCasoCabimento caso = Exemplo("furto_qualificado_tentado");
    memoria.Registra(ItemDoCabimento(caso));
    std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 2u);
    EXPECT_EQ(secoes[0].Titulo, "Cálculo 1 — Cabimento");
    EXPECT_EQ(secoes[0].Linhas, DetalhesCabimento(caso, CalculaCabimento(caso)));
    for (const std::string& regra : RegrasCabimento())
        EXPECT_EQ(std::count(secoes[1].Linhas.begin(), secoes[1].Linhas.end(), regra), 1) << regra;

    memoria.Registra(ItemDoCabimento(caso));
    EXPECT_EQ(memoria.Secoes().size(), 2u);
    TCasoCabimento outraLeitura = caso;
    outraLeitura.Leituras.Aumentos = TCausasDeAumento::SoAMaior;
    memoria.Registra(ItemDoCabimento(outraLeitura));
    TCasoCabimento recusado = caso;
    recusado.Crimes.clear();
    memoria.Registra(ItemDoCabimento(recusado));
    secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 3u);
    EXPECT_EQ(secoes[1].Titulo, "Cálculo 2 — Cabimento");
    for (const std::string& regra : RegrasCabimento())
        EXPECT_EQ(std::count(secoes[2].Linhas.begin(), secoes[2].Linhas.end(), regra), 1);
}

TEST(CabimentoMemoria, MesmaEntradaOlhaTudo) {
    const TCabimentoMemoria base = ItemDoCabimento(Exemplo("roubo_majorado_com_detracao"));
    EXPECT_TRUE(base.MesmaEntrada(base));
    const std::vector<void (*)(TCasoCabimento&)> mudancas{
        [](TCasoCabimento& c) {
            c.Crimes[0].Causas[0].Ate = {2, 3};
        },
        [](TCasoCabimento& c) { c.Crimes[0].Culposo = true; },
        [](TCasoCabimento& c) { c.Crimes[0].MaxDias = 1; },
        [](TCasoCabimento& c) { c.Reincidencia = TReincidenciaCabimento::NaoDolosa; },
        [](TCasoCabimento& c) { c.Sentenca->Detracao = 1; },
        [](TCasoCabimento& c) { c.Sentenca.reset(); },
        [](TCasoCabimento& c) { c.Leituras.Fracao = TFracaoNoConcurso::PeloNumeroDeCrimes; },
        [](TCasoCabimento& c) { c.Crimes.push_back(c.Crimes[0]); },
    };
    for (std::size_t i = 0; i < mudancas.size(); ++i) {
        TCasoCabimento outro = base.Entrada;
        mudancas[i](outro);
        EXPECT_FALSE(base.MesmaEntrada(ItemDoCabimento(outro))) << i;
    }
}

} // namespace
