// The main window driven as a user drives it: keys, clicks, Enter, the clipboard.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "../comum/acessibilidade_qt.h"
#include "../comum/ferramenta_qt.h"
#include "../comum/impressao_qt.h"
#include "../comum/lugares.h"
#include "comum/fontes.h"
#include "principal/janela_principal.h"
#include "principal/rodape.h"
#include "shell.h"

namespace {

class JanelaPrincipal : public TComJanelaPrincipal {
protected:
    // Fills the five fields from the years field on, with Tab between them.
    void Preenche(const QString& anos, const QString& meses, const QString& dias,
                  const QString& multa, const QString& operacao) {
        janela->MaskEdit1->setFocus();
        for (const QString& texto : {anos, meses, dias, multa}) {
            Digita(texto);
            Tecla(Qt::Key_Tab);
        }
        Digita(operacao);
    }
    QStringList Campos() const {
        return {janela->MaskEdit1->Text(), janela->MaskEdit2->Text(), janela->MaskEdit3->Text(),
                janela->MaskEdit4->Text(), janela->MaskEdit5->Text()};
    }
};

TEST_F(JanelaPrincipal, ComecaProntaParaOsAnos) {
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Vereda"));
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit1);
    EXPECT_EQ(janela->Edit2->text(), QString());
    EXPECT_EQ(Campos(), (QStringList{"   ", "  ", "  ", "     ", "    /   "}));
    EXPECT_EQ(janela->TextoRodape->text(),
              QString(23, ' ') + "Bem vindo ao programa Vereda.exe. Para AJUDA, tecle F1.");
    EXPECT_EQ(janela->BotaoPadrao(), janela->Button1);
}

TEST_F(JanelaPrincipal, CalculoTipicoEncadeadoSoComEnter) {
    Preenche("9", "", "", "100", "+1/6");
    EXPECT_EQ(janela->MaskEdit5->Text(), QStringLiteral("+ 1 /6  "));
    Tecla(Qt::Key_Return);
    const QString primeiro = QStringLiteral("10 anos,  6 meses e  0 dia, e 116 dias-multa");
    EXPECT_EQ(janela->Edit2->text(), primeiro);
    EXPECT_EQ(Clipboard(), primeiro);
    EXPECT_EQ(janela->BotaoPadrao(), janela->Button2);
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit5);

    Tecla(Qt::Key_Return); // carries the result back
    EXPECT_EQ(Campos(), (QStringList{"10 ", "6 ", "  ", "116  ", "    /   "}));
    EXPECT_EQ(janela->Edit2->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit5);
    EXPECT_EQ(janela->BotaoPadrao(), janela->Button1);

    Digita("-1/3");
    Tecla(Qt::Key_Enter);
    const QString segundo = QStringLiteral(" 7 anos,  0 mês e  0 dia, e  77 dias-multa");
    EXPECT_EQ(janela->Edit2->text(), segundo);
    EXPECT_EQ(Clipboard(), segundo);
}

struct TFalha {
    const char *anos, *meses, *dias, *multa, *operacao;
    vereda::TRecusa recusa;
    int campo; // 1..5: MaskEdit1..MaskEdit5
};

