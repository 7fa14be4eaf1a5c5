#pragma once
// TEdit: a plain edit field that tells its window of key-down (before it handles the key)
// and of double-clicks, as the masked field does.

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
};
