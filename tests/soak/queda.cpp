// The program killed at random moments (SIGKILL) while a session goes on: the next start
// finds a recovery file that parses, with every item that was in the memória one second
// before the kill. The same program is the session (with "--sessao PASTA"), driven by real
// keys, and the judge, which kills it and reads what it left.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "caso/caso.h"
#include "caso/caso_memoria.h"
#include "caso/recuperacao.h"
#include "caso/sessao_caso.h"
#include "comum/acelerador.h"
#include "principal/janela_principal.h"

namespace {

// The session: a new calculation every 50 ms, each a cálculo of its own (ANOS differs each
// time), and after each one the memória's item count and the moment, on a line.
int Sessao(const QString& pasta) {
    TForm1 janela;
    TSessaoCaso sessao(janela, pasta);
    janela.show();
    janela.activateWindow();
    sessao.Inicia(QString());
    int passo = 0;
    QTimer relogio;
    relogio.setInterval(50);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        QTest::keyClick(janela.MaskEdit1, Qt::Key_N, Qt::AltModifier); // Novo cálculo
        QTest::keyClicks(janela.MaskEdit1, QString::number(1 + passo % 90));
        QTest::keyClicks(janela.MaskEdit5,
                         passo % 2 ? QStringLiteral("+1/6") : QStringLiteral("-1/3"));
        QTest::keyClick(janela.MaskEdit5, Qt::Key_Return);
        ++passo;
        std::printf("%zu %lld\n", vereda::ItensDaMemoria(janela.Memoria).size(),
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
    });
    relogio.start();
    return QApplication::exec();
}

// The items the memória held one second before `morte`, by the session's own lines.
std::size_t ItensUmSegundoAntes(const QByteArray& saida, qint64 morte) {
    std::size_t itens = 0;
    for (const QByteArray& linha : saida.split('\n')) {
        const QList<QByteArray> partes = linha.split(' ');
        if (partes.size() == 2 && partes[1].toLongLong() <= morte - 1000)
            itens = static_cast<std::size_t>(partes[0].toULongLong());
    }
    return itens;
}

TEST(Queda, SigkillNaoPerdeOQueTinhaUmSegundoAntes) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    std::mt19937 sorteio(20261213);
    for (int rodada = 0; rodada < 6; ++rodada) {
        SCOPED_TRACE(rodada);
        QProcess sessao;
        sessao.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--sessao"), pasta.path()});
        ASSERT_TRUE(sessao.waitForStarted());
        // The random moment counts from the session's first calculation, not from the
        // process's start, which a loaded machine makes slow.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sessao.canReadLine(); }, 120000));
        QTest::qWait(std::uniform_int_distribution<int>(1500, 4000)(sorteio));
        const qint64 morte = QDateTime::currentMSecsSinceEpoch();
        sessao.kill(); // SIGKILL: no destructor runs
        ASSERT_TRUE(sessao.waitForFinished());
        const std::size_t antes = ItensUmSegundoAntes(sessao.readAllStandardOutput(), morte);
        ASSERT_GT(antes, 0u) << "a sessão não calculou a tempo";

        // The next start: the file left, which this holder takes and removes at its end.
        TRecuperacao proxima(pasta.path());
        ASSERT_TRUE(proxima.Deixada());
        const vereda::TLeituraCaso lido = vereda::LeCaso(proxima.Deixada()->Bytes);
        ASSERT_TRUE(lido.Sucesso) << lido.Erro;
        EXPECT_GE(lido.Caso.Memoria.size(), antes);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstalaAceleradoresImediatos(); // as the program does
    if (argc == 3 && QByteArray(argv[1]) == "--sessao")
        return Sessao(QString::fromLocal8Bit(argv[2]));
    return RUN_ALL_TESTS();
}
