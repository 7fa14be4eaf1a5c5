// The crime profile's worked examples, shared by the engine's tests and by the comparison of
// the native and Windows builds: each profile with the rules it must give, the refusals with
// their field and message, and one line of text per answer, the same on every platform.
#pragma once

#include "execucao/perfil_crime.h"

#include <chrono>
#include <string>
#include <vector>

namespace vereda::casos {

// dd/mm/aaaa as numbers, in the order the dates are written.
constexpr std::chrono::year_month_day Fato(unsigned dia, unsigned mes, int ano) {
    return std::chrono::year{ano} / std::chrono::month{mes} / std::chrono::day{dia};
}

// What a profile states besides its natureza, reincidência and date, or-ed together.
enum TMarcaPerfil : unsigned {
    ComViolencia = 1,
    ComMorte = 2,
    ComAnteriorMorte = 4,
    ComMausAntecedentes = 8,
    ComParagrafo3 = 16,
};

inline TPerfilCrime Perfil(TNatureza natureza, TReincidencia reincidencia,
                           std::chrono::year_month_day fato, unsigned marcas = 0) {
    TPerfilCrime p;
    p.Natureza = natureza;
    p.Reincidencia = reincidencia;
    p.Antecedentes = marcas & ComMausAntecedentes ? TAntecedentes::Maus : TAntecedentes::Bons;
    p.DataDoFato = fato;
    p.Violencia = marcas & ComViolencia;
    p.ResultadoMorte = marcas & ComMorte;
    p.AnteriorComMorte = marcas & ComAnteriorMorte;
    p.Paragrafo3 = marcas & ComParagrafo3;
    return p;
}

struct TCasoPerfil {
    const char* Nome;
    TPerfilCrime Entrada;
    TRegraProgressao NoFato;
    TRegraProgressao Progressao; // retroativa when it is not NoFato
    TRegraLivramento Livramento;
    bool LivramentoRetroativo;
    std::vector<TAvisoPerfil> Avisos;
};

// Every inciso and rule, and the day before and the day of each law's start.
inline std::vector<TCasoPerfil> CasosPerfil() {
    using N = TNatureza;
    using R = TReincidencia;
    using P = TRegraProgressao;
    using L = TRegraLivramento;
    using A = TAvisoPerfil;
    constexpr unsigned V = ComViolencia, M = ComMorte, AM = ComAnteriorMorte,
                       Maus = ComMausAntecedentes, P3 = ComParagrafo3;
    return {
        // 13/01/1985: the reforma of 1984; 16% reaches back, milder than 1/6.
        {"comum_13_01_1985",
         Perfil(N::Comum, R::Primario, Fato(13, 1, 1985)),
         P::Caput1_6,
         P::IncisoI,
         L::Art83I,
         false,
         {A::ExameAnterior}},
        {"comum_violencia_generico_25_07_1990",
         Perfil(N::Comum, R::Generico, Fato(25, 7, 1990), V),
         P::Caput1_6,
         P::Caput1_6,
         L::Art83II,
         false,
         {A::ReincidenciaCulposa, A::ReincidenciaIIeIV, A::Art83ParagrafoUnico, A::ExameAnterior}},
        // 26/07/1990: the hediondos, 1/6 until Lei 11.464/2007 (SV 26; Súmula 471).
        {"hediondo_26_07_1990",
         Perfil(N::Hediondo, R::Primario, Fato(26, 7, 1990)),
         P::Sumula26_1_6,
         P::Sumula26_1_6,
         L::Art83V,
         false,
         {A::ExameAnterior}},
        // 29/03/2007: 2/5 and 3/5; the genérico's 3/5 gives way to 40% (Tema 1084).
        {"hediondo_generico_28_03_2007",
         Perfil(N::Hediondo, R::Generico, Fato(28, 3, 2007)),
         P::Sumula26_1_6,
         P::Sumula26_1_6,
         L::Art83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_generico_29_03_2007",
         Perfil(N::Hediondo, R::Generico, Fato(29, 3, 2007)),
         P::Lei11464_3_5,
         P::IncisoVAnalogia,
         L::Art83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_primario_29_03_2007",
         Perfil(N::Hediondo, R::Primario, Fato(29, 3, 2007)),
         P::Lei11464_2_5,
         P::Lei11464_2_5,
         L::Art83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_especifico_2010",
         Perfil(N::Hediondo, R::Especifico, Fato(1, 6, 2010)),
         P::Lei11464_3_5,
         P::Lei11464_3_5,
         L::VedadoArt83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_especifico_morte_2010",
         Perfil(N::Hediondo, R::Especifico, Fato(1, 6, 2010), V | M | AM),
         P::Lei11464_3_5,
         P::Lei11464_3_5,
         L::VedadoArt83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_primario_morte_2015",
         Perfil(N::Hediondo, R::Primario, Fato(5, 5, 2015), V | M),
         P::Lei11464_2_5,
         P::Lei11464_2_5,
         L::Art83V,
         false,
         {A::Art83ParagrafoUnico, A::ExameAnterior}},
        // Tema 1196: 50% reaches back, and the livramento of art. 83, V, stays.
        {"hediondo_generico_morte_2015",
         Perfil(N::Hediondo, R::Generico, Fato(5, 5, 2015), V | M),
         P::Lei11464_3_5,
         P::IncisoVIaAnalogia,
         L::Art83V,
         false,
         {A::Art83ParagrafoUnico, A::ExameAnterior}},
        // 08/10/2006: the associação para o tráfico, art. 44 of the Lei de Drogas.
        {"associacao_08_10_2006",
         Perfil(N::AssociacaoTrafico, R::Primario, Fato(8, 10, 2006)),
         P::Caput1_6,
         P::IncisoI,
         L::Art44Lei11343,
         false,
         {A::ExameAnterior}},
        {"associacao_especifico_2015",
         Perfil(N::AssociacaoTrafico, R::Especifico, Fato(1, 2, 2015)),
         P::Caput1_6,
         P::Caput1_6,
         L::VedadoArt44Lei11343,
         false,
         {A::ExameAnterior}},
        {"associacao_generico_2021",
         Perfil(N::AssociacaoTrafico, R::Generico, Fato(1, 2, 2021)),
         P::IncisoII,
         P::IncisoII,
         L::Art44Lei11343,
         false,
         {A::ReincidenciaIIeIV, A::ExameAnterior}},
        // 28/09/2012: the milícia, 50% from 2020 whatever the reincidência.
        {"milicia_28_09_2012",
         Perfil(N::Milicia, R::Generico, Fato(28, 9, 2012)),
         P::Caput1_6,
         P::Caput1_6,
         L::Art83II,
         false,
         {A::ReincidenciaCulposa, A::ExameAnterior}},
        {"milicia_maus_antecedentes_2021",
         Perfil(N::Milicia, R::Primario, Fato(1, 3, 2021), Maus),
         P::IncisoVIc,
         P::IncisoVIc,
         L::Art83Lacuna,
         false,
         {A::Lacuna83, A::ExameAnterior}},
        {"milicia_especifico_2021",
         Perfil(N::Milicia, R::Especifico, Fato(1, 3, 2021)),
         P::IncisoVIc,
         P::IncisoVIc,
         L::Art83II,
         false,
         {A::ReincidenciaCulposa, A::ExameAnterior}},
        // 10/03/2015: the feminicídio qualificado; 2/5 stays, 40% being no milder.
        {"feminicidio_10_03_2015",
         Perfil(N::Feminicidio, R::Primario, Fato(10, 3, 2015), V | M),
         P::Lei11464_2_5,
         P::Lei11464_2_5,
         L::Art83V,
         false,
         {A::Art83ParagrafoUnico, A::ExameAnterior}},
        // 20/12/2018: art. 112, § 3º, reaching back, also for hediondos.
        {"paragrafo3_19_12_2018",
         Perfil(N::Comum, R::Primario, Fato(19, 12, 2018), P3),
         P::Caput1_6,
         P::Paragrafo3_1_8,
         L::Art83I,
         false,
         {A::Paragrafo3Aplicado, A::ExameAnterior}},
        {"paragrafo3_20_12_2018",
         Perfil(N::Comum, R::Primario, Fato(20, 12, 2018), P3),
         P::Paragrafo3_1_8,
         P::Paragrafo3_1_8,
         L::Art83I,
         false,
         {A::Paragrafo3Aplicado, A::ExameAnterior}},
        {"paragrafo3_hediondo_19_12_2018",
         Perfil(N::Hediondo, R::Primario, Fato(19, 12, 2018), P3),
         P::Lei11464_2_5,
         P::Paragrafo3_1_8,
         L::Art83V,
         false,
         {A::Paragrafo3Aplicado, A::ExameAnterior}},
        {"paragrafo3_reincidente_2019",
         Perfil(N::Comum, R::Generico, Fato(1, 6, 2019), P3),
         P::Caput1_6,
         P::Caput1_6,
         L::Art83II,
         false,
         {A::ReincidenciaCulposa, A::ReincidenciaIIeIV, A::Paragrafo3Reincidente,
          A::ExameAnterior}},
        {"paragrafo3_violencia_2021",
         Perfil(N::Comum, R::Primario, Fato(1, 6, 2021), P3 | V),
         P::IncisoIII,
         P::IncisoIII,
         L::Art83I,
         false,
         {A::Paragrafo3Violencia, A::Art83ParagrafoUnico, A::ExameAnterior}},
        // The vedação of VI, a, describes the person: it stands beside the 1/8.
        {"paragrafo3_vedacao_2022",
         Perfil(N::Hediondo, R::Primario, Fato(1, 6, 2022), P3 | M),
         P::Paragrafo3_1_8,
         P::Paragrafo3_1_8,
         L::VedadoArt112VIa,
         false,
         {A::Paragrafo3Aplicado, A::ExameAnterior}},
        // 23/01/2020: Lei 13.964/2019, incisos I to VIII.
        {"comum_22_01_2020",
         Perfil(N::Comum, R::Primario, Fato(22, 1, 2020)),
         P::Caput1_6,
         P::IncisoI,
         L::Art83I,
         false,
         {A::ExameAnterior}},
        {"comum_23_01_2020",
         Perfil(N::Comum, R::Primario, Fato(23, 1, 2020)),
         P::IncisoI,
         P::IncisoI,
         L::Art83I,
         false,
         {A::ExameAnterior}},
        {"comum_violencia_22_01_2020",
         Perfil(N::Comum, R::Primario, Fato(22, 1, 2020), V),
         P::Caput1_6,
         P::Caput1_6,
         L::Art83I,
         false,
         {A::Art83ParagrafoUnico, A::ExameAnterior}},
        {"comum_violencia_23_01_2020",
         Perfil(N::Comum, R::Primario, Fato(23, 1, 2020), V),
         P::IncisoIII,
         P::IncisoIII,
         L::Art83I,
         false,
         {A::Art83ParagrafoUnico, A::ExameAnterior}},
        {"comum_generico_2022",
         Perfil(N::Comum, R::Generico, Fato(1, 7, 2022)),
         P::IncisoII,
         P::IncisoII,
         L::Art83II,
         false,
         {A::ReincidenciaCulposa, A::ReincidenciaIIeIV, A::ExameAnterior}},
        {"comum_especifico_violencia_2022",
         Perfil(N::Comum, R::Especifico, Fato(1, 7, 2022), V),
         P::IncisoIV,
         P::IncisoIV,
         L::Art83II,
         false,
         {A::ReincidenciaCulposa, A::Art83ParagrafoUnico, A::ExameAnterior}},
        {"comum_generico_2015",
         Perfil(N::Comum, R::Generico, Fato(1, 7, 2015)),
         P::Caput1_6,
         P::Caput1_6,
         L::Art83II,
         false,
         {A::ReincidenciaCulposa, A::ReincidenciaIIeIV, A::ExameAnterior}},
        {"comum_maus_antecedentes_2022",
         Perfil(N::Comum, R::Primario, Fato(1, 7, 2022), Maus),
         P::IncisoI,
         P::IncisoI,
         L::Art83Lacuna,
         false,
         {A::Lacuna83, A::ExameAnterior}},
        {"hediondo_primario_2021",
         Perfil(N::Hediondo, R::Primario, Fato(1, 8, 2021)),
         P::IncisoV,
         P::IncisoV,
         L::Art83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_generico_2021",
         Perfil(N::Hediondo, R::Generico, Fato(1, 8, 2021)),
         P::IncisoVAnalogia,
         P::IncisoVAnalogia,
         L::Art83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_primario_morte_2021",
         Perfil(N::Hediondo, R::Primario, Fato(1, 8, 2021), V | M),
         P::IncisoVIa,
         P::IncisoVIa,
         L::VedadoArt112VIa,
         false,
         {A::ExameAnterior}},
        {"hediondo_generico_morte_2021",
         Perfil(N::Hediondo, R::Generico, Fato(1, 8, 2021), V | M),
         P::IncisoVIaAnalogia,
         P::IncisoVIaAnalogia,
         L::Art83V,
         false,
         {A::Art83ParagrafoUnico, A::ExameAnterior}},
        {"hediondo_especifico_2021",
         Perfil(N::Hediondo, R::Especifico, Fato(1, 8, 2021)),
         P::IncisoVII,
         P::IncisoVII,
         L::VedadoArt83V,
         false,
         {A::ExameAnterior}},
        {"hediondo_especifico_morte_2021",
         Perfil(N::Hediondo, R::Especifico, Fato(1, 8, 2021), V | M),
         P::IncisoVII,
         P::IncisoVII,
         L::VedadoArt83V,
         false,
         {A::IncisoVIII, A::ExameAnterior}},
        {"hediondo_especifico_duas_mortes_2021",
         Perfil(N::Hediondo, R::Especifico, Fato(1, 8, 2021), V | M | AM),
         P::IncisoVIII,
         P::IncisoVIII,
         L::VedadoArt112VIII,
         false,
         {A::ExameAnterior}},
        // 11/04/2024: the exame criminológico of Lei 14.843/2024.
        {"comum_10_04_2024",
         Perfil(N::Comum, R::Primario, Fato(10, 4, 2024)),
         P::IncisoI,
         P::IncisoI,
         L::Art83I,
         false,
         {A::ExameAnterior}},
        {"comum_11_04_2024",
         Perfil(N::Comum, R::Primario, Fato(11, 4, 2024)),
         P::IncisoI,
         P::IncisoI,
         L::Art83I,
         false,
         {A::ExameObrigatorio}},
        // 10/10/2024: art. 112, VI-A; the earlier fact keeps VI, a, or V.
        {"feminicidio_09_10_2024",
         Perfil(N::Feminicidio, R::Primario, Fato(9, 10, 2024), V | M),
         P::IncisoVIa,
         P::IncisoVIa,
         L::VedadoArt112VIa,
         false,
         {A::ExameObrigatorio}},
        {"feminicidio_10_10_2024",
         Perfil(N::Feminicidio, R::Primario, Fato(10, 10, 2024), V | M),
         P::IncisoVIA,
         P::IncisoVIA,
         L::VedadoArt112VIA,
         false,
         {A::ExameObrigatorio}},
        {"feminicidio_tentado_09_10_2024",
         Perfil(N::Feminicidio, R::Primario, Fato(9, 10, 2024), V),
         P::IncisoV,
         P::IncisoV,
         L::Art83V,
         false,
         {A::Art83ParagrafoUnico, A::ExameObrigatorio}},
        {"feminicidio_tentado_10_10_2024",
         Perfil(N::Feminicidio, R::Primario, Fato(10, 10, 2024), V),
         P::IncisoVIA,
         P::IncisoVIA,
         L::VedadoArt112VIA,
         false,
         {A::FeminicidioTentado, A::ExameObrigatorio}},
        {"feminicidio_generico_2021",
         Perfil(N::Feminicidio, R::Generico, Fato(1, 9, 2021), V | M),
         P::IncisoVIaAnalogia,
         P::IncisoVIaAnalogia,
         L::Art83V,
         false,
         {A::Art83ParagrafoUnico, A::ExameAnterior}},
        {"feminicidio_generico_2025",
         Perfil(N::Feminicidio, R::Generico, Fato(1, 9, 2025), V | M),
         P::IncisoVIAAnalogia,
         P::IncisoVIAAnalogia,
         L::Art83V,
         false,
         {A::FeminicidioGenerico, A::Art83ParagrafoUnico, A::ExameObrigatorio}},
        {"feminicidio_generico_tentado_2025",
         Perfil(N::Feminicidio, R::Generico, Fato(1, 9, 2025), V),
         P::IncisoVIAAnalogia,
         P::IncisoVIAAnalogia,
         L::Art83V,
         false,
         {A::FeminicidioTentado, A::FeminicidioGenerico, A::Art83ParagrafoUnico,
          A::ExameObrigatorio}},
        {"feminicidio_especifico_2025",
         Perfil(N::Feminicidio, R::Especifico, Fato(1, 9, 2025), V | M),
         P::IncisoVII,
         P::IncisoVII,
         L::VedadoArt83V,
         false,
         {A::IncisoVIII, A::ExameObrigatorio}},
        {"feminicidio_especifico_tentado_2025",
         Perfil(N::Feminicidio, R::Especifico, Fato(1, 9, 2025), V),
         P::IncisoVII,
         P::IncisoVII,
         L::VedadoArt83V,
         false,
         {A::ExameObrigatorio}},
        {"feminicidio_especifico_duas_mortes_2025",
         Perfil(N::Feminicidio, R::Especifico, Fato(1, 9, 2025), V | M | AM),
         P::IncisoVIII,
         P::IncisoVIII,
         L::VedadoArt112VIII,
         false,
         {A::ExameObrigatorio}},
        // 24/02/2026: the law was checked up to this day.
        {"comum_24_02_2026",
         Perfil(N::Comum, R::Primario, Fato(24, 2, 2026)),
         P::IncisoI,
         P::IncisoI,
         L::Art83I,
         false,
         {A::ExameObrigatorio}},
        {"comum_25_02_2026",
         Perfil(N::Comum, R::Primario, Fato(25, 2, 2026)),
         P::IncisoI,
         P::IncisoI,
         L::Art83I,
         false,
         {A::LeiPosterior, A::ExameObrigatorio}},
        {"comum_31_12_9999",
         Perfil(N::Comum, R::Primario, Fato(31, 12, 9999)),
         P::IncisoI,
         P::IncisoI,
         L::Art83I,
         false,
         {A::LeiPosterior, A::ExameObrigatorio}},
    };
}

struct TRecusaPerfilCaso {
    const char* Nome;
    TPerfilCrime Entrada;
    TCampoPerfil Campo;
    const char* Erro;
};

// Every refusal, and where two faults meet, the one checked first.
inline std::vector<TRecusaPerfilCaso> RecusasPerfil() {
    using N = TNatureza;
    using R = TReincidencia;
    using C = TCampoPerfil;
    constexpr unsigned V = ComViolencia, M = ComMorte, AM = ComAnteriorMorte;
    const char* natureza = "Natureza do crime desconhecida.";
    const char* reincidencia = "Reincidência desconhecida: primário, genérico ou específico.";
    const char* antecedentes = "Antecedentes desconhecidos: bons ou maus.";
    const char* invalida = "Data do fato inválida.";
    const char* anterior =
        "Data do fato anterior a 13/01/1985 (vigência das Leis 7.209/1984 e 7.210/1984).";
    const char* feminicidio = "O feminicídio é sempre crime com violência à pessoa.";
    const char* associacao = "A associação para o tráfico (art. 35 da Lei 11.343/2006) não é "
                             "crime com violência ou grave ameaça.";
    const char* morte = "Resultado morte só se informa para crime hediondo ou feminicídio.";
    const char* anteriorMorte = "Crime anterior com resultado morte só se informa para o "
                                "reincidente específico em crime hediondo ou feminicídio.";
    const char* hediondo = "Não havia crime hediondo antes de 26/07/1990 (Lei 8.072/1990): "
                           "descreva o fato como comum.";
    const char* antesDoFeminicidio =
        "O feminicídio só existe desde 10/03/2015 (Lei 13.104/2015): descreva o fato anterior "
        "como hediondo (homicídio qualificado) ou comum.";
    const char* antesDaAssociacao = "A associação para o tráfico do art. 35 da Lei 11.343/2006 "
                                    "só existe desde 08/10/2006: descreva o fato anterior como "
                                    "comum.";
    const char* milicia = "A constituição de milícia privada (art. 288-A CP, Lei 12.720/2012) só "
                          "existe desde 28/09/2012: descreva o fato anterior como comum.";
    // Enumerators cast from ints that name none.
    const auto naturezaFora = [](TPerfilCrime p, int v) {
        p.Natureza = static_cast<N>(v);
        return p;
    };
    const auto reincidenciaFora = [](TPerfilCrime p, int v) {
        p.Reincidencia = static_cast<R>(v);
        return p;
    };
    const auto antecedentesFora = [](TPerfilCrime p, int v) {
        p.Antecedentes = static_cast<TAntecedentes>(v);
        return p;
    };
    const TPerfilCrime comum = Perfil(N::Comum, R::Primario, Fato(1, 1, 2021));
    const TPerfilCrime semData = Perfil(N::Comum, R::Primario, {});
    return {
        {"natureza_5", naturezaFora(comum, 5), C::Natureza, natureza},
        {"natureza_menos_1", naturezaFora(comum, -1), C::Natureza, natureza},
        {"reincidencia_3", reincidenciaFora(comum, 3), C::Reincidencia, reincidencia},
        {"reincidencia_menos_1", reincidenciaFora(comum, -1), C::Reincidencia, reincidencia},
        {"antecedentes_2", antecedentesFora(comum, 2), C::Antecedentes, antecedentes},
        {"antecedentes_menos_1", antecedentesFora(comum, -1), C::Antecedentes, antecedentes},
        {"30_02_2020", Perfil(N::Comum, R::Primario, Fato(30, 2, 2020)), C::DataDoFato, invalida},
        {"mes_13", Perfil(N::Comum, R::Primario, Fato(1, 13, 2020)), C::DataDoFato, invalida},
        {"ano_0", Perfil(N::Comum, R::Primario, Fato(1, 1, 0)), C::DataDoFato, invalida},
        {"ano_10000", Perfil(N::Comum, R::Primario, Fato(1, 1, 10000)), C::DataDoFato, invalida},
        {"12_01_1985", Perfil(N::Comum, R::Primario, Fato(12, 1, 1985)), C::DataDoFato, anterior},
        {"sem_data", semData, C::DataDoFato, invalida},
        {"01_01_1970", Perfil(N::Comum, R::Primario, Fato(1, 1, 1970)), C::DataDoFato, anterior},
        {"feminicidio_sem_violencia", Perfil(N::Feminicidio, R::Primario, Fato(1, 1, 2021), M),
         C::Violencia, feminicidio},
        {"associacao_com_violencia", Perfil(N::AssociacaoTrafico, R::Primario, Fato(1, 1, 2021), V),
         C::Violencia, associacao},
        {"morte_no_comum", Perfil(N::Comum, R::Primario, Fato(1, 1, 2021), V | M),
         C::ResultadoMorte, morte},
        {"morte_na_milicia", Perfil(N::Milicia, R::Primario, Fato(1, 1, 2021), M),
         C::ResultadoMorte, morte},
        {"morte_na_associacao", Perfil(N::AssociacaoTrafico, R::Primario, Fato(1, 1, 2021), M),
         C::ResultadoMorte, morte},
        {"anterior_morte_generico", Perfil(N::Hediondo, R::Generico, Fato(1, 1, 2021), M | AM),
         C::AnteriorComMorte, anteriorMorte},
        {"anterior_morte_comum", Perfil(N::Comum, R::Especifico, Fato(1, 1, 2021), AM),
         C::AnteriorComMorte, anteriorMorte},
        {"hediondo_25_07_1990", Perfil(N::Hediondo, R::Primario, Fato(25, 7, 1990)), C::Natureza,
         hediondo},
        {"feminicidio_09_03_2015", Perfil(N::Feminicidio, R::Primario, Fato(9, 3, 2015), V),
         C::Natureza, antesDoFeminicidio},
        {"associacao_07_10_2006", Perfil(N::AssociacaoTrafico, R::Primario, Fato(7, 10, 2006)),
         C::Natureza, antesDaAssociacao},
        {"milicia_27_09_2012", Perfil(N::Milicia, R::Primario, Fato(27, 9, 2012)), C::Natureza,
         milicia},
        // The first fault answers.
        {"natureza_e_data", naturezaFora(semData, 7), C::Natureza, natureza},
        {"reincidencia_e_antecedentes", antecedentesFora(reincidenciaFora(comum, 9), 9),
         C::Reincidencia, reincidencia},
        {"antecedentes_e_data",
         antecedentesFora(Perfil(N::Comum, R::Primario, Fato(1, 13, 2020)), 5), C::Antecedentes,
         antecedentes},
        {"data_e_violencia", Perfil(N::Feminicidio, R::Primario, Fato(1, 1, 1980)), C::DataDoFato,
         anterior},
        {"violencia_e_vigencia", Perfil(N::Feminicidio, R::Primario, Fato(1, 1, 2010)),
         C::Violencia, feminicidio},
        {"violencia_e_morte", Perfil(N::AssociacaoTrafico, R::Primario, Fato(1, 1, 2021), V | M),
         C::Violencia, associacao},
        {"morte_e_anterior", Perfil(N::Milicia, R::Especifico, Fato(1, 1, 2021), M | AM),
         C::ResultadoMorte, morte},
        {"anterior_e_vigencia", Perfil(N::Hediondo, R::Generico, Fato(1, 1, 1989), AM),
         C::AnteriorComMorte, anteriorMorte},
    };
}

// Every field of the answer, in a fixed order, on one line.
inline std::string LinhaDoPerfil(const TFracoesDoCrime& r) {
    const auto n = [](auto valor) { return std::to_string(static_cast<int>(valor)); };
    const auto fracao = [](TFracao f) {
        return std::to_string(f.Num) + "/" + std::to_string(f.Den);
    };
    if (!r.Sucesso)
        return "recusa campo=" + n(r.Campo) + " " + r.Erro;
    std::string linha = "progressao=" + n(r.Progressao) + " " + fracao(r.FracaoProgressao) +
                        " retroativa=" + n(r.ProgressaoRetroativa) +
                        " no_fato=" + n(r.ProgressaoNoFato) + " | livramento=" + n(r.Livramento) +
                        " " + fracao(r.FracaoLivramento) + " vedado=" + n(r.LivramentoVedado) +
                        " retroativo=" + n(r.LivramentoRetroativo) + " | avisos";
    for (const TAvisoPerfil a : r.Avisos)
        linha += " " + n(a);
    return linha;
}

} // namespace vereda::casos
