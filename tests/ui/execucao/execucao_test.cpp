// The execução window driven as a user drives it: opened from the main window with Ctrl+E,
// typed into and answered with Enter, rows and events added from the keyboard.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "execucao/execucao_linhas.h"
#include "janela_execucao.h"
#include "principal/janela_principal.h"
#include "shell.h"

namespace {

using namespace std::chrono;

TEST_F(Execucao, FeitaNaPrimeiraAberturaPeloAtalhoOuPeloMenu) {
    QAction* acao =
        ItemAntesDaJanela<TFormExecucao>(QStringLiteral("&Execução da pena"), Qt::Key_E);
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(janela->menuBar()->actions()[2]->menu()->actions().contains(acao));
    AnosNaPrincipal("6");
    AbreComCtrlE();
    TFormExecucao* primeira = execucao;
    EXPECT_EQ(execucao->windowTitle(), QStringLiteral("Execução da pena"));
    EXPECT_EQ(Foco(), execucao->DataBase);
    EXPECT_EQ(execucao->Condenacoes.front()->Pena[0]->Text(), QStringLiteral("6  "));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(execucao->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    EXPECT_EQ(Foco(), janela->MaskEdit1);

    AnosNaPrincipal("9");
    acao->trigger(); // the menu item
    EXPECT_EQ(janela->Ferramenta<TFormExecucao>(), primeira);
    ASSERT_TRUE(QTest::qWaitForWindowActive(execucao, EsperaLonga));
    // The row is not empty: it keeps what it held.
    EXPECT_EQ(execucao->Condenacoes.front()->Pena[0]->Text(), QStringLiteral("6  "));
    EXPECT_EQ(Foco(), execucao->DataBase);
    QTest::mouseClick(execucao->BotaoFechar, Qt::LeftButton);
    EXPECT_FALSE(execucao->isVisible());
}

// Reopened, the window shows what it last held, its answer included; the main window's pena
// fills the first row only while that row is empty.
TEST_F(Execucao, ReabreComOQueTinha) {
    AnosNaPrincipal("6");
    AbreComCtrlE();
    Digita("01012025");
    execucao->Condenacoes.front()->Pena[1]->setFocus();
    Digita("3");
    Tecla(Qt::Key_Return);
    const QString resposta = execucao->Resultado->toPlainText();
    ASSERT_TRUE(resposta.startsWith("1ª progressão: ")) << resposta.toStdString();
    Tecla(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    AnosNaPrincipal("9");
    AbreComCtrlE();
    EXPECT_EQ(execucao->Condenacoes.front()->Pena[0]->Text(), QStringLiteral("6  "));
    EXPECT_EQ(execucao->Condenacoes.front()->Pena[1]->Text(), QStringLiteral("3 "));
    EXPECT_EQ(execucao->Resultado->toPlainText(), resposta);

    for (int i = 0; i < 3; ++i) { // the user empties the row
        execucao->Condenacoes.front()->Pena[std::size_t(i)]->setFocus();
        Tecla(Qt::Key_Delete);
    }
    Tecla(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    AbreComCtrlE();
    EXPECT_EQ(execucao->Condenacoes.front()->Pena[0]->Text(), QStringLiteral("9  "));
}

// The worked example: 6 anos at 16% and 1/3 from 01/01/2025, in a closed regime.
TEST_F(Execucao, EnterCalculaMostraCopiaEGuardaNaMemoria) {
    AnosNaPrincipal("6");
    AbreComCtrlE();
    Digita("01012025");
    Tecla(Qt::Key_Return);
    const QStringList linhas = Linhas();
    ASSERT_GE(linhas.size(), 6);
    EXPECT_TRUE(linhas[0].startsWith("1ª progressão: 15/12/2025 (")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith("2ª progressão: 04/10/2026 ("));
    EXPECT_TRUE(linhas[2].startsWith("Livramento condicional: 01/01/2027 ("));
    EXPECT_TRUE(linhas[3].startsWith("Término da pena: 31/12/2030 ("));
    EXPECT_EQ(LinhaQueComeca("Pena cumprida em 31/12/2025: "),
              QStringLiteral("Pena cumprida em 31/12/2025: 1 ano (16,67%)"));
    EXPECT_TRUE(LinhaQueComeca("Pena a cumprir: ").startsWith("Pena a cumprir: 5 anos"));
    // The answer ends with the day up to which the law was checked, whatever the fact's date.
    EXPECT_EQ(linhas.back(), QStringLiteral("Legislação conferida até 09/10/2026."));
    EXPECT_EQ(Clipboard(), execucao->Resultado->toPlainText());
    EXPECT_EQ(Foco(), execucao->DataBase);
    EXPECT_TRUE(execucao->Resultado->isReadOnly());
    const std::string memoria = janela->Memoria.TextoPlano();
    EXPECT_NE(memoria.find("Execução da pena\n"), std::string::npos) << memoria;
    EXPECT_NE(memoria.find("16% de 2.160 dias = 345,6 → 345 dias (art. 11 CP)"), std::string::npos);
}

// Two rows and a falta, all from the keyboard: Alt+A adds a row, Alt+E an event; a
// progressão that forbids the livramento sets it vedado, and the user can set it back.
TEST_F(Execucao, LinhasEEventosPeloTeclado) {
    AnosNaPrincipal("5");
    AbreComCtrlE();
    Digita("01012025");
    TLinhaCondenacao* primeira = execucao->Condenacoes.front();
    primeira->Progressao->setFocus();
    Digita("V"); // "V — 40%"
    EXPECT_TRUE(primeira->Progressao->currentText().startsWith(QStringLiteral("V — 40%")));
    // Longer than its box: drawn cut with "…", whole in the tooltip.
    EXPECT_TRUE(primeira->Progressao->TextoMostrado().endsWith(QChar(0x2026)));
    EXPECT_EQ(primeira->Progressao->toolTip(), primeira->Progressao->currentText());
    primeira->Livramento->setFocus();
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Down); // 2/3
    Alt(Qt::Key_A);
    ASSERT_EQ(execucao->Condenacoes.size(), 2);
    TLinhaCondenacao* segunda = execucao->Condenacoes[1];
    EXPECT_EQ(Foco(), segunda->Pena[0]);
    Digita("3");
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), segunda->Progressao);
    for (int i = 0; i < 5; ++i)
        Tecla(Qt::Key_Down); // VI, a — 50%, the primário
    EXPECT_TRUE(segunda->Progressao->currentText().startsWith(QStringLiteral("VI, a — 50%")));
    EXPECT_TRUE(segunda->Livramento->currentText().startsWith(QStringLiteral("vedado")));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), segunda->Livramento);
    Tecla(Qt::Key_Home); // the user sets it back
    EXPECT_TRUE(segunda->Livramento->currentText().startsWith(QStringLiteral("1/3")));
    segunda->Progressao->setFocus();
    Tecla(Qt::Key_Home); // I — 16%, which forbids nothing
    EXPECT_TRUE(segunda->Progressao->currentText().startsWith(QStringLiteral("I — 16%")));
    EXPECT_TRUE(segunda->Livramento->currentText().startsWith(QStringLiteral("1/3")));

    Alt(Qt::Key_E);
    ASSERT_EQ(execucao->Eventos.size(), 1);
    EXPECT_EQ(Foco(), execucao->Eventos[0]->Tipo);
    EXPECT_FALSE(execucao->Eventos[0]->Recaptura->isEnabled()); // a falta has none
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), execucao->Eventos[0]->Data);
    Digita("01012026");
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("1ª progressão: ").startsWith("1ª progressão: 14/02/2028"))
        << execucao->Resultado->toPlainText().toStdString();
    EXPECT_TRUE(LinhaQueComeca("2ª progressão: ").startsWith("2ª progressão: 02/07/2029"));
    EXPECT_TRUE(LinhaQueComeca("Livramento condicional: ")
                    .startsWith("Livramento condicional: 01/05/2029"));
    EXPECT_TRUE(LinhaQueComeca("Término da pena: ").startsWith("Término da pena: 31/12/2032"));
    EXPECT_EQ(Clipboard(), execucao->Resultado->toPlainText());

    // F1 among the events opens their section; elsewhere the window's.
    Tecla(Qt::Key_F1);
    execucao->DataBase->setFocus();
    Tecla(Qt::Key_F1);
    ASSERT_EQ(shell.Pedidos.size(), 2u);
    EXPECT_EQ(shell.Pedidos[0].Parametros, QStringLiteral("vereda.chm::/index.html#eventos"));
    EXPECT_EQ(shell.Pedidos[1].Parametros, QStringLiteral("vereda.chm::/index.html#execucao"));

    // Alt+N removes the event that has the focus, Alt+T the row.
    execucao->Eventos[0]->Data->setFocus();
    Alt(Qt::Key_N);
    EXPECT_TRUE(execucao->Eventos.isEmpty());
    segunda->Pena[1]->setFocus();
    Alt(Qt::Key_T);
    ASSERT_EQ(execucao->Condenacoes.size(), 1);
    EXPECT_EQ(Foco(), primeira->Pena[0]);
}

