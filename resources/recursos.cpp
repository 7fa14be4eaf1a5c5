#include "recursos.h"

namespace vereda {

QIcon Icone(const QString& imagem) {
    QIcon icone(imagem);
    QString dupla = imagem;
    dupla.insert(dupla.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    icone.addFile(dupla);
    return icone;
}

QString ImagemPrograma() {
    return QStringLiteral(":/imagens/vereda.png");
}
QString ImagemCopiar() {
    return QStringLiteral(":/imagens/copiar.png");
}
QString ImagemAjuda() {
    return QStringLiteral(":/imagens/ajuda.png");
}

} // namespace vereda
