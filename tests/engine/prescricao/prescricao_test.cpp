#include "prescricao/prescricao.h"

#include "casos_prescricao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace vereda;
using namespace vereda::casos;
using std::chrono::year_month_day;

namespace vereda {
bool operator==(const TIntervalo& a, const TIntervalo& b) {
    return a.De == b.De && a.Ate == b.Ate && a.UltimoDia == b.UltimoDia && a.Conta == b.Conta &&
           a.Prescreveu == b.Prescreveu && a.PrazoMeses == b.PrazoMeses;
}
void PrintTo(const TIntervalo& i, std::ostream* os) {
    *os << EscreveData(i.De) << " a " << EscreveData(i.Ate) << " último "
        << EscreveData(i.UltimoDia) << " conta " << i.Conta << " prescreveu " << i.Prescreveu
        << " prazo " << i.PrazoMeses;
}
} // namespace vereda

namespace {

using enum TPretensao;

TEST(Prescricao, ExemplosTrabalhados) {
    for (const TCasoPrescricao& caso : CasosPrescricao()) {
        SCOPED_TRACE(caso.Nome);
        const TResultadoPrescricao r = CalculaPrescricao(caso.Entrada);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.PrazoMeses, caso.PrazoMeses);
        EXPECT_EQ(r.Intervalos, caso.Intervalos);
        EXPECT_EQ(EscreveData(r.UltimoDia), EscreveData(caso.UltimoDia));
        EXPECT_EQ(r.EmCumprimento, caso.EmCumprimento);
    }
}

// Each limit of art. 109 from both sides, on the year of 360 days and the month of 30, and
// inciso VI on both sides of Lei 12.234/2010.
TEST(Prescricao, LimitesDoArt109) {
    struct Linha {
        int anos, meses, dias;
        year_month_day fato;
        int inciso, prazoMeses;
        bool leiAnterior;
    };
    const year_month_day depois = D(1, 1, 2020);
    const Linha linhas[] = {
        {0, 0, 1, depois, 6, 36, false},          {0, 11, 29, D(5, 5, 2010), 6, 24, true},
        {0, 11, 29, D(6, 5, 2010), 6, 36, false}, {1, 0, 0, D(5, 5, 2010), 5, 48, false},
        {2, 0, 0, depois, 5, 48, false},          {2, 0, 1, depois, 4, 96, false},
        {4, 0, 0, depois, 4, 96, false},          {4, 0, 1, depois, 3, 144, false},
        {8, 0, 0, depois, 3, 144, false},         {7, 11, 30 - 1, depois, 3, 144, false},
        {8, 0, 1, depois, 2, 192, false},         {12, 0, 0, depois, 2, 192, false},
        {12, 0, 1, depois, 1, 240, false},        {999, 11, 29, depois, 1, 240, false},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::to_string(l.anos) + "a " + std::to_string(l.meses) + "m " +
                     std::to_string(l.dias) + "d, fato " + EscreveData(l.fato));
        TPrescricao p = Caso(l.anos, l.meses, Abstrata, l.fato);
        p.Dias = l.dias;
        const TResultadoPrescricao r = CalculaPrescricao(p);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Inciso, l.inciso);
        EXPECT_EQ(r.PrazoMeses, l.prazoMeses);
        EXPECT_EQ(r.LeiAnterior, l.leiAnterior);
    }
}

TEST(Prescricao, ReducaoEAumento) {
    struct Linha {
        TPrescricao entrada;
        TAjustePrazo ajuste;
        int prazoMeses;
    };
    const year_month_day fato = D(1, 1, 2015);
    const std::vector<TMarco> recebimento{Recebido(D(1, 6, 2019))};
    const std::vector<TMarco> marco{Transito(D(1, 6, 2019))};
    const Linha linhas[] = {
        {ComArt115(Caso(5, 0, Abstrata, fato)), TAjustePrazo::Metade, 72},
        {Reincidente(Caso(5, 0, Abstrata, fato)), TAjustePrazo::Nenhum, 144},
        {Reincidente(Caso(5, 0, Retroativa, fato, recebimento)), TAjustePrazo::Nenhum, 144},
        {Reincidente(Caso(5, 0, Executoria, fato, marco)), TAjustePrazo::UmTerco, 192},
        {Reincidente(ComArt115(Caso(5, 0, Executoria, fato, marco))), TAjustePrazo::DoisTercos, 96},
        {Reincidente(ComArt115(Caso(0, 6, Executoria, D(1, 1, 2009), marco))),
         TAjustePrazo::DoisTercos, 16},
        {Reincidente(Caso(0, 6, Executoria, D(1, 1, 2009), marco)), TAjustePrazo::UmTerco, 32},
        {ComArt115(Caso(0, 6, Abstrata, D(1, 1, 2009))), TAjustePrazo::Metade, 12},
    };
    for (const Linha& l : linhas) {
        const TResultadoPrescricao r = CalculaPrescricao(l.entrada);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Ajuste, l.ajuste) << LinhaDoResultado(r);
        EXPECT_EQ(r.PrazoMeses, l.prazoMeses) << LinhaDoResultado(r);
    }
}

