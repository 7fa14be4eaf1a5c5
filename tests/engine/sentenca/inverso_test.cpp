#include "sentenca/inverso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vereda {
namespace {

// The four field texts of one sentence: years, months, days, fine-days.
struct Termo {
    std::string anos;
    std::string meses;
    std::string dias;
    std::string multa;
};

std::ostream& operator<<(std::ostream& os, const Termo& t) {
    return os << '[' << t.anos << "][" << t.meses << "][" << t.dias << "][" << t.multa << ']';
}

TTextosTermo Textos(const Termo& t) {
    return {t.anos, t.meses, t.dias, t.multa};
}

TRespostaInversa Inverso(const Termo& de, const Termo& para) {
    return CalculaInverso(Textos(de), Textos(para));
}

// What Calcula writes for DE with an operation, as the texts of a sentence.
Termo Aplica(const Termo& de, const std::string& operacao) {
    TCalculo c;
    const TRespostaCalculo r = Calcula(c, de.anos, de.meses, de.dias, de.multa, operacao);
    EXPECT_TRUE(r.Sucesso) << de << " [" << operacao << ']';
    return {c.ResAnos, c.ResMeses, c.ResDias, c.ResDiasMulta};
}

bool Iguais(const Termo& a, const Termo& b) {
    return std::tie(a.anos, a.meses, a.dias, a.multa) == std::tie(b.anos, b.meses, b.dias, b.multa);
}

// The factor p/q a candidate applies.
std::pair<int, int> Fator(const TCandidatoInverso& c) {
    const int q = c.Denominador;
    const int p = c.Sinal == '+' ? q + c.Numerador : c.Sinal == '-' ? q - c.Numerador : c.Numerador;
    return {p, q};
}

auto Ordem(const TCandidatoInverso& c) {
    const auto [p, q] = Fator(c);
    const int sinal = c.Sinal == '+' ? 0 : c.Sinal == '-' ? 1 : 2;
    return std::tuple(c.Denominador, c.Numerador, std::abs(p - q), sinal);
}

std::string Escreve(char sinal, int numerador, int denominador) {
    const std::string fracao = std::to_string(numerador) + "/" + std::to_string(denominador);
    return sinal == ' ' ? fracao : std::string(1, sinal) + " " + fracao;
}

// In lowest terms, in the field's range, and in the first form that writes its factor: an
// unsigned fraction only where neither "+" nor "-" can write it.
void EsperaFormaPrimeira(const TCandidatoInverso& c) {
    SCOPED_TRACE(c.Operacao);
    EXPECT_EQ(c.Operacao, Escreve(c.Sinal, c.Numerador, c.Denominador));
    EXPECT_GE(c.Numerador, 1);
    EXPECT_LE(c.Numerador, 99);
    EXPECT_GE(c.Denominador, 1);
    EXPECT_LE(c.Denominador, 999);
    EXPECT_EQ(std::gcd(c.Numerador, c.Denominador), 1);
    switch (c.Sinal) {
    case '+':
        break;
    case '-':
        EXPECT_LE(c.Numerador, c.Denominador);
        break;
    case ' ':
        EXPECT_TRUE((c.Numerador == 1 && c.Denominador == 1) || c.Denominador - c.Numerador > 99);
        break;
    default:
        ADD_FAILURE() << "sinal " << c.Sinal;
    }
}

void EsperaOrdenadosEDistintos(const std::vector<TCandidatoInverso>& candidatos) {
    std::set<std::pair<int, int>> fatores;
    for (std::size_t i = 0; i < candidatos.size(); ++i) {
        EsperaFormaPrimeira(candidatos[i]);
        EXPECT_TRUE(fatores.insert(Fator(candidatos[i])).second) << candidatos[i].Operacao;
        if (i > 0) {
            EXPECT_LT(Ordem(candidatos[i - 1]), Ordem(candidatos[i])) << candidatos[i].Operacao;
        }
    }
}

// ---- Round trips ----------------------------------------------------------------------------

// DE and the operation that gives PARA, as the masked fields hold them.
using CasoIda = std::tuple<Termo, std::string>;

class IdaEVolta : public testing::TestWithParam<CasoIda> {};

TEST_P(IdaEVolta, TodoCandidatoRefazPara) {
    const auto& [de, operacao] = GetParam();
    const Termo para = Aplica(de, operacao);
    SCOPED_TRACE(testing::Message() << "PARA " << para);
    const TRespostaInversa resposta = Inverso(de, para);
    const std::string multaPara = NormalizaCampo(para.multa).Texto;
    if (multaPara.size() == 1 && multaPara != "0") {
        // A result below the minimum of fine-days cannot be typed back: refused as Calcula does.
        EXPECT_EQ(resposta.Resultado, riRecusado);
        EXPECT_EQ(resposta.Linha, LinhaPara);
        EXPECT_EQ(resposta.Recusa.Campo, CampoDiasMulta);
        return;
    }
    ASSERT_EQ(resposta.Resultado, riExato);
    ASSERT_FALSE(resposta.Candidatos.empty());
    EXPECT_LE(resposta.Candidatos.size(), MaximoCandidatosExatos);
    for (const TCandidatoInverso& c : resposta.Candidatos) {
        EXPECT_TRUE(Iguais(Aplica(de, c.Operacao), para)) << c.Operacao;
        EXPECT_EQ(c.DiferencaDias, 0);
        EXPECT_EQ(c.DiferencaMulta, 0);
    }
    EsperaOrdenadosEDistintos(resposta.Candidatos);
}

INSTANTIATE_TEST_SUITE_P(
    TermosEOperacoes, IdaEVolta,
    testing::Combine(
        testing::Values(Termo{"9  ", "  ", "  ", "100  "}, Termo{"6  ", "  ", "  ", "     "},
                        Termo{"8  ", "4 ", "  ", "20   "}, Termo{"1  ", "  ", "  ", "     "},
                        Termo{"   ", "  ", "1 ", "     "}, Termo{"   ", "  ", "  ", "100  "},
                        Termo{"12 ", "7 ", "15", "450  "}, Termo{"3  ", "  ", "  ", "60000"},
                        Termo{"200", "  ", "  ", "     "}, Termo{"999", "11", "29", "66666"}),
        testing::Values("+ 1 /6  ", "- 1 /3  ", "  2 /3  ", "x 3 /2  ", "x 2 /   ", "+ 99/999",
                        "- 1 /1  ", "  1 /1  ", "+ 2 /7  ", "- 7 /12 ", "  1 /200", "x 99/   ",
                        "+ 5 /997", "= 2 /12 ", "_ 10/20 ")));

// ---- The whole answer against every operation the field can hold ----------------------------

// Reference answer: runs Calcula on DE with every operation text the field accepts, groups
// them by the factor they apply (all forms of one factor must agree), names each factor by its
// first form in lowest terms, and ranks them.
class ForcaBruta {
public:
    ForcaBruta(const Termo& de, const Termo& para) : de_(de) {
        TCalculo c;
        Calcula(c, para.anos, para.meses, para.dias, para.multa, "1/1");
        diasPara_ = static_cast<std::int64_t>(c.TotalDias);
        multaPara_ = static_cast<std::int64_t>(c.DiasMulta);
        escritoPara_ = {c.ResAnos, c.ResMeses, c.ResDias, c.ResDiasMulta};
        Calcula(c, de.anos, de.meses, de.dias, de.multa, "1/1");
        comparaMulta_ = c.DiasMulta != 0 || multaPara_ != 0;
        for (char sinal : {'+', '-', ' ', 'x'}) {
            for (int d = 1; d <= 999; ++d)
                for (int n = 1; n <= 99; ++n)
                    Considera(sinal, n, d, Escreve(sinal, n, d));
        }
        for (int n = 1; n <= 99; ++n)
            Considera('x', n, 1, "x " + std::to_string(n) + "/");
    }

