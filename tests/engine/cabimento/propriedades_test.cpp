// Properties over random cases from a fixed seed: valid cases keep every invariant of the
// answer, and any input, in range or not, gives an answer or a refusal that names its field.
#include "cabimento/cabimento.h"

#include "casos_cabimento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace vereda;
using namespace vereda::casos;

namespace {

class TSorteio {
public:
    explicit TSorteio(unsigned semente) : Gerador_(semente) {}
    int Entre(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(Gerador_); }
    bool Chance(int porCento) { return Entre(0, 99) < porCento; }

private:
    std::mt19937 Gerador_;
};

TFracao Fracao(TSorteio& s, TTipoCausa tipo) {
    const int den = s.Chance(70) ? s.Entre(2, 6) : s.Entre(2, 999);
    const int num = tipo == TTipoCausa::Aumento ? s.Entre(1, 3 * den) : s.Entre(1, den - 1);
    return {num, den};
}

bool Menor(TFracao a, TFracao b) {
    return static_cast<long long>(a.Num) * b.Den < static_cast<long long>(b.Num) * a.Den;
}

TCausa Causa(TSorteio& s) {
    TCausa c;
    c.Tipo = s.Chance(50) ? TTipoCausa::Aumento : TTipoCausa::Diminuicao;
    c.De = Fracao(s, c.Tipo);
    c.Ate = s.Chance(50) ? c.De : Fracao(s, c.Tipo);
    if (Menor(c.Ate, c.De))
        std::swap(c.De, c.Ate);
    return c;
}

// Mostly the penas of the Código, sometimes any the fields allow.
int Dias(TSorteio& s) {
    return s.Chance(80) ? s.Entre(1, 12 * 360) : s.Entre(1, 359999);
}

TCrimeImputado CrimeSorteado(TSorteio& s) {
    TCrimeImputado c;
    const int minima = Dias(s);
    const int maxima = std::min(359999, minima + (s.Chance(10) ? 0 : Dias(s)));
    c.MinAnos = minima / 360;
    c.MinMeses = minima % 360 / 30;
    c.MinDias = minima % 30;
    c.MaxAnos = maxima / 360;
    c.MaxMeses = maxima % 360 / 30;
    c.MaxDias = maxima % 30;
    c.Contravencao = s.Chance(15);
    c.Tentativa = !c.Contravencao && s.Chance(30);
    for (int n = s.Entre(0, c.Tentativa ? 5 : 6) * s.Chance(60); n > 0; --n)
        c.Causas.push_back(Causa(s));
    c.Violencia = s.Chance(30);
    c.Culposo = s.Chance(20);
    c.MultaAlternativa = s.Chance(25);
    c.MariaDaPenha = s.Chance(10);
    c.ViolenciaDomesticaOuGenero = c.MariaDaPenha || s.Chance(10);
    c.Quantidade = s.Chance(70) ? 1 : s.Chance(90) ? s.Entre(2, 8) : s.Entre(1, 999);
    return c;
}

TCasoCabimento CasoSorteado(TSorteio& s) {
    TCasoCabimento caso;
    const int linhas = s.Chance(90) ? s.Entre(1, 4) : s.Entre(1, 20);
    int n = 0;
    for (int i = 0; i < linhas; ++i) {
        caso.Crimes.push_back(CrimeSorteado(s));
        n += caso.Crimes.back().Quantidade;
    }
    caso.Concurso = n == 1 ? TConcurso::Nenhum : static_cast<TConcurso>(s.Entre(1, 3));
    caso.Reincidencia = static_cast<TReincidenciaCabimento>(s.Chance(50) ? 0 : s.Entre(1, 3));
    caso.CondenacaoAnteriorSoAMulta =
        caso.Reincidencia != TReincidenciaCabimento::Nenhuma && s.Chance(30);
    caso.Leituras.Fracao = static_cast<TFracaoNoConcurso>(s.Entre(0, 1));
    caso.Leituras.Juizado = static_cast<TJuizadoNoConcurso>(s.Entre(0, 1));
    caso.Leituras.Aumentos = static_cast<TCausasDeAumento>(s.Entre(0, 1));
    caso.Leituras.MultaAlternativa = static_cast<TMultaAlternativaNoConcurso>(s.Entre(0, 1));
    if (s.Chance(60)) {
        const TResultadoCabimento sem = CalculaCabimento(caso);
        const auto teto = static_cast<int>(std::min<std::int64_t>(sem.Maxima, 359999));
        const int pena = s.Chance(70) ? s.Entre(1, std::min(teto, 3600)) : s.Entre(1, teto);
        const bool contravencoes =
            std::all_of(caso.Crimes.begin(), caso.Crimes.end(),
                        [](const TCrimeImputado& c) { return c.Contravencao; });
        caso.Sentenca =
            Sentenca(pena / 360, pena % 360 / 30, pena % 30,
                     contravencoes ? TEspecie::PrisaoSimples : static_cast<TEspecie>(s.Entre(0, 1)),
                     s.Chance(50) ? 0 : s.Entre(0, std::min(pena, 99999)));
    }
    return caso;
}

const TVeredito* Vereditos(const TResultadoCabimento& r, TMedida m) {
    const TVeredito* v[] = {&r.Juizado,          &r.Transacao,    &r.Anpp,
                            &r.SursisProcessual, &r.Substituicao, &r.Sursis};
    return v[static_cast<int>(m)];
}

void ConfereVeredito(const TVeredito& v) {
    EXPECT_EQ(v.Motivos.empty(), v.Cabimento == TCabimento::CabeEmTese);
    if (v.Cabimento == TCabimento::NaoCabe) {
        EXPECT_TRUE(v.Condicoes.empty());
    }
    EXPECT_TRUE(std::adjacent_find(v.Motivos.begin(), v.Motivos.end(), std::greater_equal<>()) ==
                v.Motivos.end());
    EXPECT_TRUE(std::adjacent_find(v.Condicoes.begin(), v.Condicoes.end(),
                                   std::greater_equal<>()) == v.Condicoes.end());
}

// The other value of a reading; a value outside the enum counts as the default.
template <class E> E Outro(E valor) {
    return static_cast<E>(static_cast<int>(valor) == 1 ? 0 : 1);
}

TLeiturasCabimento Outra(TLeiturasCabimento l, TLeitura leitura) {
    switch (leitura) {
    case TLeitura::Fracao:
        l.Fracao = Outro(l.Fracao);
        break;
    case TLeitura::Juizado:
        l.Juizado = Outro(l.Juizado);
        break;
    case TLeitura::Aumentos:
        l.Aumentos = Outro(l.Aumentos);
        break;
    case TLeitura::MultaAlternativa:
        l.MultaAlternativa = Outro(l.MultaAlternativa);
        break;
    }
    return l;
}

// OutrasLeituras is each reading flipped alone, recomputed, in the order of the enums.
std::vector<TOutraLeitura> Recalculadas(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    std::vector<TOutraLeitura> outras;
    for (const TLeitura l :
         {TLeitura::Fracao, TLeitura::Juizado, TLeitura::Aumentos, TLeitura::MultaAlternativa}) {
        TCasoCabimento outro = caso;
        outro.Leituras = Outra(caso.Leituras, l);
        const TResultadoCabimento o = CalculaCabimento(outro);
        for (const TMedida m :
             {TMedida::Juizado, TMedida::Transacao, TMedida::Anpp, TMedida::SursisProcessual})
            if (Vereditos(o, m)->Cabimento != Vereditos(r, m)->Cabimento)
                outras.push_back({l, m, Vereditos(o, m)->Cabimento});
    }
    return outras;
}

bool Iguais(const std::vector<TOutraLeitura>& a, const std::vector<TOutraLeitura>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const TOutraLeitura& x, const TOutraLeitura& y) {
            return x.Leitura == y.Leitura && x.Medida == y.Medida && x.Cabimento == y.Cabimento;
        });
}

