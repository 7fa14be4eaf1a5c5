// The execução's worked examples, shared by the engine's tests and by the comparison of the
// native and Windows builds: each case as an input and the dates it must give, and one line
// of text per result, written the same way on every platform.
#pragma once

#include "execucao/execucao.h"
#include "sentenca/termino.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vereda::casos {

inline std::chrono::year_month_day Dia(int d, int m, int a) {
    return std::chrono::year{a} / std::chrono::month{static_cast<unsigned>(m)} /
           std::chrono::day{static_cast<unsigned>(d)};
}

inline TCondenacao Linha(int anos, TFracao progressao, TFracao livramento, bool vedado = false) {
    TCondenacao c;
    c.Anos = anos;
    c.Progressao = progressao;
    c.Livramento = livramento;
    c.LivramentoVedado = vedado;
    return c;
}

inline TEvento Falta(std::chrono::year_month_day data, int perdida = 0) {
    return {TTipoEvento::FaltaGrave, data, {}, perdida};
}

inline TEvento Fuga(std::chrono::year_month_day data, std::chrono::year_month_day recaptura,
                    int perdida = 0) {
    return {TTipoEvento::Fuga, data, recaptura, perdida};
}

inline constexpr TFracao P16{16, 100}, P40{40, 100}, P70{70, 100}, TresQuintos{3, 5};
inline constexpr TFracao Terco{1, 3}, DoisTercos{2, 3}, Sexto{1, 6};

// A marco as the tables write it: the date, or the situation's word.
inline std::string TextoMarco(const TMarcoExecucao& m) {
    switch (m.Situacao) {
    case TSituacao::Calculada:
        return DataParaTexto(std::chrono::sys_days{m.Data});
    case TSituacao::NaoSeAplica:
        return "não se aplica";
    case TSituacao::Vedado:
        return "vedado";
    case TSituacao::PenaInferiorADoisAnos:
        return "pena inferior a 2 anos";
    case TSituacao::AposOTermino:
        return "após o término";
    }
    return "?";
}

// One result as one line: "início | 1ª | 2ª | livramento | término", or "recusa: message".
inline std::string TextoResultado(const TResultadoExecucao& r) {
    if (!r.Sucesso)
        return "recusa: " + r.Erro;
    return DataParaTexto(std::chrono::sys_days{r.Inicio}) + " | " + TextoMarco(r.Progressao1) +
           " | " + TextoMarco(r.Progressao2) + " | " + TextoMarco(r.Livramento) + " | " +
           DataParaTexto(std::chrono::sys_days{r.Termino});
}

struct TCasoExecucao {
    const char* Nome;
    TExecucao Entrada;
    std::string Esperado; // TextoResultado of the answer
};

inline TExecucao SeisAnos() {
    TExecucao e;
    e.DataBase = Dia(1, 1, 2025);
    e.Condenacoes = {Linha(6, P16, Terco)};
    return e;
}

inline TExecucao Com(TExecucao e, std::vector<TEvento> eventos,
                     std::optional<std::chrono::year_month_day> requisitos = std::nullopt) {
    e.Eventos = std::move(eventos);
    e.RequisitosProgressao1 = requisitos;
    return e;
}

inline TExecucao DuasLinhas(std::vector<TCondenacao> linhas, TDivisao divisao) {
    TExecucao e;
    e.DataBase = Dia(1, 1, 2025);
    e.Condenacoes = std::move(linhas);
    e.Divisao = divisao;
    e.Eventos = {Falta(Dia(1, 1, 2026))};
    return e;
}

