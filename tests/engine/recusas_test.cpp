// The refusals of the sentence calculation: their texts, as the user must read them, and
// the rule that refuses to carry back a result wider than the fields.

#include <gtest/gtest.h>

#include "calculo.h"

namespace {

using namespace vereda;

TEST(Recusas, CadaRecusaTemSeuTexto) {
    const std::pair<TRecusa, std::string_view> textos[] = {
        {RecusaMeses, "O número máximo de meses é 11."},
        {RecusaDias, "O número máximo de dias é 29."},
        {RecusaMultaMinima, "Será de 10 o mínimo de dias-multa."},
        {RecusaMultaMaxima, "O máximo de dias-multa é 66.666 (Lei 11.343/06)."},
        {RecusaOperacao, "Operação inválida!"},
        {RecusaContinuacao, "O resultado excede 999 anos e não pode ser continuado."},
    };
    for (const auto& [recusa, texto] : textos)
        EXPECT_EQ(TextoRecusa(recusa), texto) << recusa;
}

TEST(Recusas, CalculaDizQualRecusaDeu) {
    struct TCaso {
        const char *anos, *meses, *dias, *multa, *operacao;
        TRecusa recusa;
    };
    const TCaso casos[] = {
        {"1", "12", "", "", "+1/6", RecusaMeses},
        {"1", "", "30", "", "+1/6", RecusaDias},
        {"1", "", "", "9", "+1/6", RecusaMultaMinima},
        {"1", "", "", "66667", "+1/6", RecusaMultaMaxima},
        {"1", "", "", "", "", RecusaOperacao},
    };
    for (const auto& c : casos) {
        TCalculo calculo;
        const auto r = Calcula(calculo, c.anos, c.meses, c.dias, c.multa, c.operacao);
        ASSERT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Recusa, c.recusa);
        EXPECT_EQ(r.Texto, TextoRecusa(c.recusa));
    }
}

// Continua o mesmo cálculo takes the result texts without their padding, unless the years
// would not fit the three characters of their field.
TEST(Recusas, ContinuacaoTiraOsEspacosOuRecusaAnosLargosDemais) {
    struct TCaso {
        const char *anos, *operacao;
        bool recusada;
        const char* anosDepois;
    };
    const TCaso casos[] = {
        {"9", "+1/6", false, "10"},    {"999", "+00/5", false, "999"},
        {"999", "-1/2", false, "499"}, {"999", "+1/1", true, "1998"},
        {"500", "x 3/", true, "1500"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.anos) + " " + c.operacao);
        TCalculo calculo;
        ASSERT_TRUE(Calcula(calculo, c.anos, "1", "2", "100", c.operacao).Sucesso);
        const TCalculo antes = calculo;
        const std::optional<TRecusa> esperada =
            c.recusada ? std::optional(RecusaContinuacao) : std::nullopt;
        EXPECT_EQ(PreparaContinuacao(calculo), esperada);
        EXPECT_EQ(calculo.ResAnos, c.anosDepois);
        if (c.recusada) {
            EXPECT_EQ(calculo.ResMeses, antes.ResMeses);
            EXPECT_EQ(calculo.ResDiasMulta, antes.ResDiasMulta);
        } else {
            EXPECT_EQ(calculo.ResMeses.find(' '), std::string::npos);
            EXPECT_EQ(calculo.ResDiasMulta.find(' '), std::string::npos);
        }
    }
}

} // namespace
