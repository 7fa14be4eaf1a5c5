#pragma once
// The help launch shared by the windows: F1 in an input field, and the menu's
// "Conteúdo", ask the shell to start the help viewer on the program's help file.

#include <QWidget>

#include "contexto_ajuda.h"
#include "shell.h"

// What the help viewer is given for a help context: the help file alone, which opens the
// manual at its top, or one of its topics, "vereda.chm::/index.html#section", which hh.exe
// opens at that section of the manual's page. The desktop backend reads the same text and
// opens the installed page at the same anchor (shell_desktop.cpp).
inline QString ParametrosSecao(const QString& secao);

inline QString ParametrosAjuda(int contexto) {
    const char* secao = nullptr;
    switch (contexto) {
    case ContextoCampo:
        secao = "campos";
        break;
    case ContextoResultado:
        secao = "exemplo";
        break;
    case ContextoCalendario:
        secao = "calendario";
        break;
    case ContextoSobre:
        secao = "sobre";
        break;
    default:
        break;
    }
    return ParametrosSecao(secao ? QLatin1String(secao) : QString());
}

// The same text for a section named directly: the tool windows carry their section's name.
inline QString ParametrosSecao(const QString& secao) {
    const QString arquivo = QStringLiteral("vereda.chm");
    return secao.isEmpty() ? arquivo : arquivo + QStringLiteral("::/index.html#") + secao;
}

inline void LancaAjuda(QWidget* dono, int contexto = ContextoJanela) {
    vereda::Shell().ShellExecuteA(dono, QStringLiteral("open"), QStringLiteral("hh.exe"),
                                  ParametrosAjuda(contexto), QString(), vereda::MostraNormal);
}

inline void LancaAjudaNaSecao(QWidget* dono, const QString& secao) {
    vereda::Shell().ShellExecuteA(dono, QStringLiteral("open"), QStringLiteral("hh.exe"),
                                  ParametrosSecao(secao), QString(), vereda::MostraNormal);
}

// The key-down half of the launch: F1 whatever Shift, Ctrl and Alt say, at the section of
// the field in which it was pressed. A held F1 repeats its key-down many times a second;
// only the real press launches.
inline void AjudaNaTecla(QWidget* dono, const QObject* campo, int tecla, bool repeticao) {
    if (tecla == Qt::Key_F1 && !repeticao)
        LancaAjuda(dono, ContextoAjudaDe(campo));
}
