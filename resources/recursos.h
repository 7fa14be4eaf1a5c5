#pragma once
// The images that linking vereda_recursos puts into the program.

#include <QString>

namespace vereda {

QString ImagemPrograma(); // the program's icon, 32x32: a hand gripping prison bars
QString ImagemCopiar();   // 16x16: a sheet and a red arrow pointing into a clipboard
QString ImagemAjuda();    // 16x16: a red question mark on a yellow disc

} // namespace vereda
