#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "../comum/acessibilidade_qt.h"
#include "../comum/espera_qt.h"
#include "comum/aplicacao.h"
#include "comum/maskedit.h"
#include "principal/sobre.h"
#include "shell.h"
#include "vereda_config.h"

namespace {

using Pedido = vereda::TShellRegistrador::TPedido;

// A freshly opened about box, with a recorder in place of the shell.
class AboutBox : public testing::Test {
protected:
    vereda::TShellRegistrador shell;
    std::unique_ptr<TAboutBox> box;

    void SetUp() override {
        vereda::DefineShell(&shell);
        box = std::make_unique<TAboutBox>();
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get(), EsperaLonga));
    }
    void TearDown() override { vereda::DefineShell(nullptr); }

    QWidget* Foco() const { return QApplication::focusWidget(); }
    const std::vector<Pedido>& Pedidos() const { return shell.Pedidos; }
};

void EsperaPedido(const Pedido& p, QWidget* dono, const QString& verbo, const QString& arquivo) {
    EXPECT_EQ(p.Dono, dono);
    EXPECT_EQ(p.Verbo, verbo);
    EXPECT_EQ(p.Arquivo, arquivo);
    EXPECT_TRUE(p.Parametros.isEmpty());
    EXPECT_TRUE(p.Diretorio.isEmpty());
    EXPECT_EQ(p.Mostra, vereda::MostraNormal);
}

} // namespace

TEST_F(AboutBox, JanelaDeTamanhoFixoSemMinimizarNemMaximizar) {
    EXPECT_EQ(box->windowTitle(), "Sobre...");
    EXPECT_EQ(box->size(), QSize(306, 213));
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    const auto flags = box->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(box->font().family(), "MS Sans Serif");
    EXPECT_EQ(box->font().pixelSize(), 11);
}

