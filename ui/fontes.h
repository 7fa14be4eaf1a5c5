#pragma once
// The windows' design face.

#include <QFont>

// "MS Sans Serif" at a pixel size; start-up substitutes a close sans face where it is missing.
inline QFont FonteJanela(int pixels, bool negrito = false) {
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}