// Art. 10 CP counts the first day; the month runs to the same-numbered day (Lei 810/1949, arts.
// 1º and 2º), so the prazo ends on its eve, and where the final month has no such day, on that
// month's last day (art. 3º, the first day counted). The 31st, the 30th and 29/02 in leap and
// common years, from both sides.
TEST(Prescricao, MesesComoALeiOsConta) {
    struct Linha {
        year_month_day inicio;
        int meses;
        const char* ultimo;
    };
    const Linha linhas[] = {
        {D(31, 8, 2020), 18, "28/02/2022"},   {D(31, 8, 2022), 18, "29/02/2024"},
        {D(30, 10, 2018), 16, "29/02/2020"},  {D(31, 3, 2020), 18, "30/09/2021"},
        {D(31, 12, 2019), 14, "28/02/2021"},  {D(29, 2, 2016), 48, "28/02/2020"},
        {D(29, 2, 2016), 36, "28/02/2019"},   {D(29, 2, 2016), 12, "28/02/2017"},
        {D(28, 2, 2019), 12, "27/02/2020"},   {D(1, 3, 2020), 12, "28/02/2021"},
        {D(1, 3, 2023), 12, "29/02/2024"},    {D(1, 1, 2012), 96, "31/12/2019"},
        {D(10, 3, 2015), 96, "09/03/2023"},   {D(30, 6, 2016), 128, "28/02/2027"},
        {D(31, 12, 9979), 240, "30/12/9999"}, {D(1, 1, 9980), 240, "31/12/9999"},
    };
    for (const Linha& l : linhas)
        EXPECT_EQ(EscreveData(UltimoDiaDoPrazo(l.inicio, l.meses)), l.ultimo)
            << EscreveData(l.inicio) << " + " << l.meses << " meses";

    // Through the calculation: 6 meses with art. 115 (18 months) from the last day of a month.
    const TResultadoPrescricao r = CalculaPrescricao(
        Reincidente(ComArt115(Caso(0, 6, Executoria, D(1, 1, 2009), {Transito(D(30, 10, 2018))}))));
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    EXPECT_EQ(r.PrazoMeses, 16);
    EXPECT_EQ(EscreveData(r.UltimoDia), "29/02/2020");
}

// Lei 810/1949 as written: the prazo ends on the same-numbered day of the final month or,
// where there is none, on the first day after it (art. 3º); counting the first day (art. 10
// CP), the last day is the day before that. Every start of six years, leap years included.
TEST(Prescricao, UltimoDiaEVesperaDoVencimentoDaLei810) {
    using namespace std::chrono;
    for (sys_days dia = sys_days{D(1, 1, 2019)}; dia < sys_days{D(1, 1, 2025)}; dia += days{1}) {
        const year_month_day inicio{dia};
        for (int meses : {12, 16, 18, 24, 36, 128, 320}) {
            const year_month final = year_month{inicio.year(), inicio.month()} + months{meses};
            const year_month_day vencimento = (final / inicio.day()).ok()
                                                  ? final / inicio.day()
                                                  : year_month_day{(final + months{1}) / 1};
            ASSERT_EQ(sys_days{UltimoDiaDoPrazo(inicio, meses)} + days{1}, sys_days{vencimento})
                << EscreveData(inicio) << " + " << meses;
        }
    }
}

TEST(Prescricao, Recusas) {
    using enum TCampoPrescricao;
    struct Linha {
        TPrescricao entrada;
        std::string mensagem;
        TCampoPrescricao campo;
        int marco;
        TCampoPrescricao resto = Nenhum;
    };
    const year_month_day fato = D(10, 3, 2015);
    const std::string dia = ": informe um dia real entre 01/01/0001 e 31/12/9999.";
    auto pena = [&](int anos, int meses, int dias) {
        TPrescricao p = Caso(anos, meses, Abstrata, fato);
        p.Dias = dias;
        return p;
    };
    const Linha linhas[] = {
        {pena(0, 0, 0), "Informe a pena em anos, meses ou dias.", Anos, -1},
        {pena(1000, 0, 0), "Anos da pena: de 0 a 999.", Anos, -1},
        {pena(-1, 6, 0), "Anos da pena: de 0 a 999.", Anos, -1},
        {pena(1, 12, 0), "Meses da pena: de 0 a 11.", Meses, -1},
        {pena(1, 0, 30), "Dias da pena: de 0 a 29.", Dias, -1},
        {pena(1, 0, -1), "Dias da pena: de 0 a 29.", Dias, -1},
        {Caso(4, 0, Abstrata, D(31, 2, 2015)), "Data do fato inválida" + dia, DataDoFato, -1},
        {Caso(4, 0, Abstrata, year_month_day{}), "Data do fato inválida" + dia, DataDoFato, -1},
        {Caso(4, 0, Abstrata, D(1, 1, 10000)), "Data do fato inválida" + dia, DataDoFato, -1},
        {ComTermoInicial(Caso(4, 0, Abstrata, fato), D(29, 2, 2019)),
         "Termo inicial inválido" + dia, TermoInicial, -1},
        {ComTermoInicial(Caso(4, 0, Abstrata, fato), D(9, 3, 2015)),
         "O termo inicial não pode ser anterior à data do fato.", TermoInicial, -1},
        {Caso(4, 0, Abstrata, fato,
              {Recebido(D(1, 1, 2016)), Condenado(D(1, 1, 2020)), Condenado(D(31, 12, 2019))}),
         "Os marcos devem seguir a ordem do tempo.", Marco, 2},
        {Caso(4, 0, Abstrata, fato, {Recebido(D(9, 3, 2015))}),
         "Nenhum marco pode ser anterior à data do fato.", Marco, 0},
        {ComTermoInicial(Caso(4, 0, Retroativa, fato, {Recebido(D(1, 1, 2016))}), D(2, 1, 2016)),
         "Nenhum marco pode ser anterior ao termo inicial.", Marco, 0},
        {Caso(4, 0, Executoria, fato, {Transito(D(1, 1, 2016)), Preso(D(0, 1, 2017))}),
         "Data do 2º marco inválida" + dia, Marco, 1},
        {Caso(4, 0, Executoria, fato),
         "A pretensão executória conta-se do trânsito em julgado: informe-o no 1º marco.", Marco,
         0},
        {Caso(13, 0, Abstrata, D(1, 1, 9979), {Recebido(D(2, 1, 9980))}),
         "O último dia do prazo passaria de 31/12/9999.", Marco, 0},
        {ComTermoInicial(Caso(13, 0, Abstrata, D(1, 1, 9970)), D(2, 1, 9980)),
         "O último dia do prazo passaria de 31/12/9999.", TermoInicial, -1},
        // Only computed last days are checked: here the prazo from the trânsito, which the
        // prisão closed, passes the calendar's end, and the fuga's shorter one would not.
        {Caso(13, 0, Executoria, D(1, 1, 9979),
              {Transito(D(2, 1, 9980)), Preso(D(1, 1, 9981)), Fugiu(D(1, 1, 9990), 0, 6)}),
         "O último dia do prazo passaria de 31/12/9999.", Marco, 0},
    };
    for (const Linha& l : linhas) {
        const TResultadoPrescricao r = CalculaPrescricao(l.entrada);
        EXPECT_FALSE(r.Sucesso) << l.mensagem;
        EXPECT_EQ(r.Erro, l.mensagem);
        EXPECT_EQ(r.Campo, l.campo) << l.mensagem;
        EXPECT_EQ(r.Marco, l.marco) << l.mensagem;
        EXPECT_EQ(r.Resto, l.resto) << l.mensagem;
        EXPECT_EQ(LinhasPrescricao(l.entrada, r), std::vector<std::string>{l.mensagem});
    }
}

