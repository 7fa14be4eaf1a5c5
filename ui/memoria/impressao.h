#pragma once
// The system print dialog and the printer. They need Qt Print Support, which start-up must
// not load: they live in a module of their own, vereda_impressao, that the memory's window
// loads on its first Imprimir.

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QString;
class QWidget;

// Shows the print dialog over `janela`, captioned `legenda`, with the printer set to the
// paper and margins of `folha`; when the user accepts, names the job `documento` and has
// `desenha` draw it on the chosen printer. False when the user cancels.
using TImprime = bool (*)(QWidget* janela, const QString& legenda, const QString& documento,
                          const QPageLayout& folha,
                          const std::function<void(QPagedPaintDevice&)>& desenha);

// The printer's settings before the dialog: the job's name and the paper and margins that the
// PDF file gets, so that paper and file show the same pages.
void PreparaImpressora(QPrinter& impressora, const QString& documento, const QPageLayout& folha);

// The module's file name without its suffix, and the name under which it exports TImprime.
inline constexpr const char* ModuloImpressao = "vereda_impressao";
inline constexpr const char* FuncaoImprime = "VeredaImprime";
