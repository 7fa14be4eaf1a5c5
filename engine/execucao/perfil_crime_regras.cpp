// The rules of art. 112 LEP and art. 83 CP with the fraction, the legal basis and the law of
// each, and the warnings' texts: the law as data, which perfil_crime.cpp chooses from.
#include "perfil_crime.h"
#include "perfil_crime_leis.h"

#include <cstddef>
#include <string>

namespace vereda {
namespace {

// ---- the rules with their fraction, basis and law ------------------------------------

struct TLinhaProgressao {
    TRegraProgressao Codigo;
    TFracao Fracao; // as the law writes it
    const char* Base;
    const char* Lei;
};

constexpr TLinhaProgressao TabelaProgressao[] = {
    {TRegraProgressao::Caput1_6,
     {1, 6},
     "art. 112, caput, LEP (redação anterior à Lei 13.964/2019)",
     "Lei 7.210/1984"},
    {TRegraProgressao::Sumula26_1_6,
     {1, 6},
     "art. 112, caput, LEP (redação anterior à Lei 13.964/2019); Súmula Vinculante 26 STF; "
     "Súmula 471 STJ",
     "Lei 7.210/1984"},
    {TRegraProgressao::Lei11464_2_5,
     {2, 5},
     "art. 2º, § 2º, Lei 8.072/1990 (Lei 11.464/2007), primário",
     "Lei 11.464/2007"},
    {TRegraProgressao::Lei11464_3_5,
     {3, 5},
     "art. 2º, § 2º, Lei 8.072/1990 (Lei 11.464/2007), reincidente",
     "Lei 11.464/2007"},
    {TRegraProgressao::Paragrafo3_1_8,
     {1, 8},
     "art. 112, § 3º, LEP (Lei 13.769/2018)",
     "Lei 13.769/2018"},
    {TRegraProgressao::IncisoI, {16, 100}, "art. 112, I, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
    {TRegraProgressao::IncisoII,
     {20, 100},
     "art. 112, II, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoIII,
     {25, 100},
     "art. 112, III, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoIV,
     {30, 100},
     "art. 112, IV, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoV, {40, 100}, "art. 112, V, LEP (Lei 13.964/2019)", "Lei 13.964/2019"},
    {TRegraProgressao::IncisoVAnalogia,
     {40, 100},
     "art. 112, V, LEP (Lei 13.964/2019), por analogia in bonam partem (STJ, Tema 1084; STF, "
     "Tema 1169)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoVIa,
     {50, 100},
     "art. 112, VI, a, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoVIaAnalogia,
     {50, 100},
     "art. 112, VI, a, LEP (Lei 13.964/2019), por analogia in bonam partem (STJ, Tema 1196)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoVIc,
     {50, 100},
     "art. 112, VI, c, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoVIA,
     {55, 100},
     "art. 112, VI-A, LEP (Lei 14.994/2024)",
     "Lei 14.994/2024"},
    {TRegraProgressao::IncisoVIAAnalogia,
     {55, 100},
     "art. 112, VI-A, LEP (Lei 14.994/2024), por analogia in bonam partem (critério dos Temas "
     "1084 e 1196 do STJ)",
     "Lei 14.994/2024"},
    {TRegraProgressao::IncisoVII,
     {60, 100},
     "art. 112, VII, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    {TRegraProgressao::IncisoVIII,
     {70, 100},
     "art. 112, VIII, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    // Art. 112 LEP as Lei 15.358/2026 wrote V, VII and VIII; its VI was not checked.
    {TRegraProgressao::IncisoVLei15358,
     {70, 100},
     "art. 112, V, LEP (Lei 15.358/2026)",
     "Lei 15.358/2026"},
    {TRegraProgressao::IncisoVAnalogiaLei15358,
     {70, 100},
     "art. 112, V, LEP (Lei 15.358/2026), por analogia in bonam partem (critério do Tema 1084 "
     "do STJ e do Tema 1169 do STF)",
     "Lei 15.358/2026"},
    {TRegraProgressao::IncisoVIILei15358,
     {80, 100},
     "art. 112, VII, LEP (Lei 15.358/2026)",
     "Lei 15.358/2026"},
    {TRegraProgressao::IncisoVIIILei15358,
     {85, 100},
     "art. 112, VIII, LEP (Lei 15.358/2026)",
     "Lei 15.358/2026"},
    // Art. 112, caput, I, II and III, LEP as Lei 15.402/2026 wrote them.
    {TRegraProgressao::Caput1_6Lei15402,
     {1, 6},
     "art. 112, caput, LEP (Lei 15.402/2026)",
     "Lei 15.402/2026"},
    {TRegraProgressao::Caput1_6TituloXII,
     {1, 6},
     "art. 112, caput, LEP (Lei 15.402/2026): crime do Título XII da Parte Especial do CP, "
     "ressalvado no inciso I",
     "Lei 15.402/2026"},
    {TRegraProgressao::IncisoILei15402,
     {25, 100},
     "art. 112, I, LEP (Lei 15.402/2026)",
     "Lei 15.402/2026"},
    {TRegraProgressao::IncisoIILei15402,
     {30, 100},
     "art. 112, II, LEP (Lei 15.402/2026)",
     "Lei 15.402/2026"},
    {TRegraProgressao::IncisoIIILei15402,
     {20, 100},
     "art. 112, III, LEP (Lei 15.402/2026)",
     "Lei 15.402/2026"},
    {TRegraProgressao::IncisoIIITituloXII,
     {20, 100},
     "art. 112, III, LEP (Lei 15.402/2026): crime do Título XII da Parte Especial do CP, "
     "diverso dos referidos nos incisos I e II",
     "Lei 15.402/2026"},
};

struct TLinhaLivramento {
    TRegraLivramento Codigo;
    TFracao Fracao; // {1, 1} when vedado, as OpcoesLivramento's
    bool Vedado;
    const char* Base;
    const char* Lei;
};

constexpr TLinhaLivramento TabelaLivramento[] = {
    {TRegraLivramento::Art83I, {1, 3}, false, "art. 83, I, CP", "Lei 7.209/1984"},
    {TRegraLivramento::Art83II, {1, 2}, false, "art. 83, II, CP", "Lei 7.209/1984"},
    {TRegraLivramento::Art83Lacuna,
     {1, 3},
     false,
     "art. 83, I, CP, por analogia in bonam partem (primário de maus antecedentes, lacuna "
     "entre os incisos I e II)",
     "Lei 7.209/1984"},
    {TRegraLivramento::Art83V, {2, 3}, false, "art. 83, V, CP", "Lei 8.072/1990"},
    {TRegraLivramento::Art44Lei11343,
     {2, 3},
     false,
     "art. 44, parágrafo único, Lei 11.343/2006",
     "Lei 11.343/2006"},
    {TRegraLivramento::VedadoArt83V,
     {1, 1},
     true,
     "art. 83, V, CP (reincidente específico)",
     "Lei 8.072/1990"},
    {TRegraLivramento::VedadoArt44Lei11343,
     {1, 1},
     true,
     "art. 44, parágrafo único, Lei 11.343/2006 (reincidente específico)",
     "Lei 11.343/2006"},
    {TRegraLivramento::VedadoArt112VIa,
     {1, 1},
     true,
     "art. 112, VI, a, LEP (Lei 13.964/2019)",
     "Lei 13.964/2019"},
    {TRegraLivramento::VedadoArt112VIA,
     {1, 1},
     true,
     "art. 112, VI-A, LEP (Lei 14.994/2024)",
     "Lei 14.994/2024"},
    {TRegraLivramento::VedadoArt112VIII,
     {1, 1},
     true,
     "art. 112, VIII, LEP (Lei 13.964/2019); art. 83, V, CP (reincidente específico)",
     "Lei 13.964/2019"},
    {TRegraLivramento::VedadoArt112VIIILei15358,
     {1, 1},
     true,
     "art. 112, VIII, LEP (Lei 15.358/2026); art. 83, V, CP (reincidente específico)",
     "Lei 15.358/2026"},
};

// ---- the warnings --------------------------------------------------------------------

struct TLinhaAviso {
    TAvisoPerfil Codigo;
    const char* Texto;
};

constexpr TLinhaAviso TabelaAvisos[] = {
    {TAvisoPerfil::LeiPosterior,
     "Fato posterior a 09/10/2026: confira se lei posterior alterou o art. 112 LEP e o art. 83 "
     "CP."},
    {TAvisoPerfil::Lacuna83,
     "Primário de maus antecedentes: o art. 83 CP não o prevê (o inciso I exige bons "
     "antecedentes; o II, reincidência em crime doloso); adotado 1/3, por analogia in bonam "
     "partem; há decisões que aplicam 1/2, equiparando-o ao reincidente (STF, HC 73.002)."},
    {TAvisoPerfil::ReincidenciaCulposa,
     "O art. 83, II, CP pede reincidência em crime doloso: se o crime anterior for culposo, o "
     "livramento é de 1/3 (art. 83, I, CP, ou a lacuna entre os incisos I e II); escolha-o à "
     "mão."},
    {TAvisoPerfil::ReincidenciaIIeIV,
     "Incisos II e IV do art. 112 LEP: adotada a leitura de que basta a reincidência; se o "
     "crime anterior for de natureza diversa quanto à violência, há quem aplique por analogia "
     "a fração do primário (16% ou 25%; TJSC, Agravo 0000922-98.2020.8.24.0033), retroativa a "
     "fatos anteriores a 23/01/2020 quando mais branda que 1/6."},
    {TAvisoPerfil::ReincidenciaIII,
     "Inciso III do art. 112 LEP (Lei 15.402/2026): adotada a leitura de que basta a "
     "reincidência; se o crime anterior for com violência ou grave ameaça, há quem não o tenha "
     "por \"reincidente em crime diverso\" dos incisos I e II e aplique a regra geral do caput: "
     "1/6."},
    {TAvisoPerfil::IncisoVIII,
     "Inciso VIII do art. 112 LEP: adotada a leitura de que também o crime anterior deve ser "
     "hediondo ou equiparado com resultado morte (critério dos Temas 1084 e 1196 do STJ); na "
     "leitura literal, basta o resultado morte no crime atual: 70% (85% para fatos a partir de "
     "25/03/2026, Lei 15.358/2026), vedado o livramento."},
    {TAvisoPerfil::FeminicidioTentado,
     "Feminicídio tentado: adotada a leitura literal do inciso VI-A do art. 112 LEP (\"prática "
     "de feminicídio\"); há quem o restrinja ao consumado e aplique à tentativa o inciso V: 40% "
     "e livramento de 2/3 (art. 83, V, CP)."},
    {TAvisoPerfil::FeminicidioGenerico,
     "Feminicídio, reincidente genérico: adotados 55% (inciso VI-A do art. 112 LEP por "
     "analogia, critério dos Temas 1084 e 1196 do STJ) e livramento de 2/3 (art. 83, V, CP); a "
     "defesa pode sustentar 50% (inciso VI, a, por analogia, STJ, Tema 1196)."},
    {TAvisoPerfil::FeminicidioLei15358,
     "Feminicídio e Lei 15.358/2026: revogado o inciso VI-A do art. 112 LEP, o feminicídio do "
     "primário passou, segundo fonte secundária, ao inciso VI (75%, vedado o livramento), cuja "
     "redação não foi conferida; ao reincidente específico aplicam-se os incisos VII e VIII, "
     "como a todo crime hediondo (art. 1º, I-B, Lei 8.072/1990), salvo se a nova redação do "
     "inciso VI também o alcançar."},
    {TAvisoPerfil::TituloXIIIncisoIV,
     "Crime do Título XII da Parte Especial do CP, reincidente, com violência ou grave ameaça: "
     "adotado o inciso III do art. 112 LEP (Lei 15.402/2026), 20%, tendo o crime por \"diverso\" "
     "dos referidos nos incisos I e II, que o ressalvam; na outra leitura, aplica-se o inciso "
     "IV, que a lei não alterou e que não ressalva o Título XII: 30%."},
    {TAvisoPerfil::SuspensaoSTF,
     "Lei 15.402/2026 e crimes do Título XII: em 09/05/2026, decisão monocrática no STF "
     "suspendeu a aplicação da lei às execuções dos condenados pelos atos de 8 de janeiro de "
     "2023 que tramitam no STF, até o julgamento pelo Plenário (ADIs 7.966 e 7.967); nessas "
     "execuções, vale a fração da lei da data do fato."},
    {TAvisoPerfil::Paragrafo3Aplicado,
     "§ 3º do art. 112 LEP: 1/8, desde que a condenada seja gestante, mãe ou responsável por "
     "criança ou pessoa com deficiência, não tenha cometido o crime contra filho ou dependente, "
     "não tenha integrado organização criminosa e tenha bom comportamento; novo crime doloso ou "
     "falta grave revoga o benefício (§ 4º)."},
    {TAvisoPerfil::Paragrafo3Reincidente,
     "§ 3º do art. 112 LEP não se aplica: a condenada não é primária (inciso IV)."},
    {TAvisoPerfil::Paragrafo3Violencia,
     "§ 3º do art. 112 LEP não se aplica: crime com violência ou grave ameaça (inciso I)."},
    {TAvisoPerfil::Art83ParagrafoUnico,
     "Crime doloso com violência ou grave ameaça: o livramento depende também de condições "
     "pessoais que façam presumir que o liberado não voltará a delinquir (art. 83, parágrafo "
     "único, CP)."},
    {TAvisoPerfil::ExameObrigatorio,
     "Exame criminológico obrigatório para a progressão (art. 112, § 1º, LEP, Lei "
     "14.843/2024)."},
    {TAvisoPerfil::ExameAnterior,
     "Exame criminológico: a obrigatoriedade da Lei 14.843/2024 não alcança fatos anteriores a "
     "11/04/2024 (STJ, RHC 200.670); só por decisão motivada (Súmula 439 STJ)."},
    {TAvisoPerfil::DominioSocial,
     "Crime hediondo a partir de 25/03/2026: se for de domínio social estruturado ou de "
     "favorecimento a ele (arts. 2º e 3º da Lei 15.358/2026), o livramento condicional é "
     "vedado pela própria lei; escolha à mão."},
};

// ---- reading the tables --------------------------------------------------------------

template <class Linha, std::size_t N, class Codigo>
const Linha* Procura(const Linha (&tabela)[N], Codigo codigo) {
    for (const Linha& linha : tabela)
        if (linha.Codigo == codigo)
            return &linha;
    return nullptr;
}

// One column of a table's row, or the column's empty value for a code the table lacks (an
// enumerator cast from an int out of range).
template <class Linha, std::size_t N, class Codigo, class Valor>
Valor DaLinha(const Linha (&tabela)[N], Codigo codigo, Valor Linha::*coluna) {
    const Linha* linha = Procura(tabela, codigo);
    return linha ? linha->*coluna : Valor{};
}
template <class Linha, std::size_t N, class Codigo>
std::string Texto(const Linha (&tabela)[N], Codigo codigo, const char* Linha::*coluna) {
    const char* texto = DaLinha(tabela, codigo, coluna);
    return texto ? texto : "";
}

} // namespace

// ---- the face --------------------------------------------------------------------------

TFracao FracaoDaRegra(TRegraProgressao r) {
    return DaLinha(TabelaProgressao, r, &TLinhaProgressao::Fracao);
}
TFracao FracaoDaRegra(TRegraLivramento r) {
    return DaLinha(TabelaLivramento, r, &TLinhaLivramento::Fracao);
}
std::string LeiDaRegra(TRegraProgressao r) {
    return Texto(TabelaProgressao, r, &TLinhaProgressao::Lei);
}
std::string LeiDaRegra(TRegraLivramento r) {
    return Texto(TabelaLivramento, r, &TLinhaLivramento::Lei);
}
bool Vedado(TRegraLivramento r) {
    return DaLinha(TabelaLivramento, r, &TLinhaLivramento::Vedado);
}
std::string BaseLegal(TRegraProgressao r) {
    return Texto(TabelaProgressao, r, &TLinhaProgressao::Base);
}
std::string BaseLegal(TRegraLivramento r) {
    return Texto(TabelaLivramento, r, &TLinhaLivramento::Base);
}
std::string TextoAviso(TAvisoPerfil a) {
    return Texto(TabelaAvisos, a, &TLinhaAviso::Texto);
}

} // namespace vereda
