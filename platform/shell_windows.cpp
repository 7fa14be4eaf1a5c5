// The Windows backend: the request goes to the real shell as it was made.
#include <windows.h>
// shellapi.h needs the types of windows.h before it.
#include <shellapi.h>

#include <QByteArray>
#include <QWidget>

#include "shell.h"

namespace vereda {
namespace {

class TShellWindows : public TShell {
public:
    void ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                       const QString& parametros, const QString& diretorio, int mostra) override {
        const QByteArray v = verbo.toLocal8Bit(), a = arquivo.toLocal8Bit();
        const QByteArray p = parametros.toLocal8Bit(), d = diretorio.toLocal8Bit();
        const HWND janela = dono ? reinterpret_cast<HWND>(dono->winId()) : nullptr;
        // An empty verb is the shell's default verb, which only a null pointer asks for.
        ::ShellExecuteA(janela, v.isEmpty() ? nullptr : v.constData(), a.constData(), p.constData(),
                        d.constData(), mostra);
    }
};

} // namespace

TShell& ShellDoSistema() {
    static TShellWindows windows;
    return windows;
}

} // namespace vereda
