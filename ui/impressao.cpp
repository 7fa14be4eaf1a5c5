// The module vereda_impressao: the print dialog and the printer; see impressao.h.

#include "impressao.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT bool
VeredaImprime(QWidget* janela, const QString& legenda, const QString& documento,
              const std::function<void(QPagedPaintDevice&)>& desenha) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(documento);
    QPrintDialog dialogo(&impressora, janela);
    dialogo.setWindowTitle(legenda);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    desenha(impressora);
    return true;
}

// Checked against the type the program calls it through.
[[maybe_unused]] static constexpr TImprime ConfereTipo = &VeredaImprime;
