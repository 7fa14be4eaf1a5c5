#pragma once
// The images that linking vereda_recursos puts into the program. Each has a double-size
// version, "name@2x.png", beside it.

#include <QIcon>
#include <QString>

namespace vereda {

// An image with its double size beside it, so that each screen gets its own pixels: Qt draws
// the "@2x" version at scale factor 2 (and picks from both for the other factors) instead of
// enlarging the small one.
QIcon Icone(const QString& imagem);

QString ImagemPrograma(); // the program's icon, 32x32: a hand gripping prison bars
QString ImagemCopiar();   // 16x16: a sheet and a red arrow pointing into a clipboard
QString ImagemAjuda();    // 16x16: a red question mark on a yellow disc

} // namespace vereda
