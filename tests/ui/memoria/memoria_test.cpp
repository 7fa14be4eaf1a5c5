// The memory of calculations on screen, driven from the main window with real keys: the
// chain goes in as it is calculated, Ctrl+M opens it, its buttons copy, print and empty it,
// Escape gives the focus back; and its PDF, read back with pdftotext.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "../comum/espera_qt.h"
#include "../comum/impressao_qt.h"
#include "comum/memoria.h"
#include "memoria/memoria_janela.h"
#include "prescricao/prescricao_janela.h"
#include "prescricao/prescricao_memoria.h"
#include "principal/calendario.h"
#include "principal/janela_principal.h"
#include "principal/sobre.h"
#include "shell.h"

using namespace std::chrono;

namespace {

QString ParaQString(const std::string& texto) {
    return QString::fromStdString(texto);
}

const QString Primeiro = QStringLiteral("10 anos,  6 meses e  0 dia, e 116 dias-multa");
const QString Segundo = QStringLiteral(" 7 anos,  0 mês e  0 dia, e  77 dias-multa");

const QStringList CadeiaTipica{
    "Cálculo 1",
    "Pena inicial: 9 anos, 0 meses e 0 dias, e 100 dias-multa",
    "1. Aumento de 1/6 (+ 1/6)",
    "   Conta: 3.240 dias + 540 dias = 3.780 dias; 100 + 16,67 = 116,67 → 116 dias-multa",
    "   Resultado: " + Primeiro,
    "2. Diminuição de 1/3 (- 1/3)",
    "   Conta: 3.780 dias - 1.260 dias = 2.520 dias; 116 - 38,67 = 77,33 → 77 dias-multa",
    "   Resultado: " + Segundo,
};

// Runs `resposta` on the modal window that the next step opens, from inside its own loop,
// once that window has the keyboard.
void QuandoAbrirModal(std::function<void(QWidget*)> resposta) {
    QTimer::singleShot(10, qApp, [resposta] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activeWindow() != modal) {
            QuandoAbrirModal(resposta);
            return;
        }
        resposta(modal);
    });
}

class MemoriaNaTela : public testing::Test {
protected:
    void SetUp() override {
        vereda::DefineShell(&shell);
        QApplication::setQuitOnLastWindowClosed(false);
        TForm3::DefineRelogio([] { return 2026y / December / 12d; });
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        janela = std::make_unique<TForm1>();
        janela->LigaJanelas([] { return nullptr; },
                            [this] {
                                if (!calendario)
                                    calendario = std::make_unique<TForm3>(janela->Calculo);
                                return calendario.get();
                            });
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    }
    void TearDown() override {
        calendario.reset();
        janela.reset();
        TForm3::DefineRelogio(nullptr);
        vereda::DefineShell(nullptr);
    }

    void Digita(const QString& teclas) { QTest::keyClicks(QApplication::focusWidget(), teclas); }
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, mod);
    }
    // An accelerator, and its click waited for.
    void Alt(Qt::Key tecla) {
        Tecla(tecla, Qt::AltModifier);
        EXPECT_TRUE(CliqueAssentado());
    }

    // The chain's first step as a user types it from the years field: 9 years and 100
    // days-fine raised by 1/6, then Continua, so that the next operation acts on its result.
    void PrimeiroPassoComTeclas() {
        Digita("9");
        for (int i = 0; i < 3; ++i)
            Tecla(Qt::Key_Tab);
        Digita("100");
        Tecla(Qt::Key_Tab);
        Digita("+1/6");
        Tecla(Qt::Key_Return);
        Tecla(Qt::Key_Return); // Continua
    }

    // The typical chain as a user types it, from the years field.
    void CadeiaComTeclas() {
        PrimeiroPassoComTeclas();
        Digita("-1/3");
        Tecla(Qt::Key_Return);
        ASSERT_EQ(janela->Edit2->text(), Segundo);
    }

    TFormMemoria* AbreComCtrlM() {
        Tecla(Qt::Key_M, Qt::ControlModifier);
        TFormMemoria* memoria = janela->Ferramenta<TFormMemoria>();
        EXPECT_TRUE(Ativa(memoria));
        return memoria;
    }

    // Activation is asynchronous, and Qt counts a window as active while a window transient
    // for it is (a dialog): the test waits until this very window is the active one.
    static bool Ativa(QWidget* janela) {
        return janela &&
               QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; },
                               EsperaLonga);
    }

    QStringList Linhas(const TFormMemoria* memoria) const {
        return memoria->Texto->toPlainText().split('\n');
    }

    vereda::TShellRegistrador shell;
    std::unique_ptr<TForm1> janela;
    std::unique_ptr<TForm3> calendario;
};

