// The masked field as the user meets it: real key and mouse events on a shown window.
#include "comum/maskedit.h"
#include "espera_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString Anos = "999;1; ";
const QString Operacao = "c\\ 99\\/999;1; ";
const QString Data = "!99/99/9999;1;_";

// A window that records the keys reaching it, as the main window's default button would.
class Janela : public QWidget {
public:
    std::vector<int> teclas;

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        teclas.push_back(evento->key());
        evento->accept();
    }
};

class MaskEdit : public testing::Test {
protected:
    Janela janela;
    QVBoxLayout* layout = new QVBoxLayout(&janela);
    int bips = 0;

    void SetUp() override {
        TMaskEdit::DefineBip([this] { ++bips; });
    }
    void TearDown() override { TMaskEdit::DefineBip(nullptr); }

    TMaskEdit* Campo(const QString& mascara) {
        auto* campo = new TMaskEdit(mascara, &janela);
        layout->addWidget(campo);
        return campo;
    }
    void Mostra(QWidget* foco) {
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela, EsperaLonga));
        foco->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(foco->hasFocus());
    }
    // The point just inside the character at posicao.
    static QPoint Ponto(TMaskEdit* campo, int posicao) {
        const int antes = campo->cursorPosition();
        campo->setCursorPosition(posicao);
        const QPoint ponto =
            campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(2, 0);
        campo->setCursorPosition(antes);
        return ponto;
    }
    static void ExpectCaret(TMaskEdit* campo, int posicao) {
        EXPECT_EQ(campo->selectionStart(), posicao);
        EXPECT_EQ(campo->selectionLength(), 1);
        EXPECT_EQ(campo->Modelo().SelInicio(), std::size_t(posicao));
        EXPECT_EQ(campo->Modelo().SelFim(), std::size_t(posicao + 1));
    }
};

struct CasoDigitacao {
    const char* nome;
    QString mascara;
    QString inicial;
    const char* teclas;
    QString lido;
    int bips;
};