    std::vector<std::string> Linhas() const {
        std::vector<const Visto*> exatos, todos;
        for (const auto& [fator, visto] : vistos_) {
            todos.push_back(&visto);
            if (visto.exato)
                exatos.push_back(&visto);
        }
        std::vector<std::string> linhas;
        if (!exatos.empty()) {
            std::sort(exatos.begin(), exatos.end(), PorOrdem);
            for (std::size_t i = 0; i < exatos.size() && i < 5; ++i)
                linhas.push_back(exatos[i]->operacao);
            return linhas;
        }
        std::sort(todos.begin(), todos.end(), PorProximidade);
        linhas.push_back("Nenhuma fração exata leva DE a PARA.");
        for (std::size_t i = 0; i < todos.size() && i < 3; ++i)
            linhas.push_back(todos[i]->operacao + Diferencas(*todos[i]));
        return linhas;
    }

private:
    struct Visto {
        std::string operacao;
        std::tuple<int, int, int, int> ordem;
        bool exato;
        std::int64_t dias, multa, erroDias, erroMulta;
    };

    static bool PorOrdem(const Visto* a, const Visto* b) { return a->ordem < b->ordem; }

    static bool PorProximidade(const Visto* a, const Visto* b) {
        return std::tie(a->erroDias, a->erroMulta, a->ordem) <
               std::tie(b->erroDias, b->erroMulta, b->ordem);
    }

