#pragma once
// The session's widget tests share this: a main window with its session, its recovery file in
// a folder of the test's own, and modal dialogs answered as they come up.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "../comum/ferramenta_qt.h"
#include "caso/sessao_caso.h"

// What a modal dialog shown next gets: `faz` runs on it once it is up.
inline void NaProximaCaixa(std::function<void(QWidget*)> faz) {
    auto* tentativas = new int(0);
    auto* relogio = new QTimer;
    relogio->setInterval(20);
    QObject::connect(relogio, &QTimer::timeout, [relogio, tentativas, faz] {
        // Up, and active, as a dialog is before the user types into it.
        QWidget* caixa = QApplication::activeModalWidget();
        if (caixa && QApplication::activeWindow() != caixa)
            caixa->activateWindow();
        const bool pronta = caixa && QApplication::activeWindow() == caixa;
        if (!pronta && ++*tentativas < 1000)
            return;
        relogio->stop();
        relogio->deleteLater();
        delete tentativas;
        if (caixa)
            faz(caixa);
    });
    relogio->start();
}

// The button of a message box that reads `texto`, clicked.
inline void Clica(QWidget* caixa, const QString& texto) {
    for (QAbstractButton* b : static_cast<QMessageBox*>(caixa)->buttons())
        if (b->text() == texto) {
            b->click();
            return;
        }
    ADD_FAILURE() << "sem o botão " << texto.toStdString();
}

class SessaoCaso : public TComJanelaPrincipal {
protected:
    void SetUp() override {
        TComJanelaPrincipal::SetUp();
        ASSERT_TRUE(pasta.isValid());
        sessao = std::make_unique<TSessaoCaso>(*janela, pasta.filePath(QStringLiteral("dados")));
        sessao->Inicia(QString());
    }
    void TearDown() override {
        sessao.reset();
        TComJanelaPrincipal::TearDown();
    }

    // 9 anos and 100 dias-multa + 1/6 in the main window, Enter.
    void Calcula() {
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        janela->MaskEdit1->setFocus();
        Digita(QStringLiteral("9"));
        janela->MaskEdit4->setFocus();
        Digita(QStringLiteral("100"));
        janela->MaskEdit5->setFocus();
        Digita(QStringLiteral("+1/6"));
        Tecla(Qt::Key_Return);
        ASSERT_FALSE(janela->Memoria.Vazia());
    }
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    // The save dialog: its caption, then the name typed into its field and Enter; again while
    // the dialog stays up (its folder's listing, still loading, may take the first keys).
    void SalvaPeloDialogo(const QString& caminho, QString& legenda) {
        NaProximaCaixa([caminho, &legenda](QWidget* caixa) {
            legenda = caixa->windowTitle();
            DigitaNome(caixa, caminho, 20);
        });
    }
    static void DigitaNome(QWidget* caixa, const QString& caminho, int vezes) {
        auto* nome = caixa->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QWidget* alvo = nome ? static_cast<QWidget*>(nome) : caixa;
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, caminho);
        // The name's completion list, when the dialog's history offers one, closes first.
        if (QWidget* lista = QApplication::activePopupWidget())
            QTest::keyClick(lista, Qt::Key_Escape);
        QTest::keyClick(alvo, Qt::Key_Return);
        QTimer::singleShot(300, [caixa = QPointer<QWidget>(caixa), caminho, vezes] {
            if (caixa && caixa->isVisible() && vezes > 1)
                DigitaNome(caixa, caminho, vezes - 1);
        });
    }
    QString StatusPrincipal() const { return janela->StatusBar1->currentMessage(); }

    QTemporaryDir pasta;
    std::unique_ptr<TSessaoCaso> sessao;
};
