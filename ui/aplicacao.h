#pragma once
// What the three windows share of the application object: its title and its general
// error display.

#include <QString>
#include <exception>

#include "vereda_config.h"

inline QString TituloAplicacao() { return QStringLiteral(VEREDA_TITULO); }

// The application's general error display, for the errors that reach the event loop:
// a message box with the error's message (a full stop added when the last character
// sorts after "."), captioned with the application title, a stop icon and an OK button.
void MostraExcecao(const std::exception& erro);
QString TextoDaExcecao(const QString& mensagem);

#include <QFont>
#include <QObject>
#include <QVariant>

// Help context numbers are kept with the controls as data; the toolkit's help has no file
// to show them from.
inline void DefineContextoAjuda(QObject* objeto, int contexto) {
    objeto->setProperty("ContextoAjuda", contexto);
}

// The windows' design face; start-up substitutes a close sans face where it is missing.
inline QFont FonteJanela(int pixels, bool negrito = false) {
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}
