// The five field texts of one calculation, as the engine's tests write them in tables.
#pragma once

#include <ostream>

#include "sentenca/calculo.h"

// Years, months, days, fine-days, operation.
struct Campos {
    const char* anos;
    const char* meses;
    const char* dias;
    const char* multa;
    const char* operacao;
};

inline std::ostream& operator<<(std::ostream& os, const Campos& c) {
    return os << '[' << c.anos << "][" << c.meses << "][" << c.dias << "][" << c.multa << "]["
              << c.operacao << ']';
}

inline vereda::TRespostaCalculo Executa(vereda::TCalculo& calculo, const Campos& c) {
    return vereda::Calcula(calculo, c.anos, c.meses, c.dias, c.multa, c.operacao);
}
