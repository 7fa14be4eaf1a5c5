#include "sentenca/calculo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "casos_calculo.h"

namespace vereda {
namespace {

using casos::CasoFrase;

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

INSTANTIATE_TEST_SUITE_P(ExemplosResolvidos, FraseCalculada,
                         testing::ValuesIn(casos::ExemplosResolvidos));
INSTANTIATE_TEST_SUITE_P(LimitesEUnidades, FraseCalculada,
                         testing::ValuesIn(casos::LimitesEUnidades));

// Every accepted form of the operation, applied to three years and 60 fine-days.
using casos::CasoOperacao;

class FormaDaOperacao : public testing::TestWithParam<CasoOperacao> {};

TEST_P(FormaDaOperacao, AplicaAoPrazoEAMulta) {
    for (const char* operacao : {GetParam().curta, GetParam().mascarada}) {
        SCOPED_TRACE(testing::Message() << '[' << operacao << ']');
        TCalculo calculo;
        Campos campos = casos::SentencaDasFormas;
        campos.operacao = operacao;
        const TRespostaCalculo resposta = Executa(calculo, campos);
        EXPECT_TRUE(resposta.Sucesso);
        EXPECT_EQ(resposta.Texto, GetParam().frase);
    }
}

INSTANTIATE_TEST_SUITE_P(Formas, FormaDaOperacao, testing::ValuesIn(casos::FormasDaOperacao));

// Calculations refused with a message and the field to fix.
using casos::CasoRecusa;

class CalculoRecusado : public testing::TestWithParam<CasoRecusa> {};

TEST_P(CalculoRecusado, DaMensagemECampo) {
    TCalculo calculo;
    const TRespostaCalculo resposta = Executa(calculo, GetParam().campos);
    EXPECT_FALSE(resposta.Sucesso);
    EXPECT_EQ(resposta.Texto, GetParam().mensagem);
    EXPECT_EQ(resposta.Campo, GetParam().campo);
}

INSTANTIATE_TEST_SUITE_P(Limites, CalculoRecusado, testing::ValuesIn(casos::RecusasPorLimite));
INSTANTIATE_TEST_SUITE_P(Operacoes, CalculoRecusado, testing::ValuesIn(casos::RecusasDaOperacao));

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
using casos::CasoConta;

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

INSTANTIATE_TEST_SUITE_P(Exemplos, ValoresDaConta, testing::ValuesIn(casos::Contas));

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
using casos::CasoLeitura;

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

INSTANTIATE_TEST_SUITE_P(Textos, OperacaoLida, testing::ValuesIn(casos::Leituras));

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
    for (const Campos& campos : casos::Estranhos()) {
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
