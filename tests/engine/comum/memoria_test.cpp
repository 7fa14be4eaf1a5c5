#include "comum/memoria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "campos.h"
#include "execucao/execucao_texto.h"

namespace vereda {
namespace {

using namespace std::chrono;

// The main window's Calcula: the engine computes, the memory is told.
TRespostaCalculo Executa(TMemoria& memoria, const Campos& c) {
    TCalculo calculo;
    const TRespostaCalculo resposta =
        Calcula(calculo, c.anos, c.meses, c.dias, c.multa, c.operacao);
    memoria.Registra(TPassoMemoria{{}, calculo, resposta});
    return resposta;
}

// The typical chain: 9 years and 100 fine-days raised by 1/6, the result carried back with
// Continua o mesmo cálculo and reduced by 1/3.
const Campos Aumento{"9  ", "  ", "  ", "100  ", "+ 1 /6  "};
const Campos Diminuicao{"10", "6", "", "116", "- 1 /3  "};

// The calendar's Calcula: the answer goes to the memory as it is.
void Termino(TMemoria& memoria, const char* inicio, int anos, int meses, int dias) {
    memoria.Registra(
        TTerminoMemoria{{},
                        CalculaTermino(inicio, std::to_string(anos), std::to_string(meses),
                                       std::to_string(dias), 2026)});
}

void Inverso(TMemoria& memoria, const TPena& de, const TPena& para, const char* operacao) {
    memoria.Registra(TInversoMemoria{{}, de, para, operacao});
}

// The window's Enter: 4 anos, pela pena máxima, fact 10/03/2015, denúncia received
// 10/03/2024.
TPrescricao QuatroAnos() {
    TPrescricao p;
    p.Anos = 4;
    p.DataDoFato = year_month_day{year{2015}, March, day{10}};
    p.Marcos = {{TTipoMarco::Recebimento, year_month_day{year{2024}, March, day{10}}}};
    return p;
}

void Prescricao(TMemoria& memoria, const TPrescricao& p) {
    memoria.Registra(ItemDaPrescricao(p, std::nullopt));
}

std::vector<std::string> LinhasDo(const TMemoria& memoria, std::size_t secao) {
    return memoria.Secoes().at(secao).Linhas;
}

const char* const Convencoes =
    "Convenções\n"
    "- Nas frações da pena, o ano tem 360 dias e o mês, 30 dias.\n"
    "- Desprezam-se as frações de dia na pena privativa de liberdade (art. 11 do Código "
    "Penal); o programa despreza também, por convenção própria, as frações de dia-multa.\n"
    "- No término da pena, o dia do começo inclui-se no cômputo do prazo, e os dias, os meses "
    "e os anos contam-se pelo calendário comum (art. 10 do Código Penal).\n"
    "- Dias-multa informados, quando há multa: de 10 (mínimo do art. 49 do Código Penal) a "
    "66.666; nenhum resultado passa de 66.666.\n"
    "- O limite de 66.666 vem da Lei 11.343/06: a maior multa da lei, 4.000 dias-multa (art. "
    "36), aumentada de dois terços (art. 40) e até o décuplo (art. 43, parágrafo único), dá "
    "4.000 × 5/3 × 10 = 66.666,67; desprezada a fração, 66.666.\n";

const std::vector<std::string> CadeiaTipica{
    "Pena inicial: 9 anos, 0 meses e 0 dias, e 100 dias-multa",
    "1. Aumento de 1/6 (+ 1/6)",
    "   Conta: 3.240 dias + 540 dias = 3.780 dias; 100 + 16,67 = 116,67 → 116 dias-multa",
    "   Resultado: 10 anos,  6 meses e  0 dia, e 116 dias-multa",
    "2. Diminuição de 1/3 (- 1/3)",
    "   Conta: 3.780 dias - 1.260 dias = 2.520 dias; 116 - 38,67 = 77,33 → 77 dias-multa",
    "   Resultado:  7 anos,  0 mês e  0 dia, e  77 dias-multa",
};

TEST(MemoriaDeCalculo, ComecaVaziaESemTexto) {
    const TMemoria memoria;
    EXPECT_TRUE(memoria.Vazia());
    EXPECT_TRUE(memoria.Secoes().empty());
    EXPECT_EQ(memoria.TextoPlano(), "");
}

TEST(MemoriaDeCalculo, CadeiaTipicaComContasFrasesEConvencoes) {
    TMemoria memoria;
    const std::string primeira = Executa(memoria, Aumento).Texto;
    const std::string segunda = Executa(memoria, Diminuicao).Texto;
    EXPECT_EQ(memoria.TextoPlano(),
              "Cálculo 1\n"
              "Pena inicial: 9 anos, 0 meses e 0 dias, e 100 dias-multa\n"
              "1. Aumento de 1/6 (+ 1/6)\n"
              "   Conta: 3.240 dias + 540 dias = 3.780 dias; 100 + 16,67 = 116,67 → 116 "
              "dias-multa\n"
              "   Resultado: 10 anos,  6 meses e  0 dia, e 116 dias-multa\n"
              "2. Diminuição de 1/3 (- 1/3)\n"
              "   Conta: 3.780 dias - 1.260 dias = 2.520 dias; 116 - 38,67 = 77,33 → 77 "
              "dias-multa\n"
              "   Resultado:  7 anos,  0 mês e  0 dia, e  77 dias-multa\n"
              "\n" +
                  std::string(Convencoes));
    // The sentences are the ones that Calcula gave, byte for byte.
    EXPECT_NE(memoria.TextoPlano().find("   Resultado: " + primeira + "\n"), std::string::npos);
    EXPECT_NE(memoria.TextoPlano().find("   Resultado: " + segunda + "\n"), std::string::npos);
}

// One calculation alone: what the step says it did and the arithmetic in days.
struct CasoPasso {
    Campos campos;
    const char* descricao;
    const char* conta;
};

void PrintTo(const CasoPasso& caso, std::ostream* os) {
    *os << caso.campos;
}

class PassoEscrito : public testing::TestWithParam<CasoPasso> {};

TEST_P(PassoEscrito, DizOQueFezAContaEAFraseDoCalculo) {
    TMemoria memoria;
    const TRespostaCalculo resposta = Executa(memoria, GetParam().campos);
    ASSERT_TRUE(resposta.Sucesso) << resposta.Texto;
    const std::vector<std::string> linhas = LinhasDo(memoria, 0);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[1], std::string("1. ") + GetParam().descricao);
    EXPECT_EQ(linhas[2], std::string("   Conta: ") + GetParam().conta);
    EXPECT_EQ(linhas[3], "   Resultado: " + resposta.Texto);
}

INSTANTIATE_TEST_SUITE_P(
    Modos, PassoEscrito,
    testing::Values(
        CasoPasso{{"9", "", "", "100", "= 1/6"},
                  "Aumento de 1/6 (+ 1/6)",
                  "3.240 dias + 540 dias = 3.780 dias; 100 + 16,67 = 116,67 → 116 dias-multa"},
        CasoPasso{{"9", "", "", "100", "+ 01/06"},
                  "Aumento de 1/6 (+ 01/06)",
                  "3.240 dias + 540 dias = 3.780 dias; 100 + 16,67 = 116,67 → 116 dias-multa"},
        CasoPasso{{"10", "6", "", "116", "_ 1/3"},
                  "Diminuição de 1/3 (- 1/3)",
                  "3.780 dias - 1.260 dias = 2.520 dias; 116 - 38,67 = 77,33 → 77 dias-multa"},
        CasoPasso{{"8", "4", "", "20", "  2 /3  "},
                  "Fração de 2/3 da pena (2/3)",
                  "3.000 dias × 2/3 = 2.000 dias; 20 × 2/3 = 13,33 → 13 dias-multa"},
        CasoPasso{{"8", "4", "", "20", "2   /3  "},
                  "Fração de 2/3 da pena (2/3)",
                  "3.000 dias × 2/3 = 2.000 dias; 20 × 2/3 = 13,33 → 13 dias-multa"},
        CasoPasso{{"5", "", "", "", "x 3/2"},
                  "Multiplicação por 3/2 (x 3/2)",
                  "1.800 dias × 3/2 = 2.700 dias"},
        CasoPasso{{"9", "", "", "100", "x 3 /   "},
                  "Multiplicação por 3 (x 3)",
                  "3.240 dias × 3 = 9.720 dias; 100 × 3 = 300 dias-multa"},
        CasoPasso{{"9", "", "", "100", "* 3/0"},
                  "Multiplicação por 3 (x 3)",
                  "3.240 dias × 3 = 9.720 dias; 100 × 3 = 300 dias-multa"},
        // A fraction of a day dropped from the term.
        CasoPasso{{"1", "", "", "", "+ 1/7"},
                  "Aumento de 1/7 (+ 1/7)",
                  "360 dias + 51,43 dias = 411,43 → 411 dias"},
        // Only fine-days entered: only their arithmetic, as the sentence has only them.
        CasoPasso{{"", "", "", "100", "- 1/3"},
                  "Diminuição de 1/3 (- 1/3)",
                  "100 - 33,33 = 66,67 → 66 dias-multa"},
        CasoPasso{{"", "", "", "60000", "+ 1/2"},
                  "Aumento de 1/2 (+ 1/2)",
                  "60.000 + 30.000 = 90.000 → 66.666 dias-multa (máximo)"},
        CasoPasso{{"", "", "", "10", " 1/6"},
                  "Fração de 1/6 da pena (1/6)",
                  "10 × 1/6 = 1,67 → 1 dia-multa"},
        CasoPasso{{"", "", "", "", "+ 1/6"}, "Aumento de 1/6 (+ 1/6)", "0 dias + 0 dias = 0 dias"},
        CasoPasso{{"999", "11", "29", "66666", "x 99/"},
                  "Multiplicação por 99 (x 99)",
                  "359.999 dias × 99 = 35.639.901 dias; 66.666 × 99 = 6.599.934 → 66.666 "
                  "dias-multa (máximo)"},
        // A dropped fraction too small for two decimals still shows.
        CasoPasso{{"", "", "", "1000", " 998/999"},
                  "Fração de 998/999 da pena (998/999)",
                  "1.000 × 998/999 = 998,999 → 998 dias-multa"}));

TEST(MemoriaDeCalculo, CorrecaoPelaVoltaSubstituiOUltimoPasso) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Executa(memoria, {"10", "6", "", "116", "- 1/4"});
    // Volta brings back 10 years 6 months and 116 fine-days; another operation corrects.
    Executa(memoria, Diminuicao);
    EXPECT_EQ(memoria.Grupos().size(), 1u);
    EXPECT_EQ(LinhasDo(memoria, 0), CadeiaTipica);
    // The first step of a cálculo is corrected the same way.
    Executa(memoria, {"9", "", "", "100", "+ 1/6"});
    Executa(memoria, {"9", "", "", "100", "x 2/"});
    EXPECT_EQ(memoria.Grupos().size(), 2u);
    const std::vector<std::string> linhas = LinhasDo(memoria, 1);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[1], "1. Multiplicação por 2 (x 2)");
}