// A progressão that bans the livramento shows it vedado only while it is the row's choice;
// "vedado" chosen in the list stays. Each choice's warning shows on the status line.
TEST_F(Execucao, VedacaoSoEnquantoEscolhida) {
    AnosNaPrincipal("6");
    AbreComCtrlE();
    TLinhaCondenacao* linha = execucao->Condenacoes.front();
    linha->Livramento->setFocus();
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Down); // 2/3
    EXPECT_TRUE(Mensagem().startsWith(QStringLiteral("Associação para o tráfico")))
        << Mensagem().toStdString();
    linha->Progressao->setFocus();
    for (int i = 0; i < 9; ++i)
        Tecla(Qt::Key_Down); // VI-A — 55%
    EXPECT_TRUE(linha->Progressao->currentText().startsWith(QStringLiteral("VI-A — 55%")));
    EXPECT_TRUE(linha->Livramento->currentText().startsWith(QStringLiteral("vedado")));
    EXPECT_TRUE(Mensagem().startsWith(QStringLiteral("Exame criminológico")));
    for (int i = 0; i < 5; ++i)
        Tecla(Qt::Key_Up); // V — 40%: the 2/3 chosen before comes back
    EXPECT_TRUE(linha->Progressao->currentText().startsWith(QStringLiteral("V — 40%")));
    EXPECT_TRUE(linha->Livramento->currentText().startsWith(QStringLiteral("2/3")));
    EXPECT_TRUE(Mensagem().startsWith(QStringLiteral("Tráfico privilegiado")));

    linha->Livramento->setFocus();
    Tecla(Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        Tecla(Qt::Key_Down); // vedado by hand, art. 83, V, CP
    ASSERT_TRUE(linha->Livramento->currentText().startsWith(QStringLiteral("vedado")));
    linha->Progressao->setFocus();
    Tecla(Qt::Key_Down); // VI, a — 50%, the primário
    Tecla(Qt::Key_Home); // I — 16%
    EXPECT_TRUE(linha->Livramento->currentText().startsWith(QStringLiteral("vedado")));
    execucao->DataBase->setFocus();
    Digita("01012025");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(LinhaQueComeca("Livramento condicional: "),
              QStringLiteral("Livramento condicional: vedado (art. 83, V, CP)"));

    Alt(Qt::Key_E); // a new event warns that the falta counts once recognised
    EXPECT_TRUE(Mensagem().contains(QStringLiteral("Súmula 533 STJ"))) << Mensagem().toStdString();
}

