// The cabimento window driven as a user drives it: opened from the main window with Ctrl+B,
// typed into row by row, answered with Enter, refused with the focus on the row and field at
// fault, and laid out to fit a 1280 × 800 screen.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "../../casos/casos_cabimento.h"
#include "../comum/acessibilidade_qt.h"
#include "../comum/ferramenta_qt.h"
#include "cabimento/cabimento_janela.h"
#include "cabimento/cabimento_linhas.h"
#include "cabimento/cabimento_texto.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"

namespace {

QString Juntas(const std::vector<std::string>& linhas) {
    QStringList texto;
    for (const std::string& linha : linhas)
        texto << QString::fromStdString(linha);
    return texto.join('\n');
}

// The engine's answer for a case, as the window should show and copy it.
QString Resposta(const vereda::TCasoCabimento& caso) {
    return Juntas(vereda::LinhasCabimento(caso, vereda::CalculaCabimento(caso)));
}

const vereda::TCasoCabimento& Exemplo(std::string_view nome) {
    static const auto casos = vereda::casos::CasosCabimento();
    for (const auto& caso : casos)
        if (nome == caso.Nome)
            return caso.Entrada;
    throw std::invalid_argument(std::string(nome));
}

class Cabimento : public TComJanelaPrincipal {
protected:
    void AbreComCtrlB() { AbreComCtrl(Qt::Key_B, cabimento); }
    // Into `campo`: the focus there, what it holds blanked, `texto` typed.
    void Em(QWidget* campo, const QString& texto) {
        campo->setFocus();
        Tecla(Qt::Key_A, Qt::ControlModifier);
        Tecla(Qt::Key_Delete);
        Digita(texto);
    }
    TLinhaCrime* Linha(int i) const { return cabimento->Crimes[i]; }
    // Every text and every choice of the window, to see that a refusal loses nothing.
    QStringList Tudo() const {
        QStringList tudo;
        for (const TMaskEdit* campo : cabimento->findChildren<TMaskEdit*>())
            tudo << campo->Text();
        for (const QLineEdit* campo : cabimento->findChildren<QLineEdit*>())
            tudo << campo->text();
        for (const QComboBox* escolha : cabimento->findChildren<QComboBox*>())
            tudo << QString::number(escolha->currentIndex());
        for (const QCheckBox* caixa : cabimento->findChildren<QCheckBox*>())
            tudo << (caixa->isChecked() ? "x" : "-");
        return tudo;
    }
    QString Mensagem() const { return cabimento->LinhaStatus()->currentMessage(); }

