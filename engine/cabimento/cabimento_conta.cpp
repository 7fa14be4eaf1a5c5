#include "cabimento_conta.h"

#include <algorithm>
#include <cstddef>

namespace vereda {

namespace {

// a < b for two valid fractions (denominators positive).
bool Menor(TFracao a, TFracao b) {
    return static_cast<std::int64_t>(a.Num) * b.Den < static_cast<std::int64_t>(b.Num) * a.Den;
}

TFator Aumento(TFracao f) {
    return {TOrigemFator::Aumento, f, f.Den + f.Num, f.Den};
}

TFator Diminuicao(TFracao f) {
    return {TOrigemFator::Diminuicao, f, f.Den - f.Num, f.Den};
}

// Art. 14, II, CP: the tentativa diminishes by 1/3 to 2/3.
TFator Tentativa(bool minima) {
    const TFracao diminuicao = minima ? TFracao{2, 3} : TFracao{1, 3};
    return {TOrigemFator::Tentativa, diminuicao, 3 - diminuicao.Num, 3};
}

// Art. 68, parágrafo único, CP: with several aumentos of the Parte Especial the judge may
// apply only the largest; under that reading the mínima keeps the aumento whose smallest
// end is the largest (the first such one).
std::ptrdiff_t MaiorAumento(const std::vector<TCausa>& causas) {
    std::ptrdiff_t maior = -1;
    for (std::size_t i = 0; i < causas.size(); ++i)
        if (causas[i].Tipo == TTipoCausa::Aumento &&
            (maior < 0 || Menor(causas[static_cast<std::size_t>(maior)].De, causas[i].De)))
            maior = static_cast<std::ptrdiff_t>(i);
    return maior;
}

} // namespace

std::int64_t DiasDe(int anos, int meses, int dias) {
    return 360LL * anos + 30LL * meses + dias;
}

std::vector<TFator> FatoresDaMinima(const TCrimeImputado& crime, TCausasDeAumento aumentos) {
    const std::ptrdiff_t maior = MaiorAumento(crime.Causas);
    std::vector<TFator> fatores;
    for (std::size_t i = 0; i < crime.Causas.size(); ++i) {
        const TCausa& causa = crime.Causas[i];
        if (causa.Tipo == TTipoCausa::Diminuicao)
            fatores.push_back(Diminuicao(causa.Ate));
        else if (aumentos == TCausasDeAumento::Todas || static_cast<std::ptrdiff_t>(i) == maior)
            fatores.push_back(Aumento(causa.De));
    }
    if (crime.Tentativa)
        fatores.push_back(Tentativa(true));
    return fatores;
}

std::vector<TFator> FatoresDaMaxima(const TCrimeImputado& crime) {
    std::vector<TFator> fatores;
    for (const TCausa& causa : crime.Causas)
        fatores.push_back(causa.Tipo == TTipoCausa::Diminuicao ? Diminuicao(causa.De)
                                                               : Aumento(causa.Ate));
    if (crime.Tentativa)
        fatores.push_back(Tentativa(false));
    return fatores;
}

// At most six factors of at most 3,996/999 on fewer than 360,000 days: the numerator stays
// below 1.5·10^27 and the denominator below 3·10^18, well inside 128 bits.
TProdutoExato Produto(std::int64_t dias, const std::vector<TFator>& fatores) {
    TProdutoExato p{dias, 1};
    for (const TFator& f : fatores) {
        p.Num *= f.Num;
        p.Den *= f.Den;
    }
    return p;
}

std::int64_t Piso(const TProdutoExato& p) {
    return static_cast<std::int64_t>(p.Num / p.Den); // both non-negative
}

bool MultaContaComoZero(const TCrimeImputado& crime, TConcurso concurso,
                        TMultaAlternativaNoConcurso leitura) {
    return crime.MultaAlternativa && (concurso == TConcurso::Nenhum ||
                                      leitura == TMultaAlternativaNoConcurso::TambemNoConcurso);
}

// The pena mínima by the number of crimes: the formal's table of the STJ, and the
// continuado's of Súmula 659 STJ.
TFracao FracaoDoConcurso(TConcurso concurso, bool minima, int crimes, TFracaoNoConcurso leitura) {
    const bool formal = concurso == TConcurso::Formal;
    if (!formal && concurso != TConcurso::Continuado)
        return {0, 1};
    if (!minima)
        return formal ? TFracao{1, 2} : TFracao{2, 3};
    if (leitura == TFracaoNoConcurso::UmSexto || crimes <= 2)
        return {1, 6};
    if (crimes <= 5)
        return {1, 8 - crimes}; // 3 → 1/5, 4 → 1/4, 5 → 1/3
    if (formal || crimes == 6)
        return {1, 2};
    return {2, 3};
}

// Material (art. 69): the sum. Formal and continuado: the gravest increased, floored
// (art. 11 CP), and never above the sum (art. 70, parágrafo único; for art. 71, caput, by
// analogy). Totals stay below 20 × 999 × 1.5·10^9 < 3·10^13 days.
TConcursoCalculado Concurso(TConcurso concurso, TFracao fracao,
                            const std::vector<std::int64_t>& valores,
                            const std::vector<int>& quantidades) {
    TConcursoCalculado c;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        c.Grave = std::max(c.Grave, valores[i]);
        c.Soma += valores[i] * quantidades[i];
    }
    if (concurso == TConcurso::Formal || concurso == TConcurso::Continuado) {
        c.Exasperada = c.Grave * (fracao.Den + fracao.Num) / fracao.Den;
        c.Total = std::min(c.Exasperada, c.Soma);
    } else {
        c.Total = c.Soma;
    }
    return c;
}

