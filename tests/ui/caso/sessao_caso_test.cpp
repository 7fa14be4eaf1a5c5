// The session as a case file, driven from the windows with real keys: Ctrl+S from a tool
// window through the save dialog, the title's name and mark, opening a case back, a refused
// file that changes nothing, the question before unsaved work goes, and the recovery file
// with its "Sessão interrompida".

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>

#include "caso/arquivo_caso.h"
#include "caso/recuperacao.h"
#include "memoria/memoria_janela.h"
#include "prescricao/prescricao_janela.h"
#include "sessao_qt.h"

namespace {

// Ctrl+S from the memória window, with "Processo nº" typed: the dialog's caption begins with
// "Salvar caso", the name without extension gets ".vereda", the title names the file with no
// mark until a field changes. A new session opening the file has the same memória and number.
TEST_F(SessaoCaso, SalvaPeloCtrlSDeOutraJanelaEAbreDeNovo) {
    Calcula();
    TFormMemoria* memoria = nullptr;
    AbreComCtrl(Qt::Key_M, memoria);
    QTest::keyClicks(memoria->CampoProcesso, QStringLiteral("0001234-56.2024.8.26.0050"));
    QString legenda;
    SalvaPeloDialogo(Caminho(QStringLiteral("execucao")), legenda);
    Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(legenda.startsWith(QStringLiteral("Salvar caso"))) << legenda.toStdString();
    const QString arquivo = Caminho(QStringLiteral("execucao.vereda"));
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(sessao->Arquivo(), arquivo);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("execucao.vereda[*] — Vereda"));
    EXPECT_FALSE(janela->isWindowModified());

    QTest::keyClicks(memoria->CampoNome, QStringLiteral("Fulano"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela->isWindowModified(); }, EsperaLonga));
    const std::string texto = janela->Memoria.TextoPlano();

    TForm1 outra;
    TSessaoCaso outraSessao(outra, QString());
    ASSERT_TRUE(outraSessao.AbreArquivo(arquivo));
    EXPECT_EQ(outra.Memoria.TextoPlano(), texto);
    EXPECT_EQ(outra.Memoria.Processo(), "0001234-56.2024.8.26.0050");
    EXPECT_EQ(outra.Memoria.Nome(), "");
    EXPECT_EQ(outra.windowTitle(), QStringLiteral("execucao.vereda[*] — Vereda"));
    EXPECT_EQ(outraSessao.Recentes().value(0), arquivo);
}

// A window that a case put back shows the case's inputs on its next opening, though it takes
// the main window's pena on every other: the prescrição's own 7 anos, not the main window's 4.
TEST_F(SessaoCaso, JanelaRestauradaMostraOCasoNaProximaAbertura) {
    janela->MaskEdit1->setFocus();
    Digita(QStringLiteral("4"));
    TFormPrescricao* prescricao = nullptr;
    AbreComCtrl(Qt::Key_P, prescricao);
    ASSERT_EQ(prescricao->Pena.Textos().Anos.trimmed(), QStringLiteral("4"));
    prescricao->Pena[0]->setFocus();
    prescricao->Pena[0]->SelectAll();
    Digita(QStringLiteral("7"));
    Tecla(Qt::Key_Escape);
    const QString arquivo = Caminho(QStringLiteral("prescricao.vereda"));
    ASSERT_TRUE(sessao->SalvaEm(arquivo));

    TForm1 outra;
    TSessaoCaso outraSessao(outra, QString());
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra, EsperaLonga));
    ASSERT_TRUE(outraSessao.AbreArquivo(arquivo));
    const auto anosAoAbrir = [&] {
        QTest::keyClick(outra.MaskEdit1, Qt::Key_P, Qt::ControlModifier);
        TFormPrescricao* aberta = outra.Ferramenta<TFormPrescricao>();
        EXPECT_TRUE(aberta && QTest::qWaitForWindowActive(aberta, EsperaLonga));
        const QString anos = aberta ? aberta->Pena.Textos().Anos.trimmed() : QString();
        if (aberta)
            QTest::keyClick(aberta, Qt::Key_Escape);
        outra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&outra, EsperaLonga));
        return anos;
    };
    EXPECT_EQ(anosAoAbrir(), QStringLiteral("7"));
    EXPECT_EQ(anosAoAbrir(), QStringLiteral("4"));
}

