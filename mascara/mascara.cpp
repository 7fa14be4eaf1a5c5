#include "mascara.h"

#include <algorithm>

namespace {

bool Branca(char32_t c, char32_t branco) {
    return c == U' ' || c == branco;
}

// Control characters never enter a position, not even an "any character" one.
bool Imprimivel(char32_t c) {
    return c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0) && c != 0x2028 && c != 0x2029;
}

} // namespace

TModeloMascara::TModeloMascara(const std::u32string& mascaraNova, char32_t separadorNovo) {
    Analisa(mascaraNova);
    separador = separadorNovo;
    texto = Monta(U""); // nothing typed yet: every free position blank
    guardado = texto;
}

// ---------------------------------------------------------------- mask

void TModeloMascara::Analisa(const std::u32string& nova) {
    mascara = nova;
    posicoes.clear();
    reversa = false;
    salvaLiterais = true;
    branco = U'_';

    // The picture ends at the first ";" that is not escaped; then come the flag and the blank.
    std::size_t fimFigura = 0;
    for (; fimFigura < nova.size() && nova[fimFigura] != U';'; ++fimFigura)
        if (nova[fimFigura] == U'\\')
            ++fimFigura;
    fimFigura = std::min(fimFigura, nova.size());
    if (fimFigura < nova.size()) {
        const std::u32string resto = nova.substr(fimFigura + 1);
        const std::size_t fimFlag = resto.find(U';');
        salvaLiterais = resto.substr(0, fimFlag) != U"0";
        if (fimFlag != std::u32string::npos && fimFlag + 1 < resto.size())
            branco = resto[fimFlag + 1];
    }

    for (std::size_t i = 0; i < fimFigura; ++i) {
        const char32_t c = nova[i];
        if (c == U'!')
            reversa = true;
        else if (c == U'\\') {
            if (i + 1 < fimFigura)
                posicoes.push_back({TTipo::Fixo, nova[++i]});
        } else if (c == U'/')
            posicoes.push_back({TTipo::Separador, U'/'});
        else if (c == U'9')
            posicoes.push_back({TTipo::Digito, 0});
        else if (c == U'c')
            posicoes.push_back({TTipo::Caractere, 0});
        else
            posicoes.push_back({TTipo::Fixo, c});
    }
}

void TModeloMascara::MudaMascara(const std::u32string& nova, char32_t separadorNovo) {
    if (nova == mascara)
        return;
    std::u32string livres = Livres();
    for (char32_t& c : livres)
        if (c == branco)
            c = U' ';
    // Blanks on the padding side of the old mask are dropped; the characters move across.
    if (reversa)
        livres.erase(0, std::min(livres.find_first_not_of(U' '), livres.size()));
    else
        livres.erase(std::min(livres.find_last_not_of(U' ') + 1, livres.size()));

    Analisa(nova);
    separador = separadorNovo;
    std::size_t quantas = 0;
    for (std::size_t pos = 0; pos < Largura(); ++pos)
        quantas += Fixa(pos) ? 0 : 1;
    texto = Monta(Encaixa(livres, quantas));
    guardado = texto;
    modificado = false;
    CaretInicio();
}

bool TModeloMascara::Fixa(std::size_t pos) const {
    return pos < posicoes.size() &&
           (posicoes[pos].tipo == TTipo::Fixo || posicoes[pos].tipo == TTipo::Separador);
}

char32_t TModeloMascara::CaractereFixo(std::size_t pos) const {
    return posicoes[pos].tipo == TTipo::Separador ? separador : posicoes[pos].literal;
}

bool TModeloMascara::Aceita(std::size_t pos, char32_t c) const {
    switch (posicoes[pos].tipo) {
    case TTipo::Digito:
        return c >= U'0' && c <= U'9';
    case TTipo::Caractere:
        return Imprimivel(c);
    default:
        return false;
    }
}

std::size_t TModeloMascara::ProximaLivre(std::size_t pos) const {
    while (pos < Largura() && Fixa(pos))
        ++pos;
    return std::min(pos, Largura());
}

std::size_t TModeloMascara::AnteriorLivre(std::size_t pos) const {
    for (std::size_t p = std::min(pos, Largura()); p > 0; --p)
        if (!Fixa(p - 1))
            return p - 1;
    return Largura();
}

std::size_t TModeloMascara::ProximaFixa(std::size_t pos) const {
    for (std::size_t p = pos + 1; p < Largura(); ++p)
        if (Fixa(p))
            return p;
    return Largura();
}

// ---------------------------------------------------------------- texts

std::u32string TModeloMascara::Texto() const {
    std::u32string lido;
    for (std::size_t pos = 0; pos < Largura(); ++pos) {
        if (Fixa(pos)) {
            if (salvaLiterais)
                lido += texto[pos];
        } else
            lido += texto[pos] == branco ? U' ' : texto[pos];
    }
    return lido;
}

