#include "calendario.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCalendarWidget>
#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>

#include "caso/limites_caso.h"
#include "comum/acessivel.h"
#include "comum/ajuda.h"
#include "comum/aplicacao.h"
#include "comum/contexto_ajuda.h"
#include "comum/edit.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "comum/padrao.h"
#include "sentenca/calculo.h"
#include "sentenca/termino.h"

namespace {

const QString MascaraData = QStringLiteral("!99/99/9999;1;_");
// Wide enough for "Erro!"; while it is up the end-date field holds no date.
const QString MascaraErro = QStringLiteral("cccccccc;1; ");
const QString TextoErro = QStringLiteral("Erro!");

// The window's outer size. Before the window manager has framed the window Qt knows only
// the client area, so the first size assumes an ordinary sizeable frame (8-pixel borders
// and a 23-pixel caption) and the first showing corrects it once the real frame is known.
constexpr QSize TamanhoExterno(564, 437);
constexpr QMargins MolduraPresumida(8, 31, 8, 8);

std::chrono::year_month_day HojeDoSistema() {
    const QDate hoje = QDate::currentDate();
    return std::chrono::year{hoje.year()} / hoje.month() / hoje.day();
}

std::function<std::chrono::year_month_day()>& Relogio() {
    static std::function<std::chrono::year_month_day()> relogio = HojeDoSistema;
    return relogio;
}

QDate ParaQDate(std::chrono::year_month_day data) {
    return QDate(int(data.year()), int(unsigned(data.month())), int(unsigned(data.day())));
}

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

// Labels and buttons are bold and a pixel taller than the fields.
QFont FonteNegrito() {
    return FonteJanela(11, true);
}

QLabel* CriaRotulo(const QString& texto, QWidget* janela) {
    auto* rotulo = new QLabel(texto, janela);
    rotulo->setFont(FonteNegrito());
    return rotulo;
}

QPushButton* CriaBotao(const QString& texto, QWidget* janela) {
    auto* botao = new QPushButton(texto, janela);
    botao->setFont(FonteNegrito());
    return botao;
}

TEdit* CriaCampo(int tamanhoMaximo, QWidget* janela) {
    auto* campo = new TEdit(janela);
    campo->setMaxLength(tamanhoMaximo);
    return campo;
}

// A top-level plain widget is a "client area" to assistive technology. The calendar is a
// window of its own, which a screen reader announces by its caption when it opens.
QAccessibleInterface* InterfaceDaJanela(const QString& classe, QObject* objeto) {
    if (classe == QLatin1String("TForm3") && objeto->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm3::TForm3(const vereda::TCalculo& calculo, QWidget* parent)
    : QWidget(parent, Qt::Window), calculo(calculo) {
    QAccessible::installFactory(InterfaceDaJanela); // once: Qt keeps each factory once
    setWindowTitle(QStringLiteral("Calendário"));
    setFont(FonteJanela(10));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
    setPalette(paleta);
    setAutoFillBackground(true);
    resize(TamanhoExterno.shrunkBy(MolduraPresumida));
    CriaControles();
    PosicionaControles();
    DefineOrdemTab();
    LigaEventos();
    DefineContextosAjuda();
    DefineNomesAcessiveis();
    DefineEscape();
    padrao = TBotaoPadrao{Button1, Button2};
}

// Escape closes as Sair does, from anywhere in the window, as every tool window closes: before
// a field would take it to undo its typing, so that an end date shown never outlives its
// inputs. In the month calendar's year field it only gives up the year typed, as Qt's own
// calendar does.
void TForm3::DefineEscape() {
    auto* fecha = new QAction(this);
    fecha->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(fecha);
    connect(fecha, &QAction::triggered, this, [this, fecha] {
        auto* ano = MonthCalendar1->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit"));
        if (!ano || !ano->isVisible()) {
            Button1Click();
            return;
        }
        // The key goes to the calendar itself, this shortcut out of the way meanwhile.
        fecha->setEnabled(false);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(MonthCalendar1, &escape);
        fecha->setEnabled(true);
    });
}

void TForm3::DefineRelogio(std::function<std::chrono::year_month_day()> hoje) {
    Relogio() = hoje ? std::move(hoje) : HojeDoSistema;
}

void TForm3::CriaControles() {
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The program speaks Portuguese whatever the system's language.
    MonthCalendar1->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    MaskEdit1 = new TMaskEdit(MascaraData, this);
    Button2 = CriaBotao(QStringLiteral("&Calcula"), this);
    Button1 = CriaBotao(QStringLiteral("&Sair"), this);
    // As wide as a case keeps them, so that a case gives back what the fields held.
    Edit1 = CriaCampo(int(vereda::MaximoAnosCalendario), this);
    Edit2 = CriaCampo(int(vereda::MaximoMesesCalendario), this);
    Edit3 = CriaCampo(int(vereda::MaximoDiasCalendario), this);
    MaskEdit2 = new TMaskEdit(MascaraData, this);
    MaskEdit2->SetReadOnly(true);
    Label1 = CriaRotulo(QStringLiteral("Pena a ser cumprida - ANOS:"), this);
    Label2 = CriaRotulo(QStringLiteral("Data do início do cumprimento da pena:"), this);
    Label3 = CriaRotulo(QStringLiteral("Data do término do cumprimento da pena:"), this);
    Label4 = CriaRotulo(QStringLiteral("MESES:"), this);
    Label5 = CriaRotulo(QStringLiteral("DIAS:"), this);
}

void TForm3::PosicionaControles() {
    MonthCalendar1->setGeometry(124, 20, 209, 169);
    MaskEdit1->setGeometry(254, 254, 78, 21);
    Button2->setGeometry(358, 254, 72, 20);
    Button1->setGeometry(364, 286, 61, 20);
    Edit1->setGeometry(195, 208, 33, 21);
    Edit2->setGeometry(299, 208, 33, 21);
    Edit3->setGeometry(390, 208, 33, 21);
    MaskEdit2->setGeometry(254, 280, 78, 21);
    Label1->setGeometry(13, 215, 167, 13);
    Label4->setGeometry(241, 215, 47, 13);
    Label5->setGeometry(345, 215, 34, 13);
    Label2->setGeometry(13, 260, 229, 13);
    Label3->setGeometry(13, 286, 238, 13);
}

void TForm3::DefineOrdemTab() {
    QWidget* const ordem[] = {MonthCalendar1, MaskEdit1, Button2, Button1,
                              Edit1,          Edit2,     Edit3,   MaskEdit2};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TForm3::DefineContextosAjuda() {
    DefineContextoAjuda(this, ContextoJanela);
    QWidget* const campos[] = {MaskEdit1, Button2, Edit1, Edit2, Edit3, MaskEdit2};
    for (QWidget* controle : campos)
        DefineContextoAjuda(controle, ContextoCalendario);
}

void TForm3::DefineNomesAcessiveis() {
    NomeiaCampo(MaskEdit1, QStringLiteral("Data de início"), Label2);
    NomeiaCampo(MaskEdit2, QStringLiteral("Data de término"), Label3);
    NomeiaCampo(Edit1, QStringLiteral("Anos"), Label1);
    NomeiaCampo(Edit2, QStringLiteral("Meses"), Label4);
    NomeiaCampo(Edit3, QStringLiteral("Dias"), Label5);
    NomeiaPartesDoCalendario();
}

// The month calendar's own parts carry no names of their own: its arrows, the year field
// that its year button opens, and the table of days. The month and year buttons say what
// they show; their descriptions say what they are.
void TForm3::NomeiaPartesDoCalendario() {
    MonthCalendar1->setAccessibleName(QStringLiteral("Calendário do mês"));
    const struct {
        const char* parte;
        const char* nome;
        const char* descricao;
    } partes[] = {
        {"qt_calendar_prevmonth", "Mês anterior", nullptr},
        {"qt_calendar_nextmonth", "Próximo mês", nullptr},
        {"qt_calendar_monthbutton", nullptr, "Mês mostrado"},
        {"qt_calendar_yearbutton", nullptr, "Ano mostrado"},
        {"qt_calendar_yearedit", "Ano", nullptr},
        {"qt_calendar_calendarview", "Dias do mês", nullptr},
    };
    for (const auto& p : partes) {
        auto* parte = MonthCalendar1->findChild<QWidget*>(QLatin1String(p.parte));
        if (parte == nullptr)
            continue;
        if (p.nome)
            parte->setAccessibleName(QString::fromUtf8(p.nome));
        if (p.descricao)
            parte->setAccessibleDescription(QString::fromUtf8(p.descricao));
    }
    // Enter on the table of days runs the window's default button, as from a field; the
    // table would otherwise take it as choosing the day.
    if (auto* dias =
            MonthCalendar1->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")))
        dias->installEventFilter(this);
}

void TForm3::LigaEventos() {
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    for (TMaskEdit* campo : {MaskEdit1, MaskEdit2})
        connect(campo, &TMaskEdit::KeyDown, this, &TForm3::FormKeyDown);
    for (TEdit* campo : {Edit1, Edit2, Edit3})
        connect(campo, &TEdit::KeyDown, this, &TForm3::FormKeyDown);
}

void TForm3::Abre() {
    const QDate hoje = ParaQDate(Relogio()());
    MonthCalendar1->setSelectedDate(hoje);
    MonthCalendar1->setCurrentPage(hoje.year(), hoje.month());
    MostraJanela();
    PreencheTermo();
    DefineSeparadorData(QLatin1Char('/'));
    MaskEdit1->SetText(Texto(vereda::DataParaTexto(std::chrono::sys_days{Relogio()()})));
    MaskEdit1->setFocus();
}

// Centred on the screen the first time; afterwards the window reopens where it was left.
void TForm3::MostraJanela() {
    if (!jaMostrada) {
        const QRect tela =
            (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        move(tela.center() - QPoint(TamanhoExterno.width() / 2, TamanhoExterno.height() / 2));
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    jaMostrada = true;
    AjustaMoldura();
}

// Once the window manager has told Qt the frame (on X11 only after the window was mapped,
// with the move that makes room for the frame), the client area is sized so that the
// outer size is the designed one. Later resizes are the user's.
void TForm3::AjustaMoldura() {
    if (!jaMostrada || molduraAjustada || frameGeometry().size() == size())
        return;
    molduraAjustada = true;
    resize(size() + TamanhoExterno - frameGeometry().size());
}

void TForm3::moveEvent(QMoveEvent* evento) {
    QWidget::moveEvent(evento);
    AjustaMoldura();
}

// The term of the last sentence result, as the result texts stand (leading blanks kept).
void TForm3::PreencheTermo() {
    const bool haResultado =
        !calculo.ResAnos.empty() || !calculo.ResMeses.empty() || !calculo.ResDias.empty();
    Edit1->setText(haResultado ? Texto(calculo.ResAnos) : QString());
    Edit2->setText(haResultado ? Texto(calculo.ResMeses) : QString());
    Edit3->setText(haResultado ? Texto(calculo.ResDias) : QString());
}

void TForm3::CalculaPadrao() {
    PoliticaEnter(TMomentoEnter::Abertura);
}

// What Enter presses from a field, in one place. A focused button always takes Enter
// itself; otherwise the default does:
// - after each opening, Calcula, so that one Enter gives the end date;
// - after each Calcula, whatever its outcome, Sair, so that a second Enter closes.
void TForm3::PoliticaEnter(TMomentoEnter momento) {
    padrao.Define(momento == TMomentoEnter::Abertura ? Button2 : Button1);
}

bool TForm3::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && padrao.Executa(static_cast<QKeyEvent*>(evento)))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

void TForm3::keyPressEvent(QKeyEvent* evento) {
    if (!padrao.Executa(evento))
        QWidget::keyPressEvent(evento);
}

void TForm3::Button2Click() {
    MaskEdit2->SetEditMask(MascaraData);
    PoliticaEnter(TMomentoEnter::CalculoFeito);
    const int anoAtual = int(Relogio()().year());
    const vereda::TTermino termino =
        vereda::CalculaTermino(MaskEdit1->Text().toStdString(), Edit1->text().toStdString(),
                               Edit2->text().toStdString(), Edit3->text().toStdString(), anoAtual);
    // The date arithmetic's own errors get the general error box, leaving the end date under
    // the date mask and the focus where it was.
    if (termino.Resultado == vereda::rtErroConversao) {
        MostraExcecao(vereda::ErroConversao(termino.Mensagem));
        return;
    }
    MostraTermino(termino);
    if (memoria)
        memoria->Registra(vereda::TTerminoMemoria{{}, termino}); // only rtCalculado is a line
}

void TForm3::MostraTermino(const vereda::TTermino& termino) {
    const QString antes = MaskEdit2->text();
    switch (termino.Resultado) {
    case vereda::rtInicioInvalido:
        MostraErro();
        break;
    case vereda::rtSemPrazo:
        MostraErro();
        MaskEdit2->setFocus();
        break;
    case vereda::rtErroConversao: // Button2Click shows it in the error box
        break;
    case vereda::rtCalculado:
        DefineSeparadorData(QLatin1Char('/'));
        MaskEdit2->SetText(Texto(termino.TextoData));
        MaskEdit2->setFocus();
        break;
    }
    AnunciaTexto(MaskEdit2, antes);
}

void TForm3::MostraErro() {
    MaskEdit2->SetEditMask(MascaraErro);
    MaskEdit2->SetText(TextoErro);
}

void TForm3::Button1Click() {
    hide();
    MaskEdit2->Clear();
    emit Saiu();
}

void TForm3::FormKeyDown(int tecla, Qt::KeyboardModifiers, bool repeticao) {
    AjudaNaTecla(this, sender(), tecla, repeticao);
}