    static std::string Quanto(std::int64_t diferenca, const char* singular, const char* plural) {
        const std::int64_t n = std::abs(diferenca);
        std::string numero = std::to_string(n);
        for (auto i = static_cast<std::ptrdiff_t>(numero.size()) - 3; i > 0; i -= 3)
            numero.insert(static_cast<std::size_t>(i), ".");
        return numero + " " + (n == 1 ? singular : plural) +
               (diferenca < 0 ? " a menos" : " a mais");
    }

    std::string Diferencas(const Visto& v) const {
        std::vector<std::string> partes;
        if (v.dias != diasPara_)
            partes.push_back(Quanto(v.dias - diasPara_, "dia", "dias"));
        if (comparaMulta_ && v.multa != multaPara_)
            partes.push_back(Quanto(v.multa - multaPara_, "dia-multa", "dias-multa"));
        std::string texto = " (" + partes.at(0);
        for (std::size_t i = 1; i < partes.size(); ++i)
            texto += ", " + partes[i];
        return texto + ")";
    }

    void Considera(char sinal, int n, int d, const std::string& operacao) {
        TCalculo& c = calculo_;
        if (!Calcula(c, de_.anos, de_.meses, de_.dias, de_.multa, operacao).Sucesso)
            return;
        const int p = sinal == '+' ? d + n : sinal == '-' ? d - n : n;
        const int divisor = std::gcd(p, d);
        const auto [lugar, novo] = vistos_.try_emplace({p / divisor, d / divisor});
        Visto& visto = lugar->second;
        const std::int64_t dias = static_cast<std::int64_t>(std::trunc(c.ResultadoDias));
        const std::int64_t multa = static_cast<std::int64_t>(c.ResultadoMulta);
        if (!novo) {
            EXPECT_TRUE(dias == visto.dias && multa == visto.multa)
                << visto.operacao << " / " << operacao;
            return;
        }
        // The first operation met for a factor is in its first form in lowest terms: the
        // signs come in order, and a fraction not in lowest terms meets a smaller one first.
        EXPECT_EQ(divisor, 1) << operacao;
        const int ordemSinal = sinal == '+' ? 0 : sinal == '-' ? 1 : sinal == ' ' ? 2 : 3;
        visto = {operacao,
                 {d, n, std::abs(p - d), ordemSinal},
                 Iguais({c.ResAnos, c.ResMeses, c.ResDias, c.ResDiasMulta}, escritoPara_),
                 dias,
                 multa,
                 std::abs(dias - diasPara_),
                 comparaMulta_ ? std::abs(multa - multaPara_) : 0};
        EXPECT_EQ(visto.exato, visto.erroDias == 0 && visto.erroMulta == 0) << operacao;
    }