void ConfereNumeros(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    ASSERT_EQ(r.Penas.size(), caso.Crimes.size());
    int n = 0;
    for (std::size_t i = 0; i < r.Penas.size(); ++i) {
        EXPECT_GE(r.Penas[i].Minima, 0);
        EXPECT_LE(r.Penas[i].Minima, r.Penas[i].Maxima);
        n += caso.Crimes[i].Quantidade;
    }
    EXPECT_EQ(r.NumeroDeCrimes, n);
    EXPECT_GE(r.Minima, 0);
    EXPECT_LE(r.Minima, r.Maxima);
    EXPECT_GE(r.MaximaTransacao, 0);
    EXPECT_LE(r.MaximaTransacao, r.Maxima);
    const bool anpp = r.Anpp.Cabimento == TCabimento::CabeEmTese && r.Minima > 0;
    EXPECT_EQ(r.PrestacaoDeServicosDe, anpp ? r.Minima / 3 : 0);
    EXPECT_EQ(r.PrestacaoDeServicosAte, anpp ? 2 * r.Minima / 3 : 0);
}

void ConfereSentenca(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    EXPECT_EQ(r.ComSentenca, caso.Sentenca.has_value());
    if (!caso.Sentenca)
        return;
    const TSentenca& s = *caso.Sentenca;
    const std::int64_t pena = 360LL * s.Anos + 30 * s.Meses + s.Dias;
    EXPECT_LE(pena, r.Maxima);
    EXPECT_EQ(r.Regime.PenaConsiderada, pena - s.Detracao);
    if (s.Especie != TEspecie::Reclusao) {
        EXPECT_NE(r.Regime.Regime, TRegime::Fechado);
    }
    const int de = r.PeriodoDeProvaDe, ate = r.PeriodoDeProvaAte;
    if (r.Sursis.Cabimento == TCabimento::CabeEmTese) {
        EXPECT_TRUE((de == 1 && ate == 3) || (de == 2 && ate == 4) || (de == 4 && ate == 6));
    } else {
        EXPECT_TRUE(de == 0 && ate == 0);
    }
}

