#pragma once
// Every answer the windows give goes to the clipboard as well, so that it can be pasted into a
// document at once. A platform without a clipboard simply gets nothing.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

inline void PoeNaAreaDeTransferencia(const QString& texto) {
    if (QClipboard* area = QGuiApplication::clipboard())
        area->setText(texto);
}

// Several forms of one content (plain text and HTML); the clipboard takes ownership.
inline void PoeNaAreaDeTransferencia(QMimeData* dados) {
    if (QClipboard* area = QGuiApplication::clipboard())
        area->setMimeData(dados);
    else
        delete dados;
}