    TFormCabimento* cabimento = nullptr;
};

TEST_F(Cabimento, FeitaNaPrimeiraAberturaPeloAtalhoOuPeloMenuEEscapeFecha) {
    QAction* acao = ItemAntesDaJanela<TFormCabimento>(QStringLiteral("Ca&bimento"), Qt::Key_B);
    ASSERT_NE(acao, nullptr);
    janela->MaskEdit1->setFocus();
    AbreComCtrlB();
    EXPECT_EQ(cabimento->windowTitle(), QStringLiteral("Cabimento"));
    ASSERT_EQ(cabimento->Crimes.size(), 1);
    EXPECT_EQ(Foco(), Linha(0)->Minima[0]);
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(cabimento->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    EXPECT_EQ(Foco(), janela->MaskEdit1);

    TFormCabimento* primeira = cabimento;
    acao->trigger(); // the menu item
    EXPECT_EQ(janela->Ferramenta<TFormCabimento>(), primeira);
    ASSERT_TRUE(QTest::qWaitForWindowActive(cabimento, EsperaLonga));
    Alt(Qt::Key_F);
    EXPECT_FALSE(cabimento->isVisible());
}

// Art. 155, § 4º, CP (2 a 8 anos), tentado, typed key by key from the first field, with the
// sentença of 1 ano e 4 meses: the answer is the engine's for the worked example, the ANPP
// and the suspensão condicional do processo cabem em tese, and the memória has the cascade.
TEST_F(Cabimento, FurtoQualificadoTentadoDigitado) {
    AbreComCtrlB();
    Digita("2");
    for (int i = 0; i < 3; ++i)
        Tecla(Qt::Key_Tab);
    Digita("8");
    for (int i = 0; i < 4; ++i) // meses, dias, quantas vezes, the tentativa
        Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), Linha(0)->Tentativa);
    Tecla(Qt::Key_Space);
    Alt(Qt::Key_S);
    EXPECT_TRUE(cabimento->ComSentenca->isChecked());
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), cabimento->PenaAplicada[0]);
    Digita("1");
    Tecla(Qt::Key_Tab);
    Digita("4");
    Tecla(Qt::Key_Return);

    const QString esperada = Resposta(Exemplo("furto_qualificado_tentado"));
    EXPECT_EQ(cabimento->Resultado->toPlainText(), esperada);
    EXPECT_EQ(Clipboard(), esperada);
    const QStringList linhas = Clipboard().split('\n');
    EXPECT_TRUE(linhas.contains(QStringLiteral(
        "Acordo de não persecução penal (art. 28-A CPP): cabe em tese (pena mínima 8 meses < "
        "4 anos)")))
        << Clipboard().toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Suspensão condicional do processo (art. 89 Lei "
                                               "9.099/95): cabe em tese (pena mínima 8 meses ≤ 1 "
                                               "ano)")));
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Foco(), cabimento->PenaAplicada[1]);

    const std::string memoria = janela->Memoria.TextoPlano();
    EXPECT_EQ(memoria.find("Cálculo 1 — Cabimento\n"), 0u) << memoria;
    EXPECT_NE(memoria.find("  Pena mínima: 720 dias × 1/3 (tentativa, diminuição de 2/3) = 240 "
                           "dias = 8 meses"),
              std::string::npos)
        << memoria;
    Tecla(Qt::Key_Return); // the same inputs again: the same cálculo, not a second one
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

// Two rows, the concurso and a reading chosen from the keyboard: lavagem (3 a 10 anos) five
// times in continuidade; by the number of crimes the ANPP no longer cabe.
TEST_F(Cabimento, ConcursoELeiturasPeloTeclado) {
    AbreComCtrlB();
    Digita("3");
    Em(Linha(0)->Maxima[0], "10");
    Em(Linha(0)->Quantidade, "5");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mensagem(), QStringLiteral("Há 5 crimes: escolha o concurso (material, formal ou "
                                         "continuado)."));
    EXPECT_EQ(Foco(), cabimento->Concurso);
    Tecla(Qt::Key_End); // crime continuado
    Tecla(Qt::Key_Return);
    vereda::TCasoCabimento caso = Exemplo("continuado_cinco_vezes");
    EXPECT_EQ(Clipboard(), Resposta(caso));
    EXPECT_TRUE(Clipboard().contains(
        QStringLiteral("Acordo de não persecução penal (art. 28-A CPP): cabe em tese")));

    Alt(Qt::Key_R);
    EXPECT_EQ(Foco(), cabimento->Leituras[0]);
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Return);
    caso.Leituras.Fracao = vereda::TFracaoNoConcurso::PeloNumeroDeCrimes;
    EXPECT_EQ(Clipboard(), Resposta(caso));
    EXPECT_TRUE(Clipboard().contains(
        QStringLiteral("Acordo de não persecução penal (art. 28-A CPP): não cabe")));

    // Each reading's choices are the engine's labels, the default first, both in the tooltip.
    for (std::size_t i = 0; i < cabimento->Leituras.size(); ++i) {
        const auto leitura = static_cast<vereda::TLeitura>(i);
        const QComboBox* escolha = cabimento->Leituras[i];
        ASSERT_EQ(escolha->count(), 2);
        for (int valor : {0, 1}) {
            const QString rotulo = Utf8(vereda::RotuloDaLeitura(leitura, valor));
            EXPECT_EQ(escolha->itemText(valor), rotulo);
            EXPECT_TRUE(escolha->toolTip().contains(rotulo));
        }
        EXPECT_EQ(escolha->accessibleName(), Utf8(vereda::NomeDaLeitura(leitura)));
    }
}