// Each kind where its pretensão does not take it, each step of the executória out of its
// order and each fault of a fuga's pena restante, blamed on the marco at fault.
TEST(Prescricao, RecusasDosMarcos) {
    using enum TCampoPrescricao;
    const year_month_day fato = D(10, 3, 2009);
    const auto punitiva = [&](TPretensao pretensao, TTipoMarco tipo) {
        return Caso(4, 0, pretensao, fato, {Recebido(D(1, 1, 2010)), {tipo, D(1, 1, 2012)}});
    };
    const auto executoria = [&](std::vector<TMarco> marcos) {
        return Caso(4, 0, Executoria, fato, std::move(marcos));
    };
    const TMarco transito = Transito(D(1, 1, 2012)), preso = Preso(D(1, 1, 2013));
    const std::string antes = "O 2º marco não cabe nesta pretensão: pela pena máxima e na "
                              "retroativa, só os marcos do art. 117, I a IV, CP, interrompem a "
                              "prescrição.";
    const std::string depois = " marco não cabe na pretensão executória: depois do trânsito em "
                               "julgado, só contam o cumprimento da pena, a reincidência e a "
                               "fuga ou a revogação do livramento.";
    const std::string primeiro =
        "Na pretensão executória, o 1º marco é o trânsito em julgado (art. 112, I, CP; STF, "
        "Tema 788).";
    struct Linha {
        TPrescricao entrada;
        std::string mensagem;
        int marco;
        TCampoPrescricao resto = Nenhum;
    };
    std::vector<Linha> linhas;
    for (TPretensao pretensao : {Abstrata, Retroativa})
        for (TTipoMarco tipo : {TTipoMarco::CumprimentoDaPena, TTipoMarco::Reincidencia,
                                TTipoMarco::TransitoEmJulgado, TTipoMarco::Fuga})
            linhas.push_back({punitiva(pretensao, tipo), antes, 1});
    for (TTipoMarco tipo : {TTipoMarco::Recebimento, TTipoMarco::Condenacao,
                            TTipoMarco::CumprimentoDaPena, TTipoMarco::Fuga})
        linhas.push_back({executoria({{tipo, D(1, 1, 2012)}}), primeiro, 0});
    for (TTipoMarco tipo :
         {TTipoMarco::Recebimento, TTipoMarco::Pronuncia, TTipoMarco::ConfirmacaoDaPronuncia,
          TTipoMarco::Condenacao, TTipoMarco::TransitoEmJulgado})
        linhas.push_back(
            {executoria({transito, preso, {tipo, D(1, 1, 2014)}}), "O 3º" + depois, 2});
    linhas.push_back({executoria({transito, preso, Preso(D(1, 1, 2014))}),
                      "O 3º marco repete o início do cumprimento da pena sem uma fuga entre eles.",
                      2});
    linhas.push_back({executoria({transito, Fugiu(D(1, 1, 2013), 1)}),
                      "A fuga do 2º marco não vem durante o cumprimento da pena: informe antes o "
                      "seu início ou a sua continuação.",
                      1});
    linhas.push_back(
        {executoria({transito, preso, Fugiu(D(1, 1, 2014), 1), Fugiu(D(1, 1, 2015), 1)}),
         "A fuga do 4º marco não vem durante o cumprimento da pena: informe antes o "
         "seu início ou a sua continuação.",
         3});
    const auto fuga = [&](int anos, int meses, int dias) {
        return executoria({transito, preso, Fugiu(D(1, 1, 2014), anos, meses, dias)});
    };
    const std::string onde = " no 3º marco";
    linhas.push_back({fuga(1000, 0, 0), "Anos da pena restante" + onde + ": de 0 a 999.", 2, Anos});
    linhas.push_back({fuga(-1, 0, 0), "Anos da pena restante" + onde + ": de 0 a 999.", 2, Anos});
    linhas.push_back({fuga(1, 12, 0), "Meses da pena restante" + onde + ": de 0 a 11.", 2, Meses});
    linhas.push_back({fuga(1, -1, 0), "Meses da pena restante" + onde + ": de 0 a 11.", 2, Meses});
    linhas.push_back({fuga(1, 0, 30), "Dias da pena restante" + onde + ": de 0 a 29.", 2, Dias});
    linhas.push_back(
        {fuga(0, 0, 0), "Informe a pena restante" + onde + " em anos, meses ou dias.", 2, Anos});
    linhas.push_back(
        {fuga(4, 0, 1), "A pena restante" + onde + " passa da pena informada.", 2, Anos});
    // The first fault in the order of the marcos is the one blamed.
    linhas.push_back(
        {executoria({transito, preso, Fugiu(D(1, 1, 2014), 0), Recebido(D(1, 1, 2015))}),
         "Informe a pena restante" + onde + " em anos, meses ou dias.", 2, Anos});
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.mensagem);
        const TResultadoPrescricao r = CalculaPrescricao(l.entrada);
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Erro, l.mensagem);
        EXPECT_EQ(r.Campo, Marco);
        EXPECT_EQ(r.Marco, l.marco);
        EXPECT_EQ(r.Resto, l.resto);
    }
    // The whole pena is the limit: a pena restante of all of it is accepted.
    EXPECT_TRUE(CalculaPrescricao(fuga(4, 0, 0)).Sucesso);
    EXPECT_TRUE(CalculaPrescricao(fuga(3, 11, 29)).Sucesso);
}

