// An accented name as long as the memória's Nome takes comes back whole from the case file.

#include "memoria/memoria_janela.h"
#include "sessao_qt.h"

namespace {

// "JOÃO DA CONCEIÇÃO" as long as the memória's Nome takes, an emoji at its end: saved, the case
// opens again with the name whole.
TEST_F(SessaoCaso, NomeAcentuadoNoLimiteVoltaInteiro) {
    Calcula();
    TFormMemoria* memoria = nullptr;
    AbreComCtrl(Qt::Key_M, memoria);
    memoria->CampoNome->setFocus();
    QString nome;
    while (nome.size() < 198)
        nome += QStringLiteral("JOÃO DA CONCEIÇÃO ");
    nome.truncate(198);
    Digita(nome);
    QTest::sendKeyEvent(QTest::Click, memoria->CampoNome, Qt::Key_unknown, QStringLiteral("😀"),
                        Qt::NoModifier);
    Digita(QStringLiteral("ÃÃ")); // past the limit: refused
    ASSERT_EQ(memoria->CampoNome->text(), nome + QStringLiteral("😀"));
    const QString arquivo = Caminho(QStringLiteral("nome.vereda"));
    ASSERT_TRUE(sessao->SalvaEm(arquivo));

    TForm1 outra;
    TSessaoCaso outraSessao(outra, QString());
    ASSERT_TRUE(outraSessao.AbreArquivo(arquivo));
    EXPECT_EQ(QString::fromStdString(outra.Memoria.Nome()), nome + QStringLiteral("😀"));
}

} // namespace
