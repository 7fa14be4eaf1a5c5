#pragma once
// What the three windows share of the application object: its title and its general
// error display.

#include <QString>
#include <exception>

#include "vereda_config.h"

inline QString TituloAplicacao() {
    return QStringLiteral(VEREDA_TITULO);
}

// The application's general error display, for the errors that reach the event loop:
// a message box with the error's message (a full stop added when the last character
// sorts after "."), captioned with the application title, a stop icon and an OK button.
void MostraExcecao(const std::exception& erro);
QString TextoDaExcecao(const QString& mensagem);

#include <QAbstractScrollArea>
#include <QFont>
#include <QObject>
#include <QScrollBar>
#include <QVariant>

// The help context numbers that the controls carry. F1 opens the manual at the section of
// the focused field's number (ajuda.h).
enum TContextoAjuda : int {
    ContextoJanela = 1,    // the windows, the heading, credit line, status bar and help menu
    ContextoSobre = 2,     // the about box's hidden field
    ContextoResultado = 6, // the main window's result field
    ContextoCampo = 8,     // the main window's input fields
    ContextoOperacao = 9,  // the main window's OPERAÇÃO field
    ContextoBotao = 11,    // the buttons, and the calendar window's fields
    ContextoInverso = 12,  // the inverse calculation's fields and answer
    ContextoMemoria = 13,  // the memory of calculations' text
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

// The windows' design face; start-up substitutes a close sans face where it is missing.
inline QFont FonteJanela(int pixels, bool negrito = false) {
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

// A text area's scroll bars speak to screen readers as the bars of what they scroll, shown
// or not: the accessibility tree lists them either way.
inline void NomeiaRolagens(QAbstractScrollArea* area) {
    const QString nome = area->accessibleName();
    area->verticalScrollBar()->setAccessibleName(nome + QStringLiteral(", rolagem vertical"));
    area->horizontalScrollBar()->setAccessibleName(nome + QStringLiteral(", rolagem horizontal"));
}
