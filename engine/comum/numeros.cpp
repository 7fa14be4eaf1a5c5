#include "numeros.h"

#include <cmath>
#include <cstdint>

namespace vereda {

namespace {

std::string Milhares(std::uint64_t inteiro) {
    const std::string digitos = std::to_string(inteiro);
    std::string texto;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            texto += '.';
        texto += digitos[i];
    }
    return texto;
}

int CasasDecimais(double absoluto) {
    if (absoluto == std::trunc(absoluto))
        return 0;
    int casas = 2;
    while (casas < 6 &&
           std::fmod(std::round(absoluto * std::pow(10.0, casas)), std::pow(10.0, casas)) == 0)
        ++casas;
    return casas;
}

std::string Decimais(std::uint64_t fracao, int casas) {
    if (casas == 0)
        return "";
    std::string texto = std::to_string(fracao);
    texto.insert(0, static_cast<std::size_t>(casas) - texto.size(), '0');
    while (!texto.empty() && texto.back() == '0')
        texto.pop_back();
    return texto.empty() ? texto : "," + texto;
}

} // namespace

std::string TextoNumero(long long n) {
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    const auto magnitude =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return (n < 0 ? "-" : "") + Milhares(magnitude);
}

std::string_view Palavra(double valor, const TUnidade& unidade) {
    return std::fabs(valor) == 1 ? unidade.Singular : unidade.Plural;
}

std::string FormataValor(double valor) {
    const double absoluto = std::fabs(valor);
    if (!(absoluto < 1e12))
        return FormataNumero(std::trunc(valor), 0);
    const int casas = CasasDecimais(absoluto);
    const double escala = std::pow(10.0, casas);
    const auto unidades = static_cast<std::uint64_t>(std::round(absoluto * escala));
    const auto porInteiro = static_cast<std::uint64_t>(escala);
    std::string texto = valor < 0 && unidades != 0 ? "-" : "";
    return texto + Milhares(unidades / porInteiro) + Decimais(unidades % porInteiro, casas);
}

std::string Quantidade(double valor, const TUnidade& unidade) {
    return FormataValor(valor) + " " + std::string(Palavra(valor, unidade));
}

std::string FrasePena(const TPena& p) {
    const TFormaPena forma = FormaDaPena(p);
    std::string frase;
    if (forma.Prazo) {
        frase = Quantidade(p.Anos, UnidadeAno) + ", " + Quantidade(p.Meses, UnidadeMes) + " e " +
                Quantidade(p.Dias, UnidadeDia);
    }
    if (forma.Prazo && forma.Multa)
        frase += ", e ";
    if (forma.Multa)
        frase += Quantidade(p.DiasMulta, UnidadeMulta);
    return frase;
}

} // namespace vereda
