// The execução's two calendar steps: the day a requirement is met, and the time served
// between two days. Both reuse the term-end rule's own steps (termino.h) and check the
// calendar's range before each step, so that nothing throws.
#include "../sentenca/termino.h"
#include "execucao.h"

namespace vereda {

using namespace std::chrono;

namespace {

constexpr sys_days PrimeiroDia{year{1} / January / 1};
constexpr sys_days UltimoDia{year{9999} / December / 31};
constexpr std::int64_t kUltimoMes = 9999LL * 12 + 11; // months from January of the year 0

std::int64_t MesCorrido(sys_days d) {
    const year_month_day ymd{d};
    return static_cast<int>(ymd.year()) * 12LL + static_cast<unsigned>(ymd.month()) - 1;
}

} // namespace

// Convention: a requirement of n days (360/30) is turned back into anos, meses and dias and
// laid as CalculaTermino lays a term (art. 10 CP): days first, then months, then years, the
// day being clamped to the target month's last. The benefit is due the day after the last
// day, that is on the sum itself; 0 days are met on the day they count from.
sys_days VenceEm(sys_days x, std::int64_t n) {
    if (x < PrimeiroDia || x > UltimoDia || n < 0 || n / 360 > 9999)
        return AlemDoCalendario;
    const auto anos = static_cast<std::int32_t>(n / 360);       // [0, 9999]
    const auto meses = static_cast<std::int32_t>(n % 360 / 30); // [0, 11]
    const auto dias = static_cast<std::int32_t>(n % 30);        // [0, 29]
    if ((UltimoDia - x).count() < dias)
        return AlemDoCalendario;
    x = SomaDias(x, dias);
    if (meses > 0) {
        if (MesCorrido(x) + meses > kUltimoMes)
            return AlemDoCalendario;
        x = SomaMeses(x, meses);
    }
    if (anos > 0) {
        if (MesCorrido(x) + anos * 12LL > kUltimoMes)
            return AlemDoCalendario;
        x = SomaAnos(x, anos);
    }
    return x;
}

// The term-end rule is not monotone at a month's end: from 31/01/2025, 29 dias are met on
// 01/03 but 30 dias (1 mês) on 28/02. A later requirement is never met more than a few days
// before an earlier one, so the search starts just below the calendar estimate and stops
// once a requirement is met a week after y, instead of bisecting.
int TempoCumprido(sys_days x, sys_days y) {
    if (y <= x || x < PrimeiroDia || x > UltimoDia)
        return 0;
    const sys_days alvo = y > UltimoDia ? UltimoDia + days{1} : y;
    const year_month_day de{x}, ate{alvo <= UltimoDia ? alvo : UltimoDia};
    std::int64_t meses = MesCorrido(alvo <= UltimoDia ? alvo : UltimoDia) - MesCorrido(x);
    if (ate.day() < de.day())
        --meses;
    meses = std::max<std::int64_t>(meses, 0);
    const sys_days base = SomaMeses(x, static_cast<std::int32_t>(meses)); // within [x, alvo]
    const std::int64_t estimativa = meses / 12 * 360 + meses % 12 * 30 + (alvo - base).count();
    std::int64_t n = std::max<std::int64_t>(estimativa - 8, 0);
    while (n > 0 && VenceEm(x, n) > alvo)
        n = std::max<std::int64_t>(n - 8, 0);
    std::int64_t melhor = n; // VenceEm(x, n) <= alvo: 0 is met on x itself
    for (std::int64_t m = n + 1;; ++m) {
        const sys_days v = VenceEm(x, m);
        if (v >= AlemDoCalendario || v > alvo + days{7})
            break;
        if (v <= alvo)
            melhor = m;
    }
    return static_cast<int>(melhor);
}

} // namespace vereda