TEST_F(MemoriaNaTela, CtrlMMostraACadeiaDigitada) {
    CadeiaComTeclas();
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    EXPECT_EQ(memoria->windowTitle(), QStringLiteral("Memória de cálculo"));
    EXPECT_FALSE(memoria->isModal());
    EXPECT_EQ(QApplication::focusWidget(), memoria->Texto);
    EXPECT_TRUE(memoria->Texto->isReadOnly());
    EXPECT_EQ(memoria->Texto->toPlainText(), ParaQString(janela->Memoria.TextoPlano()));
    EXPECT_EQ(Linhas(memoria).mid(0, CadeiaTipica.size()), CadeiaTipica);
}

TEST_F(MemoriaNaTela, AcompanhaCadaCalculoComAJanelaAberta) {
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    EXPECT_EQ(memoria->Texto->toPlainText(), QString());
    EXPECT_FALSE(memoria->BotaoCopiar->isEnabled());

    janela->activateWindow();
    ASSERT_TRUE(Ativa(janela.get()));
    CadeiaComTeclas();
    EXPECT_EQ(Linhas(memoria).mid(0, CadeiaTipica.size()), CadeiaTipica);
    EXPECT_TRUE(memoria->BotaoCopiar->isEnabled());

    Alt(Qt::Key_N); // Novo cálculo: the next step starts "Cálculo 2"
    Digita("2");
    for (int i = 0; i < 4; ++i)
        Tecla(Qt::Key_Tab);
    Digita("x3");
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Linhas(memoria).contains(QStringLiteral("Cálculo 2")));
    EXPECT_TRUE(Linhas(memoria).contains(QStringLiteral("1. Multiplicação por 3 (x 3)")));
    EXPECT_EQ(memoria->Texto->toPlainText(), ParaQString(janela->Memoria.TextoPlano()));
}

TEST_F(MemoriaNaTela, CalendarioAcrescentaOTermino) {
    CadeiaComTeclas();
    Alt(Qt::Key_L); // Calendário, with 7 years from the last result
    ASSERT_NE(calendario, nullptr);
    ASSERT_TRUE(Ativa(calendario.get()));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(calendario->MaskEdit2->Text(), QStringLiteral("11/12/2033"));
    Tecla(Qt::Key_Return); // Sair: back to the main window
    ASSERT_TRUE(Ativa(janela.get()));

    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    QStringList esperado = CadeiaTipica;
    esperado << "Término: início em 12/12/2026, 7 anos, 0 meses e 0 dias → último dia 11/12/2033";
    EXPECT_EQ(Linhas(memoria).mid(0, esperado.size()), esperado);
}

