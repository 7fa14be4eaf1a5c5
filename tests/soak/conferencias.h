#pragma once
// What the soak accepts on screen and on the clipboard, whatever the user did before.

#include <QString>

namespace soak {

// A result sentence in one of its three shapes: the term, the term and the fine-days, or the
// fine-days alone; numbers right-aligned, months within 11 and days within 29, each unit
// word in the plural exactly when its number is above one.
bool FraseDeResultado(const QString& texto);

// One of the validation messages of a calculation, or the refusal to carry back a term
// too long for the years field.
bool MensagemDoCalculo(const QString& texto);

// A real day of 0001..9999 written dd/mm/yyyy.
bool DataValida(const QString& texto);

} // namespace soak
