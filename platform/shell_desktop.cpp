#include "shell_desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace vereda {
namespace {

bool EhAjuda(const QString& arquivo, const QString& parametros) {
    return arquivo.compare(QLatin1String("hh.exe"), Qt::CaseInsensitive) == 0 &&
           parametros.compare(QLatin1String("vereda.chm"), Qt::CaseInsensitive) == 0;
}

bool EhEndereco(const QString& arquivo) {
    for (const char* esquema : {"mailto:", "http://", "https://"})
        if (arquivo.startsWith(QLatin1String(esquema), Qt::CaseInsensitive))
            return true;
    return false;
}

QString PaginaExistente(const QString& dir) {
    const QFileInfo pagina(QDir(dir), QStringLiteral("index.html"));
    return pagina.isFile() ? pagina.absoluteFilePath() : QString();
}

} // namespace

QString CaminhoAjuda(const QString& dirPrograma) {
    QString pagina =
        PaginaExistente(QDir(dirPrograma).filePath(QStringLiteral(VEREDA_AJUDA_INSTALADA)));
#ifdef VEREDA_AJUDA_FONTES
    if (pagina.isEmpty())
        pagina = PaginaExistente(QStringLiteral(VEREDA_AJUDA_FONTES));
#endif
    return pagina;
}

QString CaminhoAjuda() {
    return CaminhoAjuda(QCoreApplication::applicationDirPath());
}

QUrl DestinoDoPedido(const QString& arquivo, const QString& parametros) {
    if (EhAjuda(arquivo, parametros)) {
        const QString pagina = CaminhoAjuda();
        return pagina.isEmpty() ? QUrl() : QUrl::fromLocalFile(pagina);
    }
    if (!EhEndereco(arquivo))
        return QUrl();
    // Tolerant parsing percent-encodes the blanks of a mail subject instead of
    // refusing them, so "Contato com o autor" reaches the mail program whole.
    const QUrl url(arquivo, QUrl::TolerantMode);
    return url.isValid() ? url : QUrl();
}

void TShellDesktop::ShellExecuteA(QWidget*, const QString&, const QString& arquivo,
                                  const QString& parametros, const QString&, int) {
    const QUrl destino = DestinoDoPedido(arquivo, parametros);
    if (!destino.isEmpty())
        QDesktopServices::openUrl(destino);
}

TShell& ShellDoSistema() {
    static TShellDesktop desktop;
    return desktop;
}

} // namespace vereda
