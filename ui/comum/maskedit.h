#pragma once
// TMaskEdit: a single-line field whose text is shaped by a mask into fixed positions.
// The rules live in the Qt-free TModeloMascara (mascara.h); this class only shows the
// model's edit text and one-character caret and feeds it the user's keys and clicks.

#include <QLineEdit>
#include <functional>

#include "mascara.h"

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(const QString& mascara, QWidget* parent = nullptr);

    // The text as the program reads it: one character per position, blanks as spaces.
    QString Text() const;
    // Lays a text into the positions (subfields, padding, cutting); no character test.
    void SetText(const QString& texto);
    void RepoeTexto(const QString& lido); // a text Text() gave, back as it was (a case's)
    void Clear();                         // the same as SetText("")
    void SetEditMask(const QString& mascara);
    QString EditMask() const;
    void SelectAll();
    // Empty selection at position 0; shows no one-character caret by itself.
    void CaretInicio();
    void SetReadOnly(bool somenteLeitura);
    bool Modified() const;

    const TModeloMascara& Modelo() const { return modelo; }

    // Seam for the beep of a refused keystroke; the default calls QApplication::beep().
    static void DefineBip(std::function<void()> bip);

signals:
    // Left button released inside the field, before the field updates its caret.
    void Click();
    // Before the field handles a key; repeticao marks the automatic repeats of a held key.
    void KeyDown(int tecla, Qt::KeyboardModifiers estado, bool repeticao);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;

private:
    TModeloMascara modelo;
    bool mostrando = false; // set while Mostra writes into the line edit
    void Mostra();          // copies the model's edit text, caret and selection into the line edit
    void SincronizaSelecao();                // a selection made by the line edit itself
    void TextoExterno(const QString& texto); // a text put in past SetText, laid in as if set
    bool TrataAreaTransferencia(QKeyEvent* evento);
    bool TrataMovimento(QKeyEvent* evento);
    bool TrataEdicao(QKeyEvent* evento);
    void DigitaTexto(const QString& texto);
    int IndiceQt(std::size_t posicao) const; // model position -> QString index
    std::size_t Posicao(int indice) const;   // QString index -> model position
};

// The program's date separator: the system's until the program sets it (the calendar
// window sets "/"). A field's "/" positions show it as it stood when its text was last set.
QChar SeparadorData();
void DefineSeparadorData(QChar separador);