// Volta takes back the step the calendar's término was made from: the término goes with it,
// and the operation typed after Volta takes the step's place.
TEST_F(MemoriaNaTela, VoltaLevaOTerminoFeitoDoPassoDesfeito) {
    PrimeiroPassoComTeclas();
    Digita("-1/2");
    Tecla(Qt::Key_Return);
    ASSERT_EQ(janela->Edit2->text(),
              QStringLiteral(" 5 anos,  3 meses e  0 dia, e  58 dias-multa"));

    Alt(Qt::Key_L); // Calendário, with the last result
    ASSERT_NE(calendario, nullptr);
    ASSERT_TRUE(Ativa(calendario.get()));
    Alt(Qt::Key_C);
    const QString termino =
        QStringLiteral("Término: início em 12/12/2026, 5 anos, 3 meses e 0 dias → último dia ") +
        calendario->MaskEdit2->Text();
    Alt(Qt::Key_S); // Sair: back to the main window
    ASSERT_TRUE(Ativa(janela.get()));
    ASSERT_TRUE(Linhas(AbreComCtrlM()).contains(termino));
    Tecla(Qt::Key_Escape); // the memória gives the keyboard back to the main window
    ASSERT_TRUE(Ativa(janela.get()));

    Alt(Qt::Key_V); // Volta: the fields hold the first result again
    Digita("-1/3");
    Tecla(Qt::Key_Return);
    ASSERT_EQ(janela->Edit2->text(), Segundo);

    const QStringList linhas = Linhas(AbreComCtrlM());
    EXPECT_FALSE(linhas.contains(termino));
    for (const QString& linha : linhas)
        EXPECT_FALSE(linha.startsWith(QStringLiteral("Término:"))) << linha.toStdString();
    EXPECT_EQ(linhas.mid(0, CadeiaTipica.size()), CadeiaTipica);
}

TEST_F(MemoriaNaTela, CopiarPoeTextoEHtmlComOMesmoConteudo) {
    CadeiaComTeclas();
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    Alt(Qt::Key_C);
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(dados->text(), ParaQString(janela->Memoria.TextoPlano()));
    ASSERT_TRUE(dados->hasHtml());
    EXPECT_EQ(dados->html(), ParaQString(janela->Memoria.Html()));
    for (const QString& frase : {Primeiro, Segundo}) {
        EXPECT_TRUE(dados->text().contains("   Resultado: " + frase + "\n"));
        EXPECT_TRUE(dados->html().contains("Resultado: " + frase));
    }
}

TEST_F(MemoriaNaTela, CtrlCCopiaSoOTrechoSelecionado) {
    CadeiaComTeclas();
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    Tecla(Qt::Key_Home, Qt::ControlModifier);
    Tecla(Qt::Key_Down); // the line of the initial term
    Tecla(Qt::Key_End, Qt::ShiftModifier);
    Tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), CadeiaTipica[1]);
}

TEST_F(MemoriaNaTela, LimparSoDepoisDoSim) {
    CadeiaComTeclas();
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    QString pergunta;
    QuandoAbrirModal([&pergunta](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        pergunta = caixa ? caixa->text() : QString();
        QTest::keyClick(modal, Qt::Key_Return); // Não is the default
    });
    Alt(Qt::Key_L);
    EXPECT_EQ(pergunta, QStringLiteral("Apagar toda a memória de cálculo desta sessão?"));
    EXPECT_FALSE(janela->Memoria.Vazia());
    EXPECT_EQ(Linhas(memoria).mid(0, CadeiaTipica.size()), CadeiaTipica);
    ASSERT_TRUE(Ativa(memoria)); // the question gives the window back

    QuandoAbrirModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_S, Qt::AltModifier); });
    Alt(Qt::Key_L);
    EXPECT_TRUE(janela->Memoria.Vazia());
    EXPECT_EQ(memoria->Texto->toPlainText(), QString());
    EXPECT_FALSE(memoria->BotaoLimpar->isEnabled());
    ASSERT_TRUE(Ativa(memoria));
    EXPECT_EQ(QApplication::focusWidget(), memoria->Texto);
}

TEST_F(MemoriaNaTela, EscapeEFecharDevolvemOFoco) {
    CadeiaComTeclas();
    ASSERT_EQ(QApplication::focusWidget(), janela->MaskEdit5);
    struct TFechamento {
        const char* nome;
        std::function<void(TFormMemoria*)> fecha;
    };
    const TFechamento fechamentos[] = {
        {"Escape", [this](TFormMemoria*) { Tecla(Qt::Key_Escape); }},
        {"Alt+F", [this](TFormMemoria*) { Alt(Qt::Key_F); }},
        {"caixa de fechar", [](TFormMemoria* memoria) { memoria->close(); }},
    };
    for (const auto& f : fechamentos) {
        SCOPED_TRACE(f.nome);
        TFormMemoria* memoria = AbreComCtrlM();
        ASSERT_NE(memoria, nullptr);
        ASSERT_NE(QApplication::focusWidget(), janela->MaskEdit5);
        f.fecha(memoria);
        EXPECT_FALSE(memoria->isVisible());
        EXPECT_TRUE(Ativa(janela.get()));
        EXPECT_EQ(QApplication::focusWidget(), janela->MaskEdit5);
    }
    EXPECT_FALSE(janela->Memoria.Vazia()); // closing keeps the memory
}

