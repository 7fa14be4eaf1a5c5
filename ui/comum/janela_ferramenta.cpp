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
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "acessivel.h"
#include "ajuda.h"
#include "area_transferencia.h"
#include "caso/caso.h"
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

// What the frame adds around a window's own rectangle.
QMargins MargensDe(const QWidget& janela) {
    const QRect quadro = janela.frameGeometry(), dentro = janela.geometry();
    return {dentro.left() - quadro.left(), dentro.top() - quadro.top(),
            quadro.right() - dentro.right(), quadro.bottom() - dentro.bottom()};
}

// The answer area: `linhas` lines high as designed; when its window lets it scroll, it may be
// made as short as a few lines.
class TAreaResposta : public QPlainTextEdit {
public:
    TAreaResposta(int linhas, QWidget* pai) : QPlainTextEdit(pai), linhas(linhas) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    }
    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), Altura(linhas)}; }
    QSize minimumSizeHint() const override {
        const bool rola = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        return {QPlainTextEdit::minimumSizeHint().width(),
                Altura(rola ? std::min(linhas, LinhasMinimas) : linhas)};
    }

private:
    static constexpr int LinhasMinimas = 4;
    int linhas;
    // Every line whole, with the frame and the document's margin around them.
    int Altura(int n) const {
        const int margens = 2 * (frameWidth() + int(document()->documentMargin()));
        return n * (fontMetrics().lineSpacing() + 1) + margens;
    }
};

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

QRect DentroDaTela(const QRect& janela, const QRect& tela) {
    QRect dentro(janela.topLeft(), janela.size().boundedTo(tela.size()));
    dentro.moveTo(DentroDe(dentro.left(), dentro.width(), tela.left(), tela.right()),
                  DentroDe(dentro.top(), dentro.height(), tela.top(), tela.bottom()));
    return dentro;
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
    if (!mantemEntradas)
        Prepara(abertura);
    mantemEntradas = false;
    if (!jaMostrada)
        Posiciona(abertura);
    else
        MantemNaTela();
    if (!jaMostrada)
        comoAberta = Entradas();
    jaMostrada = true;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    PrimeiroFoco();
}

std::string TJanelaFerramenta::Entradas() const {
    vereda::TCaso caso;
    GuardaNoCaso(caso.Janelas);
    return vereda::EscreveCaso(caso);
}

bool TJanelaFerramenta::TemEntradas() const {
    if (deUmCaso)
        return true;
    return jaMostrada && Entradas() != comoAberta;
}

// The first opening only: afterwards the window reopens where it was left. The designed size
// (the layout's, or the one the window set) fits the screen's free area with the frame;
// the layout's own minimum still rules, and is small enough for any screen it is meant for.
void TJanelaFerramenta::Posiciona(const TAbertura& abertura) {
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    ensurePolished(); // the style's sizes, as showing would give them
    const QSize desenhado = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    if (!tela) {
        resize(desenhado);
        return;
    }
    const QRect area = tela->availableGeometry();
    const QMargins moldura = Moldura();
    resize(desenhado.boundedTo(area.size().shrunkBy(moldura)));
    move(PosicaoPrimeiraAbertura(size().grownBy(moldura), abertura.Vizinha, area, abertura.Zonas));
}

// A window left where the screen no longer shows it whole (another screen, another scale)
// comes back onto it.
void TJanelaFerramenta::MantemNaTela() {
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QMargins moldura = Moldura();
    const QRect quadro(pos(), size().grownBy(moldura));
    const QRect dentro = DentroDaTela(quadro, tela->availableGeometry());
    if (dentro == quadro)
        return;
    resize(dentro.size().shrunkBy(moldura));
    move(dentro.topLeft());
}

// The frame this window has, or, before its first showing, the one the main window has:
// the desktop draws the same around every window of the program.
QMargins TJanelaFerramenta::Moldura() const {
    if (windowHandle() && frameGeometry() != geometry())
        return MargensDe(*this);
    for (const QWidget* janela : QApplication::topLevelWidgets())
        if (janela != this && janela->isVisible() && janela->windowType() == Qt::Window &&
            janela->frameGeometry() != janela->geometry())
            return MargensDe(*janela);
    return {};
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
    resposta = new TAreaResposta(linhas, this);
    resposta->setReadOnly(true);
    resposta->setTabChangesFocus(true);
    resposta->setFocusPolicy(Qt::ClickFocus); // the mouse can select in it; Tab passes it by
    resposta->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The longest answer fits whole: no scroll bars.
    resposta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resposta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resposta->setAccessibleName(nomeAcessivel);
    NomeiaRolagens(resposta);
    return resposta;
}

void TJanelaFerramenta::PoeFim(QVBoxLayout* tudo, QPushButton* calcula, QPushButton* fechar) {
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(calcula);
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    auto* rotulo = CriaRotulo(QStringLiteral("Resultado:"));
    rotulo->setBuddy(resposta);
    rotulo->setAccessibleName(QStringLiteral("Rótulo do resultado"));
    tudo->addLayout(botoes);
    tudo->addWidget(rotulo);
    tudo->addWidget(resposta);
    tudo->addWidget(LinhaStatus());
}

namespace {

// A scroll area that asks for room to show its whole content, so that a window's first size
// shows every row the screen has room for; the window's cap at the screen still holds, and
// the area may shrink to its minimum. Qt's own hint stops at a few dozen lines of text.
class TRolagem : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget())
            return QScrollArea::sizeHint();
        const int moldura = 2 * frameWidth();
        return widget()->sizeHint() +
               QSize(verticalScrollBar()->sizeHint().width() + moldura, moldura);
    }
};

} // namespace

QScrollArea* TJanelaFerramenta::CriaRolagem(QWidget* conteudo, const QString& nomeAcessivel,
                                            int alturaMinima) {
    auto* rolagem = new TRolagem(this);
    rolagem->setWidget(conteudo);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Nothing is cut at the right, with room for the vertical bar: no horizontal bar is needed.
    rolagem->setMinimumSize(conteudo->minimumSizeHint().width() +
                                rolagem->verticalScrollBar()->sizeHint().width(),
                            alturaMinima);
    rolagem->setAccessibleName(nomeAcessivel);
    NomeiaRolagens(rolagem);
    // A field reached by Tab inside the rows comes into view.
    connect(qApp, &QApplication::focusChanged, rolagem, [rolagem](QWidget*, QWidget* novo) {
        if (novo && rolagem->widget() && rolagem->widget()->isAncestorOf(novo))
            rolagem->ensureWidgetVisible(novo);
    });
    return rolagem;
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

// A tool window that opened this one and was closed since hands the focus on to the window
// that opened it.
void TJanelaFerramenta::DevolveFoco() {
    QWidget* destino = origem;
    while (destino && !destino->isVisible()) {
        auto* ferramenta = qobject_cast<TJanelaFerramenta*>(destino);
        destino = ferramenta && ferramenta != this ? ferramenta->origem.data() : nullptr;
    }
    if (!destino)
        return;
    destino->activateWindow();
    if (QWidget* campo = destino->focusWidget())
        campo->setFocus();
}
