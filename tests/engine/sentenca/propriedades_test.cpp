// Properties of the sentence arithmetic over every term the fields can hold: 0 to 999 years,
// 0 to 11 months and 0 to 29 days, 360,000 terms in all, each through the whole Calcula.

#include "sentenca/calculo.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace vereda {
namespace {

struct Prazo {
    int Anos = 0;
    int Meses = 0;
    int Dias = 0;
    bool operator==(const Prazo&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Prazo& p) {
    return os << p.Anos << " anos, " << p.Meses << " meses e " << p.Dias << " dias";
}

// The 360-day year and the 30-day month, worked out apart from the engine.
int EmDias(const Prazo& p) {
    return p.Anos * 360 + p.Meses * 30 + p.Dias;
}

// A number as the result texts write it: spaces before it, "-" for a negative sign.
std::optional<int> LeNumero(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    const bool negativo = !texto.empty() && texto.front() == '-';
    if (negativo)
        texto.remove_prefix(1);
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size())
        return std::nullopt;
    return negativo ? -valor : valor;
}

// Runs Calcula on a term with no fine-days and reads back the term that the sentence writes.
// One record serves every run, as in the main window.
class Calculadora {
public:
    std::optional<Prazo> Aplica(const Prazo& p, std::string_view operacao) {
        Resposta = Calcula(Registro, Texto(p.Anos, TextoAnos), Texto(p.Meses, TextoMeses),
                           Texto(p.Dias, TextoDias), "", operacao);
        if (!Resposta.Sucesso)
            return std::nullopt;
        const auto anos = LeNumero(Registro.ResAnos);
        const auto meses = LeNumero(Registro.ResMeses);
        const auto dias = LeNumero(Registro.ResDias);
        if (!anos || !meses || !dias)
            return std::nullopt;
        return Prazo{*anos, *meses, *dias};
    }

    TCalculo Registro;
    TRespostaCalculo Resposta;

private:
    static std::string_view Texto(int valor, char (&destino)[12]) {
        const auto fim = std::to_chars(destino, destino + sizeof destino, valor).ptr;
        return {destino, static_cast<std::size_t>(fim - destino)};
    }

    char TextoAnos[12];
    char TextoMeses[12];
    char TextoDias[12];
};

bool Dobra(Calculadora& k, const Prazo& p, std::string_view operacao) {
    const auto r = k.Aplica(p, operacao);
    return r && EmDias(*r) == 2 * EmDias(p);
}

struct Propriedade {
    const char* Nome;
    bool (*Vale)(Calculadora& k, const Prazo& p);
};

constexpr Propriedade Propriedades[] = {
    {"\"x 1/1\" deixa o prazo como está",
     [](Calculadora& k, const Prazo& p) { return k.Aplica(p, "x 1/1") == p; }},
    {"\"+ 1/1\" dobra o prazo",
     [](Calculadora& k, const Prazo& p) { return Dobra(k, p, "+ 1/1"); }},
    {"\"x 2/\" dobra o prazo", [](Calculadora& k, const Prazo& p) { return Dobra(k, p, "x 2/"); }},
    {"\"- 1/1\" zera o prazo",
     [](Calculadora& k, const Prazo& p) {
         k.Aplica(p, "- 1/1");
         return k.Resposta.Texto == " 0 ano,  0 mês e  0 dia";
     }},
    // The doubled term carries days into months and months into years; what is written is a
    // term of its own, and entered again it gives back the same days and the same sentence.
    {"a divisão em 360/30 e a remontagem fazem ida e volta",
     [](Calculadora& k, const Prazo& p) {
         const auto dividido = k.Aplica(p, "x 2/");
         if (!dividido || dividido->Anos < 0 || dividido->Meses < 0 || dividido->Meses > 11 ||
             dividido->Dias < 0 || dividido->Dias > 29 ||
             EmDias(*dividido) != k.Registro.ResultadoDias)
             return false;
         const std::string frase = k.Resposta.Texto;
         const auto remontado = k.Aplica(*dividido, "x 1/1");
         return remontado == dividido && k.Registro.TotalDias == EmDias(*dividido) &&
                k.Resposta.Texto == frase;
     }},
    // Each part drops its fraction of a day, so together they lose at most one day.
    {"\"2/3\" mais \"1/3\" não passa do prazo e perde no máximo um dia",
     [](Calculadora& k, const Prazo& p) {
         const auto doisTercos = k.Aplica(p, " 2/3");
         const auto umTerco = k.Aplica(p, " 1/3");
         if (!doisTercos || !umTerco)
             return false;
         const int soma = EmDias(*doisTercos) + EmDias(*umTerco);
         return soma <= EmDias(p) && soma >= EmDias(p) - 1;
     }},
};

TEST(PropriedadesDaConta, ValemParaTodoPrazoDosCampos) {
    constexpr int MaximoDeFalhas = 5; // enough to see a pattern, short enough to read
    int falhas = 0;
    Calculadora k;
    for (int anos = 0; anos <= 999; ++anos) {
        for (int meses = 0; meses <= 11; ++meses) {
            for (int dias = 0; dias <= 29; ++dias) {
                const Prazo p{anos, meses, dias};
                for (const Propriedade& propriedade : Propriedades) {
                    if (propriedade.Vale(k, p))
                        continue;
                    ADD_FAILURE() << propriedade.Nome << ": falha com " << p << " (último texto \""
                                  << k.Resposta.Texto << "\")";
                    if (++falhas == MaximoDeFalhas)
                        return;
                }
            }
        }
    }
}

} // namespace
} // namespace vereda
