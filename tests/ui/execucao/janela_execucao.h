#pragma once
// The execução window's tests' fixture: the main window, from which the window opens with
// Ctrl+E, and the window's clock held at a fixed day so that the answers do not move with the
// calendar.

#include <QApplication>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>

#include "../comum/ferramenta_qt.h"
#include "../comum/impressao_qt.h"
#include "execucao/execucao_janela.h"
#include "execucao/remicao_dialogo.h"

class Execucao : public TComJanelaPrincipal {
protected:
    void SetUp() override {
        TFormExecucao::DefineRelogio([] { return std::chrono::year{2025} / 12 / 31; });
        TComJanelaPrincipal::SetUp();
    }
    void TearDown() override {
        TComJanelaPrincipal::TearDown();
        TFormExecucao::DefineRelogio(nullptr);
    }

    // Runs `passos` in the remição dialog once it is up, inside its own event loop.
    void NoDialogo(std::function<void(TDialogoRemicao*)> passos) {
        auto* espera = new QTimer(execucao);
        espera->setInterval(10);
        QObject::connect(espera, &QTimer::timeout, espera, [espera, passos] {
            if (auto* d = qobject_cast<TDialogoRemicao*>(QApplication::activeModalWidget())) {
                espera->deleteLater();
                espera->stop();
                EXPECT_TRUE(QTest::qWaitForWindowActive(d, EsperaLonga));
                passos(d);
                if (d->isVisible()) { // never leave the test waiting on the dialog
                    ADD_FAILURE() << "the dialog stayed open";
                    d->reject();
                }
            }
        });
        espera->start();
    }
    // The main window's ANOS, as the user types it before opening the window.
    void AnosNaPrincipal(const char* anos) {
        janela->MaskEdit1->setFocus();
        Tecla(Qt::Key_Delete);
        Digita(QString::fromUtf8(anos));
    }
    void AbreComCtrlE() { AbreComCtrl(Qt::Key_E, execucao); }
    QStringList Linhas() const { return execucao->Resultado->toPlainText().split('\n'); }
    // The line that begins with `inicio`; empty when none does.
    QString LinhaQueComeca(const char* inicio) const {
        for (const QString& linha : Linhas())
            if (linha.startsWith(QString::fromUtf8(inicio)))
                return linha;
        return {};
    }
    QString Mensagem() const { return execucao->LinhaStatus()->currentMessage(); }

    TFormExecucao* execucao = nullptr;
};
