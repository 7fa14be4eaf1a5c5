#pragma once
// Outside a QDialog Qt has no default button: each window keeps its own and routes Enter.
//
// Enter's route: a field (TMaskEdit, TEdit) reports the key down and then ignores Enter,
// so the key reaches its window's keyPressEvent, which hands it to TBotaoPadrao::Executa
// below. Which button is the default at each moment is the window's PoliticaEnter.

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <initializer_list>
#include <vector>

class QStyle;

// The style of the buttons that can be the default: the program's style, in which the default
// button wears a dark outer frame. The focused button keeps the style's own focus frame, so
// that the button Enter presses from a field and the one that has the focus never look alike.
// Owned by the application object.
QStyle* EstiloBotaoPadrao();

// The window's default button, chosen among its candidates. Qt's own auto-default buttons
// would take Enter when focused, but outside a dialog they drop their default mark
// whenever the focus leaves them, so the window holds the choice and draws the mark.
class TBotaoPadrao {
public:
    TBotaoPadrao() = default;
    TBotaoPadrao(std::initializer_list<QPushButton*> candidatos) : candidatos(candidatos) {
        for (QPushButton* candidato : candidatos)
            candidato->setStyle(EstiloBotaoPadrao());
    }

    void Define(QPushButton* botao) {
        atual = botao;
        for (QPushButton* candidato : candidatos)
            candidato->setDefault(candidato == botao);
    }
    QPushButton* Atual() const { return atual; }

    // A plain Enter that no control took presses the focused button, or else the default.
    // Returns true when the key was used.
    bool Executa(QKeyEvent* evento) const {
        const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
        const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modificadores != Qt::NoModifier)
            return false;
        auto* focado = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QPushButton* alvo = focado ? focado : atual;
        if (alvo == nullptr)
            return false;
        alvo->click();
        return true;
    }

private:
    std::vector<QPushButton*> candidatos;
    QPushButton* atual = nullptr;
};
