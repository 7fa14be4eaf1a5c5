// Cabimento: which despenalizing measures (Juizado Especial Criminal, transação penal, acordo
// de não persecução penal, suspensão condicional do processo) the penas cominadas of the
// imputação allow and, given a sentença, which alternatives to prison (substituição, sursis)
// and which regime inicial the pena aplicada allows. Each measure either NaoCabe, with every
// reason, or CabeEmTese, with the conditions it still depends on; the subjective requirements
// are never judged, only listed (RequisitosSubjetivos). Qt-free; CalculaCabimento never
// throws: a bad input is an answer with a message and the field at fault.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../execucao/execucao.h" // TFracao, TRegime

namespace vereda {

// The most rows an imputação may have, and causas a row may have (the tentativa counting as
// one); a case file keeps no more (caso/limites_caso.h).
inline constexpr int MaximoDeCrimes = 20;
inline constexpr int MaximoDeCausas = 6;

enum class TTipoCausa { Aumento, Diminuicao };

// A causa de aumento or de diminuição of the third phase: fixed (De equal to Ate) or a range
// from De to Ate, De <= Ate. Aumento: 1 <= Den <= 999 and 1 <= Num <= 3 × Den (1/1 is the
// dobro). Diminuição: 1 <= Num < Den <= 999.
struct TCausa {
    TTipoCausa Tipo = TTipoCausa::Aumento;
    TFracao De;
    TFracao Ate;
};

// One row of the imputação: a crime (or contravenção) committed Quantidade times.
struct TCrimeImputado {
    // pena mínima cominada: [0, 999], [0, 11], [0, 29]; not zero
    int MinAnos = 0, MinMeses = 0, MinDias = 0;
    // pena máxima cominada: the same; not below the mínima
    int MaxAnos = 0, MaxMeses = 0, MaxDias = 0;
    std::vector<TCausa> Causas; // at most 6, the Tentativa counting as one
    // art. 14, II, CP: a diminuição of 1/3 to 2/3; refused for a contravenção
    bool Tentativa = false;
    bool Violencia = false; // violência ou grave ameaça à pessoa
    bool Culposo = false;
    bool MultaAlternativa = false; // the pena privativa is cominada "ou multa"
    bool Contravencao = false;
    bool MariaDaPenha = false; // violência doméstica e familiar contra a mulher (Lei 11.340/2006)
    // Art. 28-A, § 2º, IV, CPP: âmbito de violência doméstica ou familiar, or contra a mulher
    // por razões da condição do sexo feminino (MariaDaPenha implies it).
    bool ViolenciaDomesticaOuGenero = false;
    int Quantidade = 1; // [1, 999]
};

enum class TConcurso { Nenhum, Material, Formal, Continuado };

// The defendant's reincidência, for the whole case.
enum class TReincidenciaCabimento {
    Nenhuma,
    NaoDolosa,        // reincidente, not em crime doloso
    Dolosa,           // reincidente em crime doloso
    DolosaMesmoCrime, // reincidente em crime doloso, the same crime (art. 44, § 3º, CP)
};

enum class TEspecie { Reclusao, Detencao, PrisaoSimples };

struct TSentenca {
    // pena aplicada: [0, 999], [0, 11], [0, 29]; not zero, not above the pena máxima
    int Anos = 0, Meses = 0, Dias = 0;
    TEspecie Especie = TEspecie::Reclusao; // PrisaoSimples exactly when every row is a Contravencao
    std::int64_t Detracao = 0; // days of prisão provisória, [0, 99999], not above the pena
};

// The readings the law leaves open: inputs, each with its default first. The result lists
// the verdicts the other value of each would flip (OutrasLeituras).
enum class TFracaoNoConcurso { UmSexto, PeloNumeroDeCrimes }; // the pena mínima's exasperação
enum class TJuizadoNoConcurso { SomaOuExasperacao, CadaInfracao }; // Enunciado 120 FONAJE
enum class TCausasDeAumento { Todas, SoAMaior };                   // art. 68, parágrafo único, CP
enum class TMultaAlternativaNoConcurso { SoCrimeUnico, TambemNoConcurso }; // STJ, RHC 54.429

struct TLeiturasCabimento {
    TFracaoNoConcurso Fracao = TFracaoNoConcurso::UmSexto;
    TJuizadoNoConcurso Juizado = TJuizadoNoConcurso::SomaOuExasperacao;
    TCausasDeAumento Aumentos = TCausasDeAumento::Todas;
    TMultaAlternativaNoConcurso MultaAlternativa = TMultaAlternativaNoConcurso::SoCrimeUnico;
};

struct TCasoCabimento {
    std::vector<TCrimeImputado> Crimes;     // 1 to 20 rows
    TConcurso Concurso = TConcurso::Nenhum; // Nenhum exactly when the quantidades sum to 1
    TReincidenciaCabimento Reincidencia = TReincidenciaCabimento::Nenhuma;
    // the condenação behind the reincidência; not with Nenhuma
    bool CondenacaoAnteriorSoAMulta = false;
    std::optional<TSentenca> Sentenca;
    TLeiturasCabimento Leituras;
};

enum class TMedida { Juizado, Transacao, Anpp, SursisProcessual, Substituicao, Sursis, Regime };

enum class TCabimento { NaoCabe, CabeEmTese };

// Why a measure does not apply; a verdict lists every one that holds, in this order.
enum class TMotivoCabimento {
    MariaDaPenha, // Juizado, transação, suspensão: art. 41 Lei 11.340/2006; Súmula 536 STJ
    ViolenciaOuGraveAmeaca,               // ANPP: art. 28-A, caput; a doloso row
    ViolenciaOuGraveAmeacaNaSubstituicao, // substituição: art. 44, I; a doloso row
    ViolenciaContraAMulher,               // substituição: Súmula 588 STJ
    ViolenciaDomesticaOuGenero,           // ANPP: art. 28-A, § 2º, IV
    Reincidente,                          // ANPP: art. 28-A, § 2º, II
    CondenadoPorOutroCrime,               // suspensão: art. 89, caput
    CondenadoAPenaPrivativa,              // transação: art. 76, § 2º, I
    ReincidenteEmCrimeDoloso,             // sursis: art. 77, I
    ReincidenteNoMesmoCrime,              // substituição: art. 44, § 3º
    PenaMaximaAcimaDeDoisAnos,            // Juizado, transação: art. 61 Lei 9.099/95
    PenaMinimaDeQuatroAnosOuMais,         // ANPP: art. 28-A, caput
    PenaMinimaAcimaDeUmAno,               // suspensão, one crime: art. 89
    PenaMinimaAcimaDeUmAnoNoConcurso,     // suspensão, concurso: art. 89; Súmula 243 STJ
    PenaAcimaDeQuatroAnos, // substituição (art. 44, I), sursis (art. 77, § 2º): the pena aplicada
};

// What a CabeEmTese still depends on, besides the fixed subjective requirements.
enum class TCondicaoCabimento {
    // ANPP, when the Juizado and the transação cabem em tese: art. 28-A, § 2º, I
    SoSeAfastadaATransacao,
    SoSeSocialmenteRecomendavel,  // substituição, reincidência Dolosa: art. 44, § 3º
    SoSeMaiorDeSetentaOuSaude,    // sursis, pena above 2 anos: art. 77, § 2º
    SoSeNaoIndicadaASubstituicao, // sursis, when the substituição cabe em tese: art. 77, III
};

struct TVeredito {
    TCabimento Cabimento = TCabimento::NaoCabe;
    std::vector<TMotivoCabimento> Motivos;     // empty exactly when CabeEmTese
    std::vector<TCondicaoCabimento> Condicoes; // in the order of the enum; empty when NaoCabe
};

struct TRegimeInicial {
    TRegime Regime = TRegime::Fechado;
    // Súmula 269 STJ: reclusão, reincidente, pena considerada <= 4 anos
    bool SemiabertoSeFavoraveis = false;
    std::int64_t PenaConsiderada = 0; // the pena aplicada less the detração (art. 387, § 2º, CPP)
};

// One row's penas after its causas, floored (art. 11 CP), for one commission.
struct TPenaDoCrime {
    std::int64_t Minima = 0; // with the reading of TCausasDeAumento
    std::int64_t Maxima = 0;
};

enum class TLeitura { Fracao, Juizado, Aumentos, MultaAlternativa };

// A verdict before the sentença that the other value of one reading would flip.
struct TOutraLeitura {
    TLeitura Leitura = TLeitura::Fracao;
    TMedida Medida = TMedida::Juizado;
    TCabimento Cabimento = TCabimento::NaoCabe; // under the other value
};

// Where a refusal lies, so that the window can put the focus there. Indice is the crime row,
// counted from 0, for the Crime* fields, and -1 otherwise.
enum class TCampoCabimento {
    Nenhum,
    Crimes,
    CrimeMinima,
    CrimeMaxima,
    CrimeCausa,
    CrimeTentativa,
    CrimeQuantidade,
    Concurso,
    Reincidencia,
    SentencaPena,
    SentencaEspecie,
    SentencaDetracao,
};

struct TResultadoCabimento {
    bool Sucesso = false;
    std::string Erro; // Portuguese, when not Sucesso
    TCampoCabimento Campo = TCampoCabimento::Nenhum;
    int Indice = -1;

