#include "execucao/execucao.h"

#include "casos_execucao.h"
#include "recusas_execucao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

using namespace vereda;
using namespace vereda::casos;
using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

namespace {

TEST(Eventos, RestoDaPenaNaFalta) {
    const TResultadoExecucao r = CalculaExecucao(Com(SeisAnos(), {Falta(Dia(10, 6, 2025))}));
    ASSERT_TRUE(r.Sucesso);
    ASSERT_EQ(r.Contagens.size(), 3u);
    const TContagem& nova = r.Contagens[1];
    EXPECT_TRUE(r.Contagens[0].Encerrada);
    EXPECT_EQ(nova.Motivo, TMotivoContagem::Evento);
    EXPECT_EQ(nova.Cumprido, 159);
    EXPECT_EQ(nova.Restos[0].Num, 2001);
    EXPECT_EQ(nova.Requisito, 320);
    EXPECT_EQ(r.Progressao1MovidaPor, std::vector<int>{0});
    EXPECT_EQ(r.Progressao2MovidaPor, std::vector<int>{0});
    EXPECT_TRUE(r.LivramentoMovidoPor.empty());
}

// A progressão is reached at the end of its date: an event on the day after restarts only
// the next count, one on the date itself restarts that progressão. A progressão of 0 days is
// reached on its date, and the requirements' day counts like the day after the 1ª's.
TEST(Eventos, NaBordaDaProgressao) {
    TExecucao zero = SeisAnos();
    zero.Regime = TRegime::Semiaberto;
    zero.Condenacoes = {Linha(0, P16, Terco)};
    zero.Condenacoes[0].Dias = 6; // 16% of 6 dias: 0
    struct Caso {
        const char* nome;
        TExecucao entrada;
        std::string esperado;
        std::vector<int> movem1, movem2;
    } casos[] = {
        {"falta no dia seguinte à 1ª",
         Com(SeisAnos(), {Falta(Dia(16, 12, 2025))}),
         "01/01/2025 | 15/12/2025 | 04/10/2026 | 01/01/2027 | 31/12/2030",
         {},
         {0}},
        {"fuga no dia seguinte à 1ª",
         Com(SeisAnos(), {Fuga(Dia(16, 12, 2025), Dia(16, 12, 2025))}),
         "01/01/2025 | 15/12/2025 | 04/10/2026 | 01/01/2027 | 31/12/2030",
         {},
         {0}},
        {"falta no dia da 1ª",
         Com(SeisAnos(), {Falta(Dia(15, 12, 2025))}),
         "01/01/2025 | 03/10/2026 | 07/06/2027 | 01/01/2027 | 31/12/2030",
         {0},
         {0}},
        {"falta no dia dos requisitos da 1ª",
         Com(SeisAnos(), {Falta(Dia(2, 3, 2026))}, Dia(2, 3, 2026)),
         "01/01/2025 | 15/12/2025 | 09/12/2026 | 02/03/2027 | 31/12/2030",
         {},
         {0}},
        {"falta no dia da 1ª de 0 dias",
         Com(zero, {Falta(Dia(1, 1, 2025))}),
         "01/01/2025 | 01/01/2025 | não se aplica | pena inferior a 2 anos | 06/01/2025",
         {},
         {}},
    };
    for (const Caso& c : casos) {
        const TResultadoExecucao r = CalculaExecucao(c.entrada);
        EXPECT_EQ(TextoResultado(r), c.esperado) << c.nome;
        EXPECT_EQ(r.Progressao1MovidaPor, c.movem1) << c.nome;
        EXPECT_EQ(r.Progressao2MovidaPor, c.movem2) << c.nome;
    }
    // The 0-day 1ª was not restarted: its only count ran to the end.
    const TResultadoExecucao r = CalculaExecucao(casos[4].entrada);
    ASSERT_EQ(r.Contagens.size(), 1u);
    EXPECT_FALSE(r.Contagens[0].Encerrada);
}

TEST(Eventos, Posicoes) {
    TExecucao fuga = SeisAnos();
    fuga.Remicao = 30;
    fuga.Eventos = {Fuga(Dia(10, 6, 2025), Dia(20, 6, 2025), 10)};
    const TExecucao falta = Com(SeisAnos(), {Falta(Dia(10, 6, 2025))});
    struct Caso {
        TExecucao entrada;
        year_month_day data;
        int cumprida, restante;
    } casos[] = {
        {falta, Dia(31, 12, 2025), 360, 1800}, {fuga, Dia(15, 6, 2025), 189, 1971},
        {fuga, Dia(20, 6, 2025), 180, 1980},   {falta, Dia(31, 12, 2024), 0, 2160},
        {falta, Dia(31, 12, 2030), 2160, 0},   {falta, Dia(1, 1, 2040), 2160, 0},
    };
    for (const Caso& c : casos) {
        const TPosicao p = PosicaoEm(c.entrada, c.data);
        EXPECT_TRUE(p.Sucesso);
        EXPECT_EQ(p.CumpridaDias, c.cumprida) << DataParaTexto(sys_days{c.data});
        EXPECT_EQ(p.RestanteDias, c.restante) << DataParaTexto(sys_days{c.data});
    }
    EXPECT_FALSE(PosicaoEm(falta, Dia(30, 2, 2025)).Sucesso);
}

TEST(Eventos, Recusas) {
    using C = TCampoExecucao;
    TExecucao base = SeisAnos();
    base.Remicao = 30;
    const auto com = [&](std::vector<TEvento> eventos) { return Com(base, std::move(eventos)); };
    const TRecusaExecucao casos[] = {
        {com({Falta(Dia(31, 12, 2024))}),
         "Evento 1: data anterior à data-base.",
         {C::EventoData, 0}},
        {com({Falta(Dia(1, 3, 2025)), Falta(Dia(1, 2, 2025))}),
         "Evento 2: data anterior à do evento anterior.",
         {C::EventoData, 1}},
        {com({Fuga(Dia(1, 3, 2025), Dia(1, 5, 2025)), Falta(Dia(1, 4, 2025))}),
         "Evento 2: data anterior à do evento anterior.",
         {C::EventoData, 1}},
        {com({Fuga(Dia(1, 3, 2025), Dia(28, 2, 2025))}),
         "Evento 1: recaptura anterior à fuga.",
         {C::EventoRecaptura, 0}},
        {com({Fuga(Dia(1, 3, 2025), Dia(30, 2, 2025))}),
         "Evento 1: data da recaptura inválida.",
         {C::EventoRecaptura, 0}},
        {com({Falta(Dia(0, 3, 2025))}), "Evento 1: data inválida.", {C::EventoData, 0}},
        {com({Falta(Dia(1, 3, 2025), -1)}),
         "Evento 1: remição perdida negativa.",
         {C::EventoRemicao, 0}},
        // Art. 127 LEP: at most 1/3 of the remição less what earlier events took.
        {com({Falta(Dia(1, 3, 2025), 11)}),
         "Evento 1: a remição perdida passa de 1/3 da remição que resta, 30 dias (art. 127 LEP): "
         "no máximo 10 dias.",
         {C::EventoRemicao, 0}},
        {com({Falta(Dia(1, 3, 2025), 10), Falta(Dia(1, 4, 2025), 7)}),
         "Evento 2: a remição perdida passa de 1/3 da remição que resta, 20 dias (art. 127 LEP): "
         "no máximo 6 dias.",
         {C::EventoRemicao, 1}},
        {com({Fuga(Dia(1, 3, 2025), Dia(2, 3, 2025), 10), Falta(Dia(1, 4, 2025), 6),
              Falta(Dia(1, 5, 2025), 5)}),
         "Evento 3: a remição perdida passa de 1/3 da remição que resta, 14 dias (art. 127 LEP): "
         "no máximo 4 dias.",
         {C::EventoRemicao, 2}},
        {com({Fuga(Dia(1, 3, 2025), {})}),
         "Informe a recaptura; com o condenado foragido, as datas dependem dela.",
         {C::EventoRecaptura, 0}},
        {com({Falta(Dia(1, 3, 2025)), Fuga(Dia(1, 4, 2025), {})}),
         "Informe a recaptura; com o condenado foragido, as datas dependem dela.",
         {C::EventoRecaptura, 1}},
        {com({Falta(Dia(1, 6, 2031))}),
         "Evento 1: data posterior ao término da pena (01/12/2030).",
         {C::EventoData, 0}},
        // The término as the escape before it leaves it: 99 days later.
        {com({Fuga(Dia(1, 1, 2026), Dia(11, 4, 2026)), Falta(Dia(11, 3, 2031))}),
         "Evento 2: data posterior ao término da pena (10/03/2031).",
         {C::EventoData, 1}},
    };
    ConfereRecusas(casos);
    // A falta on the término's own day is accepted, and a falta's Recaptura is not read.
    TEvento falta = Falta(Dia(1, 12, 2030));
    falta.Recaptura = Dia(99, 99, 0);
    EXPECT_TRUE(CalculaExecucao(com({falta})).Sucesso);
    // The third of each remainder in full is accepted.
    EXPECT_TRUE(
        CalculaExecucao(com({Falta(Dia(1, 3, 2025), 10), Falta(Dia(1, 4, 2025), 6)})).Sucesso);
}

// ---- properties over random timelines -----------------------------------------------

const TFracao kFracoes[] = {{16, 100}, {20, 100}, {25, 100}, {30, 100}, {40, 100},
                            {50, 100}, {55, 100}, {60, 100}, {70, 100}, {1, 8},
                            {1, 6},    {2, 5},    {3, 5},    {1, 1}};

struct Sorteio {
    std::mt19937 gerador;
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); }
    TExecucao Execucao() {
        TExecucao e;
        e.DataBase = year_month_day{sys_days{Dia(1, 1, 2000)} + days{Entre(0, 9000)}};
        e.Detracao = Entre(0, 2) == 0 ? Entre(0, 300) : 0;
        e.Remicao = Entre(0, 1) == 0 ? Entre(0, 300) : 0;
        e.Regime = static_cast<TRegime>(Entre(0, 3) == 0 ? 1 : 0);
        e.Divisao = static_cast<TDivisao>(Entre(0, 3));
        const int linhas = Entre(1, 4);
        for (int i = 0; i < linhas; ++i) {
            TCondenacao c;
            c.Anos = Entre(0, 15);
            c.Meses = Entre(0, 11);
            c.Dias = Entre(0, 29);
            c.Progressao = kFracoes[Entre(0, std::size(kFracoes) - 1)];
            c.Livramento = {Entre(1, 2), 3};
            e.Condenacoes.push_back(c);
        }
        return e;
    }
    // Up to 4 events in order, each losing at most 1/3 of the remição left (art. 127 LEP).
    std::vector<TEvento> Eventos(const TExecucao& e) {
        std::vector<TEvento> eventos;
        sys_days data{e.DataBase};
        int credito = e.Remicao;
        for (int n = Entre(1, 4); n > 0; --n) {
            data += days{Entre(0, 500)};
            TEvento ev;
            ev.Data = year_month_day{data};
            if (Entre(0, 2) == 0) {
                ev.Tipo = TTipoEvento::Fuga;
                data += days{Entre(0, 120)};
                ev.Recaptura = year_month_day{data};
            }
            ev.RemicaoPerdida = Entre(0, 1) ? Entre(0, credito / 3) : 0;
            credito -= ev.RemicaoPerdida;
            eventos.push_back(ev);
        }
        return eventos;
    }
};