TEST_F(JanelaPrincipal, CadaRecusaMostraCopiaEPoeOFocoNoCampo) {
    const TFalha falhas[] = {
        {"1", "12", "45", "", "+1/6", vereda::RecusaMeses, 2},
        {"1", "11", "30", "", "+1/6", vereda::RecusaDias, 3},
        {"1", "", "", "9", "0", vereda::RecusaMultaMinima, 4},
        {"1", "", "", "66667", "+1/6", vereda::RecusaMultaMaxima, 4},
        {"1", "", "", "", "", vereda::RecusaOperacao, 5},
    };
    TMaskEdit* campos[] = {janela->MaskEdit1, janela->MaskEdit2, janela->MaskEdit3,
                           janela->MaskEdit4, janela->MaskEdit5};
    for (const auto& f : falhas) {
        const QString mensagem = Recusa(f.recusa);
        SCOPED_TRACE(mensagem.toStdString());
        QTest::mouseClick(janela->Button3, Qt::LeftButton); // Novo cálculo
        Preenche(f.anos, f.meses, f.dias, f.multa, f.operacao);
        Tecla(Qt::Key_Return);
        TMaskEdit* culpado = campos[f.campo - 1];
        EXPECT_EQ(janela->Edit2->text(), mensagem);
        EXPECT_EQ(Clipboard(), mensagem);
        EXPECT_EQ(QApplication::focusWidget(), culpado);
        EXPECT_EQ(culpado->selectedText().size(), culpado->text().size());
        EXPECT_EQ(janela->BotaoPadrao(), janela->Button1);
    }
}

TEST_F(JanelaPrincipal, VoltaENovoAntesDeQualquerCalculoEsvaziamTudo) {
    for (QPushButton* botao : {janela->Button4, janela->Button2, janela->Button3}) {
        janela->MaskEdit1->setFocus();
        Digita("5");
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(Campos(), (QStringList{"   ", "  ", "  ", "     ", "    /   "}));
        EXPECT_EQ(janela->BotaoPadrao(), janela->Button1);
    }
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit1); // after Novo cálculo
}

TEST_F(JanelaPrincipal, DepoisDeRecusaVoltaMostraOQueFoiLidoEContinuaEsvazia) {
    Preenche("5", "12", "7", "20", "+1/6");
    Tecla(Qt::Key_Return);
    const QStringList lidos{"5  ", "12", "  ", "     ", "    /   "};
    Tecla(Qt::Key_V, Qt::AltModifier); // accelerators click after a short animation
    EXPECT_TRUE(QTest::qWaitFor([&] { return Campos() == lidos; }, EsperaLonga))
        << Campos().join('|').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit5);
    const QStringList vazios{"   ", "  ", "  ", "     ", "    /   "};
    Tecla(Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Campos() == vazios; }, EsperaLonga))
        << Campos().join('|').toStdString();
}

TEST_F(JanelaPrincipal, VoltaGuardaZerosAEsquerdaEJuntaPosicoesPuladas) {
    janela->MaskEdit1->setFocus();
    Digita("1");
    Tecla(Qt::Key_Right);
    Digita("2");
    Tecla(Qt::Key_Tab);
    Digita("00");
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Digita("+1/6");
    Tecla(Qt::Key_Return);
    QTest::mouseClick(janela->Button4, Qt::LeftButton);
    EXPECT_EQ(Campos(), (QStringList{"12 ", "00", "  ", "     ", "    /   "}));
}

TEST_F(JanelaPrincipal, CalculaPeloMouseFicaComOFocoEEnterCalculaDeNovo) {
    Preenche("1", "", "6", "", "+1/1");
    QTest::mouseClick(janela->Button1, Qt::LeftButton);
    const QString resultado = QStringLiteral(" 2 anos,  0 mês e 12 dias");
    EXPECT_EQ(janela->Edit2->text(), resultado);
    EXPECT_EQ(janela->BotaoPadrao(), janela->Button2);
    EXPECT_EQ(QApplication::focusWidget(), janela->Button1);
    Tecla(Qt::Key_Return); // the focused button, not the default
    EXPECT_EQ(janela->Edit2->text(), resultado);
    EXPECT_EQ(janela->MaskEdit1->Text(), QStringLiteral("1  "));
}