struct TRecusaJanela {
    const char* nome;
    std::function<void(TFormCabimento*)> digita; // after a valid first row, 1 a 4 anos
    QString mensagem;
    std::function<QWidget*(TFormCabimento*)> culpado;
};

// Each refusal: the message on the status line and the clipboard, no answer, the focus on the
// row and field at fault, and every text and choice as typed.
TEST_F(Cabimento, RecusaPoeOFocoNaLinhaENoCampoENadaSePerde) {
    // Keys for the tests' table: into a field, and a box ticked.
    const auto em = [this](QWidget* campo, const char* texto) {
        Em(campo, QString::fromUtf8(texto));
    };
    const auto marca = [this](QCheckBox* caixa) {
        caixa->setFocus();
        Tecla(Qt::Key_Space);
    };
    const auto segunda = [this, em](const char* minima, const char* maxima) {
        Alt(Qt::Key_A);
        em(Linha(1)->Minima[0], minima);
        em(Linha(1)->Maxima[0], maxima);
    };
    const auto formal = [this] {
        cabimento->Concurso->setFocus();
        Tecla(Qt::Key_Home);
        Tecla(Qt::Key_Down);
        Tecla(Qt::Key_Down);
    };
    const auto sentenca = [this, em](const char* anos) {
        if (!cabimento->ComSentenca->isChecked())
            Alt(Qt::Key_S);
        em(cabimento->PenaAplicada[0], anos);
    };
    const TRecusaJanela recusas[] = {
        {"máxima abaixo da mínima na 2ª linha",
         [&](TFormCabimento*) {
             segunda("2", "1");
             formal();
         },
         "Crime 2: a pena máxima não pode ser menor que a mínima.",
         [](TFormCabimento* j) { return j->Crimes[1]->Maxima[0]; }},
        {"causa ilegível na 3ª causa da 2ª linha",
         [&](TFormCabimento* j) {
             segunda("1", "2");
             em(j->Crimes[1]->Causas[2], "1/");
         },
         "Crime 2, 3ª causa: escreva uma fração, como 1/6, ou uma faixa, como 1/6 a 2/3.",
         [](TFormCabimento* j) { return j->Crimes[1]->Causas[2]; }},
        {"diminuição impossível no 4º campo, a 2ª causa lida",
         [&](TFormCabimento* j) {
             em(j->Crimes[0]->Causas[0], "1/6");
             em(j->Crimes[0]->Causas[3], "3/2");
             j->Crimes[0]->TiposDeCausa[3]->setFocus();
             Tecla(Qt::Key_End); // diminuição
         },
         "Crime 1, 2ª causa: a diminuição vai de 1/999 a 998/999: numerador menor que o "
         "denominador, até 999.",
         [](TFormCabimento* j) { return j->Crimes[0]->Causas[3]; }},
        {"faixa invertida no 2º campo, a 1ª causa lida",
         [&](TFormCabimento* j) { em(j->Crimes[0]->Causas[1], "2/3 a 1/6"); },
         "Crime 1, 1ª causa: na faixa, a primeira fração não pode ser maior que a segunda.",
         [](TFormCabimento* j) { return j->Crimes[0]->Causas[1]; }},
        {"seis causas e a tentativa",
         [&](TFormCabimento* j) {
             for (QLineEdit* causa : j->Crimes[0]->Causas)
                 em(causa, "1/6");
             marca(j->Crimes[0]->Tentativa);
         },
         "Crime 1: no máximo 6 causas, contada a tentativa.",
         [](TFormCabimento* j) { return j->Crimes[0]->Tentativa; }},
        {"tentativa de contravenção",
         [&](TFormCabimento* j) {
             marca(j->Crimes[0]->Tentativa);
             marca(j->Crimes[0]->Contravencao);
         },
         "Crime 1: não é punível a tentativa de contravenção (art. 4º LCP).",
         [](TFormCabimento* j) { return j->Crimes[0]->Tentativa; }},
        {"quantas vezes em branco", [&](TFormCabimento* j) { em(j->Crimes[0]->Quantidade, ""); },
         "Crime 1: quantas vezes, de 1 a 999.",
         [](TFormCabimento* j) { return j->Crimes[0]->Quantidade; }},
        {"dois crimes sem concurso", [&](TFormCabimento*) { segunda("1", "2"); },
         "Há 2 crimes: escolha o concurso (material, formal ou continuado).",
         [](TFormCabimento* j) { return j->Concurso; }},
        {"só a multa sem reincidência", [&](TFormCabimento* j) { marca(j->CondenacaoSoAMulta); },
         "A condenação anterior só a multa supõe a reincidência.",
         [](TFormCabimento* j) { return j->Reincidencia; }},
        {"pena aplicada acima da máxima", [&](TFormCabimento*) { sentenca("5"); },
         "A pena aplicada passa da pena máxima do caso (1.440 dias).",
         [](TFormCabimento* j) { return j->PenaAplicada[0]; }},
        {"prisão simples num crime",
         [&](TFormCabimento* j) {
             sentenca("2");
             j->Especie->setFocus();
             Tecla(Qt::Key_End);
         },
         "Prisão simples só para contravenções penais (art. 5º LCP).",
         [](TFormCabimento* j) { return j->Especie; }},
        {"detração acima da pena",
         [&](TFormCabimento* j) {
             sentenca("1");
             em(j->Detracao, "361");
         },
         "A detração não pode passar da pena aplicada.",
         [](TFormCabimento* j) { return j->Detracao; }},
    };
    for (const TRecusaJanela& r : recusas) {
        SCOPED_TRACE(r.nome);
        janela = std::make_unique<TForm1>(); // a window of its own, every field blank
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        AbreComCtrlB();
        Digita("1");
        Em(Linha(0)->Maxima[0], "4");
        r.digita(cabimento);
        const QStringList antes = Tudo();
        cabimento->BotaoCalcular->setFocus();
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Mensagem(), r.mensagem);
        EXPECT_EQ(Clipboard(), r.mensagem);
        EXPECT_TRUE(cabimento->Resultado->toPlainText().isEmpty());
        EXPECT_EQ(Foco(), r.culpado(cabimento))
            << (Foco() ? Foco()->accessibleName().toStdString() : "nenhum");
        EXPECT_EQ(Tudo(), antes);
        EXPECT_TRUE(janela->Memoria.Vazia());
    }
}

