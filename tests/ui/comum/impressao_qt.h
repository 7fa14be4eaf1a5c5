#pragma once
// Lets GoogleTest print Qt strings in failure messages as text, not as bytes.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