TEST_F(JanelaPrincipal, RecusaDepoisDeSucessoDeixaContinuaComoPadrao) {
    Preenche("1", "", "6", "", "+1/1");
    Tecla(Qt::Key_Return);
    janela->MaskEdit2->setFocus();
    Digita("13");
    QTest::mouseClick(janela->Button1, Qt::LeftButton);
    EXPECT_EQ(janela->Edit2->text(), Recusa(vereda::RecusaMeses));
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit2);
    EXPECT_EQ(janela->BotaoPadrao(), janela->Button2);
    // Enter in the field at fault now runs Continua, which finds no result to carry back.
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Campos(), (QStringList{"   ", "  ", "  ", "     ", "    /   "}));
    EXPECT_EQ(janela->BotaoPadrao(), janela->Button1);
}

TEST_F(JanelaPrincipal, ContinuaTrazDeVoltaUmAnoESeisDias) {
    Preenche("1", "", "6", "", "+00/5"); // a zero numerator leaves the term as it is
    Tecla(Qt::Key_Return);
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral(" 1 ano,  0 mês e  6 dias"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Campos(), (QStringList{"1  ", "  ", "6 ", "     ", "    /   "}));
}

TEST_F(JanelaPrincipal, ContinuaRecusaAnosMaisLargosQueOCampo) {
    Preenche("999", "11", "29", "66666", "x99/");
    Tecla(Qt::Key_Return);
    const QString resultado = QStringLiteral("98999 anos,  8 meses e 21 dias, e 66666 dias-multa");
    ASSERT_EQ(janela->Edit2->text(), resultado);
    const QStringList antes = Campos();
    const std::string anosAntes = janela->Calculo.ResAnos;
    Tecla(Qt::Key_Return);
    EXPECT_EQ(janela->Edit2->text(), Recusa(vereda::RecusaContinuacao));
    EXPECT_EQ(Campos(), antes);
    EXPECT_EQ(janela->Calculo.ResAnos, anosAntes);
    EXPECT_EQ(Clipboard(), resultado);
    EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit5);
    EXPECT_EQ(janela->BotaoPadrao(), janela->Button2);
}

TEST_F(JanelaPrincipal, ResultadoMostraASelecaoSoComFoco) {
    Preenche("6", "", "", "", "+1/6");
    Tecla(Qt::Key_Return);
    const auto destaque = [this] {
        const QPalette& p = janela->Edit2->palette();
        return p.color(QPalette::Active, QPalette::Highlight) !=
               p.color(QPalette::Active, QPalette::Base);
    };
    EXPECT_EQ(janela->Edit2->selectedText(), janela->Edit2->text());
    EXPECT_FALSE(destaque());
    QTest::mouseDClick(janela->Edit2, Qt::LeftButton); // selects the whole result
    EXPECT_EQ(janela->Edit2->selectedText(), janela->Edit2->text());
    EXPECT_TRUE(destaque());
}

TEST_F(JanelaPrincipal, CtrlCCopiaSoUmaSelecao) {
    janela->MaskEdit1->setFocus();
    Digita("42");
    janela->MaskEdit1->SelectAll();
    Tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("42 "));

    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    janela->Button3->setFocus();
    Tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("antes"));
    EXPECT_FALSE(janela->EditCopy1->isEnabled());
}

TEST_F(JanelaPrincipal, TabPassaPelosCamposDepoisBotoesEPulaOResultado) {
    QWidget* ordem[] = {janela->MaskEdit2, janela->MaskEdit3, janela->MaskEdit4, janela->MaskEdit5,
                        janela->Button1,   janela->Button2,   janela->Button3,   janela->Button4,
                        janela->Button5,   janela->Button6,   janela->MaskEdit1};
    for (QWidget* proximo : ordem) {
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), proximo);
    }
    Tecla(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), janela->Button6);
    // Passing over the buttons leaves Calcula the default, drawn and run by Enter.
    EXPECT_TRUE(janela->Button1->isDefault());
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(janela->Edit2->text(), Recusa(vereda::RecusaOperacao));
}

