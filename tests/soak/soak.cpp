// A long random session on the real windows: thousands of keystrokes, clicks, accelerators
// and openings of the calendar, the about box, the inverse calculation and the memory of
// calculations, as a user could make them, checking after each one that the program is still
// whole and shows nothing its inputs do not give.
//
// Seeded and reproducible: VEREDA_SOAK_SEMENTE picks the seed and VEREDA_SOAK_PASSOS the
// number of steps; a failure prints both, the step and the steps that led to it.

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <string>

#include "comum/acelerador.h"
#include "sessao.h"

namespace {

unsigned long LeAmbiente(const char* nome, unsigned long padrao) {
    const char* valor = std::getenv(nome);
    return valor && *valor ? std::strtoul(valor, nullptr, 10) : padrao;
}

} // namespace

TEST(Soak, MilharesDeAcoesAoAcasoMantemAsJanelasSas) {
    const auto semente = static_cast<std::uint32_t>(LeAmbiente("VEREDA_SOAK_SEMENTE", 20261212));
    const unsigned long passos = LeAmbiente("VEREDA_SOAK_PASSOS", 6000);
    soak::TSessao sessao(semente);
    std::deque<std::string> recentes;
    for (unsigned long passo = 1; passo <= passos; ++passo) {
        recentes.push_back(sessao.Passo());
        if (recentes.size() > 25)
            recentes.pop_front();
        const std::string problema = sessao.Confere();
        if (!problema.empty()) {
            std::string historico;
            for (const std::string& r : recentes)
                historico += "\n  " + r;
            FAIL() << "VEREDA_SOAK_SEMENTE=" << semente << ", passo " << passo << " de " << passos
                   << ": " << problema << "\núltimos passos:" << historico;
        }
    }
    std::cout << passos << " passos, semente " << semente << ": " << sessao.Resumo() << '\n';
    // A date typed into the calendar's grid shows in a boxed label of Qt's own until Qt's
    // timer takes it away; Qt leaks it when the calendar goes while it shows. The session
    // ends as a user's would, once it has gone.
    const auto rotuloNaGrade = [] {
        for (const QWidget* janela : QApplication::topLevelWidgets())
            for (const QCalendarWidget* grade : janela->findChildren<QCalendarWidget*>())
                for (const QFrame* quadro : grade->findChildren<QFrame*>())
                    if (quadro->frameShape() == QFrame::Box && quadro->findChild<QLabel*>())
                        return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rotuloNaGrade(); }, 60000));
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstalaAceleradoresImediatos(); // as the program does
    return RUN_ALL_TESTS();
}