// Alt+A adds a row after the last with the focus on its pena mínima; Alt+T removes the row
// that has the focus; one row always stays, and no more than the engine takes are made.
TEST_F(Cabimento, LinhasPeloTecladoETabNaOrdem) {
    AbreComCtrlB();
    for (int i = 0; i < 4; ++i)
        Alt(Qt::Key_A);
    ASSERT_EQ(cabimento->Crimes.size(), 5);
    EXPECT_EQ(Foco(), Linha(4)->Minima[0]);
    EXPECT_EQ(Linha(4)->Minima[0]->accessibleName(), QStringLiteral("Crime 5, pena mínima, anos"));
    EXPECT_EQ(Linha(4)->Tentativa->accessibleName(),
              QStringLiteral("Crime 5: ") + Utf8(vereda::RotuloTentativa));

    TFormCabimento& c = *cabimento;
    QList<QWidget*> ordem;
    for (const TLinhaCrime* linha : c.Crimes)
        ordem << linha->OrdemTab();
    ordem << c.BotaoNovoCrime << c.BotaoRetirarCrime << c.Concurso << c.Reincidencia
          << c.CondenacaoSoAMulta << c.ComSentenca;
    for (QComboBox* leitura : c.Leituras) // the sentença's fields wait for its box
        ordem << leitura;
    ordem << c.BotaoCalcular << c.BotaoFechar << Linha(0)->Minima[0];
    Linha(0)->Minima[0]->setFocus();
    for (int i = 1; i < ordem.size(); ++i) {
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), ordem[i]) << "Tab " << i;
        if (c.Rolagem->widget()->isAncestorOf(Foco())) { // scrolled into view
            EXPECT_FALSE(Foco()->visibleRegion().isEmpty()) << "Tab " << i;
        }
    }

    Em(Linha(2)->Minima[0], "7");
    Em(Linha(3)->Maxima[1], "9");
    Alt(Qt::Key_T); // the 4th row, which has the focus
    ASSERT_EQ(c.Crimes.size(), 4);
    EXPECT_EQ(Foco(), Linha(3)->Minima[0]); // the row that came into its place
    EXPECT_EQ(Linha(2)->Minima[0]->Text(), QStringLiteral("7  "));
    EXPECT_EQ(Linha(3)->Minima[0]->accessibleName(), QStringLiteral("Crime 4, pena mínima, anos"));
    for (int i = 0; i < 3; ++i)
        Alt(Qt::Key_T);
    ASSERT_EQ(c.Crimes.size(), 1);
    EXPECT_EQ(Linha(0)->Minima[0]->Text(), QStringLiteral("   "));
    Alt(Qt::Key_T); // the last one stays
    EXPECT_EQ(c.Crimes.size(), 1);
    EXPECT_EQ(Mensagem(), QStringLiteral("O cabimento tem ao menos um crime."));

    for (int i = 1; i < TFormCabimento::MaximoDeCrimes; ++i)
        Alt(Qt::Key_A);
    ASSERT_EQ(c.Crimes.size(), TFormCabimento::MaximoDeCrimes);
    Alt(Qt::Key_A);
    EXPECT_EQ(c.Crimes.size(), TFormCabimento::MaximoDeCrimes);
    EXPECT_TRUE(Mensagem().startsWith(QStringLiteral("No máximo 20 crimes")))
        << Mensagem().toStdString();
}

