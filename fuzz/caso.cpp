// The case reader on any bytes: it never crashes or throws, and whatever it accepts it writes
// back in a form that reads back to the same bytes. What it accepts then drives the engine
// (a file may come by e-mail): opening computes every item again, which must not fail either.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "caso/caso.h"
#include "caso/caso_memoria.h"
#include "propriedade.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const vereda::TLeituraCaso lido = vereda::LeCaso(bytes);
    if (!lido.Sucesso) {
        CONFERE(!lido.Erro.empty());
        return 0;
    }
    const std::string escrito = vereda::EscreveCaso(lido.Caso);
    const vereda::TLeituraCaso relido = vereda::LeCaso(escrito);
    CONFERE(relido.Sucesso);
    CONFERE(vereda::EscreveCaso(relido.Caso) == escrito);

    const auto& itens = lido.Caso.Memoria;
    for (const vereda::TDiferencaItem& d : vereda::ComparaComOArquivo(itens)) {
        CONFERE(d.Item < itens.size());
        CONFERE(!d.Linhas.empty());
    }
    vereda::TMemoria memoria;
    memoria.Restaura(vereda::GruposDoCaso(itens));
    CONFERE(memoria.Grupos().size() <= itens.size());
    (void)memoria.TextoPlano();
    return 0;
}
