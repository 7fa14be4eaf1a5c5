// The prescrição window driven as a user drives it: opened from the main window with Ctrl+P,
// the pretensão chosen, typed into field after field, answered with Enter, refused with the
// focus on the fault.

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

#include <algorithm>
#include <memory>
#include <span>

#include "../comum/ferramenta_qt.h"
#include "casos_prescricao.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "janela_prescricao.h"
#include "prescricao/prescricao.h"
#include "prescricao/prescricao_janela.h"
#include "principal/janela_principal.h"
#include "shell.h"

namespace {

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.Art115->isChecked() && p.Reincidente->isChecked(); },
                                EsperaLonga));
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
        "O prazo esgotou-se em 09/03/2023: os marcos a partir de 10/03/2024 vêm depois da "
        "prescrição e só contam se ela não for reconhecida.",
        "Último dia do prazo contado de 10/03/2024: 09/03/2032",
    };
    EXPECT_EQ(Linhas(), esperado) << Texto(Linhas());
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

// Enter from a box and from a choice calculates too, and the choices reach the engine; the
// last prazo that ended before today says so, against the system's date.
TEST_F(Prescricao, ExemplosDigitadosCampoACampo) {
    using namespace vereda::casos;
    struct TCaso {
        TEntrada entrada;
        vereda::TPrescricao motor; // the same case, for today's comparison
        QStringList linhas;
    };
    const TCaso casos[] = {
        {{"10032011", "", {}, "12", "", "", 0, true},
         ComArt115(Caso(12, 0, vereda::TPretensao::Abstrata, D(10, 3, 2011))),
         {"Prazo prescricional: 8 anos (art. 109, II, reduzido de metade pelo art. 115 CP)",
          "Último dia do prazo contado de 10/03/2011: 09/03/2019"}},
        {{"10012012", "", {{"01022018"}, {"05052020"}}, "3", "", "", 1},
         CasosPrescricao()[4].Entrada,
         {"Prazo prescricional: 8 anos (art. 109, IV, CP)",
          "De 10/01/2012 a 01/02/2018: último dia 09/01/2020 — não se conta (art. 110, § 1º, CP)",
          "De 01/02/2018 a 05/05/2020: último dia 31/01/2026 — prescrição não ocorreu",
          "Último dia do prazo contado de 05/05/2020: 04/05/2028"}},
        {{"01012015", "", {{"01062019"}}, "5", "", "", 2, false, true},
         CasosPrescricao()[5].Entrada,
         {"Prazo prescricional: 16 anos (art. 109, III, aumentado de um terço pelo art. 110, "
          "caput, CP)",
          "Último dia do prazo contado de 01/06/2019: 31/05/2035"}},
        {{"01062009", "01082010", {{"01012012"}}, "", "6", "", 1},
         CasosPrescricao()[7].Entrada,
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
        const QStringList linhas = caso.linhas + Hoje(caso.motor);
        EXPECT_EQ(Linhas(), linhas) << Texto(Linhas());
        EXPECT_EQ(Clipboard(), linhas.join('\n'));
        EXPECT_EQ(ultimo, prescricao->BotaoCalcular);
        prescricao->close();
    }
}

// The executória's two worked examples, typed: the kinds as the executória offers them in
// turn (trânsito, prisão, fuga, recaptura), the fuga's pena restante beside it.
TEST_F(Prescricao, ExecutoriaComFugaDigitada) {
    struct TCaso {
        TEntrada entrada;
        QStringList linhas;
    };
    const TCaso casos[] = {
        {{"10032009",
          "",
          {{"01012012"}, {"05052013"}, {"31012014", -1, "2"}, {"01032019"}},
          "4",
          "",
          "",
          2},
         {"Prazo prescricional: 8 anos (art. 109, IV, CP)",
          "De 01/01/2012 a 05/05/2013: último dia 31/12/2019 — prescrição não ocorreu",
          "De 05/05/2013 a 31/01/2014: pena em cumprimento — a prescrição não corre (art. 117, "
          "V, e § 2º, CP)",
          "De 31/01/2014 a 01/03/2019: prazo de 4 anos pela pena restante, último dia "
          "30/01/2018 — prescrição ocorreu",
          "O prazo esgotou-se em 30/01/2018: os marcos a partir de 01/03/2019 vêm depois da "
          "prescrição e só contam se ela não for reconhecida.",
          "A prescrição executória não corre durante o cumprimento da pena (art. 117, V, e § 2º, "
          "CP)"}},
        {{"10032009",
          "",
          {{"01012012"}, {"01022012"}, {"30062016", 3, "3", "2"}},
          "8",
          "",
          "",
          2,
          false,
          true},
         {"Prazo prescricional: 16 anos (art. 109, III, aumentado de um terço pelo art. 110, "
          "caput, CP)",
          "De 01/01/2012 a 01/02/2012: último dia 31/12/2027 — prescrição não ocorreu",
          "De 01/02/2012 a 30/06/2016: pena em cumprimento — a prescrição não corre (art. 117, "
          "V, e § 2º, CP)",
          "Último dia do prazo de 10 anos e 8 meses, pela pena restante, contado de 30/06/2016: "
          "28/02/2027"}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.linhas.front().toStdString());
        Preenche(caso.entrada);
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Linhas(), caso.linhas) << Texto(Linhas());
        prescricao->close();
    }
    const std::string memoria = janela->Memoria.TextoPlano();
    EXPECT_NE(memoria.find("3º marco: 30/06/2016 — Fuga ou revogação do livramento (arts. 112, "
                           "II, e 113 CP); pena restante: 3 anos, 2 meses e 0 dias = 1.140 dias"),
              std::string::npos)
        << memoria;
}

