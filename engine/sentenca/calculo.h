// The sentence calculation: a custodial term (years, months, days) and a number of
// fine-days changed by a fraction, written back as one Portuguese sentence.
// A year counts 360 days and a month 30; fractions of a day are dropped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "campos_pena.h"

namespace vereda {

// The sentence's calendar: a year of 360 days and a month of 30, in every fraction of a pena.
inline constexpr double DiasPorAno = 360;
inline constexpr double DiasPorMes = 30;
// No fine-days result passes this: the largest fine of Lei 11.343/06 raised to its maximum.
inline constexpr double MaximoMulta = CamposPena[3].Maximo;

// A term and its fine-days as numbers.
struct TPena {
    double Anos = 0;
    double Meses = 0;
    double Dias = 0;
    double DiasMulta = 0;
};

bool MesmoPrazo(const TPena& a, const TPena& b);
bool MesmaPena(const TPena& a, const TPena& b);

// The sentence's shape: the term unless only fine-days were entered, the fine-days when there
// are any. Both the result sentence and the memory's arithmetic follow it.
struct TFormaPena {
    bool Prazo;
    bool Multa;
};
TFormaPena FormaDaPena(const TPena& entrada);

// The result sentences put the unit word in the plural only above 1 ("0 dia", "1 dia",
// "2 dias"), and the main window's texts have always read so.
constexpr bool PluralNaFrase(double valor) {
    return valor > 1;
}

// Everything about the latest calculation. The main window owns one for the life of the
// program; every Calcula resets it (to TCalculo{}) and fills it again, and the window's
// commands read the normalised input texts and the result texts back afterwards.
struct TCalculo {
    // Input texts, spaces removed; the operation also without its sign character.
    std::string TextoAnos;
    std::string TextoMeses;
    std::string TextoDias;
    std::string TextoDiasMulta;
    std::string TextoOperacao;
    std::string TextoNumerador;
    std::string TextoDenominador;

    // Values of the inputs, and the working values in days.
    double Anos = 0;
    double Meses = 0;
    double Dias = 0;
    double DiasMulta = 0;
    double Numerador = 0;
    double Denominador = 0;
    double TotalDias = 0;
    double ParcelaDias = 0;
    double ResultadoDias = 0;
    double ParcelaMulta = 0;
    double ResultadoMultaBruto = 0; // before the cap and the dropped fraction
    double ResultadoMulta = 0;

    // Result numbers as written (right-aligned) and the unit word after each.
    std::string ResAnos;
    std::string ResMeses;
    std::string ResDias;
    std::string ResDiasMulta;
    std::string UnidadeAnos = " ano";
    std::string UnidadeMeses = " mês";
    std::string UnidadeDias = " dia";
    std::string UnidadeDiasMulta = " dia-multa";
    // The same result as numbers, so that no reader parses the padded texts back.
    TPena Resultado;

    // Broken limits and the operation's mode.
    bool MesesExcedido = false;
    bool DiasExcedido = false;
    bool MultaAbaixoMinimo = false;
    bool MultaAcimaMaximo = false;
    bool ModoComplemento = false;
    bool ModoSoma = false;
    bool ModoMultiplicacao = false;
    bool OperacaoInvalida = false;
};

// The five input fields, in the order a calculation takes them.
enum TCampo { CampoAnos, CampoMeses, CampoDias, CampoDiasMulta, CampoOperacao };

// Every refusal the sentence calculation can give, in the order the checks run: the four
// limits of the numeric fields, the operation, and carrying a result back that its fields
// cannot hold.
enum TRecusa {
    RecusaMeses,
    RecusaDias,
    RecusaMultaMinima,
    RecusaMultaMaxima,
    RecusaOperacao,
    RecusaContinuacao
};

// The message the user reads for a refusal: the one place where these texts are written.
std::string_view TextoRecusa(TRecusa recusa);

// What Calcula gives back: the sentence, or the message and the field at fault.
struct TRespostaCalculo {
    bool Sucesso = false;
    std::string Texto;
    TCampo Campo = CampoAnos;     // meaningful only when Sucesso is false
    TRecusa Recusa = RecusaMeses; // likewise
};

// A broken limit of one of the numeric fields.
struct TFalhaCampo {
    std::string_view Mensagem; // TextoRecusa(Recusa)
    TCampo Campo;
    TRecusa Recusa;
};

// A field text with its spaces removed ("0" when nothing is left) and its value.
struct TCampoNormalizado {
    std::string Texto;
    double Valor = 0;
};

// The entered term and fine-days, as the record read them.
TPena EntradaDe(const TCalculo& calculo);

// Never fails: a text that is not a plain run of digits is worth its leading run of
// digits, or 0 when it has none.
TCampoNormalizado NormalizaCampo(std::string_view texto);

// Takes the four numeric texts in field order and stops at the first broken limit.
std::optional<TFalhaCampo> LeCampos(TCalculo& calculo, std::string_view anos,
                                    std::string_view meses, std::string_view dias,
                                    std::string_view diasMulta);

// Parses the operation into mode, numerator and denominator; the caller tests
// OperacaoInvalida afterwards.
void LeOperacao(TCalculo& calculo, std::string_view operacao);

void CalculaPrazo(TCalculo& calculo);
void CalculaMulta(TCalculo& calculo);

// A whole number in decimal, "-" before any negative one (negative zero included),
// padded on the left with spaces to the width; a longer text is not cut.
std::string FormataNumero(double numero, int largura);

std::string MontaResultado(const TCalculo& calculo);

// The widest years result that Continua o mesmo cálculo carries back: the ANOS field
// holds three characters.
constexpr std::size_t LarguraCampoAnos = CamposPena[0].Largura;

// Continua o mesmo cálculo: the result texts lose their padding, ready to be the next
// inputs. A years result wider than its field would come back cut, so it is refused and
// the record is left as it was.
std::optional<TRecusa> PreparaContinuacao(TCalculo& calculo);

// The whole run, from the five raw field texts to the sentence or a message.
TRespostaCalculo Calcula(TCalculo& calculo, std::string_view anos, std::string_view meses,
                         std::string_view dias, std::string_view diasMulta,
                         std::string_view operacao);

} // namespace vereda
