// The fractions of art. 112 LEP and art. 83 CP from the crime, the person and the date of
// the fact. Every date of the law and every refusal is in the tables at the top, and every
// rule's fraction and text in perfil_crime_regras.cpp's, so that a change of the law is an
// edit of a table; the functions below them only choose.
#include "perfil_crime.h"
#include "perfil_crime_leis.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace vereda {
namespace {

using std::chrono::year_month_day;

constexpr year_month_day Dia(unsigned d, unsigned m, int a) {
    return std::chrono::year{a} / std::chrono::month{m} / std::chrono::day{d};
}

// ---- the days the laws began to apply (each day included) ---------------------------

constexpr year_month_day InicioLeis1984 = Dia(13, 1, 1985);  // Leis 7.209 e 7.210/1984
constexpr year_month_day InicioLei8072 = Dia(26, 7, 1990);   // crimes hediondos
constexpr year_month_day InicioLei11343 = Dia(8, 10, 2006);  // Lei de Drogas, art. 35 e 44
constexpr year_month_day InicioLei11464 = Dia(29, 3, 2007);  // 2/5 e 3/5 dos hediondos
constexpr year_month_day InicioLei12720 = Dia(28, 9, 2012);  // milícia, art. 288-A CP
constexpr year_month_day InicioLei13104 = Dia(10, 3, 2015);  // feminicídio qualificado
constexpr year_month_day InicioLei13769 = Dia(20, 12, 2018); // art. 112, § 3º, LEP
constexpr year_month_day InicioLei13964 = Dia(23, 1, 2020);  // art. 112, I a VIII, LEP
constexpr year_month_day InicioLei14843 = Dia(11, 4, 2024);  // exame criminológico
constexpr year_month_day InicioLei14994 = Dia(10, 10, 2024); // art. 112, VI-A, LEP
constexpr year_month_day InicioLei14197 = Dia(1, 12, 2021);  // Título XII do CP
constexpr year_month_day InicioLei15358 = Dia(25, 3, 2026);  // art. 112, V a VIII, LEP
constexpr year_month_day InicioLei15402 = Dia(8, 5, 2026);   // art. 112, caput, I a III, LEP

// ---- the versions of art. 112 LEP and art. 83 CP compared -----------------------------

struct TVersao {
    year_month_day Inicio;
    const char* Lei;
};

// In the order of time. A new law that changes art. 112 or art. 83 is a new row here, with
// its rules in RegraDeProgressao and RegraDeLivramento.
constexpr TVersao Versoes[] = {
    {InicioLeis1984, "Leis 7.209/1984 e 7.210/1984"},
    {InicioLei8072, "Lei 8.072/1990"},
    {InicioLei11464, "Lei 11.464/2007"},
    {InicioLei13769, "Lei 13.769/2018"},
    {InicioLei13964, "Lei 13.964/2019"},
    {InicioLei14994, "Lei 14.994/2024"},
    {InicioLei15358, "Lei 15.358/2026"},
    {InicioLei15402, "Lei 15.402/2026"},
};

// ---- the refusals, in the order they are checked ------------------------------------

struct TRecusaPerfil {
    TCampoPerfil Campo;
    const char* Erro;
};

constexpr TRecusaPerfil NaturezaDesconhecida{TCampoPerfil::Natureza,
                                             "Natureza do crime desconhecida."};
constexpr TRecusaPerfil ReincidenciaDesconhecida{
    TCampoPerfil::Reincidencia, "Reincidência desconhecida: primário, genérico ou específico."};
constexpr TRecusaPerfil AntecedentesDesconhecidos{TCampoPerfil::Antecedentes,
                                                  "Antecedentes desconhecidos: bons ou maus."};
constexpr TRecusaPerfil DataInvalida{TCampoPerfil::DataDoFato, "Data do fato inválida."};
constexpr TRecusaPerfil DataAnteriorAs1984{
    TCampoPerfil::DataDoFato,
    "Data do fato anterior a 13/01/1985 (vigência das Leis 7.209/1984 e 7.210/1984)."};
constexpr TRecusaPerfil FeminicidioSemViolencia{
    TCampoPerfil::Violencia, "O feminicídio é sempre crime com violência à pessoa."};
constexpr TRecusaPerfil AssociacaoComViolencia{
    TCampoPerfil::Violencia, "A associação para o tráfico (art. 35 da Lei 11.343/2006) não é "
                             "crime com violência ou grave ameaça."};
constexpr TRecusaPerfil MorteForaDoLugar{
    TCampoPerfil::ResultadoMorte,
    "Resultado morte só se informa para crime hediondo ou feminicídio."};
constexpr TRecusaPerfil AnteriorComMorteForaDoLugar{
    TCampoPerfil::AnteriorComMorte,
    "Crime anterior com resultado morte só se informa para o reincidente específico em crime "
    "hediondo ou feminicídio."};

// The naturezas that a law created, from the day it began to apply.
struct TSurgimento {
    TNatureza Natureza;
    year_month_day Desde;
    TRecusaPerfil Recusa;
};

constexpr TSurgimento Surgimentos[] = {
    {TNatureza::Hediondo,
     InicioLei8072,
     {TCampoPerfil::Natureza, "Não havia crime hediondo antes de 26/07/1990 (Lei 8.072/1990): "
                              "descreva o fato como comum."}},
    {TNatureza::Feminicidio,
     InicioLei13104,
     {TCampoPerfil::Natureza,
      "O feminicídio só existe desde 10/03/2015 (Lei 13.104/2015): descreva o fato anterior "
      "como hediondo (homicídio qualificado) ou comum."}},
    {TNatureza::AssociacaoTrafico,
     InicioLei11343,
     {TCampoPerfil::Natureza, "A associação para o tráfico do art. 35 da Lei 11.343/2006 só "
                              "existe desde 08/10/2006: descreva o fato anterior como comum."}},
    {TNatureza::Milicia,
     InicioLei12720,
     {TCampoPerfil::Natureza,
      "A constituição de milícia privada (art. 288-A CP, Lei 12.720/2012) só existe desde "
      "28/09/2012: descreva o fato anterior como comum."}},
    {TNatureza::EstadoDemocratico,
     InicioLei14197,
     {TCampoPerfil::Natureza,
      "Os crimes contra o Estado Democrático de Direito (arts. 359-I a 359-T CP, Lei "
      "14.197/2021) só existem desde 01/12/2021: descreva o fato anterior como comum."}},
};

// Checked after every other: no field is wrong, but the rule at the fact would be one whose
// text was not read.
constexpr TRecusaPerfil IncisoVINaoConferido{
    TCampoPerfil::IncisoVINaoConferido,
    "A redação do art. 112, VI, LEP dada pela Lei 15.358/2026 não foi conferida: para fato a "
    "partir de 25/03/2026 enquadrado nesse inciso (crime hediondo com resultado morte, de "
    "primário ou reincidente genérico; feminicídio, consumado ou tentado, de primário ou "
    "reincidente genérico; constituição de milícia privada), escolha à mão as frações de "
    "progressão e de livramento."};

// ---- reading the enumerations ------------------------------------------------------

// An enumerator cast from any int: only the declared ones, 0 up to the last, are known.
template <class Enumeracao> bool Conhecido(Enumeracao valor, Enumeracao ultimo) {
    const int v = static_cast<int>(valor);
    return v >= 0 && v <= static_cast<int>(ultimo);
}

// ---- the refusals --------------------------------------------------------------------

const TRecusaPerfil* RecusaDasEscolhas(const TPerfilCrime& p) {
    if (!Conhecido(p.Natureza, TNatureza::EstadoDemocratico))
        return &NaturezaDesconhecida;
    if (!Conhecido(p.Reincidencia, TReincidencia::Especifico))
        return &ReincidenciaDesconhecida;
    if (!Conhecido(p.Antecedentes, TAntecedentes::Maus))
        return &AntecedentesDesconhecidos;
    return nullptr;
}

// Before 13/01/1985 the Parte Geral of 1940 and no LEP applied: outside these tables.
const TRecusaPerfil* RecusaDaData(const TPerfilCrime& p) {
    const year_month_day d = p.DataDoFato;
    if (!d.ok() || d.year() < std::chrono::year{1} || d.year() > std::chrono::year{9999})
        return &DataInvalida;
    if (d < InicioLeis1984)
        return &DataAnteriorAs1984;
    return nullptr;
}

bool HediondoOuFeminicidio(TNatureza n) {
    return n == TNatureza::Hediondo || n == TNatureza::Feminicidio;
}

// The circumstances that the natureza itself settles or that only some naturezas have.
const TRecusaPerfil* RecusaDasCircunstancias(const TPerfilCrime& p) {
    if (p.Natureza == TNatureza::Feminicidio && !p.Violencia)
        return &FeminicidioSemViolencia;
    if (p.Natureza == TNatureza::AssociacaoTrafico && p.Violencia)
        return &AssociacaoComViolencia;
    if (p.ResultadoMorte && !HediondoOuFeminicidio(p.Natureza))
        return &MorteForaDoLugar;
    if (p.AnteriorComMorte &&
        !(HediondoOuFeminicidio(p.Natureza) && p.Reincidencia == TReincidencia::Especifico))
        return &AnteriorComMorteForaDoLugar;
    return nullptr;
}

// A crime is judged by the law of its time (art. 5º, XXXIX, CF): a natureza
// that a later law created cannot describe an earlier fact.
const TRecusaPerfil* RecusaDaNatureza(const TPerfilCrime& p) {
    for (const TSurgimento& s : Surgimentos)
        if (s.Natureza == p.Natureza && p.DataDoFato < s.Desde)
            return &s.Recusa;
    return nullptr;
}

// ---- the rule each version gives ----------------------------------------------------

// A version's rule without § 3º, or none where it would be art. 112, VI, LEP as Lei
// 15.358/2026 wrote it, whose text was not checked (TCampoPerfil::IncisoVINaoConferido).
using TRegraOuVI = std::optional<TRegraProgressao>;

bool Primario(const TPerfilCrime& p) {
    return p.Reincidencia == TReincidencia::Primario;
}
bool Especifico(const TPerfilCrime& p) {
    return p.Reincidencia == TReincidencia::Especifico;
}

// Art. 112, I to IV, LEP: primário or reincidente, with or without violência ou grave
// ameaça; the reincidência taken as the text reads it (see TAvisoPerfil::ReincidenciaIIeIV).
TRegraProgressao IncisoDoComum(const TPerfilCrime& p) {
    if (Primario(p))
        return p.Violencia ? TRegraProgressao::IncisoIII : TRegraProgressao::IncisoI;
    return p.Violencia ? TRegraProgressao::IncisoIV : TRegraProgressao::IncisoII;
}

// Art. 112, caput, I, II and III, LEP (Lei 15.402/2026); IV kept its 30%. III asks only the
// reincidência (see TAvisoPerfil::ReincidenciaIII). I and II except the crimes of the Título
// XII of the CP: its primário com violência falls to the caput, 1/6, and its reincidente com
// violência is taken as "reincidente em crime diverso" of those of I and II, III, 20% (see
// TAvisoPerfil::TituloXIIIncisoIV).
TRegraProgressao IncisoDoComumLei15402(const TPerfilCrime& p) {
    const bool tituloXII = p.Natureza == TNatureza::EstadoDemocratico;
    if (!p.Violencia)
        return Primario(p) ? TRegraProgressao::Caput1_6Lei15402
                           : TRegraProgressao::IncisoIIILei15402;
    if (Primario(p))
        return tituloXII ? TRegraProgressao::Caput1_6TituloXII : TRegraProgressao::IncisoILei15402;
    return tituloXII ? TRegraProgressao::IncisoIIITituloXII : TRegraProgressao::IncisoIILei15402;
}

// Art. 112, V to VIII, LEP. VII and VIII ask for the reincidência específica in hediondo;
// the reincidente genérico, left out by the law, takes the primário's inciso by analogy in
// bonam partem (STJ, Tema 1084 for V; Tema 1196 for VI, a; STF, Tema 1169). VIII asks the
// earlier crime to have had resultado morte too (see TAvisoPerfil::IncisoVIII).
TRegraProgressao IncisoDoHediondo(const TPerfilCrime& p) {
    if (!p.ResultadoMorte) {
        if (Especifico(p))
            return TRegraProgressao::IncisoVII;
        return Primario(p) ? TRegraProgressao::IncisoV : TRegraProgressao::IncisoVAnalogia;
    }
    if (Especifico(p))
        return p.AnteriorComMorte ? TRegraProgressao::IncisoVIII : TRegraProgressao::IncisoVII;
    return Primario(p) ? TRegraProgressao::IncisoVIa : TRegraProgressao::IncisoVIaAnalogia;
}

// Art. 112, V, VII and VIII, LEP as Lei 15.358/2026 wrote them, read as before: the new VII
// keeps the words that Temas 1084 (STJ) and 1169 (STF) read as "específico", so that the
// reincidente genérico still takes V by analogy; VIII still asks the earlier crime's morte.
// The primário and the genérico com resultado morte fall in the new VI.
TRegraOuVI IncisoDoHediondoLei15358(const TPerfilCrime& p) {
    if (Especifico(p))
        return p.ResultadoMorte && p.AnteriorComMorte ? TRegraProgressao::IncisoVIIILei15358
                                                      : TRegraProgressao::IncisoVIILei15358;
    if (p.ResultadoMorte)
        return std::nullopt;
    return Primario(p) ? TRegraProgressao::IncisoVLei15358
                       : TRegraProgressao::IncisoVAnalogiaLei15358;
}

// Art. 112, VI-A, LEP (Lei 14.994/2024): the feminicídio, consumado or tentado ("prática de
// feminicídio"); the reincidente genérico by analogy, as in Temas 1084 and 1196 do STJ; the
// específico keeps VII and VIII, which VI-A did not change.
TRegraProgressao IncisoDoFeminicidio(const TPerfilCrime& p) {
    switch (p.Reincidencia) {
    case TReincidencia::Primario:
        return TRegraProgressao::IncisoVIA;
    case TReincidencia::Generico:
        return TRegraProgressao::IncisoVIAAnalogia;
    case TReincidencia::Especifico:
        break;
    }
    return p.ResultadoMorte && p.AnteriorComMorte ? TRegraProgressao::IncisoVIII
                                                  : TRegraProgressao::IncisoVII;
}

// From 25/03/2026 (Lei 15.358/2026), which revoked VI-A and rewrote VI: the milícia and the
// feminicídio of the primário or the genérico, tentado too as under VI-A, are in the new VI;
// the feminicídio específico follows the hediondos (see TAvisoPerfil::FeminicidioLei15358).
// Its vedação moved into VI rather than being abolished, so nothing of VI-A retroacts.
TRegraOuVI RegraDaLei15358(const TPerfilCrime& p) {
    if (p.Natureza == TNatureza::Milicia)
        return std::nullopt;
    if (p.Natureza == TNatureza::Feminicidio && !Especifico(p))
        return std::nullopt;
    return IncisoDoHediondoLei15358(p);
}

// Art. 112 LEP from 23/01/2020, as Lei 13.964/2019 wrote it and the later laws changed it.
TRegraOuVI RegraDoPacote(const TPerfilCrime& p, year_month_day e) {
    switch (p.Natureza) {
    case TNatureza::Milicia:
        if (e >= InicioLei15358)
            return RegraDaLei15358(p);
        return TRegraProgressao::IncisoVIc; // art. 112, VI, c, whatever the reincidência
    case TNatureza::Feminicidio:
        if (e >= InicioLei15358)
            return RegraDaLei15358(p);
        if (e >= InicioLei14994)
            return IncisoDoFeminicidio(p);
        return IncisoDoHediondo(p); // hediondo (art. 1º, I, Lei 8.072/1990) until VI-A
    case TNatureza::Hediondo:
        return e >= InicioLei15358 ? RegraDaLei15358(p) : IncisoDoHediondo(p);
    case TNatureza::Comum:
    case TNatureza::AssociacaoTrafico: // not hediondo nor equiparado
    case TNatureza::EstadoDemocratico:
        break;
    }
    return e >= InicioLei15402 ? IncisoDoComumLei15402(p) : IncisoDoComum(p);
}

// Before 23/01/2020: 1/6 of art. 112, caput, LEP; for hediondos, 2/5 or 3/5 from Lei
// 11.464/2007 (art. 2º, § 2º, Lei 8.072/1990), 1/6 before it (SV 26 STF; Súmula 471 STJ).
TRegraProgressao RegraAntesDoPacote(const TPerfilCrime& p, year_month_day e) {
    if (!HediondoOuFeminicidio(p.Natureza))
        return TRegraProgressao::Caput1_6;
    if (e < InicioLei11464)
        return TRegraProgressao::Sumula26_1_6;
    return Primario(p) ? TRegraProgressao::Lei11464_2_5 : TRegraProgressao::Lei11464_3_5;
}

TRegraOuVI RegraSemParagrafo3(const TPerfilCrime& p, year_month_day e) {
    return e < InicioLei13964 ? RegraAntesDoPacote(p, e) : RegraDoPacote(p, e);
}

// Art. 112, § 3º, LEP (Lei 13.769/2018): 1/8 for the primária without violência (incisos
// I and IV), hediondos included, since the same law made art. 2º, § 2º, of Lei 8.072/1990
// observe it. Its other conditions are the user's to state (Paragrafo3).
TRegraProgressao RegraDeProgressao(const TPerfilCrime& p, year_month_day e,
                                   TRegraProgressao semParagrafo3) {
    if (p.Paragrafo3 && e >= InicioLei13769 && Primario(p) && !p.Violencia)
        return TRegraProgressao::Paragrafo3_1_8;
    return semParagrafo3;
}

// Art. 112, VI, a, VI-A and VIII, LEP forbid the livramento: they describe the person, so
// that the vedação stands even where § 3º gives the progressão its 1/8.
TRegraLivramento VedacaoDoArt112(TRegraProgressao semParagrafo3) {
    switch (semParagrafo3) {
    case TRegraProgressao::IncisoVIa:
        return TRegraLivramento::VedadoArt112VIa;
    case TRegraProgressao::IncisoVIA:
        return TRegraLivramento::VedadoArt112VIA;
    case TRegraProgressao::IncisoVIII:
        return TRegraLivramento::VedadoArt112VIII;
    case TRegraProgressao::IncisoVIIILei15358:
        return TRegraLivramento::VedadoArt112VIIILei15358;
    default:
        return TRegraLivramento::Art83V;
    }
}

TRegraLivramento RegraDeLivramento(const TPerfilCrime& p, TRegraProgressao semParagrafo3) {
    if (p.Natureza == TNatureza::AssociacaoTrafico) // art. 44, parágrafo único, Lei 11.343/2006
        return Especifico(p) ? TRegraLivramento::VedadoArt44Lei11343
                             : TRegraLivramento::Art44Lei11343;
    if (HediondoOuFeminicidio(p.Natureza)) {
        const TRegraLivramento vedacao = VedacaoDoArt112(semParagrafo3);
        if (vedacao != TRegraLivramento::Art83V)
            return vedacao;
        // Art. 83, V, CP; the reincidente genérico in VI, a keeps it (STJ, Tema 1196).
        return Especifico(p) ? TRegraLivramento::VedadoArt83V : TRegraLivramento::Art83V;
    }
    if (!Primario(p)) // art. 83, II, CP
        return TRegraLivramento::Art83II;
    // Art. 83, I, CP; the primário de maus antecedentes, whom neither I nor II describes,
    // by analogy in bonam partem (see TAvisoPerfil::Lacuna83).
    return p.Antecedentes == TAntecedentes::Bons ? TRegraLivramento::Art83I
                                                 : TRegraLivramento::Art83Lacuna;
}

// The place in Versoes of the version in force on day d, from 13/01/1985.
std::size_t VersaoDoDia(year_month_day d) {
    std::size_t i = 0;
    while (i + 1 < std::size(Versoes) && Versoes[i + 1].Inicio <= d)
        ++i;
    return i;
}

// The version in force at the fact and every later one (art. 5º, XL, CF). A later version
// whose rule would be the unchecked VI is left out of the comparison: Lei 15.358 is harsher
// wherever it was read, and a text not read cannot be called milder.
std::vector<TVersaoComparada> Comparadas(const TPerfilCrime& p) {
    std::vector<TVersaoComparada> versoes;
    for (std::size_t i = VersaoDoDia(p.DataDoFato); i < std::size(Versoes); ++i) {
        const year_month_day e = Versoes[i].Inicio;
        TVersaoComparada v{e, Versoes[i].Lei};
        if (const TRegraOuVI regra = RegraSemParagrafo3(p, e)) {
            v.Progressao = RegraDeProgressao(p, e, *regra);
            v.Livramento = RegraDeLivramento(p, *regra);
        } else {
            v.IncisoVINaoConferido = true;
            if (!versoes.empty()) {
                v.Progressao = versoes.back().Progressao;
                v.Livramento = versoes.back().Livramento;
            }
        }
        versoes.push_back(v);
    }
    return versoes;
}

// ---- the refusals, in their order ---------------------------------------------------

// The rule at the fact, § 3º aside, would be the unchecked VI: its vedação of the livramento
// too follows the inciso that describes the person, whatever § 3º gives the progressão.
const TRecusaPerfil* RecusaDoIncisoVI(const TPerfilCrime& p) {
    if (!RegraSemParagrafo3(p, Versoes[VersaoDoDia(p.DataDoFato)].Inicio))
        return &IncisoVINaoConferido;
    return nullptr;
}

const TRecusaPerfil* Recusa(const TPerfilCrime& p) {
    for (const auto verifica : {RecusaDasEscolhas, RecusaDaData, RecusaDasCircunstancias,
                                RecusaDaNatureza, RecusaDoIncisoVI})
        if (const TRecusaPerfil* recusa = verifica(p))
            return recusa;
    return nullptr;
}

// ---- the milder law (art. 5º, XL, CF; art. 2º, parágrafo único, CP) ----------------

bool MenorFracao(TFracao a, TFracao b) {
    return std::int64_t{a.Num} * b.Den < std::int64_t{b.Num} * a.Den;
}

bool MaisBranda(TRegraProgressao a, TRegraProgressao b) {
    return MenorFracao(FracaoDaRegra(a), FracaoDaRegra(b));
}

// A vedado livramento is harsher than any fraction; two vedações are alike.
bool MaisBranda(TRegraLivramento a, TRegraLivramento b) {
    if (Vedado(a) || Vedado(b))
        return !Vedado(a) && Vedado(b);
    return MenorFracao(FracaoDaRegra(a), FracaoDaRegra(b));
}

// The strictly milder rule wins; on a tie the earlier, so that the law at the fact stays
// unless a later one is milder. Each instituto is compared by itself: taking one's later
// law and the other's earlier is no combination of laws (STJ, Tema 1196). A version left
// out (IncisoVINaoConferido) is not compared.
template <class Regra>
Regra MaisBrandaDas(const std::vector<TVersaoComparada>& versoes, Regra TVersaoComparada::*campo) {
    Regra melhor = versoes.front().*campo;
    for (const TVersaoComparada& v : versoes)
        if (!v.IncisoVINaoConferido && MaisBranda(v.*campo, melhor))
            melhor = v.*campo;
    return melhor;
}

// ---- the warnings ----------------------------------------------------------------------

bool Entre(TRegraProgressao r, std::initializer_list<TRegraProgressao> regras) {
    for (const TRegraProgressao regra : regras)
        if (r == regra)
            return true;
    return false;
}

std::vector<TAvisoPerfil> Avisos(const TPerfilCrime& p, const TFracoesDoCrime& r) {
    using R = TRegraProgressao;
    const bool p3 = p.Paragrafo3, primario = Primario(p);
    const bool generico = p.Reincidencia == TReincidencia::Generico;
    const bool lei15358 = p.DataDoFato >= InicioLei15358;
    const bool viaFeminicidio = Entre(r.Progressao, {R::IncisoVIA, R::IncisoVIAAnalogia});
    const bool comoComum = p.Natureza == TNatureza::Comum ||
                           p.Natureza == TNatureza::AssociacaoTrafico ||
                           p.Natureza == TNatureza::EstadoDemocratico;
    const bool tituloXII = Entre(r.Progressao, {R::Caput1_6TituloXII, R::IncisoIIITituloXII});
    // In the order of TAvisoPerfil, so that each is given once and always in one place.
    const std::pair<TAvisoPerfil, bool> condicoes[] = {
        {TAvisoPerfil::LeiPosterior, p.DataDoFato > LegislacaoConferidaAte},
        {TAvisoPerfil::Lacuna83, r.Livramento == TRegraLivramento::Art83Lacuna},
        {TAvisoPerfil::ReincidenciaCulposa, r.Livramento == TRegraLivramento::Art83II},
        {TAvisoPerfil::ReincidenciaIIeIV,
         comoComum && generico && Entre(r.Progressao, {R::Caput1_6, R::IncisoII, R::IncisoIV})},
        {TAvisoPerfil::ReincidenciaIII, generico && r.Progressao == R::IncisoIIILei15402},
        {TAvisoPerfil::IncisoVIII,
         Entre(r.Progressao, {R::IncisoVII, R::IncisoVIILei15358}) && p.ResultadoMorte},
        {TAvisoPerfil::FeminicidioTentado, viaFeminicidio && !p.ResultadoMorte},
        {TAvisoPerfil::FeminicidioGenerico, r.Progressao == R::IncisoVIAAnalogia},
        {TAvisoPerfil::FeminicidioLei15358,
         p.Natureza == TNatureza::Feminicidio && Especifico(p) && lei15358},
        {TAvisoPerfil::TituloXIIIncisoIV, r.Progressao == R::IncisoIIITituloXII},
        // The STF's suspension reaches the execuções of earlier facts, to which the Título
        // XII rule came as a milder law.
        {TAvisoPerfil::SuspensaoSTF, tituloXII && r.ProgressaoRetroativa},
        {TAvisoPerfil::Paragrafo3Aplicado, p3 && primario && !p.Violencia},
        {TAvisoPerfil::Paragrafo3Reincidente, p3 && !primario},
        {TAvisoPerfil::Paragrafo3Violencia, p3 && primario && p.Violencia},
        {TAvisoPerfil::Art83ParagrafoUnico, p.Violencia && !r.LivramentoVedado},
        // Art. 112, § 1º, LEP (Lei 14.843/2024), a harsher law: never for an earlier fact.
        {TAvisoPerfil::ExameObrigatorio, p.DataDoFato >= InicioLei14843},
        {TAvisoPerfil::ExameAnterior, p.DataDoFato < InicioLei14843},
        // Arts. 2º and 3º of Lei 15.358/2026 forbid the livramento themselves; filed as
        // Hediondo, such a crime must not get 2/3 unseen.
        {TAvisoPerfil::DominioSocial,
         p.Natureza == TNatureza::Hediondo && lei15358 && !r.LivramentoVedado},
    };
    std::vector<TAvisoPerfil> avisos;
    for (const auto& [aviso, dado] : condicoes)
        if (dado)
            avisos.push_back(aviso);
    return avisos;
}

} // namespace