// The numbers of a marco that is no fuga are not read.
TEST(Prescricao, SoAFugaLeAPenaRestante) {
    TPrescricao p =
        Caso(4, 0, Executoria, D(10, 3, 2009), {Transito(D(1, 1, 2012)), Preso(D(1, 1, 2013))});
    const TResultadoPrescricao antes = CalculaPrescricao(p);
    p.Marcos[0].Anos = 1000;
    p.Marcos[1].Dias = -5;
    const TResultadoPrescricao depois = CalculaPrescricao(p);
    ASSERT_TRUE(depois.Sucesso) << depois.Erro;
    EXPECT_EQ(LinhaDoResultado(depois), LinhaDoResultado(antes));
}

// The prazo from a fuga follows the pena restante through art. 109, with the whole pena's
// adjustment and, for inciso VI, the law of the fact's date; the whole pena's prazo stays in
// PrazoMeses. A reincidência after the fuga restarts the fuga's prazo.
TEST(Prescricao, PrazoDaFuga) {
    struct Linha {
        TPrescricao entrada;
        int prazoDaFuga;
        const char* ultimoDia;
    };
    const auto caso = [](year_month_day fato, int anos, int meses, int dias) {
        return Caso(20, 0, Executoria, fato,
                    {Transito(D(1, 1, 2012)), Preso(D(1, 2, 2012)),
                     Fugiu(D(1, 7, 2016), anos, meses, dias)});
    };
    const year_month_day antes = D(5, 5, 2010), depois = D(6, 5, 2010);
    const Linha linhas[] = {
        {caso(depois, 12, 0, 1), 240, "30/06/2036"},
        {caso(depois, 12, 0, 0), 192, "30/06/2032"},
        {caso(depois, 2, 0, 0), 48, "30/06/2020"},
        {caso(depois, 0, 11, 29), 36, "30/06/2019"},
        {caso(antes, 0, 11, 29), 24, "30/06/2018"},
        {ComArt115(caso(antes, 0, 0, 1)), 12, "30/06/2017"},
        {Reincidente(caso(depois, 0, 6, 0)), 48, "30/06/2020"},
        {Reincidente(ComArt115(caso(depois, 3, 0, 0))), 64, "31/10/2021"},
    };
    for (const Linha& l : linhas) {
        const TResultadoPrescricao r = CalculaPrescricao(l.entrada);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.PrazoMeses, PrazoDaPena(l.entrada, 20 * 360).Meses);
        EXPECT_EQ(EscreveData(r.UltimoDia), l.ultimoDia) << LinhaDoResultado(r);
        EXPECT_FALSE(r.EmCumprimento);
        EXPECT_EQ(PrazoDaPena(l.entrada, l.entrada.Marcos[2].Anos * 360 +
                                             l.entrada.Marcos[2].Meses * 30 +
                                             l.entrada.Marcos[2].Dias)
                      .Meses,
                  l.prazoDaFuga);
    }

    TPrescricao p = caso(depois, 2, 0, 0);
    p.Marcos.push_back(Reincide(D(1, 7, 2019)));
    const TResultadoPrescricao r = CalculaPrescricao(p);
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    ASSERT_EQ(r.Intervalos.size(), 3u);
    EXPECT_EQ(r.Intervalos[2],
              (TIntervalo{D(1, 7, 2016), D(1, 7, 2019), D(30, 6, 2020), true, false, 48}));
    EXPECT_EQ(EscreveData(r.UltimoDia), "30/06/2023");
}

TEST(Prescricao, PrazoPorExtenso) {
    const std::pair<int, std::string> linhas[] = {
        {12, "1 ano"}, {96, "8 anos"},           {16, "1 ano e 4 meses"}, {0, "0 meses"},
        {1, "1 mês"},  {32, "2 anos e 8 meses"}, {13, "1 ano e 1 mês"},   {12000, "1.000 anos"},
    };
    for (const auto& [meses, texto] : linhas)
        EXPECT_EQ(PrazoPorExtenso(meses), texto);
}

