#pragma once
// The help context numbers that the controls carry. F1 opens the manual at the section of
// the focused field's number (ajuda.h).

#include <QObject>
#include <QVariant>

enum TContextoAjuda : int {
    ContextoJanela = 1,    // the windows, the heading, credit line, status bar and help menu
    ContextoSobre = 2,     // the about box's hidden field
    ContextoResultado = 6, // the main window's result field
    ContextoCampo = 8,     // the main window's input fields
    ContextoBotao = 11,    // the main window's buttons, which launch no help
    // The calendar's fields and its Calcula carry the buttons' number; theirs opens the
    // calendar's section.
    ContextoCalendario = ContextoBotao,
};

// Help context numbers are kept with the controls as data; the toolkit's help has no file
// to show them from.
inline void DefineContextoAjuda(QObject* objeto, TContextoAjuda contexto) {
    objeto->setProperty("ContextoAjuda", contexto);
}

// The number a control carries; the window's when it carries none.
inline int ContextoAjudaDe(const QObject* objeto) {
    bool numero = false;
    const int contexto = objeto ? objeto->property("ContextoAjuda").toInt(&numero) : 0;
    return numero ? contexto : int(ContextoJanela);
}
