#pragma once
// The help launch shared by the windows: F1 in an input field, and the menu's
// "Conteúdo", ask the shell to start the help viewer on the program's help file.

#include <QWidget>

#include "contexto_ajuda.h"
#include "shell.h"

// What the help viewer is given for a section: the help file alone, which opens the manual
// at its top, or one of its topics, "vereda.chm::/index.html#section", which hh.exe opens at
// that section of the manual's page. The desktop backend reads the same text and opens the
// installed page at the same anchor (shell_desktop.cpp).
inline QString ParametrosSecao(const QString& secao) {
    const QString arquivo = QStringLiteral("vereda.chm");
    return secao.isEmpty() ? arquivo : arquivo + QStringLiteral("::/index.html#") + secao;
}

// The manual's section for a help context number; the top of the manual for the others.
inline QString SecaoDoContexto(int contexto) {
    switch (contexto) {
    case ContextoCampo:
        return QStringLiteral("campos");
    case ContextoResultado:
        return QStringLiteral("exemplo");
    case ContextoCalendario:
        return QStringLiteral("calendario");
    case ContextoSobre:
        return QStringLiteral("sobre");
    default:
        return {};
    }
}

// A control may name its section itself where its context number, which the layout fixes,
// is shared with controls of another topic: OPERAÇÃO carries the input fields' number but
// opens the section on operations. The tool windows name theirs the same way.
inline constexpr const char* PropriedadeSecaoAjuda = "SecaoAjuda";

inline void DefineSecaoAjuda(QObject* controle, const QString& secao) {
    controle->setProperty(PropriedadeSecaoAjuda, secao);
}

// The section F1 opens from a control: the one it names, else its context number's.
inline QString SecaoDe(const QObject* controle) {
    const QVariant propria = controle ? controle->property(PropriedadeSecaoAjuda) : QVariant();
    return propria.isValid() ? propria.toString() : SecaoDoContexto(ContextoAjudaDe(controle));
}

inline QString ParametrosAjuda(int contexto) {
    return ParametrosSecao(SecaoDoContexto(contexto));
}

// The status line's text when the manual is missing: what failed and where it was looked for.
QString MensagemSemManual(const QStringList& procurados);
// The status line's text when the manual is there but no program of the system could open
// it (no browser): where it is, so that the user can open it another way.
QString MensagemSemPrograma(const QString& pagina);

// Shows `texto` in the status line of `dono`'s window, or, in a window without one, in the
// main window's.
void MostraNaLinhaDeStatus(const QWidget* dono, const QString& texto);

// A build that cannot find its manual says so in the status line rather than asking the
// viewer for a file that is not there; so does a system that has nothing to open it with.
inline void LancaAjudaNaSecao(QWidget* dono, const QString& secao) {
    vereda::TShell& shell = vereda::Shell();
    const vereda::TManual manual = shell.LocalizaManual();
    if (manual.Pagina.isEmpty()) {
        MostraNaLinhaDeStatus(dono, MensagemSemManual(manual.Procurados));
        return;
    }
    if (!shell.ShellExecuteA(dono, QStringLiteral("open"), QStringLiteral("hh.exe"),
                             ParametrosSecao(secao), QString(), vereda::MostraNormal))
        MostraNaLinhaDeStatus(dono, MensagemSemPrograma(manual.Pagina));
}

inline void LancaAjuda(QWidget* dono, int contexto = ContextoJanela) {
    LancaAjudaNaSecao(dono, SecaoDoContexto(contexto));
}

// The key-down half of the launch: F1 whatever Shift, Ctrl and Alt say, at the section of
// the field in which it was pressed. A held F1 repeats its key-down many times a second;
// only the real press launches.
inline void AjudaNaTecla(QWidget* dono, const QObject* campo, int tecla, bool repeticao) {
    if (tecla == Qt::Key_F1 && !repeticao)
        LancaAjudaNaSecao(dono, SecaoDe(campo));
}
