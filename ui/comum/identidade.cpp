#include "identidade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString Programa = QStringLiteral("vereda");
// Where Qt puts the settings of an application with no organization name.
const QString OrganizacaoDesconhecida = QStringLiteral("Unknown Organization");

} // namespace

void DefineIdentidade() {
    QCoreApplication::setOrganizationName(QStringLiteral("Vereda"));
    QCoreApplication::setApplicationName(Programa);
    TrazConfiguracaoAntiga(OrganizacaoDesconhecida);
}

bool TrazConfiguracaoAntiga(const QString& organizacaoAntiga) {
    QSettings atual;
    if (!atual.allKeys().isEmpty())
        return false;
    const QSettings antiga(organizacaoAntiga, QCoreApplication::applicationName());
    const QStringList chaves = antiga.allKeys();
    if (chaves.isEmpty())
        return false;
    for (const QString& chave : chaves)
        atual.setValue(chave, antiga.value(chave));
    atual.sync();
    return true;
}

// Qt's application data folder is the system's data folder, then the organization, then the
// application; the recovery files stay in the system's folder, by the application's name.
QString PastaDeRecuperacao() {
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QCoreApplication::organizationName().isEmpty())
        pasta = QFileInfo(pasta).path();
    return QDir(QFileInfo(pasta).path()).filePath(QCoreApplication::applicationName());
}