// Trial runs pile up: Delete takes out the cálculo under the cursor (the latest, as the window
// opens), Remover cálculo does the same, and Ctrl+Z puts each back, latest first, while the
// window stays open. The conventions are no cálculo.
TEST_F(MemoriaNaTela, DeleteERemoverTiramUmCalculoECtrlZOTrazDeVolta) {
    CadeiaComTeclas();
    Alt(Qt::Key_N); // Novo cálculo: "Cálculo 2"
    Digita("2");
    for (int i = 0; i < 4; ++i)
        Tecla(Qt::Key_Tab);
    Digita("x3");
    Tecla(Qt::Key_Return);
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    const QString inteira = memoria->Texto->toPlainText();
    ASSERT_TRUE(Linhas(memoria).contains(QStringLiteral("Cálculo 2")));
    const auto mensagem = [memoria] { return memoria->LinhaStatus()->currentMessage(); };

    Tecla(Qt::Key_Delete);
    EXPECT_FALSE(Linhas(memoria).contains(QStringLiteral("Cálculo 2")));
    EXPECT_EQ(Linhas(memoria).mid(0, CadeiaTipica.size()), CadeiaTipica);
    EXPECT_EQ(mensagem(), QStringLiteral("Removido: Cálculo 2. Ctrl+Z o traz de volta."));
    // The text written anew has its headings alone in bold, wherever the cursor stood.
    for (int bloco = 0; bloco < 3; ++bloco) {
        QTextCursor cursor(memoria->Texto->document()->findBlockByNumber(bloco));
        cursor.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(cursor.charFormat().fontWeight() == QFont::Bold, bloco == 0) << bloco;
    }

    Tecla(Qt::Key_End, Qt::ControlModifier);
    Tecla(Qt::Key_Delete);
    EXPECT_EQ(janela->Memoria.Grupos().size(), 1u);
    EXPECT_EQ(mensagem(), QStringLiteral("Ponha o cursor no cálculo a remover: as convenções não "
                                         "são um cálculo."));

    Tecla(Qt::Key_Home, Qt::ControlModifier);
    Alt(Qt::Key_R);
    EXPECT_TRUE(janela->Memoria.Vazia());
    EXPECT_EQ(memoria->Texto->toPlainText(), QString());
    EXPECT_FALSE(memoria->BotaoRemover->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), memoria->Texto);

    Tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Linhas(memoria).mid(0, CadeiaTipica.size()), CadeiaTipica);
    EXPECT_EQ(mensagem(), QStringLiteral("De volta: Cálculo 1."));
    Tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memoria->Texto->toPlainText(), inteira);
    EXPECT_EQ(mensagem(), QStringLiteral("De volta: Cálculo 2."));
    Tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memoria->Texto->toPlainText(), inteira);
    EXPECT_EQ(mensagem(), QStringLiteral("Nenhuma remoção a desfazer."));
}

// What was removed stays removed once the window closes.
TEST_F(MemoriaNaTela, FecharEsqueceOQueSeRemoveu) {
    CadeiaComTeclas();
    ASSERT_NE(AbreComCtrlM(), nullptr);
    Tecla(Qt::Key_Delete);
    ASSERT_TRUE(janela->Memoria.Vazia());
    Tecla(Qt::Key_Escape);
    ASSERT_TRUE(Ativa(janela.get()));
    ASSERT_NE(AbreComCtrlM(), nullptr);
    Tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(janela->Memoria.Vazia());
}