TEST(Prescricao, LinhasDaResposta) {
    const auto casos = CasosPrescricao();
    const struct {
        TPrescricao entrada;
        std::vector<std::string> linhas;
    } linhas[] = {
        {casos[0].Entrada,
         {"Prazo prescricional: 8 anos (art. 109, IV, CP)",
          "De 10/03/2015 a 10/03/2024: último dia 09/03/2023 — prescrição ocorreu",
          "O prazo esgotou-se em 09/03/2023: os marcos a partir de 10/03/2024 vêm depois da "
          "prescrição e só contam se ela não for reconhecida.",
          "Último dia do prazo contado de 10/03/2024: 09/03/2032"}},
        {casos[4].Entrada,
         {"Prazo prescricional: 8 anos (art. 109, IV, CP)",
          "De 10/01/2012 a 01/02/2018: último dia 09/01/2020 — não se conta (art. 110, § 1º, "
          "CP)",
          "De 01/02/2018 a 05/05/2020: último dia 31/01/2026 — prescrição não ocorreu",
          "Último dia do prazo contado de 05/05/2020: 04/05/2028"}},
        {casos[3].Entrada,
         {"Prazo prescricional: 8 anos (art. 109, II, reduzido de metade pelo art. 115 CP)",
          "Último dia do prazo contado de 10/03/2011: 09/03/2019"}},
        {casos[5].Entrada,
         {"Prazo prescricional: 16 anos (art. 109, III, aumentado de um terço pelo art. 110, "
          "caput, CP)",
          "Último dia do prazo contado de 01/06/2019: 31/05/2035"}},
        {ComArt115(casos[5].Entrada),
         {"Prazo prescricional: 8 anos (art. 109, III, reduzido de metade pelo art. 115 e "
          "aumentado de um terço pelo art. 110, caput, CP)",
          "Último dia do prazo contado de 01/06/2019: 31/05/2027"}},
        {ComArt115(casos[2].Entrada),
         {"Prazo prescricional: 1 ano (art. 109, VI, reduzido de metade pelo art. 115 CP; "
          "redação anterior à Lei 12.234/2010)",
          "Último dia do prazo contado de 10/03/2009: 09/03/2010"}},
        {casos[9].Entrada,
         {"Prazo prescricional: 8 anos (art. 109, IV, CP)",
          "De 01/01/2012 a 05/05/2013: último dia 31/12/2019 — prescrição não ocorreu",
          "De 05/05/2013 a 31/01/2014: pena em cumprimento — a prescrição não corre (art. 117, "
          "V, e § 2º, CP)",
          "De 31/01/2014 a 01/03/2019: prazo de 4 anos pela pena restante, último dia "
          "30/01/2018 — prescrição ocorreu",
          "O prazo esgotou-se em 30/01/2018: os marcos a partir de 01/03/2019 vêm depois da "
          "prescrição e só contam se ela não for reconhecida.",
          "A prescrição executória não corre durante o cumprimento da pena (art. 117, V, e § 2º, "
          "CP)"}},
        {casos[10].Entrada,
         {"Prazo prescricional: 16 anos (art. 109, III, aumentado de um terço pelo art. 110, "
          "caput, CP)",
          "De 01/01/2012 a 01/02/2012: último dia 31/12/2027 — prescrição não ocorreu",
          "De 01/02/2012 a 30/06/2016: pena em cumprimento — a prescrição não corre (art. 117, "
          "V, e § 2º, CP)",
          "Último dia do prazo de 10 anos e 8 meses, pela pena restante, contado de 30/06/2016: "
          "28/02/2027"}},
    };
    for (const auto& l : linhas)
        EXPECT_EQ(LinhasPrescricao(l.entrada, CalculaPrescricao(l.entrada)), l.linhas);
}

// The prazo from the last start against today: said only when it ended before today, never
// during the cumprimento, and never without today's date.
TEST(Prescricao, OQueValeHoje) {
    // 1 ano: 4 anos (art. 109, V) from the sentence of 20/06/2022 end on 19/06/2026.
    const TPrescricao p = Caso(1, 0, Retroativa, D(10, 1, 2015),
                               {Recebido(D(1, 2, 2019)), Condenado(D(20, 6, 2022))});
    const TResultadoPrescricao r = CalculaPrescricao(p);
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    const std::string esgotado =
        "Hoje (13/12/2026) o prazo contado de 20/06/2022 já se esgotou em 19/06/2026: a "
        "prescrição ocorreu, salvo marco posterior não informado.";
    EXPECT_EQ(LinhaDeHoje(p, r, D(13, 12, 2026)), esgotado);
    EXPECT_EQ(LinhasPrescricao(p, r, D(13, 12, 2026)).back(), esgotado);
    EXPECT_EQ(DetalhesPrescricao(p, r, D(13, 12, 2026)).at(11), esgotado);
    EXPECT_TRUE(LinhaDeHoje(p, r, D(20, 6, 2026)).has_value());
    for (const year_month_day hoje : {D(19, 6, 2026), D(1, 1, 2023), D(20, 6, 2022)}) {
        EXPECT_FALSE(LinhaDeHoje(p, r, hoje).has_value()) << EscreveData(hoje);
        EXPECT_EQ(LinhasPrescricao(p, r, hoje), LinhasPrescricao(p, r));
    }
    EXPECT_EQ(LinhasPrescricao(p, r).size(), 4u);

    const TPrescricao preso = CasosPrescricao()[9].Entrada;
    EXPECT_FALSE(LinhaDeHoje(preso, CalculaPrescricao(preso), D(1, 1, 2090)).has_value());
    const TPrescricao fugiu = CasosPrescricao()[10].Entrada;
    EXPECT_EQ(LinhaDeHoje(fugiu, CalculaPrescricao(fugiu), D(1, 3, 2027)),
              "Hoje (01/03/2027) o prazo contado de 30/06/2016 já se esgotou em 28/02/2027: a "
              "prescrição ocorreu, salvo marco posterior não informado.");
}

