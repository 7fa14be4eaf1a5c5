#include "calculo.h"

#include <iterator>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "../comum/texto.h"

namespace vereda {

namespace {

constexpr double MaximoMeses = CamposPena[CampoMeses].Maximo;
constexpr double MaximoDias = CamposPena[CampoDias].Maximo;

// Indexed by TRecusa.
constexpr std::string_view TextosRecusa[] = {
    "O número máximo de meses é 11.",
    "O número máximo de dias é 29.",
    "Será de 10 o mínimo de dias-multa.",
    "O máximo de dias-multa é 66.666 (Lei 11.343/06).",
    "Operação inválida!",
    "O resultado excede 999 anos e não pode ser continuado.",
};
static_assert(std::size(TextosRecusa) == RecusaContinuacao + 1, "one text for each refusal");

TFalhaCampo Falha(TRecusa recusa, TCampo campo) {
    return {TextoRecusa(recusa), campo, recusa};
}

// The value of the leading run of digits. Accumulated as a double so that an absurdly long
// run grows towards infinity instead of overflowing an integer.
double ValorDecimal(std::string_view texto) {
    double valor = 0;
    for (char c : texto) {
        if (!EhDigito(c))
            break;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

// Field texts come from masked fields, where every blank position reads as a space.
void TomaCampo(std::string_view texto, std::string& destino, double& valor) {
    destino.assign(texto);
    RemoveEspacos(destino);
    if (destino.empty())
        destino.push_back('0'); // not = "0": GCC 12 warns falsely of an overlap at -O3
    valor = ValorDecimal(destino);
}

std::optional<TFalhaCampo> ConfereMulta(TCalculo& c) {
    if (c.DiasMulta != 0 && c.DiasMulta < MinimoDiasMulta) {
        c.MultaAbaixoMinimo = true;
        return Falha(RecusaMultaMinima, CampoDiasMulta);
    }
    if (c.DiasMulta != 0 && c.DiasMulta > MaximoMulta) {
        c.MultaAcimaMaximo = true;
        return Falha(RecusaMultaMaxima, CampoDiasMulta);
    }
    return std::nullopt;
}

// The first character says what the fraction does; a sign is taken off the text, while a
// blank or a digit stays, since it belongs to the fraction.
void ClassificaSinal(TCalculo& c) {
    if (c.TextoOperacao.empty()) {
        c.OperacaoInvalida = true;
        return;
    }
    const char sinal = c.TextoOperacao.front();
    if (sinal == ' ' || (EhDigito(sinal) && sinal != '0')) {
        c.ModoComplemento = true;
        return;
    }
    switch (sinal) {
    case '*':
    case 'X':
    case 'x':
        c.ModoMultiplicacao = true;
        break;
    case '+':
    case '=':
        c.ModoSoma = true;
        break;
    case '-':
    case '_':
        break;
    default:
        c.OperacaoInvalida = true;
        return;
    }
    c.TextoOperacao.erase(0, 1);
}

void SeparaFracao(TCalculo& c) {
    const auto barra = c.TextoOperacao.find('/');
    if (barra == std::string::npos) {
        c.TextoNumerador.clear();
        c.TextoDenominador = c.TextoOperacao;
        return;
    }
    c.TextoNumerador.assign(c.TextoOperacao, 0, barra);
    c.TextoDenominador.assign(c.TextoOperacao, barra + 1);
}

void LeNumerador(TCalculo& c) {
    if (c.TextoNumerador.empty() || c.TextoNumerador == "0") {
        c.OperacaoInvalida = true;
        return;
    }
    c.Numerador = ValorDecimal(c.TextoNumerador);
}

// A multiplication by n/d is carried out as the addition of (n - d)/d of the quantity;
// with no denominator (or exactly "0") it multiplies by the whole number n.
void LeDenominador(TCalculo& c) {
    const bool semDenominador = c.TextoDenominador.empty() || c.TextoDenominador == "0";
    if (c.ModoMultiplicacao && semDenominador) {
        c.ModoSoma = true;
        c.Numerador -= 1;
        c.Denominador = 1;
        return;
    }
    c.Denominador = ValorDecimal(c.TextoDenominador);
    if (c.ModoMultiplicacao && c.Denominador != 0) {
        c.ModoSoma = true;
        c.Numerador -= c.Denominador;
    }
}

// A zero denominator cannot be divided by, and a subtraction of more than the whole would
// leave a negative sentence.
void ConfereFracao(TCalculo& c) {
    if (c.Denominador == 0)
        c.OperacaoInvalida = true;
    const bool subtracao = !c.ModoSoma && !c.ModoComplemento;
    if (subtracao && c.Numerador > c.Denominador)
        c.OperacaoInvalida = true;
}

// Doubles are exact enough here for everything the masked fields let through. The largest
// term is 999 years, 11 months and 29 days. The numerator that reaches AplicaFracao has two
// digits as typed, but up to 999 once the parser turns "x n/d" into (n - d)/d and an unsigned
// n/d into (d - n)/d; the fraction itself is at most 99/1, and "+ 99/1" makes the most of a
// quantity, 100 times it. Below 2^53 every whole number is a double, so the product is exact;
// the division and the sum then round by some 1e-8 of a day, far less than 1/999, the least
// distance from a fraction with a three-digit denominator to a whole number, so the days
// dropped are the ones exact arithmetic drops. The fine-days are a smaller quantity.
constexpr double MaiorAnos = CamposPena[CampoAnos].Maximo; // three digits in the years field
constexpr double MaiorPrazo = MaiorAnos * DiasPorAno + MaximoMeses * DiasPorMes + MaximoDias;
constexpr double MaiorNumerador = MaximoDenominador;
constexpr double MaiorFator = 1 + double(MaximoNumerador) / 1;
constexpr double LimiteExato =
    static_cast<double>(std::uint64_t{1} << std::numeric_limits<double>::digits);
static_assert(MaiorPrazo == 359999 && MaximoMulta < MaiorPrazo);
static_assert(MaiorPrazo * MaiorNumerador < LimiteExato && MaiorPrazo * MaiorFator < LimiteExato,
              "the sentence arithmetic would no longer be exact in doubles");

double AplicaFracao(const TCalculo& c, double quantidade, double& parcela) {
    parcela = (quantidade * c.Numerador) / c.Denominador;
    return c.ModoSoma ? quantidade + parcela : quantidade - parcela;
}

void EscrevePrazo(TCalculo& c, double anos, double meses, double dias) {
    c.Resultado.Anos = anos;
    c.Resultado.Meses = meses;
    c.Resultado.Dias = dias;
    if (PluralNaFrase(anos))
        c.UnidadeAnos = " anos";
    if (PluralNaFrase(meses))
        c.UnidadeMeses = " meses";
    if (PluralNaFrase(dias))
        c.UnidadeDias = " dias";
    c.ResAnos = FormataNumero(anos, 2);
    c.ResMeses = FormataNumero(meses, 2);
    c.ResDias = FormataNumero(dias, 2);
}

// Digits of a whole number, with "-" for any negative sign. Returns the end of the text.
char* EscreveInteiro(char* inicio, char* fim, double numero) {
    if (!(std::fabs(numero) < 1e18)) {
        // Beyond the fast path (or not finite): the exact decimal expansion.
        return std::to_chars(inicio, fim, numero, std::chars_format::fixed, 0).ptr;
    }
    char* p = inicio;
    if (std::signbit(numero))
        *p++ = '-';
    return std::to_chars(p, fim, static_cast<std::uint64_t>(std::fabs(numero))).ptr;
}

} // namespace

std::string_view TextoRecusa(TRecusa recusa) {
    return TextosRecusa[recusa];
}

bool MesmoPrazo(const TPena& a, const TPena& b) {
    return a.Anos == b.Anos && a.Meses == b.Meses && a.Dias == b.Dias;
}

bool MesmaPena(const TPena& a, const TPena& b) {
    return MesmoPrazo(a, b) && a.DiasMulta == b.DiasMulta;
}

TFormaPena FormaDaPena(const TPena& p) {
    const bool multa = p.DiasMulta != 0;
    const bool prazo = p.Anos != 0 || p.Meses != 0 || p.Dias != 0;
    return {prazo || !multa, multa};
}

TPena EntradaDe(const TCalculo& c) {
    return {c.Anos, c.Meses, c.Dias, c.DiasMulta};
}

TCampoNormalizado NormalizaCampo(std::string_view texto) {
    TCampoNormalizado campo;
    TomaCampo(texto, campo.Texto, campo.Valor);
    return campo;
}

std::optional<TFalhaCampo> LeCampos(TCalculo& c, std::string_view anos, std::string_view meses,
                                    std::string_view dias, std::string_view diasMulta) {
    TomaCampo(anos, c.TextoAnos, c.Anos);
    TomaCampo(meses, c.TextoMeses, c.Meses);
    if (c.Meses > MaximoMeses) {
        c.MesesExcedido = true;
        return Falha(RecusaMeses, CampoMeses);
    }
    TomaCampo(dias, c.TextoDias, c.Dias);
    if (c.Dias > MaximoDias) {
        c.DiasExcedido = true;
        return Falha(RecusaDias, CampoDias);
    }
    TomaCampo(diasMulta, c.TextoDiasMulta, c.DiasMulta);
    return ConfereMulta(c);
}

void LeOperacao(TCalculo& c, std::string_view operacao) {
    c.TextoOperacao.assign(operacao);
    ClassificaSinal(c);
    RemoveEspacos(c.TextoOperacao);
    SeparaFracao(c);
    LeNumerador(c);
    LeDenominador(c);
    ConfereFracao(c);
}

void CalculaPrazo(TCalculo& c) {
    if (c.ModoComplemento) {
        // The fraction of the term is the term less the rest of it; CalculaMulta relies on
        // the numerator stored here.
        c.Numerador = c.Denominador - c.Numerador;
    }
    c.TotalDias = c.Anos * DiasPorAno + c.Meses * DiasPorMes + c.Dias;
    c.ResultadoDias = AplicaFracao(c, c.TotalDias, c.ParcelaDias);
    const double anos = std::trunc(c.ResultadoDias / DiasPorAno);
    double resto = c.ResultadoDias - anos * DiasPorAno;
    const double meses = std::trunc(resto / DiasPorMes);
    resto = resto - meses * DiasPorMes;
    EscrevePrazo(c, anos, meses, std::trunc(resto));
}

void CalculaMulta(TCalculo& c) {
    c.ResultadoMultaBruto = AplicaFracao(c, c.DiasMulta, c.ParcelaMulta);
    c.ResultadoMulta = c.ResultadoMultaBruto;
    // The cap is applied without a word: a result above the largest fine the law allows
    // is written as that largest fine, and no message tells the user it was cut.
    if (c.ResultadoMulta > MaximoMulta)
        c.ResultadoMulta = MaximoMulta;
    c.ResultadoMulta = std::trunc(c.ResultadoMulta);
    c.Resultado.DiasMulta = c.ResultadoMulta;
    // The word follows the number as it is written, after the fraction is dropped.
    if (PluralNaFrase(c.ResultadoMulta))
        c.UnidadeDiasMulta = " dias-multa";
    c.ResDiasMulta = FormataNumero(c.ResultadoMulta, 3);
}

std::string FormataNumero(double numero, int largura) {
    char digitos[400]; // room for the widest double written in full
    const char* fim = EscreveInteiro(digitos, digitos + sizeof digitos, numero);
    const auto tamanho = static_cast<int>(fim - digitos);
    std::string texto;
    if (largura > tamanho)
        texto.assign(static_cast<std::size_t>(largura - tamanho), ' ');
    texto.append(digitos, static_cast<std::size_t>(tamanho));
    return texto;
}

std::string MontaResultado(const TCalculo& c) {
    const TFormaPena forma = FormaDaPena(EntradaDe(c));
    std::string frase;
    frase.reserve(64);
    if (forma.Prazo) {
        frase.append(c.ResAnos).append(c.UnidadeAnos).append(", ");
        frase.append(c.ResMeses).append(c.UnidadeMeses).append(" e ");
        frase.append(c.ResDias).append(c.UnidadeDias);
    }
    if (forma.Prazo && forma.Multa)
        frase.append(", e ");
    if (forma.Multa)
        frase.append(c.ResDiasMulta).append(c.UnidadeDiasMulta);
    return frase;
}

std::optional<TRecusa> PreparaContinuacao(TCalculo& c) {
    std::string anos = c.ResAnos;
    RemoveEspacos(anos);
    if (anos.size() > LarguraCampoAnos)
        return RecusaContinuacao;
    for (std::string* texto : {&c.ResAnos, &c.ResMeses, &c.ResDias, &c.ResDiasMulta})
        RemoveEspacos(*texto);
    return std::nullopt;
}

TRespostaCalculo Calcula(TCalculo& c, std::string_view anos, std::string_view meses,
                         std::string_view dias, std::string_view diasMulta,
                         std::string_view operacao) {
    c = TCalculo{};
    if (const auto falha = LeCampos(c, anos, meses, dias, diasMulta))
        return {false, std::string(falha->Mensagem), falha->Campo, falha->Recusa};
    LeOperacao(c, operacao);
    if (c.OperacaoInvalida)
        return {false, std::string(TextoRecusa(RecusaOperacao)), CampoOperacao, RecusaOperacao};
    CalculaPrazo(c);
    CalculaMulta(c);
    return {true, MontaResultado(c), CampoAnos};
}

} // namespace vereda