// A file that is not a case is refused with its reason, and nothing on the screen changes.
TEST_F(SessaoCaso, ArquivoRecusadoNaoMudaNada) {
    Calcula();
    const std::string antes = janela->Memoria.TextoPlano();
    const QString arquivo = Caminho(QStringLiteral("truncado.vereda"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"formato\": \"vereda-caso\", \"versao\": 1, \"janelas\": {");
    f.close();
    QString pergunta, mensagem;
    // A session never saved asks first whether its work may go: this one answers "Não salvar";
    // then the refusal's message, closed with Enter.
    NaProximaCaixa([&](QWidget* caixa) {
        pergunta = static_cast<QMessageBox*>(caixa)->text();
        NaProximaCaixa([&](QWidget* recusa) {
            mensagem = static_cast<QMessageBox*>(recusa)->text();
            QTest::keyClick(recusa, Qt::Key_Return);
        });
        for (QAbstractButton* b : static_cast<QMessageBox*>(caixa)->buttons())
            if (b->text() == QStringLiteral("&Não salvar"))
                b->click();
    });
    EXPECT_FALSE(sessao->AbreArquivo(arquivo));
    EXPECT_EQ(pergunta, QStringLiteral("Os cálculos desta sessão não foram salvos em um caso."));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("O caso truncado.vereda não foi aberto.")))
        << mensagem.toStdString();
    EXPECT_EQ(janela->Memoria.TextoPlano(), antes);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Vereda"));
}

// A save that fails says why in a message and on the status line; the case open stays the
// one saved, and the recovery file keeps the work.
TEST_F(SessaoCaso, SalvarQueFalhaDizPorQue) {
    Calcula();
    const QString bom = Caminho(QStringLiteral("bom.vereda"));
    ASSERT_TRUE(sessao->SalvaEm(bom));
    QFile bloqueio(Caminho(QStringLiteral("nao-e-pasta")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QByteArray conteudo = [&] {
        QFile f(bom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    janela->Memoria.DefineIdentificacao("123", "");
    const QString recuperacao =
        QDir(Caminho(QStringLiteral("dados"))).filePath(QStringLiteral("recuperacao.vereda"));
    const auto recuperacaoTem123 = [&] {
        const TArquivoLido lido = LeArquivoCaso(recuperacao);
        return lido.Sucesso && lido.Caso.Processo == "123";
    };
    ASSERT_TRUE(QTest::qWaitFor(recuperacaoTem123, EsperaLonga));
    QString legenda, mensagem;
    NaProximaCaixa([&](QWidget* caixa) {
        legenda = caixa->windowTitle();
        mensagem = static_cast<QMessageBox*>(caixa)->text();
        QTest::keyClick(caixa, Qt::Key_Return);
    });
    EXPECT_FALSE(sessao->SalvaEm(Caminho(QStringLiteral("nao-e-pasta/caso.vereda"))));
    EXPECT_EQ(legenda, QStringLiteral("Salvar caso"));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("O caso não foi salvo em ")))
        << mensagem.toStdString();
    EXPECT_EQ(StatusPrincipal(), mensagem);
    EXPECT_TRUE(recuperacaoTem123());
    EXPECT_EQ(sessao->Arquivo(), bom);
    QFile f(bom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);
}

// The memória's Salvar PDF starts in the folder of the case open, and in the home folder
// while none is: the PDF goes beside the case it belongs to.
TEST_F(SessaoCaso, PdfComecaNaPastaDoCaso) {
    Calcula();
    TFormMemoria* memoria = nullptr;
    AbreComCtrl(Qt::Key_M, memoria);
    const auto pastaDoDialogo = [&] {
        QString pasta;
        NaProximaCaixa([&pasta](QWidget* caixa) {
            if (auto* dialogo = qobject_cast<QFileDialog*>(caixa))
                pasta = dialogo->directory().absolutePath();
            qobject_cast<QDialog*>(caixa)->reject();
        });
        memoria->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(memoria, EsperaLonga));
        memoria->Texto->setFocus();
        Alt(Qt::Key_P);
        return pasta;
    };
    EXPECT_EQ(pastaDoDialogo(), QDir::home().absolutePath());
    ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("processos")));
    ASSERT_TRUE(sessao->SalvaEm(Caminho(QStringLiteral("processos/caso.vereda"))));
    EXPECT_EQ(pastaDoDialogo(), QDir(Caminho(QStringLiteral("processos"))).absolutePath());
}