// Fits a piece of text to a run of free positions: padded with spaces or cut, at the end,
// or at the start under reverse direction.
std::u32string TModeloMascara::Encaixa(std::u32string parte, std::size_t tamanho) const {
    if (parte.size() > tamanho)
        return reversa ? parte.substr(parte.size() - tamanho) : parte.substr(0, tamanho);
    const std::u32string enchimento(tamanho - parte.size(), U' ');
    return reversa ? enchimento + parte : parte + enchimento;
}

// The edit text from the characters of the free positions, in order, one for each.
std::u32string TModeloMascara::Monta(const std::u32string& livres) const {
    std::u32string montado;
    std::size_t proximo = 0;
    for (std::size_t pos = 0; pos < Largura(); ++pos) {
        if (Fixa(pos))
            montado += CaractereFixo(pos);
        else {
            const char32_t c = proximo < livres.size() ? livres[proximo++] : U' ';
            montado += c == U' ' ? branco : c;
        }
    }
    return montado;
}

std::u32string TModeloMascara::Livres() const {
    std::u32string livres;
    for (std::size_t pos = 0; pos < Largura(); ++pos)
        if (!Fixa(pos))
            livres += texto[pos];
    return livres;
}

void TModeloMascara::Define(const std::u32string& novo, char32_t separadorNovo) {
    separador = separadorNovo;
    std::u32string livres;
    std::size_t de = 0;     // where the next subfield starts in the given text
    std::size_t trecho = 0; // free positions since the last fixed one
    for (std::size_t pos = 0; pos < Largura(); ++pos) {
        if (!Fixa(pos)) {
            ++trecho;
            continue;
        }
        if (!salvaLiterais)
            continue;
        const std::size_t achado = novo.find(CaractereFixo(pos), de);
        if (achado == std::u32string::npos) {
            livres += Encaixa(novo.substr(std::min(de, novo.size())), trecho);
            de = novo.size();
        } else {
            livres += Encaixa(novo.substr(de, achado - de), trecho);
            de = achado + 1;
        }
        trecho = 0;
    }
    livres += Encaixa(novo.substr(std::min(de, novo.size())), trecho);
    Assenta(Monta(livres));
}

void TModeloMascara::Repoe(const std::u32string& lido, char32_t separadorNovo) {
    separador = separadorNovo;
    bool posicional = salvaLiterais && lido.size() == Largura();
    std::u32string livres;
    for (std::size_t pos = 0; posicional && pos < Largura(); ++pos) {
        if (!Fixa(pos))
            livres += lido[pos];
        else
            posicional = lido[pos] == CaractereFixo(pos);
    }
    if (!posicional) {
        Define(lido, separadorNovo);
        return;
    }
    Assenta(Monta(livres));
}

void TModeloMascara::Assenta(const std::u32string& montado) {
    if (montado != texto) {
        texto = montado;
        CaretInicio();
    }
    guardado = texto;
    modificado = false;
}

void TModeloMascara::GuardaTexto() {
    guardado = texto;
}

// ---------------------------------------------------------------- selection

std::size_t TModeloMascara::SelInicio() const {
    return std::min(ancora, movel);
}
std::size_t TModeloMascara::SelFim() const {
    return std::max(ancora, movel);
}

void TModeloMascara::DefineSelecao(std::size_t ancoraNova, std::size_t cursorNovo) {
    ancora = std::min(ancoraNova, Largura());
    movel = std::min(cursorNovo, Largura());
}

void TModeloMascara::SelecionaTudo() {
    ancora = 0;
    movel = Largura();
}

void TModeloMascara::CaretInicio() {
    ancora = movel = 0;
}

// The one-character caret: the character at pos selected, the cursor drawn before it.
void TModeloMascara::PoeCaret(std::size_t pos) {
    if (pos >= Largura()) {
        ancora = movel = Largura();
    } else {
        ancora = pos + 1;
        movel = pos;
    }
}

void TModeloMascara::FixaCaret() {
    if (ancora == movel)
        PoeCaret(ProximaLivre(movel));
}

void TModeloMascara::Move(TMovimento movimento, bool estende) {
    const std::size_t ini = SelInicio(), fim = SelFim();
    const bool larga = fim - ini > 1;
    if (estende) {
        const bool paraTras = movimento == TMovimento::Esquerda || movimento == TMovimento::Inicio;
        if (!larga) {
            ancora = paraTras ? fim : ini;
            movel = paraTras ? ini : fim;
        }
        switch (movimento) {
        case TMovimento::Esquerda:
            movel = movel > 0 ? movel - 1 : 0;
            break;
        case TMovimento::Direita:
            movel = std::min(movel + 1, Largura());
            break;
        case TMovimento::Inicio:
            movel = 0;
            break;
        case TMovimento::Fim:
            movel = Largura();
            break;
        }
        return;
    }
    switch (movimento) {
    case TMovimento::Esquerda: {
        const std::size_t anterior = larga ? Largura() : AnteriorLivre(ini);
        PoeCaret(anterior < Largura() ? anterior : ProximaLivre(ini));
        break;
    }
    case TMovimento::Direita: {
        const std::size_t ultima = AnteriorLivre(fim);
        if (larga)
            PoeCaret(ultima >= ini && ultima < Largura() ? ultima : ProximaLivre(ini));
        else
            PoeCaret(ini >= Largura() ? Largura() : ProximaLivre(ini + 1));
        break;
    }
    case TMovimento::Inicio:
        PoeCaret(ProximaLivre(0));
        break;
    case TMovimento::Fim:
        PoeCaret(Largura());
        break;
    }
}

