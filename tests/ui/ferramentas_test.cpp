// What every tool window of the Ferramentas menu answers alike, driven with real keys from the
// main window: the menu's shortcuts from any of them, and Escape in an open list.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "cabimento/cabimento_janela.h"
#include "comum/ferramenta_qt.h"
#include "comum/maskedit.h"
#include "execucao/execucao_janela.h"
#include "inverso/inverso_janela.h"
#include "memoria/memoria_janela.h"
#include "prescricao/prescricao_janela.h"
#include "principal/calendario.h"

namespace {

class Ferramentas : public TComJanelaPrincipal {
protected:
    // Each window by its shortcut's letter, with its menu action and the window once made.
    struct TJanela {
        Qt::Key Tecla;
        const char* Nome;
        std::function<QAction*()> Acao;
        std::function<QWidget*()> Janela;
    };
    template <class T> TJanela Registro(Qt::Key tecla, const char* nome) {
        return {tecla, nome, [this] { return janela->AcaoFerramenta<T>(); },
                [this] { return janela->Ferramenta<T>(); }};
    }
    std::vector<TJanela> Janelas() {
        return {Registro<TFormMemoria>(Qt::Key_M, "memória"),
                Registro<TFormInverso>(Qt::Key_I, "inverso"),
                Registro<TFormExecucao>(Qt::Key_E, "execução"),
                Registro<TFormPrescricao>(Qt::Key_P, "prescrição")};
    }
    // Ctrl+`tecla` from the focus of the active window; each menu action's triggers are
    // counted, and the one of `alvo` must fire once, the others never.
    void CtrlAbre(const TJanela& alvo) {
        std::vector<std::unique_ptr<QSignalSpy>> disparos;
        for (const TJanela& j : Janelas())
            disparos.push_back(std::make_unique<QSignalSpy>(j.Acao(), &QAction::triggered));
        Tecla(alvo.Tecla, Qt::ControlModifier);
        for (std::size_t i = 0; i < disparos.size(); ++i)
            EXPECT_EQ(disparos[i]->count(), Janelas()[i].Tecla == alvo.Tecla ? 1 : 0)
                << Janelas()[i].Nome;
        ASSERT_NE(alvo.Janela(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == alvo.Janela(); },
                                    EsperaLonga));
    }
};

// From each tool window, Ctrl+M, Ctrl+I, Ctrl+E and Ctrl+P open their windows as from the main
// one, each key once; closing the window so opened gives the focus back to the tool window
// whose key opened it.
TEST_F(Ferramentas, AtalhosDoMenuEmCadaJanela) {
    for (const TJanela& origem : Janelas()) {
        SCOPED_TRACE(origem.Nome);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        CtrlAbre(origem);
        QWidget* foco = Foco();
        ASSERT_NE(foco, nullptr);
        for (const TJanela& alvo : Janelas()) {
            if (alvo.Tecla == origem.Tecla)
                continue;
            SCOPED_TRACE(alvo.Nome);
            CtrlAbre(alvo);
            Tecla(Qt::Key_Escape);
            EXPECT_FALSE(alvo.Janela()->isVisible());
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QApplication::activeWindow() == origem.Janela(); }, EsperaLonga));
            EXPECT_EQ(Foco(), foco);
        }
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(origem.Janela()->isVisible());
    }
}

// The window that opened another closes first: closing the other later gives the focus to
// the main window, which opened the first.
TEST_F(Ferramentas, FechadaAOrigemOFocoVoltaAQuemAAbriu) {
    const std::vector<TJanela> janelas = Janelas();
    const TJanela& execucao = janelas[2];
    const TJanela& prescricao = janelas[3];
    QWidget* campo = Foco();
    CtrlAbre(execucao);
    CtrlAbre(prescricao);
    execucao.Janela()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(execucao.Janela(), EsperaLonga));
    Tecla(Qt::Key_Escape);
    prescricao.Janela()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(prescricao.Janela(), EsperaLonga));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(prescricao.Janela()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == janela.get(); },
                                EsperaLonga));
    EXPECT_EQ(Foco(), campo);
}

// Escape with a list open closes the list only, as in every dialog, and leaves its choice as
// it was; the next Escape closes the window.
TEST_F(Ferramentas, EscapeNumaListaAbertaFechaSoALista) {
    struct TCaso {
        const char* nome;
        Qt::Key tecla;
        std::function<QComboBox*()> lista;
    };
    const TCaso casos[] = {
        {"execução, regime", Qt::Key_E,
         [this] { return janela->Ferramenta<TFormExecucao>()->Regime; }},
        {"prescrição, pretensão", Qt::Key_P,
         [this] { return janela->Ferramenta<TFormPrescricao>()->Pretensao; }},
        {"prescrição, espécie do marco", Qt::Key_P,
         [this] { return janela->Ferramenta<TFormPrescricao>()->Tipos[1]; }},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        Tecla(caso.tecla, Qt::ControlModifier);
        QComboBox* lista = caso.lista();
        ASSERT_NE(lista, nullptr);
        QWidget* ferramenta = lista->window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ferramenta, EsperaLonga));
        lista->setFocus();
        const int escolha = lista->currentIndex();
        Tecla(Qt::Key_Down, Qt::AltModifier); // opens the list
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; },
                                    EsperaLonga));
        ASSERT_TRUE(lista->view()->isVisible());
        QTest::keyClick(lista->view(), Qt::Key_Down); // moves in the list, chooses nothing
        QTest::keyClick(lista->view(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; },
                                    EsperaLonga));
        EXPECT_TRUE(ferramenta->isVisible());
        EXPECT_EQ(lista->currentIndex(), escolha);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == ferramenta; },
                                    EsperaLonga));
        EXPECT_EQ(Foco(), lista);
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(ferramenta->isVisible());
    }
}

// The calendar, which is no tool window, answers the menu's shortcuts as they do, the
// cabimento's too, each key once; Escape closes it as Sair does, the focus back in the main
// window's field.
TEST_F(Ferramentas, CalendarioAtendeAtalhosEEscape) {
    std::unique_ptr<TForm3> calendario;
    janela->LigaJanelas([] { return nullptr; },
                        [this, &calendario] {
                            calendario = std::make_unique<TForm3>(janela->Calculo);
                            return calendario.get();
                        });
    std::vector<TJanela> alvos = Janelas();
    alvos.push_back(Registro<TFormCabimento>(Qt::Key_B, "cabimento"));
    janela->MaskEdit1->setFocus();
    Tecla(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return calendario && calendario->isActiveWindow(); }, EsperaLonga));
    for (const TJanela& alvo : alvos) {
        SCOPED_TRACE(alvo.Nome);
        calendario->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(calendario.get(), EsperaLonga));
        calendario->MaskEdit1->setFocus();
        QSignalSpy disparos(alvo.Acao(), &QAction::triggered);
        CtrlAbre(alvo);
        EXPECT_EQ(disparos.count(), 1);
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(alvo.Janela()->isVisible());
        EXPECT_TRUE(calendario->isVisible());
    }
    calendario->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calendario.get(), EsperaLonga));
    calendario->Edit1->setFocus();
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == janela.get(); },
                                EsperaLonga));
    EXPECT_EQ(Foco(), janela->MaskEdit1);
}

} // namespace
