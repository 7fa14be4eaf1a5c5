#include "arquivo_caso.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "caso/limites_caso.h"

TArquivoLido LeArquivoCaso(const QString& caminho) {
    TArquivoLido lido;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        lido.Erro = QStringLiteral("O arquivo não pode ser lido: %1.").arg(arquivo.errorString());
        return lido;
    }
    // A file larger than any case is refused before a byte of it is parsed.
    if (arquivo.size() > static_cast<qint64>(vereda::MaximoBytesCaso)) {
        lido.Erro = QStringLiteral("O arquivo é grande demais para ser um caso do Vereda.");
        return lido;
    }
    const QByteArray bytes = arquivo.read(static_cast<qint64>(vereda::MaximoBytesCaso) + 1);
    vereda::TLeituraCaso caso =
        vereda::LeCaso(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    lido.Sucesso = caso.Sucesso;
    lido.Erro = QString::fromStdString(caso.Erro);
    lido.Caso = std::move(caso.Caso);
    return lido;
}

QString GravaArquivoCaso(const QString& caminho, const std::string& bytes) {
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return arquivo.errorString();
    const qint64 tamanho = static_cast<qint64>(bytes.size());
    if (arquivo.write(bytes.data(), tamanho) != tamanho) {
        const QString erro = arquivo.errorString();
        arquivo.cancelWriting();
        return erro;
    }
    if (!arquivo.commit())
        return arquivo.errorString();
    return QString();
}
