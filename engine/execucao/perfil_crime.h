// The fractions of a condenação derived from the crime and the person: the progressão
// (art. 112 LEP) and the livramento condicional (art. 83 CP), each with the rule that gives
// it and the law applied, the law in force at the fact or a later milder one (art. 5º, XL,
// CF; art. 2º, parágrafo único, CP). Progressão and livramento are institutos autônomos,
// compared separately (e.g. STJ, Tema 1196). Qt-free; nothing here throws. The legal
// texts are in perfil_crime.cpp's and perfil_crime_regras.cpp's tables, so that the window
// holds no law of its own.
#pragma once

#include "execucao.h"

#include <chrono>
#include <string>
#include <vector>

namespace vereda {

// The law was checked up to this day, the date of the compiled text of the LEP read:
// Leis 15.358/2026 (in force 25/03/2026), 15.384/2026 (10/04/2026) and 15.402/2026
// (08/05/2026) are in; art. 112, VI, as Lei 15.358 wrote it, is not
// (TCampoPerfil::IncisoVINaoConferido). A later fact is computed with the last law known
// and warned (TAvisoPerfil::LeiPosterior).
inline constexpr std::chrono::year_month_day LegislacaoConferidaAte{
    std::chrono::year{2026}, std::chrono::October, std::chrono::day{9}};

// Tráfico de pessoas (art. 149-A CP), the comando of an organização criminosa, and the
// domínio social estruturado and its favorecimento (arts. 2º and 3º of Lei 15.358/2026) are
// not here: the user picks their fractions by hand in OpcoesProgressao / OpcoesLivramento.
enum class TNatureza {
    Comum,             // any crime not below; tráfico privilegiado (art. 112, § 5º, LEP; SV 63)
    Hediondo,          // hediondo or equiparado (Lei 8.072/1990; tortura, tráfico, terrorismo),
                       // from 26/07/1990; also vicaricídio (art. 121-B CP) from 10/04/2026
    Feminicidio,       // art. 121, § 2º, VI, CP (from 10/03/2015) or art. 121-A CP (from
                       // 10/10/2024). From 25/03/2026, VI-A revoked: the primário and the
                       // genérico fall in the unchecked VI (refused); the específico as any
                       // hediondo (VII, VIII)
    AssociacaoTrafico, // art. 35 Lei 11.343/2006, from 08/10/2006
    Milicia,           // art. 288-A CP (Lei 12.720/2012), from 28/09/2012
    EstadoDemocratico, // Título XII of the Parte Especial of the CP, arts. 359-I to 359-T (Lei
                       // 14.197/2021), from 01/12/2021: as Comum, but art. 112, I and II (Lei
                       // 15.402/2026) except it
};

enum class TReincidencia {
    Primario,
    Generico,   // reincidente (art. 63 CP, taken as dolosa), not Especifico
    Especifico, // the earlier crime: Hediondo, Feminicidio: hediondo or equiparado, any
                // (STJ, Tema 1084); AssociacaoTrafico: one of art. 44 Lei 11.343/2006;
                // Comum, EstadoDemocratico: of the same character as to violence; Milicia:
                // as Generico
};

enum class TAntecedentes { Bons, Maus };

struct TPerfilCrime {
    TNatureza Natureza = TNatureza::Comum;
    TReincidencia Reincidencia = TReincidencia::Primario;
    TAntecedentes Antecedentes = TAntecedentes::Bons;
    // The last act; for crime continuado or permanente, the day the continuity or the
    // permanence ceased (Súmula 711 STF). Valid from 13/01/1985 to 31/12/9999.
    std::chrono::year_month_day DataDoFato{};
    bool Violencia = false;        // violência ou grave ameaça à pessoa: always for
                                   // Feminicidio, never for AssociacaoTrafico
    bool ResultadoMorte = false;   // Hediondo and Feminicidio only (Feminicidio: consumado)
    bool AnteriorComMorte = false; // the earlier hediondo had resultado morte: Especifico in
                                   // Hediondo or Feminicidio only
    bool Paragrafo3 = false;       // the user states the conditions of art. 112, § 3º, LEP
};

// The rule of art. 112 LEP (or of the law before it) that gives the progressão.
enum class TRegraProgressao {
    Caput1_6,          // 1/6: art. 112, caput, LEP (redação anterior à Lei 13.964/2019)
    Sumula26_1_6,      // 1/6: hediondo, facts before 29/03/2007 (SV 26 STF; Súmula 471 STJ)
    Lei11464_2_5,      // 2/5: art. 2º, § 2º, Lei 8.072/1990 (Lei 11.464/2007), primário
    Lei11464_3_5,      // 3/5: idem, reincidente
    Paragrafo3_1_8,    // 1/8: art. 112, § 3º, LEP (Lei 13.769/2018)
    IncisoI,           // 16%: art. 112, I (Lei 13.964/2019)
    IncisoII,          // 20%: art. 112, II
    IncisoIII,         // 25%: art. 112, III
    IncisoIV,          // 30%: art. 112, IV
    IncisoV,           // 40%: art. 112, V
    IncisoVAnalogia,   // 40%: art. 112, V, reincidente genérico (STJ, Tema 1084; STF, Tema 1169)
    IncisoVIa,         // 50%: art. 112, VI, a
    IncisoVIaAnalogia, // 50%: art. 112, VI, a, reincidente genérico (STJ, Tema 1196)
    IncisoVIc,         // 50%: art. 112, VI, c (milícia)
    IncisoVIA,         // 55%: art. 112, VI-A (Lei 14.994/2024)
    IncisoVIAAnalogia, // 55%: art. 112, VI-A, reincidente genérico (Temas 1084 e 1196 do STJ)
    IncisoVII,         // 60%: art. 112, VII
    IncisoVIII,        // 70%: art. 112, VIII
    // Lei 15.358/2026, facts from 25/03/2026
    IncisoVLei15358,         // 70%: art. 112, V, primário
    IncisoVAnalogiaLei15358, // 70%: art. 112, V, reincidente genérico (Temas 1084 e 1169)
    IncisoVIILei15358,       // 80%: art. 112, VII
    IncisoVIIILei15358,      // 85%: art. 112, VIII
    // Lei 15.402/2026, from 08/05/2026
    Caput1_6Lei15402,   // 1/6: art. 112, caput (primário sem violência)
    Caput1_6TituloXII,  // 1/6: art. 112, caput, primário com violência in Título XII, which
                        // I excepts; retroactive
    IncisoILei15402,    // 25%: art. 112, I
    IncisoIILei15402,   // 30%: art. 112, II
    IncisoIIILei15402,  // 20%: art. 112, III
    IncisoIIITituloXII, // 20%: art. 112, III, reincidente com violência in Título XII, taken as
                        // "crime diverso" of those of I and II; retroactive
};

// The rule that gives the livramento condicional, or forbids it.
enum class TRegraLivramento {
    Art83I,                   // 1/3: art. 83, I, CP
    Art83II,                  // 1/2: art. 83, II, CP
    Art83Lacuna,              // 1/3: art. 83, I, CP by analogy: primário de maus antecedentes
    Art83V,                   // 2/3: art. 83, V, CP
    Art44Lei11343,            // 2/3: art. 44, parágrafo único, Lei 11.343/2006
    VedadoArt83V,             // vedado: art. 83, V, CP (reincidente específico)
    VedadoArt44Lei11343,      // vedado: art. 44, parágrafo único, Lei 11.343/2006 (reincidente
                              // específico)
    VedadoArt112VIa,          // vedado: art. 112, VI, a, LEP
    VedadoArt112VIA,          // vedado: art. 112, VI-A, LEP
    VedadoArt112VIII,         // vedado: art. 112, VIII, LEP; art. 83, V, CP
    VedadoArt112VIIILei15358, // vedado: art. 112, VIII, LEP (Lei 15.358/2026); art. 83, V, CP
};

// The field a refusal blames, so that the window can put the focus there. Paragrafo3 is
// never refused.
enum class TCampoPerfil {
    Nenhum,
    Natureza, // out of range, or the natureza did not exist at the fact
    Reincidencia,
    Antecedentes,
    DataDoFato,
    Violencia,
    ResultadoMorte,
    AnteriorComMorte,
    // No field is wrong: the rule at the fact would be art. 112, VI, LEP in the wording of
    // Lei 15.358/2026, which was not checked (from 25/03/2026: hediondo com resultado morte
    // or feminicídio, consumado or tentado, of a primário or genérico; milícia). The window
    // keeps the profile as typed and sends the user to the row's lists, for both fractions
    // by hand.
    IncisoVINaoConferido,
};

// The warnings, given in this order, each at most once; texts by TextoAviso.
enum class TAvisoPerfil {
    LeiPosterior,          // fact after LegislacaoConferidaAte
    Lacuna83,              // Art83Lacuna: some courts apply 1/2 (STF, HC 73.002)
    ReincidenciaCulposa,   // Art83II: a reincidência only by crime culposo gives 1/3
    ReincidenciaIIeIV,     // II/IV for a reincidente genérico: the other reading (TJSC)
    ReincidenciaIII,       // III of Lei 15.402 for a reincidente genérico: the other reading
                           // gives the caput, 1/6
    IncisoVIII,            // VII with resultado morte: the literal reading gives VIII
    FeminicidioTentado,    // VI-A for a tentativa: the other reading gives V
    FeminicidioGenerico,   // VI-A by analogy: the defence may argue VI, a (50%)
    FeminicidioLei15358,   // a rule of Lei 15.358 for a feminicídio (the específico)
    TituloXIIIncisoIV,     // IncisoIIITituloXII; the other reading gives IV, 30%
    SuspensaoSTF,          // a Título XII rule of Lei 15.402; ADIs 7.966 and 7.967
    Paragrafo3Aplicado,    // § 3º applied, with its conditions
    Paragrafo3Reincidente, // § 3º not applied: not primária (inciso IV)
    Paragrafo3Violencia,   // § 3º not applied: violência ou grave ameaça (inciso I)
    Art83ParagrafoUnico,   // Violencia and the livramento not vedado
    ExameObrigatorio,      // facts from 11/04/2024 (Lei 14.843/2024)
    ExameAnterior,         // facts before 11/04/2024
    DominioSocial,         // a hediondo from 25/03/2026 whose livramento is not vedado
};

struct TFracoesDoCrime {
    bool Sucesso = false;
    TCampoPerfil Campo = TCampoPerfil::Nenhum; // when not Sucesso
    std::string Erro;                          // when not Sucesso: the refusal, in Portuguese

    TRegraProgressao Progressao = TRegraProgressao::Caput1_6; // the rule applied
    TFracao FracaoProgressao;          // as the law writes it: {16, 100}, {1, 6}
    bool ProgressaoRetroativa = false; // a later milder law, not the law at the fact
    TRegraProgressao ProgressaoNoFato = TRegraProgressao::Caput1_6; // the law at the fact's

    TRegraLivramento Livramento = TRegraLivramento::Art83I;
    TFracao FracaoLivramento; // {1, 1} when vedado, as OpcoesLivramento's
    bool LivramentoVedado = false;
    bool LivramentoRetroativo = false;

    std::vector<TAvisoPerfil> Avisos;
};

TFracoesDoCrime FracoesDoCrime(const TPerfilCrime&);

// The legal basis of a rule and the text of a warning, exactly as the window and the
// memória show them.
std::string BaseLegal(TRegraProgressao);
std::string BaseLegal(TRegraLivramento);
std::string TextoAviso(TAvisoPerfil);

} // namespace vereda
