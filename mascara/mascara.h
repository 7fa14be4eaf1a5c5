#pragma once
// TModeloMascara: the rules of a masked field, with no toolkit. It holds the mask, the edit
// text (one character per position, as shown), the selection, the modified flag and the
// text to go back to on Escape, and carries out every edit the user or the program makes.
//
// Texts are std::u32string so that every character, accented letters included, is one
// position; the widget converts to and from QString (QString::toStdU32String and back).
//
// Mask text: "picture;flag;blank". Picture characters: "9" a digit or blank, "c" any
// character or blank, "\x" the fixed character x, "/" the date separator (a fixed position
// showing the separator given when the text was last set), "!" reverse direction (blanks
// go at the start). Any other picture character stands for itself as a fixed position.
// Flag "0" leaves the fixed characters out of the text read and set; anything else keeps
// them. Blank: the character shown in an empty position, "_" when left out.
//
// Selection: [SelInicio, SelFim). A selection of one character is the caret (overwrite
// style); an empty selection is a bare cursor that shows no one-character caret.

#include <cstddef>
#include <string>
#include <vector>

class TModeloMascara {
public:
    explicit TModeloMascara(const std::u32string& mascara = U"", char32_t separador = U'/');

    // ---- mask
    const std::u32string& Mascara() const { return mascara; }
    // Keeps the characters of the free positions and lays them into the new mask.
    void MudaMascara(const std::u32string& nova, char32_t separador);
    std::size_t Largura() const { return posicoes.size(); }
    bool Fixa(std::size_t pos) const;
    bool Reversa() const { return reversa; }
    char32_t Branco() const { return branco; }

    // ---- texts
    const std::u32string& TextoEdicao() const { return texto; } // as shown, blanks included
    std::u32string Texto() const;                               // as read: blanks as spaces
    // Lays a text into the positions: subfields between fixed characters, padded or cut.
    void Define(const std::u32string& novo, char32_t separador);
    // Puts back a text this mask read (Texto(), as a case file keeps it): a character a
    // position while the width and the fixed characters agree, since Define, looking for a
    // fixed blank, would take a free blank for it ("  37/1  " would come back "   3/1  ");
    // any other text goes through Define.
    void Repoe(const std::u32string& lido, char32_t separador);
    void Limpa(char32_t separador) { Define(U"", separador); }
    bool Modificado() const { return modificado; }
    const std::u32string& TextoGuardado() const { return guardado; }
    void GuardaTexto(); // on gaining the focus: Escape goes back to this text

    bool SomenteLeitura() const { return somenteLeitura; }
    void DefineSomenteLeitura(bool valor) { somenteLeitura = valor; }

    // ---- selection
    std::size_t SelInicio() const;
    std::size_t SelFim() const;
    std::size_t Cursor() const { return movel; } // the end that moves with Shift
    std::size_t Ancora() const { return ancora; }
    void DefineSelecao(std::size_t ancoraNova, std::size_t cursorNovo); // clamped
    void SelecionaTudo();
    void CaretInicio(); // empty selection at position 0
    void FixaCaret();   // an empty selection becomes the one-character caret

    // ---- editing; each returns true when the field should beep
    bool Digita(char32_t c);
    bool Cola(const std::u32string& colado);
    void Apaga();     // Delete
    void Retrocede(); // Backspace
    void Corta();     // blanks the selection (the caller copies it first)
    bool Escape();    // true when it restored the text, false when it had nothing to do

    enum class TMovimento { Esquerda, Direita, Inicio, Fim };
    void Move(TMovimento movimento, bool estende);

private:
    enum class TTipo { Digito, Caractere, Fixo, Separador };
    struct TPosicao {
        TTipo tipo;
        char32_t literal;
    };

    std::u32string mascara;
    std::vector<TPosicao> posicoes;
    bool reversa = false;
    bool salvaLiterais = true;
    char32_t branco = U'_';
    char32_t separador = U'/';

    std::u32string texto;
    std::u32string guardado;
    bool modificado = false;
    bool somenteLeitura = false;
    std::size_t ancora = 0;
    std::size_t movel = 0;

    void Analisa(const std::u32string& nova);
    char32_t CaractereFixo(std::size_t pos) const;
    bool Aceita(std::size_t pos, char32_t c) const;
    std::size_t ProximaLivre(std::size_t pos) const;  // first free position >= pos, or Largura
    std::size_t AnteriorLivre(std::size_t pos) const; // last free position < pos, or Largura
    std::size_t ProximaFixa(std::size_t pos) const;   // first fixed position > pos, or Largura
    std::u32string Encaixa(std::u32string parte, std::size_t tamanho) const;
    std::u32string Monta(const std::u32string& livres) const;
    void Assenta(const std::u32string& montado); // the text set from outside, unmodified
    std::u32string Livres() const;
    void PoeCaret(std::size_t pos);
    bool ApagaSelecao(); // blanks the free positions of a wide selection; false if none
    void EsvaziaPosicao(std::size_t pos);
    bool Entra(char32_t c);
};
