#include "recuperacao.h"

#include <QDir>
#include <QFile>

#include "arquivo_caso.h"
#include "caso/limites_caso.h"

namespace {

// Enough for every Vereda a person keeps open at once.
constexpr int kVagas = 16;

QString NomeDaVaga(int vaga) {
    return vaga == 1 ? QStringLiteral("recuperacao.vereda")
                     : QStringLiteral("recuperacao-%1.vereda").arg(vaga);
}

// The case file a session had open is kept beside its recovery file, one line.
QString Companheiro(const QString& caminho) {
    return caminho + QStringLiteral(".arquivo");
}

std::optional<std::string> LeTudo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly) ||
        arquivo.size() > static_cast<qint64>(vereda::MaximoBytesCaso))
        return std::nullopt;
    const QByteArray bytes = arquivo.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

TRecuperacao::TRecuperacao(const QString& pasta) {
    if (!QDir().mkpath(pasta))
        return;
    for (int vaga = 1; vaga <= kVagas; ++vaga)
        if (Toma(pasta, vaga))
            return;
}

// A vaga whose lock this process gets is its own; a file found there was left by a process
// that died holding it (QLockFile tells a dead holder by its process id).
bool TRecuperacao::Toma(const QString& pasta, int vaga) {
    const QString arquivo = QDir(pasta).filePath(NomeDaVaga(vaga));
    auto nova = std::make_unique<QLockFile>(arquivo + QStringLiteral(".trava"));
    nova->setStaleLockTime(0);
    if (!nova->tryLock(0))
        return false;
    trava = std::move(nova);
    caminho = arquivo;
    if (std::optional<std::string> bytes = LeTudo(caminho); bytes && !bytes->empty()) {
        const std::optional<std::string> aberto = LeTudo(Companheiro(caminho));
        deixada = TDeixada{std::move(*bytes),
                           aberto ? QString::fromStdString(*aberto).trimmed() : QString()};
        sujo = true;
    }
    return true;
}

TRecuperacao::~TRecuperacao() {
    if (caminho.isEmpty())
        return;
    QFile::remove(caminho);
    QFile::remove(Companheiro(caminho));
}

void TRecuperacao::Grava(const std::string& bytes, const QString& arquivo) {
    if (caminho.isEmpty())
        return;
    if (bytes != gravados && GravaArquivoCaso(caminho, bytes).isEmpty())
        gravados = bytes;
    if (arquivo != arquivoGravado &&
        GravaArquivoCaso(Companheiro(caminho), arquivo.toStdString()).isEmpty())
        arquivoGravado = arquivo;
}

void TRecuperacao::Descarta() {
    deixada.reset();
    if (caminho.isEmpty() || (gravados.empty() && arquivoGravado.isEmpty() && !sujo))
        return;
    sujo = false;
    QFile::remove(caminho);
    QFile::remove(Companheiro(caminho));
    gravados.clear();
    arquivoGravado.clear();
}
