// The inverse calculation window driven as a user drives it: opened from the main window with
// Ctrl+I, typed into, answered with Enter, its operation used back in the main window.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "../comum/impressao_qt.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "inverso/inverso_janela.h"
#include "janela_inverso.h"
#include "memoria/memoria_janela.h"
#include "principal/janela_principal.h"
#include "sentenca/calculo.h"
#include "sentenca/inverso.h"
#include "shell.h"

namespace {

class Inverso : public TComTermos {
protected:
    // The main window's calculation, typed and run with Enter.
    void CalculaNaPrincipal(const TTermo& termo, const char* operacao) {
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        janela->MaskEdit1->setFocus();
        PreencheLinha(termo);
        Digita(QString::fromUtf8(operacao));
        Tecla(Qt::Key_Return);
    }
    void AbreComCtrlI() { AbreComCtrl(Qt::Key_I, inverso); }
    // Opens the window and types both rows over what it brought, from DE's years on.
    void PreencheInverso(const TTermo& de, const TTermo& para) {
        AbreComCtrlI();
        PreencheLinha(de);
        PreencheLinha(para);
    }
    QStringList Linha(const TLinhaPena& campos) const {
        return {campos[0]->Text(), campos[1]->Text(), campos[2]->Text(), campos[3]->Text()};
    }
    QStringList LinhasDoResultado() const {
        return inverso->Resultado->toPlainText().split(QLatin1Char('\n'));
    }

