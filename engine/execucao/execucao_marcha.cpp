#include "execucao_marcha.h"

#include "../comum/dias_exatos.h"

#include <algorithm>
#include <numeric>

namespace vereda {

using namespace std::chrono;

namespace {

// Convention: a fraction of a row drops the fraction of a day (art. 11 CP), row by row, and
// the rows are then summed.
void CalculaRequisitos(TContagem& c, const std::vector<TFracao>& fracoes) {
    c.Requisitos.resize(c.Restos.size());
    c.Requisito = 0;
    for (std::size_t i = 0; i < c.Restos.size(); ++i) {
        c.Requisitos[i] = PisoDaFracao(c.Restos[i], fracoes[i]);
        c.Requisito += c.Requisitos[i];
    }
}

// Convention: art. 112 LEP grants the progressão once the pena is "cumprida ao menos" up to
// the fraction, which is complete at the end of the fraction's last day: the progressão is
// dated on that day, as the execution courts date it, and the next count starts on the day
// after, so that no day counts twice. A requirement of 0 days is met on the day it counts
// from. (The livramento, granted with "mais de" its fraction by art. 83 CP, keeps the day
// after: see Livramento in execucao.cpp.)
void DataDaProgressao(TContagem& c) {
    c.Seguinte = VenceEm(c.Desde, c.Requisito);
    c.Data = c.Requisito > 0 && c.Seguinte < AlemDoCalendario ? c.Seguinte - days{1} : c.Seguinte;
}

void AbreContagem(TMarcha& m, TContagem c) {
    c.Progressao = m.Fase;
    c.Restos = m.Restos;
    CalculaRequisitos(c, m.Fracoes);
    DataDaProgressao(c);
    const std::optional<TPiso>& piso = m.Piso[m.Fase];
    if (piso && c.Seguinte < piso->Seguinte) {
        c.Data = piso->Data;
        c.Seguinte = piso->Seguinte;
        c.MantidaPeloEvento = true;
    }
    m.Contagens.push_back(std::move(c));
}

// Takes `quanto` (> 0) off the rows in proportion to the weights; a row stops at 0 and the
// excess is dropped, not moved to the other rows.
void TiraProporcional(TMarcha& m, std::int64_t quanto, const std::vector<TDiasExatos>& pesos,
                      std::vector<TDiasExatos>& partilha) {
    const TDiasExatos total = SomaTodos(pesos);
    if (!Positivo(total))
        return;
    for (std::size_t i = 0; i < m.Restos.size(); ++i) {
        TDiasExatos parte = Proporcao(quanto, pesos[i], total);
        if (Compara(parte, m.Restos[i]) > 0)
            parte = m.Restos[i];
        partilha[i] = parte;
        m.Restos[i] = Subtrai(m.Restos[i], parte);
    }
}

// Takes `quanto` (> 0) off the rows one after another, in the given order.
void TiraEmOrdem(TMarcha& m, std::int64_t quanto, const std::vector<std::size_t>& ordem,
                 std::vector<TDiasExatos>& partilha) {
    TDiasExatos falta = Exato(quanto);
    for (const std::size_t i : ordem) {
        if (!Positivo(falta))
            break;
        const TDiasExatos parte = Compara(falta, m.Restos[i]) > 0 ? m.Restos[i] : falta;
        partilha[i] = parte;
        m.Restos[i] = Subtrai(m.Restos[i], parte);
        falta = Subtrai(falta, parte);
    }
}

bool MaisGrave(const TFracao& a, const TFracao& b) {
    return static_cast<long long>(a.Num) * b.Den > static_cast<long long>(b.Num) * a.Den;
}

// More remição lost than time served: the difference goes back to the rows in proportion to
// what each has served, and no row ever exceeds its pena.
void Devolve(TMarcha& m, std::int64_t quanto, std::vector<TDiasExatos>& partilha) {
    std::vector<TDiasExatos> servido(m.Restos.size());
    for (std::size_t i = 0; i < m.Restos.size(); ++i)
        servido[i] = Subtrai(Exato(m.Penas[i]), m.Restos[i]);
    const TDiasExatos total = SomaTodos(servido);
    if (!Positivo(total))
        return;
    for (std::size_t i = 0; i < m.Restos.size(); ++i) {
        TDiasExatos parte = Proporcao(quanto, servido[i], total);
        if (Compara(parte, servido[i]) > 0)
            parte = servido[i];
        partilha[i] = {-parte.Num, parte.Den};
        m.Restos[i] = Soma(m.Restos[i], parte);
    }
}

// The time served (less any remição lost) taken off the rows by the chosen reading.
std::vector<TDiasExatos> Partilha(TMarcha& m, std::int64_t cumprido) {
    std::vector<TDiasExatos> partilha(m.Restos.size(), Exato(0));
    if (cumprido < 0) {
        Devolve(m, -cumprido, partilha);
        return partilha;
    }
    if (cumprido == 0)
        return partilha;
    std::vector<std::size_t> ordem(m.Restos.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    switch (m.Divisao) {
    case TDivisao::PelosRequisitos: {
        // Vereda's own reading: each row gives up time in proportion to its requirement in
        // whole days, as each gives up its own requirement at a progressão; by the
        // remainders when every requirement is 0.
        std::vector<TDiasExatos> pesos(m.Restos.size());
        bool algum = false;
        for (std::size_t i = 0; i < m.Restos.size(); ++i) {
            pesos[i] = Exato(PisoDaFracao(m.Restos[i], m.Fracoes[i]));
            algum = algum || Positivo(pesos[i]);
        }
        TiraProporcional(m, cumprido, algum ? pesos : m.Restos, partilha);
        break;
    }
    case TDivisao::PelosRestantes:
        TiraProporcional(m, cumprido, std::vector<TDiasExatos>(m.Restos), partilha);
        break;
    case TDivisao::MaisGravePrimeiro:
        // The largest progressão fraction first, ties in row order (the extension of art. 76
        // CP that REsp 1.693.989/MS rejected for penas of the same kind).
        std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
            return MaisGrave(m.Fracoes[a], m.Fracoes[b]);
        });
        TiraEmOrdem(m, cumprido, ordem, partilha);
        break;
    case TDivisao::NaOrdem:
        // The rows' order, which is the order in which the execuções began (REsp
        // 1.693.989/MS).
        TiraEmOrdem(m, cumprido, ordem, partilha);
        break;
    }
    return partilha;
}

// The day the next count starts: the day after the progressão's date or, for the 1ª, the
// day all its requirements were met when later (that day counts like the day after).
sys_days Passagem(const TMarcha& m, const TContagem& c) {
    if (c.Progressao == 1 && m.Requisitos1 && *m.Requisitos1 > c.Seguinte)
        return *m.Requisitos1;
    return c.Seguinte;
}

// The progressão under way is reached: each row gives up its own requirement, so that the
// next one is taken on what remains (the STJ's case law; art. 112, § 6º, LEP says so only
// of the falta grave). The 2ª counts from the day after the 1ª's date, or from the day its
// requirements were met when later (STJ, REsp 1.972.187); the time served in between is
// shared by the chosen reading.
void Progride(TMarcha& m) {
    const TContagem& c = m.Contagens.back();
    for (std::size_t i = 0; i < m.Restos.size(); ++i)
        m.Restos[i] = Subtrai(m.Restos[i], Exato(c.Requisitos[i]));
    const sys_days data = c.Seguinte;
    const sys_days passagem = Passagem(m, c);
    ++m.Fase;
    if (m.Fase > m.UltimaFase)
        return;
    TContagem nova;
    nova.Desde = data;
    nova.Motivo = TMotivoContagem::Progressao1;
    if (passagem > data) {
        nova.Motivo = TMotivoContagem::Requisitos1;
        nova.Desde = passagem;
        nova.Cumprido = TempoCumprido(data, passagem);
        nova.Partilha = Partilha(m, nova.Cumprido);
    }
    AbreContagem(m, std::move(nova));
}

// The marcha with only the count under way, enough to project its dates.
TMarcha SemHistorico(const TMarcha& m) {
    TMarcha copia;
    copia.Fase = m.Fase;
    copia.UltimaFase = m.UltimaFase;
    copia.Penas = m.Penas;
    copia.Fracoes = m.Fracoes;
    copia.Divisao = m.Divisao;
    copia.Requisitos1 = m.Requisitos1;
    copia.Restos = m.Restos;
    std::copy(std::begin(m.Piso), std::end(m.Piso), std::begin(copia.Piso));
    copia.Contagens.push_back(m.Contagens.back());
    return copia;
}

} // namespace

