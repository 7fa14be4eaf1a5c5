#include "maskedit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>

namespace {

std::function<void()>& Bip() {
    static std::function<void()> bip;
    return bip;
}

void Bipa() {
    if (Bip())
        Bip()();
    else
        QApplication::beep();
}

// The first character of the system's short date format that is neither a field letter
// nor quoted text.
QChar SeparadorDoSistema() {
    const QString formato = QLocale::system().dateFormat(QLocale::ShortFormat);
    bool citado = false;
    for (const QChar c : formato)
        if (c == u'\'')
            citado = !citado;
        else if (!citado && !c.isLetter() && !c.isSpace())
            return c;
    return u'/';
}

QChar& Separador() {
    static QChar separador = SeparadorDoSistema();
    return separador;
}

char32_t SeparadorAtual() {
    return Separador().unicode();
}

} // namespace

QChar SeparadorData() {
    return Separador();
}
void DefineSeparadorData(QChar separador) {
    Separador() = separador;
}

void TMaskEdit::DefineBip(std::function<void()> bip) {
    Bip() = std::move(bip);
}

TMaskEdit::TMaskEdit(const QString& mascara, QWidget* parent)
    : QLineEdit(parent), modelo(mascara.toStdU32String(), SeparadorAtual()) {
    // Every change goes through the model: no input method composing, no dragging text in
    // or out, no context menu with editing actions of its own.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::textChanged, this, &TMaskEdit::TextoExterno);
    connect(this, &QLineEdit::selectionChanged, this, &TMaskEdit::SincronizaSelecao);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TMaskEdit::SincronizaSelecao);
    Mostra();
}

// ---------------------------------------------------------------- program's operations

QString TMaskEdit::Text() const {
    return QString::fromStdU32String(modelo.Texto());
}

void TMaskEdit::SetText(const QString& texto) {
    modelo.Define(texto.toStdU32String(), SeparadorAtual());
    Mostra();
}

void TMaskEdit::RepoeTexto(const QString& lido) {
    modelo.Repoe(lido.toStdU32String(), SeparadorAtual());
    Mostra();
}

void TMaskEdit::Clear() {
    SetText(QString());
}

void TMaskEdit::SetEditMask(const QString& mascara) {
    modelo.MudaMascara(mascara.toStdU32String(), SeparadorAtual());
    Mostra();
}

QString TMaskEdit::EditMask() const {
    return QString::fromStdU32String(modelo.Mascara());
}

void TMaskEdit::SelectAll() {
    modelo.SelecionaTudo();
    Mostra();
}

void TMaskEdit::CaretInicio() {
    modelo.CaretInicio();
    Mostra();
}

void TMaskEdit::SetReadOnly(bool somenteLeitura) {
    modelo.DefineSomenteLeitura(somenteLeitura);
    setReadOnly(somenteLeitura);
    setAttribute(Qt::WA_InputMethodEnabled, false); // setReadOnly(false) turns it back on
}

bool TMaskEdit::Modified() const {
    return modelo.Modificado();
}

// ---------------------------------------------------------------- model <-> line edit

int TMaskEdit::IndiceQt(std::size_t posicao) const {
    const std::u32string& texto = modelo.TextoEdicao();
    int indice = 0;
    for (std::size_t i = 0; i < posicao && i < texto.size(); ++i)
        indice += texto[i] > 0xffff ? 2 : 1;
    return indice;
}

std::size_t TMaskEdit::Posicao(int indice) const {
    const std::u32string& texto = modelo.TextoEdicao();
    std::size_t posicao = 0;
    for (int i = 0; posicao < texto.size() && i < indice; ++posicao)
        i += texto[posicao] > 0xffff ? 2 : 1;
    return posicao;
}

void TMaskEdit::Mostra() {
    mostrando = true;
    const QString texto = QString::fromStdU32String(modelo.TextoEdicao());
    setMaxLength(std::max<int>(static_cast<int>(modelo.Largura()), static_cast<int>(texto.size())));
    if (QLineEdit::text() != texto)
        QLineEdit::setText(texto);
    const int ancora = IndiceQt(modelo.Ancora()), cursor = IndiceQt(modelo.Cursor());
    if (ancora == cursor)
        setCursorPosition(cursor);
    else
        setSelection(ancora, cursor - ancora);
    setModified(modelo.Modificado());
    mostrando = false;
}

void TMaskEdit::SincronizaSelecao() {
    if (mostrando)
        return;
    const int cursor = cursorPosition();
    int ancora = cursor;
    if (hasSelectedText()) {
        const int inicio = selectionStart();
        ancora = cursor == inicio ? inicio + selectionLength() : inicio;
    }
    modelo.DefineSelecao(Posicao(ancora), Posicao(cursor));
}

void TMaskEdit::TextoExterno(const QString& texto) {
    if (mostrando)
        return;
    modelo.Define(texto.toStdU32String(), SeparadorAtual());
    Mostra();
}

// ---------------------------------------------------------------- keys

// Qt's line edit claims Ctrl+letters for its own bindings (Ctrl+E is end of line on X11),
// which this field does not use: they stay free for the windows' shortcuts (Ctrl+E opens the
// execução). The clipboard's and select-all's keys stay the field's.
bool TMaskEdit::event(QEvent* evento) {
    if (evento->type() == QEvent::ShortcutOverride) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool letra = tecla->key() >= Qt::Key_A && tecla->key() <= Qt::Key_Z;
        const bool propria =
            tecla->matches(QKeySequence::Copy) || tecla->matches(QKeySequence::Cut) ||
            tecla->matches(QKeySequence::Paste) || tecla->matches(QKeySequence::SelectAll);
        if (letra && (tecla->modifiers() & Qt::ControlModifier) && !propria)
            return QWidget::event(evento);
    }
    return QLineEdit::event(evento);
}