TEST_F(JanelaPrincipal, CliqueNumCampoPoeOCursorNaPrimeiraPosicao) {
    janela->MaskEdit4->setFocus();
    Digita("12345");
    QTest::mouseClick(janela->MaskEdit4, Qt::LeftButton, {}, QPoint(35, 10));
    EXPECT_EQ(janela->MaskEdit4->selectionStart(), 0);
    EXPECT_EQ(janela->MaskEdit4->selectedText(), QStringLiteral("1"));
}

TEST_F(JanelaPrincipal, TeclasAltApertamSeusBotoesEAltSEncerra) {
    QSignalSpy fechada(janela.get(), &TForm1::Fechada);
    Preenche("6", "", "", "", "+1/6");
    const QString resultado = QStringLiteral(" 7 anos,  0 mês e  0 dia");
    Tecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela->Edit2->text() == resultado; }, EsperaLonga));
    Tecla(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela->Edit2->text().isEmpty(); }, EsperaLonga));
    EXPECT_EQ(fechada.count(), 0);
    Tecla(Qt::Key_S, Qt::AltModifier); // the menu's Sair and the button share the letter
    EXPECT_TRUE(QTest::qWaitFor([&] { return fechada.count() == 1; }, EsperaLonga));
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(JanelaPrincipal, CalculaSorteiaALinhaDoRodapePeloRelogio) {
    std::uint32_t sementes[] = {0xFFFFFFFFu, 0x80000000u, 0x80000000u};
    int i = 0;
    TForm1::DefineRelogio([&] { return sementes[i++ % 3]; });
    Preenche("6", "", "", "", "+1/6");
    Tecla(Qt::Key_Return);
    TForm1::DefineRelogio(nullptr);
    // Line 8 (0xFFFFFFFF), text colour 1 and background 2 (0x80000000).
    EXPECT_EQ(janela->TextoRodape->text().toStdString(), std::string(vereda::LinhasRodape[8]));
    EXPECT_EQ(janela->TextoRodape->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(janela->StatusBar1->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Base));
}

TEST_F(JanelaPrincipal, F1InAFieldAsksForHelpOnce) {
    janela->MaskEdit3->setFocus();
    Tecla(Qt::Key_F1);
    Tecla(Qt::Key_F1, Qt::ShiftModifier);
    QTest::mouseClick(janela->Edit2, Qt::LeftButton);
    Tecla(Qt::Key_F1);
    janela->Button1->setFocus();
    Tecla(Qt::Key_F1);
    QTest::mouseClick(janela->TextoRodape, Qt::LeftButton); // the toolkit's help: no file
    ASSERT_EQ(shell.Pedidos.size(), 3u);
    janela->HelpContents->trigger(); // the menu's Conteúdo
    ASSERT_EQ(shell.Pedidos.size(), 4u);
    // Each field opens the manual at its own section; the menu opens it at the top.
    const QString secoes[] = {"vereda.chm::/index.html#campos", "vereda.chm::/index.html#campos",
                              "vereda.chm::/index.html#exemplo", "vereda.chm"};
    for (std::size_t i = 0; i < shell.Pedidos.size(); ++i) {
        const auto& p = shell.Pedidos[i];
        EXPECT_EQ(p.Verbo, QStringLiteral("open"));
        EXPECT_EQ(p.Arquivo, QStringLiteral("hh.exe"));
        EXPECT_EQ(p.Parametros, secoes[i]);
        EXPECT_EQ(p.Diretorio, QString());
        EXPECT_EQ(p.Mostra, vereda::MostraNormal);
        EXPECT_EQ(p.Dono, janela.get());
    }
}

TEST_F(JanelaPrincipal, F1NaOperacaoAbreASecaoDasOperacoes) {
    Preenche("9", "", "", "", "+1/6");
    Tecla(Qt::Key_F1);
    ASSERT_EQ(shell.Pedidos.size(), 1u);
    EXPECT_EQ(shell.Pedidos[0].Parametros, QStringLiteral("vereda.chm::/index.html#operacoes"));
}