TEST_F(AboutBox, ControlesNoLugarComSeusTextos) {
    const struct {
        QWidget* controle;
        QWidget* pai;
        QRect lugar; // a label's size comes from its text: only its corner is checked
        bool soCanto;
    } casos[] = {
        {box->Panel1, box.get(), {5, 8, 296, 161}, false},
        {box->ProgramIcon, box->Panel1, {8, 28, 32, 31}, false},
        {box->ProductName, box->Panel1, {62, 23, 0, 0}, true},
        {box->Version, box->Panel1, {104, 54, 0, 0}, true},
        {box->Label1, box->Panel1, {24, 72, 0, 0}, true},
        {box->Copyright, box->Panel1, {54, 93, 0, 0}, true},
        {box->Button1, box->Panel1, {104, 111, 72, 20}, false},
        {box->MaskEdit1, box->Panel1, {239, 120, 33, 0}, false},
        {box->Button3, box->Panel1, {59, 137, 169, 20}, false},
        {box->OKButton, box.get(), {111, 180, 75, 25}, false},
    };
    for (const auto& c : casos) {
        ASSERT_NE(c.controle, nullptr);
        const QString nome = c.controle->objectName();
        EXPECT_EQ(c.controle->parentWidget(), c.pai) << qPrintable(nome);
        if (c.soCanto)
            EXPECT_EQ(c.controle->pos(), c.lugar.topLeft()) << qPrintable(nome);
        else
            EXPECT_EQ(c.controle->geometry(), c.lugar) << qPrintable(nome);
    }
    EXPECT_EQ(box->ProductName->text(), TituloAplicacao());
    EXPECT_EQ(box->Version->text(), "Versão 6.4.0.1 BETA");
    EXPECT_EQ(box->Label1->text(), "        (para Linux e Windows)");
    EXPECT_FALSE(box->Copyright->text().isEmpty());
    EXPECT_FALSE(box->Copyright->text().contains('\n'));
    // The day up to which the law was checked, whole inside the panel, between the name and
    // the version.
    EXPECT_EQ(box->Legislacao->text(), "Legislação conferida até 09/10/2026");
    EXPECT_EQ(box->Legislacao->parentWidget(), box->Panel1);
    EXPECT_TRUE(box->Panel1->rect().contains(box->Legislacao->geometry()));
    EXPECT_GE(box->Legislacao->y(), box->ProductName->geometry().bottom());
    EXPECT_LE(box->Legislacao->geometry().bottom(), box->Version->y());
    EXPECT_EQ(box->Button1->text(), "Site do Autor");
    EXPECT_TRUE(box->Button1->toolTip().isEmpty());
    EXPECT_EQ(box->Button3->text(), VEREDA_EMAIL);
    EXPECT_EQ(box->Button3->toolTip(), "Envie e-mail ao Autor...");
    EXPECT_EQ(box->OKButton->text(), "OK");
    EXPECT_TRUE(box->OKButton->isDefault());
    EXPECT_EQ(box->MaskEdit1->Text(), "   ");
    EXPECT_EQ(box->MaskEdit1->EditMask(), "999;1; ");
    EXPECT_EQ(box->ProgramIcon->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(box->ProgramIcon->hasScaledContents());
}

// The hidden field takes the first focus, then Tab runs through the three buttons.
TEST_F(AboutBox, FocoComecaNoCampoOcultoETabPassaPelosBotoes) {
    QWidget* const ordem[] = {box->MaskEdit1, box->Button1, box->Button3, box->OKButton,
                              box->MaskEdit1};
    for (QWidget* esperado : ordem) {
        ASSERT_EQ(Foco(), esperado) << qPrintable(Foco() ? Foco()->objectName() : "nenhum");
        QTest::keyClick(Foco(), Qt::Key_Tab);
    }
    EXPECT_TRUE(Pedidos().empty());
}

// F1 in the freshly opened box starts the help viewer whatever Shift, Ctrl and Alt say.
TEST_F(AboutBox, F1NaCaixaRecemAbertaAbreAAjuda) {
    const Qt::KeyboardModifiers estados[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                             Qt::AltModifier};
    for (auto estado : estados) {
        shell.Pedidos.clear();
        QTest::keyClick(Foco(), Qt::Key_F1, estado);
        ASSERT_EQ(Pedidos().size(), 1u) << estado;
        const Pedido& p = Pedidos()[0];
        EXPECT_EQ(p.Dono, box.get());
        EXPECT_EQ(p.Verbo, "open");
        EXPECT_EQ(p.Arquivo, "hh.exe");
        EXPECT_EQ(p.Parametros, "vereda.chm::/index.html#sobre");
        EXPECT_EQ(p.Diretorio, "");
        EXPECT_EQ(p.Mostra, vereda::MostraNormal);
        EXPECT_TRUE(box->isVisible());
    }
}

// A held F1 repeats its key-down; only the real presses launch.
TEST_F(AboutBox, F1SeguradoLancaUmaVezPorToque) {
    QWidget* campo = Foco();
    for (int toque = 1; toque <= 2; ++toque) {
        QTest::keyPress(campo, Qt::Key_F1);
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeticao(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(campo, &repeticao);
        }
        QTest::keyRelease(campo, Qt::Key_F1);
        EXPECT_EQ(Pedidos().size(), static_cast<size_t>(toque));
    }
}

// Only the hidden field carries the key handler: F1 on a button, or other keys in the
// field, launch nothing, and digits typed there stay unseen.
TEST_F(AboutBox, OutrasTeclasEF1ForaDoCampoNaoLancamNada) {
    QTest::keyClicks(Foco(), "123");
    QTest::keyClick(Foco(), Qt::Key_F2);
    EXPECT_EQ(box->MaskEdit1->height(), 0);
    for (QWidget* botao : {box->Button1, box->Button3, box->OKButton}) {
        botao->setFocus(Qt::TabFocusReason);
        QTest::keyClick(botao, Qt::Key_F1);
    }
    EXPECT_TRUE(Pedidos().empty());
}

TEST_F(AboutBox, BotaoDoEmailPedeMensagemAoAutor) {
    QTest::mouseClick(box->Button3, Qt::LeftButton);
    ASSERT_EQ(Pedidos().size(), 1u);
    const QString esperado =
        QStringLiteral("mailto:" VEREDA_EMAIL) + "?subject=Contato com o autor&body=";
    EsperaPedido(Pedidos()[0], nullptr, "open", esperado);
    EXPECT_TRUE(Pedidos()[0].Arquivo.endsWith("&body="));
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutBox, SiteDoAutorVaiAoNavegadorComOVerboPadrao) {
    QTest::mouseClick(box->Button1, Qt::LeftButton);
    ASSERT_EQ(Pedidos().size(), 1u);
    EsperaPedido(Pedidos()[0], nullptr, "", VEREDA_SITE);
    EXPECT_TRUE(Pedidos()[0].Verbo.isEmpty());
    EXPECT_TRUE(box->isVisible());
}

// Escape leaves the box open; Enter, wherever the focus started, presses OK.
TEST_F(AboutBox, EscapeNaoFechaEEnterFechaComOK) {
    QTest::keyClick(Foco(), Qt::Key_Escape);
    ASSERT_TRUE(box->isVisible());
    QTest::keyClick(Foco(), Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QDialog::Accepted);
    EXPECT_TRUE(Pedidos().empty());
}

TEST_F(AboutBox, CaixaDeFecharFechaSemOK) {
    EXPECT_TRUE(box->close());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QDialog::Rejected);
}

// Shown modally as the menu shows it: Enter in the fresh box ends exec() with OK, and
// the box can be shown again.
TEST_F(AboutBox, ModalTerminaComEnterEPodeSerReaberto) {
    box->hide();
    for (int vez = 0; vez < 2; ++vez) {
        QTimer::singleShot(0, box.get(), [this] {
            if (!QTest::qWaitForWindowActive(box.get(), EsperaLonga))
                ADD_FAILURE() << "a caixa não ficou ativa";
            QTest::keyClick(Foco(), Qt::Key_Escape);
            QTest::keyClick(Foco(), Qt::Key_Return);
        });
        EXPECT_EQ(box->exec(), QDialog::Accepted) << vez;
    }
}

// The hidden field, where the focus starts, is named after the box, so that a screen reader
// says what has opened; every other control is named too.
TEST_F(AboutBox, CampoOcultoTemONomeDaCaixaECadaControleUmNome) {
    ASSERT_EQ(Foco(), box->MaskEdit1);
    EXPECT_EQ(NomeAcessivel(box->MaskEdit1), "Sobre o Vereda");
    EXPECT_EQ(NomeAcessivel(box->Button1), "Site do Autor");
    EXPECT_EQ(NomeAcessivel(box->OKButton), "OK");
    EXPECT_FALSE(NomeAcessivel(box->ProgramIcon).isEmpty());
    EXPECT_EQ(SemNomeAcessivel(box.get()), QStringList());
}
