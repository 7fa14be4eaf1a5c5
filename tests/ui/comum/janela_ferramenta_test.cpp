// The tool windows' base, through a small window made on it and driven with real keys: its
// first place beside the main window, Escape and the focus given back, F1 at the window's
// section, answers and refusals.

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "comum/janela_ferramenta.h"
#include "comum/maskedit.h"
#include "espera_qt.h"
#include "shell.h"

namespace {

// A pena row, Responde and Fechar; Enter answers with the row's texts, or refuses a month
// count of 12 or more.
class TJanelaDeTeste : public TJanelaFerramenta {
public:
    TJanelaDeTeste() : TJanelaFerramenta(QStringLiteral("Teste"), QStringLiteral("teste")) {
        Pena.Cria(this, QStringLiteral("Pena"));
        Responde = new QPushButton(QStringLiteral("&Responde"), this);
        Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
        DefineSecaoAjuda(Fechar, QStringLiteral("outra"));
        Resposta = CriaAreaResposta(2, QStringLiteral("Resposta"));
        auto* grade = new QGridLayout(this);
        Pena.PoeNaGrade(grade, 0, 0);
        grade->addWidget(Responde, 1, 0);
        grade->addWidget(Fechar, 1, 1);
        grade->addWidget(Resposta, 2, 0, 1, 8);
        grade->addWidget(LinhaStatus(), 3, 0, 1, 8);
        LigaFechar(Fechar);
        connect(Responde, &QPushButton::clicked, this, &TJanelaDeTeste::Responda);
        DefineCalcula(Responde);
    }

    TLinhaPena Pena;
    QPushButton *Responde, *Fechar;
    QPlainTextEdit* Resposta;

protected:
    void Prepara(const TAbertura& abertura) override { Pena.Define(abertura.Campos); }
    void PrimeiroFoco() override { Pena[1]->setFocus(); }

private:
    void Responda() {
        const TTextosPena textos = Pena.Textos();
        if (textos.Meses.trimmed().toInt() >= 12)
            Recusa(QStringLiteral("Meses demais."), Pena[1]);
        else
            MostraResposta(textos.Anos + textos.Meses + textos.Dias + textos.DiasMulta);
    }
};

class JanelaFerramenta : public testing::Test {
protected:
    void SetUp() override {
        vereda::DefineShell(&shell);
        QApplication::setQuitOnLastWindowClosed(false);
        principal = std::make_unique<QWidget>();
        campoPrincipal = new QLineEdit(principal.get());
        principal->show();
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get(), EsperaLonga));
        campoPrincipal->setFocus();
        janela = std::make_unique<TJanelaDeTeste>();
    }
    void TearDown() override {
        janela.reset();
        principal.reset();
        vereda::DefineShell(nullptr);
    }
    void Abre() {
        janela->Abre({{"1", "2", "3", "40"}, {}, principal->frameGeometry(), {}, principal.get()});
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    }
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, mod);
    }

    vereda::TShellRegistrador shell;
    std::unique_ptr<QWidget> principal;
    QLineEdit* campoPrincipal = nullptr;
    std::unique_ptr<TJanelaDeTeste> janela;
};

TEST_F(JanelaFerramenta, AbreComOQueRecebeEFechaDevolvendoOFoco) {
    const std::pair<const char*, std::function<void()>> fechamentos[] = {
        {"Escape", [this] { Tecla(Qt::Key_Escape); }},
        {"Alt+F", [this] { Tecla(Qt::Key_F, Qt::AltModifier); }},
        {"caixa de fechar", [this] { janela->close(); }},
    };
    for (const auto& [nome, fecha] : fechamentos) {
        SCOPED_TRACE(nome);
        QSignalSpy fechada(janela.get(), &TJanelaFerramenta::Fechada);
        Abre();
        EXPECT_EQ(QApplication::focusWidget(), janela->Pena[1]);
        EXPECT_EQ(janela->Pena.Textos(), (TTextosPena{"1  ", "2 ", "3 ", "40   "}));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        fecha();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !janela->isVisible(); }, EsperaLonga));
        EXPECT_EQ(fechada.count(), 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(principal.get(), EsperaLonga));
        EXPECT_EQ(QApplication::focusWidget(), campoPrincipal);
    }
}

TEST_F(JanelaFerramenta, F1AbreOManualNaSecaoDaJanelaOuDoControle) {
    Abre();
    const std::pair<QWidget*, const char*> casos[] = {
        {janela->Pena[0], "vereda.chm::/index.html#teste"},
        {janela->Responde, "vereda.chm::/index.html#teste"},
        {janela->Fechar, "vereda.chm::/index.html#outra"},
    };
    for (const auto& [controle, parametros] : casos) {
        controle->setFocus();
        shell.Pedidos.clear();
        Tecla(Qt::Key_F1);
        ASSERT_EQ(shell.Pedidos.size(), 1u) << parametros;
        EXPECT_EQ(shell.Pedidos.front().Arquivo, QStringLiteral("hh.exe"));
        EXPECT_EQ(shell.Pedidos.front().Parametros, QString::fromUtf8(parametros));
    }
}

