#include "termino.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

#include "../comum/texto.h"

namespace vereda {

using namespace std::chrono;

namespace {

constexpr char Branco = ' ';
constexpr const char* ForaDoCalendario = "Invalid argument to date encode";
constexpr int PrimeiroAno = 1;
constexpr int UltimoAno = 9999;
constexpr sys_days PrimeiroDia{year{PrimeiroAno} / January / 1};
constexpr sys_days UltimoDia{year{UltimoAno} / December / 31};
// Months counted from January of the year 0: the calendar's months are [12, 120000).
constexpr std::int64_t kMesesAteAno10000 = (UltimoAno + 1LL) * 12;

// ---- integers ------------------------------------------------------------

// base is 10 or 16; gives [0, base) or -1.
int ValorDigito(char c, int base) {
    int valor = base;
    if (c >= '0' && c <= '9')
        valor = c - '0';
    else if (c >= 'a' && c <= 'f')
        valor = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        valor = c - 'A' + 10;
    return valor < base ? valor : -1;
}

// Length of the hexadecimal prefix ("$", "x", "X", "0x", "0X") at pos, 0 when none.
std::size_t PrefixoHexadecimal(std::string_view texto, std::size_t pos) {
    if (pos < texto.size() && (texto[pos] == '$' || texto[pos] == 'x' || texto[pos] == 'X'))
        return 1;
    if (pos + 1 < texto.size() && texto[pos] == '0' &&
        (texto[pos + 1] == 'x' || texto[pos + 1] == 'X'))
        return 2;
    return 0;
}

// A conversion that stopped at pos (0-based) keeps what it read, without the sign. The one
// magnitude that does not fit, 2147483648 read after a "-", wraps to -2147483648.
TConversaoInteiro Parada(std::int64_t lido, std::size_t pos) {
    return {static_cast<std::int32_t>(lido), pos + 1};
}

// ---- dates ---------------------------------------------------------------

// The day that three numbers name, when it lies in the calendar. std::chrono::year holds
// only [-32767, 32767] and month and day only [0, 255], so wider numbers are refused before
// they are narrowed; ok() then checks the month and the day against the month's length.
std::optional<year_month_day> DataDoCalendario(int ano, unsigned mes, unsigned dia) {
    if (ano < PrimeiroAno || ano > UltimoAno || mes > 12 || dia > 31)
        return std::nullopt;
    const year_month_day data{year{ano}, month{mes}, day{dia}}; // [1, 9999], [0, 12], [0, 31]
    if (!data.ok())
        return std::nullopt;
    return data;
}

// ---- date texts ----------------------------------------------------------

struct TNumeroData {
    int Valor;   // [0, 9999]
    int Digitos; // >= 1; leading zeros count
};

void PulaBrancos(std::string_view texto, std::size_t& pos) {
    while (pos < texto.size() && texto[pos] == Branco)
        ++pos;
}

bool Aceita(std::string_view texto, std::size_t& pos, char c) {
    if (pos >= texto.size() || texto[pos] != c)
        return false;
    ++pos;
    return true;
}

// Blanks, then digits while the value is below 1000, so never more than 9999.
std::optional<TNumeroData> LeNumero(std::string_view texto, std::size_t& pos) {
    PulaBrancos(texto, pos);
    TNumeroData numero{0, 0};
    while (pos < texto.size() && EhDigito(texto[pos]) && numero.Valor < 1000) {
        numero.Valor = numero.Valor * 10 + (texto[pos] - '0');
        ++numero.Digitos;
        ++pos;
    }
    if (numero.Digitos == 0)
        return std::nullopt;
    return numero;
}

// A short year falls in the hundred years that begin fifty years before the current one.
// Any int may be the current year; a window beyond the calendar gives the year 0, which
// is outside it too.
int JanelaDoSeculo(int ano, int anoAtual) {
    // ano: [0, 99]; anoAtual: any int, so base, [INT_MIN - 50, INT_MAX - 50], needs 64 bits.
    const std::int64_t base = static_cast<std::int64_t>(anoAtual) - 50;
    std::int64_t resultado = ano + base / 100 * 100; // [base - 99, base + 198]
    if (resultado < base)
        resultado += 100; // [base, base + 198]
    if (resultado < PrimeiroAno || resultado > UltimoAno)
        return 0;
    return static_cast<int>(resultado); // [1, 9999]
}

// Any int: the current year when the text gives none, otherwise [0, 9999].
std::optional<int> LeAno(std::string_view texto, std::size_t& pos, int anoAtual) {
    if (!Aceita(texto, pos, '/'))
        return anoAtual;
    const auto ano = LeNumero(texto, pos);
    if (!ano)
        return std::nullopt;
    if (ano->Digitos <= 2)
        return JanelaDoSeculo(ano->Valor, anoAtual);
    return ano->Valor;
}

std::optional<year_month_day> LeData(std::string_view texto, int anoAtual) {
    std::size_t pos = 0;
    const auto dia = LeNumero(texto, pos);
    PulaBrancos(texto, pos);
    if (!dia || !Aceita(texto, pos, '/'))
        return std::nullopt;
    const auto mes = LeNumero(texto, pos);
    if (!mes)
        return std::nullopt;
    PulaBrancos(texto, pos);
    const auto ano = LeAno(texto, pos, anoAtual);
    if (!ano)
        return std::nullopt;
    PulaBrancos(texto, pos);
    Aceita(texto, pos, '/');
    PulaBrancos(texto, pos);
    if (pos != texto.size())
        return std::nullopt;
    return DataDoCalendario(*ano, static_cast<unsigned>(mes->Valor),
                            static_cast<unsigned>(dia->Valor));
}

// ---- calendar ------------------------------------------------------------

year_month_day Decompoe(sys_days data) {
    if (data < PrimeiroDia || data > UltimoDia)
        throw ErroConversao(ForaDoCalendario);
    return year_month_day{data};
}

// Months counted in 64 bits, so that any 32-bit count of years or months is safe.
sys_days SomaMesesLongo(sys_days data, std::int64_t meses) {
    // meses: [INT32_MIN * 12, INT32_MAX * 12], a 32-bit count of years in months.
    const year_month_day ymd = Decompoe(data); // year [1, 9999]
    const std::int64_t total = static_cast<int>(ymd.year()) * 12LL +
                               (static_cast<unsigned>(ymd.month()) - 1) + meses; // |total| < 2^35
    if (total < 12 || total >= kMesesAteAno10000)
        throw ErroConversao(ForaDoCalendario);
    // total: [12, 119999]
    const year ano{static_cast<int>(total / 12)};                           // [1, 9999]
    const month mes{static_cast<unsigned>(total % 12 + 1)};                 // [1, 12]
    const day ultimo = year_month_day_last{ano, month_day_last{mes}}.day(); // [28, 31]
    return sys_days{ano / mes / std::min(ymd.day(), ultimo)};
}

int AnoDoRelogio() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &agora);
#else
    localtime_r(&agora, &local);
#endif
    return local.tm_year + 1900;
}