    Termo de_;
    std::int64_t diasPara_ = 0, multaPara_ = 0;
    Termo escritoPara_;
    bool comparaMulta_ = false;
    std::map<std::pair<int, int>, Visto> vistos_;
    TCalculo calculo_;
};

using CasoCompleto = std::tuple<Termo, Termo>;

class RespostaCompleta : public testing::TestWithParam<CasoCompleto> {};

TEST_P(RespostaCompleta, IgualAFazerTodasAsContas) {
    const auto& [de, para] = GetParam();
    EXPECT_EQ(LinhasInverso(Inverso(de, para)), ForcaBruta(de, para).Linhas());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaCompleta,
    testing::Values(CasoCompleto{{"9", "", "", "100"}, {"10", "6", "", "116"}},
                    CasoCompleto{{"", "", "1", ""}, {"", "", "1", ""}},
                    CasoCompleto{{"3", "", "", "60000"}, {"3", "4", "", "66666"}},
                    CasoCompleto{{"", "", "", "100"}, {"", "", "", "67"}},
                    // No exact fraction: only the fine-days miss; the term misses; nothing is big
                    // enough; DE has no term to give PARA's.
                    CasoCompleto{{"9", "", "", "100"}, {"10", "6", "", "117"}},
                    CasoCompleto{{"6", "", "", ""}, {"7", "", "1", ""}},
                    CasoCompleto{{"1", "", "", ""}, {"999", "", "", ""}},
                    CasoCompleto{{"", "", "", "100"}, {"1", "", "", "50"}}));

// ---- Examples -------------------------------------------------------------------------------

struct CasoLinhas {
    Termo de;
    Termo para;
    std::vector<std::string> linhas;
};

void PrintTo(const CasoLinhas& caso, std::ostream* os) {
    *os << caso.de << " -> " << caso.para;
}

class LinhasDaResposta : public testing::TestWithParam<CasoLinhas> {};

TEST_P(LinhasDaResposta, SaoAsEsperadas) {
    const auto& caso = GetParam();
    EXPECT_EQ(LinhasInverso(Inverso(caso.de, caso.para)), caso.linhas);
}

const std::string Nenhuma = "Nenhuma fração exata leva DE a PARA.";

INSTANTIATE_TEST_SUITE_P(
    Exemplos, LinhasDaResposta,
    testing::Values(
        // A small term absorbs small fractions: the simplest come first.
        CasoLinhas{{"   ", "  ", "1 ", "     "},
                   {"   ", "  ", "1 ", "     "},
                   {"1/1", "+ 1/2", "+ 1/3", "+ 2/3", "+ 1/4"}},
        // Factor 1 before "+ 1/1", which the cap of fine-days makes exact as well.
        CasoLinhas{{"", "", "", "66666"},
                   {"", "", "", "66666"},
                   {"1/1", "+ 1/1", "+ 2/1", "+ 3/1", "+ 4/1"}},
        // Nothing changes an empty sentence.
        CasoLinhas{{"   ", "  ", "  ", "     "}, {"   ", "  ", "  ", "     "}, {"1/1"}},
        CasoLinhas{{"", "", "", ""}, {"1", "", "", ""}, {Nenhuma}},
        CasoLinhas{{"", "", "", ""}, {"", "", "", "10"}, {Nenhuma}},
        CasoLinhas{{"1", "", "", ""},
                   {"999", "", "", ""},
                   {Nenhuma, "+ 99/1 (323.640 dias a menos)", "+ 98/1 (324.000 dias a menos)",
                    "+ 97/1 (324.360 dias a menos)"}}));

struct CasoPrimeira {
    Termo de;
    Termo para;
    const char* primeira;
};

void PrintTo(const CasoPrimeira& caso, std::ostream* os) {
    *os << caso.de << " -> " << caso.para;
}

class MelhorCandidato : public testing::TestWithParam<CasoPrimeira> {};

TEST_P(MelhorCandidato, VemPrimeiro) {
    const auto& caso = GetParam();
    const TRespostaInversa resposta = Inverso(caso.de, caso.para);
    ASSERT_EQ(resposta.Resultado, riExato);
    EXPECT_EQ(resposta.Candidatos.front().Operacao, caso.primeira);
}

INSTANTIATE_TEST_SUITE_P(
    Exemplos, MelhorCandidato,
    testing::Values(
        CasoPrimeira{{"9  ", "  ", "  ", "100  "}, {"10 ", "6 ", "  ", "116  "}, "+ 1/6"},
        CasoPrimeira{{"6", "", "", ""}, {"7", "", "", ""}, "+ 1/6"},
        // Two thirds of the sentence is written as taking a third off.
        CasoPrimeira{{"8", "4", "", "20"}, {"5", "6", "20", "13"}, "- 1/3"},
        // A hundredth and less cannot be written with "-" (at most 99 in the numerator).
        CasoPrimeira{{"200", "", "", ""}, {"1", "", "", ""}, "1/200"},
        CasoPrimeira{{"", "", "", "100"}, {"", "", "", "67"}, "- 9/28"},
        CasoPrimeira{{"3", "", "", "60000"}, {"3", "4", "", "66666"}, "+ 1/9"},
        CasoPrimeira{{"4", "", "", ""}, {"12", "", "", ""}, "+ 2/1"},
        CasoPrimeira{{"1", "6", "", ""}, {"", "", "", ""}, "- 1/1"},
        // Equal sentences.
        CasoPrimeira{{"7", "3", "12", "150"}, {"7", "3", "12", "150"}, "1/1"},
        CasoPrimeira{{"999", "11", "29", "66666"}, {"999", "11", "29", "66666"}, "1/1"},
        CasoPrimeira{{"", "", "", "10"}, {"", "", "", "10"}, "1/1"},
        // A blank and a zero are the same field.
        CasoPrimeira{{"05 ", "00", "  ", "00   "}, {"5  ", "  ", "  ", "     "}, "1/1"}));

TEST(SemFracaoExata, DaOsMaisProximosComADiferenca) {
    const TRespostaInversa resposta = Inverso({"9", "", "", "100"}, {"10", "6", "", "117"});
    ASSERT_EQ(resposta.Resultado, riSemFracaoExata);
    ASSERT_EQ(resposta.Candidatos.size(), MaximoCandidatosProximos);
    const TCandidatoInverso& melhor = resposta.Candidatos.front();
    EXPECT_EQ(melhor.Operacao, "+ 1/6");
    EXPECT_EQ(melhor.DiferencaDias, 0);
    EXPECT_EQ(melhor.DiferencaMulta, -1);
    const std::vector<std::string> linhas = LinhasInverso(resposta);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0], Nenhuma);
    EXPECT_EQ(linhas[1], "+ 1/6 (1 dia-multa a menos)");
}

