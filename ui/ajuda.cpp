#include "ajuda.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

QString MensagemSemManual(const QStringList& procurados) {
    return QStringLiteral("Ajuda indisponível: o manual não foi encontrado em %1.")
        .arg(procurados.join(QStringLiteral(" nem em ")));
}

namespace {

QStatusBar* LinhaDeStatus(const QWidget* janela) {
    const auto* principal = qobject_cast<const QMainWindow*>(janela);
    return principal ? principal->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

} // namespace

// The main window's status line is a label inside the bar, which the bar's own message
// would hide behind; a bar without a label takes the text as its message.
void MostraNaLinhaDeStatus(const QWidget* dono, const QString& texto) {
    QStatusBar* linha = dono ? LinhaDeStatus(dono->window()) : nullptr;
    for (const QWidget* janela : QApplication::topLevelWidgets())
        if (!linha)
            linha = LinhaDeStatus(janela);
    if (!linha)
        return;
    if (auto* rotulo = linha->findChild<QLabel*>())
        rotulo->setText(texto);
    else
        linha->showMessage(texto);
}