TEST(MemoriaDeCalculo, NumerosNovosAbremOutroCalculo) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Executa(memoria, {"6", "", "", "", "+ 1/6"});
    const std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 3u);
    EXPECT_EQ(secoes[0].Titulo, "Cálculo 1");
    EXPECT_EQ(secoes[1].Titulo, "Cálculo 2");
    EXPECT_EQ(secoes[2].Titulo, "Convenções");
    EXPECT_EQ(secoes[1].Linhas,
              (std::vector<std::string>{"Pena inicial: 6 anos, 0 meses e 0 dias",
                                        "1. Aumento de 1/6 (+ 1/6)",
                                        "   Conta: 2.160 dias + 360 dias = 2.520 dias",
                                        "   Resultado:  7 anos,  0 mês e  0 dia"}));
}

TEST(MemoriaDeCalculo, OperacaoRecusadaNoMeioNaoEPasso) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    EXPECT_FALSE(Executa(memoria, {"10", "12", "", "116", "- 1/3"}).Sucesso);
    EXPECT_FALSE(Executa(memoria, {"10", "6", "", "116", "- 1/   "}).Sucesso);
    EXPECT_FALSE(Executa(memoria, {"10", "6", "", "116", "- 3/2"}).Sucesso);
    Executa(memoria, Diminuicao);
    EXPECT_EQ(memoria.Grupos().size(), 1u);
    EXPECT_EQ(LinhasDo(memoria, 0), CadeiaTipica);
}

