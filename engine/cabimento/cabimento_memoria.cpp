#include "cabimento_memoria.h"

#include <algorithm>

namespace vereda {

namespace {

bool Igual(TFracao a, TFracao b) {
    return a.Num == b.Num && a.Den == b.Den;
}

bool Igual(const TCausa& a, const TCausa& b) {
    return a.Tipo == b.Tipo && Igual(a.De, b.De) && Igual(a.Ate, b.Ate);
}

bool Igual(const TCrimeImputado& a, const TCrimeImputado& b) {
    return a.MinAnos == b.MinAnos && a.MinMeses == b.MinMeses && a.MinDias == b.MinDias &&
           a.MaxAnos == b.MaxAnos && a.MaxMeses == b.MaxMeses && a.MaxDias == b.MaxDias &&
           std::equal(a.Causas.begin(), a.Causas.end(), b.Causas.begin(), b.Causas.end(),
                      [](const TCausa& x, const TCausa& y) { return Igual(x, y); }) &&
           a.Tentativa == b.Tentativa && a.Violencia == b.Violencia && a.Culposo == b.Culposo &&
           a.MultaAlternativa == b.MultaAlternativa && a.Contravencao == b.Contravencao &&
           a.MariaDaPenha == b.MariaDaPenha &&
           a.ViolenciaDomesticaOuGenero == b.ViolenciaDomesticaOuGenero &&
           a.Quantidade == b.Quantidade;
}

bool Igual(const std::optional<TSentenca>& a, const std::optional<TSentenca>& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->Anos == b->Anos && a->Meses == b->Meses && a->Dias == b->Dias &&
           a->Especie == b->Especie && a->Detracao == b->Detracao;
}

bool Igual(const TLeiturasCabimento& a, const TLeiturasCabimento& b) {
    return a.Fracao == b.Fracao && a.Juizado == b.Juizado && a.Aumentos == b.Aumentos &&
           a.MultaAlternativa == b.MultaAlternativa;
}

} // namespace

std::vector<std::string> TCabimentoMemoria::Linhas(int&) const {
    return DetalhesCabimento(Entrada, Resposta);
}

std::vector<std::string_view> TCabimentoMemoria::Convencoes() const {
    return TextosPermanentes<RegrasCabimento>();
}

bool TCabimentoMemoria::MesmaEntrada(const TCabimentoMemoria& outro) const {
    const TCasoCabimento& a = Entrada;
    const TCasoCabimento& b = outro.Entrada;
    return std::equal(
               a.Crimes.begin(), a.Crimes.end(), b.Crimes.begin(), b.Crimes.end(),
               [](const TCrimeImputado& x, const TCrimeImputado& y) { return Igual(x, y); }) &&
           a.Concurso == b.Concurso && a.Reincidencia == b.Reincidencia &&
           a.CondenacaoAnteriorSoAMulta == b.CondenacaoAnteriorSoAMulta &&
           Igual(a.Sentenca, b.Sentenca) && Igual(a.Leituras, b.Leituras);
}

TCabimentoMemoria ItemDoCabimento(const TCasoCabimento& entrada) {
    return {{}, entrada, CalculaCabimento(entrada)};
}

} // namespace vereda
