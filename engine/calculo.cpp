#include "calculo.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vereda {

namespace {

constexpr double DiasPorAno = 360;
constexpr double DiasPorMes = 30;
constexpr double MaximoMeses = 11;
constexpr double MaximoDias = 29;
constexpr double MinimoMulta = 10;
constexpr double MaximoMulta = 66666;

constexpr std::string_view MensagemMeses = "O número máximo de meses é 11.";
constexpr std::string_view MensagemDias = "O número máximo de dias é 29.";
constexpr std::string_view MensagemMultaMinima = "Será de 10 o mínimo de dias-multa.";
constexpr std::string_view MensagemMultaMaxima = "O máximo de dias-multa é 66.666 (Lei 11.343/06).";
constexpr std::string_view MensagemOperacao = "Operação inválida!";

bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

// The value of the leading run of digits. Accumulated as a double so that an absurdly long
// run grows towards infinity instead of overflowing an integer.
double ValorDecimal(std::string_view texto) {
    double valor = 0;
    for (char c : texto) {
        if (!EhDigito(c)) {
            break;
        }
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

void RemoveEspacos(std::string& texto) {
    std::erase(texto, ' ');
}

// Field texts come from masked fields, where every blank position reads as a space.
void TomaCampo(std::string_view texto, std::string& destino, double& valor) {
    destino.assign(texto);
    RemoveEspacos(destino);
    if (destino.empty()) {
        destino = "0";
    }
    valor = ValorDecimal(destino);
}

std::optional<TFalhaCampo> ConfereMulta(TCalculo& c) {
    if (c.DiasMulta != 0 && c.DiasMulta < MinimoMulta) {
        c.MultaAbaixoMinimo = true;
        return TFalhaCampo{MensagemMultaMinima, CampoDiasMulta};
    }
    if (c.DiasMulta != 0 && c.DiasMulta > MaximoMulta) {
        c.MultaAcimaMaximo = true;
        return TFalhaCampo{MensagemMultaMaxima, CampoDiasMulta};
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
    if (c.Denominador == 0) {
        c.OperacaoInvalida = true;
    }
    const bool subtracao = !c.ModoSoma && !c.ModoComplemento;
    if (subtracao && c.Numerador > c.Denominador) {
        c.OperacaoInvalida = true;
    }
}

double AplicaFracao(const TCalculo& c, double quantidade, double& parcela) {
    parcela = (quantidade * c.Numerador) / c.Denominador;
    return c.ModoSoma ? quantidade + parcela : quantidade - parcela;
}

void EscrevePrazo(TCalculo& c, double anos, double meses, double dias) {
    if (anos > 1) {
        c.UnidadeAnos = " anos";
    }
    if (meses > 1) {
        c.UnidadeMeses = " meses";
    }
    if (dias > 1) {
        c.UnidadeDias = " dias";
    }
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
    if (std::signbit(numero)) {
        *p++ = '-';
    }
    return std::to_chars(p, fim, static_cast<std::uint64_t>(std::fabs(numero))).ptr;
}

} // namespace

void ZeraCalculo(TCalculo& c) {
    for (std::string* texto : {&c.TextoAnos, &c.TextoMeses, &c.TextoDias, &c.TextoDiasMulta,
                               &c.TextoOperacao, &c.TextoNumerador, &c.TextoDenominador, &c.ResAnos,
                               &c.ResMeses, &c.ResDias, &c.ResDiasMulta}) {
        texto->clear();
    }
    c.UnidadeAnos = " ano";
    c.UnidadeMeses = " mês";
    c.UnidadeDias = " dia";
    c.UnidadeDiasMulta = " dia-multa";
    for (double* numero :
         {&c.Anos, &c.Meses, &c.Dias, &c.DiasMulta, &c.Numerador, &c.Denominador, &c.TotalDias,
          &c.ParcelaDias, &c.ResultadoDias, &c.ParcelaMulta, &c.ResultadoMulta}) {
        *numero = 0;
    }
    for (bool* flag :
         {&c.MesesExcedido, &c.DiasExcedido, &c.MultaAbaixoMinimo, &c.MultaAcimaMaximo,
          &c.ModoComplemento, &c.ModoSoma, &c.ModoMultiplicacao, &c.OperacaoInvalida}) {
        *flag = false;
    }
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
        return TFalhaCampo{MensagemMeses, CampoMeses};
    }
    TomaCampo(dias, c.TextoDias, c.Dias);
    if (c.Dias > MaximoDias) {
        c.DiasExcedido = true;
        return TFalhaCampo{MensagemDias, CampoDias};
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
    c.ResultadoMulta = AplicaFracao(c, c.DiasMulta, c.ParcelaMulta);
    if (c.ResultadoMulta > MaximoMulta) {
        c.ResultadoMulta = MaximoMulta;
    }
    c.ResultadoMulta = std::trunc(c.ResultadoMulta);
    // The word follows the number as it is written, after the fraction is dropped.
    if (c.ResultadoMulta > 1) {
        c.UnidadeDiasMulta = " dias-multa";
    }
    c.ResDiasMulta = FormataNumero(c.ResultadoMulta, 3);
}

std::string FormataNumero(double numero, int largura) {
    char digitos[400]; // room for the widest double written in full
    const char* fim = EscreveInteiro(digitos, digitos + sizeof digitos, numero);
    const auto tamanho = static_cast<int>(fim - digitos);
    std::string texto;
    if (largura > tamanho) {
        texto.assign(static_cast<std::size_t>(largura - tamanho), ' ');
    }
    texto.append(digitos, static_cast<std::size_t>(tamanho));
    return texto;
}

std::string MontaResultado(const TCalculo& c) {
    const bool temPrazo = c.Anos != 0 || c.Meses != 0 || c.Dias != 0;
    const bool temMulta = c.DiasMulta != 0;
    std::string frase;
    frase.reserve(64);
    if (temPrazo || !temMulta) {
        frase.append(c.ResAnos).append(c.UnidadeAnos).append(", ");
        frase.append(c.ResMeses).append(c.UnidadeMeses).append(" e ");
        frase.append(c.ResDias).append(c.UnidadeDias);
    }
    if (temPrazo && temMulta) {
        frase.append(", e ");
    }
    if (temMulta) {
        frase.append(c.ResDiasMulta).append(c.UnidadeDiasMulta);
    }
    return frase;
}

TRespostaCalculo Calcula(TCalculo& c, std::string_view anos, std::string_view meses,
                         std::string_view dias, std::string_view diasMulta,
                         std::string_view operacao) {
    ZeraCalculo(c);
    if (const auto falha = LeCampos(c, anos, meses, dias, diasMulta)) {
        return {false, std::string(falha->Mensagem), falha->Campo};
    }
    LeOperacao(c, operacao);
    if (c.OperacaoInvalida) {
        return {false, std::string(MensagemOperacao), CampoOperacao};
    }
    CalculaPrazo(c);
    CalculaMulta(c);
    return {true, MontaResultado(c), CampoAnos};
}

std::string MontaPena(double anos, double meses, double dias, double diasMulta) {
    TCalculo c;
    ZeraCalculo(c);
    c.Anos = anos;
    c.Meses = meses;
    c.Dias = dias;
    c.DiasMulta = diasMulta;
    EscrevePrazo(c, anos, meses, dias);
    if (diasMulta > 1) {
        c.UnidadeDiasMulta = " dias-multa";
    }
    c.ResDiasMulta = FormataNumero(diasMulta, 3);
    return MontaResultado(c);
}

} // namespace vereda
