#pragma once
// TEdit: a plain edit field that tells its window of key-down (before it handles the key)
// and of double-clicks, as the masked field does, and that keeps its selection while the
// menu bar has the focus, as the masked field does too.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void KeyDown(int tecla, Qt::KeyboardModifiers estado, bool repeticao);
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        emit KeyDown(evento->key(), evento->modifiers(), evento->isAutoRepeat());
        QLineEdit::keyPressEvent(evento);
    }
    void mouseDoubleClickEvent(QMouseEvent* evento) override {
        QLineEdit::mouseDoubleClickEvent(evento);
        emit DblClick();
    }
    // Qt drops the selection when the menu bar takes the focus, but not for a menu that
    // pops up: the menu bar is treated as such a menu.
    void focusOutEvent(QFocusEvent* evento) override {
        if (evento->reason() == Qt::MenuBarFocusReason) {
            QFocusEvent comoMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QLineEdit::focusOutEvent(&comoMenu);
            return;
        }
        QLineEdit::focusOutEvent(evento);
    }
};