// What every accepted answer keeps.
void ConfereResposta(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    EXPECT_EQ(r.Campo, TCampoCabimento::Nenhum);
    ConfereNumeros(caso, r);
    for (const TVeredito* v : {&r.Juizado, &r.Transacao, &r.Anpp, &r.SursisProcessual})
        ConfereVeredito(*v);
    if (r.ComSentenca) {
        ConfereVeredito(r.Substituicao);
        ConfereVeredito(r.Sursis);
    }
    // The transação's máxima is never above the Juizado's.
    const auto acima = [](const TVeredito& v) {
        return std::count(v.Motivos.begin(), v.Motivos.end(),
                          TMotivoCabimento::PenaMaximaAcimaDeDoisAnos);
    };
    EXPECT_LE(acima(r.Transacao), acima(r.Juizado));
    ConfereSentenca(caso, r);
    EXPECT_TRUE(Iguais(r.OutrasLeituras, Recalculadas(caso, r)));
    const std::vector<std::string> linhas = LinhasCabimento(caso, r);
    ASSERT_FALSE(linhas.empty());
    EXPECT_NE(linhas.back().find("Vedações de leis especiais"), std::string::npos);
    EXPECT_FALSE(DetalhesCabimento(caso, r).empty());
}

TEST(CabimentoPropriedades, CasosValidosSorteados) {
    TSorteio s(20250611);
    for (int i = 0; i < 3000; ++i) {
        const TCasoCabimento caso = CasoSorteado(s);
        SCOPED_TRACE("caso " + std::to_string(i));
        const TResultadoCabimento r = CalculaCabimento(caso);
        SCOPED_TRACE(LinhaDoResultado(r));
        ConfereResposta(caso, r);
        if (::testing::Test::HasFailure())
            break;
    }
}

// The readings and the concurso move the penas only the way the law orders them.
TEST(CabimentoPropriedades, MonotoniaDasPenas) {
    TSorteio s(7);
    for (int i = 0; i < 2000; ++i) {
        TCasoCabimento caso = CasoSorteado(s);
        caso.Sentenca.reset();
        SCOPED_TRACE("caso " + std::to_string(i));
        caso.Leituras = {};
        const TResultadoCabimento base = CalculaCabimento(caso);
        TCasoCabimento maior = caso;
        maior.Leituras.Aumentos = TCausasDeAumento::SoAMaior;
        const TResultadoCabimento soAMaior = CalculaCabimento(maior);
        EXPECT_LE(soAMaior.Minima, base.Minima);
        EXPECT_EQ(soAMaior.Maxima, base.Maxima);
        maior = caso;
        maior.Leituras.Fracao = TFracaoNoConcurso::PeloNumeroDeCrimes;
        EXPECT_GE(CalculaCabimento(maior).Minima, base.Minima);
        maior = caso;
        maior.Leituras.MultaAlternativa = TMultaAlternativaNoConcurso::TambemNoConcurso;
        const TResultadoCabimento zero = CalculaCabimento(maior);
        EXPECT_LE(zero.Minima, base.Minima);
        EXPECT_LE(zero.MaximaTransacao, base.MaximaTransacao);
        EXPECT_EQ(zero.Maxima, base.Maxima);
        if (caso.Concurso == TConcurso::Formal || caso.Concurso == TConcurso::Continuado) {
            TCasoCabimento soma = caso;
            soma.Concurso = TConcurso::Material;
            const TResultadoCabimento material = CalculaCabimento(soma);
            EXPECT_GE(material.Minima, base.Minima);
            EXPECT_GE(material.Maxima, base.Maxima);
        }
        TCrimeImputado& primeiro = caso.Crimes[0];
        if (!primeiro.Tentativa && !primeiro.Contravencao && primeiro.Causas.size() < 6) {
            primeiro.Tentativa = true;
            const TResultadoCabimento tentado = CalculaCabimento(caso);
            EXPECT_LE(tentado.Penas[0].Minima, base.Penas[0].Minima);
            EXPECT_LE(tentado.Penas[0].Maxima, base.Penas[0].Maxima);
        }
    }
}

