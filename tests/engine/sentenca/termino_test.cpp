#include "sentenca/termino.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "casos_termino.h"

using namespace vereda;
using std::chrono::sys_days;

namespace {

// ---- an independent calendar: Julian day numbers in plain integers --------

long long Juliano(long long a, long long m, long long d) {
    return d - 32075 + 1461 * (a + 4800 + (m - 14) / 12) / 4 +
           367 * (m - 2 - (m - 14) / 12 * 12) / 12 - 3 * ((a + 4900 + (m - 14) / 12) / 100) / 4;
}

struct Civil {
    long long a, m, d;
};

Civil DeJuliano(long long jd) {
    long long l = jd + 68569;
    const long long n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const long long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long long j = 80 * l / 2447;
    const long long d = l - 2447 * j / 80;
    l = j / 11;
    return {100 * (n - 49) + i + l, j + 2 - 12 * l, d};
}

long long TamanhoDoMes(long long a, long long m) {
    const long long proximo = m == 12 ? Juliano(a + 1, 1, 1) : Juliano(a, m + 1, 1);
    return proximo - Juliano(a, m, 1);
}

constexpr long long kJulianoDe1970 = 2440588;

std::string Texto(const Civil& c) {
    char s[32];
    std::snprintf(s, sizeof s, "%02lld/%02lld/%04lld", c.d, c.m, c.a);
    return s;
}

// Days, then months with the day held to the month's end, then years, then a day back.
std::string FimEsperado(const Civil& inicio, long long anos, long long meses, long long dias) {
    Civil c = DeJuliano(Juliano(inicio.a, inicio.m, inicio.d) + dias);
    const long long total = c.a * 12 + (c.m - 1) + meses;
    c = {total / 12, total % 12 + 1, c.d};
    c.d = std::min(c.d, TamanhoDoMes(c.a, c.m));
    c.a += anos;
    c.d = std::min(c.d, TamanhoDoMes(c.a, c.m));
    return Texto(DeJuliano(Juliano(c.a, c.m, c.d) - 1));
}

sys_days Dia(int a, unsigned m, unsigned d) {
    return sys_days{std::chrono::year{a} / std::chrono::month{m} / std::chrono::day{d}};
}

using casos::ForaDoCalendario;

} // namespace

// ---- integer conversion -------------------------------------------------

TEST(ConverteInteiro, LeComoOCampoDigitado) {
    struct Caso {
        const char* texto;
        std::int32_t valor;
        std::size_t codigo;
    };
    const Caso casos[] = {
        {"", 0, 1},
        {"  ", 0, 3},
        {" 5", 5, 0},
        {"5 ", 5, 2},
        {"1a", 1, 2},
        {"-3", -3, 0},
        {"+7", 7, 0},
        {"00012", 12, 0},
        {"12 34", 12, 3},
        {"-", 0, 2},
        {" - 5", 0, 3},
        {"a", 0, 1},
        {"-3a", 3, 3}, // the value of a stopped reading loses its sign
        {"$1F", 31, 0},
        {"x1f", 31, 0},
        {"X10", 16, 0},
        {"0x10", 16, 0},
        {"0XfF", 255, 0},
        {"-$10", -16, 0},
        {"+0x1", 1, 0},
        {"$", 0, 2},
        {"0x", 0, 3},
        {"0xG", 0, 3},
        {"$1G", 1, 3},
        {"0", 0, 0},
        {"12A", 12, 3}, // A is a digit only after a hexadecimal prefix
        {"2147483647", INT32_MAX, 0},
        {"-2147483648", INT32_MIN, 0},
        {"2147483648", 214748364, 10},
        {"-2147483649", 214748364, 11},
        {"99999999999999999999", 999999999, 10},
        {"-2147483648a", INT32_MIN, 12},
        {"0x7FFFFFFF", INT32_MAX, 0},
        {"-$80000000", INT32_MIN, 0},
        {"$80000000", 0x8000000, 9},
        {"$FFFFFFFFF", 0xFFFFFFF, 9},
    };
    for (const Caso& c : casos) {
        const TConversaoInteiro r = ConverteInteiro(c.texto);
        EXPECT_EQ(r.Valor, c.valor) << '"' << c.texto << '"';
        EXPECT_EQ(r.Codigo, c.codigo) << '"' << c.texto << '"';
    }
}