// The cálculos are numbered in the order written, the prescrição's too, on screen and in
// what Copiar gives.
TEST_F(MemoriaNaTela, CalculosNumeradosNaJanelaENaCopia) {
    CadeiaComTeclas();
    Alt(Qt::Key_N);
    Digita("4");
    Tecla(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(Ativa(janela->Ferramenta<TFormPrescricao>()));
    Digita("10032015");
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Digita("10032024");
    Tecla(Qt::Key_Return);
    Tecla(Qt::Key_Escape);
    ASSERT_TRUE(Ativa(janela.get()));
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    const QString titulo = QStringLiteral("Cálculo 2 — Prescrição");
    EXPECT_EQ(Linhas(memoria).mid(0, CadeiaTipica.size()), CadeiaTipica);
    EXPECT_TRUE(Linhas(memoria).contains(titulo));
    Alt(Qt::Key_C);
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(dados, nullptr);
    EXPECT_TRUE(dados->text().contains(QLatin1Char('\n') + titulo + QLatin1Char('\n')));
    EXPECT_TRUE(dados->html().contains(QStringLiteral("<h2>") + titulo + QStringLiteral("</h2>")));
}

TEST_F(MemoriaNaTela, TodoControleTemNomeAcessivelETeclaPropria) {
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    EXPECT_FALSE(memoria->accessibleName().isEmpty());
    EXPECT_FALSE(memoria->Texto->accessibleName().isEmpty());
    const std::pair<QPushButton*, const char*> botoes[] = {
        {memoria->BotaoCopiar, "&Copiar"},     {memoria->BotaoImprimir, "&Imprimir..."},
        {memoria->BotaoPdf, "Salvar &PDF..."}, {memoria->BotaoRemover, "&Remover cálculo"},
        {memoria->BotaoLimpar, "&Limpar"},     {memoria->BotaoFechar, "&Fechar"},
    };
    for (const auto& [botao, legenda] : botoes) {
        EXPECT_EQ(botao->text(), QString::fromUtf8(legenda));
        EXPECT_FALSE(botao->accessibleName().isEmpty()) << legenda;
    }
    // Tab goes from the text to Fechar, the only button of an empty memory; Enter presses it.
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), memoria->BotaoFechar);
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(memoria->isVisible());
}

TEST_F(MemoriaNaTela, ImprimirAbreODialogoDoSistema) {
    CadeiaComTeclas();
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    // Qt Print Support is loaded by the first Imprimir, not before.
    const auto impressaoCarregada = [] {
        QFile mapa(QStringLiteral("/proc/self/maps"));
        return mapa.open(QIODevice::ReadOnly) && mapa.readAll().contains("libQt6PrintSupport");
    };
    EXPECT_FALSE(impressaoCarregada());
    bool dialogo = false;
    QuandoAbrirModal([&dialogo](QWidget* modal) {
        dialogo = modal->inherits("QPrintDialog");
        qobject_cast<QDialog*>(modal)->reject();
    });
    Alt(Qt::Key_I);
    EXPECT_TRUE(dialogo);
    EXPECT_TRUE(impressaoCarregada());
}

// Qt's own file dialog, as Salvar PDF opens it, speaks Portuguese.
TEST_F(MemoriaNaTela, SalvarPdfAbreODialogoEmPortugues) {
    CadeiaComTeclas();
    TFormMemoria* memoria = AbreComCtrlM();
    ASSERT_NE(memoria, nullptr);
    QStringList botoes;
    QuandoAbrirModal([&botoes](QWidget* modal) {
        if (auto* caixa = modal->findChild<QDialogButtonBox*>())
            for (QAbstractButton* botao : caixa->buttons())
                botoes << botao->text().remove(QLatin1Char('&'));
        qobject_cast<QDialog*>(modal)->reject();
    });
    Alt(Qt::Key_P);
    EXPECT_TRUE(botoes.contains(QStringLiteral("Cancelar"))) << botoes.join(", ").toStdString();
    EXPECT_TRUE(botoes.contains(QStringLiteral("Salvar"))) << botoes.join(", ").toStdString();
}