// Any value, in range or out of it: an answer that keeps the invariants, or a refusal that
// names a field (and a row for the row's fields). Nothing throws.
TEST(CabimentoPropriedades, QualquerEntrada) {
    TSorteio s(99);
    const auto qualquer = [&](int de, int ate) {
        return s.Chance(85) ? s.Entre(de, ate) : s.Entre(-5, 1005);
    };
    for (int i = 0; i < 4000; ++i) {
        TCasoCabimento caso = CasoSorteado(s);
        SCOPED_TRACE("caso " + std::to_string(i));
        for (int k = s.Entre(0, 3); k > 0 && !caso.Crimes.empty(); --k) {
            TCrimeImputado& c = caso.Crimes[static_cast<std::size_t>(
                s.Entre(0, static_cast<int>(caso.Crimes.size()) - 1))];
            switch (s.Entre(0, 7)) {
            case 0:
                c.MinAnos = qualquer(0, 999);
                c.MaxDias = qualquer(0, 29);
                break;
            case 1:
                c.Causas.push_back({static_cast<TTipoCausa>(s.Entre(0, 2)),
                                    {qualquer(1, 9), qualquer(1, 9)},
                                    {qualquer(1, 9), qualquer(1, 9)}});
                break;
            case 2:
                c.Tentativa = true;
                break;
            case 3:
                c.Quantidade = qualquer(1, 999);
                break;
            case 4:
                caso.Concurso = static_cast<TConcurso>(s.Entre(-1, 4));
                break;
            case 5:
                caso.Reincidencia = static_cast<TReincidenciaCabimento>(s.Entre(-1, 4));
                caso.CondenacaoAnteriorSoAMulta = s.Chance(50);
                break;
            case 6:
                if (caso.Sentenca) {
                    caso.Sentenca->Anos = qualquer(0, 30);
                    caso.Sentenca->Especie = static_cast<TEspecie>(s.Entre(-1, 3));
                    caso.Sentenca->Detracao = s.Chance(80) ? s.Entre(0, 4000) : s.Entre(-9, 200000);
                }
                break;
            default:
                if (s.Chance(20))
                    caso.Crimes.clear();
                else
                    caso.Crimes.resize(static_cast<std::size_t>(s.Entre(1, 25)));
                break;
            }
        }
        caso.Leituras.Juizado = static_cast<TJuizadoNoConcurso>(s.Entre(-1, 2));
        TResultadoCabimento r;
        EXPECT_NO_THROW(r = CalculaCabimento(caso));
        if (r.Sucesso) {
            ConfereResposta(caso, r);
            continue;
        }
        EXPECT_FALSE(r.Erro.empty());
        EXPECT_NE(r.Campo, TCampoCabimento::Nenhum);
        using enum TCampoCabimento;
        const bool daLinha = r.Campo == CrimeMinima || r.Campo == CrimeMaxima ||
                             r.Campo == CrimeCausa || r.Campo == CrimeTentativa ||
                             r.Campo == CrimeQuantidade;
        if (daLinha) {
            EXPECT_GE(r.Indice, 0);
            EXPECT_LT(r.Indice, static_cast<int>(caso.Crimes.size()));
        } else {
            EXPECT_EQ(r.Indice, -1);
        }
        EXPECT_EQ(LinhasCabimento(caso, r), std::vector<std::string>{r.Erro});
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