// The pretensão decides the kinds each row offers; moving between the two of the punitiva
// keeps the kinds chosen, and the executória offers its own, the usual path first.
TEST_F(Prescricao, APretensaoDecideOsTiposOferecidos) {
    AbreComCtrlP();
    TFormPrescricao& p = *prescricao;
    const auto rotulos = [](std::span<const vereda::TTipoMarco> tipos) {
        QStringList lista;
        for (vereda::TTipoMarco tipo : tipos)
            lista << QString::fromUtf8(vereda::RotuloDoMarco(tipo).data());
        return lista;
    };
    const auto oferecidos = [&](int linha) {
        QStringList lista;
        for (int i = 0; i < p.Tipos[std::size_t(linha)]->count(); ++i)
            lista << p.Tipos[std::size_t(linha)]->itemText(i);
        return lista;
    };
    const auto escolhidos = [&] {
        std::vector<vereda::TTipoMarco> tipos;
        for (int i = 0; i < 4; ++i)
            tipos.push_back(
                p.TiposOferecidos()[std::size_t(p.Tipos[std::size_t(i)]->currentIndex())]);
        return tipos;
    };
    using enum vereda::TTipoMarco;
    for (int linha : {0, 7})
        EXPECT_EQ(oferecidos(linha), rotulos(vereda::MarcosDaPunitiva));
    EXPECT_EQ(escolhidos(), (std::vector{Recebimento, Condenacao, Condenacao, Condenacao}));

    Tecla(Qt::Key_2, Qt::AltModifier);
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Up);   // the 2º marco: a pronúncia's confirmation instead of the sentence
    EscolhePretensao(1); // retroativa: the same kinds, kept
    EXPECT_EQ(escolhidos(),
              (std::vector{Recebimento, ConfirmacaoDaPronuncia, Condenacao, Condenacao}));

    EscolhePretensao(2);
    for (int linha : {0, 7})
        EXPECT_EQ(oferecidos(linha), rotulos(vereda::MarcosDaExecutoria));
    EXPECT_EQ(escolhidos(),
              (std::vector{TransitoEmJulgado, CumprimentoDaPena, Fuga, CumprimentoDaPena}));
    EXPECT_EQ(p.Tipos[2]->currentText(),
              QStringLiteral("Fuga ou revogação do livramento (arts. 112, II, e 113 CP)"));

    EscolhePretensao(0);
    EXPECT_EQ(oferecidos(3), rotulos(vereda::MarcosDaPunitiva));
    EXPECT_EQ(escolhidos(), (std::vector{Recebimento, Condenacao, Condenacao, Condenacao}));
}