TEST(MemoriaDeCalculo, NovoCalculoAbreOutroCalculoSemApagar) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    memoria.NovoCalculo();
    // The result carried back would otherwise continue the cálculo.
    Executa(memoria, Diminuicao);
    memoria.NovoCalculo();
    // The same inputs would otherwise correct the step.
    Executa(memoria, {"10", "6", "", "116", "+ 1/2"});
    ASSERT_EQ(memoria.Grupos().size(), 3u);
    EXPECT_EQ(LinhasDo(memoria, 0).size(), 4u);
    EXPECT_EQ(LinhasDo(memoria, 1).at(0), "Pena inicial: 10 anos, 6 meses e 0 dias, e 116 "
                                          "dias-multa");
    EXPECT_EQ(LinhasDo(memoria, 2).at(1), "1. Aumento de 1/2 (+ 1/2)");
    // Only the next step: the one after it chains again.
    Executa(memoria, {"15", "9", "", "174", "- 1/3"});
    EXPECT_EQ(memoria.Grupos().size(), 3u);
}

TEST(MemoriaDeCalculo, LimparEsvaziaERecomecaDoCalculo1) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Termino(memoria, "12/12/2026", 3, 0, 0);
    memoria.Limpa();
    EXPECT_TRUE(memoria.Vazia());
    EXPECT_EQ(memoria.TextoPlano(), "");
    // Nothing of the old cálculo is left to continue.
    Executa(memoria, Diminuicao);
    const std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 2u);
    EXPECT_EQ(secoes[0].Titulo, "Cálculo 1");
    EXPECT_EQ(secoes[0].Linhas.at(0), "Pena inicial: 10 anos, 6 meses e 0 dias, e 116 "
                                      "dias-multa");
}

TEST(MemoriaDeCalculo, TerminoVaiParaOCalculoQueTemOPrazo) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Termino(memoria, "12/12/2026", 10, 6, 0);
    // Still continues the cálculo: a term-end line is not a step.
    Executa(memoria, Diminuicao);
    // The starting term is held by the cálculo too.
    Termino(memoria, "01/03/2025", 9, 0, 0);
    // A term that no cálculo holds makes one of its own.
    Termino(memoria, "10/05/2021", 2, 3, 10);
    std::vector<std::string> esperado = CadeiaTipica;
    esperado.insert(esperado.begin() + 4, "Término: início em 12/12/2026, 10 anos, 6 meses e "
                                          "0 dias → último dia 11/06/2037");
    esperado.push_back("Término: início em 01/03/2025, 9 anos, 0 meses e 0 dias → último dia "
                       "28/02/2034");
    EXPECT_EQ(LinhasDo(memoria, 0), esperado);
    const std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 3u);
    EXPECT_EQ(secoes[1].Titulo, "Cálculo 2");
    EXPECT_EQ(secoes[1].Linhas, (std::vector<std::string>{"Término: início em 10/05/2021, 2 "
                                                          "anos, 3 meses e 10 dias → último "
                                                          "dia 19/08/2023"}));
    // A refused term end is no line.
    Termino(memoria, "10/05/2021", 0, 0, 0);
    memoria.Registra(TTerminoMemoria{{}, CalculaTermino("31/04/2021", "1", "", "", 2026)});
    memoria.Registra(TTerminoMemoria{{}, CalculaTermino("31/12/9999", "1", "", "", 2026)});
    EXPECT_EQ(memoria.Secoes().size(), 3u);
    EXPECT_EQ(memoria.Secoes()[1].Linhas.size(), 1u);
}

