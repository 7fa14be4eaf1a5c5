#include "shell_desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace vereda {
namespace {

// The help viewer's request: its parameters name the help file alone, or one of its topics
// as "vereda.chm::/index.html#section". Gives the section, empty for the top of the manual,
// and nothing when the request is no help of the program's: another file or page, or a
// section that is no plain anchor.
std::optional<QString> SecaoDaAjuda(const QString& arquivo, const QString& parametros) {
    if (arquivo.compare(QLatin1String("hh.exe"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    static const QRegularExpression forma(
        QStringLiteral("^vereda\\.chm(?:::/index\\.html(?:#([A-Za-z0-9_-]+))?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forma.match(parametros);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1);
}

bool EhEndereco(const QString& arquivo) {
    for (const char* esquema : {"mailto:", "http://", "https://"})
        if (arquivo.startsWith(QLatin1String(esquema), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

TManual LocalizaManual(const QString& dirPrograma) {
    QStringList dirs{QDir(dirPrograma).filePath(QStringLiteral(VEREDA_AJUDA_INSTALADA))};
#ifdef VEREDA_AJUDA_FONTES
    dirs << QStringLiteral(VEREDA_AJUDA_FONTES);
#endif
    TManual manual;
    for (const QString& dir : dirs) {
        const QFileInfo pagina(QDir(dir), QStringLiteral("index.html"));
        manual.Procurados << QDir::cleanPath(pagina.absoluteFilePath());
        if (pagina.isFile()) {
            manual.Pagina = pagina.absoluteFilePath();
            break;
        }
    }
    return manual;
}

QString CaminhoAjuda(const QString& dirPrograma) {
    return LocalizaManual(dirPrograma).Pagina;
}

QString CaminhoAjuda() {
    return CaminhoAjuda(QCoreApplication::applicationDirPath());
}

QUrl DestinoDoPedido(const QString& arquivo, const QString& parametros) {
    if (const auto secao = SecaoDaAjuda(arquivo, parametros)) {
        const QString pagina = CaminhoAjuda();
        if (pagina.isEmpty())
            return QUrl();
        QUrl url = QUrl::fromLocalFile(pagina);
        if (!secao->isEmpty())
            url.setFragment(*secao);
        return url;
    }
    if (!EhEndereco(arquivo))
        return QUrl();
    // Tolerant parsing percent-encodes the blanks of a mail subject instead of
    // refusing them, so "Contato com o autor" reaches the mail program whole.
    const QUrl url(arquivo, QUrl::TolerantMode);
    return url.isValid() ? url : QUrl();
}

// Qt answers false when it finds no program for the address (no browser on the desktop);
// a program it starts and that fails later is not heard of.
bool TShellDesktop::ShellExecuteA(QWidget*, const QString&, const QString& arquivo,
                                  const QString& parametros, const QString&, int) {
    const QUrl destino = DestinoDoPedido(arquivo, parametros);
    return !destino.isEmpty() && QDesktopServices::openUrl(destino);
}

TManual TShellDesktop::LocalizaManual() {
    return vereda::LocalizaManual(QCoreApplication::applicationDirPath());
}

TShell& ShellDoSistema() {
    static TShellDesktop desktop;
    return desktop;
}

} // namespace vereda