TEST(SemFracaoExata, DizDiasAMaisEAMenosNoSingularENoPlural) {
    const TRespostaInversa resposta = Inverso({"", "", "", "100"}, {"1", "", "", "50"});
    const std::vector<std::string> linhas = LinhasInverso(resposta);
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[1], "- 1/2 (360 dias a menos)");
    TCandidatoInverso c;
    c.Operacao = "+ 1/6";
    c.DiferencaDias = 1;
    c.DiferencaMulta = 2;
    TRespostaInversa feita;
    feita.Resultado = riSemFracaoExata;
    feita.Candidatos = {c};
    c.DiferencaDias = -2;
    c.DiferencaMulta = -1;
    feita.Candidatos.push_back(c);
    EXPECT_EQ(TextoInverso(feita), Nenhuma + "\n+ 1/6 (1 dia a mais, 2 dias-multa a mais)\n" +
                                       "+ 1/6 (2 dias a menos, 1 dia-multa a menos)");
}

TEST(TextoDaResposta, UmaLinhaPorCandidatoSemQuebraNoFim) {
    const TRespostaInversa resposta = Inverso({"", "", "1", ""}, {"", "", "1", ""});
    EXPECT_EQ(TextoInverso(resposta), "1/1\n+ 1/2\n+ 1/3\n+ 2/3\n+ 1/4");
}

// ---- Refusals -------------------------------------------------------------------------------

struct CasoRecusa {
    Termo de;
    Termo para;
    const char* mensagem;
    TLinhaInversa linha;
    TCampo campo;
};

void PrintTo(const CasoRecusa& caso, std::ostream* os) {
    *os << caso.de << " -> " << caso.para;
}

class InversoRecusado : public testing::TestWithParam<CasoRecusa> {};

