#include "janela_ferramenta.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "acessivel.h"
#include "ajuda.h"
#include "area_transferencia.h"
#include "contexto_ajuda.h"
#include "fontes.h"
#include "maskedit.h"

namespace {

qint64 AreaComum(const QRect& a, const QRect& b) {
    const QRect comum = a.intersected(b);
    return comum.isEmpty() ? 0 : qint64(comum.width()) * comum.height();
}

// Hiding fields counts first; hiding the rest of the main window only between equals.
std::pair<qint64, qint64> Custo(const QRect& janela, const QRect& vizinha,
                                const std::vector<TZona>& zonas) {
    qint64 campos = 0;
    for (const TZona& zona : zonas)
        campos += AreaComum(janela, zona.Area) * zona.Peso;
    return {campos, AreaComum(janela, vizinha)};
}

int DentroDe(int inicio, int tamanho, int minimo, int maximo) {
    return std::max(minimo, std::min(inicio, maximo - tamanho + 1));
}

// The list a choice box opened (or any other popup, a completer's) closes; its choice stays
// as it was. False when none is open.
bool FechaListaAberta() {
    QWidget* lista = QApplication::activePopupWidget();
    if (!lista)
        return false;
    if (auto* escolha = qobject_cast<QComboBox*>(lista->parentWidget()))
        escolha->hidePopup();
    else
        lista->close();
    return true;
}

} // namespace

QPoint PosicaoPrimeiraAbertura(const QSize& tamanho, const QRect& vizinha, const QRect& tela,
                               const std::vector<TZona>& zonas) {
    QRect janela(QPoint(), tamanho);
    janela.moveCenter(tela.center());
    if (!vizinha.isValid())
        return janela.topLeft();
    const int w = tamanho.width(), h = tamanho.height();
    // Beside on the right, beside on the left, against either edge of the screen, then above
    // and below; each at the neighbour's height, the screen's top and its bottom. The first
    // of the cheapest wins, so a side with room beats everything else.
    const int xs[] = {vizinha.right() + 1, vizinha.left() - w, tela.right() - w + 1, tela.left(),
                      vizinha.left()};
    const int ys[] = {vizinha.top(), tela.top(), tela.bottom() - h + 1, vizinha.top() - h,
                      vizinha.bottom() + 1};
    std::pair<qint64, qint64> melhor{-1, -1};
    for (int x : xs)
        for (int y : ys) {
            const QRect lugar(QPoint(DentroDe(x, w, tela.left(), tela.right()),
                                     DentroDe(y, h, tela.top(), tela.bottom())),
                              tamanho);
            const auto custo = Custo(lugar, vizinha, zonas);
            if (melhor.first < 0 || custo < melhor) {
                melhor = custo;
                janela = lugar;
            }
        }
    return janela.topLeft();
}

TJanelaFerramenta::TJanelaFerramenta(const QString& titulo, const QString& secaoAjuda)
    : QWidget(nullptr, Qt::Window), secao(secaoAjuda) {
    setWindowTitle(titulo);
    setAccessibleName(titulo);
    setFont(FonteJanela(11)); // the fields' face; labels and buttons are bold and taller
    DefineContextoAjuda(this, ContextoJanela);
    // Escape closes from anywhere in the window, before a field would take it to undo its
    // typing: an answer shown would otherwise no longer match the fields. An Escape that an
    // open list of the window heard first closes the list alone, as in every dialog.
    auto* fecha = new QAction(this);
    fecha->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(fecha);
    connect(fecha, &QAction::triggered, this, [this] {
        const bool daLista = escapeNaLista;
        escapeNaLista = false;
        if (!FechaListaAberta() && !daLista)
            close();
    });
    qApp->installEventFilter(this);
    // F1 wherever the focus is; a held F1 repeats its key-down, and only the press launches.
    auto* ajuda = new QAction(this);
    ajuda->setShortcut(QKeySequence(Qt::Key_F1));
    ajuda->setAutoRepeat(false);
    addAction(ajuda);
    connect(ajuda, &QAction::triggered, this,
            [this] { LancaAjudaNaSecao(this, SecaoAjuda(QApplication::focusWidget())); });
}

void TJanelaFerramenta::DefineMemoria(vereda::TMemoria* nova) {
    memoria = nova;
    MemoriaDefinida();
}

void TJanelaFerramenta::DefineSecaoAjuda(QWidget* controle, const QString& secao) {
    ::DefineSecaoAjuda(controle, secao);
}

// The nearest section set on the control or a widget that holds it; else the window's.
QString TJanelaFerramenta::SecaoAjuda(const QWidget* controle) const {
    for (const QWidget* w = controle; w && w != this; w = w->parentWidget()) {
        const QVariant propria = w->property(PropriedadeSecaoAjuda);
        if (propria.isValid())
            return propria.toString();
    }
    return secao;
}

QStatusBar* TJanelaFerramenta::LinhaStatus() {
    if (!linhaStatus) {
        linhaStatus = new QStatusBar(this);
        linhaStatus->setSizeGripEnabled(false);
        linhaStatus->setAccessibleName(QStringLiteral("Mensagens"));
    }
    return linhaStatus;
}

