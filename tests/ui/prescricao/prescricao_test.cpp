// The prescrição window driven as a user drives it: opened from the main window with Ctrl+P,
// typed into field after field, answered with Enter, refused with the focus on the fault.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "../comum/ferramenta_qt.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "prescricao/prescricao_janela.h"
#include "principal/janela_principal.h"
#include "shell.h"

namespace {

// A case as typed: the dates (digits only, "" left empty), the pena, how many times Down
// moves the pretensão, and the boxes.
struct TEntrada {
    const char* fato;
    const char* termo;
    std::vector<const char*> marcos;
    const char *anos, *meses, *dias;
    int pretensao = 0; // 0 pena máxima, 1 retroativa, 2 executória
    bool art115 = false, reincidente = false;
};

class Prescricao : public TComJanelaPrincipal {
protected:
    // The focused field, all selected as the focus enters it, blanked and typed; then Tab.
    void Campo(const char* texto) {
        Tecla(Qt::Key_Delete);
        Digita(QString::fromUtf8(texto));
        Tecla(Qt::Key_Tab);
    }
    void AbreComCtrlP() { AbreComCtrl(Qt::Key_P, prescricao); }
    // Every field from Data do fato on, in the tab order; the marcos left over are blanked.
    void Preenche(const TEntrada& e) {
        AbreComCtrlP();
        Campo(e.fato);
        Campo(e.termo);
        for (int i = 0; i < TFormPrescricao::MaximoMarcos; ++i) {
            Campo(std::size_t(i) < e.marcos.size() ? e.marcos[std::size_t(i)] : "");
            Tecla(Qt::Key_Tab); // the kind stays as offered
        }
        for (const char* texto : {e.anos, e.meses, e.dias})
            Campo(texto);
        Tecla(Qt::Key_Home);
        for (int i = 0; i < e.pretensao; ++i)
            Tecla(Qt::Key_Down);
        Tecla(Qt::Key_Tab);
        for (bool marcar : {e.art115, e.reincidente}) {
            if (static_cast<QCheckBox*>(Foco())->isChecked() != marcar)
                Tecla(Qt::Key_Space);
            Tecla(Qt::Key_Tab);
        }
    }
    QStringList Linhas() const { return prescricao->Resultado->toPlainText().split('\n'); }
    QStringList Datas() const {
        QStringList datas{prescricao->DataDoFato->Text(), prescricao->TermoInicial->Text()};
        for (TMaskEdit* marco : prescricao->Marcos)
            datas << marco->Text();
        return datas;
    }

