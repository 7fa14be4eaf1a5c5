// The sentence-calculation cases: the engine's tests check each row's answer, and the Windows
// comparison (tests/windows/conferencia.cpp) writes each row's answer on both builds.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "campos.h"
#include "sentenca/calculo.h"

namespace casos {

// A calculation given both as short texts and as the fixed-width texts that the masked
// fields deliver (every blank position a space), with the sentence expected from both.
struct CasoFrase {
    Campos curtos;
    Campos mascarados;
    const char* frase;
};

inline void PrintTo(const CasoFrase& caso, std::ostream* os) {
    *os << caso.curtos;
}

inline constexpr CasoFrase ExemplosResolvidos[] = {
    {{"6", "", "", "", "+ 1/6"},
     {"6  ", "  ", "  ", "     ", "+ 1 /6  "},
     " 7 anos,  0 mês e  0 dia"},
    {{"9", "", "", "100", "+ 1/6"},
     {"9  ", "  ", "  ", "100  ", "+ 1 /6  "},
     "10 anos,  6 meses e  0 dia, e 116 dias-multa"},
    {{"8", "4", "", "20", " 2/3"},
     {"8  ", "4 ", "  ", "20   ", "  2 /3  "},
     " 5 anos,  6 meses e 20 dias, e  13 dias-multa"},
    {{"1", "", "", "", "+ 1/7"},
     {"1  ", "  ", "  ", "     ", "+ 1 /7  "},
     " 1 ano,  1 mês e 21 dias"},
    {{"", "", "", "100", "- 1/3"}, {"   ", "  ", "  ", "100  ", "- 1 /3  "}, " 66 dias-multa"},
    {{"1", "6", "", "", "x 2/"},
     {"1  ", "6 ", "  ", "     ", "x 2 /   "},
     " 3 anos,  0 mês e  0 dia"},
    // Multiplying by a real fraction: five years times 3/2.
    {{"5", "", "", "", "x 3/2"},
     {"5  ", "  ", "  ", "     ", "x 3 /2  "},
     " 7 anos,  6 meses e  0 dia"},
    // 1.666... fine-days are written as 1, so the word is singular.
    {{"", "", "", "10", " 1/6"}, {"   ", "  ", "  ", "10   ", "  1 /6  "}, "  1 dia-multa"},
    {{"", "", "", "60000", "+ 1/2"}, {"   ", "  ", "  ", "60000", "+ 1 /2  "}, "66666 dias-multa"},
    {{"", "", "", "", "+ 1/6"},
     {"   ", "  ", "  ", "     ", "+ 1 /6  "},
     " 0 ano,  0 mês e  0 dia"},
    {{"999", "11", "29", "66666", "x 99/"},
     {"999", "11", "29", "66666", "x 99/   "},
     "98999 anos,  8 meses e 21 dias, e 66666 dias-multa"},
    // A term reduced to nothing still shows its three parts beside the fine-days.
    {{"", "1", "", "20", "- 1/1"},
     {"   ", "1 ", "  ", "20   ", "- 1 /1  "},
     " 0 ano,  0 mês e  0 dia, e   0 dia-multa"},
    {{"", "", "", "66666", "+ 1/6"}, {"   ", "  ", "  ", "66666", "+ 1 /6  "}, "66666 dias-multa"},
};

inline constexpr CasoFrase LimitesEUnidades[] = {
    {{"", "11", "29", "10", "+ 00/1"},
     {"   ", "11", "29", "10   ", "+ 00/1  "},
     " 0 ano, 11 meses e 29 dias, e  10 dias-multa"},
    {{"999", "", "", "66666", "+ 00/1"},
     {"999", "  ", "  ", "66666", "+ 00/1  "},
     "999 anos,  0 mês e  0 dia, e 66666 dias-multa"},
    // Fine-days of 00 mean no fine at all.
    {{"1", "", "", "00", "+ 1/6"},
     {"1  ", "  ", "  ", "00   ", "+ 1 /6  "},
     " 1 ano,  2 meses e  0 dia"},
    // A skipped position inside the years field: the digits are read together.
    {{"1 2", "", "", "", "+ 00/1"},
     {"1 2", "  ", "  ", "     ", "+ 00/1  "},
     "12 anos,  0 mês e  0 dia"},
    {{"05", "05", "05", "", "+ 00/1"},
     {" 05", "05", "05", "     ", "+ 00/1  "},
     " 5 anos,  5 meses e  5 dias"},
    {{"1", "1", "1", "", "+ 00/1"},
     {"1  ", "1 ", "1 ", "     ", "+ 00/1  "},
     " 1 ano,  1 mês e  1 dia"},
    {{"2", "2", "2", "", "+ 00/1"},
     {"2  ", "2 ", "2 ", "     ", "+ 00/1  "},
     " 2 anos,  2 meses e  2 dias"},
    {{"", "", "", "10", " 1/10"}, {"   ", "  ", "  ", "10   ", "  1 /10 "}, "  1 dia-multa"},
    {{"", "", "", "12", " 1/6"}, {"   ", "  ", "  ", "12   ", "  1 /6  "}, "  2 dias-multa"},
};

// Every accepted form of the operation, applied to the sentence below.
inline constexpr Campos SentencaDasFormas = {"3", "", "", "60", ""};

struct CasoOperacao {
    const char* curta;
    const char* mascarada;
    const char* frase;
};

inline void PrintTo(const CasoOperacao& caso, std::ostream* os) {
    *os << '[' << caso.curta << ']';
}

inline constexpr const char* Inalterado = " 3 anos,  0 mês e  0 dia, e  60 dias-multa";
inline constexpr const char* Zerado = " 0 ano,  0 mês e  0 dia, e   0 dia-multa";
inline constexpr const char* DoisTercos = " 2 anos,  0 mês e  0 dia, e  40 dias-multa";
inline constexpr const char* Triplo = " 9 anos,  0 mês e  0 dia, e 180 dias-multa";
inline constexpr const char* MaisUmSexto = " 3 anos,  6 meses e  0 dia, e  70 dias-multa";

inline constexpr CasoOperacao FormasDaOperacao[] = {
    {"+ 1/6", "+ 1 /6  ", MaisUmSexto},
    {"= 1/6", "= 1 /6  ", MaisUmSexto},
    {"+01/006", "+ 01/006", MaisUmSexto},
    {"+ 1/6/7", "+ 1 /6/7", MaisUmSexto},
    {"- 1/3", "- 1 /3  ", DoisTercos},
    {"_ 1/3", "_ 1 /3  ", DoisTercos},
    {" 2/3", "  2 /3  ", DoisTercos},
    {"2/3", "2  /3   ", DoisTercos},
    {"x 3/", "x 3 /   ", Triplo},
    {"x 3/0", "x 3 /0  ", Triplo},
    {"* 3/", "* 3 /   ", Triplo},
    {"X 3/", "X 3 /   ", Triplo},
    {"x 2/0", "x 2 /0  ", " 6 anos,  0 mês e  0 dia, e 120 dias-multa"},
    {"x 3/2", "x 3 /2  ", " 4 anos,  6 meses e  0 dia, e  90 dias-multa"},
    {"x 1/2", "x 1 /2  ", " 1 ano,  6 meses e  0 dia, e  30 dias-multa"},
    {"x 1/", "x 1 /   ", Inalterado},
    {"+ 00/5", "+ 00/5  ", Inalterado},
    {" 00/3", "  00/3  ", Zerado},
    {"x 00/2", "x 00/2  ", Zerado},
    {"- 1/1", "- 1 /1  ", Zerado},
    {"- 3/3", "- 3 /3  ", Zerado},
    {" 4/3", "  4 /3  ", " 4 anos,  0 mês e  0 dia, e  80 dias-multa"},
};

// Calculations refused with a message and the field to fix.
struct CasoRecusa {
    Campos campos;
    const char* mensagem;
    vereda::TCampo campo;
};

inline void PrintTo(const CasoRecusa& caso, std::ostream* os) {
    *os << caso.campos;
}

inline constexpr const char* Meses11 = "O número máximo de meses é 11.";
inline constexpr const char* Dias29 = "O número máximo de dias é 29.";
inline constexpr const char* MultaMinima = "Será de 10 o mínimo de dias-multa.";
inline constexpr const char* MultaMaxima = "O máximo de dias-multa é 66.666 (Lei 11.343/06).";
inline constexpr const char* Invalida = "Operação inválida!";

inline constexpr CasoRecusa RecusasPorLimite[] = {
    {{"1", "12", "", "", "+ 1/6"}, Meses11, vereda::CampoMeses},
    {{"1  ", "12", "45", "9    ", "    /   "}, Meses11, vereda::CampoMeses},
    {{"", "11", "30", "", "+ 1/6"}, Dias29, vereda::CampoDias},
    {{"", "", "99", "66667", "+ 1/6"}, Dias29, vereda::CampoDias},
    {{"", "", "", "9", "+ 1/6"}, MultaMinima, vereda::CampoDiasMulta},
    {{"   ", "  ", "  ", "9    ", "    /   "}, MultaMinima, vereda::CampoDiasMulta},
    {{"", "", "", "09", "+ 1/6"}, MultaMinima, vereda::CampoDiasMulta},
    {{"", "", "", "1", "- 3/2"}, MultaMinima, vereda::CampoDiasMulta},
    {{"", "", "", "66667", "+ 1/6"}, MultaMaxima, vereda::CampoDiasMulta},
    {{"", "", "", "99999", "    /   "}, MultaMaxima, vereda::CampoDiasMulta},
};

inline constexpr CasoRecusa RecusasDaOperacao[] = {
    {{"1", "", "", "", "    /   "}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", ""}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "+ 1/"}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "+ 1 /   "}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "- 1 /   "}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "  1 /   "}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "+ 1 /000"}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "x 2/00"}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "0  /3   "}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "a 1 /2  "}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "/1/2"}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "+ 0 /5  "}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "+ 16"}, Invalida, vereda::CampoOperacao},
    {{"1", "", "", "", "x  /2  "}, Invalida, vereda::CampoOperacao},
    // Subtracting more than the whole would leave a negative sentence.
    {{"1", "", "", "", "- 3/2"}, Invalida, vereda::CampoOperacao},
    {{"1  ", "  ", "  ", "     ", "- 3 /2  "}, Invalida, vereda::CampoOperacao},
    {{"", "", "", "10", "- 2/1"}, Invalida, vereda::CampoOperacao},
    {{"", "1", "", "", "_ 5/4"}, Invalida, vereda::CampoOperacao},
};

// Working values left in the record by the arithmetic.
struct CasoConta {
    Campos campos;
    double numerador, totalDias, parcelaDias, resultadoDias, parcelaMulta, resultadoMulta;
};

inline void PrintTo(const CasoConta& caso, std::ostream* os) {
    *os << caso.campos;
}

inline constexpr CasoConta Contas[] = {
    {{"9", "", "", "100", "+ 1/6"}, 1, 3240, 540, 3780, 100.0 / 6, 116},
    // The fraction of the term is taken as the term less its complement.
    {{"8", "4", "", "20", " 2/3"}, 1, 3000, 1000, 2000, 20.0 / 3, 13},
    {{"1", "", "", "", "+ 1/7"}, 1, 360, 360.0 / 7, 360 + 360.0 / 7, 0, 0},
    {{"", "", "", "10", " 1/6"}, 5, 0, 0, 0, 50.0 / 6, 1},
    {{"1", "6", "", "", "x 2/"}, 1, 540, 540, 1080, 0, 0},
    {{"5", "", "", "10", "x 3/2"}, 1, 1800, 900, 2700, 5, 15},
    {{"", "", "", "60000", "+ 1/2"}, 1, 0, 0, 0, 30000, 66666},
};

// What the parser leaves in the record.
struct CasoLeitura {
    const char* texto;
    const char* operacao;
    const char* numerador;
    const char* denominador;
    double valorNumerador, valorDenominador;
    bool complemento, soma, multiplicacao, invalida;
};

inline void PrintTo(const CasoLeitura& caso, std::ostream* os) {
    *os << '[' << caso.texto << ']';
}

inline constexpr CasoLeitura Leituras[] = {
    {"+ 1 /6  ", "1/6", "1", "6", 1, 6, false, true, false, false},
    {"- 1 /3  ", "1/3", "1", "3", 1, 3, false, false, false, false},
    {"  2 /3  ", "2/3", "2", "3", 2, 3, true, false, false, false},
    {"2  /3   ", "2/3", "2", "3", 2, 3, true, false, false, false},
    {"x 3 /   ", "3/", "3", "", 2, 1, false, true, true, false},
    {"x 3 /0  ", "3/0", "3", "0", 2, 1, false, true, true, false},
    {"x 3 /2  ", "3/2", "3", "2", 1, 2, false, true, true, false},
    {"x 1 /   ", "1/", "1", "", 0, 1, false, true, true, false},
    {"+ 1 /6/7", "1/6/7", "1", "6/7", 1, 6, false, true, false, false},
    {"+ 1a/6b ", "1a/6b", "1a", "6b", 1, 6, false, true, false, false},
    {"+ 00/5  ", "00/5", "00", "5", 0, 5, false, true, false, false},
    {"    /   ", "/", "", "", 0, 0, true, false, false, true},
    {"0  /3   ", "0/3", "0", "3", 0, 3, false, false, false, true},
    {"+ 16", "16", "", "16", 0, 16, false, true, false, true},
    {"x 2 /00 ", "2/00", "2", "00", 2, 0, false, false, true, true},
    {"- 3 /2  ", "3/2", "3", "2", 3, 2, false, false, false, true},
    {"", "", "", "", 0, 0, false, false, false, true},
};

// Texts that no masked field delivers: each must still give an answer and never throw.
inline const std::vector<Campos>& Estranhos() {
    static const std::string enorme(400, '9');
    static const std::string numeradorEnorme = "+ " + enorme + "/1";
    static const std::string denominadorEnorme = "+ 1/" + enorme;
    static const std::vector<Campos> casos = {
        {"abc", "1x", "?", "-5", "+ 1a/6b"},
        {"1a2", "x", "2-", "", "+ 1a/6b"},
        {enorme.c_str(), "", "", "", "+ 1/6"},
        {enorme.c_str(), "", "", "", "x 3/"},
        {"", "", "", "", numeradorEnorme.c_str()},
        {"1", "", "", "", denominadorEnorme.c_str()},
        {"\xC3\xA9", "\xFF", "\x80", "", "\xC3\x97 3/"},
        // each field past its limit, refused at that field
        {"", enorme.c_str(), "", "", "+ 1/6"},
        {"", "", enorme.c_str(), "", "+ 1/6"},
        {"", "", "", enorme.c_str(), "+ 1/6"},
    };
    return casos;
}

} // namespace casos