void TMaskEdit::keyPressEvent(QKeyEvent* evento) {
    emit KeyDown(evento->key(), evento->modifiers(), evento->isAutoRepeat());
    modelo.DefineSomenteLeitura(isReadOnly());
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: // the window runs its default button
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        evento->ignore();
        return;
    default:
        break;
    }
    if (TrataAreaTransferencia(evento) || TrataMovimento(evento) || TrataEdicao(evento)) {
        Mostra();
        return;
    }
    const Qt::KeyboardModifiers estado = evento->modifiers() & ~Qt::KeypadModifier;
    if (estado & Qt::AltModifier) {
        evento->ignore(); // accelerators belong to the window
        return;
    }
    if (estado & (Qt::ControlModifier | Qt::MetaModifier)) {
        evento->accept(); // undo, redo, word deletion and the like stay off
        return;
    }
    const QString texto = evento->text();
    if (texto.isEmpty() || !std::all_of(texto.begin(), texto.end(),
                                        [](QChar c) { return c.isPrint() || c.isSurrogate(); })) {
        evento->ignore();
        return;
    }
    DigitaTexto(texto);
    evento->accept();
}

void TMaskEdit::DigitaTexto(const QString& texto) {
    bool bipou = false;
    for (const char32_t c : texto.toStdU32String())
        bipou = modelo.Digita(c) || bipou;
    Mostra();
    if (bipou)
        Bipa();
}

bool TMaskEdit::TrataAreaTransferencia(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Copy)) {
        copy();
    } else if (evento->matches(QKeySequence::Cut)) {
        if (!modelo.SomenteLeitura()) {
            copy();
            modelo.Corta();
        }
    } else if (evento->matches(QKeySequence::Paste)) {
        if (modelo.Cola(QApplication::clipboard()->text().toStdU32String()))
            Bipa();
    } else if (evento->matches(QKeySequence::SelectAll)) {
        modelo.SelecionaTudo();
    } else {
        return false;
    }
    evento->accept();
    return true;
}

bool TMaskEdit::TrataMovimento(QKeyEvent* evento) {
    using M = TModeloMascara::TMovimento;
    M movimento;
    switch (evento->key()) {
    case Qt::Key_Left:
        movimento = M::Esquerda;
        break;
    case Qt::Key_Right:
        movimento = M::Direita;
        break;
    case Qt::Key_Home:
        movimento = M::Inicio;
        break;
    case Qt::Key_End:
        movimento = M::Fim;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        evento->accept();
        return true;
    default:
        return false;
    }
    const Qt::KeyboardModifiers estado = evento->modifiers() & ~Qt::KeypadModifier;
    if (estado & Qt::AltModifier)
        return false;
    if (!(estado & (Qt::ControlModifier | Qt::MetaModifier)))
        modelo.Move(movimento, estado & Qt::ShiftModifier);
    evento->accept();
    return true;
}

bool TMaskEdit::TrataEdicao(QKeyEvent* evento) {
    const Qt::KeyboardModifiers estado = evento->modifiers() & ~Qt::KeypadModifier;
    const bool simples = !(estado & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (evento->key()) {
    case Qt::Key_Delete:
        if (simples)
            modelo.Apaga();
        break;
    case Qt::Key_Backspace:
        if (simples)
            modelo.Retrocede();
        break;
    case Qt::Key_Escape:
        // With nothing to undo, Escape goes on to the window (a dialog closes on it).
        if (!modelo.Escape()) {
            evento->ignore();
            return false;
        }
        break;
    default:
        return false;
    }
    evento->accept();
    return true;
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* evento) {
    if (!evento->commitString().isEmpty())
        DigitaTexto(evento->commitString());
    evento->accept();
}

// ---------------------------------------------------------------- focus and mouse

void TMaskEdit::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    switch (evento->reason()) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        Mostra(); // the focus only comes back from a menu: the selection or caret shows again
        return;
    case Qt::MouseFocusReason:
        modelo.GuardaTexto(); // the click places the caret
        return;
    default:
        modelo.GuardaTexto();
        modelo.SelecionaTudo();
        Mostra();
    }
}

void TMaskEdit::focusOutEvent(QFocusEvent* evento) {
    // No mask of the program has a position that must be filled: leaving always succeeds.
    // The menu bar takes the focus only for a moment; like a menu that pops up, it leaves the
    // selection, which Copiar copies and which shows again when the focus comes back.
    if (evento->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent comoMenu(QEvent::FocusOut, Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&comoMenu);
        return;
    }
    QLineEdit::focusOutEvent(evento);
}

void TMaskEdit::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::MiddleButton) { // no pasting of the X11 selection past the model
        evento->accept();
        return;
    }
    QLineEdit::mousePressEvent(evento);
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::MiddleButton) {
        evento->accept();
        return;
    }
    const bool esquerdo = evento->button() == Qt::LeftButton;
    // The window hears of the click first, so that a handler placing the caret is obeyed.
    if (esquerdo && rect().contains(evento->position().toPoint()))
        emit Click();
    QLineEdit::mouseReleaseEvent(evento);
    if (esquerdo) {
        modelo.FixaCaret();
        Mostra();
    }
}