// A fuga's row asks for the pena restante beside its date, in the tab order after its kind;
// another kind hides it and takes it out of the tab order.
TEST_F(Prescricao, AFugaPedeAPenaRestante) {
    AbreComCtrlP();
    TFormPrescricao& p = *prescricao;
    const auto visiveis = [&] {
        std::vector<bool> linhas;
        for (const TLinhaPena& resto : p.Restos)
            linhas.push_back(resto[0]->isVisible() && resto[1]->isVisible() &&
                             resto[2]->isVisible() && resto.Rotulo(0)->isVisible());
        return linhas;
    };
    EXPECT_EQ(visiveis(), std::vector<bool>(8, false));
    EscolhePretensao(2);
    EXPECT_EQ(visiveis(),
              (std::vector<bool>{false, false, true, false, false, false, false, false}));
    EXPECT_EQ(p.Restos[2][0]->accessibleName(), QStringLiteral("Pena restante do 3º marco, anos"));

    Tecla(Qt::Key_3, Qt::AltModifier);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p.Tipos[2]);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p.Restos[2][0]);
    Digita("2");
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p.Restos[2][1]);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p.Restos[2][2]);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p.Marcos[3]);

    // The 3º marco a reincidência instead: no pena restante to ask for.
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(), p.Tipos[2]);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(visiveis()[2], false);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p.Marcos[3]);
    EXPECT_TRUE(p.isVisible());
}

TEST_F(Prescricao, RecusaNaLinhaDeStatusComOFocoNoCampoENadaSePerde) {
    struct TRecusa {
        TEntrada entrada;
        QString mensagem;
        int campo;      // 0 fato, 1 termo, 2.. marcos, -1 anos
        int resto = -1; // the marco's pena restante: 0 anos, 1 meses, 2 dias
    };
    const QString diaReal = QStringLiteral(": informe um dia real entre 01/01/0001 e 31/12/9999.");
    const std::vector<TMarcoDigitado> executoria{{"01012012"}, {"05052013"}};
    const TRecusa recusas[] = {
        {{"10032015", "", {{"10032024"}, {"01012020"}}, "4", "", ""},
         "Os marcos devem seguir a ordem do tempo.",
         3},
        {{"31022015", "", {}, "4", "", ""}, "Data do fato inválida" + diaReal, 0},
        {{"10032015", "", {{"1003"}}, "4", "", ""}, "Data do 1º marco inválida" + diaReal, 2},
        {{"10032015", "01012015", {}, "4", "", ""},
         "O termo inicial não pode ser anterior à data do fato.",
         1},
        {{"10032015", "", {{""}, {"10032024"}}, "4", "", ""},
         "O 1º marco está vazio antes do 2º: preencha-o ou apague os marcos seguintes.",
         2},
        {{"10032015", "", {}, "", "", ""}, "Informe a pena em anos, meses ou dias.", -1},
        {{"10032009", "", {}, "4", "", "", 2},
         "A pretensão executória conta-se do trânsito em julgado: informe-o no 1º marco.",
         2},
        {{"10032009", "", {{"01012012", 1}}, "4", "", "", 2},
         "Na pretensão executória, o 1º marco é o trânsito em julgado (art. 112, I, CP; STF, "
         "Tema 788).",
         2},
        {{"10032009", "", {{"01012012"}, {"05052013", 3, "1"}}, "4", "", "", 2},
         "A fuga do 2º marco não vem durante o cumprimento da pena: informe antes o seu início "
         "ou a sua continuação.",
         3},
        {{"10032009",
          "",
          {{"01012012"}, {"05052013"}, {"31012014", -1, "1", "12"}},
          "4",
          "",
          "",
          2},
         "Meses da pena restante no 3º marco: de 0 a 11.",
         4,
         1},
        {{"10032009", "", {{"01012012"}, {"05052013"}, {"31012014"}}, "4", "", "", 2},
         "Informe a pena restante no 3º marco em anos, meses ou dias.",
         4,
         0},
        {{"10032009",
          "",
          {{"01012012"}, {"05052013"}, {"31012014", -1, "4", "", "1"}},
          "4",
          "",
          "",
          2},
         "A pena restante no 3º marco passa da pena informada.",
         4,
         0},
        {{"10032009",
          "",
          {{"01012012"}, {"05052013"}, {"31012014", -1, "", "", "30"}},
          "4",
          "",
          "",
          2},
         "Dias da pena restante no 3º marco: de 0 a 29.",
         4,
         2},
    };
    for (const TRecusa& r : recusas) {
        SCOPED_TRACE(r.mensagem.toStdString());
        Preenche(r.entrada);
        const QStringList datas = Datas();
        const QString anos = prescricao->Pena[0]->Text();
        Tecla(Qt::Key_Return);
        const std::size_t marco = std::size_t(std::max(r.campo - 2, 0));
        QWidget* culpado = r.campo < 0    ? prescricao->Pena[0]
                           : r.campo == 0 ? prescricao->DataDoFato
                           : r.campo == 1 ? prescricao->TermoInicial
                           : r.resto >= 0 ? prescricao->Restos[marco][std::size_t(r.resto)]
                                          : prescricao->Marcos[marco];
        EXPECT_EQ(prescricao->LinhaStatus()->currentMessage(), r.mensagem);
        EXPECT_EQ(Clipboard(), prescricao->LinhaStatus()->currentMessage());
        EXPECT_TRUE(prescricao->Resultado->toPlainText().isEmpty());
        EXPECT_EQ(Foco(), culpado) << (Foco() ? Foco()->accessibleName().toStdString() : "");
        EXPECT_EQ(Datas(), datas);
        EXPECT_EQ(prescricao->Pena[0]->Text(), anos);
        prescricao->close();
    }
    EXPECT_TRUE(janela->Memoria.Vazia());
}

