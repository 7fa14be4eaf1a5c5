#pragma once
// TFormMemoria: the memory of calculations on screen. The text is the model's, shown as it
// changes; the window copies, prints, saves and empties it, and takes out the cálculo under
// the cursor (Delete or Remover cálculo), which Ctrl+Z puts back while the window is open.

#include <QDateTime>
#include <QPageLayout>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "comum/janela_ferramenta.h"

class QPagedPaintDevice;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QLayout;

namespace vereda {
class TMemoria;
struct TSecaoMemoria;
} // namespace vereda

class TFormMemoria : public TJanelaFerramenta {
    Q_OBJECT
public:
    // A window of its own, like the calendar, that the main window can be raised over. The
    // model must outlive it.
    explicit TFormMemoria(vereda::TMemoria& memoria);
    ~TFormMemoria() override;

    QLineEdit* CampoProcesso; // "Processo nº", heading the printed page
    QLineEdit* CampoNome;     // "Nome"
    QPlainTextEdit* Texto;
    QPushButton* BotaoCopiar;   // "&Copiar"
    QPushButton* BotaoImprimir; // "&Imprimir..."
    QPushButton* BotaoPdf;      // "Salvar &PDF..."
    QPushButton* BotaoRemover;  // "&Remover cálculo": the one under the cursor
    QPushButton* BotaoLimpar;   // "&Limpar"
    QPushButton* BotaoFechar;   // "&Fechar"
    // Where the PDF dialog starts: the open case's folder; null or empty, the home folder.
    std::function<QString()> PastaInicial;

public slots:
    void CopiarClick();
    void ImprimirClick();
    void SalvarPdfClick();
    void LimparClick();
    void RemoverClick();
    void DesfazerClick();

protected:
    // The text, brought up to date if the memory changed while the window was hidden.
    void PrimeiroFoco() override;

private:
    vereda::TMemoria& memoria;
    std::size_t ouvinte = 0; // the handle AoMudar gave, given back on destruction
    // The window's Enter has no default: it presses the focused button, as in the other windows.
    bool desatualizada = true; // the model changed while the window was hidden

    void CriaControles();
    QLayout* CriaIdentificacao();
    void MostraIdentificacao();
    void LigaEventos();
    void Atualiza();
    void DestacaTitulos(const std::vector<vereda::TSecaoMemoria>& secoes);
    // The cálculo under the cursor (where a selection starts), when it is one.
    std::optional<std::size_t> CalculoDoCursor() const;
    void PoeCursorNoCalculo(std::size_t calculo);
    void DestacaCalculoDoCursor();
};

// The memory on paged paper, a printer's or a PDF's: a title, the moment of printing, the
// memory's sections, and the program's name and version with the page number at the foot
// of every page.
void DesenhaMemoria(const vereda::TMemoria& memoria, QPagedPaintDevice& folha,
                    const QDateTime& momento);

// The paper both get: A4 with margins of 18 mm, 15 mm at the foot.
QPageLayout FolhaDaMemoria();

// Writes the memory as a PDF file; false when the file cannot be written.
bool GravaPdfDaMemoria(const vereda::TMemoria& memoria, const QString& arquivo,
                       const QDateTime& momento = QDateTime::currentDateTime());
