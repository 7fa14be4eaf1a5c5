// CalculaExecucao, PosicaoEm and the texts over arbitrary inputs: nothing throws or
// crashes, and a calculated answer keeps its order (1ª <= 2ª <= término, livramento and
// progressões after the start), a later event never brings a date earlier without the 1ª's
// requirements' day, and the position adds up to the pena to be served.

#include <chrono>
#include <cstdint>

#include "execucao/execucao.h"
#include "execucao/execucao_texto.h"
#include "propriedade.h"

using namespace std::chrono;
using namespace vereda;

namespace {

year_month_day Data(FuzzedDataProvider& d, sys_days perto) {
    switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: // any three numbers, impossible dates included
        return year{d.ConsumeIntegralInRange(-5, 10005)} /
               month{d.ConsumeIntegralInRange(0u, 14u)} / day{d.ConsumeIntegralInRange(0u, 33u)};
    default: // a real day near the previous one
        return year_month_day{perto + days{d.ConsumeIntegralInRange(-30, 4000)}};
    }
}

TFracao Fracao(FuzzedDataProvider& d) {
    if (d.ConsumeBool())
        return {d.ConsumeIntegralInRange(-2, 1001), d.ConsumeIntegralInRange(-2, 1001)};
    const int den = d.ConsumeIntegralInRange(1, 999);
    return {d.ConsumeIntegralInRange(1, den), den};
}

TExecucao Execucao(FuzzedDataProvider& d) {
    TExecucao e;
    const sys_days base =
        sys_days{year{1} / January / 1} + days{d.ConsumeIntegral<std::uint32_t>() % 3652059};
    e.DataBase = d.ConsumeIntegralInRange(0, 9) == 0 ? Data(d, base) : year_month_day{base};
    e.Detracao = d.ConsumeIntegralInRange(-1, 100000);
    e.Remicao = d.ConsumeIntegralInRange(-1, 100000);
    e.Regime = static_cast<TRegime>(d.ConsumeIntegralInRange(0, 2));
    e.LimiteAnos = d.ConsumeIntegralInRange(0, 1000);
    if (d.ConsumeBool())
        e.RequisitosProgressao1 = Data(d, base);
    e.Divisao = static_cast<TDivisao>(d.ConsumeIntegralInRange(0, 3));
    for (int n = d.ConsumeIntegralInRange(0, 20); n > 0; --n) {
        TCondenacao c;
        c.Anos = d.ConsumeIntegralInRange(-1, 1000);
        c.Meses = d.ConsumeIntegralInRange(-1, 12);
        c.Dias = d.ConsumeIntegralInRange(-1, 30);
        c.Progressao = Fracao(d);
        c.Livramento = Fracao(d);
        c.LivramentoVedado = d.ConsumeIntegralInRange(0, 7) == 0;
        e.Condenacoes.push_back(c);
    }
    sys_days data = base;
    for (int n = d.ConsumeIntegralInRange(0, 20); n > 0; --n) {
        TEvento ev;
        ev.Tipo = d.ConsumeBool() ? TTipoEvento::Fuga : TTipoEvento::FaltaGrave;
        ev.Data = Data(d, data);
        ev.Recaptura = Data(d, ev.Data.ok() ? sys_days{ev.Data} : data);
        ev.RemicaoPerdida = d.ConsumeIntegralInRange(-1, 2000);
        if (ev.Recaptura.ok() && ev.Recaptura.year() > year{0})
            data = sys_days{ev.Recaptura};
        e.Eventos.push_back(ev);
    }
    return e;
}

// The 2ª after a 1ª that is after the término is not laid, and has no date.
bool TemData(const TMarcoExecucao& m) {
    return m.Situacao == TSituacao::Calculada ||
           (m.Situacao == TSituacao::AposOTermino && m.Data.ok());
}

void ConfereOrdem(const TResultadoExecucao& r) {
    const sys_days inicio{r.Inicio}, termino{r.Termino};
    CONFERE(inicio <= termino + days{1});
    for (const TMarcoExecucao* m : {&r.Progressao1, &r.Progressao2, &r.Livramento}) {
        if (!TemData(*m))
            continue;
        CONFERE(m->Data.ok());
        CONFERE(sys_days{m->Data} >= inicio);
        const bool depois = m->Situacao == TSituacao::AposOTermino;
        if (m == &r.Livramento)
            CONFERE(depois == (sys_days{m->Data} > termino));
        else // a progressão dated on the término's own day is reached only after it
            CONFERE(depois ? sys_days{m->Data} >= termino : sys_days{m->Data} <= termino);
    }
    if (r.Progressao1.Situacao == TSituacao::Calculada &&
        r.Progressao2.Situacao == TSituacao::Calculada)
        CONFERE(sys_days{r.Progressao1.Data} <= sys_days{r.Progressao2.Data});
    if (r.Progressao1.Situacao == TSituacao::AposOTermino)
        CONFERE(r.Progressao2.Situacao == TSituacao::AposOTermino ||
                r.Progressao2.Situacao == TSituacao::NaoSeAplica);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider d(dados, tamanho);
    TExecucao e = Execucao(d);
    const year_month_day posicao = Data(d, sys_days{year{2000} / 1 / 1});
    const TRemicaoInformada remicao{d.ConsumeIntegralInRange(-1, 3000),
                                    d.ConsumeIntegralInRange(-1, 3000), d.ConsumeBool(),
                                    d.ConsumeIntegralInRange(-1, 100)};
    const TResultadoExecucao r = CalculaExecucao(e);
    CONFERE(r.Sucesso == r.Erro.empty());
    LinhasExecucao(e, r, posicao);
    MemoriaExecucao(e, r, posicao, remicao);
    const TPosicao p = PosicaoEm(e, posicao);
    CONFERE(p.Sucesso == (r.Sucesso && posicao.ok() && posicao.year() >= year{1} &&
                          posicao.year() <= year{9999}));
    if (!r.Sucesso)
        return 0;
    ConfereOrdem(r);
    if (p.Sucesso) {
        CONFERE(p.CumpridaDias >= 0 && p.RestanteDias >= 0);
        CONFERE(p.CumpridaDias + p.RestanteDias == r.PenaACumprirDias);
    }
    // Without the requirements' day, the last event never brings a date earlier.
    if (!e.Eventos.empty() && !e.RequisitosProgressao1) {
        TExecucao menos = e;
        menos.Eventos.pop_back();
        const TResultadoExecucao antes = CalculaExecucao(menos);
        CONFERE(antes.Sucesso);
        CONFERE(sys_days{antes.Termino} <= sys_days{r.Termino});
        const TMarcoExecucao* a[] = {&antes.Progressao1, &antes.Progressao2, &antes.Livramento};
        const TMarcoExecucao* b[] = {&r.Progressao1, &r.Progressao2, &r.Livramento};
        for (int k = 0; k < 3; ++k)
            if (TemData(*a[k]) && TemData(*b[k]))
                CONFERE(sys_days{a[k]->Data} <= sys_days{b[k]->Data});
    }
    return 0;
}