// pdftotext keeps the page's lines (-layout) but not the exact runs of spaces, and a long
// line of the page breaks where it must, a hyphen included: texts are compared with all
// their white space, line breaks included, taken out.
QString SemBrancos(QString texto) {
    texto.remove(QRegularExpression(QStringLiteral("\\s+")));
    return texto;
}

TEST(MemoriaEmPdf, TrazTituloMomentoCadaLinhaERodape) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is missing";
    vereda::TMemoria memoria;
    vereda::TCalculo calculo;
    for (const auto& [anos, meses, multa, operacao] :
         {std::tuple{"9", "", "100", "+ 1 /6  "}, std::tuple{"10", "6", "116", "- 1 /3  "}}) {
        const auto resposta = vereda::Calcula(calculo, anos, meses, "", multa, operacao);
        memoria.Registra(vereda::TPassoMemoria{{}, calculo, resposta});
    }
    vereda::TPrescricao prescricao; // a cálculo of its own, numbered after the chain
    prescricao.Anos = 4;
    prescricao.DataDoFato = 2015y / March / 10d;
    prescricao.Marcos = {{vereda::TTipoMarco::Recebimento, 2024y / March / 10d}};
    memoria.Registra(vereda::ItemDaPrescricao(prescricao, std::nullopt));

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("memoria.pdf"));
    const QDateTime momento(QDate(2026, 12, 12), QTime(15, 30));
    ASSERT_TRUE(GravaPdfDaMemoria(memoria, arquivo, momento));

    QProcess leitura;
    // In reading order, not laid out: a line the page wraps then reads on.
    leitura.start(pdftotext,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
    ASSERT_TRUE(leitura.waitForFinished(30000));
    ASSERT_EQ(leitura.exitCode(), 0) << leitura.readAllStandardError().toStdString();
    // pdftotext ends each page with a form feed. A line that a page break cuts reads whole
    // once the page's running head and foot are taken out.
    const QStringList paginas =
        QString::fromUtf8(leitura.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_FALSE(paginas.isEmpty());
    const QString total = QString::number(paginas.size());
    EXPECT_TRUE(SemBrancos(paginas.front()).contains(SemBrancos("Página 1 de " + total)));
    // The line that a page break cuts is drawn clipped on both pages, and its text is on both:
    // it counts once.
    QStringList corpo;
    for (const QString& pagina : paginas) {
        bool inicio = true;
        for (const QString& linha : pagina.split(u'\n', Qt::SkipEmptyParts)) {
            if (linha.contains(QStringLiteral("Vereda, versão")) ||
                linha.contains(QStringLiteral("Página ")))
                continue;
            if (!(inicio && !corpo.isEmpty() && corpo.back() == linha))
                corpo << linha;
            inicio = false;
        }
    }
    const QString texto = SemBrancos(corpo.join(QString()));

    QStringList esperado{"Memória de cálculo", "Impresso em 12/12/2026 às 15:30"};
    EXPECT_TRUE(SemBrancos(paginas.back()).contains(SemBrancos("Vereda, versão 6.4.0.1 BETA")));
    for (const vereda::TSecaoMemoria& secao : memoria.Secoes()) {
        esperado << ParaQString(secao.Titulo);
        for (const std::string& linha : secao.Linhas)
            esperado << ParaQString(linha);
    }
    for (const QString& frase : {Primeiro, Segundo})
        ASSERT_TRUE(esperado.contains("   Resultado: " + frase));
    ASSERT_TRUE(esperado.contains(QStringLiteral("Cálculo 2 — Prescrição")));
    for (const QString& linha : esperado)
        EXPECT_TRUE(texto.contains(SemBrancos(linha))) << linha.toStdString();
}

TEST(MemoriaEmPdf, NomeQueNaoSePodeGravarFalha) {
    vereda::TMemoria memoria;
    EXPECT_FALSE(GravaPdfDaMemoria(memoria, QStringLiteral("/nao/existe/memoria.pdf")));
}

} // namespace
