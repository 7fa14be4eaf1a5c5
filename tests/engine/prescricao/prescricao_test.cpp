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
           a.Prescreveu == b.Prescreveu;
}
void PrintTo(const TIntervalo& i, std::ostream* os) {
    *os << EscreveData(i.De) << " a " << EscreveData(i.Ate) << " último "
        << EscreveData(i.UltimoDia) << " conta " << i.Conta << " prescreveu " << i.Prescreveu;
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
    const std::vector<year_month_day> marco{D(1, 6, 2019)};
    const Linha linhas[] = {
        {ComArt115(Caso(5, 0, Abstrata, fato)), TAjustePrazo::Metade, 72},
        {Reincidente(Caso(5, 0, Abstrata, fato)), TAjustePrazo::Nenhum, 144},
        {Reincidente(Caso(5, 0, Retroativa, fato, marco)), TAjustePrazo::Nenhum, 144},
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

// A prazo with months is laid with the term-end steps, the months first and then the years:
// 30/10/2018 plus 4 meses is held to 28/02/2019, and a year on stays on the 28th, where the
// 16 months taken at once would reach 29/02/2020.
TEST(Prescricao, PrazoComMesesNoCalendario) {
    const TPrescricao p =
        Reincidente(ComArt115(Caso(0, 6, Executoria, D(1, 1, 2009), {D(30, 10, 2018)})));
    const TResultadoPrescricao r = CalculaPrescricao(p);
    ASSERT_TRUE(r.Sucesso) << r.Erro;
    EXPECT_EQ(r.PrazoMeses, 16);
    EXPECT_EQ(EscreveData(r.UltimoDia), "27/02/2020");
}

TEST(Prescricao, Recusas) {
    using enum TCampoPrescricao;
    struct Linha {
        TPrescricao entrada;
        std::string mensagem;
        TCampoPrescricao campo;
        int marco;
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
        {Caso(4, 0, Abstrata, fato, {D(1, 1, 2016), D(1, 1, 2020), D(31, 12, 2019)}),
         "Os marcos devem seguir a ordem do tempo.", Marco, 2},
        {Caso(4, 0, Abstrata, fato, {D(9, 3, 2015)}),
         "Nenhum marco pode ser anterior à data do fato.", Marco, 0},
        {ComTermoInicial(Caso(4, 0, Retroativa, fato, {D(1, 1, 2016)}), D(2, 1, 2016)),
         "Nenhum marco pode ser anterior ao termo inicial.", Marco, 0},
        {Caso(4, 0, Executoria, fato, {D(1, 1, 2016), D(0, 1, 2017)}),
         "Data do 2º marco inválida" + dia, Marco, 1},
        {Caso(4, 0, Executoria, fato),
         "A pretensão executória conta-se de um marco: informe o trânsito em julgado para a "
         "acusação ou o início do cumprimento da pena.",
         Marco, 0},
        {Caso(13, 0, Abstrata, D(1, 1, 9979), {D(1, 1, 9980)}),
         "O último dia do prazo passaria de 31/12/9999.", Marco, 0},
        {ComTermoInicial(Caso(13, 0, Abstrata, D(1, 1, 9970)), D(2, 1, 9980)),
         "O último dia do prazo passaria de 31/12/9999.", TermoInicial, -1},
    };
    for (const Linha& l : linhas) {
        const TResultadoPrescricao r = CalculaPrescricao(l.entrada);
        EXPECT_FALSE(r.Sucesso) << l.mensagem;
        EXPECT_EQ(r.Erro, l.mensagem);
        EXPECT_EQ(r.Campo, l.campo) << l.mensagem;
        EXPECT_EQ(r.Marco, l.marco) << l.mensagem;
        EXPECT_EQ(LinhasPrescricao(l.entrada, r), std::vector<std::string>{l.mensagem});
    }
}

// The prazo reaches the calendar's end as the term-end steps do: the date after the last
// step must still be in the calendar, so the last day can be 30/12/9999 and no later.
TEST(Prescricao, BordasDoCalendario) {
    const TResultadoPrescricao fim = CalculaPrescricao(Caso(13, 0, Abstrata, D(31, 12, 9979)));
    ASSERT_TRUE(fim.Sucesso) << fim.Erro;
    EXPECT_EQ(EscreveData(fim.UltimoDia), "30/12/9999");
    const TResultadoPrescricao inicio = CalculaPrescricao(Caso(0, 1, Abstrata, D(1, 1, 1)));
    ASSERT_TRUE(inicio.Sucesso) << inicio.Erro;
    EXPECT_EQ(EscreveData(inicio.UltimoDia), "31/12/0002");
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
    };
    for (const auto& l : linhas)
        EXPECT_EQ(LinhasPrescricao(l.entrada, CalculaPrescricao(l.entrada)), l.linhas);
}

TEST(Prescricao, DetalhesDaMemoria) {
    TPrescricao p = CasosPrescricao()[4].Entrada;
    p.Reincidente = true;
    const std::vector<std::string> esperado{
        "Pena: 3 anos, 0 meses e 0 dias = 1.080 dias (ano de 360 dias, mês de 30)",
        "Pretensão: Retroativa ou intercorrente (art. 110, § 1º, CP)",
        "Data do fato: 10/01/2012",
        "Termo inicial: a data do fato (art. 111, I, CP)",
        "Marcos: 1º 01/02/2018; 2º 05/05/2020",
        "Art. 109, IV, CP: pena acima de 2 anos e até 4 → prazo de 8 anos",
        "Sem redução nem aumento do prazo; a reincidência só aumenta o prazo da pretensão "
        "executória (art. 110, caput, CP)",
        "Intervalo 1: de 10/01/2012 a 01/02/2018: 10/01/2012 + 8 anos − 1 dia = 09/01/2020 — "
        "não se conta (art. 110, § 1º, CP)",
        "Intervalo 2: de 01/02/2018 a 05/05/2020: 01/02/2018 + 8 anos − 1 dia = 31/01/2026, não "
        "antes de 05/05/2020 — prescrição não ocorreu",
        "Último dia do prazo contado de 05/05/2020: 05/05/2020 + 8 anos − 1 dia = 04/05/2028",
    };
    EXPECT_EQ(DetalhesPrescricao(p, CalculaPrescricao(p)), esperado);

    const TPrescricao q =
        ComTermoInicial(Caso(0, 6, Executoria, D(1, 6, 2009), {D(1, 1, 2012)}), D(1, 8, 2010));
    const std::vector<std::string> detalhes = DetalhesPrescricao(q, CalculaPrescricao(q));
    ASSERT_GE(detalhes.size(), 5u);
    EXPECT_EQ(detalhes[4], "Art. 109, VI, CP, na redação anterior à Lei 12.234/2010 (fato "
                           "anterior a 06/05/2010): pena abaixo de 1 ano → prazo de 2 anos");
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
    // A valid case: dates from 1990 to 2060 in order, a pena within the fields.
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
        for (int i = Entre(p.Pretensao == Executoria ? 1 : 0, 8); i > 0; --i) {
            ultimo += std::chrono::days{Entre(0, 3000)};
            p.Marcos.push_back(year_month_day{ultimo});
        }
        return p;
    }
};

