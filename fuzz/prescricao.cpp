// CalculaPrescricao on arbitrary cases: dates that may name no day or leave the calendar,
// penas beyond the fields, marcos out of order. Nothing may escape; an answer is a result
// whose intervals agree with their last days, or a message that names a field. On a result,
// a longer pena never shortens the prazo, art. 115 halves it exactly, and a marco moved later
// never undoes a prescrição that had occurred before it.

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
    for (int i = dados.ConsumeIntegralInRange(0, 10); i > 0; --i)
        p.Marcos.push_back(Data(dados));
    // Sorted marcos reach the calculation more often than random ones would.
    if (dados.ConsumeBool())
        std::sort(p.Marcos.begin(), p.Marcos.end());
    return p;
}

void ConfereResposta(const TPrescricao& p, const TResultadoPrescricao& r) {
    const auto linhas = vereda::LinhasPrescricao(p, r);
    if (!r.Sucesso) {
        CONFERE(!r.Erro.empty() && r.Campo != vereda::TCampoPrescricao::Nenhum);
        CONFERE(linhas.size() == 1 && linhas[0] == r.Erro);
        return;
    }
    CONFERE(r.PrazoMeses >= 12 && r.PrazoMeses <= 320 && r.Inciso >= 1 && r.Inciso <= 6);
    const std::size_t inicios =
        p.Marcos.size() + (p.Pretensao == vereda::TPretensao::Executoria ? 0 : 1);
    CONFERE(r.Intervalos.size() + 1 == inicios);
    for (const auto& i : r.Intervalos) {
        CONFERE(i.De <= i.Ate && i.De < i.UltimoDia);
        CONFERE(i.Prescreveu == (i.Conta && i.UltimoDia < i.Ate));
    }
    CONFERE(r.UltimoDia.ok() && r.UltimoDia <= year{9999} / December / 31);
    CONFERE(linhas.size() == r.Intervalos.size() + 2);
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
    sys_days novo = sys_days{p.Marcos[i]} + days{dados.ConsumeIntegralInRange(0, 5000)};
    if (i + 1 < p.Marcos.size())
        novo = std::min(novo, sys_days{p.Marcos[i + 1]});
    p.Marcos[i] = year_month_day{novo};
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