// A build without its manual: F1 and the menu's Conteúdo say so in the status line, naming
// where the manual was looked for, and ask the viewer for nothing.
TEST_F(JanelaPrincipal, SemManualAAjudaDizOndeProcurou) {
    shell.Manual = {QString(), {"/opt/vereda/ajuda/index.html", "/fontes/help/index.html"}};
    janela->MaskEdit2->setFocus();
    Tecla(Qt::Key_F1);
    EXPECT_TRUE(shell.Pedidos.empty());
    const QString texto = janela->TextoRodape->text();
    EXPECT_TRUE(texto.contains("manual não foi encontrado")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("/opt/vereda/ajuda/index.html")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("/fontes/help/index.html")) << texto.toStdString();
    janela->TextoRodape->clear();
    Tecla(Qt::Key_A, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
    EXPECT_TRUE(shell.Pedidos.empty());
    EXPECT_TRUE(janela->TextoRodape->text().contains("/opt/vereda/ajuda/index.html"));
}

// No program of the desktop opens the manual: the status line says so and names the page.
TEST_F(JanelaPrincipal, SemNavegadorAAjudaDizOndeEstaOManual) {
    shell.Aceita = false;
    janela->MaskEdit2->setFocus();
    Tecla(Qt::Key_F1);
    EXPECT_EQ(shell.Pedidos.size(), 1u);
    const QString texto = janela->TextoRodape->text();
    EXPECT_TRUE(texto.contains("nenhum programa do sistema abriu o manual")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("/manual/index.html")) << texto.toStdString();
}

TEST_F(JanelaPrincipal, ControlesFicamOndeADisposicaoOsPoe) {
    const std::initializer_list<TLugar> lugares = {
        {janela->Edit1, {137, 65, 163, 20}},     {janela->Edit2, {137, 241, 273, 21}},
        {janela->MaskEdit1, {143, 104, 33, 21}}, {janela->MaskEdit2, {267, 104, 33, 21}},
        {janela->MaskEdit3, {377, 104, 33, 21}}, {janela->MaskEdit4, {143, 143, 48, 21}},
        {janela->MaskEdit5, {358, 143, 52, 21}}, {janela->Button1, {33, 176, 60, 20}},
        {janela->Button2, {117, 176, 170, 20}},  {janela->Button3, {319, 176, 91, 20}},
        {janela->Button4, {33, 208, 60, 20}},    {janela->Button5, {176, 208, 85, 20}},
        {janela->Button6, {351, 208, 61, 20}},
    };
    janela->resize(900, 700); // controls keep their places; the status bar follows the bottom
    QApplication::processEvents();
    EsperaLugares(lugares);
    EXPECT_EQ(janela->Label1->pos(), QPoint(78, 39));
    EXPECT_EQ(janela->Label7->text(), QStringLiteral("OPERAÇÃO (ex.: + 1/6):"));
    EXPECT_EQ(janela->StatusBar1->geometry().bottom(), janela->height() - 1);
    EXPECT_EQ(janela->StatusBar1->width(), janela->width());
    EXPECT_FALSE(janela->Edit1->isEnabled());
}

// The window borrows the application's font while its fields are made, so that no other
// face is loaded for them, and gives it back: the menus and the dialogs keep the desktop's.
TEST_F(JanelaPrincipal, ConstruirAJanelaDevolveAFonteDaAplicacao) {
    const QFont antes = QApplication::font();
    TForm1 outra;
    EXPECT_EQ(QApplication::font(), antes);
    EXPECT_EQ(outra.MaskEdit1->font().family(), FonteJanela(11).family());
    const QMenu* menu = outra.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->font().family(), antes.family());
}

