// The calendar window driven as a user drives it: real keys and clicks, today pinned.
#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "../comum/acessibilidade_qt.h"
#include "../comum/espera_qt.h"
#include "../comum/lugares.h"
#include "comum/aplicacao.h"
#include "comum/edit.h"
#include "comum/maskedit.h"
#include "principal/calendario.h"
#include "sentenca/calculo.h"
#include "shell.h"

using namespace std::chrono;

namespace {

constexpr year_month_day Hoje = 2026y / March / 15d;
const QString MascaraData = QStringLiteral("!99/99/9999;1;_");
const QString MascaraErro = QStringLiteral("cccccccc;1; ");
const QString DataVazia = QStringLiteral("  /  /    ");
const QString Erro = QStringLiteral("Erro!   "); // "Erro!" read back from eight positions

// What a message box showed before the test answered it.
struct TCaixaVista {
    bool Vista = false;
    QString Texto, Titulo;
    QMessageBox::Icon Icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Botoes;
    bool Modal = false;
    int Largura = 0;
};

class Calendario : public testing::Test {
protected:
    vereda::TCalculo calculo;
    std::unique_ptr<TForm3> janela;
    int saidas = 0;

    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        TForm3::DefineRelogio([] { return Hoje; });
        janela = std::make_unique<TForm3>(calculo);
        QObject::connect(janela.get(), &TForm3::Saiu, [this] { ++saidas; });
    }
    void TearDown() override {
        janela.reset();
        TForm3::DefineRelogio(nullptr);
    }

    // What the main window's Calendário button does with the calendar window.
    void Abre(const char* anos = "", const char* meses = "", const char* dias = "") {
        calculo.ResAnos = anos;
        calculo.ResMeses = meses;
        calculo.ResDias = dias;
        janela->Abre();
        janela->CalculaPadrao();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    }

    QWidget* Foco() const { return janela->focusWidget(); }
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers estado = Qt::NoModifier) {
        QTest::keyClick(Foco(), tecla, estado);
    }
    // Types into the focused field; a blank steps over a position with Right.
    void Digita(const QString& teclas) {
        for (QChar c : teclas)
            if (c == QLatin1Char(' '))
                Tecla(Qt::Key_Right);
            else
                QTest::keyClick(Foco(), c.toLatin1());
    }
    void Clica(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }

    QString Termino() const { return janela->MaskEdit2->Text(); }
    QString Mascara() const { return janela->MaskEdit2->EditMask(); }
    QWidget* Padrao() const {
        if (janela->Button1->isDefault() == janela->Button2->isDefault())
            return nullptr; // neither, or both: Enter would be ambiguous
        return janela->Button1->isDefault() ? janela->Button1 : janela->Button2;
    }

    // Answers the next modal message box with Enter, after recording what it showed.
    // The box may come up from an event (a button's accelerator clicks it a moment
    // later), so this looks for it each time the event loop runs until it has shown.
    std::shared_ptr<TCaixaVista> RespondeCaixa() {
        auto vista = std::make_shared<TCaixaVista>();
        vigia = std::make_unique<QTimer>();
        QObject::connect(vigia.get(), &QTimer::timeout, [vista, this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (caixa == nullptr)
                return;
            vigia->stop();
            *vista = {true,
                      caixa->text(),
                      caixa->windowTitle(),
                      caixa->icon(),
                      caixa->standardButtons(),
                      caixa->isModal(),
                      caixa->width()};
            QTest::keyClick(caixa, Qt::Key_Return);
            if (caixa->isVisible()) {
                vista->Vista = false; // Enter did not answer it
                caixa->done(0);
            }
        });
        vigia->start(0);
        return vista;
    }
    std::unique_ptr<QTimer> vigia;

    // A button's accelerator clicks it after a short animation.
    static bool Espera(const std::function<bool()>& condicao) {
        return QTest::qWaitFor(condicao, EsperaLonga);
    }
};