TEST(Prescricao, Avisos) {
    const year_month_day fato = D(10, 1, 2015);
    const std::string suspensao = "Na suspensão condicional do processo, a prescrição não corre "
                                  "(art. 89, § 6º, Lei 9.099/95): a conta não desconta esse "
                                  "tempo.";
    const std::string marcoIV = "Marco IV: a data da publicação da sentença ou do acórdão (art. "
                                "117, IV, CP), não a da intimação.";
    const std::string retroativa = "Retroativa: pela pena aplicada, com trânsito em julgado para a "
                                   "acusação ou improvido o seu recurso (Súmula 146 STF); nunca "
                                   "pela pena hipotética (Súmula 438 STJ).";
    EXPECT_EQ(AvisosPrescricao(Caso(1, 0, Abstrata, fato, {Recebido(D(1, 2, 2018))})),
              (std::vector<std::string>{"Pela pena máxima cominada: não há prescrição pela pena "
                                        "hipotética (Súmula 438 STJ).",
                                        suspensao}));
    EXPECT_EQ(AvisosPrescricao(Caso(1, 0, Retroativa, fato,
                                    {Recebido(D(1, 2, 2018)), Condenado(D(1, 2, 2019))})),
              (std::vector<std::string>{retroativa, suspensao, marcoIV}));
    EXPECT_EQ(AvisosPrescricao(CasosPrescricao()[9].Entrada),
              (std::vector<std::string>{
                  "Tema 788 STF: se o trânsito em julgado para a acusação veio depois de "
                  "12/11/2020, informe o trânsito para ambas as partes.",
                  "Preso por outro motivo depois do trânsito, a prescrição não corre (art. 116, "
                  "parágrafo único, CP): a conta não desconta esse tempo."}));
}

TEST(Prescricao, DetalhesDaMemoria) {
    TPrescricao p = CasosPrescricao()[4].Entrada;
    p.Reincidente = true;
    const std::vector<std::string> esperado{
        "Pena: 3 anos, 0 meses e 0 dias = 1.080 dias (ano de 360 dias, mês de 30)",
        "Pretensão: Retroativa ou intercorrente (art. 110, § 1º, CP)",
        "Data do fato: 10/01/2012",
        "Termo inicial: a data do fato (art. 111, I, CP)",
        "1º marco: 01/02/2018 — Recebimento da denúncia ou queixa (art. 117, I, CP)",
        "2º marco: 05/05/2020 — Sentença ou acórdão condenatórios recorríveis, inclusive o "
        "acórdão que confirma a condenação (art. 117, IV, CP; STF, HC 176.473)",
        "Art. 109, IV, CP: pena acima de 2 anos e até 4 → prazo de 8 anos",
        "Sem redução nem aumento do prazo; a reincidência só aumenta o prazo da pretensão "
        "executória (art. 110, caput, CP)",
        "Intervalo 1: de 10/01/2012 a 01/02/2018: 10/01/2012 + 8 anos − 1 dia = 09/01/2020 — "
        "não se conta (art. 110, § 1º, CP)",
        "Intervalo 2: de 01/02/2018 a 05/05/2020: 01/02/2018 + 8 anos − 1 dia = 31/01/2026, não "
        "antes de 05/05/2020 — prescrição não ocorreu",
        "Último dia do prazo contado de 05/05/2020: 05/05/2020 + 8 anos − 1 dia = 04/05/2028",
        "Aviso: Retroativa: pela pena aplicada, com trânsito em julgado para a acusação ou "
        "improvido o seu recurso (Súmula 146 STF); nunca pela pena hipotética (Súmula 438 STJ).",
        "Aviso: Na suspensão condicional do processo, a prescrição não corre (art. 89, § 6º, Lei "
        "9.099/95): a conta não desconta esse tempo.",
        "Aviso: Marco IV: a data da publicação da sentença ou do acórdão (art. 117, IV, CP), não "
        "a da intimação.",
    };
    EXPECT_EQ(DetalhesPrescricao(p, CalculaPrescricao(p)), esperado);

    const TPrescricao q = ComTermoInicial(
        Caso(0, 6, Abstrata, D(1, 6, 2009), {Recebido(D(1, 1, 2012))}), D(1, 8, 2010));
    const std::vector<std::string> detalhes = DetalhesPrescricao(q, CalculaPrescricao(q));
    ASSERT_GE(detalhes.size(), 6u);
    EXPECT_EQ(detalhes[5], "Art. 109, VI, CP, na redação anterior à Lei 12.234/2010 (fato "
                           "anterior a 06/05/2010): pena abaixo de 1 ano → prazo de 2 anos");
}

