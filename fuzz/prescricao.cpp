// CalculaPrescricao on arbitrary cases: dates that may name no day or leave the calendar,
// penas beyond the fields, marcos out of order, of any kind, fugas with any pena restante.
// Nothing may escape; an answer is a result whose intervals agree with their last days (none
// while the pena is served), or a message that names a field. On a result, a longer pena
// never shortens the prazo, art. 115 halves it exactly, and a marco moved later never undoes
// a prescrição that had occurred before it.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>

#include "prescricao/prescricao.h"
#include "propriedade.h"

using namespace std::chrono;
using vereda::TPrescricao;
using vereda::TResultadoPrescricao;

namespace {

// Mostly real days of the calendar, sometimes anything year_month_day can hold nearby.
year_month_day Data(FuzzedDataProvider& dados) {
    if (dados.ConsumeBool()) {
        const int ano = dados.ConsumeIntegralInRange(-2, 10001);
        const unsigned mes = dados.ConsumeIntegralInRange(0u, 13u);
        const unsigned dia = dados.ConsumeIntegralInRange(0u, 32u);
        return year_month_day{year{ano}, month{mes}, day{dia}};
    }
    const int dia = dados.ConsumeIntegralInRange(0, 3652058); // 01/01/0001 + [0, 9999 anos)
    return year_month_day{sys_days{year{1} / January / 1} + days{dia}};
}

int Pena(FuzzedDataProvider& dados, int maximo) {
    return dados.ConsumeBool() ? dados.ConsumeIntegralInRange(0, maximo)
                               : dados.ConsumeIntegral<int>();
}

TPrescricao Caso(FuzzedDataProvider& dados) {
    TPrescricao p;
    p.Anos = Pena(dados, 999);
    p.Meses = Pena(dados, 11);
    p.Dias = Pena(dados, 29);
    p.Pretensao = static_cast<vereda::TPretensao>(dados.ConsumeIntegralInRange(0, 2));
    p.Art115 = dados.ConsumeBool();
    p.Reincidente = dados.ConsumeBool();
    p.DataDoFato = Data(dados);
    if (dados.ConsumeBool())
        p.TermoInicial = Data(dados);
    for (int i = dados.ConsumeIntegralInRange(0, 10); i > 0; --i) {
        vereda::TMarco marco{static_cast<vereda::TTipoMarco>(dados.ConsumeIntegralInRange(0, 7)),
                             Data(dados)};
        marco.Anos = Pena(dados, 30);
        marco.Meses = Pena(dados, 11);
        marco.Dias = Pena(dados, 29);
        p.Marcos.push_back(marco);
    }
    // Sorted marcos reach the calculation more often than random ones would.
    if (dados.ConsumeBool())
        std::sort(p.Marcos.begin(), p.Marcos.end(),
                  [](const vereda::TMarco& a, const vereda::TMarco& b) { return a.Data < b.Data; });
    return p;
}

constexpr year_month_day FimDoCalendario = year{9999} / December / 31;

// An interval with a prazo has its last day in the calendar and its verdict; one in prison
// has neither.
void ConfereIntervalo(const vereda::TIntervalo& i) {
    CONFERE(i.De <= i.Ate);
    if (i.PrazoMeses == 0) {
        CONFERE(!i.Conta && !i.Prescreveu && i.UltimoDia == year_month_day{});
        return;
    }
    CONFERE(i.PrazoMeses >= 12 && i.PrazoMeses <= 320);
    CONFERE(i.De < i.UltimoDia && i.UltimoDia <= FimDoCalendario);
    CONFERE(i.Prescreveu == (i.Conta && i.UltimoDia < i.Ate));
}

void ConfereResposta(const TPrescricao& p, const TResultadoPrescricao& r) {
    const auto linhas = vereda::LinhasPrescricao(p, r, year{2026} / June / 1);
    if (!r.Sucesso) {
        CONFERE(!r.Erro.empty() && r.Campo != vereda::TCampoPrescricao::Nenhum);
        CONFERE((r.Campo == vereda::TCampoPrescricao::Marco) ==
                (r.Marco >= 0 && r.Marco < std::max<int>(1, int(p.Marcos.size()))));
        CONFERE(linhas.size() == 1 && linhas[0] == r.Erro);
        return;
    }
    CONFERE(r.PrazoMeses >= 12 && r.PrazoMeses <= 320 && r.Inciso >= 1 && r.Inciso <= 6);
    const bool executoria = p.Pretensao == vereda::TPretensao::Executoria;
    const std::size_t inicios = p.Marcos.size() + (executoria ? 0 : 1);
    CONFERE(r.Intervalos.size() + 1 == inicios);
    bool ocorreu = false;
    for (const auto& i : r.Intervalos) {
        ConfereIntervalo(i);
        ocorreu = ocorreu || i.Prescreveu;
    }
    CONFERE(executoria || !r.EmCumprimento);
    CONFERE(r.UltimoDia.ok() == !r.EmCumprimento);
    CONFERE(r.EmCumprimento || r.UltimoDia <= FimDoCalendario);
    // The prazo, the intervals, the note after a prescrição, and the last day or the
    // cumprimento; today's comparison when the last prazo ended before it.
    const std::size_t hoje = !r.EmCumprimento && r.UltimoDia < year{2026} / June / 1 ? 1 : 0;
    CONFERE(linhas.size() == r.Intervalos.size() + 2 + (ocorreu ? 1 : 0) + hoje);
    CONFERE(!vereda::DetalhesPrescricao(p, r).empty());
}

void ConferePena(TPrescricao p, const TResultadoPrescricao& r, FuzzedDataProvider& dados) {
    p.Anos = std::min(p.Anos + dados.ConsumeIntegralInRange(0, 20), 999);
    p.Meses = dados.ConsumeIntegralInRange(p.Meses, 11);
    const TResultadoPrescricao maior = vereda::CalculaPrescricao(p);
    if (maior.Sucesso)
        CONFERE(maior.PrazoMeses >= r.PrazoMeses);
}

void ConfereArt115(TPrescricao p, const TResultadoPrescricao& r) {
    p.Art115 = !p.Art115;
    const TResultadoPrescricao outro = vereda::CalculaPrescricao(p);
    // Only the doubled prazo can pass the calendar's end.
    if (!outro.Sucesso) {
        CONFERE(!p.Art115);
        return;
    }
    CONFERE(p.Art115 ? 2 * outro.PrazoMeses == r.PrazoMeses : outro.PrazoMeses == 2 * r.PrazoMeses);
}

void ConfereMarco(TPrescricao p, const TResultadoPrescricao& r, FuzzedDataProvider& dados) {
    if (p.Marcos.empty())
        return;
    const auto i = dados.ConsumeIntegralInRange<std::size_t>(0, p.Marcos.size() - 1);
    const bool executoria = p.Pretensao == vereda::TPretensao::Executoria;
    if (executoria && i == 0)
        return;
    const std::size_t intervalo = executoria ? i - 1 : i;
    sys_days novo = sys_days{p.Marcos[i].Data} + days{dados.ConsumeIntegralInRange(0, 5000)};
    if (i + 1 < p.Marcos.size())
        novo = std::min(novo, sys_days{p.Marcos[i + 1].Data});
    p.Marcos[i].Data = year_month_day{novo};
    const TResultadoPrescricao depois = vereda::CalculaPrescricao(p);
    // The last marco moved later may push its prazo past the calendar.
    if (depois.Sucesso && r.Intervalos[intervalo].Prescreveu)
        CONFERE(depois.Intervalos[intervalo].Prescreveu);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider provedor(dados, tamanho);
    try {
        const TPrescricao p = Caso(provedor);
        const TResultadoPrescricao r = vereda::CalculaPrescricao(p);
        ConfereResposta(p, r);
        if (r.Sucesso) {
            ConferePena(p, r, provedor);
            ConfereArt115(p, r);
            ConfereMarco(p, r, provedor);
        }
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "exceção: %s\n", erro.what());
        CONFERE(false);
    }
    return 0;
}