    TFormInverso* inverso = nullptr; // the main window's, once Ctrl+I made it
};

const QStringList Vazia{"   ", "  ", "  ", "     "};

// The tools' menu, between Editar and Ajuda, lists each tool window in turn; none is made
// before its first opening.
TEST_F(Inverso, FerramentasFicaEntreEditarEAjuda) {
    QStringList menus;
    for (QAction* acao : janela->menuBar()->actions())
        menus << acao->text();
    EXPECT_EQ(menus, (QStringList{"&Sair", "&Editar", "&Ferramentas", "&Ajuda"}));
    const QList<QAction*> itens = janela->menuBar()->actions()[2]->menu()->actions();
    struct TItem {
        QAction* acao;
        const char* legenda;
        QKeySequence atalho;
        const char* dica;
        QWidget* janela;
    };
    const TItem esperados[] = {
        {janela->AcaoFerramenta<TFormMemoria>(), "&Memória de cálculo",
         QKeySequence(Qt::CTRL | Qt::Key_M), "Mostra a memória de cálculo (Ctrl M)",
         janela->Ferramenta<TFormMemoria>()},
        {janela->AcaoFerramenta<TFormInverso>(), "Cálculo &inverso",
         QKeySequence(Qt::CTRL | Qt::Key_I), "Cálculo inverso", janela->Ferramenta<TFormInverso>()},
    };
    for (std::size_t i = 0; i < std::size(esperados); ++i) {
        const TItem& item = esperados[i];
        SCOPED_TRACE(item.legenda);
        ASSERT_LT(qsizetype(i), itens.size());
        EXPECT_EQ(itens[qsizetype(i)], item.acao);
        EXPECT_EQ(item.acao->text(), QString::fromUtf8(item.legenda));
        EXPECT_EQ(item.acao->shortcut(), item.atalho);
        EXPECT_EQ(item.acao->toolTip(), QString::fromUtf8(item.dica));
        EXPECT_EQ(item.janela, nullptr);
    }
}

TEST_F(Inverso, SoEFeitaNaPrimeiraAbertura) {
    EXPECT_EQ(janela->Ferramenta<TFormInverso>(), nullptr);
    AbreComCtrlI();
    TFormInverso* primeira = inverso;
    inverso->close();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    janela->AcaoFerramenta<TFormInverso>()->trigger(); // the menu item
    EXPECT_EQ(janela->Ferramenta<TFormInverso>(), primeira);
    EXPECT_TRUE(inverso->isVisible());
}

TEST_F(Inverso, AbreComOTermoDosCamposEOUltimoResultado) {
    AbreComCtrlI();
    EXPECT_EQ(inverso->windowTitle(), QStringLiteral("Cálculo inverso"));
    EXPECT_FALSE(inverso->isModal());
    EXPECT_EQ(Linha(inverso->De), Vazia);
    EXPECT_EQ(Linha(inverso->Para), Vazia); // no result yet
    inverso->close();

    CalculaNaPrincipal({"9", "", "", "100"}, "+1/6");
    janela->MaskEdit3->setFocus();
    Digita("5"); // the term as the fields stand now, not as last calculated
    AbreComCtrlI();
    EXPECT_EQ(Linha(inverso->De), (QStringList{"9  ", "  ", "5 ", "100  "}));
    EXPECT_EQ(Linha(inverso->Para), (QStringList{"10 ", "6 ", "  ", "116  "}));
    EXPECT_EQ(Foco(), inverso->De[0]);
    EXPECT_EQ(inverso->De[0]->selectedText(), QStringLiteral("9  "));
    EXPECT_EQ(inverso->Resultado->toPlainText(), QString());
    EXPECT_FALSE(inverso->BotaoUsar->isEnabled());
}

TEST_F(Inverso, TabPassaPorDeDepoisParaDepoisBotoes) {
    PreencheInverso({"9", "", "", "100"}, {"10", "6", "", "116"});
    inverso->BotaoCalcular->click(); // Usar takes part once there is something to use
    inverso->De[0]->setFocus();
    const QList<QWidget*> ordem = {inverso->De[0],     inverso->De[1],       inverso->De[2],
                                   inverso->De[3],     inverso->Para[0],     inverso->Para[1],
                                   inverso->Para[2],   inverso->Para[3],     inverso->BotaoCalcular,
                                   inverso->BotaoUsar, inverso->BotaoFechar, inverso->De[0]};
    PercorreComTab(ordem);
}

TEST_F(Inverso, EnterDeQualquerCampoCalculaMostraECopia) {
    const QStringList esperado{"+ 1/6", "+ 91/545", "+ 92/551", "+ 93/557", "+ 94/563"};
    PreencheInverso({"9", "", "", "100"}, {"10", "6", "", "116"});
    EXPECT_EQ(Linha(inverso->De), (QStringList{"9  ", "  ", "  ", "100  "}));
    EXPECT_EQ(Linha(inverso->Para), (QStringList{"10 ", "6 ", "  ", "116  "}));
    // The eight fields, then the result area, which the mouse can reach.
    for (int campo = 0; campo < 9; ++campo) {
        QWidget* alvo = campo < 4   ? inverso->De[campo]
                        : campo < 8 ? inverso->Para[campo - 4]
                                    : static_cast<QWidget*>(inverso->Resultado);
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        if (campo < 8) {
            inverso->Resultado->clear();
            alvo->setFocus();
        } else {
            QTest::mouseClick(inverso->Resultado->viewport(), Qt::LeftButton);
        }
        Tecla(Qt::Key_Return);
        EXPECT_EQ(LinhasDoResultado(), esperado) << "campo " << campo;
        EXPECT_EQ(Clipboard(), esperado.join('\n'));
        EXPECT_EQ(Foco(), alvo);
    }
    EXPECT_TRUE(inverso->BotaoUsar->isEnabled());
    EXPECT_TRUE(inverso->Resultado->isReadOnly());
    EXPECT_TRUE(inverso->isVisible());
}

// Usar hands DE and the best operation to the main window, whose Calcula then gives PARA.
struct TUso {
    TTermo de, para;
    QString operacao;  // the best candidate
    QString campo;     // as the OPERAÇÃO field reads it
    QString resultado; // the main window's Calcula
};

TEST_F(Inverso, UsarLevaAOperacaoParaAJanelaPrincipal) {
    const TUso usos[] = {
        {{"9", "", "", "100"},
         {"10", "6", "", "116"},
         "+ 1/6",
         "+ 1 /6  ",
         "10 anos,  6 meses e  0 dia, e 116 dias-multa"},
        {{"9", "", "", ""}, {"6", "", "", ""}, "- 1/3", "- 1 /3  ", " 6 anos,  0 mês e  0 dia"},
        {{"10", "", "", ""}, {"", "", "18", ""}, "1/190", "  1 /190", " 0 ano,  0 mês e 18 dias"},
        {{"2", "3", "4", "50"},
         {"2", "3", "4", "50"},
         "1/1",
         "  1 /1  ",
         " 2 anos,  3 meses e  4 dias, e  50 dias-multa"},
    };
    for (const TUso& uso : usos) {
        SCOPED_TRACE(uso.operacao.toStdString());
        QTest::mouseClick(janela->Button3, Qt::LeftButton); // Novo cálculo
        PreencheInverso(uso.de, uso.para);
        Tecla(Qt::Key_Return);
        ASSERT_EQ(LinhasDoResultado().front(), uso.operacao);
        const QStringList de = Linha(inverso->De);
        Tecla(Qt::Key_U, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        EXPECT_EQ(janela->MaskEdit5->Text(), uso.campo);
        EXPECT_EQ((QStringList{janela->MaskEdit1->Text(), janela->MaskEdit2->Text(),
                               janela->MaskEdit3->Text(), janela->MaskEdit4->Text()}),
                  de);
        EXPECT_EQ(Foco(), janela->MaskEdit5);
        EXPECT_EQ(janela->BotaoPadrao(), janela->Button1);
        EXPECT_TRUE(inverso->isVisible());
        Tecla(Qt::Key_Return);
        EXPECT_EQ(janela->Edit2->text(), uso.resultado);
        EXPECT_EQ(Clipboard(), uso.resultado);
    }
}

TEST_F(Inverso, MudarUmCampoTiraOUsarAteONovoCalculo) {
    PreencheInverso({"9", "", "", "100"}, {"10", "6", "", "116"});
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(inverso->BotaoUsar->isEnabled());
    inverso->Para[1]->setFocus();
    Digita("7");
    EXPECT_FALSE(inverso->BotaoUsar->isEnabled());
    Alt(Qt::Key_U); // the button is disabled: nothing is clicked
    EXPECT_EQ(janela->MaskEdit5->Text(), QStringLiteral("    /   "));
    EXPECT_TRUE(inverso->isActiveWindow());
}

struct TRecusaInversa {
    TTermo de, para;
    vereda::TRecusa recusa;
    bool naLinhaDe;
    int campo; // 0..3: years, months, days, fine-days
};

TEST_F(Inverso, RecusaMostraAMensagemEPoeOFocoNoCampoDaLinha) {
    const TRecusaInversa recusas[] = {
        {{"1", "12", "", ""}, {"2", "", "", ""}, vereda::RecusaMeses, true, 1},
        {{"1", "", "", "66667"}, {"2", "", "", ""}, vereda::RecusaMultaMaxima, true, 3},
        {{"1", "", "", ""}, {"2", "", "30", ""}, vereda::RecusaDias, false, 2},
        {{"1", "", "", "10"}, {"2", "", "", "5"}, vereda::RecusaMultaMinima, false, 3},
    };
    for (const TRecusaInversa& r : recusas) {
        const QString mensagem = Recusa(r.recusa);
        SCOPED_TRACE(mensagem.toStdString());
        PreencheInverso(r.de, r.para);
        Tecla(Qt::Key_Return);
        TMaskEdit* culpado = (r.naLinhaDe ? inverso->De : inverso->Para)[r.campo];
        EXPECT_EQ(inverso->Resultado->toPlainText(), mensagem);
        EXPECT_EQ(Clipboard(), mensagem);
        EXPECT_EQ(Foco(), culpado);
        EXPECT_EQ(culpado->selectedText(), culpado->Text());
        EXPECT_FALSE(inverso->BotaoUsar->isEnabled());
        inverso->close();
    }
    EXPECT_TRUE(janela->Memoria.Vazia());
}

TEST_F(Inverso, SemFracaoExataDizIssoENaoDeixaUsar) {
    PreencheInverso({"", "", "", ""}, {"1", "", "", ""});
    Tecla(Qt::Key_Return);
    EXPECT_EQ(LinhasDoResultado(), QStringList{QString::fromUtf8(vereda::MensagemSemFracaoExata)});
    EXPECT_EQ(Clipboard(), QString::fromUtf8(vereda::MensagemSemFracaoExata));
    EXPECT_FALSE(inverso->BotaoUsar->isEnabled());
    EXPECT_TRUE(janela->Memoria.Vazia());
}

TEST_F(Inverso, CadaRespostaExataEntraNaMemoria) {
    PreencheInverso({"9", "", "", "100"}, {"10", "6", "", "116"});
    Tecla(Qt::Key_Return);
    const std::string linha = "Cálculo inverso: de 9 anos, 0 meses e 0 dias, e 100 dias-multa "
                              "para 10 anos, 6 meses e 0 dias, e 116 dias-multa = + 1/6";
    const std::string texto = janela->Memoria.TextoPlano();
    EXPECT_NE(texto.find(linha), std::string::npos) << texto;
}

TEST_F(Inverso, EscapeEFecharFecham) {
    PreencheInverso({"9", "", "", "100"}, {"10", "6", "", "116"});
    Digita("7"); // a changed field does not keep Escape for itself
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(inverso->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));

    AbreComCtrlI();
    Tecla(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !inverso->isVisible(); }, EsperaLonga));

    AbreComCtrlI();
    QTest::mouseClick(inverso->BotaoFechar, Qt::LeftButton);
    EXPECT_FALSE(inverso->isVisible());
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(Inverso, CadaControleTemNomeAcessivelECadaCampoSeuRotulo) {
    AbreComCtrlI();
    QList<QWidget*> controles;
    for (QWidget* w : inverso->findChildren<QLabel*>())
        controles << w;
    for (QWidget* w : inverso->findChildren<QPushButton*>())
        controles << w;
    for (QWidget* w : inverso->findChildren<TMaskEdit*>())
        controles << w;
    controles << inverso->Resultado;
    EXPECT_EQ(controles.size(), 8 + 4 + 3 + 8 + 1);
    for (QWidget* controle : controles)
        EXPECT_FALSE(controle->accessibleName().isEmpty()) << controle->metaObject()->className();
    for (TMaskEdit* campo : inverso->findChildren<TMaskEdit*>()) {
        bool rotulado = false;
        for (QLabel* rotulo : inverso->findChildren<QLabel*>())
            rotulado = rotulado || rotulo->buddy() == campo;
        EXPECT_TRUE(rotulado) << campo->accessibleName().toStdString();
    }
    EXPECT_EQ(inverso->De[3]->accessibleName(), QStringLiteral("DE, dias-multa"));
}

TEST_F(Inverso, F1NumCampoPedeAAjuda) {
    AbreComCtrlI();
    Tecla(Qt::Key_F1);
    ASSERT_EQ(shell.Pedidos.size(), 1u);
    EXPECT_EQ(shell.Pedidos.front().Arquivo, QStringLiteral("hh.exe"));
    EXPECT_EQ(shell.Pedidos.front().Parametros, QStringLiteral("vereda.chm::/index.html#inverso"));
}

// This window has no status line: a missing manual is reported in the main window's.
TEST_F(Inverso, SemManualOAvisoVaiParaALinhaDeStatusDaPrincipal) {
    shell.Manual = {QString(), {"/nao/ha/index.html"}};
    AbreComCtrlI();
    Tecla(Qt::Key_F1);
    EXPECT_TRUE(shell.Pedidos.empty());
    EXPECT_TRUE(janela->TextoRodape->text().contains("/nao/ha/index.html"))
        << janela->TextoRodape->text().toStdString();
}

} // namespace
