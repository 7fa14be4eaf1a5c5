// The Windows backend: the toolkit's side only. It finds the manual and hands the request,
// in UTF-8, to the part that talks to the shell (lancador_windows).
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include "lancador_windows.h"
#include "shell.h"

namespace vereda {
namespace {

// The manual installed beside the program (help\index.html), else, in a development build,
// in the source tree.
TManual ProcuraManual() {
    const QDir programa(QCoreApplication::applicationDirPath());
    QStringList dirs{programa.filePath(QStringLiteral(VEREDA_AJUDA_INSTALADA))};
#ifdef VEREDA_AJUDA_FONTES
    dirs << QStringLiteral(VEREDA_AJUDA_FONTES);
#endif
    TManual manual;
    for (const QString& dir : dirs) {
        const QFileInfo pagina(
            QDir(dir), QString::fromUtf8(PaginaAjuda.data(), qsizetype(PaginaAjuda.size())));
        manual.Procurados << QDir::toNativeSeparators(QDir::cleanPath(pagina.absoluteFilePath()));
        if (pagina.isFile()) {
            manual.Pagina = pagina.absoluteFilePath();
            break;
        }
    }
    return manual;
}

// The manual's directory for the launcher; empty when there is none.
std::string DirManual() {
    const TManual manual = ProcuraManual();
    if (manual.Pagina.isEmpty())
        return {};
    return QDir::toNativeSeparators(QFileInfo(manual.Pagina).absolutePath()).toStdString();
}

class TShellWindows : public TShell {
public:
    bool ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                       const QString& parametros, const QString& diretorio, int mostra) override {
        void* janela = dono ? reinterpret_cast<void*>(dono->winId()) : nullptr;
        return LancaPedido({janela, verbo.toStdString(), arquivo.toStdString(),
                            parametros.toStdString(), diretorio.toStdString(), mostra},
                           DirManual());
    }
    TManual LocalizaManual() override { return ProcuraManual(); }
};

} // namespace

TShell& ShellDoSistema() {
    static TShellWindows windows;
    return windows;
}

} // namespace vereda
