// The cabimento's arithmetic on the penas cominadas, shared by the calculation and by the
// memória's lines, so that the cascade a reader sees is the one that was computed. Internal
// to the engine; every input here has passed the validation.
#pragma once

#include "../comum/dias_exatos.h" // TInteiroLongo
#include "cabimento.h"

#include <cstdint>
#include <vector>

namespace vereda {

// Art. 11 CP's year of 360 days and month of 30, as the rest of Vereda counts.
std::int64_t DiasDe(int anos, int meses, int dias);

enum class TOrigemFator { Aumento, Diminuicao, Tentativa };

// One step of a row's cascade: the pena is multiplied by Num / Den, which comes from a causa
// of Fracao (the aumento or the diminuição applied, 2/3 or 1/3 for the tentativa).
struct TFator {
    TOrigemFator Origem = TOrigemFator::Aumento;
    TFracao Fracao;
    int Num = 1, Den = 1;
};

// The factors of one side of a row, the causas in their order and the tentativa last. The
// mínima takes each aumento at its smallest and each diminuição at its largest (art. 28-A,
// § 1º, CPP; Súmulas 243 STJ and 723 STF); the máxima the other ends.
std::vector<TFator> FatoresDaMinima(const TCrimeImputado& crime, TCausasDeAumento aumentos);
std::vector<TFator> FatoresDaMaxima(const TCrimeImputado& crime);

// The cascade kept exact: Num / Den days, not reduced.
struct TProdutoExato {
    TInteiroLongo Num = 0;
    TInteiroLongo Den = 1;
};

TProdutoExato Produto(std::int64_t dias, const std::vector<TFator>& fatores);
// Art. 11 CP: the fraction of a day is dropped, once, at the end of the row.
std::int64_t Piso(const TProdutoExato& p);

// The multa alternativa counts as no pena privativa in the mínima and in the transação's
// máxima: in the crime único, and in a concurso under TMultaAlternativaNoConcurso's
// TambemNoConcurso (STJ, RHC 54.429, extended).
bool MultaContaComoZero(const TCrimeImputado& crime, TConcurso concurso,
                        TMultaAlternativaNoConcurso leitura);

// The exasperação of the formal (art. 70) and the continuado (art. 71): on the mínima, 1/6
// or by the number of crimes; on the máxima, 1/2 and 2/3. Zero over one for the others.
TFracao FracaoDoConcurso(TConcurso concurso, bool minima, int crimes, TFracaoNoConcurso leitura);

// One side of the concurso over the rows' values (one commission each) with their
// quantidades.
struct TConcursoCalculado {
    std::int64_t Grave = 0;      // the largest row value
    std::int64_t Soma = 0;       // Σ value × quantidade
    std::int64_t Exasperada = 0; // floor(Grave × (Den + Num) / Den), for formal and continuado
    std::int64_t Total = 0;      // the pena after the concurso
};

TConcursoCalculado Concurso(TConcurso concurso, TFracao fracao,
                            const std::vector<std::int64_t>& valores,
                            const std::vector<int>& quantidades);

// The three totals of a case, and each row's values as they entered them.
struct TTotais {
    std::vector<TPenaDoCrime> Penas;
    std::vector<std::int64_t> Minimas, Maximas, MaximasTransacao; // zeroed where it counts
    TConcursoCalculado Minima, Maxima, MaximaTransacao;
};

TTotais Totais(const TCasoCabimento& caso, const TLeiturasCabimento& leituras);

// A value of a reading outside its enum counts as the default: the readings are never refused.
TLeiturasCabimento LeiturasValidas(const TLeiturasCabimento& leituras);

} // namespace vereda