TEST(MemoriaDeCalculo, InversoVaiParaOCalculoDeCujoResultadoPartiu) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Inverso(memoria, {10, 6, 0, 116}, {7, 0, 0, 77}, "- 1/3");
    Inverso(memoria, {1, 0, 0, 0}, {2, 0, 0, 0}, "x 2");
    EXPECT_EQ(LinhasDo(memoria, 0).back(),
              "Cálculo inverso: de 10 anos, 6 meses e 0 dias, e 116 dias-multa para 7 anos, 0 "
              "meses e 0 dias, e 77 dias-multa = - 1/3");
    EXPECT_EQ(LinhasDo(memoria, 1), (std::vector<std::string>{"Cálculo inverso: de 1 ano, 0 "
                                                              "meses e 0 dias para 2 anos, 0 "
                                                              "meses e 0 dias = x 2"}));
}

// The HTML body without its tags, its entities read back.
std::string TextoDoHtml(const std::string& html) {
    const auto inicio = html.find("<body>") + 6;
    const std::string corpo = html.substr(inicio, html.find("</body>") - inicio);
    std::string texto;
    for (std::size_t i = 0; i < corpo.size(); ++i) {
        if (corpo[i] == '<') {
            i = corpo.find('>', i);
        } else if (corpo[i] == '&') {
            const std::size_t fim = corpo.find(';', i);
            const std::string entidade = corpo.substr(i, fim - i + 1);
            texto += entidade == "&lt;"     ? "<"
                     : entidade == "&gt;"   ? ">"
                     : entidade == "&quot;" ? "\""
                     : entidade == "&amp;"  ? "&"
                                            : "?";
            i = fim;
        } else {
            texto += corpo[i];
        }
    }
    return texto;
}

TEST(MemoriaDeCalculo, HtmlTemAsMesmasFrasesEscapadas) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Executa(memoria, Diminuicao);
    Termino(memoria, "12/12/2026", 3, 0, 0);
    Inverso(memoria, {1, 0, 0, 0}, {2, 0, 0, 0}, "<b>\"x\" & 2</b>");
    const std::string html = memoria.Html();
    EXPECT_EQ(TextoDoHtml(html), memoria.TextoPlano());
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>Memória de cálculo</title>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Cálculo 1</h2>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Cálculo 3</h2>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Convenções</h2>"), std::string::npos);
    EXPECT_NE(html.find("= &lt;b&gt;&quot;x&quot; &amp; 2&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    // The padding spaces live in a block that keeps them.
    EXPECT_NE(html.find("<pre style=\"white-space: pre-wrap\">Pena inicial: 9 anos, 0 meses"),
              std::string::npos);
    EXPECT_NE(html.find("Resultado:  7 anos,  0 mês e  0 dia"), std::string::npos);
}

TEST(MemoriaDeCalculo, AvisaACadaMudancaDoTexto) {
    TMemoria memoria;
    int avisos = 0;
    memoria.AoMudar([&] { ++avisos; });
    Executa(memoria, Aumento);
    Executa(memoria, {"10", "12", "", "116", "- 1/3"});
    memoria.NovoCalculo();
    Termino(memoria, "12/12/2026", 3, 0, 0);
    Inverso(memoria, {1, 0, 0, 0}, {2, 0, 0, 0}, "x 2");
    memoria.Limpa();
    EXPECT_EQ(avisos, 4);
}

// Every window that shows the memory listens on its own; one leaving stops only its own.
TEST(MemoriaDeCalculo, CadaOuvinteAteDeixarDeOuvir) {
    TMemoria memoria;
    int primeiro = 0, segundo = 0;
    const auto ouvinte = memoria.AoMudar([&] { ++primeiro; });
    memoria.AoMudar([&] { ++segundo; });
    Executa(memoria, Aumento);
    memoria.DeixaDeAvisar(ouvinte);
    Executa(memoria, Diminuicao);
    EXPECT_EQ(primeiro, 1);
    EXPECT_EQ(segundo, 2);
}

// ---- the memory keeps only what follows from the chain -----------------------------

// 9 years and 100 fine-days raised by 1/6, continued with "- 1/2": 5 years and 3 months.
const Campos Metade{"10", "6", "", "116", "- 1/2"};

// Volta, then "- 1/3": the lines made from the replaced result go with it; those made from
// the result before it stay.
TEST(MemoriaDeCalculo, VoltaLevaAsLinhasDoResultadoSubstituido) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Termino(memoria, "12/12/2026", 10, 6, 0);
    Executa(memoria, Metade);
    Termino(memoria, "12/12/2026", 5, 3, 0);
    Inverso(memoria, {5, 3, 0, 58}, {7, 0, 0, 77}, "+ 1/3");
    Executa(memoria, Diminuicao);
    std::vector<std::string> esperado = CadeiaTipica;
    esperado.insert(esperado.begin() + 4, "Término: início em 12/12/2026, 10 anos, 6 meses e "
                                          "0 dias → último dia 11/06/2037");
    EXPECT_EQ(memoria.Grupos().size(), 1u);
    EXPECT_EQ(LinhasDo(memoria, 0), esperado);
}

