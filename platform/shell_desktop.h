#pragma once
// The Linux backend of the launcher: the desktop's own handlers, reached through
// QDesktopServices. It opens only three kinds of request and never starts a program:
// the help viewer on the program's help file becomes the manual in the web browser, and
// "mailto:" and web addresses go to the desktop's mail program and browser. A help topic
// ("vereda.chm::/index.html#section") opens the manual at that section. Nothing
// passes through a command interpreter.

#include <QUrl>

#include "shell.h"

namespace vereda {

class TShellDesktop : public TShell {
public:
    bool ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                       const QString& parametros, const QString& diretorio, int mostra) override;
    TManual LocalizaManual() override;
};

// Where a request leads; an empty URL when it is to be ignored.
QUrl DestinoDoPedido(const QString& arquivo, const QString& parametros);

// The manual's entry page: installed beside the program (../share/help/pt_BR/vereda), else in
// the source tree of a build; empty when neither exists.
QString CaminhoAjuda();
QString CaminhoAjuda(const QString& dirPrograma);
// The same search, with the places it looked in.
TManual LocalizaManual(const QString& dirPrograma);

} // namespace vereda
