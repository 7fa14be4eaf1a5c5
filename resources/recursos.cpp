#include "recursos.h"

namespace vereda {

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