// A repeat with the same inputs, of any kind, rewrites its line in place.
TEST(MemoriaDeCalculo, RepeticaoComAsMesmasEntradasNaoDuplicaALinha) {
    using TAcao = void (*)(TMemoria&);
    const std::pair<const char*, TAcao> casos[] = {
        {"término", [](TMemoria& m) { Termino(m, "12/12/2026", 10, 6, 0); }},
        {"término sem cálculo", [](TMemoria& m) { Termino(m, "12/12/2026", 2, 0, 0); }},
        {"inverso do resultado",
         [](TMemoria& m) {
             Inverso(m, {10, 6, 0, 116}, {7, 0, 0, 77}, "- 1/3");
         }},
        {"inverso sem cálculo",
         [](TMemoria& m) {
             Inverso(m, {1, 0, 0, 0}, {2, 0, 0, 0}, "x 2");
         }},
        {"passo", [](TMemoria& m) { Executa(m, Diminuicao); }},
        {"prescrição", [](TMemoria& m) { Prescricao(m, QuatroAnos()); }},
    };
    for (const auto& [nome, acao] : casos) {
        SCOPED_TRACE(nome);
        TMemoria memoria;
        Executa(memoria, Aumento);
        acao(memoria);
        const std::string uma = memoria.TextoPlano();
        acao(memoria);
        EXPECT_EQ(memoria.TextoPlano(), uma);
    }
}

TEST(MemoriaDeCalculo, InversoSoSeJuntaAoResultadoAtual) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Executa(memoria, Diminuicao);
    // From the cálculo's starting pena, not from its current result: apart.
    Inverso(memoria, {9, 0, 0, 100}, {10, 6, 0, 116}, "+ 1/6");
    // Two checks that share a pena, unrelated to any result: apart too.
    Inverso(memoria, {1, 0, 0, 0}, {2, 0, 0, 0}, "x 2");
    Inverso(memoria, {2, 0, 0, 0}, {3, 0, 0, 0}, "+ 1/2");
    Inverso(memoria, {1, 0, 0, 0}, {3, 0, 0, 0}, "x 3");
    // From the current result: joins.
    Inverso(memoria, {7, 0, 0, 77}, {8, 2, 0, 89}, "+ 1/6");
    const std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 6u);
    EXPECT_EQ(secoes[0].Linhas.size(), CadeiaTipica.size() + 1);
    EXPECT_EQ(secoes[0].Linhas.back(), "Cálculo inverso: de 7 anos, 0 meses e 0 dias, e 77 "
                                       "dias-multa para 8 anos, 2 meses e 0 dias, e 89 "
                                       "dias-multa = + 1/6");
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(secoes[i].Linhas.size(), 1u) << secoes[i].Titulo;
}

// Usar puts DE and the operation in the main window; its Calcula continues that line's cálculo.
TEST(MemoriaDeCalculo, UsarECalcularJuntaAoCalculoDoInverso) {
    TMemoria memoria;
    Executa(memoria, {"6", "", "", "", "+ 1/6"});
    Inverso(memoria, {9, 0, 0, 100}, {10, 6, 0, 116}, "+ 1/6");
    Executa(memoria, {"9", "", "", "100", "+ 1/6"});
    const std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 3u);
    EXPECT_EQ(secoes[1].Linhas,
              (std::vector<std::string>{
                  "Pena inicial: 9 anos, 0 meses e 0 dias, e 100 dias-multa",
                  "Cálculo inverso: de 9 anos, 0 meses e 0 dias, e 100 dias-multa para 10 anos, "
                  "6 meses e 0 dias, e 116 dias-multa = + 1/6",
                  CadeiaTipica[1], CadeiaTipica[2], CadeiaTipica[3]}));
    // And the chain goes on there.
    Executa(memoria, Diminuicao);
    EXPECT_EQ(memoria.Secoes()[1].Linhas.back(), CadeiaTipica.back());
}