void TJanelaFerramenta::Abre(const TAbertura& abertura) {
    QWidget* foco = abertura.Origem ? abertura.Origem : QApplication::focusWidget();
    if (foco && foco->window() != this)
        origem = foco->window();
    Prepara(abertura);
    if (!jaMostrada)
        Posiciona(abertura);
    jaMostrada = true;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    PrimeiroFoco();
}

// The first opening only: afterwards the window reopens where it was left.
void TJanelaFerramenta::Posiciona(const TAbertura& abertura) {
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (tela)
        move(PosicaoPrimeiraAbertura(frameGeometry().size(), abertura.Vizinha,
                                     tela->availableGeometry(), abertura.Zonas));
}

QLabel* TJanelaFerramenta::CriaRotulo(const QString& texto, int pixels) {
    auto* rotulo = new QLabel(texto, this);
    rotulo->setFont(FonteJanela(pixels, true));
    return rotulo;
}

QPushButton* TJanelaFerramenta::CriaBotao(const char* legenda) {
    auto* botao = new QPushButton(QString::fromUtf8(legenda), this);
    botao->setFont(FonteJanela(12, true));
    botao->setMinimumWidth(72);
    return botao;
}

void TJanelaFerramenta::LigaFechar(QPushButton* botao) {
    connect(botao, &QPushButton::clicked, this, &QWidget::close);
}

void TJanelaFerramenta::DefineCalcula(QPushButton* botao) {
    padrao = TBotaoPadrao{botao};
    padrao.Define(botao);
}

QPlainTextEdit* TJanelaFerramenta::CriaAreaResposta(int linhas, const QString& nomeAcessivel) {
    resposta = new QPlainTextEdit(this);
    resposta->setReadOnly(true);
    resposta->setTabChangesFocus(true);
    resposta->setFocusPolicy(Qt::ClickFocus); // the mouse can select in it; Tab passes it by
    resposta->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The longest answer fits whole: no scroll bars.
    resposta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resposta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every line whole, with the frame and the document's margin around them.
    const int margens = 2 * (resposta->frameWidth() + int(resposta->document()->documentMargin()));
    const int linha = resposta->fontMetrics().lineSpacing() + 1;
    resposta->setFixedHeight(linhas * linha + margens);
    resposta->setAccessibleName(nomeAcessivel);
    NomeiaRolagens(resposta);
    return resposta;
}

// Qt tells screen readers of a text that changes; the same answer again changes nothing, and
// is told here as the whole text taken out and put back, so that each command is heard once.
void TJanelaFerramenta::MostraResposta(const QString& texto) {
    if (resposta) {
        const bool igual = resposta->toPlainText() == texto;
        resposta->setPlainText(texto);
        if (igual) {
            QAccessibleTextUpdateEvent evento(resposta, 0, texto, texto);
            QAccessible::updateAccessibility(&evento);
        }
    }
    PoeNaAreaDeTransferencia(texto);
}

void TJanelaFerramenta::Informa(const QString& mensagem) {
    QStatusBar* linha = LinhaStatus();
    linha->showMessage(mensagem);
    linha->setAccessibleDescription(mensagem);
    QAccessibleEvent evento(linha, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evento);
}

void TJanelaFerramenta::Recusa(const QString& mensagem, QWidget* campo) {
    Informa(mensagem);
    PoeNaAreaDeTransferencia(mensagem);
    if (!campo)
        return;
    campo->setFocus();
    if (auto* mascara = qobject_cast<TMaskEdit*>(campo))
        mascara->SelectAll();
    else if (auto* texto = qobject_cast<QLineEdit*>(campo))
        texto->selectAll();
}

// Qt's choice box closes its list as soon as it is asked whether it takes Escape, and lets the
// window's shortcut have the key all the same: that key is marked here, as the list is asked,
// for the shortcut to know it, and forgotten once the key has been handled.
bool TJanelaFerramenta::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::ShortcutOverride && objeto->isWidgetType() &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Cancel)) {
        const QWidget* lista = static_cast<QWidget*>(objeto)->window();
        const QWidget* dono = lista->parentWidget();
        if (lista->windowType() == Qt::Popup && dono && dono->window() == this) {
            escapeNaLista = true;
            QTimer::singleShot(0, this, [this] { escapeNaLista = false; });
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TJanelaFerramenta::keyPressEvent(QKeyEvent* evento) {
    if (!padrao.Executa(evento))
        QWidget::keyPressEvent(evento);
}

// The window that had the focus is activated while this one still is the active one, so that
// hiding it leaves nothing for the platform to activate in between; Fechada is told once the
// window is hidden.
void TJanelaFerramenta::closeEvent(QCloseEvent* evento) {
    QWidget::closeEvent(evento);
    if (!evento->isAccepted())
        return;
    DevolveFoco();
    hide();
    emit Fechada();
}

void TJanelaFerramenta::DevolveFoco() {
    if (!origem)
        return;
    origem->activateWindow();
    if (QWidget* campo = origem->focusWidget())
        campo->setFocus();
}