// A key typed right after an accelerator goes where its click put the focus: the click is done
// while the accelerator's key is handled, not after an animation, so a fast typist's next
// digit does not land in the row that had the focus before.
TEST_F(Execucao, TeclaLogoDepoisDoAceleradorVaiParaALinhaNova) {
    AnosNaPrincipal("6");
    AbreComCtrlE();
    Tecla(Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(execucao->Condenacoes.size(), 2);
    EXPECT_TRUE(NenhumBotaoPressionado());
    QCoreApplication::sendPostedEvents(); // as the event loop does before the next key
    ASSERT_EQ(Foco(), execucao->Condenacoes[1]->Pena[0]);
    Digita("3");
    EXPECT_EQ(execucao->Condenacoes[1]->Pena[0]->Text(), QStringLiteral("3  "));
    EXPECT_EQ(execucao->Condenacoes[0]->Pena[0]->Text(), QStringLiteral("6  "));
}

TEST_F(Execucao, DezLinhasETabNaOrdem) {
    AbreComCtrlE();
    for (int i = 0; i < 10; ++i) {
        Alt(Qt::Key_A);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return execucao->Condenacoes.size() == i + 2; }, EsperaLonga));
    }
    EXPECT_EQ(execucao->Condenacoes[10]->Pena[0]->accessibleName(),
              QStringLiteral("Condenação 11, anos"));
    Alt(Qt::Key_E);
    execucao->Eventos[0]->Tipo->setFocus();
    Tecla(Qt::Key_Down); // a fuga: the recapture joins the order
    EXPECT_TRUE(execucao->Eventos[0]->Recaptura->isEnabled());
    QList<QWidget*> ordem{execucao->DataBase,     execucao->Detracao, execucao->Remicao,
                          execucao->BotaoRemicao, execucao->Regime,   execucao->Requisitos,
                          execucao->Limite};
    // The crime's circumstances that the natureza "não informada" cannot have are closed, and
    // Tab passes them by.
    for (const TLinhaCondenacao* linha : execucao->Condenacoes)
        for (QWidget* w : linha->OrdemTab())
            if (w->isEnabled())
                ordem << w;
    ordem << execucao->BotaoAcrescentar << execucao->BotaoRetirar
          << execucao->Eventos[0]->OrdemTab() << execucao->BotaoAcrescentarEvento
          << execucao->BotaoRetirarEvento << execucao->Divisao << execucao->Posicao
          << execucao->BotaoCalcular << execucao->BotaoFechar << execucao->DataBase;
    execucao->DataBase->setFocus();
    for (int i = 1; i < ordem.size(); ++i) {
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), ordem[i]) << "Tab " << i;
        if (execucao->Rolagem->widget()->isAncestorOf(Foco())) { // scrolled into view
            EXPECT_FALSE(Foco()->visibleRegion().isEmpty()) << "Tab " << i;
        }
    }
    for (int i = 0; i < 10; ++i)
        Alt(Qt::Key_T);
    EXPECT_EQ(execucao->Condenacoes.size(), 1);
    Alt(Qt::Key_T); // the last one stays
    EXPECT_EQ(execucao->Condenacoes.size(), 1);
}