// The executória with a fuga, as the memória writes it: each marco with its kind, the fuga's
// prazo from the pena restante, the intervals in prison, and a month without the start's day.
TEST(Prescricao, DetalhesDaExecutoria) {
    const TPrescricao p = CasosPrescricao()[10].Entrada;
    const std::vector<std::string> esperado{
        "Pena: 8 anos, 0 meses e 0 dias = 2.880 dias (ano de 360 dias, mês de 30)",
        "Pretensão: Executória (art. 110 CP)",
        "Data do fato: 10/03/2009",
        "1º marco: 01/01/2012 — Trânsito em julgado para a acusação (art. 112, I, CP) ou, se "
        "este veio depois de 12/11/2020, para ambas as partes (STF, Tema 788)",
        "2º marco: 01/02/2012 — Início ou continuação do cumprimento da pena (art. 117, V, CP)",
        "3º marco: 30/06/2016 — Fuga ou revogação do livramento (arts. 112, II, e 113 CP); pena "
        "restante: 3 anos, 2 meses e 0 dias = 1.140 dias",
        "Art. 109, III, CP: pena acima de 4 anos e até 8 → prazo de 12 anos",
        "Art. 110, caput, CP: reincidente, pretensão executória: prazo aumentado de um terço: 12 "
        "anos → 16 anos",
        "Fuga em 30/06/2016: a prescrição regula-se pelo tempo que resta da pena (art. 113 CP), "
        "1.140 dias: art. 109, IV, CP, 8 anos, com o mesmo ajuste da pena inteira: 10 anos e 8 "
        "meses",
        "Intervalo 1: de 01/01/2012 a 01/02/2012: 01/01/2012 + 16 anos − 1 dia = 31/12/2027, não "
        "antes de 01/02/2012 — prescrição não ocorreu",
        "Intervalo 2: de 01/02/2012 a 30/06/2016: pena em cumprimento — a prescrição não corre "
        "(art. 117, V, e § 2º, CP)",
        "Último dia do prazo de 10 anos e 8 meses, pela pena restante, contado de 30/06/2016: "
        "30/06/2016 + 10 anos e 8 meses = 28/02/2027 (fevereiro de 2027 não tem dia 30: o prazo "
        "acaba no último dia do mês)",
        "Aviso: Tema 788 STF: se o trânsito em julgado para a acusação veio depois de "
        "12/11/2020, informe o trânsito para ambas as partes.",
        "Aviso: Preso por outro motivo depois do trânsito, a prescrição não corre (art. 116, "
        "parágrafo único, CP): a conta não desconta esse tempo.",
    };
    EXPECT_EQ(DetalhesPrescricao(p, CalculaPrescricao(p)), esperado);

    const TPrescricao q = CasosPrescricao()[9].Entrada;
    const std::vector<std::string> detalhes = DetalhesPrescricao(q, CalculaPrescricao(q));
    EXPECT_NE(std::find(detalhes.begin(), detalhes.end(),
                        "Intervalo 3: de 31/01/2014 a 01/03/2019: prazo pela pena restante, "
                        "31/01/2014 + 4 anos − 1 dia = 30/01/2018, antes de 01/03/2019 — "
                        "prescrição ocorreu"),
              detalhes.end());
    EXPECT_NE(std::find(detalhes.begin(), detalhes.end(),
                        "A prescrição executória não corre durante o cumprimento da pena (art. "
                        "117, V, e § 2º, CP)"),
              detalhes.end());
}

// ---- properties over seeded random cases ---------------------------------------

struct Sorteio {
    std::mt19937 gerador{20250704};

    int Entre(int minimo, int maximo) {
        return std::uniform_int_distribution<int>(minimo, maximo)(gerador);
    }
    year_month_day Dia(int anoMinimo, int anoMaximo) {
        return D(static_cast<unsigned>(Entre(1, 28)), static_cast<unsigned>(Entre(1, 12)),
                 Entre(anoMinimo, anoMaximo));
    }
    // The kind of the next marco, as its pretensão accepts it: before the trânsito, any of
    // art. 117, I to IV; after it, the executória's steps in an order it accepts, the fuga
    // with a pena restante within the pena.
    TMarco Marco(const TPrescricao& p, bool& emCumprimento) {
        if (p.Pretensao != Executoria)
            return {MarcosDaPunitiva[static_cast<std::size_t>(Entre(0, 3))]};
        if (p.Marcos.empty())
            return {TTipoMarco::TransitoEmJulgado};
        const int sorteio = Entre(0, 2);
        if (sorteio == 0)
            return {TTipoMarco::Reincidencia};
        emCumprimento = !emCumprimento;
        if (emCumprimento)
            return {TTipoMarco::CumprimentoDaPena};
        TMarco fuga{TTipoMarco::Fuga};
        const int resto = Entre(1, p.Anos * 360 + p.Meses * 30 + p.Dias);
        fuga.Anos = resto / 360;
        fuga.Meses = resto % 360 / 30;
        fuga.Dias = resto % 30;
        return fuga;
    }
    // A valid case: dates from 1990 on, in order, a pena within the fields.
    TPrescricao Caso() {
        TPrescricao p;
        p.Anos = Entre(0, 30);
        p.Meses = Entre(0, 11);
        p.Dias = Entre(p.Anos == 0 && p.Meses == 0 ? 1 : 0, 29);
        p.Pretensao = static_cast<TPretensao>(Entre(0, 2));
        p.Art115 = Entre(0, 1) == 1;
        p.Reincidente = Entre(0, 1) == 1;
        p.DataDoFato = Dia(1990, 2030);
        std::chrono::sys_days ultimo{p.DataDoFato};
        if (Entre(0, 3) == 0) {
            ultimo += std::chrono::days{Entre(0, 2000)};
            p.TermoInicial = year_month_day{ultimo};
        }
        bool emCumprimento = false;
        for (int i = Entre(p.Pretensao == Executoria ? 1 : 0, 8); i > 0; --i) {
            ultimo += std::chrono::days{Entre(0, 3000)};
            TMarco marco = Marco(p, emCumprimento);
            marco.Data = year_month_day{ultimo};
            p.Marcos.push_back(marco);
        }
        return p;
    }
};

TEST(Prescricao, PenaMaiorNuncaDaPrazoMenor) {
    Sorteio s;
    for (int n = 0; n < 3000; ++n) {
        const TPrescricao a = s.Caso();
        TPrescricao b = a;
        b.Anos = std::min(a.Anos + s.Entre(0, 30), 999);
        b.Meses = s.Entre(a.Meses, 11);
        b.Dias = s.Entre(a.Dias, 29);
        const TResultadoPrescricao ra = CalculaPrescricao(a), rb = CalculaPrescricao(b);
        ASSERT_TRUE(ra.Sucesso && rb.Sucesso) << ra.Erro << rb.Erro;
        EXPECT_LE(ra.PrazoMeses, rb.PrazoMeses) << LinhaDoResultado(ra) << "\n"
                                                << LinhaDoResultado(rb);
    }
}

