#include "inverso_memoria.h"

#include "../comum/numeros.h"

namespace vereda {

std::vector<std::string> TInversoMemoria::Linhas(int&) const {
    return {"Cálculo inverso: de " + FrasePena(De) + " para " + FrasePena(Para) + " = " + Operacao};
}

TInversoMemoria ItemDoInverso(const TRespostaInversa& resposta) {
    TInversoMemoria item{{}, resposta.De, resposta.Para, {}};
    if (resposta.Resultado == riExato && !resposta.Candidatos.empty())
        item.Operacao = resposta.Candidatos.front().Operacao;
    return item;
}

} // namespace vereda
