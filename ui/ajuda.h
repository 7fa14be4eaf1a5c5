#pragma once
// The help launch shared by the three windows: F1 in an input field, and the menu's
// "Conteúdo", ask the shell to start the help viewer on the program's help file.

#include <QWidget>

#include "aplicacao.h"
#include "shell.h"

// What the help viewer is given for a help context: the help file alone, which opens the
// manual at its top, or one of its topics, "vereda.chm::/index.html#section", which hh.exe
// opens at that section of the manual's page. The desktop backend reads the same text and
// opens the installed page at the same anchor (shell_desktop.cpp).
inline QString ParametrosAjuda(int contexto) {
    const char* secao = nullptr;
    switch (contexto) {
    case ContextoCampo:
        secao = "campos";
        break;
    case ContextoOperacao:
        secao = "operacoes";
        break;
    case ContextoResultado:
        secao = "exemplo";
        break;
    case ContextoBotao: // of the controls that launch help, only the calendar's fields
        secao = "calendario";
        break;
    case ContextoSobre:
        secao = "sobre";
        break;
    case ContextoInverso:
        secao = "inverso";
        break;
    case ContextoMemoria:
        secao = "memoria";
        break;
    default:
        break;
    }
    const QString arquivo = QStringLiteral("vereda.chm");
    return secao ? arquivo + QStringLiteral("::/index.html#") + QLatin1String(secao) : arquivo;
}

// The status line's text when the manual is missing: what failed and where it was looked for.
QString MensagemSemManual(const QStringList& procurados);

// Shows `texto` in the status line of `dono`'s window, or, in a window without one, in the
// main window's.
void MostraNaLinhaDeStatus(const QWidget* dono, const QString& texto);

// A build that cannot find its manual says so in the status line rather than asking the
// viewer for a file that is not there.
inline void LancaAjuda(QWidget* dono, int contexto = ContextoJanela) {
    vereda::TShell& shell = vereda::Shell();
    const vereda::TManual manual = shell.LocalizaManual();
    if (manual.Pagina.isEmpty()) {
        MostraNaLinhaDeStatus(dono, MensagemSemManual(manual.Procurados));
        return;
    }
    shell.ShellExecuteA(dono, QStringLiteral("open"), QStringLiteral("hh.exe"),
                        ParametrosAjuda(contexto), QString(), vereda::MostraNormal);
}

// The key-down half of the launch: F1 whatever Shift, Ctrl and Alt say, at the section of
// the field in which it was pressed. A held F1 repeats its key-down many times a second;
// only the real press launches.
inline void AjudaNaTecla(QWidget* dono, const QObject* campo, int tecla, bool repeticao) {
    if (tecla == Qt::Key_F1 && !repeticao)
        LancaAjuda(dono, ContextoAjudaDe(campo));
}