// ---- calendar rules -----------------------------------------------------

TEST(Calendario, AnosBissextosEDiasDoMes) {
    struct Caso {
        std::uint16_t ano, mes, dias;
    };
    const Caso casos[] = {{2020, 2, 29}, {2021, 2, 28},  {1900, 2, 28}, {2000, 2, 29},
                          {2100, 2, 28}, {4, 2, 29},     {1, 2, 28},    {2021, 4, 30},
                          {2020, 1, 31}, {2021, 12, 31}, {2021, 0, 0},  {2021, 13, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(DiasNoMes(c.ano, c.mes), c.dias) << c.ano << '-' << c.mes;
    EXPECT_TRUE(AnoBissexto(2000));
    EXPECT_FALSE(AnoBissexto(1900));
    EXPECT_TRUE(AnoBissexto(2024));
    EXPECT_FALSE(AnoBissexto(2023));
}

TEST(Calendario, DataValida) {
    struct Caso {
        std::uint16_t ano, mes, dia;
        bool valida;
    };
    const Caso casos[] = {{2020, 2, 29, true},  {2021, 2, 29, false}, {1900, 2, 29, false},
                          {2000, 2, 29, true},  {2021, 4, 31, false}, {2021, 4, 30, true},
                          {1, 1, 1, true},      {9999, 12, 31, true}, {0, 1, 1, false},
                          {10000, 1, 1, false}, {2020, 0, 1, false},  {2020, 13, 1, false},
                          {2020, 1, 0, false},  {65535, 1, 1, false}, {2020, 65535, 1, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(DataValida(c.ano, c.mes, c.dia), c.valida)
            << c.dia << '/' << c.mes << '/' << c.ano;
}

// ---- date texts -----------------------------------------------------------

TEST(TextoParaData, LeDiaMesEAnoComJanelaDoSeculo) {
    struct Caso {
        const char* texto;
        int anoAtual;
        const char* data;
    };
    const Caso casos[] = {
        {"01/02/2020", 2026, "01/02/2020"},
        {"1/2/2020", 2026, "01/02/2020"},
        {" 1 / 2 / 2020 ", 2026, "01/02/2020"},
        {"01/02/2020/", 2026, "01/02/2020"},
        {"01/02/2020 / ", 2026, "01/02/2020"},
        {"01/02", 2026, "01/02/2026"},
        {"01/02/", 2026, nullptr},
        {"01/02/2020//", 2026, nullptr},
        {"01/02/12345", 2026, nullptr},
        {"01/02/2 20", 2026, nullptr},
        {"0001/02/2020", 2026, "01/02/2020"},
        {"01/02/020", 2026, "01/02/0020"},
        {"01/02/0020", 2026, "01/02/0020"},
        {"01/02/20", 2026, "01/02/2020"},
        {"01/02/0", 2026, "01/02/2000"},
        {"01/02/75", 2026, "01/02/2075"},
        {"01/02/76", 2026, "01/02/1976"},
        {"01/02/99", 2026, "01/02/1999"},
        {"01/02/20", 2080, "01/02/2120"},
        {"01/02/30", 2080, "01/02/2030"},
        {"29/02/00", 2026, "29/02/2000"},
        {"29/02/2021", 2026, nullptr},
        {"31/04/2021", 2026, nullptr},
        {"00/01/2020", 2026, nullptr},
        {"01/13/2020", 2026, nullptr},
        {"01/01/0000", 2026, nullptr},
        {"", 2026, nullptr},
        {"a", 2026, nullptr},
        {"01-02-2020", 2026, nullptr},
        {"01/02/2020x", 2026, nullptr},
        {"01 02/2020", 2026, nullptr},
        {"01/02 2020", 2026, nullptr},
        {"x1/02/2020", 2026, nullptr},
        {"/02/2020", 2026, nullptr},
        {"31/12/9999", 2026, "31/12/9999"},
        {"01/01/0001", 2026, "01/01/0001"},
        {"01/02/20", INT_MIN, nullptr},
        {"01/02/20", INT_MAX, nullptr},
    };
    for (const Caso& c : casos) {
        if (c.data) {
            EXPECT_EQ(DataParaTexto(TextoParaData(c.texto, c.anoAtual)), c.data)
                << '"' << c.texto << '"';
            continue;
        }
        try {
            TextoParaData(c.texto, c.anoAtual);
            ADD_FAILURE() << '"' << c.texto << "\" was read";
        } catch (const ErroConversao& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(c.texto) + "' is not a valid date");
        }
    }
}

TEST(TextoParaData, SemAnoUsaOAnoAtual) {
    for (int ano : {1, 2026, 9999})
        EXPECT_EQ(DataParaTexto(TextoParaData("01/02", ano)).substr(6),
                  DataParaTexto(Dia(ano, 1, 1)).substr(6));
}

// Every day of the calendar reads and writes back, and lands on its Julian day.
TEST(TextoParaData, TodoDiaDoCalendarioIdaEVolta) {
    for (long long jd = Juliano(1, 1, 1); jd <= Juliano(9999, 12, 31); ++jd) {
        const std::string texto = Texto(DeJuliano(jd));
        const sys_days data = TextoParaData(texto, 2026);
        ASSERT_EQ(data.time_since_epoch().count(), jd - kJulianoDe1970) << texto;
        ASSERT_EQ(DataParaTexto(data), texto);
    }
}

TEST(DataParaTexto, ForaDoCalendarioLevanta) {
    EXPECT_EQ(DataParaTexto(Dia(202, 3, 1)), "01/03/0202");
    for (const sys_days data :
         {Dia(0, 12, 31), Dia(10000, 1, 1), sys_days{std::chrono::days{LLONG_MAX / 2}},
          sys_days{std::chrono::days{LLONG_MIN / 2}}}) {
        try {
            DataParaTexto(data);
            ADD_FAILURE() << data.time_since_epoch().count();
        } catch (const ErroConversao& e) {
            EXPECT_STREQ(e.what(), ForaDoCalendario);
        }
    }
}

// ---- adding months and years ---------------------------------------------

TEST(SomaMeses, SeguraODiaNoFimDoMes) {
    struct Caso {
        sys_days data;
        std::int32_t meses;
        const char* fim; // nullptr: leaves the calendar
    };
    const Caso casos[] = {
        {Dia(2020, 1, 31), 1, "29/02/2020"},   {Dia(2020, 2, 29), 12, "28/02/2021"},
        {Dia(2021, 1, 31), 1, "28/02/2021"},   {Dia(2021, 3, 31), 1, "30/04/2021"},
        {Dia(2020, 11, 15), 2, "15/01/2021"},  {Dia(2020, 12, 31), 12, "31/12/2021"},
        {Dia(2020, 3, 31), -1, "29/02/2020"},  {Dia(2020, 1, 15), -1, "15/12/2019"},
        {Dia(2020, 1, 15), -13, "15/12/2018"}, {Dia(2020, 5, 31), -24, "31/05/2018"},
        {Dia(9999, 11, 30), 1, "30/12/9999"},  {Dia(1, 2, 1), -1, "01/01/0001"},
        {Dia(9999, 12, 1), 1, nullptr},        {Dia(1, 1, 15), -1, nullptr},
        {Dia(2020, 1, 1), INT32_MAX, nullptr}, {Dia(2020, 1, 1), INT32_MIN, nullptr},
        {Dia(10000, 1, 1), -1, nullptr}, // a start beyond the calendar is refused too
    };
    for (const Caso& c : casos) {
        const std::string rotulo =
            DataParaTexto(std::max(std::min(c.data, Dia(9999, 12, 31)), Dia(1, 1, 1)));
        if (c.fim) {
            EXPECT_EQ(DataParaTexto(SomaMeses(c.data, c.meses)), c.fim)
                << rotulo << " + " << c.meses;
            continue;
        }
        try {
            SomaMeses(c.data, c.meses);
            ADD_FAILURE() << rotulo << " + " << c.meses;
        } catch (const ErroConversao& e) {
            EXPECT_STREQ(e.what(), ForaDoCalendario);
        }
    }
}

TEST(SomaAnos, DozeMesesPorAno) {
    EXPECT_EQ(DataParaTexto(SomaAnos(Dia(2020, 2, 29), 1)), "28/02/2021");
    EXPECT_EQ(DataParaTexto(SomaAnos(Dia(2020, 2, 29), 4)), "29/02/2024");
    EXPECT_EQ(DataParaTexto(SomaAnos(Dia(2020, 2, 29), -1)), "28/02/2019");
    EXPECT_EQ(DataParaTexto(SomaAnos(Dia(1, 6, 15), 9998)), "15/06/9999");
    for (const std::int32_t anos : {8000, INT32_MAX, INT32_MIN, -2020})
        EXPECT_THROW(SomaAnos(Dia(2020, 1, 1), anos), ErroConversao) << anos;
}

// ---- the term end date ----------------------------------------------------

// Every outcome, each with its last day or its message, and never a throw.
TEST(CalculaTermino, CadaCasoDaTabela) {
    for (const casos::CasoTermino& c : casos::CasosTermino) {
        const std::string rotulo = std::string(c.inicio) + " | " + c.anos + " | " + c.meses +
                                   " | " + c.dias + " | " + std::to_string(c.anoAtual);
        TTermino t;
        EXPECT_NO_THROW(t = CalculaTermino(c.inicio, c.anos, c.meses, c.dias, c.anoAtual))
            << rotulo;
        EXPECT_EQ(t.Resultado, c.resultado) << rotulo;
        EXPECT_EQ(t.TextoData, c.resultado == rtCalculado ? c.texto : "") << rotulo;
        EXPECT_EQ(t.Mensagem, c.resultado == rtErroConversao ? c.texto : "") << rotulo;
    }
}

TEST(CalculaTermino, TrazOInicioEOPrazoLidos) {
    struct Caso {
        const char *inicio, *anos, *meses, *dias;
        sys_days data;
        int a, m, d;
    };
    const Caso casos[] = {
        {"10/05/2021", "2", "3", "10", Dia(2021, 5, 10), 2, 3, 10},
        {"01/02/20  ", " 1", "", "0x1F", Dia(2020, 2, 1), 1, 0, 31},
        {"12/12/2026", "1a", "2", "", Dia(2026, 12, 12), 1, 2, 0},
    };
    for (const Caso& c : casos) {
        const TTermino t = CalculaTermino(c.inicio, c.anos, c.meses, c.dias, 2026);
        ASSERT_EQ(t.Resultado, rtCalculado) << c.inicio;
        EXPECT_EQ(t.Inicio, c.data) << c.inicio;
        EXPECT_EQ(std::tie(t.Anos, t.Meses, t.Dias), std::tie(c.a, c.m, c.d)) << c.inicio;
    }
}

TEST(CalculaTermino, AnoDoRelogio) {
    const TTermino t = CalculaTermino("10/05/2021", "2", "3", "10");
    EXPECT_EQ(t.Resultado, rtCalculado);
    EXPECT_EQ(t.TextoData, "19/08/2023");
}

// Every start day of two centuries against the Julian-day reckoning, for a spread of terms.
TEST(CalculaTermino, ConfereComContagemDeDiasIndependente) {
    struct Prazo {
        long long anos, meses, dias;
    };
    const std::vector<Prazo> prazos = {
        {0, 0, 1}, {0, 0, 2},  {0, 0, 28}, {0, 0, 31},  {0, 0, 365}, {0, 0, 1000},
        {0, 1, 0}, {0, 1, 5},  {0, 2, 0},  {0, 11, 30}, {0, 12, 0},  {0, 25, 0},
        {1, 0, 0}, {2, 3, 10}, {4, 0, 0},  {3, 14, 45}, {100, 0, 0}, {99, 99, 99},
    };
    for (long long jd = Juliano(1900, 1, 1); jd <= Juliano(2100, 12, 31); ++jd) {
        const Civil inicio = DeJuliano(jd);
        const std::string texto = Texto(inicio);
        for (const Prazo& p : prazos) {
            const TTermino t =
                CalculaTermino(texto, std::to_string(p.anos), std::to_string(p.meses),
                               std::to_string(p.dias), 2026);
            ASSERT_EQ(t.Resultado, rtCalculado) << texto;
            ASSERT_EQ(t.TextoData, FimEsperado(inicio, p.anos, p.meses, p.dias))
                << texto << " + " << p.anos << "a " << p.meses << "m " << p.dias << "d";
        }
    }
}
