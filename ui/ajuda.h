#pragma once
// The help launch shared by the three windows: F1 in an input field, and the menu's
// "Conteúdo", ask the shell to start the help viewer on the program's help file.

#include <QWidget>

#include "shell.h"

inline void LancaAjuda(QWidget* dono) {
    vereda::Shell().ShellExecuteA(dono, QStringLiteral("open"), QStringLiteral("hh.exe"),
                                  QStringLiteral("vereda.chm"), QString(), vereda::MostraNormal);
}

// The key-down half of the launch: F1 whatever Shift, Ctrl and Alt say. A held F1 repeats
// its key-down many times a second; only the real press launches.
inline void AjudaNaTecla(QWidget* dono, int tecla, bool repeticao) {
    if (tecla == Qt::Key_F1 && !repeticao)
        LancaAjuda(dono);
}
