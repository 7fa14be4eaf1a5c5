// The main window's and the calendar's inputs in a case file.

#include "janela_principal.h"

#include "caso/caso.h"

void TForm1::GuardaNoCaso(vereda::TJanelasCaso&) const {}

void TForm1::RestauraDoCaso(const vereda::TJanelasCaso&) {}
