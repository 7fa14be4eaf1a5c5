#pragma once
// Qt's own dialogs (the file dialog of Salvar PDF, the print dialog) carry Qt's texts, in
// English unless Qt's Brazilian Portuguese translation of qtbase is installed.

// Installs that translation once, on the first call; later calls do nothing. Called before a
// Qt dialog is built, not at start-up, whose first window has no text of Qt's own. False
// when no translation file was found: the dialogs then stay in English.
bool InstalaTraducaoQt();