TMarcha IniciaMarcha(const TExecucao& e, sys_days inicio) {
    TMarcha m;
    m.UltimaFase = e.Regime == TRegime::Fechado ? 2 : (e.Regime == TRegime::Semiaberto ? 1 : 0);
    m.Divisao = e.Divisao;
    if (e.RequisitosProgressao1)
        m.Requisitos1 = sys_days{*e.RequisitosProgressao1};
    for (const TCondenacao& c : e.Condenacoes) {
        // Convention: 1 ano = 360 dias, 1 mês = 30 dias.
        m.Penas.push_back(c.Anos * 360LL + c.Meses * 30LL + c.Dias);
        m.Fracoes.push_back(c.Progressao);
        m.Restos.push_back(Exato(m.Penas.back()));
    }
    if (m.UltimaFase >= 1) {
        TContagem c;
        c.Desde = inicio;
        AbreContagem(m, std::move(c));
    }
    return m;
}

void AplicaEvento(TMarcha& m, int evento, sys_days data, sys_days fimExclusivo, sys_days novoInicio,
                  int remicaoPerdida) {
    while (m.Fase <= m.UltimaFase) {
        const TContagem& c = m.Contagens.back();
        // A progressão is reached at the end of its date: an event on the day after it, or
        // on the requirements' day, restarts only the next count; one on the date itself
        // restarts it. A progressão of 0 days is reached on its date.
        if (c.Seguinte < AlemDoCalendario && Passagem(m, c) <= data) {
            Progride(m);
            continue;
        }
        // Súmula 534 STJ: the falta restarts the count of the progressão still due, on
        // what remains (art. 112, § 6º, LEP); the 1ª counts as passed only when all its
        // requirements were met before the falta.
        const TMarcha projecao = Projeta(SemHistorico(m));
        for (int k = m.Fase; k <= m.UltimaFase; ++k) {
            const TContagem* p = UltimaContagem(projecao, k);
            m.Piso[k] = p ? TPiso{p->Data, p->Seguinte} : TPiso{AlemDoCalendario, AlemDoCalendario};
        }
        m.Contagens.back().Encerrada = true;
        TContagem nova;
        nova.Motivo = TMotivoContagem::Evento;
        nova.Evento = evento;
        nova.Desde = novoInicio;
        nova.Cumprido = TempoCumprido(m.Contagens.back().Desde, fimExclusivo);
        nova.RemicaoPerdida = remicaoPerdida;
        nova.Partilha = Partilha(m, static_cast<std::int64_t>(nova.Cumprido) - remicaoPerdida);
        AbreContagem(m, std::move(nova));
        return;
    }
}

TMarcha Projeta(TMarcha m) {
    while (m.Fase <= m.UltimaFase && m.Contagens.back().Seguinte < AlemDoCalendario)
        Progride(m);
    return m;
}

const TContagem* UltimaContagem(const TMarcha& m, int progressao) {
    for (auto it = m.Contagens.rbegin(); it != m.Contagens.rend(); ++it)
        if (it->Progressao == progressao)
            return &*it;
    return nullptr;
}

} // namespace vereda