// The dates, none where a marco has none (a 2ª after a 1ª after the término is not laid).
std::vector<std::optional<sys_days>> Datas(const TResultadoExecucao& r) {
    std::vector<std::optional<sys_days>> datas;
    for (const TMarcoExecucao* m : {&r.Progressao1, &r.Progressao2, &r.Livramento}) {
        const bool temData =
            m->Situacao == TSituacao::Calculada || m->Situacao == TSituacao::AposOTermino;
        datas.push_back(temData && m->Data.ok() ? std::optional<sys_days>{m->Data} : std::nullopt);
    }
    datas.push_back(sys_days{r.Termino});
    return datas;
}

TEST(Eventos, SemEventoADivisaoNaoMudaNada) {
    Sorteio s{std::mt19937(24)};
    for (int i = 0; i < 2000; ++i) {
        TExecucao e = s.Execucao();
        e.Divisao = TDivisao::PelosRequisitos;
        const auto primeiro = Datas(CalculaExecucao(e));
        e.Divisao = static_cast<TDivisao>(s.Entre(1, 3));
        EXPECT_EQ(Datas(CalculaExecucao(e)), primeiro);
    }
}

TEST(Eventos, EventoNuncaAntecipaData) {
    Sorteio s{std::mt19937(2024)};
    int aceitos = 0;
    for (int i = 0; i < 3000; ++i) {
        TExecucao e = s.Execucao();
        e.Eventos = s.Eventos(e);
        const TResultadoExecucao com = CalculaExecucao(e);
        if (!com.Sucesso)
            continue; // an event after the término
        ++aceitos;
        TExecucao menos = e;
        menos.Eventos.pop_back();
        const auto antes = Datas(CalculaExecucao(menos));
        const auto depois = Datas(com);
        for (std::size_t k = 0; k < antes.size(); ++k) {
            if (antes[k] && depois[k]) {
                EXPECT_GE(*depois[k], *antes[k]) << "caso " << i << ", data " << k;
            }
        }
    }
    EXPECT_GT(aceitos, 1500);
}

