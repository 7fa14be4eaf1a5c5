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
    std::chrono::year_month_day UltimoDia;
};

inline TPrescricao Caso(int anos, int meses, TPretensao pretensao, std::chrono::year_month_day fato,
                        std::vector<std::chrono::year_month_day> marcos = {}) {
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

inline std::vector<TCasoPrescricao> CasosPrescricao() {
    using enum TPretensao;
    return {
        {"quatro_anos_ocorreu",
         Caso(4, 0, Abstrata, D(10, 3, 2015), {D(10, 3, 2024)}),
         96,
         {{D(10, 3, 2015), D(10, 3, 2024), D(9, 3, 2023), true, true}},
         D(9, 3, 2032)},
        {"marco_no_ultimo_dia",
         Caso(2, 0, Abstrata, D(15, 8, 2019), {D(14, 8, 2023)}),
         48,
         {{D(15, 8, 2019), D(14, 8, 2023), D(14, 8, 2023), true, false}},
         D(13, 8, 2027)},
        {"seis_meses_antes_de_2010", Caso(0, 6, Abstrata, D(10, 3, 2009)), 24, {}, D(9, 3, 2011)},
        {"doze_anos_art115",
         ComArt115(Caso(12, 0, Abstrata, D(10, 3, 2011))),
         96,
         {},
         D(9, 3, 2019)},
        {"retroativa_depois_de_2010",
         Caso(3, 0, Retroativa, D(10, 1, 2012), {D(1, 2, 2018), D(5, 5, 2020)}),
         96,
         {{D(10, 1, 2012), D(1, 2, 2018), D(9, 1, 2020), false, false},
          {D(1, 2, 2018), D(5, 5, 2020), D(31, 1, 2026), true, false}},
         D(4, 5, 2028)},
        {"executoria_reincidente",
         Reincidente(Caso(5, 0, Executoria, D(1, 1, 2015), {D(1, 6, 2019)})),
         192,
         {},
         D(31, 5, 2035)},
        {"termo_inicial_art111",
         ComTermoInicial(Caso(1, 0, Abstrata, D(1, 6, 2009)), D(1, 8, 2010)),
         48,
         {},
         D(31, 7, 2014)},
        {"retroativa_antes_de_2010",
         ComTermoInicial(Caso(0, 6, Retroativa, D(1, 6, 2009), {D(1, 1, 2012)}), D(1, 8, 2010)),
         24,
         {{D(1, 8, 2010), D(1, 1, 2012), D(31, 7, 2012), true, false}},
         D(31, 12, 2013)},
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
               " marco=" + std::to_string(r.Marco) + " " + r.Erro;
    std::string linha = "prazo=" + std::to_string(r.PrazoMeses) +
                        " base=" + std::to_string(r.PrazoBaseMeses) +
                        " inciso=" + std::to_string(r.Inciso) +
                        " ajuste=" + std::to_string(static_cast<int>(r.Ajuste)) +
                        " lei_anterior=" + std::to_string(r.LeiAnterior);
    for (const TIntervalo& i : r.Intervalos)
        linha += " | " + EscreveData(i.De) + " a " + EscreveData(i.Ate) + " ultimo " +
                 EscreveData(i.UltimoDia) + " conta=" + std::to_string(i.Conta) +
                 " prescreveu=" + std::to_string(i.Prescreveu);
    return linha + " | ultimo " + EscreveData(r.UltimoDia);
}

} // namespace vereda::casos
