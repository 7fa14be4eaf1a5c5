// The application's names: the settings an older version kept under Qt's "Unknown
// Organization" come over, once, to the organization's own file, and the recovery files stay
// in the folder they always had.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "comum/identidade.h"

namespace {

const QString Antiga = QStringLiteral("Unknown Organization");
const QString Chave = QStringLiteral("casos/recentes");

class Identidade : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(QStringLiteral("vereda"));
    }
    void TearDown() override { QCoreApplication::setOrganizationName(QString()); }
    // What an older version, with no organization, wrote.
    static void GravaComoAntes(const QStringList& recentes) {
        QSettings antes;
        antes.setValue(Chave, recentes);
        antes.setValue(QStringLiteral("outra/escolha"), 3);
    }
    QTemporaryDir pasta;
};

// Every old key comes, into ~/.config/Vereda/vereda.conf; once there are settings of the
// organization, nothing is copied again, and the old file stays for the older version.
TEST_F(Identidade, ConfiguracaoAntigaVemUmaVez) {
    const QStringList recentes{QStringLiteral("/casos/João da Conceição.vereda"),
                               QStringLiteral("/casos/b.vereda")};
    GravaComoAntes(recentes);
    ASSERT_TRUE(QFile::exists(pasta.filePath(Antiga + QStringLiteral("/vereda.conf"))));

    DefineIdentidade();
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Vereda"));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("Vereda/vereda.conf"))));
    QSettings atual;
    EXPECT_EQ(atual.value(Chave).toStringList(), recentes);
    EXPECT_EQ(atual.value(QStringLiteral("outra/escolha")).toInt(), 3);

    const QStringList depois{QStringLiteral("/casos/novo.vereda")};
    atual.setValue(Chave, depois);
    atual.sync();
    EXPECT_FALSE(TrazConfiguracaoAntiga(Antiga));
    EXPECT_EQ(QSettings().value(Chave).toStringList(), depois);
    EXPECT_EQ(QSettings(Antiga, QStringLiteral("vereda")).value(Chave).toStringList(), recentes);
}

// With nothing old there is nothing to bring, and no file is made for it.
TEST_F(Identidade, SemConfiguracaoAntigaNadaVem) {
    QCoreApplication::setOrganizationName(QStringLiteral("Vereda"));
    EXPECT_FALSE(TrazConfiguracaoAntiga(Antiga));
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

// The recovery folder is the one the versions without an organization used.
TEST_F(Identidade, RecuperacaoNaMesmaPasta) {
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", pasta.filePath(QStringLiteral("dados")).toUtf8());
    const QString semOrganizacao = PastaDeRecuperacao();
    QCoreApplication::setOrganizationName(QStringLiteral("Vereda"));
    EXPECT_EQ(PastaDeRecuperacao(), semOrganizacao);
    EXPECT_EQ(PastaDeRecuperacao(), pasta.filePath(QStringLiteral("dados/vereda")));
    if (antes.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", antes);
}

} // namespace