TLeiturasCabimento LeiturasValidas(const TLeiturasCabimento& l) {
    TLeiturasCabimento v;
    if (l.Fracao == TFracaoNoConcurso::PeloNumeroDeCrimes)
        v.Fracao = l.Fracao;
    if (l.Juizado == TJuizadoNoConcurso::CadaInfracao)
        v.Juizado = l.Juizado;
    if (l.Aumentos == TCausasDeAumento::SoAMaior)
        v.Aumentos = l.Aumentos;
    if (l.MultaAlternativa == TMultaAlternativaNoConcurso::TambemNoConcurso)
        v.MultaAlternativa = l.MultaAlternativa;
    return v;
}

TTotais Totais(const TCasoCabimento& caso, const TLeiturasCabimento& leituras) {
    TTotais t;
    std::vector<int> quantidades;
    int crimes = 0;
    for (const TCrimeImputado& crime : caso.Crimes) {
        const std::int64_t minima =
            Piso(Produto(DiasDe(crime.MinAnos, crime.MinMeses, crime.MinDias),
                         FatoresDaMinima(crime, leituras.Aumentos)));
        const std::int64_t maxima = Piso(
            Produto(DiasDe(crime.MaxAnos, crime.MaxMeses, crime.MaxDias), FatoresDaMaxima(crime)));
        const bool zero = MultaContaComoZero(crime, caso.Concurso, leituras.MultaAlternativa);
        t.Penas.push_back({minima, maxima});
        t.Minimas.push_back(zero ? 0 : minima);
        t.Maximas.push_back(maxima);
        t.MaximasTransacao.push_back(zero ? 0 : maxima);
        quantidades.push_back(crime.Quantidade);
        crimes += crime.Quantidade;
    }
    const TFracao fracaoMinima = FracaoDoConcurso(caso.Concurso, true, crimes, leituras.Fracao);
    const TFracao fracaoMaxima = FracaoDoConcurso(caso.Concurso, false, crimes, leituras.Fracao);
    t.Minima = Concurso(caso.Concurso, fracaoMinima, t.Minimas, quantidades);
    t.Maxima = Concurso(caso.Concurso, fracaoMaxima, t.Maximas, quantidades);
    t.MaximaTransacao = Concurso(caso.Concurso, fracaoMaxima, t.MaximasTransacao, quantidades);
    return t;
}

} // namespace vereda