    TFormPrescricao* prescricao = nullptr; // the main window's, once Ctrl+P made it
};

TEST_F(Prescricao, FeitaNaPrimeiraAberturaComAPenaDaJanelaPrincipal) {
    QAction* acao = ItemAntesDaJanela<TFormPrescricao>(QStringLiteral("&Prescrição"), Qt::Key_P);
    ASSERT_NE(acao, nullptr);

    janela->MaskEdit1->setFocus();
    Digita("4");
    Tecla(Qt::Key_Tab);
    Digita("6");
    AbreComCtrlP();
    EXPECT_EQ(prescricao->windowTitle(), QStringLiteral("Prescrição"));
    EXPECT_EQ(Foco(), prescricao->DataDoFato);
    EXPECT_EQ(prescricao->Pena[0]->Text(), QStringLiteral("4  "));
    EXPECT_EQ(prescricao->Pena[1]->Text(), QStringLiteral("6 "));
    EXPECT_EQ(prescricao->Pena.Quantos(), 3u);

    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(prescricao->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    EXPECT_EQ(Foco(), janela->MaskEdit2);
    TFormPrescricao* primeira = prescricao;
    acao->trigger(); // the menu item
    EXPECT_EQ(janela->Ferramenta<TFormPrescricao>(), primeira);
    EXPECT_TRUE(primeira->isVisible());
}

TEST_F(Prescricao, TabVaiDoFatoAoTermoAosMarcosEDepoisAPena) {
    AbreComCtrlP();
    TFormPrescricao& p = *prescricao;
    QList<QWidget*> ordem{p.DataDoFato, p.TermoInicial};
    for (int i = 0; i < TFormPrescricao::MaximoMarcos; ++i)
        ordem << p.Marcos[std::size_t(i)] << p.Tipos[std::size_t(i)];
    ordem << p.Pena[0] << p.Pena[1] << p.Pena[2] << p.Pretensao << p.Art115 << p.Reincidente
          << p.BotaoCalcular << p.BotaoFechar << p.DataDoFato;
    PercorreComTab(ordem);
}

// Each field's label names its Alt key; a box's key ticks it too.
TEST_F(Prescricao, AltLevaACadaCampo) {
    AbreComCtrlP();
    TFormPrescricao& p = *prescricao;
    const std::pair<Qt::Key, QWidget*> atalhos[] = {
        {Qt::Key_I, p.TermoInicial}, {Qt::Key_3, p.Marcos[2]},  {Qt::Key_8, p.Marcos[7]},
        {Qt::Key_P, p.Pena[0]},      {Qt::Key_R, p.Pretensao},  {Qt::Key_M, p.Art115},
        {Qt::Key_E, p.Reincidente},  {Qt::Key_T, p.DataDoFato},
    };
    for (const auto& [tecla, campo] : atalhos) {
        Tecla(tecla, Qt::AltModifier);
        EXPECT_EQ(Foco(), campo) << campo->accessibleName().toStdString();
    }
    // An accelerator clicks a box after its animation.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return p.Art115->isChecked() && p.Reincidente->isChecked(); }, 2000));
}

// The main window's 4 anos, the fact and one marco, typed as the end-to-end script types them.
TEST_F(Prescricao, EnterCalculaMostraCopiaEEscreveNaMemoria) {
    janela->MaskEdit1->setFocus();
    Digita("4");
    AbreComCtrlP();
    Digita("10032015");
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Digita("10032024");
    Tecla(Qt::Key_Return);
    const QStringList esperado{
        "Prazo prescricional: 8 anos (art. 109, IV, CP)",
        "De 10/03/2015 a 10/03/2024: último dia 09/03/2023 — prescrição ocorreu",
        "Último dia do prazo contado de 10/03/2024: 09/03/2032",
    };
    EXPECT_EQ(Linhas(), esperado);
    EXPECT_EQ(Clipboard(), esperado.join('\n'));
    EXPECT_EQ(Foco(), prescricao->Marcos[0]);
    EXPECT_TRUE(prescricao->Resultado->isReadOnly());

    const std::string memoria = janela->Memoria.TextoPlano();
    EXPECT_EQ(memoria.find("Cálculo 1 — Prescrição\nPena: 4 anos"), 0u) << memoria;
    EXPECT_NE(memoria.find("1º marco: 10/03/2024 — Recebimento da denúncia ou queixa"),
              std::string::npos);
    Tecla(Qt::Key_Return); // the same inputs again: the same cálculo, not a second one
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

// Enter from a box and from a choice calculates too, and the choices reach the engine.
TEST_F(Prescricao, ExemplosDigitadosCampoACampo) {
    struct TCaso {
        TEntrada entrada;
        QStringList linhas;
    };
    const TCaso casos[] = {
        {{"10032011", "", {}, "12", "", "", 0, true},
         {"Prazo prescricional: 8 anos (art. 109, II, reduzido de metade pelo art. 115 CP)",
          "Último dia do prazo contado de 10/03/2011: 09/03/2019"}},
        {{"10012012", "", {"01022018", "05052020"}, "3", "", "", 1},
         {"Prazo prescricional: 8 anos (art. 109, IV, CP)",
          "De 10/01/2012 a 01/02/2018: último dia 09/01/2020 — não se conta (art. 110, § 1º, CP)",
          "De 01/02/2018 a 05/05/2020: último dia 31/01/2026 — prescrição não ocorreu",
          "Último dia do prazo contado de 05/05/2020: 04/05/2028"}},
        {{"01012015", "", {"01062019"}, "5", "", "", 2, false, true},
         {"Prazo prescricional: 16 anos (art. 109, III, aumentado de um terço pelo art. 110, "
          "caput, CP)",
          "Último dia do prazo contado de 01/06/2019: 31/05/2035"}},
        {{"01062009", "01082010", {"01012012"}, "", "6", "", 1},
         {"Prazo prescricional: 2 anos (art. 109, VI, CP; redação anterior à Lei 12.234/2010)",
          "De 01/08/2010 a 01/01/2012: último dia 31/07/2012 — prescrição não ocorreu",
          "Último dia do prazo contado de 01/01/2012: 31/12/2013"}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.linhas.front().toStdString());
        Preenche(caso.entrada);
        QWidget* ultimo = Foco(); // Calcula, after the boxes
        prescricao->Reincidente->setFocus();
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Linhas(), caso.linhas);
        EXPECT_EQ(Clipboard(), caso.linhas.join('\n'));
        EXPECT_EQ(ultimo, prescricao->BotaoCalcular);
        prescricao->close();
    }
}

TEST_F(Prescricao, RecusaNaLinhaDeStatusComOFocoNoCampoENadaSePerde) {
    struct TRecusa {
        TEntrada entrada;
        QString mensagem;
        int campo; // 0 fato, 1 termo, 2.. marcos, -1 anos
    };
    const QString diaReal = QStringLiteral(": informe um dia real entre 01/01/0001 e 31/12/9999.");
    const TRecusa recusas[] = {
        {{"10032015", "", {"10032024", "01012020"}, "4", "", ""},
         "Os marcos devem seguir a ordem do tempo.",
         3},
        {{"31022015", "", {}, "4", "", ""}, "Data do fato inválida" + diaReal, 0},
        {{"10032015", "", {"1003"}, "4", "", ""}, "Data do 1º marco inválida" + diaReal, 2},
        {{"10032015", "01012015", {}, "4", "", ""},
         "O termo inicial não pode ser anterior à data do fato.",
         1},
        {{"10032015", "", {"", "10032024"}, "4", "", ""},
         "O 1º marco está vazio antes do 2º: preencha-o ou apague os marcos seguintes.",
         2},
        {{"10032015", "", {}, "", "", ""}, "Informe a pena em anos, meses ou dias.", -1},
        {{"10032015", "", {}, "4", "", "", 2}, QString(), 2},
    };
    for (const TRecusa& r : recusas) {
        const QString mensagem =
            r.mensagem.isEmpty()
                ? QStringLiteral("A pretensão executória conta-se de um marco: informe o "
                                 "trânsito em julgado para a acusação ou o início do "
                                 "cumprimento da pena.")
                : r.mensagem;
        SCOPED_TRACE(mensagem.toStdString());
        Preenche(r.entrada);
        const QStringList datas = Datas();
        const QString anos = prescricao->Pena[0]->Text();
        Tecla(Qt::Key_Return);
        QWidget* culpado = r.campo < 0    ? prescricao->Pena[0]
                           : r.campo == 0 ? prescricao->DataDoFato
                           : r.campo == 1 ? prescricao->TermoInicial
                                          : prescricao->Marcos[std::size_t(r.campo - 2)];
        EXPECT_EQ(prescricao->LinhaStatus()->currentMessage(), mensagem);
        EXPECT_EQ(Clipboard(), prescricao->LinhaStatus()->currentMessage());
        EXPECT_TRUE(prescricao->Resultado->toPlainText().isEmpty());
        EXPECT_EQ(Foco(), culpado);
        EXPECT_EQ(Datas(), datas);
        EXPECT_EQ(prescricao->Pena[0]->Text(), anos);
        prescricao->close();
    }
    EXPECT_TRUE(janela->Memoria.Vazia());
}

TEST_F(Prescricao, FecharEAltFFecham) {
    AbreComCtrlP();
    Tecla(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prescricao->isVisible(); }, 2000));
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));

    AbreComCtrlP();
    QTest::mouseClick(prescricao->BotaoFechar, Qt::LeftButton);
    EXPECT_FALSE(prescricao->isVisible());
}