// ---------------------------------------------------------------- editing

bool TModeloMascara::ApagaSelecao() {
    const std::size_t ini = SelInicio(), fim = SelFim();
    if (fim - ini <= 1)
        return false;
    for (std::size_t pos = ini; pos < fim; ++pos)
        if (!Fixa(pos) && texto[pos] != branco) {
            texto[pos] = branco;
            modificado = true;
        }
    PoeCaret(ProximaLivre(ini));
    return true;
}

bool TModeloMascara::Entra(char32_t c) {
    const bool larga = SelFim() - SelInicio() > 1;
    std::size_t pos = larga ? ProximaLivre(SelInicio()) : SelInicio();
    if (pos < Largura() && Fixa(pos)) {
        // Typing the fixed character under the caret just steps over it.
        if (c == texto[pos]) {
            PoeCaret(ProximaLivre(pos + 1));
            return false;
        }
        pos = ProximaLivre(pos);
    }
    if (pos >= Largura())
        return true;
    if (Aceita(pos, c)) {
        if (larga)
            ApagaSelecao();
        const char32_t novo = c == U' ' ? branco : c;
        if (texto[pos] != novo)
            modificado = true;
        texto[pos] = novo;
        PoeCaret(ProximaLivre(pos + 1));
        return false;
    }
    // A refused separator typed early jumps to the positions after that separator.
    const std::size_t fixa = ProximaFixa(pos);
    if (fixa < Largura() && c == texto[fixa]) {
        PoeCaret(ProximaLivre(fixa + 1));
        return false;
    }
    return true;
}

bool TModeloMascara::Digita(char32_t c) {
    if (somenteLeitura)
        return true;
    return Entra(c);
}

bool TModeloMascara::Cola(const std::u32string& colado) {
    if (somenteLeitura)
        return false;
    std::u32string resto = colado;
    while (!resto.empty() && (resto.back() == U'\n' || resto.back() == U'\r'))
        resto.pop_back();
    if (resto.empty())
        return false;

    const std::u32string antes = texto;
    ApagaSelecao();
    // The text is laid from the caret one position at a time: a fixed position takes its own
    // character or is passed by; a free one takes what typing would take there, and a space
    // or the blank empties it. What finds no position left is dropped; one refused character
    // refuses the whole paste.
    std::size_t pos = SelInicio();
    for (const char32_t c : resto) {
        while (pos < Largura() && Fixa(pos) && c != texto[pos])
            ++pos;
        if (pos >= Largura())
            break;
        if (Fixa(pos))
            ++pos;
        else if (Branca(c, branco) || Aceita(pos, c))
            texto[pos++] = c == U' ' ? branco : c;
        else if (const std::size_t fixa = ProximaFixa(pos); fixa < Largura() && c == texto[fixa])
            pos = fixa + 1;
        else {
            texto = antes;
            return true;
        }
    }
    if (texto != antes)
        modificado = true;
    PoeCaret(ProximaLivre(pos));
    return false;
}

void TModeloMascara::Apaga() {
    if (somenteLeitura || ApagaSelecao())
        return;
    const std::size_t pos = SelInicio();
    if (pos >= Largura() || Fixa(pos))
        return;
    EsvaziaPosicao(pos);
}

void TModeloMascara::Retrocede() {
    if (somenteLeitura || ApagaSelecao())
        return;
    const std::size_t anterior = AnteriorLivre(SelInicio());
    if (anterior >= Largura())
        return;
    EsvaziaPosicao(anterior);
}

// One free position blanked by Delete or Backspace, the caret left on it.
void TModeloMascara::EsvaziaPosicao(std::size_t pos) {
    if (texto[pos] != branco)
        modificado = true;
    texto[pos] = branco;
    PoeCaret(pos);
}

void TModeloMascara::Corta() {
    if (somenteLeitura || SelFim() == SelInicio())
        return;
    const std::size_t ini = SelInicio(), fim = SelFim();
    for (std::size_t pos = ini; pos < fim; ++pos)
        if (!Fixa(pos) && texto[pos] != branco) {
            texto[pos] = branco;
            modificado = true;
        }
    PoeCaret(ProximaLivre(ini));
}

bool TModeloMascara::Escape() {
    if (!modificado)
        return false;
    texto = guardado;
    modificado = false;
    PoeCaret(ProximaLivre(0));
    return true;
}