// Each warning shows as its option is chosen: the pretensão's, and marco IV's once a marco of
// that kind has its date.
TEST_F(Prescricao, AvisosDaOpcaoEscolhida) {
    AbreComCtrlP();
    TFormPrescricao& p = *prescricao;
    const auto avisos = [&] { return p.Avisos->text().split('\n'); };
    const auto texto = [](vereda::TPretensao pretensao, std::vector<vereda::TMarco> marcos = {}) {
        vereda::TPrescricao escolha;
        escolha.Pretensao = pretensao;
        escolha.Marcos = std::move(marcos);
        QStringList linhas;
        for (const std::string& aviso : vereda::AvisosPrescricao(escolha))
            linhas << QString::fromStdString(aviso);
        return linhas;
    };
    using enum vereda::TPretensao;
    EXPECT_EQ(avisos(), texto(Abstrata));
    EXPECT_EQ(avisos().size(), 2);
    EscolhePretensao(1);
    EXPECT_EQ(avisos(), texto(Retroativa));
    EXPECT_TRUE(avisos().front().contains(QStringLiteral("Súmula 146 STF")));
    Tecla(Qt::Key_2, Qt::AltModifier); // the 2º marco is a sentence
    Digita("05052020");
    EXPECT_EQ(avisos(), texto(Retroativa, {{vereda::TTipoMarco::Condenacao}}));
    EXPECT_TRUE(avisos().back().startsWith(QStringLiteral("Marco IV")));
    EscolhePretensao(2);
    EXPECT_EQ(avisos(), texto(Executoria));
    EXPECT_TRUE(avisos().front().contains(QStringLiteral("12/11/2020")));
    EXPECT_EQ(p.Avisos->accessibleName(), QStringLiteral("Avisos"));
}

TEST_F(Prescricao, FecharEAltFFecham) {
    AbreComCtrlP();
    Tecla(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prescricao->isVisible(); }, EsperaLonga));
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));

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
    Tecla(Qt::Key_End); // the sentence or acórdão, the last and the longest
    const QString inteiro = tipo->currentText();
    ASSERT_TRUE(inteiro.startsWith(QStringLiteral("Sentença ou acórdão")));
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
