// The refusals of the sentence calculation: each with its text, as the user must read it, and
// the rule that refuses to carry back a result wider than the fields.

#include <gtest/gtest.h>

#include "sentenca/calculo.h"

namespace {

using namespace vereda;

TEST(Recusas, CalculaDizQualRecusaDeu) {
    struct TCaso {
        const char *anos, *meses, *dias, *multa, *operacao;
        TRecusa recusa;
        std::string_view texto;
    };
    const TCaso casos[] = {
        {"1", "12", "", "", "+1/6", RecusaMeses, "O número máximo de meses é 11."},
        {"1", "", "30", "", "+1/6", RecusaDias, "O número máximo de dias é 29."},
        {"1", "", "", "9", "+1/6", RecusaMultaMinima, "Será de 10 o mínimo de dias-multa."},
        {"1", "", "", "66667", "+1/6", RecusaMultaMaxima,
         "O máximo de dias-multa é 66.666 (Lei 11.343/06)."},
        {"1", "", "", "", "", RecusaOperacao, "Operação inválida!"},
    };
    for (const auto& c : casos) {
        TCalculo calculo;
        const auto r = Calcula(calculo, c.anos, c.meses, c.dias, c.multa, c.operacao);
        ASSERT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Recusa, c.recusa);
        EXPECT_EQ(r.Texto, c.texto);
        EXPECT_EQ(TextoRecusa(c.recusa), c.texto);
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
        if (c.recusada) {
            EXPECT_EQ(TextoRecusa(RecusaContinuacao),
                      "O resultado excede 999 anos e não pode ser continuado.");
        }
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