// ---- the term ------------------------------------------------------------

std::string_view Pedaco(std::string_view texto, std::size_t inicio, std::size_t tamanho) {
    return inicio < texto.size() ? texto.substr(inicio, tamanho) : std::string_view{};
}

// A value outside [0, 65535] must fail, not wrap into a valid 16-bit number.
std::uint16_t ParaDezesseisBits(std::int32_t valor) {
    return valor >= 0 && valor <= 0xFFFF ? static_cast<std::uint16_t>(valor) : 0;
}

// Checks the pieces by position; the codes are ignored, so "1 " reads as 1.
bool InicioValido(std::string_view inicio) {
    const auto dia = ConverteInteiro(Pedaco(inicio, 0, 2)).Valor;
    const auto mes = ConverteInteiro(Pedaco(inicio, 3, 2)).Valor;
    const auto ano = ConverteInteiro(Pedaco(inicio, 6, 4)).Valor;
    return DataValida(ParaDezesseisBits(ano), ParaDezesseisBits(mes), ParaDezesseisBits(dia));
}

struct TPrazo {
    TConversaoInteiro Anos, Meses, Dias;
};

// A "-" before the digits makes a negative value even where the reading stopped early:
// "-1 " reads 1 without its sign, and must not add a year.
bool Negativo(std::string_view texto, const TConversaoInteiro& lido) {
    const std::size_t pos = texto.find_first_not_of(Branco);
    const bool sinal = pos != std::string_view::npos && texto[pos] == '-';
    return lido.Valor < 0 || (sinal && lido.Valor != 0);
}

bool PrazoNegativo(const TPrazo& p, std::string_view anos, std::string_view meses,
                   std::string_view dias) {
    return Negativo(anos, p.Anos) || Negativo(meses, p.Meses) || Negativo(dias, p.Dias);
}

// Nothing read cleanly, or nothing to add.
bool PrazoRejeitado(const TPrazo& p) {
    const bool nenhumLido = p.Anos.Codigo != 0 && p.Meses.Codigo != 0 && p.Dias.Codigo != 0;
    const bool nadaASomar = p.Anos.Valor == 0 && p.Meses.Valor == 0 && p.Dias.Valor == 0;
    return nenhumLido || nadaASomar;
}

