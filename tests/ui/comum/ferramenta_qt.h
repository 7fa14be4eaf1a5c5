#pragma once
// What the tests that drive the main window and the tool windows it opens share: the
// clipboard's text, a refusal's text as the window shows it, and a fixture with the main
// window shown, active and its desktop shell recorded.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "espera_qt.h"
#include "principal/janela_principal.h"
#include "sentenca/calculo.h"
#include "shell.h"

inline QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

inline QString Recusa(vereda::TRecusa recusa) {
    const std::string_view texto = vereda::TextoRecusa(recusa);
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The main window made anew for each test, shown and active, with "antes" on the clipboard so
// that a test sees whether anything was copied. Closing it does not end the application,
// which later tests still need.
class TComJanelaPrincipal : public testing::Test {
protected:
    void SetUp() override {
        vereda::DefineShell(&shell);
        QApplication::setQuitOnLastWindowClosed(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        janela = std::make_unique<TForm1>();
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    }
    // The window goes before the shell it may still call.
    void TearDown() override {
        janela.reset();
        vereda::DefineShell(nullptr);
    }

    QWidget* Foco() const { return QApplication::focusWidget(); }
    // Types into whichever control has the focus, as the keyboard does.
    void Digita(const QString& teclas) { QTest::keyClicks(Foco(), teclas); }
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(Foco(), tecla, mod);
    }
    // A button's or a box's accelerator, and its click waited for: the next key goes where
    // the click left the focus.
    void Alt(Qt::Key tecla) {
        Tecla(tecla, Qt::AltModifier);
        ASSERT_TRUE(CliqueAssentado());
    }
    // From the focus on `ordem`'s first control, Tab visits each of the others in turn, and
    // Shift+Tab then walks the same round back to the first.
    void PercorreComTab(const QList<QWidget*>& ordem) {
        for (int i = 1; i < ordem.size(); ++i) {
            Tecla(Qt::Key_Tab);
            EXPECT_EQ(Foco(), ordem[i]) << "Tab " << i;
        }
        for (int i = ordem.size() - 2; i >= 0; --i) {
            Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(Foco(), ordem[i]) << "Shift+Tab " << i;
        }
    }
    // Before its first opening the tool window is not made, and its menu item reads `legenda`
    // with Ctrl+`tecla`. Returns that item, null when there is none.
    template <class TJanela> QAction* ItemAntesDaJanela(const QString& legenda, Qt::Key tecla) {
        EXPECT_EQ(janela->Ferramenta<TJanela>(), nullptr);
        QAction* acao = janela->AcaoFerramenta<TJanela>();
        if (acao == nullptr)
            return nullptr;
        EXPECT_EQ(acao->text(), legenda);
        EXPECT_EQ(acao->shortcut(), QKeySequence(Qt::CTRL | tecla));
        return acao;
    }
    // Ctrl+`tecla` from the main window's focused field; `ferramenta` is then the tool window
    // it opened, active.
    template <class TJanela> void AbreComCtrl(Qt::Key tecla, TJanela*& ferramenta) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        QWidget* foco = janela->focusWidget();
        QTest::keyClick(foco ? foco : janela.get(), tecla, Qt::ControlModifier);
        ferramenta = janela->Ferramenta<TJanela>();
        ASSERT_NE(ferramenta, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ferramenta, EsperaLonga));
    }

    vereda::TShellRegistrador shell;
    std::unique_ptr<TForm1> janela;
};
