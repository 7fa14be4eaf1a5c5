// The masked field's model under an arbitrary mask, text and sequence of edits. Whatever is
// typed, pasted, set or selected, the text read keeps one character per position of the
// mask and its fixed characters where the mask puts them, the selection stays inside the
// field, and a read-only field takes no edit from the user.

#include <cstdint>
#include <string>
#include <vector>

#include "mascara.h"
#include "propriedade.h"

namespace {

// The positions of a picture as the mask language defines them: whether the user fills
// each one, and the character of each fixed one.
struct TFigura {
    std::vector<bool> Livre;
    std::vector<char32_t> Fixos;
    bool Literais = true;
    void Poe(bool livre, char32_t fixo) {
        Livre.push_back(livre);
        Fixos.push_back(fixo);
    }
};

TFigura Analisa(const std::u32string& mascara, char32_t separador) {
    TFigura figura;
    std::size_t i = 0;
    for (; i < mascara.size() && mascara[i] != U';'; ++i) {
        const char32_t c = mascara[i];
        if (c == U'!')
            continue;
        if (c == U'\\') {
            if (i + 1 < mascara.size())
                figura.Poe(false, mascara[++i]); // "\;" too: it does not end the picture
            continue;
        }
        const bool livre = c == U'9' || c == U'c';
        figura.Poe(livre, c == U'/' ? separador : c);
    }
    if (i < mascara.size()) {
        const std::u32string resto = mascara.substr(i + 1);
        figura.Literais = resto.substr(0, resto.find(U';')) != U"0";
    }
    return figura;
}

// The mask: either any characters, or one built from the picture characters of the language
// so that most inputs reach the editing rules.
std::u32string Mascara(FuzzedDataProvider& dados) {
    if (dados.ConsumeBool()) {
        const std::string bruta = dados.ConsumeRandomLengthString(40);
        return std::u32string(bruta.begin(), bruta.end());
    }
    static const char32_t pecas[] = {U'9', U'c', U'/', U'!', U' ', U'-', U':', U'\\'};
    std::u32string figura;
    const std::size_t tamanho = dados.ConsumeIntegralInRange<std::size_t>(0, 14);
    for (std::size_t i = 0; i < tamanho; ++i)
        figura += pecas[dados.ConsumeIntegralInRange<std::size_t>(0, std::size(pecas) - 1)];
    static const char32_t brancos[] = {U' ', U'_', U'9', U'/'};
    const char32_t branco = brancos[dados.ConsumeIntegralInRange<std::size_t>(0, 3)];
    return figura + U";" + (dados.ConsumeBool() ? U"1" : U"0") + U";" + branco;
}

std::u32string Texto(FuzzedDataProvider& dados) {
    const std::string bytes = dados.ConsumeRandomLengthString(24);
    std::u32string texto;
    for (unsigned char c : bytes)
        texto += char32_t(c);
    return texto;
}

char32_t Separador(FuzzedDataProvider& dados) {
    static const char32_t separadores[] = {U'/', U'.', U'-', U' ', U'9'};
    return separadores[dados.ConsumeIntegralInRange<std::size_t>(0, std::size(separadores) - 1)];
}

class TVerificador {
public:
    TVerificador(const std::u32string& mascara, char32_t separador)
        : modelo(mascara, separador), figura(Analisa(mascara, separador)) {
        Confere();
    }

    void Passo(FuzzedDataProvider& dados) {
        const std::u32string antes = modelo.Texto();
        const bool edicaoDoUsuario = Edita(dados);
        if (edicaoDoUsuario && modelo.SomenteLeitura())
            CONFERE(modelo.Texto() == antes);
        Confere();
    }

private:
    TModeloMascara modelo;
    TFigura figura;

    // Returns true for the edits a user makes (typing, paste, delete, cut).
    bool Edita(FuzzedDataProvider& dados) {
        using M = TModeloMascara::TMovimento;
        switch (dados.ConsumeIntegralInRange(0, 15)) {
        case 0:
        case 1:
        case 2:
            modelo.Digita(char32_t(dados.ConsumeIntegral<unsigned char>()));
            return true;
        case 3:
            modelo.Cola(Texto(dados));
            return true;
        case 4:
            modelo.Apaga();
            return true;
        case 5:
            modelo.Retrocede();
            return true;
        case 6:
            modelo.Corta();
            return true;
        case 7:
            modelo.Escape();
            return false;
        case 8: {
            const M movimentos[] = {M::Esquerda, M::Direita, M::Inicio, M::Fim};
            modelo.Move(movimentos[dados.ConsumeIntegralInRange(0, 3)], dados.ConsumeBool());
            return false;
        }
        case 9: {
            const auto a = dados.ConsumeIntegralInRange<std::size_t>(0, 40);
            modelo.DefineSelecao(a, dados.ConsumeIntegralInRange<std::size_t>(0, 40));
            return false;
        }
        case 10:
            modelo.SelecionaTudo();
            return false;
        case 11:
            modelo.CaretInicio();
            modelo.FixaCaret();
            return false;
        case 12:
            modelo.GuardaTexto();
            return false;
        case 13: {
            const char32_t separador = Separador(dados);
            modelo.Define(Texto(dados), separador);
            figura = Analisa(modelo.Mascara(), separador);
            return false;
        }
        case 14: {
            const std::u32string nova = Mascara(dados);
            const char32_t separador = Separador(dados);
            if (nova != modelo.Mascara()) {
                modelo.MudaMascara(nova, separador);
                figura = Analisa(nova, separador);
            }
            return false;
        }
        default:
            modelo.DefineSomenteLeitura(dados.ConsumeBool());
            return false;
        }
    }

    void Confere() const {
        const std::size_t largura = figura.Fixos.size();
        CONFERE(modelo.Largura() == largura);
        CONFERE(modelo.TextoEdicao().size() == largura);
        CONFERE(modelo.SelInicio() <= modelo.SelFim() && modelo.SelFim() <= largura);
        const std::u32string lido = modelo.Texto();
        std::size_t livres = 0;
        for (std::size_t pos = 0; pos < largura; ++pos) {
            CONFERE(modelo.Fixa(pos) == !figura.Livre[pos]);
            if (!figura.Livre[pos])
                CONFERE(modelo.TextoEdicao()[pos] == figura.Fixos[pos]);
            else
                ++livres;
        }
        if (!figura.Literais) {
            CONFERE(lido.size() == livres);
            return;
        }
        CONFERE(lido.size() == largura);
        for (std::size_t pos = 0; pos < largura; ++pos)
            if (!figura.Livre[pos])
                CONFERE(lido[pos] == figura.Fixos[pos]);
            else if (modelo.Branco() != U' ')
                CONFERE(lido[pos] != modelo.Branco()); // blanks read as spaces
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider provedor(dados, tamanho);
    const std::u32string mascara = Mascara(provedor);
    TVerificador verificador(mascara, Separador(provedor));
    for (int passo = 0; passo < 64 && provedor.remaining_bytes() > 0; ++passo)
        verificador.Passo(provedor);
    return 0;
}
