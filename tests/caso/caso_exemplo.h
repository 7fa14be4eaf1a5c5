// A session with every window filled and every kind of memória item, made by the engine
// itself as the windows would, for the case tests.
#pragma once

#include <chrono>
#include <string>

#include "caso/caso.h"
#include "caso/caso_memoria.h"
#include "casos_cabimento.h"
#include "comum/memoria.h"

namespace vereda::exemplo {

using namespace casos;

using namespace std::chrono;

inline TData Dia(int d, unsigned m, int a) {
    return year{a} / month{m} / day{unsigned(d)};
}

inline void Passo(TMemoria& memoria, const char* anos, const char* meses, const char* dias,
                  const char* multa, const char* operacao) {
    TCalculo calculo;
    const TRespostaCalculo resposta = Calcula(calculo, anos, meses, dias, multa, operacao);
    memoria.Registra(TPassoMemoria{{}, calculo, resposta});
}

// Two condenações, a falta grave and a fuga; the remição dialog and "Posição em" used.
inline TExecucao Execucao() {
    TExecucao e;
    e.DataBase = Dia(10, 1, 2024);
    e.Detracao = 15;
    e.Remicao = 40;
    e.Condenacoes = {TCondenacao{6, 0, 0, {1, 6}, {1, 3}, false, TVedacao::PelaFracao},
                     TCondenacao{5, 4, 0, {2, 5}, {1, 2}, true, TVedacao::Art83V}};
    e.Eventos = {TEvento{TTipoEvento::FaltaGrave, Dia(3, 3, 2025), {}, 10},
                 TEvento{TTipoEvento::Fuga, Dia(1, 7, 2025), Dia(20, 8, 2025), 0}};
    e.Divisao = TDivisao::NaOrdem;
    return e;
}

inline TPrescricao Prescricao() {
    TPrescricao p;
    p.Anos = 4;
    p.Meses = 6;
    p.Pretensao = TPretensao::Executoria;
    p.Reincidente = true;
    p.DataDoFato = Dia(10, 3, 2015);
    p.Marcos = {{TTipoMarco::TransitoEmJulgado, Dia(1, 2, 2019)},
                {TTipoMarco::CumprimentoDaPena, Dia(1, 3, 2019)},
                {TTipoMarco::Fuga, Dia(1, 4, 2020), 3, 2, 10}};
    return p;
}

inline TCasoCabimento Cabimento() {
    TCasoCabimento c =
        Caso({Crime(1, 0, 0, 4, 0, 0, {TMarca::Tentativa}, 2, {Aumento({1, 6}, {2, 3})}),
              Crime(0, 6, 0, 2, 0, 0, {TMarca::MultaAlternativa})},
             TConcurso::Material, Sentenca(2, 3, 0, TEspecie::Detencao, 30),
             TReincidenciaCabimento::NaoDolosa);
    c.Leituras.Fracao = TFracaoNoConcurso::PeloNumeroDeCrimes;
    c.Leituras.Aumentos = TCausasDeAumento::SoAMaior;
    return c;
}

// Every kind of item, in cálculos of several items where the memória groups them so.
inline TMemoria Memoria() {
    TMemoria m;
    Passo(m, "9  ", "  ", "  ", "100  ", "+ 1 /6  ");
    Passo(m, "10", "6", "", "116", "- 1 /3  ");
    m.Registra(TTerminoMemoria{{}, CalculaTermino("01/02/2025", "7", "0", "0", 2026)});
    m.Registra(ItemDoInverso(CalculaInverso({"7", "", "", "77"}, {"8", "2", "", "89"})));
    Passo(m, "3", "", "", "60", "x 3 /2  ");
    Passo(m, "4", "", "", "60", "  2 /3  ");
    TExecucaoMemoria execucao{{}, Execucao(), CalculaExecucao(Execucao())};
    execucao.Posicao = Dia(1, 1, 2026);
    execucao.Remicao = TRemicaoInformada{90, 120, true, 2};
    // The first row by its crime profile, its livramento chosen by hand; the second with the
    // date of the fact alone, which the art. 75 limit reads.
    TPerfilDaCondenacao hediondo;
    hediondo.ComNatureza = true;
    hediondo.Perfil.Natureza = TNatureza::Hediondo;
    hediondo.Perfil.Reincidencia = TReincidencia::Generico;
    hediondo.Perfil.DataDoFato = Dia(10, 5, 2015);
    hediondo.DataEmBranco = false;
    hediondo.LivramentoAMao = true;
    TPerfilDaCondenacao soData;
    soData.Perfil.DataDoFato = Dia(2, 2, 2021);
    soData.DataEmBranco = false;
    execucao.Perfis = {hediondo, soData};
    execucao.Limite = LimiteArt75({Dia(10, 5, 2015), Dia(2, 2, 2021)});
    m.Registra(execucao);
    m.Registra(ItemDaPrescricao(Prescricao(), Dia(13, 12, 2026)));
    m.Registra(ItemDoCabimento(Cabimento()));
    return m;
}

inline TJanelasCaso Janelas() {
    TJanelasCaso j;
    j.Principal = TPrincipalCaso{{"10 ", "6 ", "  ", "116  ", "- 1 /3  "},
                                 TTextosCalculo{"9", "0", "0", "100", "+1/6"}};
    j.Calendario = TCalendarioCaso{Dia(29, 2, 2024), "7", "", "-3"};
    j.Inverso = TInversoCaso{{7, std::nullopt, 0, 77}, {8, 2, std::nullopt, std::nullopt}};
    TExecucaoCaso e;
    e.DataBase = Dia(10, 1, 2024);
    e.Remicao = 40;
    e.Regime = TRegime::Semiaberto;
    e.LimiteAnos = 30;
    e.RequisitosProgressao1 = Dia(31, 12, 2024);
    e.Condenacoes.resize(2);
    e.Condenacoes[0].Pena = {6, 0, std::nullopt, std::nullopt};
    e.Condenacoes[0].Progressao = {1, 6};
    e.Condenacoes[0].Livramento = {1, 3};
    e.Condenacoes[1].Pena = {5, 4, 0, std::nullopt};
    e.Condenacoes[1].Progressao = {2, 5};
    e.Condenacoes[1].Livramento = {1, 2};
    e.Condenacoes[1].LivramentoVedado = true;
    e.Condenacoes[1].Vedacao = TVedacao::Art112VIII;
    // The first row filled by its profile, with the progressão's place in the list; the second
    // with only the date of the fact, which the art. 75 limit reads.
    e.Condenacoes[0].OpcaoProgressao = 14;
    e.Condenacoes[0].OpcaoLivramento = 0;
    e.Condenacoes[0].Perfil = TPerfilCaso{TNatureza::Hediondo,
                                          TReincidencia::Generico,
                                          TAntecedentes::Maus,
                                          Dia(5, 5, 2004),
                                          true,
                                          true,
                                          false,
                                          true};
    e.Condenacoes[1].Perfil = TPerfilCaso{};
    e.Condenacoes[1].Perfil->DataDoFato = Dia(1, 2, 2019);
    e.LimiteAMao = true;
    e.Eventos = {{TTipoEvento::FaltaGrave, Dia(3, 3, 2025), std::nullopt, 10},
                 {TTipoEvento::Fuga, Dia(1, 7, 2025), std::nullopt, std::nullopt}};
    e.Divisao = TDivisao::MaisGravePrimeiro;
    e.Posicao = Dia(1, 1, 2026);
    e.RemicaoInformada = TRemicaoInformada{90, 120, true, 2};
    j.Execucao = e;
    TPrescricaoCaso p;
    p.Pena = {4, 6, std::nullopt, std::nullopt};
    p.Pretensao = TPretensao::Retroativa;
    p.Art115 = true;
    p.DataDoFato = Dia(10, 3, 2015);
    p.Marcos = {{TTipoMarco::Recebimento, Dia(10, 3, 2016), {}},
                {TTipoMarco::Fuga, std::nullopt, {3, std::nullopt, 10, std::nullopt}}};
    j.Prescricao = p;
    j.Cabimento = Cabimento();
    return j;
}

inline TCaso Completo() {
    TCaso caso;
    caso.Processo = "0001234-56.2024.8.26.0050";
    caso.Nome = "João da Silva";
    caso.Janelas = Janelas();
    caso.Memoria = ItensDaMemoria(Memoria());
    return caso;
}

} // namespace vereda::exemplo
