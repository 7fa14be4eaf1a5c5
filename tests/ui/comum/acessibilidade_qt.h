#pragma once
// What a screen reader learns of a control through Qt's accessibility interfaces: its name
// and the label that labels it. (What it is told as texts change needs a reader attached:
// the AT-SPI test hears it.)

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

inline QString NomeAcessivel(QObject* objeto) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(objeto);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// The object that labels this one (the labelled-by relation), or nullptr.
inline QObject* RotuloAcessivel(QObject* objeto) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(objeto);
    if (interface == nullptr)
        return nullptr;
    const auto relacoes = interface->relations(QAccessible::Label);
    return relacoes.isEmpty() ? nullptr : relacoes.first().first->object();
}

// A view's headers and corner button, and a menu bar's overflow button, are no nodes of their
// own: the view shows its cells, the menu bar its items.
inline bool ParteInterna(QWidget* controle) {
    for (QWidget* acima = controle->parentWidget(); acima; acima = acima->parentWidget())
        if (qobject_cast<QAbstractItemView*>(acima) || qobject_cast<QMenuBar*>(acima))
            return true;
    return false;
}

// Every control of a window that a user can reach and that has no accessible name, as
// "Class objectName". Disabled or unfocusable edit fields (the main window's credit line)
// are plain text on the window; a spin box's inner field is no node of its own.
inline QStringList SemNomeAcessivel(QWidget* janela) {
    QStringList faltam;
    for (QWidget* controle : janela->findChildren<QWidget*>()) {
        if (ParteInterna(controle))
            continue;
        const bool campo = qobject_cast<QLineEdit*>(controle) &&
                           controle->focusPolicy() != Qt::NoFocus &&
                           controle->objectName() != QLatin1String("qt_spinbox_lineedit");
        const bool interativo = campo || qobject_cast<QAbstractButton*>(controle) ||
                                qobject_cast<QAbstractSpinBox*>(controle) ||
                                qobject_cast<QAbstractItemView*>(controle) ||
                                qobject_cast<QCalendarWidget*>(controle);
        if (interativo && NomeAcessivel(controle).trimmed().isEmpty())
            faltam << QString::fromLatin1(controle->metaObject()->className()) + QLatin1Char(' ') +
                          controle->objectName();
    }
    return faltam;
}
