#pragma once
// A case file on disk: read whole, refused before parsing when too large, and written
// atomically, so that a failed save leaves the previous file as it was.

#include <QString>
#include <string>

#include "caso/caso.h"

struct TArquivoLido {
    bool Sucesso = false;
    QString Erro; // Portuguese, naming what failed, when not Sucesso
    vereda::TCaso Caso;
};

TArquivoLido LeArquivoCaso(const QString& caminho);

// Writes `bytes` to `caminho` through a temporary file renamed over it; empty on success,
// else why it failed (the disk full, no permission…).
QString GravaArquivoCaso(const QString& caminho, const std::string& bytes);