// The memory's own lines: the thousands dot and the plural of zero. The quoted results stay
// as the main window writes them.
TEST(MemoriaDeCalculo, NumerosComMilharesEZeroNoPlural) {
    struct Caso {
        TPena de, para;
        const char* operacao;
        const char* linha;
    };
    const Caso casos[] = {
        {{0, 0, 0, 60000},
         {0, 0, 0, 40000},
         "- 1/3",
         "Cálculo inverso: de 60.000 dias-multa para 40.000 dias-multa = - 1/3"},
        {{0, 0, 1, 0},
         {0, 1, 0, 0},
         "+ 29/1",
         "Cálculo inverso: de 0 anos, 0 meses e 1 dia para 0 anos, 1 mês e 0 dias = + 29/1"},
        {{1, 0, 0, 1000},
         {0, 0, 3, 10},
         "1/100",
         "Cálculo inverso: de 1 ano, 0 meses e 0 dias, e 1.000 dias-multa para 0 anos, 0 meses "
         "e 3 dias, e 10 dias-multa = 1/100"},
    };
    for (const Caso& c : casos) {
        TMemoria memoria;
        Inverso(memoria, c.de, c.para, c.operacao);
        EXPECT_EQ(LinhasDo(memoria, 0), std::vector<std::string>{c.linha});
    }
    TMemoria memoria;
    Executa(memoria, {"", "", "", "60000", "+ 1/2"});
    Termino(memoria, "01/01/2020", 1000, 0, 1);
    EXPECT_EQ(LinhasDo(memoria, 0).front(), "Pena inicial: 60.000 dias-multa");
    EXPECT_EQ(LinhasDo(memoria, 0).back(), "   Resultado: 66666 dias-multa");
    EXPECT_EQ(LinhasDo(memoria, 1).front(),
              "Término: início em 01/01/2020, 1.000 anos, 0 meses e 1 dia → último dia "
              "01/01/3020");
}

// A prescrição is a cálculo of its own, after a sentence chain and never inside it, with
// each marco's kind, each interval's verdict and the rules of its law among the conventions.
TEST(MemoriaDeCalculo, PrescricaoEUmCalculoProprioComSuasRegras) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Prescricao(memoria, QuatroAnos());
    ASSERT_EQ(memoria.Secoes().size(), 3u);
    EXPECT_EQ(memoria.Secoes()[1].Titulo, "Cálculo 2 — Prescrição");
    const std::vector<std::string> esperadas{
        "Pena: 4 anos, 0 meses e 0 dias = 1.440 dias (ano de 360 dias, mês de 30)",
        "Pretensão: Pela pena máxima (art. 109 CP)",
        "Data do fato: 10/03/2015",
        "Termo inicial: a data do fato (art. 111, I, CP)",
        "1º marco: 10/03/2024 — Recebimento da denúncia ou queixa (art. 117, I, CP)",
        "Art. 109, IV, CP: pena acima de 2 anos e até 4 → prazo de 8 anos",
        "Sem redução nem aumento do prazo",
        "Intervalo 1: de 10/03/2015 a 10/03/2024: 10/03/2015 + 8 anos − 1 dia = 09/03/2023, "
        "antes de 10/03/2024 — prescrição ocorreu",
        "O prazo esgotou-se em 09/03/2023: os marcos a partir de 10/03/2024 vêm depois da "
        "prescrição e só contam se ela não for reconhecida.",
        "Último dia do prazo contado de 10/03/2024: 10/03/2024 + 8 anos − 1 dia = 09/03/2032",
        "Aviso: Pela pena máxima cominada: não há prescrição pela pena hipotética (Súmula 438 "
        "STJ).",
        "Aviso: Na suspensão condicional do processo, a prescrição não corre (art. 89, § 6º, Lei "
        "9.099/95): a conta não desconta esse tempo.",
    };
    EXPECT_EQ(LinhasDo(memoria, 1), esperadas);
    const std::vector<std::string> convencoes = LinhasDo(memoria, 2);
    for (const std::string& regra : RegrasPrescricao())
        EXPECT_EQ(std::count(convencoes.begin(), convencoes.end(), regra), 1) << regra;

    // Another prescrição is another cálculo; its repeat replaces it, and its rules stay once.
    TPrescricao executoria = QuatroAnos();
    executoria.Pretensao = TPretensao::Executoria;
    executoria.Reincidente = true;
    executoria.Marcos[0].Tipo = TTipoMarco::TransitoEmJulgado;
    Prescricao(memoria, executoria);
    Prescricao(memoria, executoria);
    ASSERT_EQ(memoria.Secoes().size(), 4u);
    EXPECT_EQ(memoria.Secoes()[2].Titulo, "Cálculo 3 — Prescrição");
    EXPECT_EQ(LinhasDo(memoria, 2).at(5),
              "Art. 110, caput, CP: reincidente, pretensão executória: prazo aumentado de um "
              "terço: 8 anos → 10 anos e 8 meses");
    EXPECT_EQ(LinhasDo(memoria, 3), convencoes);

    // A refused input is no cálculo.
    TPrescricao recusada = QuatroAnos();
    recusada.Marcos.push_back(
        {TTipoMarco::Recebimento, year_month_day{year{2020}, January, day{1}}});
    Prescricao(memoria, recusada);
    EXPECT_EQ(memoria.Secoes().size(), 4u);
}

// The execução's window: each answer goes to the memory with its inputs.
void Execucao(TMemoria& memoria, const TExecucao& e) {
    memoria.Registra(TExecucaoMemoria{{}, e, CalculaExecucao(e)});
}

TExecucao SeisAnos(int limite = 40) {
    TExecucao e;
    e.DataBase = year{2025} / 1 / 1;
    e.LimiteAnos = limite;
    e.Condenacoes = {{6, 0, 0, {16, 100}, {1, 3}, false}};
    return e;
}

std::size_t Quantas(const std::vector<std::string>& linhas, const std::string& linha) {
    return static_cast<std::size_t>(std::count(linhas.begin(), linhas.end(), linha));
}

