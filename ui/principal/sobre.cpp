#include "sobre.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

#include "comum/ajuda.h"
#include "comum/aplicacao.h"
#include "comum/contexto_ajuda.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"
#include "execucao/execucao_texto.h"
#include "execucao/perfil_crime.h"
#include "recursos.h"
#include "shell.h"
#include "vereda_config.h"

namespace {

// A panel framed by a lowered outer bevel and a raised inner one, one pixel each.
class TPainel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        qDrawShadePanel(&pintor, rect(), palette(), true, 1);
        qDrawShadePanel(&pintor, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QLatin1String(nome));
    rotulo->setTextFormat(Qt::PlainText); // keeps the leading blanks of Label1
    rotulo->move(x, y);
    rotulo->adjustSize();
    return rotulo;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setGeometry(lugar);
    return botao;
}

QString TextoCorreio() {
    return QStringLiteral("mailto:") + QStringLiteral(VEREDA_EMAIL) + QStringLiteral("?subject=") +
           QStringLiteral("Contato com o autor") + QStringLiteral("&body=");
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Sobre..."));
    setFixedSize(306, 213);
    setFont(FonteJanela(11));
    MontaPainel();
    MontaBotoes();
    LigaEventos();
}

void TAboutBox::MontaPainel() {
    Panel1 = new TPainel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The frame whole inside the box, the same margin on either side, and wide enough for the
    // program's name, which starts at 62 and is the widest text inside it.
    Panel1->setGeometry(5, 8, 296, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 28, 32, 31);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(vereda::Icone(vereda::ImagemPrograma()).pixmap(QSize(32, 32)));
    ProgramIcon->setAccessibleName(QStringLiteral("Ícone do Vereda"));

    ProductName = Rotulo(Panel1, "ProductName", TituloAplicacao(), 62, 23);
    Version =
        Rotulo(Panel1, "Version",
               QStringLiteral("Versão ") + QStringLiteral(VEREDA_VERSAO) + QStringLiteral(" BETA"),
               104, 54);
    Label1 = Rotulo(Panel1, "Label1", QStringLiteral("        (para Linux e Windows)"), 24, 72);
    Copyright =
        Rotulo(Panel1, "Copyright", QStringLiteral("Copyright © o autor do Vereda"), 54, 93);
    // Centred under the name: a later law may change what the calculators apply
    // (perfil_crime.h).
    const QString conferida = QString::fromStdString(
        vereda::TextoData(std::chrono::sys_days{vereda::LegislacaoConferidaAte}));
    Legislacao = Rotulo(Panel1, "Legislacao",
                        QStringLiteral("Legislação conferida até ") + conferida, 0, 38);
    Legislacao->move(ProductName->geometry().center().x() - Legislacao->width() / 2, 38);
    Legislacao->setAccessibleName(Legislacao->text());
}

void TAboutBox::MontaBotoes() {
    BrowseURL1 = new QAction(QStringLiteral("Site do Autor"), this);
    BrowseURL1->setObjectName(QStringLiteral("BrowseURL1"));
    BrowseURL1->setToolTip(QStringLiteral("Visite o Site do Autor na Internet"));
    Button1 = Botao(Panel1, "Button1", BrowseURL1->text(), {104, 111, 72, 20});

    // Never seen (no height), but first in the tab order: it holds the focus, and so F1.
    MaskEdit1 = new TMaskEdit(QStringLiteral("999;1; "), Panel1);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMinimumSize(0, 0);
    MaskEdit1->setGeometry(239, 120, 33, 0);
    DefineContextoAjuda(MaskEdit1, ContextoSobre);
    // The focus starts here: a screen reader says what has opened.
    MaskEdit1->setAccessibleName(QStringLiteral("Sobre o Vereda"));

    Button3 = Botao(Panel1, "Button3", QStringLiteral(VEREDA_EMAIL), {59, 137, 169, 20});
    Button3->setToolTip(QStringLiteral("Envie e-mail ao Autor..."));

    OKButton = Botao(this, "OKButton", QStringLiteral("OK"), {111, 180, 75, 25});
    OKButton->setDefault(true);

    setTabOrder(MaskEdit1, Button1);
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, OKButton);
    MaskEdit1->setFocus();
}

void TAboutBox::LigaEventos() {
    connect(BrowseURL1, &QAction::triggered, this, &TAboutBox::BrowseURL1Execute);
    connect(Button1, &QPushButton::clicked, BrowseURL1, &QAction::trigger);
    connect(Button3, &QPushButton::clicked, this, &TAboutBox::Button3Click);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(MaskEdit1, &TMaskEdit::KeyDown, this, &TAboutBox::FormKeyDown);
}

void TAboutBox::FormKeyDown(int tecla, Qt::KeyboardModifiers, bool repeticao) {
    AjudaNaTecla(this, sender(), tecla, repeticao);
}

void TAboutBox::Button3Click() {
    vereda::Shell().ShellExecuteA(nullptr, QStringLiteral("open"), TextoCorreio(), QString(),
                                  QString(), vereda::MostraNormal);
}

// The toolkit's browse action: the address goes to the shell with its default verb.
void TAboutBox::BrowseURL1Execute() {
    vereda::Shell().ShellExecuteA(nullptr, QString(), QStringLiteral(VEREDA_SITE), QString(),
                                  QString(), vereda::MostraNormal);
}

// No button has the cancel role: Escape leaves the box open. The close box still closes it.
void TAboutBox::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