TEST_F(Calendario, AbreComHojeOUltimoResultadoECalculaComoPadrao) {
    calculo.ResDiasMulta = "116";
    Abre("10", " 6", " 0");
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Calendário"));
    EXPECT_EQ(janela->MonthCalendar1->selectedDate(), QDate(2026, 3, 15));
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("10"));
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral(" 6")); // the leading blank kept
    EXPECT_EQ(janela->Edit3->text(), QStringLiteral(" 0"));
    EXPECT_EQ(janela->MaskEdit1->Text(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(Foco(), janela->MaskEdit1);
    EXPECT_EQ(Termino(), DataVazia);
    EXPECT_EQ(Padrao(), janela->Button2);
}

TEST_F(Calendario, AbrirSemResultadoEsvaziaOsCamposDoPrazo) {
    janela->Edit1->setText(QStringLiteral("7"));
    janela->Edit3->setText(QStringLiteral("9"));
    Abre();
    for (TEdit* campo : {janela->Edit1, janela->Edit2, janela->Edit3})
        EXPECT_EQ(campo->text(), QString()) << campo->objectName().toStdString();
}

// One Calcula by Enter in the start field, from the opening state.
struct TCasoCalcula {
    const char* Nome;
    const char *Anos, *Meses, *Dias; // the last sentence result
    std::optional<QString> Inicio;   // typed over the start date; "" deletes it all
    QString Termino;                 // the end-date field afterwards
    bool FocoNoTermino;              // otherwise the focus stays in the start field
    friend void PrintTo(const TCasoCalcula& caso, std::ostream* saida) { *saida << caso.Nome; }
};

class CalculaPorEnter : public Calendario, public testing::WithParamInterface<TCasoCalcula> {};

TEST_P(CalculaPorEnter, MostraOTerminoOuErro) {
    const TCasoCalcula& caso = GetParam();
    Abre(caso.Anos, caso.Meses, caso.Dias);
    if (caso.Inicio && caso.Inicio->isEmpty())
        Tecla(Qt::Key_Delete); // the whole text was selected on opening
    else if (caso.Inicio)
        Digita(*caso.Inicio);
    Tecla(Qt::Key_Return);

    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(Termino(), caso.Termino);
    EXPECT_EQ(Mascara(), caso.Termino == Erro ? MascaraErro : MascaraData);
    EXPECT_EQ(Foco(), caso.FocoNoTermino ? static_cast<QWidget*>(janela->MaskEdit2)
                                         : static_cast<QWidget*>(janela->MaskEdit1));
    EXPECT_EQ(Padrao(), janela->Button1);
    EXPECT_EQ(saidas, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalculaPorEnter,
    testing::Values(
        // No result yet: the three conversions fail, so there is no term.
        TCasoCalcula{"NoResultYet", "", "", "", std::nullopt, Erro, true},
        // 15/03/2026 + 6 months + 10 years - 1 day; the day step is skipped for " 0".
        TCasoCalcula{"TenYearsSixMonths", "10", " 6", " 0", std::nullopt,
                     QStringLiteral("14/09/2036"), true},
        // A start typed over today's; the month step clamps to February's end.
        TCasoCalcula{"TypedStart", "0", "1", "0", QStringLiteral("31012020"),
                     QStringLiteral("28/02/2020"), true},
        // A refused term: "Erro!" under its own mask. The date rules themselves are the
        // engine's, tested there.
        TCasoCalcula{"NegativeDays", "", "", "-3", std::nullopt, Erro, true},
        // A start that is no date keeps the focus where Enter was pressed.
        TCasoCalcula{"ClearedStart", "1", "", "", QString(""), Erro, false}),
    [](const testing::TestParamInfo<TCasoCalcula>& info) { return info.param.Nome; });

TEST_F(Calendario, EnterCalculaEOutroEnterSai) {
    Abre("10", " 6", " 0");
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Termino(), QStringLiteral("14/09/2036"));
    Tecla(Qt::Key_Return); // now in the read-only end-date field, Sair the default
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(Termino(), DataVazia);
}

// Escape closes the window from any field as Sair does, the end date emptied; in the month
// calendar's year field it first gives up only the year typed, and the window stays.
TEST_F(Calendario, EscapeSaiComoSairMenosNoAnoDoCalendario) {
    const QList<QWidget*> campos{janela->MaskEdit1, janela->Edit2, janela->MaskEdit2};
    for (QWidget* campo : campos) {
        Abre("1");
        Tecla(Qt::Key_Return);
        ASSERT_EQ(Termino(), QStringLiteral("14/03/2027"));
        campo->setFocus();
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(Termino(), DataVazia);
    }
    EXPECT_EQ(saidas, 3);

    Abre("1");
    auto* botaoDoAno =
        janela->MonthCalendar1->findChild<QWidget*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* ano = janela->MonthCalendar1->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_NE(botaoDoAno, nullptr);
    ASSERT_NE(ano, nullptr);
    Clica(botaoDoAno);
    ASSERT_TRUE(QTest::qWaitFor([ano] { return ano->isVisible(); }, EsperaLonga));
    QTest::keyClick(ano, Qt::Key_Up);
    QTest::keyClick(ano, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([ano] { return !ano->isVisible(); }, EsperaLonga));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->MonthCalendar1->yearShown(), 2026);
    EXPECT_EQ(saidas, 3);
}