// Closing with unsaved changes to an open case asks; Escape (Cancelar) keeps the window open.
// A session with nothing done closes without a question.
TEST_F(SessaoCaso, FecharComAlteracoesPergunta) {
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    janela->show();
    Calcula();
    ASSERT_TRUE(sessao->SalvaEm(Caminho(QStringLiteral("c.vereda"))));
    janela->Memoria.DefineIdentificacao("42", "");
    QString legenda;
    NaProximaCaixa([&](QWidget* caixa) {
        legenda = caixa->windowTitle();
        QTest::keyClick(caixa, Qt::Key_Escape);
    });
    janela->close();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(legenda, QStringLiteral("Vereda"));
}

// While the program runs the recovery file follows the session within a second; a second
// process (here a second holder) takes another file; a normal end removes it.
TEST_F(SessaoCaso, RecuperacaoSegueASessaoESaiNoFim) {
    const QString dados = Caminho(QStringLiteral("dados"));
    const QString arquivo = QDir(dados).filePath(QStringLiteral("recuperacao.vereda"));
    EXPECT_FALSE(QFile::exists(arquivo)); // nothing done, nothing kept
    Calcula();
    const auto temItem = [&] {
        const TArquivoLido lido = LeArquivoCaso(arquivo);
        return lido.Sucesso && lido.Caso.Memoria.size() == 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(temItem, EsperaLonga));
    {
        TRecuperacao outra(dados);
        EXPECT_EQ(outra.Caminho(), QDir(dados).filePath(QStringLiteral("recuperacao-2.vereda")));
        EXPECT_FALSE(outra.Deixada());
    }
    sessao.reset();
    EXPECT_FALSE(QFile::exists(arquivo));
}

// A file left by a session that died: "Sessão interrompida", Recuperar the default, Enter
// puts the work back; Escape discards it, and the file goes.
TEST_F(SessaoCaso, SessaoInterrompidaEnterRecuperaEscapeDescarta) {
    Calcula();
    const std::string bytes = vereda::EscreveCaso(sessao->Coleta());
    const std::string texto = janela->Memoria.TextoPlano();
    sessao.reset();
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(tecla == Qt::Key_Return ? "Enter" : "Escape");
        const QString dados = Caminho(QStringLiteral("dados"));
        const QString arquivo = QDir(dados).filePath(QStringLiteral("recuperacao.vereda"));
        ASSERT_TRUE(GravaArquivoCaso(arquivo, bytes).isEmpty());
        janela->Memoria.Limpa();
        QString legenda, padrao;
        NaProximaCaixa([&, tecla](QWidget* caixa) {
            legenda = caixa->windowTitle();
            if (auto* b = static_cast<QMessageBox*>(caixa)->defaultButton())
                padrao = b->text();
            QTest::keyClick(caixa, tecla);
        });
        sessao = std::make_unique<TSessaoCaso>(*janela, dados);
        sessao->Inicia(QString());
        EXPECT_EQ(legenda, QStringLiteral("Sessão interrompida"));
        EXPECT_EQ(padrao, QStringLiteral("&Recuperar"));
        if (tecla == Qt::Key_Return) {
            EXPECT_EQ(janela->Memoria.TextoPlano(), texto);
        } else {
            EXPECT_TRUE(janela->Memoria.Vazia());
            EXPECT_FALSE(QFile::exists(arquivo));
        }
        sessao.reset();
    }
}

} // namespace
