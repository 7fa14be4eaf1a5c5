#include "aplicacao.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

// A message that already ends in a full stop, or in a character that sorts before it
// (a closing parenthesis, an exclamation mark), is left as it is.
QString TextoDaExcecao(const QString& mensagem) {
    if (!mensagem.isEmpty() && mensagem.back() > QLatin1Char('.'))
        return mensagem + QLatin1Char('.');
    return mensagem;
}

namespace {

// Qt sizes a message box to its text; the window manager then cuts a caption longer than
// the box. The caption is drawn in the window manager's face, which the program cannot know:
// it takes the application's font in bold, and beside it room for the frame's icon and its
// buttons, about eight lines of that font.
void AlargaParaOTitulo(QMessageBox& caixa) {
    QFont negrito = caixa.font();
    negrito.setBold(true);
    const QFontMetrics metrica(negrito);
    const int largura = metrica.horizontalAdvance(caixa.windowTitle()) + 8 * metrica.height();
    auto* grade = qobject_cast<QGridLayout*>(caixa.layout());
    if (grade == nullptr)
        return;
    grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                   grade->rowCount(), 0, 1, grade->columnCount());
}

} // namespace

// Modal over the whole application. The caption is the title alone: on X11 Qt appends
// the application's display name to a caption unless the caption already ends with it.
void MostraExcecao(const std::exception& erro) {
    QMessageBox caixa(QMessageBox::Critical, TituloAplicacao(),
                      TextoDaExcecao(QString::fromUtf8(erro.what())), QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.setWindowModality(Qt::ApplicationModal);
    AlargaParaOTitulo(caixa);
    caixa.exec();
}
