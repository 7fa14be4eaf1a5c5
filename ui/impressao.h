#pragma once
// The system print dialog and the printer. They need Qt Print Support, which start-up must
// not load: they live in a module of their own, vereda_impressao, that the memory's window
// loads on its first Imprimir.

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

// Shows the print dialog over `janela`, captioned `legenda`; when the user accepts, names
// the job `documento` and has `desenha` draw it on the chosen printer. False when the user
// cancels.
using TImprime = bool (*)(QWidget* janela, const QString& legenda, const QString& documento,
                          const std::function<void(QPagedPaintDevice&)>& desenha);

// The module's file name without its suffix, and the name under which it exports TImprime.
inline constexpr const char* ModuloImpressao = "vereda_impressao";
inline constexpr const char* FuncaoImprime = "VeredaImprime";
