// The prescrição's worked examples, shared by the engine's tests and by the byte-for-byte
// comparison of the native and Windows builds, with one deterministic text line per answer.
#pragma once

#include "prescricao/prescricao.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace vereda::casos {

// dd/mm/aaaa as numbers, in the order the dates are written.
constexpr std::chrono::year_month_day D(unsigned dia, unsigned mes, int ano) {
    return std::chrono::year_month_day{std::chrono::year{ano}, std::chrono::month{mes},
                                       std::chrono::day{dia}};
}

struct TCasoPrescricao {
    const char* Nome;
    TPrescricao Entrada;
    int PrazoMeses;
    std::vector<TIntervalo> Intervalos;
    std::chrono::year_month_day UltimoDia; // 00/00/0000 while the pena is served
    bool EmCumprimento = false;
};

// The marcos by their kind: art. 117, I and IV; the trânsito em julgado; art. 117, V and VI;
// the fuga with the pena that remained.
inline TMarco Recebido(std::chrono::year_month_day data) {
    return {TTipoMarco::Recebimento, data};
}
inline TMarco Condenado(std::chrono::year_month_day data) {
    return {TTipoMarco::Condenacao, data};
}
inline TMarco Transito(std::chrono::year_month_day data) {
    return {TTipoMarco::TransitoEmJulgado, data};
}
inline TMarco Preso(std::chrono::year_month_day data) {
    return {TTipoMarco::CumprimentoDaPena, data};
}
inline TMarco Reincide(std::chrono::year_month_day data) {
    return {TTipoMarco::Reincidencia, data};
}
inline TMarco Fugiu(std::chrono::year_month_day data, int anos, int meses = 0, int dias = 0) {
    return {TTipoMarco::Fuga, data, anos, meses, dias};
}

// The interval in which the pena was served: no prazo, no last day.
inline TIntervalo Cumprindo(std::chrono::year_month_day de, std::chrono::year_month_day ate) {
    return {de, ate, {}, false, false, 0};
}

inline TPrescricao Caso(int anos, int meses, TPretensao pretensao, std::chrono::year_month_day fato,
                        std::vector<TMarco> marcos = {}) {
    TPrescricao p;
    p.Anos = anos;
    p.Meses = meses;
    p.Pretensao = pretensao;
    p.DataDoFato = fato;
    p.Marcos = std::move(marcos);
    return p;
}

inline TPrescricao ComArt115(TPrescricao p) {
    p.Art115 = true;
    return p;
}

inline TPrescricao Reincidente(TPrescricao p) {
    p.Reincidente = true;
    return p;
}

inline TPrescricao ComTermoInicial(TPrescricao p, std::chrono::year_month_day termo) {
    p.TermoInicial = termo;
    return p;
}

