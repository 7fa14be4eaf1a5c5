#pragma once
// What the windows tell screen readers beyond what Qt tells them by itself: a name for each
// field, the label that labels it, and the texts that the program writes where the focus
// is not.

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

// Names a field for screen readers and makes the label beside it its buddy, so that the
// labelled-by relation is there as well. The label's own text is not the name: it carries
// the layout's capitals, a colon and, for OPERAÇÃO, an example.
inline void NomeiaCampo(QWidget* campo, const QString& nome, QLabel* rotulo) {
    campo->setAccessibleName(nome);
    rotulo->setBuddy(campo);
}

// The result and the end date are out of the Tab order: screen readers hear their new text
// as a changed text, without the focus moving there. Qt tells them of every text that
// changes; a text that the program writes again unchanged (the same end date twice, the same
// refusal twice) changes nothing, and is told here instead, as the whole text taken out and
// put back, so that each command is heard once.
inline void AnunciaTexto(QLineEdit* campo, const QString& antes) {
    const QString texto = campo->text();
    if (texto != antes)
        return;
    QAccessibleTextUpdateEvent evento(campo, 0, texto, texto);
    evento.setCursorPosition(campo->cursorPosition());
    QAccessible::updateAccessibility(&evento);
}

// A text area's scroll bars speak to screen readers as the bars of what they scroll, shown
// or not: the accessibility tree lists them either way.
inline void NomeiaRolagens(QAbstractScrollArea* area) {
    const QString nome = area->accessibleName();
    area->verticalScrollBar()->setAccessibleName(nome + QStringLiteral(", rolagem vertical"));
    area->horizontalScrollBar()->setAccessibleName(nome + QStringLiteral(", rolagem horizontal"));
}