int DiasDaPena(const TPrescricao& p) {
    return p.Anos * 360 + p.Meses * 30 + p.Dias;
}

TEST(Prescricao, PenaMaiorNuncaDaPrazoMenor) {
    Sorteio s;
    for (int n = 0; n < 3000; ++n) {
        TPrescricao a = s.Caso();
        TPrescricao b = a;
        b.Anos = s.Entre(0, 30);
        b.Meses = s.Entre(0, 11);
        b.Dias = s.Entre(1, 29);
        if (DiasDaPena(b) < DiasDaPena(a))
            std::swap(a, b);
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
            std::chrono::sys_days{p.Marcos[i]} + std::chrono::days{s.Entre(0, 4000)};
        if (i + 1 < p.Marcos.size())
            novo = std::min(novo, std::chrono::sys_days{p.Marcos[i + 1]});
        q.Marcos[i] = year_month_day{novo};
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
        for (auto& marco : p.Marcos)
            marco = s.Entre(0, 5) == 0 ? data() : marco;
        const TResultadoPrescricao r = CalculaPrescricao(p);
        if (r.Sucesso)
            EXPECT_EQ(LinhasPrescricao(p, r).size(), r.Intervalos.size() + 2);
        else
            EXPECT_TRUE(!r.Erro.empty() && r.Campo != TCampoPrescricao::Nenhum);
    }
}

} // namespace
