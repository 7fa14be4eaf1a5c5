// CalculaTermino on four arbitrary texts and a current year. The answer is an end date
// that is a real day of 0001..9999 written dd/mm/yyyy, or one of the two refusals with no
// date, or ErroConversao with one of its two messages; nothing else escapes.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "propriedade.h"
#include "sentenca/termino.h"

using namespace std::chrono;

namespace {

bool Digitos(std::string_view texto) {
    if (texto.empty())
        return false;
    for (char c : texto)
        if (c < '0' || c > '9')
            return false;
    return true;
}

unsigned Numero(std::string_view texto) {
    unsigned valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

// "dd/mm/yyyy" naming a real day.
sys_days LeTextoData(const std::string& texto) {
    CONFERE(texto.size() == 10 && texto[2] == '/' && texto[5] == '/');
    const std::string_view t = texto;
    CONFERE(Digitos(t.substr(0, 2)) && Digitos(t.substr(3, 2)) && Digitos(t.substr(6, 4)));
    const year_month_day data{year{int(Numero(t.substr(6, 4)))}, month{Numero(t.substr(3, 2))},
                              day{Numero(t.substr(0, 2))}};
    CONFERE(data.ok() && data.year() >= year{1});
    return sys_days{data};
}

// A plain count, as a user types it in a term field: one to three digits, nothing else.
bool Contagem(std::string_view texto, unsigned& valor) {
    if (!Digitos(texto) || texto.size() > 3)
        return false;
    valor = Numero(texto);
    return true;
}

// With a plain start date and plain counts the end lies between the day before the start
// and a bound that no calendar can pass.
void ConfereIntervalo(const std::string& inicio, const std::string& anos, const std::string& meses,
                      const std::string& dias, sys_days fim) {
    unsigned a = 0, m = 0, d = 0;
    if (!Contagem(anos, a) || !Contagem(meses, m) || !Contagem(dias, d))
        return;
    const std::string_view t = inicio;
    if (t.size() != 10 || t[2] != '/' || t[5] != '/' || !Digitos(t.substr(0, 2)) ||
        !Digitos(t.substr(3, 2)) || !Digitos(t.substr(6, 4)))
        return;
    const sys_days comeco = LeTextoData(inicio);
    CONFERE(fim >= comeco - days{1});
    CONFERE(fim < comeco + days{d + 31 * m + 366 * a});
    CONFERE(fim >= comeco + days{d + 28 * m + 365 * a} - days{1});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider provedor(dados, tamanho);
    const std::string inicio = ProximoTexto(provedor, 64);
    const std::string anos = ProximoTexto(provedor, 64);
    const std::string meses = ProximoTexto(provedor, 64);
    const std::string dias = ProximoTexto(provedor, 64);
    // The clock gives the current year; any year of the calendar may be today.
    int anoAtual = 2026;
    const std::string ano = provedor.ConsumeRemainingBytesAsString();
    if (!ano.empty())
        anoAtual = int(Numero(ano) % 9999) + 1;
    // Every outcome comes back in the answer; nothing is raised.
    const vereda::TTermino t = vereda::CalculaTermino(inicio, anos, meses, dias, anoAtual);
    switch (t.Resultado) {
    case vereda::rtCalculado:
        ConfereIntervalo(inicio, anos, meses, dias, LeTextoData(t.TextoData));
        break;
    case vereda::rtInicioInvalido:
    case vereda::rtSemPrazo:
        CONFERE(t.TextoData.empty());
        break;
    case vereda::rtErroConversao: {
        // The message was a C string: a text holding a NUL shows up to it.
        const std::string invalida = "'" + inicio + "' is not a valid date";
        CONFERE(t.TextoData.empty());
        CONFERE(t.Mensagem == invalida.substr(0, invalida.find('\0')) ||
                t.Mensagem == "Invalid argument to date encode");
        break;
    }
    default:
        CONFERE(false);
    }
    return 0;
}