TEST(Prescricao, MarcoMaisTardeNaoDesfazAPrescricao) {
    Sorteio s;
    for (int n = 0; n < 3000; ++n) {
        const TPrescricao p = s.Caso();
        if (p.Marcos.empty())
            continue;
        const TResultadoPrescricao r = CalculaPrescricao(p);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        // The interval that ends at marco i; moved later, up to the marco after it.
        const std::size_t i = static_cast<std::size_t>(s.Entre(0, int(p.Marcos.size()) - 1));
        if (p.Pretensao == Executoria && i == 0)
            continue;
        const std::size_t intervalo = p.Pretensao == Executoria ? i - 1 : i;
        TPrescricao q = p;
        std::chrono::sys_days novo =
            std::chrono::sys_days{p.Marcos[i].Data} + std::chrono::days{s.Entre(0, 4000)};
        if (i + 1 < p.Marcos.size())
            novo = std::min(novo, std::chrono::sys_days{p.Marcos[i + 1].Data});
        q.Marcos[i].Data = year_month_day{novo};
        const TResultadoPrescricao rq = CalculaPrescricao(q);
        ASSERT_TRUE(rq.Sucesso) << rq.Erro;
        if (r.Intervalos[intervalo].Prescreveu) {
            EXPECT_TRUE(rq.Intervalos[intervalo].Prescreveu) << LinhaDoResultado(rq);
        }
    }
}

TEST(Prescricao, Art115ReduzExatamenteAMetade) {
    Sorteio s;
    for (int n = 0; n < 3000; ++n) {
        TPrescricao p = s.Caso();
        p.Art115 = false;
        const TResultadoPrescricao sem = CalculaPrescricao(p);
        p.Art115 = true;
        const TResultadoPrescricao com = CalculaPrescricao(p);
        ASSERT_TRUE(sem.Sucesso && com.Sucesso) << sem.Erro << com.Erro;
        EXPECT_EQ(2 * com.PrazoMeses, sem.PrazoMeses) << LinhaDoResultado(sem);
        ASSERT_EQ(com.Intervalos.size(), sem.Intervalos.size());
        for (std::size_t k = 0; k < com.Intervalos.size(); ++k)
            EXPECT_EQ(2 * com.Intervalos[k].PrazoMeses, sem.Intervalos[k].PrazoMeses);
    }
}

// The executória's intervals: during the cumprimento none counts and none has a prazo or a
// last day; outside it each has the prazo of the last fuga, or the whole pena's.
TEST(Prescricao, IntervalosDaExecutoria) {
    Sorteio s;
    for (int n = 0; n < 3000; ++n) {
        TPrescricao p = s.Caso();
        if (p.Pretensao != Executoria)
            continue;
        const TResultadoPrescricao r = CalculaPrescricao(p);
        ASSERT_TRUE(r.Sucesso) << r.Erro;
        ASSERT_EQ(r.Intervalos.size(), p.Marcos.size() - 1);
        bool preso = false;
        int prazo = r.PrazoMeses;
        for (std::size_t k = 0; k < r.Intervalos.size(); ++k) {
            const TIntervalo& i = r.Intervalos[k];
            const TMarco& fim = p.Marcos[k + 1];
            EXPECT_EQ(i.De, p.Marcos[k].Data);
            EXPECT_EQ(i.Ate, fim.Data);
            EXPECT_EQ(i.Conta, !preso);
            EXPECT_EQ(i.PrazoMeses, preso ? 0 : prazo);
            EXPECT_EQ(i.UltimoDia.ok(), !preso);
            EXPECT_FALSE(preso && i.Prescreveu);
            if (fim.Tipo == TTipoMarco::Fuga)
                prazo = PrazoDaPena(p, fim.Anos * 360 + fim.Meses * 30 + fim.Dias).Meses;
            if (fim.Tipo != TTipoMarco::Reincidencia)
                preso = fim.Tipo == TTipoMarco::CumprimentoDaPena;
        }
        EXPECT_EQ(r.EmCumprimento, preso);
        EXPECT_EQ(r.UltimoDia.ok(), !preso);
    }
}

// Any input, however wrong, gets an answer: a result or a message naming a field.
TEST(Prescricao, QualquerEntradaTemResposta) {
    Sorteio s;
    auto data = [&] {
        return year_month_day{std::chrono::year{s.Entre(-2, 10001)},
                              std::chrono::month{static_cast<unsigned>(s.Entre(0, 13))},
                              std::chrono::day{static_cast<unsigned>(s.Entre(0, 32))}};
    };
    for (int n = 0; n < 3000; ++n) {
        TPrescricao p = s.Caso();
        p.Anos = s.Entre(-2, 1001);
        p.DataDoFato = s.Entre(0, 3) == 0 ? data() : p.DataDoFato;
        for (auto& marco : p.Marcos) {
            marco.Data = s.Entre(0, 5) == 0 ? data() : marco.Data;
            if (s.Entre(0, 5) == 0)
                marco.Tipo = static_cast<TTipoMarco>(s.Entre(0, 7));
            if (s.Entre(0, 5) == 0)
                marco.Meses = s.Entre(-2, 14);
        }
        const TResultadoPrescricao r = CalculaPrescricao(p);
        if (!r.Sucesso) {
            EXPECT_TRUE(!r.Erro.empty() && r.Campo != TCampoPrescricao::Nenhum);
            EXPECT_EQ(r.Campo == TCampoPrescricao::Marco,
                      r.Marco >= 0 && r.Marco < std::max<int>(1, int(p.Marcos.size())));
            continue;
        }
        const bool ocorreu = std::any_of(r.Intervalos.begin(), r.Intervalos.end(),
                                         [](const TIntervalo& i) { return i.Prescreveu; });
        EXPECT_EQ(LinhasPrescricao(p, r).size(), r.Intervalos.size() + 2 + (ocorreu ? 1 : 0));
    }
}

} // namespace