TEST_F(Calendario, ErroNoInicioEDepoisEnterSai) {
    Abre("1");
    Tecla(Qt::Key_Delete);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Termino(), Erro);
    ASSERT_EQ(Foco(), janela->MaskEdit1);
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(saidas, 1);
    // Emptied under the mask it had: eight blanks until the next Calcula.
    EXPECT_EQ(Termino(), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(Mascara(), MascaraErro);
}

TEST_F(Calendario, CalculoBomDepoisDeErroVoltaAMascaraDeData) {
    Abre();
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Termino(), Erro);
    Clica(janela->Edit3);
    Digita(QStringLiteral("5"));
    Clica(janela->Button2);
    EXPECT_EQ(Mascara(), MascaraData);
    EXPECT_EQ(Termino(), QStringLiteral("19/03/2026"));
    EXPECT_EQ(Foco(), janela->MaskEdit2);
}

TEST_F(Calendario, FecharPelaMolduraGuardaOTerminoESairOEsvazia) {
    Abre("1");
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Termino(), QStringLiteral("14/03/2027"));

    janela->windowHandle()->close(); // what the frame's close box asks for
    EXPECT_FALSE(janela->isVisible());
    Abre("1");
    EXPECT_EQ(Termino(), QStringLiteral("14/03/2027"));
    EXPECT_EQ(saidas, 0);

    Clica(janela->Button1);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(saidas, 1);
    Abre("1");
    EXPECT_EQ(Termino(), DataVazia);
}

TEST_F(Calendario, ReabrirAbertaRepoePrazoEInicioEGuardaOTermino) {
    Abre("1");
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Termino(), QStringLiteral("14/03/2027"));
    const QPoint lugar = janela->pos();
    Clica(janela->Edit1);
    Digita(QStringLiteral("99"));
    TForm3::DefineRelogio([] { return 2026y / April / 2d; });

    Abre("2", " 1", "");
    EXPECT_EQ(janela->pos(), lugar);
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral(" 1"));
    EXPECT_EQ(janela->Edit3->text(), QString());
    EXPECT_EQ(janela->MaskEdit1->Text(), QStringLiteral("02/04/2026"));
    EXPECT_EQ(janela->MonthCalendar1->selectedDate(), QDate(2026, 4, 2));
    EXPECT_EQ(Termino(), QStringLiteral("14/03/2027"));
    EXPECT_EQ(Foco(), janela->MaskEdit1);
    EXPECT_EQ(Padrao(), janela->Button2);
}

TEST_F(Calendario, PrimeiraAberturaCentralizaAsOutrasGuardamOLugar) {
    Abre("1");
    const QRect tela = janela->screen()->availableGeometry();
    const QRect externo(janela->frameGeometry().topLeft(), QSize(564, 437));
    EXPECT_LE((externo.center() - tela.center()).manhattanLength(), 1);

    janela->move(30, 40); // the user moves it, then leaves by Sair
    Clica(janela->Button1);
    Abre("1");
    EXPECT_EQ(janela->pos(), QPoint(30, 40));
}