// The first cases are the manual's and the window's examples; the order is kept, since tests
// take some of them by position.
inline std::vector<TCasoPrescricao> CasosPrescricao() {
    using enum TPretensao;
    return {
        {"quatro_anos_ocorreu",
         Caso(4, 0, Abstrata, D(10, 3, 2015), {Recebido(D(10, 3, 2024))}),
         96,
         {{D(10, 3, 2015), D(10, 3, 2024), D(9, 3, 2023), true, true, 96}},
         D(9, 3, 2032)},
        {"marco_no_ultimo_dia",
         Caso(2, 0, Abstrata, D(15, 8, 2019), {Recebido(D(14, 8, 2023))}),
         48,
         {{D(15, 8, 2019), D(14, 8, 2023), D(14, 8, 2023), true, false, 48}},
         D(13, 8, 2027)},
        {"seis_meses_antes_de_2010", Caso(0, 6, Abstrata, D(10, 3, 2009)), 24, {}, D(9, 3, 2011)},
        {"doze_anos_art115",
         ComArt115(Caso(12, 0, Abstrata, D(10, 3, 2011))),
         96,
         {},
         D(9, 3, 2019)},
        {"retroativa_depois_de_2010",
         Caso(3, 0, Retroativa, D(10, 1, 2012),
              {Recebido(D(1, 2, 2018)), Condenado(D(5, 5, 2020))}),
         96,
         {{D(10, 1, 2012), D(1, 2, 2018), D(9, 1, 2020), false, false, 96},
          {D(1, 2, 2018), D(5, 5, 2020), D(31, 1, 2026), true, false, 96}},
         D(4, 5, 2028)},
        {"executoria_reincidente",
         Reincidente(Caso(5, 0, Executoria, D(1, 1, 2015), {Transito(D(1, 6, 2019))})),
         192,
         {},
         D(31, 5, 2035)},
        {"termo_inicial_art111",
         ComTermoInicial(Caso(1, 0, Abstrata, D(1, 6, 2009)), D(1, 8, 2010)),
         48,
         {},
         D(31, 7, 2014)},
        {"retroativa_antes_de_2010",
         ComTermoInicial(Caso(0, 6, Retroativa, D(1, 6, 2009), {Recebido(D(1, 1, 2012))}),
                         D(1, 8, 2010)),
         24,
         {{D(1, 8, 2010), D(1, 1, 2012), D(31, 7, 2012), true, false, 24}},
         D(31, 12, 2013)},
        // 6 meses, art. 115: 18 months from 31/08/2020 end on 28/02/2022, the last day of a
        // February that has no 31st, so a denúncia received that day is in time.
        {"mes_sem_o_dia_do_inicio",
         ComArt115(Caso(0, 6, Abstrata, D(31, 8, 2020), {Recebido(D(28, 2, 2022))})),
         18,
         {{D(31, 8, 2020), D(28, 2, 2022), D(28, 2, 2022), true, false, 18}},
         D(27, 8, 2023)},
        // 4 anos: the prazo from the trânsito ran (8 anos) until the prisão; none ran in prison;
        // the fuga with 2 anos left started 4 anos, which ran out before the recaptura.
        {"executoria_fuga_prescreveu",
         Caso(4, 0, Executoria, D(10, 3, 2009),
              {Transito(D(1, 1, 2012)), Preso(D(5, 5, 2013)), Fugiu(D(31, 1, 2014), 2),
               Preso(D(1, 3, 2019))}),
         96,
         {{D(1, 1, 2012), D(5, 5, 2013), D(31, 12, 2019), true, false, 96},
          Cumprindo(D(5, 5, 2013), D(31, 1, 2014)),
          {D(31, 1, 2014), D(1, 3, 2019), D(30, 1, 2018), true, true, 48}},
         {},
         true},
        // 8 anos, reincidente: 12 anos + 1/3 = 16 anos for the whole pena; from the fuga with
        // 3 anos e 2 meses left, 8 anos + 1/3 = 128 months, which end on the last day of a
        // February that has no 30th.
        {"executoria_fuga_reincidente",
         Reincidente(
             Caso(8, 0, Executoria, D(10, 3, 2009),
                  {Transito(D(1, 1, 2012)), Preso(D(1, 2, 2012)), Fugiu(D(30, 6, 2016), 3, 2)})),
         192,
         {{D(1, 1, 2012), D(1, 2, 2012), D(31, 12, 2027), true, false, 192},
          Cumprindo(D(1, 2, 2012), D(30, 6, 2016))},
         D(28, 2, 2027)},
        // A reincidência while the prazo runs restarts it; in prison it only closes an
        // interval.
        {"executoria_reincidencia",
         Caso(1, 0, Executoria, D(10, 3, 2009),
              {Transito(D(1, 1, 2012)), Reincide(D(1, 1, 2015)), Preso(D(1, 6, 2015)),
               Reincide(D(1, 1, 2016))}),
         48,
         {{D(1, 1, 2012), D(1, 1, 2015), D(31, 12, 2015), true, false, 48},
          {D(1, 1, 2015), D(1, 6, 2015), D(31, 12, 2018), true, false, 48},
          Cumprindo(D(1, 6, 2015), D(1, 1, 2016))},
         {},
         true},
    };
}

inline std::string EscreveData(const std::chrono::year_month_day& d) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(d.day()),
                  static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
    return texto;
}

// Every field of the answer, in a fixed order, on one line.
inline std::string LinhaDoResultado(const TResultadoPrescricao& r) {
    if (!r.Sucesso)
        return "recusa campo=" + std::to_string(static_cast<int>(r.Campo)) +
               " marco=" + std::to_string(r.Marco) +
               " resto=" + std::to_string(static_cast<int>(r.Resto)) + " " + r.Erro;
    std::string linha = "prazo=" + std::to_string(r.PrazoMeses) +
                        " base=" + std::to_string(r.PrazoBaseMeses) +
                        " inciso=" + std::to_string(r.Inciso) +
                        " ajuste=" + std::to_string(static_cast<int>(r.Ajuste)) +
                        " lei_anterior=" + std::to_string(r.LeiAnterior);
    for (const TIntervalo& i : r.Intervalos)
        linha += " | " + EscreveData(i.De) + " a " + EscreveData(i.Ate) + " ultimo " +
                 EscreveData(i.UltimoDia) + " conta=" + std::to_string(i.Conta) +
                 " prescreveu=" + std::to_string(i.Prescreveu) +
                 " prazo=" + std::to_string(i.PrazoMeses);
    return linha + " | ultimo " + EscreveData(r.UltimoDia) +
           " em_cumprimento=" + std::to_string(r.EmCumprimento);
}

} // namespace vereda::casos