// Near the calendar's end the escapes put the 1ª after the término; without the last event
// the 1ª comes before it and the 2ª's date would leave the calendar. Both are answered: a
// progressão past 31/12/9999 is after the término, never a refusal of the whole execução.
TEST(Eventos, ProgressaoForaDoCalendarioDepoisDoTermino) {
    TExecucao e;
    e.DataBase = Dia(26, 7, 9948);
    e.Regime = TRegime::Fechado;
    e.LimiteAnos = 40;
    e.Divisao = TDivisao::NaOrdem;
    e.Condenacoes = {Linha(9, {1, 3}, {2, 4}), Linha(17, {2, 3}, {3, 3}),
                     Linha(19, {8, 8}, {1, 2})};
    e.Condenacoes[0].Meses = 11;
    e.Condenacoes[0].Dias = 20;
    e.Condenacoes[1].Meses = 2;
    e.Condenacoes[1].Dias = 29;
    e.Condenacoes[2].Meses = 10;
    e.Condenacoes[2].Dias = 27;
    e.Eventos = {Fuga(Dia(2, 7, 9949), Dia(23, 5, 9950)), Fuga(Dia(23, 9, 9950), Dia(27, 1, 9956)),
                 Fuga(Dia(16, 8, 9962), Dia(23, 8, 9965)), Falta(Dia(21, 3, 9967))};
    const TResultadoExecucao com = CalculaExecucao(e);
    ASSERT_TRUE(com.Sucesso) << com.Erro;
    EXPECT_EQ(com.Progressao1.Situacao, TSituacao::AposOTermino);
    e.Eventos.pop_back();
    const TResultadoExecucao sem = CalculaExecucao(e);
    ASSERT_TRUE(sem.Sucesso) << sem.Erro;
    EXPECT_EQ(sem.Progressao1.Situacao, TSituacao::Calculada);
    EXPECT_EQ(sem.Progressao2.Situacao, TSituacao::AposOTermino);
    EXPECT_FALSE(sem.Progressao2.Data.ok());
    EXPECT_LE(sys_days{sem.Termino}, sys_days{com.Termino});
}

