// The last day of a term on the real calendar: the start date plus days, months and
// years, minus one day. Dates run from 01/01/0001 to 31/12/9999.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace vereda {

// rtErroConversao: a date text that cannot be read, or a step that leaves the calendar;
// Mensagem then says which, as ErroConversao would.
enum TResultadoTermino { rtCalculado, rtInicioInvalido, rtSemPrazo, rtErroConversao };

// A date text that cannot be read, or a date that leaves the calendar's range.
class ErroConversao : public std::exception {
public:
    explicit ErroConversao(std::string mensagem);
    const char* what() const noexcept override;

private:
    std::string Mensagem;
};

// The outcome and, for rtCalculado, what was read: the start date and the term as numbers,
// so that the memory of calculations takes the answer as it is.
struct TTermino {
    TResultadoTermino Resultado = rtSemPrazo;
    std::string TextoData; // filled only for rtCalculado
    std::string Mensagem;  // filled only for rtErroConversao
    std::chrono::sys_days Inicio{};
    int Anos = 0;
    int Meses = 0;
    int Dias = 0;
};

// Codigo is 0 when the whole text was read, otherwise the 1-based position of the
// first character not read (one past the end when the text ended before any digit).
struct TConversaoInteiro {
    std::int32_t Valor;
    std::size_t Codigo;
};

// Years are ints, as std::chrono::year takes them; months and days are unsigned, as
// std::chrono::month and std::chrono::day take them. Any int is a year here; the calendar's
// range applies only where a date is made.
bool AnoBissexto(int ano);
unsigned DiasNoMes(int ano, unsigned mes); // 0 for a month outside 1..12

// The start date's pieces arrive as unsigned 16-bit numbers, each in [0, 65535]; true when
// they name a day of 01/01/0001..31/12/9999.
bool DataValida(std::uint16_t ano, std::uint16_t mes, std::uint16_t dia);

TConversaoInteiro ConverteInteiro(std::string_view texto);

// "dd/mm/aaaa"; a year of one or two digits falls in the 100 years from anoAtual - 50.
std::chrono::sys_days TextoParaData(std::string_view texto, int anoAtual);
std::chrono::sys_days TextoParaData(std::string_view texto);

std::chrono::sys_days SomaDias(std::chrono::sys_days data, std::int32_t dias);
std::chrono::sys_days SomaMeses(std::chrono::sys_days data, std::int32_t meses);
std::chrono::sys_days SomaAnos(std::chrono::sys_days data, std::int32_t anos);

// Raises ErroConversao for a date outside 01/01/0001..31/12/9999.
std::string DataParaTexto(std::chrono::sys_days data);

// Never throws: every failure is a TResultadoTermino, with its message for rtErroConversao.
// anoAtual places a year of one or two digits; the overload without it takes the clock's.
TTermino CalculaTermino(std::string_view inicio, std::string_view anos, std::string_view meses,
                        std::string_view dias, int anoAtual);
TTermino CalculaTermino(std::string_view inicio, std::string_view anos, std::string_view meses,
                        std::string_view dias);

} // namespace vereda