// Credits that pass the pena, and an escape with no recapture, are refused at the field to
// fill in.
TEST_F(Execucao, CreditoQuePassaDaPenaEFugaSemRecaptura) {
    AnosNaPrincipal("8");
    AbreComCtrlE();
    Digita("10032023");
    execucao->Remicao->setFocus();
    Digita("5000");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(
        Mensagem(),
        QStringLiteral("A detração e a remição passam da pena: ela terminou antes da data-base."));
    EXPECT_EQ(Foco(), execucao->Remicao);
    EXPECT_TRUE(execucao->Resultado->toPlainText().isEmpty());
    Tecla(Qt::Key_Delete);
    execucao->Detracao->setFocus();
    Digita("5000");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Foco(), execucao->Detracao); // no remição: the detração is at fault
    Tecla(Qt::Key_Delete);

    Alt(Qt::Key_E);
    Tecla(Qt::Key_Down); // a fuga
    Tecla(Qt::Key_Tab);
    Digita("01012024");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(
        Mensagem(),
        QStringLiteral("Informe a recaptura; com o condenado foragido, as datas dependem dela."));
    EXPECT_EQ(Foco(), execucao->Eventos[0]->Recaptura);
    Digita("01022024");
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("1ª progressão: ").contains("fuga de 01/01/2024"))
        << execucao->Resultado->toPlainText().toStdString();
}