// On a 1280 × 800 screen the window, with its frame, leaves its buttons, its answer and its
// status line in view; more rows scroll instead of growing it, and the case's fields with them.
TEST_F(Cabimento, CabeNumaTelaDe1280Por800) {
    AbreComCtrlB();
    const QSize tela(1280, 800 - 40); // less a title bar
    // The first size asks for every row and is capped by the screen; this test's screen is
    // larger, so the window is brought to the laptop's (the screens test opens it on one).
    cabimento->resize(cabimento->size().boundedTo(tela));
    QApplication::processEvents();
    const QSize tamanho = cabimento->size();
    EXPECT_LE(cabimento->minimumSizeHint().width(), tela.width());
    EXPECT_LE(cabimento->minimumSizeHint().height(), tela.height());
    cabimento->LinhaStatus()->showMessage(QStringLiteral("mensagem"));
    for (int i = 0; i < 3; ++i)
        Alt(Qt::Key_A);
    EXPECT_EQ(cabimento->size(), tamanho);
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{
             cabimento->BotaoCalcular, cabimento->BotaoFechar, cabimento->BotaoNovoCrime,
             cabimento->BotaoRetirarCrime, cabimento->Resultado, cabimento->LinhaStatus()}) {
        const QRect lugar(w->mapTo(cabimento, QPoint()), w->size());
        EXPECT_TRUE(cabimento->rect().contains(lugar)) << w->accessibleName().toStdString();
        EXPECT_TRUE(w->isVisible()) << w->accessibleName().toStdString();
    }
    // The case's fields scroll with the rows: the focus brings each into view.
    for (QWidget* w : std::initializer_list<QWidget*>{cabimento->Leituras[3], cabimento->Detracao,
                                                      cabimento->Concurso}) {
        w->setFocus();
        QApplication::processEvents();
        QWidget* vista = cabimento->Rolagem->viewport();
        const QRect lugar(w->mapTo(vista, QPoint()), w->size());
        EXPECT_TRUE(vista->rect().contains(lugar)) << w->accessibleName().toStdString();
    }
    // A whole row is in view.
    EXPECT_GE(cabimento->Rolagem->viewport()->height(), Linha(0)->height());
}

