#pragma once
// The recovery file: the session written as a case while the program runs, so that a crash
// loses at most the last second. Each running Vereda takes its own file in the data folder,
// locked while it lives, so two never write the same one; a file whose lock no live process
// holds is the work of a session that did not end normally.

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>

class TRecuperacao {
public:
    // Takes the first free file of `pasta` (created when missing). Without a folder that can
    // be written, nothing is kept and Grava does nothing.
    explicit TRecuperacao(const QString& pasta);
    // A normal end: the file goes.
    ~TRecuperacao();

    // What the file taken at start holds, left by a session that ended abnormally, and the
    // case file that session had open (empty when none).
    struct TDeixada {
        std::string Bytes;
        QString Arquivo;
    };
    std::optional<TDeixada> Deixada() const { return deixada; }

    // The session as it stands now, and the case file it has open.
    void Grava(const std::string& bytes, const QString& arquivo);
    // Forgets what was left (the user discarded it); the file goes until the next Grava.
    void Descarta();

    QString Caminho() const { return caminho; }

private:
    QString caminho;
    std::unique_ptr<QLockFile> trava;
    std::optional<TDeixada> deixada;
    std::string gravados;
    QString arquivoGravado;
    bool sujo = false; // a file left by another session is still there

    bool Toma(const QString& pasta, int vaga);
};