// The dates of progressão, livramento and término without events.
inline std::vector<TCasoExecucao> CasosExecucao() {
    TExecucao semiaberto;
    semiaberto.DataBase = Dia(10, 3, 2024);
    semiaberto.Detracao = 100;
    semiaberto.Remicao = 20;
    semiaberto.Regime = TRegime::Semiaberto;
    semiaberto.Condenacoes = {Linha(3, P16, Terco)};
    TExecucao aberto;
    aberto.DataBase = Dia(10, 3, 2024);
    aberto.Regime = TRegime::Aberto;
    aberto.Condenacoes = {Linha(3, TresQuintos, Terco, true)};
    TExecucao cem;
    cem.DataBase = Dia(1, 1, 2020);
    cem.Condenacoes = {Linha(100, P70, Terco, true)};
    TExecucao limite30;
    limite30.DataBase = Dia(1, 1, 2020);
    limite30.LimiteAnos = 30;
    limite30.Condenacoes = {Linha(45, P40, DoisTercos)};
    // Published counts: the progressão on the last day of its fraction.
    TExecucao vep;
    vep.DataBase = Dia(15, 11, 2013);
    vep.Condenacoes = {Linha(4, Sexto, Terco)};
    vep.Condenacoes[0].Meses = 8;
    TExecucao stf;
    stf.DataBase = Dia(24, 2, 2014);
    stf.Remicao = 40;
    stf.Condenacoes = {Linha(7, Sexto, Terco)};
    stf.Condenacoes[0].Dias = 14;
    TExecucao antigo = SeisAnos();
    antigo.DataBase = Dia(10, 3, 1965);
    TExecucao feminicidio;
    feminicidio.DataBase = Dia(1, 1, 2025);
    feminicidio.Condenacoes = {Linha(20, {55, 100}, Terco, true), Linha(2, P16, Terco)};
    feminicidio.Condenacoes[0].Vedacao = TVedacao::Art112VIA;
    TExecucao passa;
    passa.DataBase = Dia(10, 3, 2023);
    passa.Remicao = 5000;
    passa.Condenacoes = {Linha(8, P16, Terco)};
    return {
        {"seis anos", SeisAnos(), "01/01/2025 | 15/12/2025 | 04/10/2026 | 01/01/2027 | 31/12/2030"},
        {"semiaberto com crédito", semiaberto,
         "11/11/2023 | 02/05/2024 | não se aplica | 11/11/2024 | 10/11/2026"},
        {"aberto vedado", aberto,
         "10/03/2024 | não se aplica | não se aplica | vedado | 09/03/2027"},
        {"cem anos no limite de 40", cem,
         "01/01/2020 | após o término | após o término | vedado | 31/12/2059"},
        {"requisitos da 1ª depois dela", Com(SeisAnos(), {}, Dia(2, 3, 2026)),
         "01/01/2025 | 15/12/2025 | 09/12/2026 | 01/01/2027 | 31/12/2030"},
        {"45 anos no limite de 30", limite30,
         "01/01/2020 | 31/12/2037 | 18/10/2048 | após o término | 31/12/2049"},
        {"VEP: 4 anos e 8 meses, 1/6", vep,
         "15/11/2013 | 24/08/2014 | 16/04/2015 | 05/06/2015 | 14/07/2018"},
        {"STF, AP 470: 7 anos e 14 dias, 40 remidos, 1/6", stf,
         "15/01/2014 | 16/03/2015 | 07/03/2016 | 19/05/2016 | 28/01/2021"},
        {"data-base antes de 1970", antigo,
         "10/03/1965 | 24/02/1966 | 16/12/1966 | 10/03/1967 | 09/03/1971"},
        {"feminicídio veda o livramento do todo", feminicidio,
         "01/01/2025 | 25/04/2036 | 13/07/2041 | vedado | 31/12/2046"},
        {"crédito que passa da pena", passa,
         "recusa: A detração e a remição passam da pena: ela terminou antes da data-base."},
    };
}

// The same with faltas graves and fugas.
inline std::vector<TCasoExecucao> CasosEventos() {
    TExecucao comRemicao = SeisAnos();
    comRemicao.Remicao = 30;
    const std::vector<TCondenacao> grave = {Linha(5, P40, DoisTercos), Linha(3, P16, Terco)};
    const std::vector<TCondenacao> leve = {Linha(3, P16, Terco), Linha(5, P40, DoisTercos)};
    const std::string oito = "01/01/2025 | ";
    const std::string livramentoETermino = " | 01/05/2029 | 31/12/2032";
    return {
        {"falta grave", Com(SeisAnos(), {Falta(Dia(10, 6, 2025))}),
         "01/01/2025 | 29/04/2026 | 27/01/2027 | 01/01/2027 | 31/12/2030"},
        {"fuga com remição perdida",
         Com(comRemicao, {Fuga(Dia(10, 6, 2025), Dia(20, 6, 2025), 10)}),
         "02/12/2024 | 05/05/2026 | 31/01/2027 | 21/12/2026 | 20/12/2030"},
        {"falta antes dos requisitos da 1ª",
         Com(SeisAnos(), {Falta(Dia(1, 2, 2026))}, Dia(2, 3, 2026)),
         "01/01/2025 | 13/11/2026 | 10/07/2027 | 01/02/2027 | 31/12/2030"},
        {"falta depois dos requisitos da 1ª",
         Com(SeisAnos(), {Falta(Dia(1, 4, 2026))}, Dia(2, 3, 2026)),
         "01/01/2025 | 15/12/2025 | 03/01/2027 | 01/04/2027 | 31/12/2030"},
        {"pelos requisitos", DuasLinhas(grave, TDivisao::PelosRequisitos),
         oito + "14/02/2028 | 02/07/2029" + livramentoETermino},
        {"pelos restantes", DuasLinhas(grave, TDivisao::PelosRestantes),
         oito + "01/03/2028 | 26/07/2029" + livramentoETermino},
        {"mais grave primeiro", DuasLinhas(grave, TDivisao::MaisGravePrimeiro),
         oito + "28/01/2028 | 07/06/2029" + livramentoETermino},
        {"na ordem", DuasLinhas(leve, TDivisao::NaOrdem),
         oito + "25/04/2028 | 13/10/2029" + livramentoETermino},
        {"falta depois do término", Com(SeisAnos(), {Falta(Dia(1, 6, 2031))}),
         "recusa: Evento 1: data posterior ao término da pena (31/12/2030)."},
        {"falta no dia seguinte à 1ª", Com(SeisAnos(), {Falta(Dia(16, 12, 2025))}),
         "01/01/2025 | 15/12/2025 | 04/10/2026 | 01/01/2027 | 31/12/2030"},
        {"remição perdida acima de 1/3", Com(comRemicao, {Falta(Dia(10, 6, 2025), 11)}),
         "recusa: Evento 1: a remição perdida passa de 1/3 da remição que resta, 30 dias (art. "
         "127 LEP): no máximo 10 dias."},
        {"fuga sem recaptura", Com(SeisAnos(), {Fuga(Dia(10, 6, 2025), {})}),
         "recusa: Informe a recaptura; com o condenado foragido, as datas dependem dela."},
    };
}

} // namespace vereda::casos
