#pragma once
// Outside a QDialog Qt has no default button: each window routes Enter itself.

#include <QKeyEvent>
#include <QPushButton>

// Runs the window's current default button for a plain Enter that no control took.
// Returns true when the key was used.
inline bool ExecutaPadrao(QKeyEvent* evento, QPushButton* padrao) {
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modificadores != Qt::NoModifier || padrao == nullptr)
        return false;
    padrao->click();
    return true;
}