// F1 opens the cabimento's section, and among the readings their part of it; both are in
// the manual.
TEST_F(Cabimento, F1AbreASecaoDoCabimento) {
    AbreComCtrlB();
    Linha(0)->Causas[0]->setFocus();
    Tecla(Qt::Key_F1);
    Alt(Qt::Key_J);
    Tecla(Qt::Key_F1);
    ASSERT_EQ(shell.Pedidos.size(), 2u);
    EXPECT_EQ(shell.Pedidos[0].Parametros, QStringLiteral("vereda.chm::/index.html#cabimento"));
    EXPECT_EQ(shell.Pedidos[1].Parametros, QStringLiteral("vereda.chm::/index.html#leituras"));

    QFile manual(QStringLiteral(VEREDA_MANUAL_FONTES));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(manual.readAll());
    for (const char* secao : {"cabimento", "leituras"}) {
        EXPECT_TRUE(pagina.contains(QStringLiteral("id=\"%1\"").arg(secao))) << secao;
    }
}

// Every control has a name for screen readers, the rows' after their number; the marks carry
// the engine's labels.
TEST_F(Cabimento, CadaControleTemNomeAcessivel) {
    AbreComCtrlB();
    Alt(Qt::Key_A);
    EXPECT_EQ(SemNomeAcessivel(cabimento), QStringList());
    for (QLabel* rotulo : cabimento->findChildren<QLabel*>()) {
        EXPECT_FALSE(rotulo->accessibleName().isEmpty()) << rotulo->text().toStdString();
    }
    const TLinhaCrime* linha = Linha(1);
    const std::pair<QCheckBox*, std::string_view> marcas[] = {
        {linha->Tentativa, vereda::RotuloTentativa},
        {linha->Violencia, vereda::RotuloViolencia},
        {linha->Culposo, vereda::RotuloCulposo},
        {linha->MultaAlternativa, vereda::RotuloMultaAlternativa},
        {linha->Contravencao, vereda::RotuloContravencao},
        {linha->MariaDaPenha, vereda::RotuloMariaDaPenha},
        {linha->ViolenciaDomesticaOuGenero, vereda::RotuloViolenciaDomesticaOuGenero},
    };
    for (const auto& [caixa, rotulo] : marcas)
        EXPECT_EQ(caixa->text(), Utf8(rotulo));
    EXPECT_EQ(cabimento->CondenacaoSoAMulta->accessibleName(),
              Utf8(vereda::RotuloCondenacaoAnteriorSoAMulta));
    EXPECT_EQ(cabimento->CondenacaoSoAMulta->text().remove('&'),
              Utf8(vereda::RotuloCondenacaoAnteriorSoAMulta));
}

// What reads as a causa: a fraction or a range joined by "a", spaces aside.
TEST(CausaDigitada, FracaoOuFaixa) {
    struct TCaso {
        const char* texto;
        std::optional<std::array<int, 4>> fracoes;
    };
    const TCaso casos[] = {
        {"1/6", std::array{1, 6, 1, 6}},
        {" 1 / 6 a 2/3 ", std::array{1, 6, 2, 3}},
        {"1/6A2/3", std::array{1, 6, 2, 3}},
        {"2997/999", std::array{2997, 999, 2997, 999}},
        {"1/", std::nullopt},
        {"1/6 a", std::nullopt},
        {"1/6 - 2/3", std::nullopt},
        {"16", std::nullopt},
        {"", std::nullopt},
        {"12345/6", std::nullopt},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const auto lidas = LeFracoes(QString::fromUtf8(caso.texto));
        ASSERT_EQ(lidas.has_value(), caso.fracoes.has_value());
        if (lidas) {
            const std::array<int, 4> numeros{(*lidas)[0].Num, (*lidas)[0].Den, (*lidas)[1].Num,
                                             (*lidas)[1].Den};
            EXPECT_EQ(numeros, *caso.fracoes);
        }
    }
}

} // namespace
