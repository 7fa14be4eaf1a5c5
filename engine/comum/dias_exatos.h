// Exact arithmetic on days kept as fractions (TDiasExatos). Internal to the engine.
//
// Remainders of a pena stay exact as fractions of a day; only a requirement is floored
// (art. 11 CP). A denominator is kept at most 10^12, so that every product below fits in
// 128 bits; a result whose reduced denominator would pass it (only after several events
// with unequal shares) is rounded down to the nearest 10^-12 of a day.
#pragma once

#include "../execucao/execucao.h"

#include <cstdint>
#include <vector>

namespace vereda {

__extension__ typedef __int128 TInteiroLongo;

TDiasExatos Exato(std::int64_t dias);
TDiasExatos Normaliza(TInteiroLongo num, TInteiroLongo den);
TDiasExatos Soma(TDiasExatos a, TDiasExatos b);
TDiasExatos Subtrai(TDiasExatos a, TDiasExatos b);
// The parcels summed in order, as Soma would give them one by one.
TDiasExatos SomaTodos(const std::vector<TDiasExatos>& parcelas);
// a × b / c, with c > 0 exact; the share of a total a in the proportion b / c.
TDiasExatos Proporcao(std::int64_t a, TDiasExatos b, TDiasExatos c);
int Compara(TDiasExatos a, TDiasExatos b); // -1, 0 or 1
bool Positivo(TDiasExatos a);
// floor(a × f), f = Num / Den; a in [0, 10^7] days, so the result fits an int.
int PisoDaFracao(TDiasExatos a, TFracao f);
// a × f as an exact fraction, for the texts.
TDiasExatos Multiplica(TDiasExatos a, TFracao f);

} // namespace vereda