// A cálculo of its own, numbered with the others, under the window's title, with the arithmetic
// and, once, the conventions; a repeat replaces it, other inputs add another, a refusal writes
// nothing.
TEST(MemoriaExecucao, CalculoProprioQueARepeticaoSubstitui) {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Execucao(memoria, SeisAnos());
    Executa(memoria, Diminuicao); // the sentence chain goes on past the execução
    std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 3u);
    EXPECT_EQ(secoes[0].Titulo, "Cálculo 1");
    EXPECT_EQ(secoes[0].Linhas, CadeiaTipica);
    EXPECT_EQ(secoes[1].Titulo, "Cálculo 2 — Execução da pena");
    const std::vector<std::string>& linhas = secoes[1].Linhas;
    const auto tem = [&](const std::string& trecho) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) {
            return l.find(trecho) != std::string::npos;
        });
    };
    EXPECT_TRUE(tem("16% de 2.160 dias = 345,6 → 345 dias (art. 11 CP) = 11 meses e 15 dias"));
    EXPECT_TRUE(tem("16/12/2025"));
    EXPECT_TRUE(tem("31/12/2030"));
    const std::string convencao = ConvencoesExecucao().front();
    EXPECT_EQ(Quantas(secoes[2].Linhas, convencao), 1u);

    Execucao(memoria, SeisAnos()); // the same inputs
    Execucao(memoria, SeisAnos(30));
    TExecucao recusada = SeisAnos();
    recusada.DataBase = year{2025} / 2 / 30;
    Execucao(memoria, recusada);
    secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 4u);
    EXPECT_EQ(secoes[1].Titulo, "Cálculo 2 — Execução da pena");
    EXPECT_EQ(secoes[2].Titulo, "Cálculo 3 — Execução da pena");
    EXPECT_EQ(Quantas(secoes[3].Linhas, convencao), 1u);

    TExecucao comFalta = SeisAnos();
    comFalta.Eventos = {{TTipoEvento::FaltaGrave, year{2025} / 6 / 10, {}, 0}};
    Execucao(memoria, comFalta);
    comFalta.Eventos[0].Recaptura = year{2025} / 7 / 1; // ignored for a falta
    Execucao(memoria, comFalta);
    secoes = memoria.Secoes();
    ASSERT_EQ(secoes.size(), 5u);
    const std::string texto = memoria.TextoPlano();
    EXPECT_NE(texto.find("6 anos − 5 meses e 9 dias = 5 anos, 6 meses e 21 dias"),
              std::string::npos)
        << texto;
}

// ---- numbering and removing one cálculo --------------------------------------------

// A morning's trial runs: the typical chain, an execução, a prescrição, another chain.
TMemoria Manha() {
    TMemoria memoria;
    Executa(memoria, Aumento);
    Executa(memoria, Diminuicao);
    Execucao(memoria, SeisAnos());
    Prescricao(memoria, QuatroAnos());
    Executa(memoria, {"6", "", "", "", "+ 1/6"});
    return memoria;
}

std::vector<std::string> Titulos(const TMemoria& memoria) {
    std::vector<std::string> titulos;
    for (const TSecaoMemoria& secao : memoria.Secoes())
        titulos.push_back(secao.Titulo);
    return titulos;
}

// Every cálculo is numbered in the written order, whatever its kind, in both formats.
TEST(MemoriaNumerada, CadaCalculoTemSeuNumero) {
    const TMemoria memoria = Manha();
    EXPECT_EQ(Titulos(memoria),
              (std::vector<std::string>{"Cálculo 1", "Cálculo 2 — Execução da pena",
                                        "Cálculo 3 — Prescrição", "Cálculo 4", "Convenções"}));
    EXPECT_NE(memoria.TextoPlano().find("\nCálculo 3 — Prescrição\nPena: 4 anos"),
              std::string::npos);
    EXPECT_NE(memoria.Html().find("<h2>Cálculo 2 — Execução da pena</h2>"), std::string::npos);
}

