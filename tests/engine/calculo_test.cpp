#include "calculo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "campos.h"

namespace vereda {
namespace {

// A calculation given both as short texts and as the fixed-width texts that the masked
// fields deliver (every blank position a space), with the sentence expected from both.
struct CasoFrase {
    Campos curtos;
    Campos mascarados;
    const char* frase;
};

void PrintTo(const CasoFrase& caso, std::ostream* os) {
    *os << caso.curtos;
}

class FraseCalculada : public testing::TestWithParam<CasoFrase> {};

TEST_P(FraseCalculada, CurtosEMascaradosDaoAMesmaFrase) {
    for (const Campos& campos : {GetParam().curtos, GetParam().mascarados}) {
        SCOPED_TRACE(testing::Message() << campos);
        TCalculo calculo;
        const TRespostaCalculo resposta = Executa(calculo, campos);
        EXPECT_TRUE(resposta.Sucesso);
        EXPECT_EQ(resposta.Texto, GetParam().frase);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ExemplosResolvidos, FraseCalculada,
    testing::Values(CasoFrase{{"6", "", "", "", "+ 1/6"},
                              {"6  ", "  ", "  ", "     ", "+ 1 /6  "},
                              " 7 anos,  0 mês e  0 dia"},
                    CasoFrase{{"9", "", "", "100", "+ 1/6"},
                              {"9  ", "  ", "  ", "100  ", "+ 1 /6  "},
                              "10 anos,  6 meses e  0 dia, e 116 dias-multa"},
                    CasoFrase{{"8", "4", "", "20", " 2/3"},
                              {"8  ", "4 ", "  ", "20   ", "  2 /3  "},
                              " 5 anos,  6 meses e 20 dias, e  13 dias-multa"},
                    CasoFrase{{"1", "", "", "", "+ 1/7"},
                              {"1  ", "  ", "  ", "     ", "+ 1 /7  "},
                              " 1 ano,  1 mês e 21 dias"},
                    CasoFrase{{"", "", "", "100", "- 1/3"},
                              {"   ", "  ", "  ", "100  ", "- 1 /3  "},
                              " 66 dias-multa"},
                    CasoFrase{{"1", "6", "", "", "x 2/"},
                              {"1  ", "6 ", "  ", "     ", "x 2 /   "},
                              " 3 anos,  0 mês e  0 dia"},
                    // Multiplying by a real fraction: five years times 3/2.
                    CasoFrase{{"5", "", "", "", "x 3/2"},
                              {"5  ", "  ", "  ", "     ", "x 3 /2  "},
                              " 7 anos,  6 meses e  0 dia"},
                    // 1.666... fine-days are written as 1, so the word is singular.
                    CasoFrase{{"", "", "", "10", " 1/6"},
                              {"   ", "  ", "  ", "10   ", "  1 /6  "},
                              "  1 dia-multa"},
                    CasoFrase{{"", "", "", "60000", "+ 1/2"},
                              {"   ", "  ", "  ", "60000", "+ 1 /2  "},
                              "66666 dias-multa"},
                    CasoFrase{{"", "", "", "", "+ 1/6"},
                              {"   ", "  ", "  ", "     ", "+ 1 /6  "},
                              " 0 ano,  0 mês e  0 dia"},
                    CasoFrase{{"999", "11", "29", "66666", "x 99/"},
                              {"999", "11", "29", "66666", "x 99/   "},
                              "98999 anos,  8 meses e 21 dias, e 66666 dias-multa"},
                    // A term reduced to nothing still shows its three parts beside the fine-days.
                    CasoFrase{{"", "1", "", "20", "- 1/1"},
                              {"   ", "1 ", "  ", "20   ", "- 1 /1  "},
                              " 0 ano,  0 mês e  0 dia, e   0 dia-multa"},
                    CasoFrase{{"", "", "", "66666", "+ 1/6"},
                              {"   ", "  ", "  ", "66666", "+ 1 /6  "},
                              "66666 dias-multa"}));

INSTANTIATE_TEST_SUITE_P(
    LimitesEUnidades, FraseCalculada,
    testing::Values(CasoFrase{{"", "11", "29", "10", "+ 00/1"},
                              {"   ", "11", "29", "10   ", "+ 00/1  "},
                              " 0 ano, 11 meses e 29 dias, e  10 dias-multa"},
                    CasoFrase{{"999", "", "", "66666", "+ 00/1"},
                              {"999", "  ", "  ", "66666", "+ 00/1  "},
                              "999 anos,  0 mês e  0 dia, e 66666 dias-multa"},
                    // Fine-days of 00 mean no fine at all.
                    CasoFrase{{"1", "", "", "00", "+ 1/6"},
                              {"1  ", "  ", "  ", "00   ", "+ 1 /6  "},
                              " 1 ano,  2 meses e  0 dia"},
                    // A skipped position inside the years field: the digits are read together.
                    CasoFrase{{"1 2", "", "", "", "+ 00/1"},
                              {"1 2", "  ", "  ", "     ", "+ 00/1  "},
                              "12 anos,  0 mês e  0 dia"},
                    CasoFrase{{"05", "05", "05", "", "+ 00/1"},
                              {" 05", "05", "05", "     ", "+ 00/1  "},
                              " 5 anos,  5 meses e  5 dias"},
                    CasoFrase{{"1", "1", "1", "", "+ 00/1"},
                              {"1  ", "1 ", "1 ", "     ", "+ 00/1  "},
                              " 1 ano,  1 mês e  1 dia"},
                    CasoFrase{{"2", "2", "2", "", "+ 00/1"},
                              {"2  ", "2 ", "2 ", "     ", "+ 00/1  "},
                              " 2 anos,  2 meses e  2 dias"},
                    CasoFrase{{"", "", "", "10", " 1/10"},
                              {"   ", "  ", "  ", "10   ", "  1 /10 "},
                              "  1 dia-multa"},
                    CasoFrase{{"", "", "", "12", " 1/6"},
                              {"   ", "  ", "  ", "12   ", "  1 /6  "},
                              "  2 dias-multa"}));

// Every accepted form of the operation, applied to three years and 60 fine-days.
struct CasoOperacao {
    const char* curta;
    const char* mascarada;
    const char* frase;
};

void PrintTo(const CasoOperacao& caso, std::ostream* os) {
    *os << '[' << caso.curta << ']';
}

class FormaDaOperacao : public testing::TestWithParam<CasoOperacao> {};

TEST_P(FormaDaOperacao, AplicaAoPrazoEAMulta) {
    for (const char* operacao : {GetParam().curta, GetParam().mascarada}) {
        SCOPED_TRACE(testing::Message() << '[' << operacao << ']');
        TCalculo calculo;
        const TRespostaCalculo resposta = Calcula(calculo, "3", "", "", "60", operacao);
        EXPECT_TRUE(resposta.Sucesso);
        EXPECT_EQ(resposta.Texto, GetParam().frase);
    }
}

constexpr const char* Inalterado = " 3 anos,  0 mês e  0 dia, e  60 dias-multa";
constexpr const char* Zerado = " 0 ano,  0 mês e  0 dia, e   0 dia-multa";
constexpr const char* DoisTercos = " 2 anos,  0 mês e  0 dia, e  40 dias-multa";
constexpr const char* Triplo = " 9 anos,  0 mês e  0 dia, e 180 dias-multa";
constexpr const char* MaisUmSexto = " 3 anos,  6 meses e  0 dia, e  70 dias-multa";

INSTANTIATE_TEST_SUITE_P(
    Formas, FormaDaOperacao,
    testing::Values(
        CasoOperacao{"+ 1/6", "+ 1 /6  ", MaisUmSexto},
        CasoOperacao{"= 1/6", "= 1 /6  ", MaisUmSexto},
        CasoOperacao{"+01/006", "+ 01/006", MaisUmSexto},
        CasoOperacao{"+ 1/6/7", "+ 1 /6/7", MaisUmSexto},
        CasoOperacao{"- 1/3", "- 1 /3  ", DoisTercos},
        CasoOperacao{"_ 1/3", "_ 1 /3  ", DoisTercos}, CasoOperacao{" 2/3", "  2 /3  ", DoisTercos},
        CasoOperacao{"2/3", "2  /3   ", DoisTercos}, CasoOperacao{"x 3/", "x 3 /   ", Triplo},
        CasoOperacao{"x 3/0", "x 3 /0  ", Triplo}, CasoOperacao{"* 3/", "* 3 /   ", Triplo},
        CasoOperacao{"X 3/", "X 3 /   ", Triplo},
        CasoOperacao{"x 2/0", "x 2 /0  ", " 6 anos,  0 mês e  0 dia, e 120 dias-multa"},
        CasoOperacao{"x 3/2", "x 3 /2  ", " 4 anos,  6 meses e  0 dia, e  90 dias-multa"},
        CasoOperacao{"x 1/2", "x 1 /2  ", " 1 ano,  6 meses e  0 dia, e  30 dias-multa"},
        CasoOperacao{"x 1/", "x 1 /   ", Inalterado},
        CasoOperacao{"+ 00/5", "+ 00/5  ", Inalterado}, CasoOperacao{" 00/3", "  00/3  ", Zerado},
        CasoOperacao{"x 00/2", "x 00/2  ", Zerado}, CasoOperacao{"- 1/1", "- 1 /1  ", Zerado},
        CasoOperacao{"- 3/3", "- 3 /3  ", Zerado},
        CasoOperacao{" 4/3", "  4 /3  ", " 4 anos,  0 mês e  0 dia, e  80 dias-multa"}));

// Calculations refused with a message and the field to fix.
struct CasoRecusa {
    Campos campos;
    const char* mensagem;
    TCampo campo;
};

void PrintTo(const CasoRecusa& caso, std::ostream* os) {
    *os << caso.campos;
}

class CalculoRecusado : public testing::TestWithParam<CasoRecusa> {};

TEST_P(CalculoRecusado, DaMensagemECampo) {
    TCalculo calculo;
    const TRespostaCalculo resposta = Executa(calculo, GetParam().campos);
    EXPECT_FALSE(resposta.Sucesso);
    EXPECT_EQ(resposta.Texto, GetParam().mensagem);
    EXPECT_EQ(resposta.Campo, GetParam().campo);
}

constexpr const char* Meses11 = "O número máximo de meses é 11.";
constexpr const char* Dias29 = "O número máximo de dias é 29.";
constexpr const char* MultaMinima = "Será de 10 o mínimo de dias-multa.";
constexpr const char* MultaMaxima = "O máximo de dias-multa é 66.666 (Lei 11.343/06).";
constexpr const char* Invalida = "Operação inválida!";

INSTANTIATE_TEST_SUITE_P(
    Limites, CalculoRecusado,
    testing::Values(CasoRecusa{{"1", "12", "", "", "+ 1/6"}, Meses11, CampoMeses},
                    CasoRecusa{{"1  ", "12", "45", "9    ", "    /   "}, Meses11, CampoMeses},
                    CasoRecusa{{"", "11", "30", "", "+ 1/6"}, Dias29, CampoDias},
                    CasoRecusa{{"", "", "99", "66667", "+ 1/6"}, Dias29, CampoDias},
                    CasoRecusa{{"", "", "", "9", "+ 1/6"}, MultaMinima, CampoDiasMulta},
                    CasoRecusa{
                        {"   ", "  ", "  ", "9    ", "    /   "}, MultaMinima, CampoDiasMulta},
                    CasoRecusa{{"", "", "", "09", "+ 1/6"}, MultaMinima, CampoDiasMulta},
                    CasoRecusa{{"", "", "", "1", "- 3/2"}, MultaMinima, CampoDiasMulta},
                    CasoRecusa{{"", "", "", "66667", "+ 1/6"}, MultaMaxima, CampoDiasMulta},
                    CasoRecusa{{"", "", "", "99999", "    /   "}, MultaMaxima, CampoDiasMulta}));

INSTANTIATE_TEST_SUITE_P(
    Operacoes, CalculoRecusado,
    testing::Values(CasoRecusa{{"1", "", "", "", "    /   "}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", ""}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "+ 1/"}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "+ 1 /   "}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "- 1 /   "}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "  1 /   "}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "+ 1 /000"}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "x 2/00"}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "0  /3   "}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "a 1 /2  "}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "/1/2"}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "+ 0 /5  "}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "+ 16"}, Invalida, CampoOperacao},
                    CasoRecusa{{"1", "", "", "", "x  /2  "}, Invalida, CampoOperacao},
                    // Subtracting more than the whole would leave a negative sentence.
                    CasoRecusa{{"1", "", "", "", "- 3/2"}, Invalida, CampoOperacao},
                    CasoRecusa{{"1  ", "  ", "  ", "     ", "- 3 /2  "}, Invalida, CampoOperacao},
                    CasoRecusa{{"", "", "", "10", "- 2/1"}, Invalida, CampoOperacao},
                    CasoRecusa{{"", "1", "", "", "_ 5/4"}, Invalida, CampoOperacao}));

void EsperaUnidadesNoSingular(const TCalculo& c) {
    EXPECT_EQ(c.UnidadeAnos, " ano");
    EXPECT_EQ(c.UnidadeMeses, " mês");
    EXPECT_EQ(c.UnidadeDias, " dia");
    EXPECT_EQ(c.UnidadeDiasMulta, " dia-multa");
}

void EsperaSemResultado(const TCalculo& c) {
    for (const std::string* texto : {&c.ResAnos, &c.ResMeses, &c.ResDias, &c.ResDiasMulta})
        EXPECT_EQ(*texto, "");
    EXPECT_EQ(c.TotalDias, 0);
    EXPECT_EQ(c.ResultadoDias, 0);
    EXPECT_EQ(c.ResultadoMulta, 0);
    EsperaUnidadesNoSingular(c);
}

// A refused Calcula keeps nothing of the calculation before it: the window's commands would
// otherwise read an old result back.
TEST(EstadoDoCalculo, CalculaRecusadoNadaGuardaDoAnterior) {
    TCalculo c;
    ASSERT_TRUE(Calcula(c, "9", "6", "20", "100", "x 3/").Sucesso);
    c.DiasExcedido = c.OperacaoInvalida = true;
    ASSERT_FALSE(Calcula(c, "", "12", "", "", "").Sucesso);
    EXPECT_EQ(c.TextoAnos, "0");
    for (const std::string* texto : {&c.TextoDias, &c.TextoDiasMulta, &c.TextoOperacao,
                                     &c.TextoNumerador, &c.TextoDenominador})
        EXPECT_EQ(*texto, "");
    for (double numero :
         {c.Anos, c.Dias, c.DiasMulta, c.Numerador, c.Denominador, c.ParcelaDias, c.ParcelaMulta})
        EXPECT_EQ(numero, 0);
    for (bool flag : {c.DiasExcedido, c.MultaAbaixoMinimo, c.MultaAcimaMaximo, c.ModoComplemento,
                      c.ModoSoma, c.ModoMultiplicacao, c.OperacaoInvalida})
        EXPECT_FALSE(flag);
    EsperaSemResultado(c);
}

TEST(EstadoDoCalculo, MesesExcedidosNaoTomamOsCamposSeguintes) {
    TCalculo c;
    Calcula(c, "1  ", "12", "45", "100  ", "+ 1 /6  ");
    EXPECT_EQ(c.TextoAnos, "1");
    EXPECT_EQ(c.TextoMeses, "12");
    EXPECT_EQ(c.Meses, 12);
    EXPECT_TRUE(c.MesesExcedido);
    EXPECT_FALSE(c.DiasExcedido);
    EXPECT_EQ(c.TextoDias, "");
    EXPECT_EQ(c.TextoDiasMulta, "");
    EXPECT_EQ(c.TextoOperacao, "");
    EXPECT_EQ(c.Dias, 0);
    EXPECT_EQ(c.DiasMulta, 0);
    EXPECT_FALSE(c.ModoSoma);
    EsperaSemResultado(c);
}

TEST(EstadoDoCalculo, MultaAbaixoDoMinimoGuardaOsQuatroCampos) {
    TCalculo c;
    Calcula(c, "   ", "  ", "3 ", "9    ", "    /   ");
    EXPECT_EQ(c.TextoAnos, "0");
    EXPECT_EQ(c.TextoMeses, "0");
    EXPECT_EQ(c.TextoDias, "3");
    EXPECT_EQ(c.TextoDiasMulta, "9");
    EXPECT_TRUE(c.MultaAbaixoMinimo);
    EXPECT_FALSE(c.MultaAcimaMaximo);
    EXPECT_EQ(c.TextoOperacao, "");
    EXPECT_FALSE(c.OperacaoInvalida);
    EsperaSemResultado(c);
}

TEST(EstadoDoCalculo, OperacaoRecusadaNaoFazConta) {
    TCalculo c;
    Calcula(c, "1  ", "  ", "  ", "20   ", "- 3 /2  ");
    EXPECT_EQ(c.TextoAnos, "1");
    EXPECT_EQ(c.TextoDiasMulta, "20");
    EXPECT_EQ(c.DiasMulta, 20);
    EXPECT_EQ(c.TextoOperacao, "3/2");
    EXPECT_EQ(c.TextoNumerador, "3");
    EXPECT_EQ(c.TextoDenominador, "2");
    EXPECT_TRUE(c.OperacaoInvalida);
    EXPECT_EQ(c.ParcelaDias, 0);
    EXPECT_EQ(c.ParcelaMulta, 0);
    EsperaSemResultado(c);
}

TEST(EstadoDoCalculo, SucessoDeixaOsTextosParaContinuarEVoltar) {
    TCalculo c;
    ASSERT_TRUE(Calcula(c, "9  ", "  ", "  ", "100  ", "+ 1 /6  ").Sucesso);
    EXPECT_EQ(c.TextoAnos, "9");
    EXPECT_EQ(c.TextoMeses, "0");
    EXPECT_EQ(c.TextoDias, "0");
    EXPECT_EQ(c.TextoDiasMulta, "100");
    EXPECT_EQ(c.ResAnos, "10");
    EXPECT_EQ(c.ResMeses, " 6");
    EXPECT_EQ(c.ResDias, " 0");
    EXPECT_EQ(c.ResDiasMulta, "116");
    EXPECT_EQ(c.UnidadeAnos, " anos");
    EXPECT_EQ(c.UnidadeMeses, " meses");
    EXPECT_EQ(c.UnidadeDias, " dia");
    EXPECT_EQ(c.UnidadeDiasMulta, " dias-multa");
}

TEST(EstadoDoCalculo, FalhaDepoisDeSucessoNaoGuardaNadaDoAnterior) {
    TCalculo c;
    ASSERT_TRUE(Calcula(c, "9", "6", "20", "100", "x 3/").Sucesso);
    ASSERT_FALSE(Calcula(c, "", "", "", "", "    /   ").Sucesso);
    EXPECT_EQ(c.TextoAnos, "0");
    EXPECT_EQ(c.DiasMulta, 0);
    EXPECT_FALSE(c.ModoMultiplicacao);
    EXPECT_FALSE(c.ModoSoma);
    EXPECT_TRUE(c.ModoComplemento);
    EsperaSemResultado(c);
}

// Working values left in the record by the arithmetic.
struct CasoConta {
    Campos campos;
    double numerador, totalDias, parcelaDias, resultadoDias, parcelaMulta, resultadoMulta;
};

void PrintTo(const CasoConta& caso, std::ostream* os) {
    *os << caso.campos;
}

class ValoresDaConta : public testing::TestWithParam<CasoConta> {};

TEST_P(ValoresDaConta, FicamNoRegistro) {
    TCalculo c;
    ASSERT_TRUE(Executa(c, GetParam().campos).Sucesso);
    EXPECT_DOUBLE_EQ(c.Numerador, GetParam().numerador);
    EXPECT_DOUBLE_EQ(c.TotalDias, GetParam().totalDias);
    EXPECT_DOUBLE_EQ(c.ParcelaDias, GetParam().parcelaDias);
    EXPECT_DOUBLE_EQ(c.ResultadoDias, GetParam().resultadoDias);
    EXPECT_DOUBLE_EQ(c.ParcelaMulta, GetParam().parcelaMulta);
    EXPECT_DOUBLE_EQ(c.ResultadoMulta, GetParam().resultadoMulta);
}

INSTANTIATE_TEST_SUITE_P(
    Exemplos, ValoresDaConta,
    testing::Values(CasoConta{{"9", "", "", "100", "+ 1/6"}, 1, 3240, 540, 3780, 100.0 / 6, 116},
                    // The fraction of the term is taken as the term less its complement.
                    CasoConta{{"8", "4", "", "20", " 2/3"}, 1, 3000, 1000, 2000, 20.0 / 3, 13},
                    CasoConta{{"1", "", "", "", "+ 1/7"}, 1, 360, 360.0 / 7, 360 + 360.0 / 7, 0, 0},
                    CasoConta{{"", "", "", "10", " 1/6"}, 5, 0, 0, 0, 50.0 / 6, 1},
                    CasoConta{{"1", "6", "", "", "x 2/"}, 1, 540, 540, 1080, 0, 0},
                    CasoConta{{"5", "", "", "10", "x 3/2"}, 1, 1800, 900, 2700, 5, 15},
                    CasoConta{{"", "", "", "60000", "+ 1/2"}, 1, 0, 0, 0, 30000, 66666}));

struct CasoNormaliza {
    const char* texto;
    const char* normalizado;
    double valor;
};

void PrintTo(const CasoNormaliza& caso, std::ostream* os) {
    *os << '[' << caso.texto << ']';
}

class CampoNormalizado : public testing::TestWithParam<CasoNormaliza> {};

TEST_P(CampoNormalizado, TiraEspacosELeOsDigitosIniciais) {
    const TCampoNormalizado campo = NormalizaCampo(GetParam().texto);
    EXPECT_EQ(campo.Texto, GetParam().normalizado);
    EXPECT_EQ(campo.Valor, GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, CampoNormalizado,
    testing::Values(CasoNormaliza{"", "0", 0}, CasoNormaliza{"   ", "0", 0},
                    CasoNormaliza{"9  ", "9", 9}, CasoNormaliza{" 1 ", "1", 1},
                    CasoNormaliza{"1 2", "12", 12}, CasoNormaliza{"05", "05", 5},
                    CasoNormaliza{"00", "00", 0}, CasoNormaliza{"66666", "66666", 66666},
                    // Anything but digits ends the number; nothing is reported.
                    CasoNormaliza{"12a", "12a", 12}, CasoNormaliza{"abc", "abc", 0},
                    CasoNormaliza{"-5", "-5", 0}, CasoNormaliza{"+5", "+5", 0},
                    CasoNormaliza{"1.5", "1.5", 1}, CasoNormaliza{"\t7", "\t7", 0},
                    CasoNormaliza{"1e3", "1e3", 1},
                    CasoNormaliza{"123456789012345", "123456789012345", 123456789012345.0}));

TEST(CampoNormalizado, SequenciaEnormeDeDigitosNaoFalha) {
    const std::string enorme(5000, '9');
    TCampoNormalizado campo;
    EXPECT_NO_THROW(campo = NormalizaCampo(enorme));
    EXPECT_EQ(campo.Texto, enorme);
    EXPECT_GT(campo.Valor, 1e300);
}

// What the parser leaves in the record.
struct CasoLeitura {
    const char* texto;
    const char* operacao;
    const char* numerador;
    const char* denominador;
    double valorNumerador, valorDenominador;
    bool complemento, soma, multiplicacao, invalida;
};

void PrintTo(const CasoLeitura& caso, std::ostream* os) {
    *os << '[' << caso.texto << ']';
}

class OperacaoLida : public testing::TestWithParam<CasoLeitura> {};

TEST_P(OperacaoLida, PreencheTextosValoresEModos) {
    const CasoLeitura& caso = GetParam();
    TCalculo c;
    LeOperacao(c, caso.texto);
    EXPECT_EQ(c.TextoOperacao, caso.operacao);
    EXPECT_EQ(c.TextoNumerador, caso.numerador);
    EXPECT_EQ(c.TextoDenominador, caso.denominador);
    if (!caso.invalida) {
        EXPECT_EQ(c.Numerador, caso.valorNumerador);
        EXPECT_EQ(c.Denominador, caso.valorDenominador);
    }
    EXPECT_EQ(c.ModoComplemento, caso.complemento);
    EXPECT_EQ(c.ModoSoma, caso.soma);
    EXPECT_EQ(c.ModoMultiplicacao, caso.multiplicacao);
    EXPECT_EQ(c.OperacaoInvalida, caso.invalida);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, OperacaoLida,
    testing::Values(CasoLeitura{"+ 1 /6  ", "1/6", "1", "6", 1, 6, false, true, false, false},
                    CasoLeitura{"- 1 /3  ", "1/3", "1", "3", 1, 3, false, false, false, false},
                    CasoLeitura{"  2 /3  ", "2/3", "2", "3", 2, 3, true, false, false, false},
                    CasoLeitura{"2  /3   ", "2/3", "2", "3", 2, 3, true, false, false, false},
                    CasoLeitura{"x 3 /   ", "3/", "3", "", 2, 1, false, true, true, false},
                    CasoLeitura{"x 3 /0  ", "3/0", "3", "0", 2, 1, false, true, true, false},
                    CasoLeitura{"x 3 /2  ", "3/2", "3", "2", 1, 2, false, true, true, false},
                    CasoLeitura{"x 1 /   ", "1/", "1", "", 0, 1, false, true, true, false},
                    CasoLeitura{"+ 1 /6/7", "1/6/7", "1", "6/7", 1, 6, false, true, false, false},
                    CasoLeitura{"+ 1a/6b ", "1a/6b", "1a", "6b", 1, 6, false, true, false, false},
                    CasoLeitura{"+ 00/5  ", "00/5", "00", "5", 0, 5, false, true, false, false},
                    CasoLeitura{"    /   ", "/", "", "", 0, 0, true, false, false, true},
                    CasoLeitura{"0  /3   ", "0/3", "0", "3", 0, 3, false, false, false, true},
                    CasoLeitura{"+ 16", "16", "", "16", 0, 16, false, true, false, true},
                    CasoLeitura{"x 2 /00 ", "2/00", "2", "00", 2, 0, false, false, true, true},
                    CasoLeitura{"- 3 /2  ", "3/2", "3", "2", 3, 2, false, false, false, true},
                    CasoLeitura{"", "", "", "", 0, 0, false, false, false, true}));

struct CasoNumero {
    double numero;
    int largura;
    const char* texto;
};

void PrintTo(const CasoNumero& caso, std::ostream* os) {
    *os << caso.numero << " / " << caso.largura;
}

class NumeroFormatado : public testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroFormatado, AlinhaADireitaSemCortar) {
    EXPECT_EQ(FormataNumero(GetParam().numero, GetParam().largura), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Numeros, NumeroFormatado,
                         testing::Values(CasoNumero{7, 2, " 7"}, CasoNumero{10, 2, "10"},
                                         CasoNumero{0, 2, " 0"}, CasoNumero{-6, 2, "-6"},
                                         CasoNumero{-10, 2, "-10"}, CasoNumero{-0.0, 2, "-0"},
                                         CasoNumero{13, 3, " 13"}, CasoNumero{0, 3, "  0"},
                                         CasoNumero{66666, 3, "66666"},
                                         CasoNumero{98999, 2, "98999"},
                                         CasoNumero{1e20, 2, "100000000000000000000"},
                                         CasoNumero{-1e20, 3, "-100000000000000000000"}));

TEST(MontaResultado, FormaEscolhidaPelosValoresEntradosNaoPelosResultados) {
    TCalculo c;
    c.ResAnos = " 0";
    c.ResMeses = " 0";
    c.ResDias = " 0";
    c.ResDiasMulta = "  0";
    EXPECT_EQ(MontaResultado(c), " 0 ano,  0 mês e  0 dia");
    c.DiasMulta = 20;
    EXPECT_EQ(MontaResultado(c), "  0 dia-multa");
    c.Dias = 1;
    EXPECT_EQ(MontaResultado(c), " 0 ano,  0 mês e  0 dia, e   0 dia-multa");
}

// Texts that no masked field delivers must still give an answer and never throw.
TEST(EntradaEstranha, NuncaLancaNemQuebra) {
    const std::string enorme(400, '9');
    const std::string numeradorEnorme = "+ " + enorme + "/1";
    const std::string denominadorEnorme = "+ 1/" + enorme;
    const std::vector<Campos> casos = {
        {"abc", "1x", "?", "-5", "+ 1a/6b"},
        {enorme.c_str(), "", "", "", "+ 1/6"},
        {enorme.c_str(), "", "", "", "x 3/"},
        {"", "", "", "", numeradorEnorme.c_str()},
        {"1", "", "", "", denominadorEnorme.c_str()},
        {"\xC3\xA9", "\xFF", "\x80", "", "\xC3\x97 3/"},
    };
    for (const Campos& campos : casos) {
        SCOPED_TRACE(testing::Message() << campos);
        TCalculo c;
        EXPECT_NO_THROW(Executa(c, campos));
    }
}

TEST(EntradaEstranha, ValeOsDigitosIniciais) {
    TCalculo c;
    const TRespostaCalculo resposta = Calcula(c, "1a2", "x", "2-", "", "+ 1a/6b");
    EXPECT_TRUE(resposta.Sucesso);
    EXPECT_EQ(resposta.Texto, " 1 ano,  2 meses e  2 dias");
}

TEST(EntradaEstranha, CamposEnormesEsbarramNosLimites) {
    const std::string enorme(400, '9');
    TCalculo c;
    EXPECT_EQ(Calcula(c, "", enorme, "", "", "+ 1/6").Campo, CampoMeses);
    EXPECT_EQ(Calcula(c, "", "", enorme, "", "+ 1/6").Campo, CampoDias);
    EXPECT_EQ(Calcula(c, "", "", "", enorme, "+ 1/6").Campo, CampoDiasMulta);
}

} // namespace
} // namespace vereda