TEST_F(Calendario, EnterNumBotaoComFocoApertaEsseBotao) {
    Abre("1");
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), janela->Button1);
    Tecla(Qt::Key_Return); // Calcula is the default, but Sair has the focus
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(saidas, 1);
}

TEST_F(Calendario, TabAlemDosBotoesMantemCalculaComoPadrao) {
    Abre("1");
    for (int i = 0; i < 3; ++i)
        Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), janela->Edit1);
    EXPECT_TRUE(janela->Button2->isDefault());
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Termino(), QStringLiteral("14/03/2027"));
    EXPECT_TRUE(janela->Button1->isDefault());
}

TEST_F(Calendario, AceleradoresApertamOsBotoes) {
    Abre("1");
    Tecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(Espera([this] { return Termino() == QStringLiteral("14/03/2027"); }));
    Tecla(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(Espera([this] { return !janela->isVisible(); }));
    EXPECT_EQ(saidas, 1);
}

// A conversion error ends Calcula with a message box; the end-date field keeps its
// date under the date mask, Sair stays the default and the focus stays on Calcula.
struct TCasoErro {
    const char* Nome;
    QString Inicio;
    QString Mensagem;
    friend void PrintTo(const TCasoErro& caso, std::ostream* saida) { *saida << caso.Nome; }
};

class ErroDeConversao : public Calendario, public testing::WithParamInterface<TCasoErro> {};

TEST_P(ErroDeConversao, MostraACaixaDeMensagemEDeixaOsCampos) {
    Abre("1");
    Clica(janela->Button2);
    ASSERT_EQ(Termino(), QStringLiteral("14/03/2027"));
    ASSERT_EQ(Foco(), janela->MaskEdit2);
    Tecla(Qt::Key_Tab); // round by the calendar into the start field
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), janela->MaskEdit1);
    Digita(GetParam().Inicio);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), janela->Button2);

    const auto caixa = RespondeCaixa();
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(caixa->Vista);
    EXPECT_EQ(caixa->Texto, GetParam().Mensagem);
    EXPECT_EQ(caixa->Titulo, TituloAplicacao());
    EXPECT_EQ(caixa->Icone, QMessageBox::Critical);
    EXPECT_EQ(caixa->Botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(caixa->Modal);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(Termino(), QStringLiteral("14/03/2027"));
    EXPECT_EQ(Mascara(), MascaraData);
    EXPECT_EQ(Foco(), janela->Button2);
    EXPECT_EQ(Padrao(), janela->Button1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ErroDeConversao,
    testing::Values(
        // Year typed as 2, blank, 2, 0: the pieces pass, the whole text does not.
        TCasoErro{"SplitYear", QStringLiteral("01022 20"),
                  QStringLiteral("'01/02/2 20' is not a valid date.")},
        // One year past 15/06/9999 leaves the calendar.
        TCasoErro{"PastYear9999", QStringLiteral("15069999"),
                  QStringLiteral("Invalid argument to date encode.")}),
    [](const testing::TestParamInfo<TCasoErro>& info) { return info.param.Nome; });

TEST_F(Calendario, ErroDeConversaoDepoisDeErroVoltaAMascaraDeData) {
    Abre("1");
    Tecla(Qt::Key_Delete);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Mascara(), MascaraErro);
    Tecla(Qt::Key_Home);
    Digita(QStringLiteral("01022 20"));
    const auto caixa = RespondeCaixa();
    Tecla(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(Espera([caixa] { return caixa->Vista; }));
    EXPECT_EQ(Mascara(), MascaraData);
    EXPECT_EQ(Foco(), janela->MaskEdit1);
}

TEST_F(Calendario, F1InAFieldAsksTheShellForHelp) {
    vereda::TShellRegistrador shell;
    vereda::DefineShell(&shell);
    Abre("1");
    struct TCaso {
        QWidget* Controle;
        std::size_t Pedidos;
    };
    const TCaso casos[] = {{janela->MaskEdit1, 1},     {janela->Edit1, 1},     {janela->Edit2, 1},
                           {janela->Edit3, 1},         {janela->MaskEdit2, 1}, {janela->Button2, 0},
                           {janela->MonthCalendar1, 0}};
    for (const TCaso& caso : casos) {
        shell.Pedidos.clear();
        caso.Controle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Foco(), Qt::Key_F1);
        ASSERT_EQ(shell.Pedidos.size(), caso.Pedidos) << caso.Controle->metaObject()->className();
        if (caso.Pedidos == 0)
            continue;
        EXPECT_EQ(shell.Pedidos[0].Dono, janela.get());
        EXPECT_EQ(shell.Pedidos[0].Verbo, QStringLiteral("open"));
        EXPECT_EQ(shell.Pedidos[0].Arquivo, QStringLiteral("hh.exe"));
        EXPECT_EQ(shell.Pedidos[0].Parametros,
                  QStringLiteral("vereda.chm::/index.html#calendario"));
    }
    vereda::DefineShell(nullptr);
}

