// The module vereda_impressao: the print dialog and the printer; see impressao.h.

#include "impressao.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

void PreparaImpressora(QPrinter& impressora, const QString& documento, const QPageLayout& folha) {
    impressora.setDocName(documento);
    impressora.setFullPage(false);
    impressora.setPageLayout(folha);
}

extern "C" Q_DECL_EXPORT bool
VeredaImprime(QWidget* janela, const QString& legenda, const QString& documento,
              const QPageLayout& folha, const std::function<void(QPagedPaintDevice&)>& desenha) {
    QPrinter impressora(QPrinter::HighResolution);
    PreparaImpressora(impressora, documento, folha);
    QPrintDialog dialogo(&impressora, janela);
    dialogo.setWindowTitle(legenda);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    desenha(impressora);
    return true;
}

// Checked against the type the program calls it through.
[[maybe_unused]] static constexpr TImprime ConfereTipo = &VeredaImprime;