    std::vector<TPenaDoCrime> Penas; // one per row
    int NumeroDeCrimes = 0;          // the quantidades summed
    // After the concurso, in days. Minima: the one the ANPP and the suspensão compare (the
    // multa alternativa as zero where it counts). Maxima: the pena privativa in full, the
    // Juizado's. MaximaTransacao: the transação's (the multa alternativa as zero where it counts).
    std::int64_t Minima = 0, Maxima = 0, MaximaTransacao = 0;
    TVeredito Juizado, Transacao, Anpp, SursisProcessual;
    // Art. 28-A, III, CPP: Minima / 3 to 2 × Minima / 3, floored; zero unless the ANPP cabe em
    // tese and Minima is not zero.
    std::int64_t PrestacaoDeServicosDe = 0, PrestacaoDeServicosAte = 0;
    // Art. 89: período de prova 2 to 4 anos, fixed.

    bool ComSentenca = false; // the rest only when a sentença was given
    TVeredito Substituicao, Sursis;
    int PeriodoDeProvaDe = 0, PeriodoDeProvaAte = 0; // anos; when the sursis cabe em tese
    TRegimeInicial Regime;

    std::vector<TOutraLeitura> OutrasLeituras; // in the order of TLeitura, then of TMedida
};

TResultadoCabimento CalculaCabimento(const TCasoCabimento&);

// ---- texts -----------------------------------------------------------------

std::string_view NomeDaMedida(TMedida);
std::string_view TextoDoMotivo(TMotivoCabimento);
std::string_view TextoDaCondicao(TCondicaoCabimento);
// The fixed subjective requirements of a measure, listed beside a CabeEmTese, never judged.
std::vector<std::string_view> RequisitosSubjetivos(TMedida);
// The readings' names and their two values, for the window's choices and the memória.
std::string_view NomeDaLeitura(TLeitura);
std::string_view RotuloDaLeitura(TLeitura, int valor); // valor 0 the default, 1 the other
// The window's labels for the case's choices.
std::string_view RotuloDoConcurso(TConcurso);
std::string_view RotuloDaReincidencia(TReincidenciaCabimento);
std::string_view RotuloDaEspecie(TEspecie);

// The answer as the window shows and copies it; for a refusal, its message alone.
std::vector<std::string> LinhasCabimento(const TCasoCabimento&, const TResultadoCabimento&);
// The memória's lines: each row's arithmetic, the concurso, each measure with its reasons,
// conditions and requirements, the readings and their flips.
std::vector<std::string> DetalhesCabimento(const TCasoCabimento&, const TResultadoCabimento&);
// The rules and conventions behind every calculation, each with its law.
std::vector<std::string> RegrasCabimento();

} // namespace vereda
