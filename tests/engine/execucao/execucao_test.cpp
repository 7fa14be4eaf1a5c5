#include "execucao/execucao.h"

#include "casos_execucao.h"
#include "recusas_execucao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace vereda;
using namespace vereda::casos;
using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

namespace {

const TFracao kFracoesDaLei[] = {{16, 100}, {20, 100}, {25, 100}, {30, 100}, {40, 100},
                                 {50, 100}, {60, 100}, {70, 100}, {1, 6}};

// The worked examples with their answers, with and without events.
TEST(Execucao, ExemplosResolvidos) {
    for (const auto& tabela : {CasosExecucao(), CasosEventos()})
        for (const TCasoExecucao& caso : tabela)
            EXPECT_EQ(TextoResultado(CalculaExecucao(caso.Entrada)), caso.Esperado) << caso.Nome;
}

// Art. 112 LEP: the pena "cumprida ao menos" up to the fraction is complete at the end of
// the fraction's last day, and the progressão takes that day; the next count starts on the
// day after. Two published counts: a VEP's and the STF's in the execution of AP 470.
TEST(Execucao, ProgressaoNoUltimoDiaDaFracao) {
    struct Caso {
        const char* nome;
        int anos, meses, dias, remicao;
        year_month_day base;
        year_month_day primeira;
    } casos[] = {
        {"4 anos e 8 meses, 1/6", 4, 8, 0, 0, Dia(15, 11, 2013), Dia(24, 8, 2014)},
        {"7 anos e 14 dias, 40 remidos, 1/6", 7, 0, 14, 40, Dia(24, 2, 2014), Dia(16, 3, 2015)},
    };
    for (const Caso& c : casos) {
        TExecucao e;
        e.DataBase = c.base;
        e.Remicao = c.remicao;
        e.Condenacoes = {Linha(c.anos, {1, 6}, Terco)};
        e.Condenacoes[0].Meses = c.meses;
        e.Condenacoes[0].Dias = c.dias;
        const TResultadoExecucao r = CalculaExecucao(e);
        ASSERT_TRUE(r.Sucesso) << c.nome;
        EXPECT_EQ(r.Progressao1.Data, c.primeira) << c.nome;
    }
    // The 2ª counts from the day after the 1ª's, and the day after is where Seguinte lies.
    const TResultadoExecucao r = CalculaExecucao(SeisAnos());
    ASSERT_EQ(r.Contagens.size(), 2u);
    EXPECT_EQ(r.Contagens[0].Data, sys_days{Dia(15, 12, 2025)});
    EXPECT_EQ(r.Contagens[0].Seguinte, sys_days{Dia(16, 12, 2025)});
    EXPECT_EQ(r.Contagens[1].Desde, sys_days{Dia(16, 12, 2025)});
    EXPECT_EQ(r.Contagens[1].Data, sys_days{Dia(4, 10, 2026)});
}

// A progressão whose last day is the término's own day is not reached before it; a
// requirement of 0 days is met on the day it counts from, which may be the término's.
TEST(Execucao, ProgressaoNoDiaDoTermino) {
    TExecucao inteira = SeisAnos();
    inteira.Regime = TRegime::Semiaberto;
    inteira.Condenacoes = {Linha(6, {1, 1}, Terco)};
    const TResultadoExecucao r = CalculaExecucao(inteira);
    ASSERT_TRUE(r.Sucesso);
    EXPECT_EQ(r.Progressao1.Situacao, TSituacao::AposOTermino);
    EXPECT_EQ(r.Progressao1.Data, Dia(31, 12, 2030));
    EXPECT_EQ(r.Termino, Dia(31, 12, 2030));

    TExecucao umDia = SeisAnos();
    umDia.Condenacoes = {Linha(0, P16, Terco)};
    umDia.Condenacoes[0].Dias = 1;
    EXPECT_EQ(TextoResultado(CalculaExecucao(umDia)),
              "01/01/2025 | 01/01/2025 | 01/01/2025 | pena inferior a 2 anos | 01/01/2025");
}

TEST(Execucao, RequisitoDaPrimeiraComOsDiasDoArtigo11) {
    const TResultadoExecucao r = CalculaExecucao(SeisAnos());
    ASSERT_TRUE(r.Sucesso);
    EXPECT_EQ(r.PenaTotalDias, 2160);
    ASSERT_EQ(r.Contagens.size(), 2u);
    EXPECT_EQ(r.Contagens[0].Requisito, 345); // 16% of 2.160 = 345,6
    EXPECT_EQ(r.Contagens[1].Requisito, 290); // 16% of 1.815 = 290,4
    EXPECT_EQ(r.RequisitoLivramento, 720);
}

TEST(Execucao, TempoCumprido) {
    struct Caso {
        sys_days de, ate;
        int dias;
    } casos[] = {
        {sys_days{Dia(16, 12, 2025)}, sys_days{Dia(2, 3, 2026)}, 77},
        {sys_days{Dia(1, 1, 2025)}, sys_days{Dia(10, 6, 2025)}, 159},
        {sys_days{Dia(1, 1, 2025)}, sys_days{Dia(1, 1, 2026)}, 360},
        {sys_days{Dia(1, 1, 2025)}, sys_days{Dia(1, 1, 2025)}, 0},
        {sys_days{Dia(1, 1, 2025)}, sys_days{Dia(2, 1, 2025)}, 1},
        // Month end: 30 dias (1 mês) from 31/01 are met on 28/02, 29 dias only on 01/03.
        {sys_days{Dia(31, 1, 2025)}, sys_days{Dia(28, 2, 2025)}, 30},
        {sys_days{Dia(1, 1, 9998)}, sys_days{Dia(1, 1, 9999)}, 360},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TempoCumprido(c.de, c.ate), c.dias) << DataParaTexto(c.de);
}

// The search around the estimate gives the largest n of the definition, found here by
// trying every n.
TEST(Execucao, TempoCumpridoComoADefinicao) {
    std::mt19937 sorteio(21);
    std::uniform_int_distribution<int> dia(0, 146096), duracao(0, 1200);
    const sys_days origem{Dia(1, 1, 1900)};
    for (int i = 0; i < 2000; ++i) {
        const sys_days de = origem + days{dia(sorteio)};
        const sys_days ate = de + days{duracao(sorteio)};
        int esperado = 0;
        for (int n = 0; n <= 1300; ++n)
            if (VenceEm(de, n) <= ate)
                esperado = n;
        ASSERT_EQ(TempoCumprido(de, ate), esperado)
            << DataParaTexto(de) << " " << DataParaTexto(ate);
    }
}

TEST(Execucao, VenceEmMesesAntesDeAnos) {
    // 31/01 + 1 mês ends on 27/02: due on 28/02, one day before the rule of Lei 810/1949.
    EXPECT_EQ(VenceEm(sys_days{Dia(31, 1, 2025)}, 30), sys_days{Dia(28, 2, 2025)});
    EXPECT_EQ(VenceEm(sys_days{Dia(31, 1, 2025)}, 29), sys_days{Dia(1, 3, 2025)});
    EXPECT_EQ(VenceEm(sys_days{Dia(31, 1, 2025)}, 0), sys_days{Dia(31, 1, 2025)});
    EXPECT_EQ(VenceEm(sys_days{Dia(1, 1, 9999)}, 360), AlemDoCalendario);
}

TEST(Execucao, DiasRemidos) {
    struct Caso {
        int trabalho, horas;
        bool concluiu;
        int obras, dias;
    } casos[] = {
        {0, 0, false, 0, 0},   {3, 0, false, 0, 1},   {8, 0, false, 0, 2},    {0, 12, false, 0, 1},
        {0, 35, false, 0, 2},  {0, 36, true, 0, 4},   {0, 120, true, 0, 13},  {0, 0, false, 12, 48},
        {0, 0, false, 13, 52}, {30, 24, true, 1, 16}, {-9, -12, true, -3, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DiasRemidos(c.trabalho, c.horas, c.concluiu, c.obras), c.dias)
            << c.trabalho << " " << c.horas << " " << c.concluiu << " " << c.obras;
}

TEST(Execucao, Recusas) {
    using C = TCampoExecucao;
    const auto mexe = [](auto muda) {
        TExecucao e = SeisAnos();
        muda(e);
        return e;
    };
    const TRecusaExecucao casos[] = {
        {mexe([](TExecucao& e) { e.Condenacoes.clear(); }),
         "Informe ao menos uma condenação.",
         {C::Condenacoes, -1}},
        {mexe([](TExecucao& e) {
             e.Condenacoes = {Linha(0, P16, Terco), Linha(0, P16, Terco)};
         }),
         "A pena total é zero.",
         {C::CondenacaoAnos, 0}},
        {mexe([](TExecucao& e) { e.Condenacoes.push_back(Linha(1000, P16, Terco)); }),
         "Condenação 2: anos fora de 0 a 999.",
         {C::CondenacaoAnos, 1}},
        {mexe([](TExecucao& e) { e.Condenacoes[0].Meses = 12; }),
         "Condenação 1: meses fora de 0 a 11.",
         {C::CondenacaoMeses, 0}},
        {mexe([](TExecucao& e) { e.Condenacoes[0].Dias = -1; }),
         "Condenação 1: dias fora de 0 a 29.",
         {C::CondenacaoDias, 0}},
        {mexe([](TExecucao& e) {
             e.Condenacoes[0].Progressao = {3, 2};
         }),
         "Condenação 1: fração de progressão inválida.",
         {C::CondenacaoProgressao, 0}},
        {mexe([](TExecucao& e) {
             e.Condenacoes[0].Livramento = {1, 1000};
         }),
         "Condenação 1: fração de livramento inválida.",
         {C::CondenacaoLivramento, 0}},
        {mexe([](TExecucao& e) { e.Detracao = 100000; }),
         "Detração fora de 0 a 99.999 dias.",
         {C::Detracao, -1}},
        {mexe([](TExecucao& e) { e.Remicao = -1; }),
         "Remição fora de 0 a 99.999 dias.",
         {C::Remicao, -1}},
        {mexe([](TExecucao& e) { e.DataBase = Dia(29, 2, 2025); }),
         "Data-base inválida.",
         {C::DataBase, -1}},
        {mexe([](TExecucao& e) { e.RequisitosProgressao1 = Dia(31, 4, 2026); }),
         "Data dos requisitos da 1ª progressão inválida.",
         {C::RequisitosProgressao1, -1}},
        {mexe([](TExecucao& e) { e.LimiteAnos = 0; }),
         "Limite do art. 75 CP fora de 1 a 999 anos.",
         {C::Limite, -1}},
        {mexe([](TExecucao& e) {
             e.DataBase = Dia(1, 2, 1);
             e.Detracao = 40;
         }),
         "O início da pena (data-base recuada pela detração e pela remição) fica antes de "
         "01/01/0001.",
         {C::DataBase, -1}},
        // Credits that pass the pena: the término laid from the start, 02/03/2017, falls
        // before the data-base.
        {mexe([](TExecucao& e) {
             e.DataBase = Dia(10, 3, 2023);
             e.Condenacoes = {Linha(8, P16, Terco)};
             e.Remicao = 5000;
         }),
         "A detração e a remição passam da pena: ela terminou antes da data-base.",
         {C::Remicao, -1}},
        {mexe([](TExecucao& e) {
             e.Condenacoes = {Linha(1, P16, Terco)};
             e.Detracao = 400;
         }),
         "A detração e a remição passam da pena: ela terminou antes da data-base.",
         {C::Detracao, -1}},
        {mexe([](TExecucao& e) { e.DataBase = Dia(1, 1, 9995); }),
         "O término da pena passa de 31/12/9999.",
         {C::DataBase, -1}},
        {mexe([](TExecucao& e) {
             e.DataBase = Dia(1, 1, 9960);
             e.LimiteAnos = 30;
             e.Condenacoes = {Linha(60, P16, DoisTercos)};
         }),
         "A data do livramento condicional passa de 31/12/9999.",
         {C::CondenacaoLivramento, 0}},
    };
    ConfereRecusas(casos);
}

// The credits may bring the término back to the data-base itself, or to the day after it.
TEST(Execucao, CreditoAteAPena) {
    TExecucao e = SeisAnos();
    e.Condenacoes = {Linha(1, P16, Terco)};
    e.Detracao = 365; // 1 ano from 02/01/2024 ends on 01/01/2025
    EXPECT_EQ(CalculaExecucao(e).Termino, Dia(1, 1, 2025));
    e.Detracao = 366;
    EXPECT_FALSE(CalculaExecucao(e).Sucesso);
    // Without events the refusal comes first, before an event is looked at.
    e.Eventos = {Falta(Dia(1, 1, 2024))};
    EXPECT_EQ(CalculaExecucao(e).Falha.Campo, TCampoExecucao::Detracao);
}

TEST(Execucao, AceitaOQueNaoECalculado) {
    TExecucao e = SeisAnos();
    e.Condenacoes = {Linha(0, P16, Terco), Linha(1, P16, {0, 0}, true)};
    const TResultadoExecucao r = CalculaExecucao(e);
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    EXPECT_EQ(r.Livramento.Situacao, TSituacao::Vedado);
    e.Condenacoes = {Linha(1, P16, Terco)};
    EXPECT_EQ(CalculaExecucao(e).Livramento.Situacao, TSituacao::PenaInferiorADoisAnos);
    // The 1ª after the término: the 2ª is not laid, though it would leave the calendar.
    e.DataBase = Dia(1, 1, 9000);
    e.LimiteAnos = 1;
    e.Condenacoes = {Linha(999, {1, 1}, Terco, true)};
    e.Regime = TRegime::Fechado;
    EXPECT_EQ(TextoResultado(CalculaExecucao(e)),
              "01/01/9000 | após o término | após o término | vedado | 31/12/9000");
    // A progressão whose date would leave the calendar while the término lies in it is
    // after the término, not a refusal.
    e.DataBase = Dia(1, 1, 9500);
    e.LimiteAnos = 40;
    e.Condenacoes = {Linha(999, P70, Terco, true)};
    EXPECT_EQ(TextoResultado(CalculaExecucao(e)),
              "01/01/9500 | após o término | após o término | vedado | 31/12/9539");
}

// No date of the calendar stands for "no date": 01/01/1970 is a day like any other.
TEST(Execucao, DataBaseAntesDe1970) {
    TExecucao e = SeisAnos();
    e.DataBase = Dia(10, 3, 1965);
    const TResultadoExecucao r = CalculaExecucao(e);
    EXPECT_EQ(TextoResultado(r), "10/03/1965 | 24/02/1966 | 16/12/1966 | 10/03/1967 | 09/03/1971");
    for (const TContagem& c : r.Contagens)
        EXPECT_FALSE(c.MantidaPeloEvento);
    e.DataBase = Dia(1, 1, 1850);
    EXPECT_EQ(CalculaExecucao(e).Progressao1.Situacao, TSituacao::Calculada);
}

// The Gregorian calendar repeats every 400 years (146.097 days): the same execução with its
// data-base, events and requirements' day 400 years later gives every date 400 years later,
// for data-bases spread across the whole calendar.
TEST(Execucao, QuatrocentosAnosDepois) {
    const days quatrocentos{146097};
    const auto desloca = [&](year_month_day d) {
        return year_month_day{sys_days{d} + quatrocentos};
    };
    std::mt19937 sorteio(1965);
    const auto entre = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(sorteio);
    };
    const sys_days primeiro{Dia(1, 1, 1)};
    const int extensao = static_cast<int>((sys_days{Dia(1, 1, 9500)} - primeiro).count());
    for (int i = 0; i < 1500; ++i) {
        TExecucao e;
        e.DataBase = year_month_day{primeiro + days{entre(0, extensao)}};
        e.Detracao = entre(0, 3) == 0 ? entre(0, 200) : 0;
        e.Regime = static_cast<TRegime>(entre(0, 1));
        for (int n = entre(1, 3); n > 0; --n) {
            TCondenacao c = Linha(entre(0, 20), kFracoesDaLei[entre(0, 8)], Terco);
            c.Meses = entre(0, 11);
            c.Dias = entre(0, 29);
            e.Condenacoes.push_back(c);
        }
        if (entre(0, 2) == 0)
            e.RequisitosProgressao1 = year_month_day{sys_days{e.DataBase} + days{entre(0, 3000)}};
        sys_days dia{e.DataBase};
        for (int n = entre(0, 2); n > 0; --n) {
            dia += days{entre(0, 700)};
            e.Eventos.push_back(Falta(year_month_day{dia}));
        }
        TExecucao depois = e;
        depois.DataBase = desloca(e.DataBase);
        if (e.RequisitosProgressao1)
            depois.RequisitosProgressao1 = desloca(*e.RequisitosProgressao1);
        for (TEvento& ev : depois.Eventos)
            ev.Data = desloca(ev.Data);
        const TResultadoExecucao a = CalculaExecucao(e), b = CalculaExecucao(depois);
        ASSERT_EQ(a.Sucesso, b.Sucesso) << DataParaTexto(sys_days{e.DataBase});
        if (!a.Sucesso)
            continue;
        const auto mesmo = [&](const TMarcoExecucao& x, const TMarcoExecucao& y) {
            EXPECT_EQ(x.Situacao, y.Situacao) << DataParaTexto(sys_days{e.DataBase});
            if (x.Data.ok()) {
                EXPECT_EQ(desloca(x.Data), y.Data) << DataParaTexto(sys_days{e.DataBase});
            }
        };
        mesmo(a.Progressao1, b.Progressao1);
        mesmo(a.Progressao2, b.Progressao2);
        mesmo(a.Livramento, b.Livramento);
        EXPECT_EQ(desloca(a.Termino), b.Termino);
        for (const TContagem& c : a.Contagens) {
            EXPECT_TRUE(!e.Eventos.empty() || !c.MantidaPeloEvento)
                << DataParaTexto(sys_days{e.DataBase});
        }
    }
}

// ---- properties over random cases ---------------------------------------------------

const TFracao kFracoes[] = {{16, 100}, {20, 100}, {25, 100}, {30, 100}, {40, 100}, {50, 100},
                            {55, 100}, {60, 100}, {70, 100}, {1, 8},    {1, 6},    {2, 5},
                            {3, 5},    {1, 3},    {1, 2},    {2, 3}};

struct Sorteio {
    std::mt19937 gerador;
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); }
    TFracao Fracao() { return kFracoes[Entre(0, std::size(kFracoes) - 1)]; }
    TExecucao Execucao() {
        TExecucao e;
        e.DataBase = year_month_day_de(sys_days{Dia(1, 1, 1990)} + days{Entre(0, 18000)});
        e.Regime = static_cast<TRegime>(Entre(0, 2));
        e.LimiteAnos = Entre(0, 1) ? 40 : 30;
        const int linhas = Entre(1, 4);
        for (int i = 0; i < linhas; ++i) {
            TCondenacao c;
            c.Anos = Entre(0, 3) == 0 ? Entre(0, 60) : Entre(0, 12);
            c.Meses = Entre(0, 11);
            c.Dias = Entre(0, 29);
            c.Progressao = Fracao();
            c.Livramento = kFracoes[Entre(13, 15)];
            c.LivramentoVedado = Entre(0, 9) == 0;
            e.Condenacoes.push_back(c);
        }
        // Credits within half the pena, which never pass it.
        int pena = 0;
        for (const TCondenacao& c : e.Condenacoes)
            pena += c.Anos * 360 + c.Meses * 30 + c.Dias;
        e.Detracao = Entre(0, 3) == 0 ? Entre(0, std::min(800, pena / 2)) : 0;
        e.Remicao = Entre(0, 3) == 0 ? Entre(0, std::min(400, pena / 2 - e.Detracao)) : 0;
        if (Entre(0, 2) == 0)
            e.RequisitosProgressao1 =
                year_month_day_de(sys_days{e.DataBase} + days{Entre(0, 4000)});
        return e;
    }
    static std::chrono::year_month_day year_month_day_de(sys_days d) { return {d}; }
};

