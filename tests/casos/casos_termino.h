// The term-end cases: the engine's tests check each row's answer, and the Windows comparison
// (tests/windows/conferencia.cpp) writes each row's answer on both builds.
#pragma once

#include <climits>

#include "sentenca/termino.h"

namespace casos {

using vereda::rtCalculado;
using vereda::rtErroConversao;
using vereda::rtInicioInvalido;
using vereda::rtSemPrazo;

inline constexpr const char* ForaDoCalendario = "Invalid argument to date encode";

struct CasoTermino {
    const char *inicio, *anos, *meses, *dias;
    int anoAtual;
    vereda::TResultadoTermino resultado;
    const char* texto; // the last day for rtCalculado, the message for rtErroConversao
};

inline constexpr CasoTermino CasosTermino[] = {
    // clamping and the order of the steps
    {"31/01/2020", "0", "1", "0", 2026, rtCalculado, "28/02/2020"},
    {"29/02/2020", "1", "0", "0", 2026, rtCalculado, "27/02/2021"},
    {"10/05/2021", "2", "3", "10", 2026, rtCalculado, "19/08/2023"},
    {"25/01/2021", "0", "1", "5", 2026, rtCalculado, "27/02/2021"},
    {"10/05/2021", "", "", "1", 2026, rtCalculado, "10/05/2021"},
    {"31/12/2020", "", "", "2", 2026, rtCalculado, "01/01/2021"},
    {"15/03/2020", "1", "", "", 2026, rtCalculado, "14/03/2021"},
    {"01/01/0001", "", "", "1", 2026, rtCalculado, "01/01/0001"},
    {"10/05/2021", "", "", "$A", 2026, rtCalculado, "19/05/2021"},
    // the error rule and the lenient reading
    {"15/03/2020", "", "", "", 2026, rtSemPrazo, ""},
    {"15/03/2020", "0", "0", "0", 2026, rtSemPrazo, ""},
    {"15/03/2020", "", "", "0", 2026, rtSemPrazo, ""},
    {"15/03/2020", "1a", "", "", 2026, rtSemPrazo, ""},
    {"15/03/2020", "1a", "0", "", 2026, rtCalculado, "14/03/2021"},
    {"10/05/2021", "", "", " 5", 2026, rtCalculado, "14/05/2021"},
    {"10/05/2021", "", "", "5 ", 2026, rtSemPrazo, ""},
    {"10/05/2021", "0", "", "5 ", 2026, rtCalculado, "14/05/2021"},
    {"10/05/2021", "", "0", "5a", 2026, rtCalculado, "14/05/2021"},
    // a negative length is no term
    {"10/05/2021", "", "", "-3", 2026, rtSemPrazo, ""},
    {"10/05/2021", "-1", "2", "", 2026, rtSemPrazo, ""},
    {"10/05/2021", "1", "-1", "10", 2026, rtSemPrazo, ""},
    {"10/05/2021", "", "", "-2147483648", 2026, rtSemPrazo, ""},
    {"15/06/9999", "9000", "", "-1", 2026, rtSemPrazo, ""}, // refused before any step
    // a stopped reading loses its sign, but the term is still negative
    {"10/05/2021", "-1 ", "0", "", 2026, rtSemPrazo, ""},
    {"10/05/2021", "0", "", "-5a", 2026, rtSemPrazo, ""},
    {"10/05/2021", "-0", "1", "", 2026, rtCalculado, "09/06/2021"},
    // the start date, checked piece by piece
    {"  /  /    ", "", "", "1", 2026, rtInicioInvalido, ""},
    {"31/04/2021", "", "", "1", 2026, rtInicioInvalido, ""},
    {"29/02/2021", "", "", "1", 2026, rtInicioInvalido, ""},
    {"29/02/1900", "", "", "1", 2026, rtInicioInvalido, ""},
    {"00/01/2020", "", "", "1", 2026, rtInicioInvalido, ""},
    {"01/13/2020", "", "", "1", 2026, rtInicioInvalido, ""},
    {"01/01/0000", "", "", "1", 2026, rtInicioInvalido, ""},
    {"-1/01/2020", "", "", "1", 2026, rtInicioInvalido, ""},
    {"1/5/2021", "", "", "1", 2026, rtInicioInvalido, ""},
    {"", "", "", "1", 2026, rtInicioInvalido, ""},
    {"31/04/2021", "", "", "", 2026, rtInicioInvalido, ""}, // before the term is looked at
    {"29/02/2000", "", "", "1", 2026, rtCalculado, "29/02/2000"},
    {"1 /02/2020", "", "", "1", 2026, rtCalculado, "01/02/2020"},
    {" 1/ 2/2020", "", "", "1", 2026, rtCalculado, "01/02/2020"},
    {"01/02/20  ", "", "", "1", 2026, rtCalculado, "01/02/2020"},
    {"01/02/20  ", "", "", "1", 2080, rtCalculado, "01/02/2120"},
    {"01/02/76  ", "", "", "1", 2026, rtCalculado, "01/02/1976"},
    {"01/02/0020", "", "", "1", 2026, rtCalculado, "01/02/0020"},
    // only the last day has to be in the calendar
    {"31/12/9999", "", "", "1", 2026, rtCalculado, "31/12/9999"},
    {"15/12/9999", "", "", "40a", 2026, rtSemPrazo, ""},
    // conversion errors
    {"01/02/2 20", "", "", "1", 2026, rtErroConversao, "'01/02/2 20' is not a valid date"},
    {"x1/05/2021", "", "", "1", 2026, rtErroConversao, "'x1/05/2021' is not a valid date"},
    {"01/02/2 20", "", "", "", 2026, rtErroConversao, "'01/02/2 20' is not a valid date"},
    {"01/02/2 20", "", "", "-1", 2026, rtErroConversao, "'01/02/2 20' is not a valid date"},
    {"15/06/9999", "1", "", "", 2026, rtErroConversao, ForaDoCalendario},
    {"15/06/9999", "", "7", "", 2026, rtErroConversao, ForaDoCalendario},
    {"15/06/9999", "1a", "", "", 2026, rtErroConversao,
     ForaDoCalendario}, // raised before the term is refused
    {"31/12/9999", "", "", "2", 2026, rtErroConversao, ForaDoCalendario},
    {"01/12/9999", "", "", "32", 2026, rtErroConversao, ForaDoCalendario},
    {"01/12/9999", "", "1", "", 2026, rtErroConversao,
     ForaDoCalendario}, // a month step leaves the calendar
    {"01/01/9999", "1", "", "", 2026, rtErroConversao, ForaDoCalendario},
    {"01/01/2020", "", "", "2147483647", 2026, rtErroConversao, ForaDoCalendario},
    {"01/01/2020", "", "1", "2147483647", 2026, rtErroConversao, ForaDoCalendario},
    {"01/01/2020", "", "2147483647", "", 2026, rtErroConversao, ForaDoCalendario},
    {"01/01/2020", "2147483647", "", "", 2026, rtErroConversao, ForaDoCalendario},
    {"01/01/2020", "0x7FFFFFFF", "0x7FFFFFFF", "0x7FFFFFFF", 2026, rtErroConversao,
     ForaDoCalendario},
    // a current year whose hundred years leave the calendar
    {"01/02/20  ", "", "", "1", INT_MIN, rtErroConversao, "'01/02/20  ' is not a valid date"},
    {"01/02/20  ", "", "", "1", INT_MAX, rtErroConversao, "'01/02/20  ' is not a valid date"},
};

} // namespace casos
