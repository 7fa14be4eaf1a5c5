#include "termino_memoria.h"

#include <algorithm>

#include "../comum/numeros.h"

namespace vereda {

std::vector<TPena> TTerminoMemoria::Penas() const {
    return {{double(Termino.Anos), double(Termino.Meses), double(Termino.Dias), 0}};
}

bool TTerminoMemoria::JuntaSe(const TVistaGrupo& vista) const {
    const TPena prazo = Penas().front();
    return std::any_of(vista.Penas.begin(), vista.Penas.end(),
                       [&](const TPena& p) { return MesmoPrazo(p, prazo); });
}

std::vector<std::string> TTerminoMemoria::Linhas(int&) const {
    const TTermino& t = Termino;
    return {"Término: início em " + DataParaTexto(t.Inicio) + ", " +
            Quantidade(t.Anos, UnidadeAno) + ", " + Quantidade(t.Meses, UnidadeMes) + " e " +
            Quantidade(t.Dias, UnidadeDia) + " → último dia " + t.TextoData};
}

bool TTerminoMemoria::MesmaEntrada(const TTerminoMemoria& outro) const {
    return Termino.Inicio == outro.Termino.Inicio && Termino.Anos == outro.Termino.Anos &&
           Termino.Meses == outro.Termino.Meses && Termino.Dias == outro.Termino.Dias;
}

} // namespace vereda
