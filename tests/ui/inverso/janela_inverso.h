#pragma once
// What the cálculo inverso's tests share: a term as typed, and a fixture with the main window
// that types one into four fields as the user does.

#include "../comum/ferramenta_qt.h"

// A term as typed: years, months, days, fine-days.
struct TTermo {
    const char *anos, *meses, *dias, *multa;
};

class TComTermos : public TComJanelaPrincipal {
protected:
    // Four fields from the focused one on, each all selected as the focus enters it: Delete
    // blanks it, then the text is typed, then Tab.
    void PreencheLinha(const TTermo& termo) {
        for (const char* texto : {termo.anos, termo.meses, termo.dias, termo.multa}) {
            Tecla(Qt::Key_Delete);
            Digita(QString::fromUtf8(texto));
            Tecla(Qt::Key_Tab);
        }
    }
};