TEST_F(Prescricao, F1AbreASecaoDaPrescricao) {
    AbreComCtrlP();
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab); // the first marco's kind
    Tecla(Qt::Key_F1);
    ASSERT_EQ(shell.Pedidos.size(), 1u);
    EXPECT_EQ(shell.Pedidos.front().Parametros,
              QStringLiteral("vereda.chm::/index.html#prescricao"));
}

// This window has a status line of its own: a missing manual is reported there.
TEST_F(Prescricao, SemManualOAvisoVaiParaALinhaDeStatusDaPropriaJanela) {
    shell.Manual = {QString(), {"/nao/ha/index.html"}};
    AbreComCtrlP();
    Tecla(Qt::Key_F1);
    EXPECT_TRUE(shell.Pedidos.empty());
    EXPECT_TRUE(prescricao->LinhaStatus()->currentMessage().contains("/nao/ha/index.html"))
        << prescricao->LinhaStatus()->currentMessage().toStdString();
}

// A kind longer than its box ends with "…" where it is cut, so that its start is never read
// as the whole; one that fits is drawn whole. The text the handlers, the tooltip and the
// screen reader get is never cut.
TEST_F(Prescricao, TipoLongoCortadoComReticencias) {
    AbreComCtrlP();
    const TEscolhaLonga* cabe = prescricao->Tipos[0]; // the recebimento da denúncia
    EXPECT_EQ(cabe->TextoMostrado(), cabe->currentText());

    TEscolhaLonga* tipo = prescricao->Tipos[3];
    tipo->setFocus();
    Tecla(Qt::Key_End); // the trânsito em julgado, the last and among the longest
    const QString inteiro = tipo->currentText();
    ASSERT_TRUE(inteiro.startsWith(QStringLiteral("Trânsito em julgado")));
    const QString mostrado = tipo->TextoMostrado();
    ASSERT_TRUE(mostrado.endsWith(QChar(0x2026))) << mostrado.toStdString();
    EXPECT_TRUE(inteiro.startsWith(mostrado.chopped(1)));
    EXPECT_LT(tipo->fontMetrics().horizontalAdvance(mostrado), tipo->width());
    EXPECT_EQ(tipo->toolTip(), inteiro);

    // Widened, the same box draws the label whole.
    tipo->setMinimumWidth(tipo->fontMetrics().horizontalAdvance(inteiro) + 100);
    tipo->resize(tipo->minimumWidth(), tipo->height());
    EXPECT_EQ(tipo->TextoMostrado(), inteiro);
}

TEST_F(Prescricao, CadaControleTemNomeAcessivel) {
    AbreComCtrlP();
    const QList<QWidget*> controles = prescricao->findChildren<QWidget*>();
    int nomeados = 0;
    for (QWidget* w : controles) {
        const bool interativo = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                                w == prescricao->Resultado;
        if (!interativo || w->parentWidget() != prescricao)
            continue;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        ++nomeados;
    }
    EXPECT_GT(nomeados, 0);
    EXPECT_EQ(prescricao->Tipos[7]->accessibleName(), QStringLiteral("Tipo do 8º marco"));
    EXPECT_EQ(prescricao->Art115->accessibleName(), QString::fromUtf8(vereda::RotuloArt115));
}

} // namespace
