#include "traducao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Debian's qt6-translations-l10n puts qtbase_pt_BR.qm in Qt's translations directory;
// windeployqt puts a merged qt_pt_BR.qm in the translations directory beside the program.
bool CarregaTraducao(QTranslator& tradutor) {
    const QStringList dirs{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& dir : dirs)
        for (const char* nome : {"qtbase_pt_BR", "qt_pt_BR"})
            if (tradutor.load(QLatin1String(nome), dir))
                return true;
    return false;
}

} // namespace

bool InstalaTraducaoQt() {
    static const bool instalada = [] {
        auto* tradutor = new QTranslator(QCoreApplication::instance());
        if (CarregaTraducao(*tradutor) && QCoreApplication::installTranslator(tradutor))
            return true;
        delete tradutor;
        return false;
    }();
    return instalada;
}