std::vector<sys_days> Datas(const TResultadoExecucao& r) {
    std::vector<sys_days> datas;
    for (const TMarcoExecucao* m : {&r.Progressao1, &r.Progressao2, &r.Livramento})
        if (m->Situacao == TSituacao::Calculada || m->Situacao == TSituacao::AposOTermino)
            datas.push_back(sys_days{m->Data});
    datas.push_back(sys_days{r.Termino});
    return datas;
}

TEST(Execucao, PropriedadesDeMonotonia) {
    Sorteio s{std::mt19937(2021)};
    for (int i = 0; i < 3000; ++i) {
        const TExecucao e = s.Execucao();
        const TResultadoExecucao r = CalculaExecucao(e);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        const auto antes = Datas(r);

        TExecucao depois = e;
        depois.DataBase = Sorteio::year_month_day_de(sys_days{e.DataBase} + days{s.Entre(1, 400)});
        const auto tarde = Datas(CalculaExecucao(depois));
        ASSERT_EQ(tarde.size(), antes.size());
        for (std::size_t k = 0; k < antes.size(); ++k)
            EXPECT_GE(tarde[k], antes[k]) << "data-base mais tarde, data " << k;

        // More credit brings no date later, unless it passes the pena, which is refused.
        TExecucao credito = e;
        credito.Detracao += s.Entre(1, 300);
        const TResultadoExecucao comCredito = CalculaExecucao(credito);
        if (comCredito.Sucesso) {
            const auto cedo = Datas(comCredito);
            ASSERT_EQ(cedo.size(), antes.size());
            for (std::size_t k = 0; k < antes.size(); ++k)
                EXPECT_LE(cedo[k], antes[k]) << "mais crédito, data " << k;
        } else {
            EXPECT_EQ(comCredito.Falha.Campo,
                      e.Remicao > 0 ? TCampoExecucao::Remicao : TCampoExecucao::Detracao);
        }

        // The dates may not follow at a month's end; the requirement in days does.
        if (!r.Contagens.empty()) {
            TExecucao maior = e;
            auto& f = maior.Condenacoes[0].Progressao;
            f = {std::min(f.Den, f.Num + s.Entre(1, 20)), f.Den};
            const TResultadoExecucao m = CalculaExecucao(maior);
            EXPECT_GE(m.Contagens[0].Requisito, r.Contagens[0].Requisito);
        }

        if (r.Progressao1.Situacao == TSituacao::Calculada &&
            r.Progressao2.Situacao == TSituacao::Calculada) {
            EXPECT_LE(sys_days{r.Progressao1.Data}, sys_days{r.Progressao2.Data});
            EXPECT_LE(sys_days{r.Progressao2.Data}, sys_days{r.Termino});
        }
    }
}

} // namespace