// Days first, then months, then years: the order decides where a month end is clamped.
sys_days SomaPrazo(sys_days data, const TPrazo& p) {
    if (p.Dias.Valor > 0)
        data = SomaDias(data, p.Dias.Valor);
    if (p.Meses.Valor > 0)
        data = SomaMeses(data, p.Meses.Valor);
    if (p.Anos.Valor > 0)
        data = SomaAnos(data, p.Anos.Valor);
    return data;
}

} // namespace

ErroConversao::ErroConversao(std::string mensagem) : Mensagem(std::move(mensagem)) {}

const char* ErroConversao::what() const noexcept {
    return Mensagem.c_str();
}

// The Gregorian calendar repeats every 400 years, and ano % 400, in [-399, 399], lies within
// what std::chrono::year holds, which an arbitrary int does not.
bool AnoBissexto(int ano) {
    return year{ano % 400}.is_leap();
}

unsigned DiasNoMes(int ano, unsigned mes) {
    if (mes < 1 || mes > 12)
        return 0;
    const year_month_day_last ultimo{year{ano % 400}, month_day_last{month{mes}}};
    return static_cast<unsigned>(ultimo.day()); // [28, 31]
}

bool DataValida(std::uint16_t ano, std::uint16_t mes, std::uint16_t dia) {
    return DataDoCalendario(ano, mes, dia).has_value();
}

TConversaoInteiro ConverteInteiro(std::string_view texto) {
    std::size_t pos = texto.find_first_not_of(Branco);
    if (pos == std::string_view::npos)
        return {0, texto.size() + 1};
    const bool negativo = texto[pos] == '-';
    if (negativo || texto[pos] == '+')
        ++pos;
    const std::size_t prefixo = PrefixoHexadecimal(texto, pos);
    const int base = prefixo != 0 ? 16 : 10;
    pos += prefixo;
    const std::size_t primeiroDigito = pos;
    const std::int64_t limite = negativo ? 2147483648LL : 2147483647LL;
    std::int64_t lido = 0; // [0, limite]; lido * 16 + 15 stays far inside 64 bits
    for (; pos < texto.size(); ++pos) {
        const int digito = ValorDigito(texto[pos], base);
        if (digito < 0 || lido * base + digito > limite)
            return Parada(lido, pos);
        lido = lido * base + digito;
    }
    if (pos == primeiroDigito)
        return {0, pos + 1};
    return {static_cast<std::int32_t>(negativo ? -lido : lido), 0};
}

sys_days TextoParaData(std::string_view texto, int anoAtual) {
    const auto data = LeData(texto, anoAtual);
    if (!data)
        throw ErroConversao("'" + std::string(texto) + "' is not a valid date");
    return sys_days{*data};
}

sys_days TextoParaData(std::string_view texto) {
    return TextoParaData(texto, AnoDoRelogio());
}

sys_days SomaDias(sys_days data, std::int32_t dias) {
    return data + days{dias};
}

sys_days SomaMeses(sys_days data, std::int32_t meses) {
    return SomaMesesLongo(data, meses);
}

sys_days SomaAnos(sys_days data, std::int32_t anos) {
    return SomaMesesLongo(data, static_cast<std::int64_t>(anos) * 12);
}

std::string DataParaTexto(sys_days data) {
    const year_month_day ymd = Decompoe(data); // year [1, 9999]: always four digits
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return texto;
}

TTermino CalculaTermino(std::string_view inicio, std::string_view anos, std::string_view meses,
                        std::string_view dias, int anoAtual) {
    TTermino termino;
    if (!InicioValido(inicio)) {
        termino.Resultado = rtInicioInvalido;
        return termino;
    }
    try {
        const sys_days partida = TextoParaData(inicio, anoAtual);
        const TPrazo prazo{ConverteInteiro(anos), ConverteInteiro(meses), ConverteInteiro(dias)};
        // A negative length is no term at all: refuse it before any date arithmetic.
        if (PrazoNegativo(prazo, anos, meses, dias))
            return termino;
        // A step that leaves the calendar fails even when the term is then refused.
        const sys_days fim = SomaPrazo(partida, prazo);
        if (PrazoRejeitado(prazo))
            return termino;
        // Only the last day has to lie within the calendar; DataParaTexto raises otherwise.
        termino.TextoData = DataParaTexto(SomaDias(fim, -1));
        termino.Resultado = rtCalculado;
        termino.Inicio = partida;
        termino.Anos = prazo.Anos.Valor;
        termino.Meses = prazo.Meses.Valor;
        termino.Dias = prazo.Dias.Valor;
    } catch (const ErroConversao& erro) {
        termino.Resultado = rtErroConversao;
        termino.Mensagem = erro.what();
    }
    return termino;
}

TTermino CalculaTermino(std::string_view inicio, std::string_view anos, std::string_view meses,
                        std::string_view dias) {
    return CalculaTermino(inicio, anos, meses, dias, AnoDoRelogio());
}

} // namespace vereda
