#include "aplicacao.h"

#include <QApplication>
#include <QMessageBox>

// A message that already ends in a full stop, or in a character that sorts before it
// (a closing parenthesis, an exclamation mark), is left as it is.
QString TextoDaExcecao(const QString& mensagem) {
    if (!mensagem.isEmpty() && mensagem.back() > QLatin1Char('.'))
        return mensagem + QLatin1Char('.');
    return mensagem;
}

// Modal over the whole application. The caption is the title alone: on X11 Qt appends
// the application's display name to a caption unless the caption already ends with it.
void MostraExcecao(const std::exception& erro) {
    QMessageBox caixa(QMessageBox::Critical, TituloAplicacao(),
                      TextoDaExcecao(QString::fromUtf8(erro.what())), QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.setWindowModality(Qt::ApplicationModal);
    caixa.exec();
}