void PrintTo(const CasoDigitacao& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Digitacao : public MaskEdit, public testing::WithParamInterface<CasoDigitacao> {};

TEST_P(Digitacao, TeclasChegamComoOProgramaAsLe) {
    const CasoDigitacao& c = GetParam();
    TMaskEdit* campo = Campo(c.mascara);
    campo->SetText(c.inicial);
    Mostra(campo);
    QTest::keyClicks(campo, c.teclas);
    EXPECT_EQ(campo->Text(), c.lido);
    EXPECT_EQ(bips, c.bips);
    EXPECT_EQ(campo->text(), QString::fromStdU32String(campo->Modelo().TextoEdicao()));
}

INSTANTIATE_TEST_SUITE_P(
    Campos, Digitacao,
    testing::Values(CasoDigitacao{"OperacaoComBarra", Operacao, "", "+1/6", "+ 1 /6  ", 0},
                    CasoDigitacao{"BarraNoDenominadorBipa", Operacao, "", "+12/3", "+ 12/3  ", 1},
                    CasoDigitacao{"LetraEmDigitoBipa", Anos, "12", "a", "12 ", 1},
                    CasoDigitacao{"FocoSelecionaTudoEDigitarSubstitui", Anos, "123", "7", "7  ", 0},
                    CasoDigitacao{"DataComSeparadores", Data, "", "1/2/2024", "1 /2 /2024", 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MaskEdit, MostraAMascaraAoNascerComALarguraComoMaximo) {
    TMaskEdit* operacao = Campo(Operacao);
    EXPECT_EQ(operacao->Text(), "    /   ");
    EXPECT_EQ(operacao->maxLength(), 8);
    TMaskEdit* data = Campo(Data);
    data->SetText("25/12/2024");
    data->SetEditMask("cccccccc;1; ");
    EXPECT_EQ(data->maxLength(), 8);
    data->SetText("Erro!");
    data->SetEditMask(Data);
    EXPECT_EQ(data->text(), "__/_E/rro!");
    EXPECT_EQ(data->maxLength(), 10);
    EXPECT_EQ(data->EditMask(), Data);
}

TEST_F(MaskEdit, TabSelecionaTudoEFocoPeloMouseNao) {
    TMaskEdit* primeiro = Campo(Anos);
    TMaskEdit* segundo = Campo(Operacao);
    segundo->SetText("+ 1/6");
    Mostra(primeiro);
    QTest::keyClick(primeiro, Qt::Key_Tab);
    ASSERT_TRUE(segundo->hasFocus());
    EXPECT_EQ(segundo->selectedText(), "+ 1 /6  ");
    EXPECT_EQ(segundo->Modelo().SelFim() - segundo->Modelo().SelInicio(), 8u);

    QTest::keyClick(segundo, Qt::Key_Backtab);
    ASSERT_TRUE(primeiro->hasFocus());
    QTest::mouseClick(segundo, Qt::LeftButton, {}, Ponto(segundo, 2));
    ASSERT_TRUE(segundo->hasFocus());
    ExpectCaret(segundo, 2);
}

TEST_F(MaskEdit, FocoDadoPeloProgramaSelecionaTudo) {
    TMaskEdit* primeiro = Campo(Anos);
    TMaskEdit* segundo = Campo(Anos);
    segundo->SetText("12");
    Mostra(primeiro);
    segundo->setFocus();
    EXPECT_EQ(segundo->selectedText(), "12 ");
}

TEST_F(MaskEdit, CliqueDeixaOCursorDeUmCaractereOndeCaiu) {
    TMaskEdit* campo = Campo(Operacao);
    campo->SetText("+ 12/345");
    Mostra(campo);
    QTest::mouseClick(campo, Qt::LeftButton, {}, Ponto(campo, 6));
    ExpectCaret(campo, 6);
    QTest::mouseClick(campo, Qt::LeftButton, {}, Ponto(campo, 1)); // the fixed space
    ExpectCaret(campo, 2);
}

TEST_F(MaskEdit, TratadorDoCliqueRodaAntesDeOCursorSeFixar) {
    TMaskEdit* campo = Campo(Operacao);
    TMaskEdit* outro = Campo(Anos);
    campo->SetText("+ 12/345");
    int cliques = 0;
    QObject::connect(campo, &TMaskEdit::Click, campo, [&] {
        ++cliques;
        campo->CaretInicio();
        outro->CaretInicio();
    });
    Mostra(outro);
    QTest::mouseClick(campo, Qt::LeftButton, {}, Ponto(campo, 6));
    EXPECT_EQ(cliques, 1);
    ExpectCaret(campo, 0);
    QTest::keyClick(campo, '9');
    EXPECT_EQ(campo->Text(), "9 12/345");
    QTest::mouseClick(campo, Qt::RightButton, {}, Ponto(campo, 6));
    EXPECT_EQ(cliques, 1);
}

TEST_F(MaskEdit, EnterVaiParaAJanelaDepoisDoKeyDown) {
    TMaskEdit* campo = Campo(Anos);
    std::vector<int> ordem;
    QObject::connect(campo, &TMaskEdit::KeyDown, campo,
                     [&](int tecla, Qt::KeyboardModifiers, bool) { ordem.push_back(tecla); });
    Mostra(campo);
    QTest::keyClick(campo, Qt::Key_Return);
    QTest::keyClick(campo, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(campo, Qt::Key_F1);
    EXPECT_EQ(ordem, (std::vector<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1}));
    EXPECT_EQ(janela.teclas, (std::vector<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1}));
    EXPECT_EQ(campo->Text(), "   ");
}

TEST_F(MaskEdit, EscapeRestauraOTextoOuSegueAdiante) {
    TMaskEdit* campo = Campo(Anos);
    campo->SetText("12");
    Mostra(campo);
    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_EQ(janela.teclas, std::vector<int>{Qt::Key_Escape}); // nothing to undo
    QTest::keyClicks(campo, "9");
    EXPECT_TRUE(campo->Modified());
    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_EQ(campo->Text(), "12 ");
    EXPECT_FALSE(campo->Modified());
    EXPECT_EQ(janela.teclas.size(), 1u);
}

TEST_F(MaskEdit, TeclasDeEdicaoRespeitamPosicoesFixas) {
    TMaskEdit* campo = Campo(Operacao);
    campo->SetText("+ 12/345");
    Mostra(campo);
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClick(campo, Qt::Key_Left);
    QTest::keyClick(campo, Qt::Key_Left);
    QTest::keyClick(campo, Qt::Key_Left);
    ExpectCaret(campo, 5);
    QTest::keyClick(campo, Qt::Key_Backspace);
    ExpectCaret(campo, 3);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClick(campo, Qt::Key_Up);
    EXPECT_EQ(campo->Text(), "+ 1 /345");
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    EXPECT_EQ(campo->Text(), "    /   ");
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier); // no undo past the mask
    EXPECT_EQ(campo->Text(), "    /   ");
    EXPECT_EQ(bips, 0);
}

TEST_F(MaskEdit, AreaDeTransferenciaPassaPeloModelo) {
    TMaskEdit* campo = Campo(Anos);
    campo->SetText("12");
    Mostra(campo);
    QClipboard* area = QApplication::clipboard();

    QTest::keyClick(campo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(area->text(), "12 ");
    QTest::keyClick(campo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(campo->Text(), "   ");

    area->setText("4x");
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(campo->Text(), "   ");
    EXPECT_EQ(bips, 1);

    area->setText("1000");
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(campo->Text(), "100");
    EXPECT_TRUE(campo->Modified());
}

TEST_F(MaskEdit, CaractereForaDoPlanoBasicoOcupaUmaPosicao) {
    TMaskEdit* campo = Campo("cccccccc;1; ");
    Mostra(campo);
    QApplication::clipboard()->setText(QString::fromUtf8("a\U0001F600b"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(campo->Text(), QString::fromUtf8("a\U0001F600b     "));
    EXPECT_EQ(campo->Modelo().SelInicio(), 3u);
    EXPECT_EQ(campo->selectionStart(), 4); // the line edit counts UTF-16 units
    EXPECT_EQ(campo->selectedText(), " ");
    QTest::keyClick(campo, Qt::Key_Left);
    EXPECT_EQ(campo->selectedText(), "b");
    QTest::keyClick(campo, Qt::Key_Left);
    EXPECT_EQ(campo->selectedText(), QString::fromUtf8("\U0001F600"));
}

TEST_F(MaskEdit, TextoPostoSemOModeloEAssentadoNasPosicoes) {
    TMaskEdit* campo = Campo(Operacao);
    campo->setText("-x 1/6");
    EXPECT_EQ(campo->Text(), "- 1 /6  ");
    EXPECT_EQ(campo->text(), campo->Text());
    campo->clear();
    EXPECT_EQ(campo->Text(), "    /   ");
}

TEST_F(MaskEdit, SomenteLeituraRecusaEdicaoMasAceitaOTextoDoPrograma) {
    TMaskEdit* campo = Campo(Data);
    campo->SetReadOnly(true);
    Mostra(campo);
    QTest::keyClicks(campo, "1");
    QTest::keyClick(campo, Qt::Key_Delete);
    EXPECT_EQ(campo->Text(), "  /  /    ");
    EXPECT_EQ(bips, 1);
    campo->SetText("25/12/2024");
    EXPECT_EQ(campo->Text(), "25/12/2024");
}

TEST_F(MaskEdit, SeparadorDeDataEODaUltimaDefinicao) {
    const QChar sistema = SeparadorData();
    DefineSeparadorData(u'.');
    TMaskEdit* campo = Campo(Data);
    EXPECT_EQ(campo->text(), "__.__.____");
    DefineSeparadorData(u'/');
    EXPECT_EQ(campo->text(), "__.__.____");
    campo->SetText("25/12/2024");
    EXPECT_EQ(campo->Text(), "25/12/2024");
    DefineSeparadorData(sistema);
}

} // namespace