// A desktop with no program to open the manual: the window says so where F1 was pressed, and
// where the manual is, so that it can be opened another way.
TEST_F(JanelaFerramenta, F1SemNavegadorDizNaLinhaDeStatusOndeEstaOManual) {
    shell.Aceita = false;
    Abre();
    Tecla(Qt::Key_F1);
    ASSERT_EQ(shell.Pedidos.size(), 1u);
    EXPECT_EQ(janela->LinhaStatus()->currentMessage(),
              QStringLiteral("Ajuda indisponível: nenhum programa do sistema abriu o manual, que "
                             "está em /manual/index.html."));
}

TEST_F(JanelaFerramenta, RespostaVaiParaAAreaEAAreaDeTransferencia) {
    Abre();
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    Tecla(Qt::Key_Return);
    const QString esperada = QStringLiteral("1  2 3 40   ");
    EXPECT_EQ(janela->Resposta->toPlainText(), esperada);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), esperada);
    EXPECT_TRUE(janela->LinhaStatus()->currentMessage().isEmpty());
}

TEST_F(JanelaFerramenta, RecusaVaiParaALinhaDeStatusEOFocoAoCampo) {
    Abre();
    janela->Pena[1]->SelectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("13"));
    janela->Pena[3]->setFocus();
    const TTextosPena antes = janela->Pena.Textos();
    Tecla(Qt::Key_Return);
    EXPECT_EQ(janela->LinhaStatus()->currentMessage(), QStringLiteral("Meses demais."));
    EXPECT_EQ(janela->LinhaStatus()->accessibleDescription(), QStringLiteral("Meses demais."));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Meses demais."));
    EXPECT_EQ(QApplication::focusWidget(), janela->Pena[1]);
    EXPECT_EQ(janela->Pena[1]->selectedText(), QStringLiteral("13"));
    EXPECT_EQ(janela->Pena.Textos(), antes);
    EXPECT_TRUE(janela->Resposta->toPlainText().isEmpty());
}

// The first place, as a pure function of rectangles: the main window (552 x 420, its fields
// where the main window has them) on a wide and on a 1280-pixel screen, a 720 x 520 window.
struct TCasoLugar {
    const char* nome;
    QRect tela, vizinha;
    std::optional<QPoint> esperado; // none: wherever it hides neither OPERAÇÃO nor the result
};

TEST(PosicaoPrimeiraAbertura, AoLadoComEspacoSenaoSemCobrirOperacaoEResultado) {
    const QSize tamanho(720, 520);
    const QRect larga(0, 0, 2560, 1440), media(0, 0, 1280, 1024);
    const TCasoLugar casos[] = {
        {"larga, centro", larga, {1004, 510, 552, 420}, QPoint(1556, 510)},
        {"larga, esquerda", larga, {0, 510, 552, 420}, QPoint(552, 510)},
        {"larga, direita", larga, {2008, 510, 552, 420}, QPoint(1288, 510)},
        {"1280, esquerda", media, {0, 302, 552, 420}, QPoint(552, 302)},
        {"1280, direita", media, {728, 302, 552, 420}, QPoint(8, 302)},
        {"1280, centro", media, {364, 302, 552, 420}, std::nullopt},
        {"1280, centro, no alto", media, {364, 0, 552, 420}, std::nullopt},
        {"sem janela principal", media, {}, QPoint(280, 252)},
    };
    for (const TCasoLugar& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QPoint o = caso.vizinha.topLeft();
        const QRect operacao(o + QPoint(358, 193), QSize(52, 21));
        const QRect resultado(o + QPoint(137, 291), QSize(273, 21));
        const std::vector<TZona> zonas{{{o + QPoint(143, 154), QSize(33, 21)}, 1},
                                       {{o + QPoint(267, 154), QSize(33, 21)}, 1},
                                       {{o + QPoint(377, 154), QSize(33, 21)}, 1},
                                       {{o + QPoint(143, 193), QSize(48, 21)}, 1},
                                       {operacao, 8},
                                       {resultado, 8}};
        const QRect lugar(PosicaoPrimeiraAbertura(tamanho, caso.vizinha, caso.tela, zonas),
                          tamanho);
        EXPECT_TRUE(caso.tela.contains(lugar));
        if (caso.esperado) {
            EXPECT_EQ(lugar.topLeft(), *caso.esperado);
        }
        if (caso.vizinha.isValid()) {
            EXPECT_FALSE(lugar.intersects(operacao));
            EXPECT_FALSE(lugar.intersects(resultado));
        }
    }
}

// A frame left where the screen does not show it whole comes back onto it, made smaller only
// when it is larger than the screen.
TEST(DentroDaTela, MoveParaDentroEEncolheSoOQueNaoCabe) {
    const QRect tela(0, 0, 1280, 800);
    const std::pair<QRect, QRect> casos[] = {
        {{100, 100, 720, 520}, {100, 100, 720, 520}}, {{700, 400, 720, 520}, {560, 280, 720, 520}},
        {{-50, -20, 720, 520}, {0, 0, 720, 520}},     {{459, 164, 825, 640}, {455, 160, 825, 640}},
        {{300, 100, 1614, 1250}, {0, 0, 1280, 800}},
    };
    for (const auto& [janela, esperado] : casos)
        EXPECT_EQ(DentroDaTela(janela, tela), esperado)
            << janela.x() << "," << janela.y() << " " << janela.width() << "x" << janela.height();
}

} // namespace
