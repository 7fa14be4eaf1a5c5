#include "shell.h"

namespace vereda {
namespace {
TShell* atual = nullptr;
QString arquivoAjuda;
} // namespace

TShell& Shell() {
    return atual ? *atual : ShellDoSistema();
}
void DefineShell(TShell* shell) {
    atual = shell;
}

void DefineArquivoAjuda(const QString& nome) {
    arquivoAjuda = nome;
}
QString ArquivoAjuda() {
    return arquivoAjuda;
}

// No help file means no help window and no message: the request simply ends here.
// A named file goes to the help viewer; the context number has no topic map to pick a
// page from, so the viewer opens at its start.
bool PedeAjudaContexto(int contexto) {
    (void)contexto;
    if (arquivoAjuda.isEmpty())
        return false;
    Shell().ShellExecuteA(nullptr, QStringLiteral("open"), QStringLiteral("hh.exe"), arquivoAjuda,
                          QString(), MostraNormal);
    return true;
}

} // namespace vereda
