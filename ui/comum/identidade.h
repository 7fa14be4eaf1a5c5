#pragma once
// The application's names, which say where its settings and data live: settings in
// ~/.config/Vereda/vereda.conf, the recovery files in ~/.local/share/vereda.

#include <QString>

// The organization "Vereda" and the application "vereda". Without an organization Qt wrote
// the settings under "Unknown Organization"; whatever the user had there comes over once.
void DefineIdentidade();

// Copies every setting of `antiga` into the current settings when these hold none yet, so
// that what an older version kept (the recent cases) is not lost; the old file stays as it
// was, for that version. True when something was copied.
bool TrazConfiguracaoAntiga(const QString& organizacaoAntiga);

// The folder of the recovery files: where it was before the organization was named (Qt puts
// the organization into its application data folder), so that a session left by a crash of
// an older version is still offered.
QString PastaDeRecuperacao();
