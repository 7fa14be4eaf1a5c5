#include "dias_exatos.h"

#include <cmath>

namespace vereda {

namespace {

constexpr std::int64_t kDenominadorMaximo = 1'000'000'000'000; // 10^12
constexpr std::int64_t kMaximo64 = 0x7FFF'FFFF'FFFF'FFFF;

TInteiroLongo Abs(TInteiroLongo x) {
    return x < 0 ? -x : x;
}

TInteiroLongo Mdc(TInteiroLongo a, TInteiroLongo b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const TInteiroLongo r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// floor(n / d) for d > 0.
TInteiroLongo DivideParaBaixo(TInteiroLongo n, TInteiroLongo d) {
    TInteiroLongo q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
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
    return Normaliza(TInteiroLongo{a.Num} * b.Den + TInteiroLongo{b.Num} * a.Den,
                     TInteiroLongo{a.Den} * b.Den);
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