TEST_F(Calendario, DisposicaoEOrdemDeTab) {
    Abre("1");
    EsperaLugares({{janela->MonthCalendar1, {124, 20, 209, 169}},
                   {janela->MaskEdit1, {254, 254, 78, 21}},
                   {janela->Button2, {358, 254, 72, 20}},
                   {janela->Button1, {364, 286, 61, 20}},
                   {janela->Edit1, {195, 208, 33, 21}},
                   {janela->Edit2, {299, 208, 33, 21}},
                   {janela->Edit3, {390, 208, 33, 21}},
                   {janela->MaskEdit2, {254, 280, 78, 21}},
                   {janela->Label1, {13, 215, 167, 13}},
                   {janela->Label4, {241, 215, 47, 13}},
                   {janela->Label5, {345, 215, 34, 13}},
                   {janela->Label2, {13, 260, 229, 13}},
                   {janela->Label3, {13, 286, 238, 13}}});

    EXPECT_EQ(janela->Button2->text(), QStringLiteral("&Calcula"));
    EXPECT_EQ(janela->Button1->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(janela->Label2->text(), QStringLiteral("Data do início do cumprimento da pena:"));
    EXPECT_EQ(janela->Label3->text(), QStringLiteral("Data do término do cumprimento da pena:"));
    EXPECT_EQ(janela->Edit1->maxLength(), 3);
    EXPECT_EQ(janela->Edit2->maxLength(), 2);
    EXPECT_EQ(janela->Edit3->maxLength(), 2);
    EXPECT_TRUE(janela->MaskEdit2->isReadOnly());

    // Tab goes round the eight controls; the labels are never reached.
    QWidget* const ordem[] = {janela->Button2,        janela->Button1,  janela->Edit1,
                              janela->Edit2,          janela->Edit3,    janela->MaskEdit2,
                              janela->MonthCalendar1, janela->MaskEdit1};
    for (QWidget* esperado : ordem) {
        Tecla(Qt::Key_Tab);
        QWidget* foco = Foco();
        EXPECT_TRUE(foco == esperado || foco->focusProxy() == esperado ||
                    esperado->isAncestorOf(foco))
            << "expected " << esperado->metaObject()->className() << ", got "
            << foco->metaObject()->className();
    }
}

TEST_F(Calendario, CadaControleTemNomeEOsCamposSeusRotulos) {
    Abre("1");
    const auto parte = [this](const char* nome) {
        return janela->MonthCalendar1->findChild<QWidget*>(QLatin1String(nome));
    };
    struct TNome {
        QWidget* controle;
        const char* nome;
        QLabel* rotulo;
    };
    const TNome nomes[] = {
        {janela->MaskEdit1, "Data de início", janela->Label2},
        {janela->MaskEdit2, "Data de término", janela->Label3},
        {janela->Edit1, "Anos", janela->Label1},
        {janela->Edit2, "Meses", janela->Label4},
        {janela->Edit3, "Dias", janela->Label5},
        {janela->Button2, "Calcula", nullptr},
        {janela->Button1, "Sair", nullptr},
        {janela->MonthCalendar1, "Calendário do mês", nullptr},
        {parte("qt_calendar_prevmonth"), "Mês anterior", nullptr},
        {parte("qt_calendar_nextmonth"), "Próximo mês", nullptr},
        {parte("qt_calendar_yearedit"), "Ano", nullptr},
        {parte("qt_calendar_calendarview"), "Dias do mês", nullptr},
        // The month and year buttons say which month and year they show.
        {parte("qt_calendar_monthbutton"), "março", nullptr},
        {parte("qt_calendar_yearbutton"), "2026", nullptr},
    };
    for (const auto& n : nomes) {
        ASSERT_NE(n.controle, nullptr) << n.nome;
        EXPECT_EQ(NomeAcessivel(n.controle), QString::fromUtf8(n.nome));
        EXPECT_EQ(RotuloAcessivel(n.controle), n.rotulo) << n.nome;
    }
    EXPECT_EQ(SemNomeAcessivel(janela.get()), QStringList());
    // A window of its own, which a reader names by its caption.
    QAccessibleInterface* janelaAcessivel = QAccessible::queryAccessibleInterface(janela.get());
    EXPECT_EQ(janelaAcessivel->role(), QAccessible::Window);
    EXPECT_EQ(janelaAcessivel->text(QAccessible::Name), QStringLiteral("Calendário"));
}

// Enter on the month calendar runs the default button, as it does from a field.
TEST_F(Calendario, EnterNoCalendarioDoMesExecutaOPadrao) {
    Abre("1");
    Tecla(Qt::Key_Backtab); // from the start date back to the month calendar
    ASSERT_TRUE(janela->MonthCalendar1->isAncestorOf(Foco()));
    const QDate mostrada = janela->MonthCalendar1->selectedDate();
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Termino(), QStringLiteral("14/03/2027"));
    EXPECT_EQ(Padrao(), janela->Button1);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->MonthCalendar1->selectedDate(), mostrada);
    Tecla(Qt::Key_Backtab); // back to it from the end date, the round the other way
    for (int i = 0; i < 6 && !janela->MonthCalendar1->isAncestorOf(Foco()); ++i)
        Tecla(Qt::Key_Backtab);
    ASSERT_TRUE(janela->MonthCalendar1->isAncestorOf(Foco()));
    Tecla(Qt::Key_Enter); // the keypad's Enter: Sair, the default now
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(saidas, 1);
}

