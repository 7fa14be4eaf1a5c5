#include "acelerador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QShortcutEvent>

namespace {

class TAceleradorImediato : public QObject {
public:
    using QObject::QObject;

protected:
    // An ambiguous accelerator (two buttons, or a button and a menu, with one letter) is left
    // to Qt, which moves the focus between them instead of clicking.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::Shortcut)
            return false;
        auto* botao = qobject_cast<QAbstractButton*>(alvo);
        const auto* atalho = static_cast<QShortcutEvent*>(evento);
        if (botao == nullptr || atalho->isAmbiguous() || atalho->key() != botao->shortcut() ||
            !botao->isEnabled())
            return false;
        // As Qt's animated click does, a check box takes the focus it would take by mouse.
        if (botao->isCheckable() && (botao->focusPolicy() & Qt::ClickFocus))
            botao->setFocus(Qt::ShortcutFocusReason);
        botao->click();
        return true;
    }
};

} // namespace

void InstalaAceleradoresImediatos() {
    static QPointer<TAceleradorImediato> filtro;
    if (filtro != nullptr || qApp == nullptr)
        return;
    filtro = new TAceleradorImediato(qApp);
    qApp->installEventFilter(filtro);
}