TEST_P(InversoRecusado, DaAMensagemDoCalculoELinhaECampo) {
    const auto& caso = GetParam();
    const TRespostaInversa resposta = Inverso(caso.de, caso.para);
    ASSERT_EQ(resposta.Resultado, riRecusado);
    EXPECT_FALSE(resposta.Recusa.Sucesso);
    EXPECT_EQ(resposta.Recusa.Texto, caso.mensagem);
    EXPECT_EQ(resposta.Linha, caso.linha);
    EXPECT_EQ(resposta.Recusa.Campo, caso.campo);
    EXPECT_TRUE(resposta.Candidatos.empty());
    EXPECT_EQ(LinhasInverso(resposta), std::vector<std::string>{caso.mensagem});
}

constexpr const char* Meses11 = "O número máximo de meses é 11.";
constexpr const char* Dias29 = "O número máximo de dias é 29.";
constexpr const char* MultaMinima = "Será de 10 o mínimo de dias-multa.";
constexpr const char* MultaMaxima = "O máximo de dias-multa é 66.666 (Lei 11.343/06).";

const Termo Valido{"9  ", "  ", "  ", "100  "};

INSTANTIATE_TEST_SUITE_P(
    Limites, InversoRecusado,
    testing::Values(
        CasoRecusa{{"1  ", "12", "  ", "     "}, Valido, Meses11, LinhaDe, CampoMeses},
        CasoRecusa{{"1  ", "12", "45", "9    "}, Valido, Meses11, LinhaDe, CampoMeses},
        CasoRecusa{{"   ", "11", "30", "     "}, Valido, Dias29, LinhaDe, CampoDias},
        CasoRecusa{{"   ", "  ", "  ", "9    "}, Valido, MultaMinima, LinhaDe, CampoDiasMulta},
        CasoRecusa{{"   ", "  ", "  ", "66667"}, Valido, MultaMaxima, LinhaDe, CampoDiasMulta},
        CasoRecusa{Valido, {"10 ", "12", "  ", "116  "}, Meses11, LinhaPara, CampoMeses},
        CasoRecusa{Valido, {"10 ", "6 ", "30", "116  "}, Dias29, LinhaPara, CampoDias},
        CasoRecusa{Valido, {"   ", "  ", "  ", "5    "}, MultaMinima, LinhaPara, CampoDiasMulta},
        CasoRecusa{Valido, {"   ", "  ", "  ", "99999"}, MultaMaxima, LinhaPara, CampoDiasMulta},
        // Both rows wrong: DE is checked first.
        CasoRecusa{{"   ", "  ", "31", "     "},
                   {"   ", "13", "  ", "     "},
                   Dias29,
                   LinhaDe,
                   CampoDias}));

TEST(EntradaEstranha, TermoEnormeNaoTravaNemQuebra) {
    const TRespostaInversa resposta =
        Inverso({"99999999999999999999", "", "", ""}, {"1", "", "", ""});
    EXPECT_EQ(resposta.Resultado, riSemFracaoExata);
    EXPECT_EQ(LinhasInverso(resposta), std::vector<std::string>{Nenhuma});
}

// The memory of calculations writes each row as Calcula read it: blanks as zero, leading zeros
// and scattered digits as the fields give them.
TEST(RespostaInversa, TrazCadaLinhaComoOCalculaLeu) {
    const std::pair<Termo, TPena> casos[] = {
        {{"9  ", "  ", "  ", "100  "}, {9, 0, 0, 100}},
        {{"10 ", "6 ", "  ", "116  "}, {10, 6, 0, 116}},
        {{"1 2", " 3", "05", "     "}, {12, 3, 5, 0}},
        {{"   ", "  ", "  ", "     "}, {0, 0, 0, 0}},
    };
    for (const auto& [termo, pena] : casos) {
        SCOPED_TRACE(testing::PrintToString(termo));
        const TRespostaInversa resposta = CalculaInverso(Textos(termo), Textos(termo));
        for (const TPena& lida : {resposta.De, resposta.Para})
            EXPECT_EQ(std::tie(lida.Anos, lida.Meses, lida.Dias, lida.DiasMulta),
                      std::tie(pena.Anos, pena.Meses, pena.Dias, pena.DiasMulta));
    }
}

} // namespace
} // namespace vereda
