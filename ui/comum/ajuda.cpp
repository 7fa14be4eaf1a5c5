#include "ajuda.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

QString MensagemSemManual(const QStringList& procurados) {
    return QStringLiteral("Ajuda indisponível: o manual não foi encontrado em %1.")
        .arg(procurados.join(QStringLiteral(" nem em ")));
}

QString MensagemSemPrograma(const QString& pagina) {
    return QStringLiteral("Ajuda indisponível: nenhum programa do sistema abriu o manual, que "
                          "está em %1.")
        .arg(QDir::toNativeSeparators(pagina));
}

namespace {

// A window's own status line: the main window's bar, or the one a tool window lays out.
QStatusBar* LinhaDeStatus(const QWidget* janela) {
    return janela ? janela->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QStatusBar* LinhaDaPrincipal() {
    for (const QWidget* janela : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(janela))
            return LinhaDeStatus(janela);
    return nullptr;
}

} // namespace

// The text goes to the status line of the window where F1 was pressed; a window without one
// (the inverse calculation, the memória) uses the main window's. The main window's status
// line is a label inside the bar, which the bar's own message would hide behind; a bar
// without a label takes the text as its message.
void MostraNaLinhaDeStatus(const QWidget* dono, const QString& texto) {
    QStatusBar* linha = dono ? LinhaDeStatus(dono->window()) : nullptr;
    if (!linha)
        linha = LinhaDaPrincipal();
    if (!linha)
        return;
    if (auto* rotulo = linha->findChild<QLabel*>())
        rotulo->setText(texto);
    else
        linha->showMessage(texto);
}
