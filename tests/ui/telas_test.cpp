// Every tool window on a small screen: run once per screen (a laptop's 1280 × 800, a 1366 × 768
// at 125 % and a 1920 × 1080 at 200 %; see CMakeLists.txt), each window opened with its key
// from a main window at the screen's corners and centre. Its frame lies on the screen's
// available area, its buttons and status line lie whole inside it, and it can be made smaller
// than the screen.

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "cabimento/cabimento_janela.h"
#include "comum/ferramenta_qt.h"
#include "execucao/execucao_janela.h"
#include "inverso/inverso_janela.h"
#include "memoria/memoria_janela.h"
#include "prescricao/prescricao_janela.h"
#include "principal/sobre.h"

namespace {

std::string Texto(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The buttons and the status line that the window lays out itself, not those inside a list
// that scrolls: each must be seen whole without scrolling.
QList<QWidget*> SempreVisiveis(QWidget* janela) {
    QList<QWidget*> controles;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QStatusBar*>(w))
            continue;
        bool rolado = false;
        for (QWidget* pai = w->parentWidget(); pai && pai != janela; pai = pai->parentWidget())
            rolado = rolado || qobject_cast<QScrollArea*>(pai);
        if (!rolado && w->window() == janela && w->isVisibleTo(janela))
            controles << w;
    }
    return controles;
}

void EsperaInteirosNaJanela(QWidget* janela) {
    for (QWidget* w : SempreVisiveis(janela)) {
        const QRect lugar(w->mapTo(janela, QPoint()), w->size());
        EXPECT_TRUE(janela->rect().contains(lugar))
            << w->metaObject()->className() << " '" << w->accessibleName().toStdString() << "' em "
            << Texto(lugar) << ", janela " << Texto(janela->rect());
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->metaObject()->className();
    }
}

class Telas : public TComJanelaPrincipal, public testing::WithParamInterface<int> {
protected:
    struct TJanela {
        Qt::Key Tecla;
        const char* Nome;
        std::function<QWidget*()> Janela;
    };
    template <class T> TJanela Registro(Qt::Key tecla, const char* nome) {
        return {tecla, nome, [this] { return janela->Ferramenta<T>(); }};
    }
};

// The parameter places the main window: 0 at the screen's top left, 1 at its centre, 2 at its
// bottom right; each run makes the tool windows anew, so that each place is a first opening.
TEST_P(Telas, CadaJanelaCabeNaTelaComBotoesELinhaDeStatus) {
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    std::cout << "tela disponível: " << Texto(tela) << ", escala "
              << QGuiApplication::primaryScreen()->devicePixelRatio() << '\n';
    const TJanela janelas[] = {Registro<TFormMemoria>(Qt::Key_M, "memória"),
                               Registro<TFormInverso>(Qt::Key_I, "inverso"),
                               Registro<TFormExecucao>(Qt::Key_E, "execução"),
                               Registro<TFormPrescricao>(Qt::Key_P, "prescrição"),
                               Registro<TFormCabimento>(Qt::Key_B, "cabimento")};
    // The main window in a corner or the centre; the tool windows' first place follows it.
    const QSize principal = janela->frameGeometry().size();
    const QPoint lugares[] = {tela.topLeft(), tela.center() - QPoint(principal.width() / 2, 0),
                              tela.bottomRight() - QPoint(principal.width(), principal.height()) +
                                  QPoint(1, 1)};
    const QPoint lugar = lugares[GetParam()];
    janela->move(lugar);
    std::cout << "janela principal em " << Texto(janela->frameGeometry()) << '\n';
    for (const TJanela& j : janelas) {
        SCOPED_TRACE(j.Nome);
        {
            janela->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
            QWidget* foco = janela->focusWidget();
            QTest::keyClick(foco ? foco : janela.get(), j.Tecla, Qt::ControlModifier);
            QWidget* ferramenta = j.Janela();
            ASSERT_NE(ferramenta, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(ferramenta, EsperaLonga));
            const QRect quadro = ferramenta->frameGeometry();
            EXPECT_TRUE(tela.contains(quadro)) << "quadro " << Texto(quadro);
            EsperaInteirosNaJanela(ferramenta);
            // As small as it lets itself be, the frame still fits the screen, and its buttons
            // and status line are still whole.
            const QSize margens = quadro.size() - ferramenta->size();
            EXPECT_LE(ferramenta->minimumSizeHint().width() + margens.width(), tela.width());
            EXPECT_LE(ferramenta->minimumSizeHint().height() + margens.height(), tela.height());
            const QSize tamanho = ferramenta->size();
            ferramenta->resize(ferramenta->minimumSizeHint());
            QApplication::processEvents();
            EsperaInteirosNaJanela(ferramenta);
            ferramenta->resize(tamanho);
            std::cout << j.Nome << ": quadro " << Texto(quadro) << ", mínimo "
                      << ferramenta->minimumSizeHint().width() << "x"
                      << ferramenta->minimumSizeHint().height() << '\n';
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ASSERT_TRUE(
                QTest::qWaitFor([ferramenta] { return !ferramenta->isVisible(); }, EsperaLonga));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PrincipalNoCantoNoMeioENoFim, Telas, testing::Values(0, 1, 2));

// The about box on each screen: its panel's frame lies whole inside the box, as far from its
// right side as from its left, and every text and button of the panel lies whole inside the
// frame's two bevels.
TEST(TelasSobre, MolduraInteiraNaCaixa) {
    TAboutBox caixa;
    caixa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caixa, EsperaLonga));
    const QRect painel = caixa.Panel1->geometry();
    EXPECT_TRUE(caixa.rect().contains(painel))
        << "moldura " << Texto(painel) << ", caixa " << Texto(caixa.rect());
    EXPECT_EQ(caixa.rect().right() - painel.right(), painel.left());
    const QRect dentro = caixa.Panel1->rect().adjusted(2, 2, -2, -2);
    for (QWidget* w : caixa.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->height() > 0) {
            EXPECT_TRUE(dentro.contains(w->geometry()))
                << w->objectName().toStdString() << " em " << Texto(w->geometry());
        }
    }
}

} // namespace