struct TRecusaJanela {
    const char* dataBase;
    const char* meses;  // of the first row
    const char* evento; // a falta's date; none when null
    const char* mensagem;
    std::function<QWidget*(TFormExecucao*)> culpado;
};

TEST_F(Execucao, RecusaDizPorQuePoeOFocoNoCampoENadaSePerde) {
    const TRecusaJanela recusas[] = {
        {"31022025", "", nullptr, "Data-base inválida.",
         [](TFormExecucao* j) { return j->DataBase; }},
        {"01012025", "12", nullptr, "Condenação 1: meses fora de 0 a 11.",
         [](TFormExecucao* j) { return j->Condenacoes[0]->Pena[1]; }},
        {"01012025", "", "01012024", "Evento 1: data anterior à data-base.",
         [](TFormExecucao* j) { return j->Eventos[0]->Data; }},
        {"01012025", "", "01062031", nullptr, [](TFormExecucao* j) { return j->Eventos[0]->Data; }},
    };
    AnosNaPrincipal("6");
    for (const TRecusaJanela& r : recusas) {
        SCOPED_TRACE(r.dataBase);
        AbreComCtrlE();
        Digita(r.dataBase);
        execucao->Condenacoes[0]->Pena[1]->setFocus();
        Tecla(Qt::Key_Delete);
        Digita(r.meses);
        while (!execucao->Eventos.isEmpty())
            Alt(Qt::Key_N);
        if (r.evento) {
            Alt(Qt::Key_E);
            Tecla(Qt::Key_Tab);
            Digita(r.evento);
        }
        execucao->Posicao->setFocus();
        const QString antes =
            execucao->DataBase->Text() + execucao->Condenacoes[0]->Pena[1]->Text();
        Tecla(Qt::Key_Return);
        QWidget* culpado = r.culpado(execucao);
        const QString mensagem = r.mensagem ? QString::fromUtf8(r.mensagem) : Mensagem();
        EXPECT_TRUE(mensagem.startsWith(r.mensagem ? r.mensagem : "Evento 1: data posterior"))
            << mensagem.toStdString();
        EXPECT_EQ(Mensagem(), mensagem);
        EXPECT_EQ(Clipboard(), mensagem);
        EXPECT_EQ(Foco(), culpado);
        EXPECT_EQ(execucao->DataBase->Text() + execucao->Condenacoes[0]->Pena[1]->Text(), antes);
        EXPECT_TRUE(execucao->Resultado->toPlainText().isEmpty());
        Tecla(Qt::Key_Escape);
    }
    EXPECT_TRUE(janela->Memoria.Vazia());
}