TEST(Eventos, PosicaoAoLongoDoTempo) {
    Sorteio s{std::mt19937(124)};
    for (int i = 0; i < 300; ++i) {
        TExecucao e = s.Execucao();
        e.Eventos = s.Eventos(e);
        const TResultadoExecucao r = CalculaExecucao(e);
        if (!r.Sucesso)
            continue;
        // Days around each event and a sample of the rest, in order.
        std::vector<sys_days> dias;
        for (const TEvento& ev : e.Eventos)
            for (int d = -1; d <= 1; ++d) {
                dias.push_back(sys_days{ev.Data} + days{d});
                if (ev.Tipo == TTipoEvento::Fuga)
                    dias.push_back(sys_days{ev.Recaptura} + days{d});
            }
        const sys_days de = sys_days{r.Inicio} - days{5};
        const int extensao = static_cast<int>((sys_days{r.Termino} - de).count()) + 10;
        for (int k = 0; k < 60; ++k)
            dias.push_back(de + days{s.Entre(0, extensao)});
        std::sort(dias.begin(), dias.end());
        int anterior = 0;
        sys_days dataAnterior = de;
        for (const sys_days x : dias) {
            const TPosicao p = PosicaoEm(e, year_month_day{x});
            ASSERT_TRUE(p.Sucesso);
            EXPECT_EQ(p.CumpridaDias + p.RestanteDias, r.PenaACumprirDias);
            int perdida = 0; // the remição lost that takes effect after the previous day
            for (const TEvento& ev : e.Eventos) {
                const sys_days vale{ev.Tipo == TTipoEvento::Fuga ? ev.Recaptura : ev.Data};
                if (vale > dataAnterior && vale <= x)
                    perdida += ev.RemicaoPerdida;
            }
            EXPECT_GE(p.CumpridaDias, anterior - perdida) << "caso " << i;
            anterior = p.CumpridaDias;
            dataAnterior = x;
        }
    }
}

} // namespace
