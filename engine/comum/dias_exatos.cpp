#include "dias_exatos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <utility>

namespace vereda {

namespace {

constexpr std::int64_t kDenominadorMaximo = 1'000'000'000'000; // 10^12
constexpr std::int64_t kMaximo64 = 0x7FFF'FFFF'FFFF'FFFF;

TInteiroLongo Abs(TInteiroLongo x) {
    return x < 0 ? -x : x;
}

__extension__ typedef unsigned __int128 TNatural;

int ZerosAFinal(std::uint64_t x) {
    return std::countr_zero(x); // 64 for 0
}

int ZerosAFinal(TNatural x) {
    const auto baixo = static_cast<std::uint64_t>(x);
    return baixo != 0 ? __builtin_ctzll(baixo)
                      : 64 + __builtin_ctzll(static_cast<std::uint64_t>(x >> 64));
}

// Stein's algorithm: shifts and subtractions, no division.
TNatural MdcBinario(TNatural u, TNatural v) {
    if (u == 0 || v == 0)
        return u | v;
    const int comum = ZerosAFinal(u | v);
    u >>= ZerosAFinal(u);
    do {
        v >>= ZerosAFinal(v);
        if (u > v)
            std::swap(u, v);
        v -= u;
    } while (v != 0);
    return u << comum;
}

// Stein's algorithm for values below 2^63 (not both 0), written so that the compiler needs no
// branch inside the loop (min and abs become conditional moves): the mispredicted swap was most of
// the cost. The trailing zeros of b - a are those of |b - a|.
std::uint64_t MdcBinario(std::uint64_t a, std::uint64_t b) {
    if (a == 0 || b == 0)
        return a | b;
    int za = ZerosAFinal(a);
    const int comum = std::min(za, ZerosAFinal(b));
    b >>= ZerosAFinal(b);
    while (a != 0) {
        a >>= za;
        const auto diferenca = static_cast<std::int64_t>(b - a);
        za = ZerosAFinal(static_cast<std::uint64_t>(diferenca));
        b = std::min(a, b);
        a = static_cast<std::uint64_t>(diferenca < 0 ? -diferenca : diferenca);
    }
    return b << comum;
}

// 128-bit division is slow: one step of Euclid brings a pair with a 64-bit member into 64
// bits, and wider pairs take the binary algorithm, which only shifts and subtracts.
TInteiroLongo Mdc(TInteiroLongo a, TInteiroLongo b) {
    a = Abs(a);
    b = Abs(b);
    if (a < b)
        std::swap(a, b);
    if (b == 0)
        return a;
    if (b <= kMaximo64) {
        if (a > kMaximo64)
            a %= b; // one 128-bit division, then 64 bits
        return MdcBinario(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }
    return static_cast<TInteiroLongo>(
        MdcBinario(static_cast<TNatural>(a), static_cast<TNatural>(b)));
}

// floor(n / d) for d > 0.
TInteiroLongo DivideParaBaixo(TInteiroLongo n, TInteiroLongo d) {
    if (Abs(n) <= kMaximo64 && d <= kMaximo64) {
        const auto n64 = static_cast<std::int64_t>(n), d64 = static_cast<std::int64_t>(d);
        return n64 / d64 - (n64 % d64 != 0 && n64 < 0 ? 1 : 0);
    }
    TInteiroLongo q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

std::int64_t Mdc64(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(MdcBinario(static_cast<std::uint64_t>(a < 0 ? -a : a),
                                                static_cast<std::uint64_t>(b < 0 ? -b : b)));
}

} // namespace

TDiasExatos Exato(std::int64_t dias) {
    return {dias, 1};
}

TDiasExatos Normaliza(TInteiroLongo num, TInteiroLongo den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const TInteiroLongo g = Mdc(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    if (den <= kDenominadorMaximo && Abs(num) <= kMaximo64)
        return {static_cast<std::int64_t>(num), static_cast<std::int64_t>(den)};
    // Too fine to keep: the whole days, and the fraction of a day rounded down to 10^-12.
    // Values here stay within a few million days, so q × 10^12 fits in 64 bits.
    const TInteiroLongo q = DivideParaBaixo(num, den);
    const TInteiroLongo resto = num - q * den; // [0, den)
    const long double parte = static_cast<long double>(resto) / static_cast<long double>(den);
    auto fracao = static_cast<TInteiroLongo>(std::floor(parte * kDenominadorMaximo));
    if (fracao >= kDenominadorMaximo)
        fracao = kDenominadorMaximo - 1;
    TInteiroLongo n = q * kDenominadorMaximo + fracao;
    TInteiroLongo d = kDenominadorMaximo;
    const TInteiroLongo h = Mdc(n, d);
    if (h > 1) {
        n /= h;
        d /= h;
    }
    return {static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)};
}

TDiasExatos Soma(TDiasExatos a, TDiasExatos b) {
    // A whole number of days keeps the other's denominator, and the sum stays reduced.
    if (b.Den == 1 || a.Den == 1) {
        const TDiasExatos& fracao = b.Den == 1 ? a : b;
        const TDiasExatos& inteiro = b.Den == 1 ? b : a;
        const TInteiroLongo num = fracao.Num + TInteiroLongo{inteiro.Num} * fracao.Den;
        if (Abs(num) <= kMaximo64)
            return {static_cast<std::int64_t>(num), fracao.Den};
    }
    if (a.Den == b.Den)
        return Normaliza(TInteiroLongo{a.Num} + b.Num, a.Den);
    return Normaliza(TInteiroLongo{a.Num} * b.Den + TInteiroLongo{b.Num} * a.Den,
                     TInteiroLongo{a.Den} * b.Den);
}

TDiasExatos SomaTodos(const std::vector<TDiasExatos>& parcelas) {
    // Over one common denominator, reduced once at the end: while that denominator stays
    // within 10^12, no partial sum could have been rounded, so the result is the one the
    // sum taken term by term gives; past it, the sum is taken term by term.
    std::int64_t comum = 1;
    bool naoNegativas = true;
    for (const TDiasExatos& p : parcelas) {
        const std::int64_t fator = p.Den / Mdc64(comum, p.Den);
        naoNegativas = naoNegativas && p.Num >= 0;
        if (!naoNegativas || comum > kDenominadorMaximo / fator) {
            comum = 0;
            break;
        }
        comum *= fator;
    }
    // Each term is at most a few million days, so the whole sum stays far below 2^127; with
    // no negative term, no partial sum's numerator passes the whole one.
    TInteiroLongo num = 0;
    if (comum != 0)
        for (const TDiasExatos& p : parcelas)
            num += TInteiroLongo{p.Num} * (comum / p.Den);
    if (comum != 0 && num <= kMaximo64)
        return Normaliza(num, comum);
    TDiasExatos total = Exato(0);
    for (const TDiasExatos& p : parcelas)
        total = Soma(total, p);
    return total;
}

TDiasExatos Subtrai(TDiasExatos a, TDiasExatos b) {
    return Soma(a, {-b.Num, b.Den});
}

TDiasExatos Proporcao(std::int64_t a, TDiasExatos b, TDiasExatos c) {
    // (a × b.Num / b.Den) / (c.Num / c.Den): |a| < 2^23 days, so a × b.Num × c.Den < 2^127.
    const TInteiroLongo num = TInteiroLongo{a} * b.Num * c.Den;
    const TInteiroLongo den = TInteiroLongo{b.Den} * c.Num;
    return Normaliza(num, den);
}

int Compara(TDiasExatos a, TDiasExatos b) {
    const TInteiroLongo x = TInteiroLongo{a.Num} * b.Den;
    const TInteiroLongo y = TInteiroLongo{b.Num} * a.Den;
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool Positivo(TDiasExatos a) {
    return a.Num > 0;
}

int PisoDaFracao(TDiasExatos a, TFracao f) {
    return static_cast<int>(
        DivideParaBaixo(TInteiroLongo{a.Num} * f.Num, TInteiroLongo{a.Den} * f.Den));
}

TDiasExatos Multiplica(TDiasExatos a, TFracao f) {
    return Normaliza(TInteiroLongo{a.Num} * f.Num, TInteiroLongo{a.Den} * f.Den);
}

} // namespace vereda
