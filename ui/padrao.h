#pragma once
// Outside a QDialog Qt has no default button: each window routes Enter itself.

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

// A plain Enter that no control took presses the focused button, or else the window's
// current default. Qt's own auto-default buttons would do the first part, but outside a
// dialog they drop their default mark whenever the focus leaves them, so the windows do
// both here. Returns true when the key was used.
inline bool ExecutaPadrao(QKeyEvent* evento, QPushButton* padrao) {
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modificadores != Qt::NoModifier)
        return false;
    auto* focado = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QPushButton* alvo = focado ? focado : padrao;
    if (alvo == nullptr)
        return false;
    alvo->click();
    return true;
}