TEST_F(JanelaPrincipal, CadaControleTemNomeEOsCamposSeusRotulos) {
    struct TNome {
        QWidget* controle;
        const char* nome;
        QLabel* rotulo;
    };
    const TNome nomes[] = {
        {janela->MaskEdit1, "Anos", janela->Label3},
        {janela->MaskEdit2, "Meses", janela->Label4},
        {janela->MaskEdit3, "Dias", janela->Label5},
        {janela->MaskEdit4, "Dias-multa", janela->Label6},
        {janela->MaskEdit5, "Operação", janela->Label7},
        {janela->Edit2, "Resultado", janela->Label2},
        {janela->Button1, "Calcula", nullptr},
        {janela->Button2, "Continua o mesmo cálculo", nullptr},
        {janela->Button3, "Novo cálculo", nullptr},
        {janela->Button4, "Volta", nullptr},
        {janela->Button5, "Calendário", nullptr},
        {janela->Button6, "Sai", nullptr},
    };
    for (const auto& n : nomes) {
        EXPECT_EQ(NomeAcessivel(n.controle), QString::fromUtf8(n.nome));
        EXPECT_EQ(RotuloAcessivel(n.controle), n.rotulo) << n.nome;
        EXPECT_TRUE(n.rotulo == nullptr || n.rotulo->buddy() == n.controle) << n.nome;
    }
    EXPECT_EQ(SemNomeAcessivel(janela.get()), QStringList());
    // The menus that open from the menu bar are named after their items.
    for (QAction* item : janela->menuBar()->actions()) {
        const QString nome = QString(item->text()).remove('&');
        EXPECT_TRUE(!item->menu() || NomeAcessivel(item->menu()) == nome) << nome.toStdString();
    }
}

// Tab and Shift+Tab select the whole years field. Alt+E gives the focus to the menu bar;
// the field keeps its selection, so Copiar stays enabled and copies it.
TEST_F(JanelaPrincipal, AltEMantemASelecaoECopiarHabilitado) {
    Digita("123");
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Backtab);
    ASSERT_EQ(janela->MaskEdit1->selectedText(), QStringLiteral("123"));
    ASSERT_TRUE(janela->EditCopy1->isEnabled());
    Tecla(Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, EsperaLonga));
    EXPECT_EQ(janela->MaskEdit1->selectedText(), QStringLiteral("123"));
    EXPECT_TRUE(janela->EditCopy1->isEnabled());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C); // Copiar
    EXPECT_TRUE(QTest::qWaitFor([] { return Clipboard() == QStringLiteral("123"); }, EsperaLonga))
        << Clipboard().toStdString();
}

// Back from the menu bar by the keyboard, the field shows its selection again: the next
// digit replaces what was selected.
TEST_F(JanelaPrincipal, DeVoltaDoMenuOCampoMostraASelecao) {
    const auto escape = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); };
    const struct {
        const char* nome;
        std::function<void()> vai;
    } caminhos[] = {
        {"Alt+E, Escape, Escape",
         [&] {
             Tecla(Qt::Key_E, Qt::AltModifier);
             ASSERT_TRUE(QTest::qWaitFor(
                 [] { return QApplication::activePopupWidget() != nullptr; }, EsperaLonga));
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
             escape();
         }},
        {"Alt, Escape",
         [&] {
             QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
             ASSERT_EQ(QApplication::focusWidget(), janela->menuBar());
             escape();
         }},
    };
    for (const auto& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        QTest::mouseClick(janela->Button3, Qt::LeftButton); // Novo cálculo: ANOS, selected
        Digita("123");
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Backtab);
        caminho.vai();
        ASSERT_EQ(QApplication::focusWidget(), janela->MaskEdit1);
        EXPECT_EQ(janela->MaskEdit1->selectedText(), QStringLiteral("123"));
        Digita("9");
        EXPECT_EQ(janela->MaskEdit1->Text(), QStringLiteral("9  "));
    }
}

