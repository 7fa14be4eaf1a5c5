#include "rodape.h"

#include <chrono>

#include "vereda_config.h"

namespace vereda {

const std::array<std::string_view, 9> LinhasRodape = {
    "        Consulte o Código Penal (Decreto-Lei 2.848/40), no Diário Oficial da União.",
    "      Tenha à mão o Código de Processo Penal (Decreto-Lei 3.689/41), no Diário Oficial.",
    "          Leia a Lei de Execução Penal (Lei 7.210/84), publicada no Diário Oficial da União.",
    "           Conheça a Lei de Drogas (Lei 11.343/06), publicada no Diário Oficial da União.",
    "       Consulte a Lei dos Crimes Hediondos (Lei 8.072/90), no Diário Oficial da União.",
    "         Leia a Lei Maria da Penha (Lei 11.340/06), publicada no Diário Oficial da União.",
    "      Tenha à mão a Lei dos Juizados Especiais (Lei 9.099/95), no Diário Oficial da União.",
    "        Consulte o Estatuto do Desarmamento (Lei 10.826/03), no Diário Oficial da União.",
    "                 Visite o site do programa Vereda: " VEREDA_SITE,
};

std::uint32_t Sorteia(std::uint32_t& semente, std::uint32_t n) {
    semente = semente * 134775813u + 1u; // unsigned: wraps modulo 2^32 by definition
    return static_cast<std::uint32_t>((std::uint64_t{semente} * n) >> 32);
}

TSorteioRodape SorteiaRodape(const std::function<std::uint32_t()>& relogio) {
    TSorteioRodape sorteio{};
    std::uint32_t semente = relogio();
    sorteio.Linha = Sorteia(semente, 9);
    semente = relogio();
    sorteio.CorTexto = Sorteia(semente, 3);
    semente = relogio();
    sorteio.CorFundo = Sorteia(semente, 4);
    return sorteio;
}

std::uint32_t SementeDoRelogio() {
    const auto tiques = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(tiques);
}

} // namespace vereda
