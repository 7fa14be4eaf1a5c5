#pragma once
// What the windows share of the application object: its title and its general error display.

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