// The status bar shows the program's own lines only: a menu item's hint is not shown.
TEST_F(JanelaPrincipal, ApontarOMenuNaoMudaABarraDeStatus) {
    const QString antes = janela->TextoRodape->text();
    QMenuBar* barra = janela->menuBar();
    for (QAction* item : {janela->ProgramaSai, barra->actions().at(1), barra->actions().at(2)}) {
        // Through the window, as the pointer moves: the menu bar tracks it and hovers the item.
        const QPoint ponto = barra->mapTo(janela.get(), barra->actionGeometry(item).center());
        QTest::mouseMove(janela->windowHandle(), ponto);
        QApplication::processEvents();
        ASSERT_EQ(barra->activeAction(), item);
        EXPECT_EQ(janela->StatusBar1->currentMessage(), QString()) << item->text().toStdString();
        EXPECT_TRUE(janela->TextoRodape->isVisible());
        EXPECT_EQ(janela->TextoRodape->text(), antes);
    }
}

// A refusal wider than the result field shows its beginning, not its end.
TEST_F(JanelaPrincipal, RecusaDaContinuacaoMostraSeuComeco) {
    Preenche("999", "11", "29", "66666", "x99/");
    Tecla(Qt::Key_Return);
    Tecla(Qt::Key_Return);
    const QString recusa = Recusa(vereda::RecusaContinuacao);
    ASSERT_EQ(janela->Edit2->text(), recusa);
    ASSERT_GT(janela->Edit2->fontMetrics().horizontalAdvance(recusa), janela->Edit2->width());
    janela->Edit2->grab(); // the field scrolls its text as it paints
    EXPECT_EQ(janela->Edit2->cursorPosition(), 0);
    EXPECT_LT(janela->Edit2->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8);
}

// After a click on Calcula, Calcula has the focus and Continua is the default: the two
// must not look alike, nor the default like a plain button.
TEST_F(JanelaPrincipal, PadraoSeDistingueDoBotaoComFoco) {
    Preenche("1", "", "6", "", "+1/1");
    QTest::mouseClick(janela->Button1, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), janela->Button1);
    ASSERT_EQ(janela->BotaoPadrao(), janela->Button2);
    // The outline: the outermost pixels halfway down the left edge and halfway along the top.
    const auto moldura = [](QPushButton* botao) {
        const QImage imagem = botao->grab().toImage();
        return QList<QRgb>{imagem.pixel(0, imagem.height() / 2),
                           imagem.pixel(imagem.width() / 2, 0)};
    };
    EXPECT_NE(moldura(janela->Button2), moldura(janela->Button1));
    EXPECT_NE(moldura(janela->Button2), moldura(janela->Button3));
}

TEST(Rodape, SorteiosBatemComSementesConhecidas) {
    struct TCaso {
        std::uint32_t semente, linha, texto, fundo;
    };
    const TCaso casos[] = {{0, 0, 0, 0},
                           {12345, 3, 1, 1},
                           {0xFFFFFFFFu, 8, 2, 3},
                           {0x80000000u, 4, 1, 2},
                           {987654321, 5, 1, 2}};
    for (const auto& c : casos) {
        const auto s = vereda::SorteiaRodape([&] { return c.semente; });
        EXPECT_EQ(s.Linha, c.linha) << c.semente;
        EXPECT_EQ(s.CorTexto, c.texto) << c.semente;
        EXPECT_EQ(s.CorFundo, c.fundo) << c.semente;
    }
}

TEST(Rodape, LinhasFicamMaisOuMenosCentralizadas) {
    for (auto linha : vereda::LinhasRodape) {
        const QString texto = QString::fromUtf8(linha.data(), qsizetype(linha.size()));
        const auto brancos = texto.size() - QString(texto).remove(QRegularExpression("^ +")).size();
        EXPECT_GE(texto.size(), 53) << linha;
        EXPECT_LE(texto.size(), 94) << linha;
        EXPECT_GE(brancos, 6) << linha;
        EXPECT_LE(brancos, 17) << linha;
    }
}

} // namespace