// The conversion-error box is wide enough for its caption, the program's title, in the
// window manager's bold face with the frame's icon and buttons beside it.
TEST_F(Calendario, CaixaDeErroTemALarguraDoSeuTitulo) {
    Abre("1");
    Digita(QStringLiteral("15069999"));
    const auto caixa = RespondeCaixa();
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(caixa->Vista);
    QFont negrito = QApplication::font();
    negrito.setBold(true);
    const int titulo = QFontMetrics(negrito).horizontalAdvance(TituloAplicacao());
    EXPECT_GE(caixa->Largura, titulo + 100) << "título: " << titulo;
}

TEST(TextoDaExcecao, PoePontoFinalDepoisDeCaracteresQueVemDepoisDele) {
    const struct {
        QString Mensagem, Texto;
    } casos[] = {
        {QStringLiteral("Invalid argument to date encode"),
         QStringLiteral("Invalid argument to date encode.")},
        {QStringLiteral("ends in a digit 9"), QStringLiteral("ends in a digit 9.")},
        {QStringLiteral("ends in a slash /"), QStringLiteral("ends in a slash /.")},
        {QStringLiteral("acentuação"), QStringLiteral("acentuação.")},
        {QStringLiteral("already."), QStringLiteral("already.")},
        {QStringLiteral("quoted '01/02/2 20'"), QStringLiteral("quoted '01/02/2 20'")},
        {QStringLiteral("bracketed (5)"), QStringLiteral("bracketed (5)")},
        {QStringLiteral("dash -"), QStringLiteral("dash -")},
        {QString(), QString()},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoDaExcecao(caso.Mensagem), caso.Texto) << caso.Mensagem.toStdString();
}

} // namespace