// The remição's dialog: the days shown as typed, OK puts them in the field; more than 1/3 of
// it lost is refused at the event (art. 127 LEP).
TEST_F(Execucao, RemicaoPeloDialogoEAvisoDaPerda) {
    AnosNaPrincipal("6");
    AbreComCtrlE();
    Digita("01012025");
    QString vivo;
    NoDialogo([&](TDialogoRemicao* dialogo) {
        QTest::keyClicks(dialogo->Trabalhados, "90");
        QTest::keyClicks(dialogo->HorasEstudo, "36");
        QTest::keyClick(dialogo->Conclusao, Qt::Key_Space);
        vivo = dialogo->Resultado->text();
        QTest::keyClick(dialogo->HorasEstudo, Qt::Key_Return); // the dialog's default: OK
    });
    Alt(Qt::Key_L);
    EXPECT_EQ(vivo, QStringLiteral("Dias remidos: 34")); // 30 worked, 3 studied, 1/3 of 3
    EXPECT_EQ(execucao->Remicao->Text(), QStringLiteral("34   "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Foco() == execucao->Remicao; }, EsperaLonga));

    NoDialogo([&](TDialogoRemicao* dialogo) {
        // It shows again the numbers it was given.
        EXPECT_EQ(dialogo->Trabalhados->Text().trimmed(), QStringLiteral("90"));
        EXPECT_EQ(dialogo->HorasEstudo->Text().trimmed(), QStringLiteral("36"));
        EXPECT_TRUE(dialogo->Conclusao->isChecked());
        EXPECT_EQ(dialogo->Resultado->text(), QStringLiteral("Dias remidos: 34"));
        QTest::keyClick(dialogo->Trabalhados, Qt::Key_Delete);
        QTest::keyClicks(dialogo->Trabalhados, "300");
        QTest::keyClick(dialogo->Trabalhados, Qt::Key_Escape); // the field's own: undoes it
        EXPECT_EQ(dialogo->Resultado->text(), QStringLiteral("Dias remidos: 34"));
        QTest::keyClick(dialogo->Trabalhados, Qt::Key_F1);     // the manual at the remição
        QTest::keyClick(dialogo->Trabalhados, Qt::Key_Escape); // then the dialog's
    });
    Alt(Qt::Key_L);
    EXPECT_EQ(execucao->Remicao->Text(), QStringLiteral("34   ")); // cancelled
    ASSERT_TRUE(QTest::qWaitFor([&] { return Foco() == execucao->Remicao; }, EsperaLonga));
    EXPECT_TRUE(execucao->isVisible());
    ASSERT_EQ(shell.Pedidos.size(), 1u);
    EXPECT_EQ(shell.Pedidos[0].Parametros, QStringLiteral("vereda.chm::/index.html#remicao"));

    Alt(Qt::Key_E);
    Tecla(Qt::Key_Tab);
    Digita("10062025");
    Tecla(Qt::Key_Tab); // past the recapture, which a falta has not
    EXPECT_EQ(Foco(), execucao->Eventos[0]->Perdida);
    Digita("12"); // 36 > 34
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mensagem(), QStringLiteral("Evento 1: a remição perdida passa de 1/3 da remição que "
                                         "resta, 34 dias (art. 127 LEP): no máximo 11 dias."));
    EXPECT_TRUE(execucao->Resultado->toPlainText().isEmpty());
    EXPECT_EQ(Foco(), execucao->Eventos[0]->Perdida);
    Digita("11"); // 33, within 1/3; the refusal selected the field, typing replaces it
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("1ª progressão: ").contains("falta grave de 10/06/2025"));
    EXPECT_EQ(Mensagem(), QString());
}

// An OK with nothing typed never overwrites a remição already entered.
TEST_F(Execucao, RemicaoEmBrancoNaoApaga) {
    AbreComCtrlE();
    execucao->Remicao->setFocus();
    Digita("133");
    NoDialogo([&](TDialogoRemicao* dialogo) {
        EXPECT_TRUE(dialogo->Trabalhados->Text().trimmed().isEmpty());
        QTest::keyClick(dialogo->Trabalhados, Qt::Key_Return); // OK
    });
    Alt(Qt::Key_L);
    EXPECT_EQ(execucao->Remicao->Text(), QStringLiteral("133  "));
}

TEST_F(Execucao, CadaControleTemNomeAcessivel) {
    AbreComCtrlE();
    Alt(Qt::Key_E);
    const QList<QWidget*> controles = execucao->findChildren<QWidget*>();
    int interativos = 0;
    for (QWidget* w : controles) {
        const bool interativo = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w) ||
                                qobject_cast<QPlainTextEdit*>(w);
        if (!interativo || qobject_cast<QLineEdit*>(w->parentWidget()) ||
            qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        ++interativos;
        EXPECT_FALSE(w->accessibleName().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    EXPECT_GT(interativos, 20);
    TDialogoRemicao dialogo(execucao);
    for (QWidget* w : dialogo.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
}

} // namespace
