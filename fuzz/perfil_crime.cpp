// FracoesDoCrime over arbitrary profiles, enumerators cast from ints that name none and
// impossible dates included: nothing throws or crashes; an answer is a refusal with its
// field and message, or whole; the rule applied is never harsher than any version of the
// law compared, the law at the fact first, and the warnings come in order, each once. The
// unchecked art. 112, VI, of Lei 15.358/2026 refuses only facts from 25/03/2026 of the
// naturezas it may reach, and leaves out of the comparison only the versions from that day.

#include <chrono>
#include <cstdint>

#include "datas_perfil.h"
#include "execucao/perfil_crime.h"
#include "execucao/perfil_crime_leis.h"
#include "propriedade.h"

using namespace std::chrono;
using namespace vereda;

namespace {

year_month_day Data(FuzzedDataProvider& d) {
    switch (d.ConsumeIntegralInRange(0, 4)) {
    case 0: // any three numbers, impossible dates included
        return year{d.ConsumeIntegralInRange(-40000, 40000)} /
               month{d.ConsumeIntegralInRange(0u, 14u)} / day{d.ConsumeIntegralInRange(0u, 33u)};
    case 4: // a few days either side of a change (the last case, so that older seeds, which
            // stop at 1, read as they did)
        return PertoDeUmaMudanca(d);
    default: { // a real day from 1984 on, most of them around the laws' changes
        const bool perto = d.ConsumeBool();
        const int dias = d.ConsumeIntegralInRange(0, perto ? 16'000 : 3'000'000);
        return year_month_day{sys_days{year{1984} / January / 1} + days{dias}};
    }
    }
}

TPerfilCrime Perfil(FuzzedDataProvider& d) {
    TPerfilCrime p;
    // The six naturezas and values either side that name none.
    p.Natureza = static_cast<TNatureza>(d.ConsumeIntegralInRange(-2, 6));
    p.Reincidencia = static_cast<TReincidencia>(d.ConsumeIntegralInRange(-2, 4));
    p.Antecedentes = static_cast<TAntecedentes>(d.ConsumeIntegralInRange(-2, 3));
    p.DataDoFato = Data(d);
    p.Violencia = d.ConsumeBool();
    p.ResultadoMorte = d.ConsumeBool();
    p.AnteriorComMorte = d.ConsumeBool();
    p.Paragrafo3 = d.ConsumeBool();
    return p;
}

bool Menor(TFracao a, TFracao b) {
    return std::int64_t{a.Num} * b.Den < std::int64_t{b.Num} * a.Den;
}

bool MaisGrave(TRegraLivramento a, TRegraLivramento b) {
    if (Vedado(a) || Vedado(b))
        return Vedado(a) && !Vedado(b);
    return Menor(FracaoDaRegra(b), FracaoDaRegra(a));
}

constexpr year_month_day InicioLei15358 = year{2026} / 3 / 25;

// Whom the new art. 112, VI, would describe from 25/03/2026: the hediondo com resultado
// morte and the feminicídio, consumado or tentado, of a primário or genérico; the milícia.
bool NoIncisoVI(const TPerfilCrime& p, year_month_day dia) {
    const bool naoEspecifico = p.Reincidencia != TReincidencia::Especifico;
    const bool descrito =
        p.Natureza == TNatureza::Milicia ||
        (naoEspecifico && (p.Natureza == TNatureza::Feminicidio ||
                           (p.Natureza == TNatureza::Hediondo && p.ResultadoMorte)));
    return dia >= InicioLei15358 && descrito;
}

void ConfereResposta(const TPerfilCrime& p, const TFracoesDoCrime& r) {
    const auto versoes = VersoesComparadas(p);
    CONFERE(!versoes.empty());
    CONFERE(!versoes.front().IncisoVINaoConferido && !NoIncisoVI(p, p.DataDoFato));
    CONFERE(r.ProgressaoNoFato == versoes.front().Progressao);
    CONFERE(r.ProgressaoRetroativa == (r.Progressao != versoes.front().Progressao));
    CONFERE(r.LivramentoRetroativo == (r.Livramento != versoes.front().Livramento));
    for (const TVersaoComparada& v : versoes) {
        CONFERE(v.IncisoVINaoConferido == NoIncisoVI(p, v.Inicio));
        if (v.IncisoVINaoConferido)
            continue;
        CONFERE(!Menor(FracaoDaRegra(v.Progressao), r.FracaoProgressao));
        CONFERE(!MaisGrave(r.Livramento, v.Livramento));
    }
    const TFracao f = FracaoDaRegra(r.Progressao);
    CONFERE(r.FracaoProgressao.Num == f.Num && r.FracaoProgressao.Den == f.Den);
    CONFERE(r.LivramentoVedado == Vedado(r.Livramento));
    CONFERE(r.LivramentoVedado == (r.FracaoLivramento.Num == 1 && r.FracaoLivramento.Den == 1));
    CONFERE(!BaseLegal(r.Progressao).empty() && !BaseLegal(r.Livramento).empty());
    int exames = 0;
    for (std::size_t i = 0; i < r.Avisos.size(); ++i) {
        CONFERE(!TextoAviso(r.Avisos[i]).empty());
        CONFERE(i == 0 || r.Avisos[i - 1] < r.Avisos[i]);
        exames += r.Avisos[i] == TAvisoPerfil::ExameObrigatorio ||
                  r.Avisos[i] == TAvisoPerfil::ExameAnterior;
    }
    CONFERE(exames == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider d(dados, tamanho);
    const TPerfilCrime p = Perfil(d);
    const TFracoesDoCrime r = FracoesDoCrime(p);
    CONFERE(r.Sucesso == r.Erro.empty());
    CONFERE(r.Sucesso == (r.Campo == TCampoPerfil::Nenhum));
    if (r.Sucesso) {
        ConfereResposta(p, r);
    } else {
        CONFERE(r.Avisos.empty());
        CONFERE(VersoesComparadas(p).empty());
        if (r.Campo == TCampoPerfil::IncisoVINaoConferido)
            CONFERE(NoIncisoVI(p, p.DataDoFato));
    }
    return 0;
}