// One cálculo out: the others keep their text and are numbered anew; the conventions that only
// it brought go with it. Undone, it is back where it was, latest removal first.
TEST(MemoriaNumerada, RemoverUmCalculoEDesfazer) {
    TMemoria memoria = Manha();
    const std::string antes = memoria.TextoPlano();
    const std::vector<TSecaoMemoria> secoes = memoria.Secoes();
    int avisos = 0;
    memoria.AoMudar([&] { ++avisos; });

    ASSERT_TRUE(memoria.RemoveCalculo(2)); // the prescrição
    EXPECT_EQ(Titulos(memoria),
              (std::vector<std::string>{"Cálculo 1", "Cálculo 2 — Execução da pena", "Cálculo 3",
                                        "Convenções"}));
    EXPECT_EQ(LinhasDo(memoria, 2), secoes[3].Linhas);
    const std::vector<std::string> convencoes = LinhasDo(memoria, 3);
    for (const std::string& regra : RegrasPrescricao())
        EXPECT_EQ(Quantas(convencoes, regra), 0u) << regra;

    ASSERT_TRUE(memoria.RemoveCalculo(0));
    EXPECT_EQ(Titulos(memoria).front(), "Cálculo 1 — Execução da pena");
    EXPECT_TRUE(memoria.PodeDesfazerRemocao());
    EXPECT_EQ(memoria.DesfazRemocao(), std::optional<std::size_t>(0));
    EXPECT_EQ(memoria.DesfazRemocao(), std::optional<std::size_t>(2));
    EXPECT_EQ(memoria.TextoPlano(), antes);
    EXPECT_FALSE(memoria.PodeDesfazerRemocao());
    EXPECT_EQ(memoria.DesfazRemocao(), std::nullopt);
    EXPECT_EQ(avisos, 4);

    // No such cálculo: nothing changes, and nothing is told.
    EXPECT_FALSE(memoria.RemoveCalculo(4)); // the conventions are no cálculo
    EXPECT_FALSE(memoria.RemoveCalculo(99));
    EXPECT_EQ(memoria.TextoPlano(), antes);
    EXPECT_EQ(avisos, 4);

    // The last one out empties the memory; undone, it is all back.
    TMemoria uma;
    Executa(uma, Aumento);
    const std::string sozinho = uma.TextoPlano();
    ASSERT_TRUE(uma.RemoveCalculo(0));
    EXPECT_TRUE(uma.Vazia());
    EXPECT_EQ(uma.TextoPlano(), "");
    uma.DesfazRemocao();
    EXPECT_EQ(uma.TextoPlano(), sozinho);
}

// Limpa and the closing of the window that removed end what can be undone.
TEST(MemoriaNumerada, LimparEFecharEsquecemAsRemocoes) {
    for (const bool limpa : {true, false}) {
        SCOPED_TRACE(limpa ? "Limpa" : "EsqueceRemocoes");
        TMemoria memoria = Manha();
        memoria.RemoveCalculo(1);
        const std::string depois = memoria.TextoPlano();
        if (limpa)
            memoria.Limpa();
        else
            memoria.EsqueceRemocoes();
        EXPECT_FALSE(memoria.PodeDesfazerRemocao());
        EXPECT_EQ(memoria.DesfazRemocao(), std::nullopt);
        EXPECT_EQ(memoria.TextoPlano(), limpa ? "" : depois);
    }
}

// What the next step joins: a removed cálculo is no longer there to continue; undone before
// any other step, it is the current one again; a step typed meanwhile keeps its own.
TEST(MemoriaNumerada, OProximoPassoDepoisDeRemoverEDesfazer) {
    struct Caso {
        const char* nome;
        bool desfaz, passoNoMeio;
        std::vector<std::size_t> linhas; // of each cálculo, after Diminuicao
    };
    const Caso casos[] = {
        {"removido", false, false, {4}},
        {"desfeito", true, false, {7}},
        {"desfeito depois de outro passo", true, true, {4, 4, 4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TMemoria memoria;
        Executa(memoria, Aumento);
        memoria.RemoveCalculo(0);
        if (c.passoNoMeio)
            Executa(memoria, {"6", "", "", "", "+ 1/6"});
        if (c.desfaz)
            memoria.DesfazRemocao();
        Executa(memoria, Diminuicao);
        std::vector<std::size_t> linhas;
        for (std::size_t g = 0; g < memoria.Grupos().size(); ++g)
            linhas.push_back(LinhasDo(memoria, g).size());
        EXPECT_EQ(linhas, c.linhas);
    }
}

// The plain text's lines and the sections they belong to, for a window that finds the cálculo
// under its cursor; a line with a break of its own takes two.
TEST(MemoriaNumerada, LinhaDoTextoESuaSecao) {
    const std::vector<TSecaoMemoria> secoes{
        {"Cálculo 1", {"a", "b"}}, {"Cálculo 2", {"c\nd"}}, {"Convenções", {"e"}}};
    const std::string texto = TextoPlanoDaMemoria(secoes);
    std::vector<std::string> linhas;
    std::istringstream leitura(texto);
    for (std::string linha; std::getline(leitura, linha);)
        linhas.push_back(linha);
    ASSERT_EQ(linhas.size(), 10u);
    const std::optional<std::size_t> esperadas[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, {}};
    for (std::size_t i = 0; i < std::size(esperadas); ++i)
        EXPECT_EQ(SecaoDaLinha(secoes, i), esperadas[i]) << "linha " << i;
    for (std::size_t s = 0; s < secoes.size(); ++s)
        EXPECT_EQ(linhas.at(PrimeiraLinhaDaSecao(secoes, s)), secoes[s].Titulo);
    // And on a real memory, every heading is where it is said to be.
    const TMemoria memoria = Manha();
    const std::vector<TSecaoMemoria> reais = memoria.Secoes();
    std::vector<std::string> reaisLinhas;
    std::istringstream real(memoria.TextoPlano());
    for (std::string linha; std::getline(real, linha);)
        reaisLinhas.push_back(linha);
    for (std::size_t s = 0; s < reais.size(); ++s) {
        const std::size_t primeira = PrimeiraLinhaDaSecao(reais, s);
        EXPECT_EQ(reaisLinhas.at(primeira), reais[s].Titulo);
        EXPECT_EQ(SecaoDaLinha(reais, primeira), s);
        EXPECT_EQ(SecaoDaLinha(reais, primeira + reais[s].Linhas.size()), s);
    }
}

} // namespace
} // namespace vereda