// ---- the face --------------------------------------------------------------------------

std::vector<TVersaoComparada> VersoesComparadas(const TPerfilCrime& p) {
    if (Recusa(p))
        return {};
    return Comparadas(p);
}

TFracoesDoCrime FracoesDoCrime(const TPerfilCrime& p) {
    TFracoesDoCrime r;
    if (const TRecusaPerfil* recusa = Recusa(p)) {
        r.Campo = recusa->Campo;
        r.Erro = recusa->Erro;
        return r;
    }
    const std::vector<TVersaoComparada> versoes = Comparadas(p);
    const TVersaoComparada& noFato = versoes.front();

    r.Progressao = MaisBrandaDas(versoes, &TVersaoComparada::Progressao);
    r.FracaoProgressao = FracaoDaRegra(r.Progressao);
    r.ProgressaoNoFato = noFato.Progressao;
    r.ProgressaoRetroativa = r.Progressao != noFato.Progressao;

    r.Livramento = MaisBrandaDas(versoes, &TVersaoComparada::Livramento);
    r.FracaoLivramento = FracaoDaRegra(r.Livramento);
    r.LivramentoVedado = Vedado(r.Livramento);
    r.LivramentoRetroativo = r.Livramento != noFato.Livramento;

    r.Avisos = Avisos(p, r);
    r.Sucesso = true;
    return r;
}

} // namespace vereda
