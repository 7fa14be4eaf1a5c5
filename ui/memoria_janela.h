#pragma once
// TFormMemoria: the memory of calculations on screen. The text is the model's, shown as it
// changes; the window only copies, prints, saves and empties it.

#include <QDateTime>
#include <QPageLayout>
#include <QWidget>
#include <vector>

#include "padrao.h"

class QCloseEvent;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace vereda {
class TMemoria;
struct TSecaoMemoria;
} // namespace vereda

class TFormMemoria : public QWidget {
    Q_OBJECT
public:
    // A window of its own, like the calendar, that the main window can be raised over. The
    // model must outlive it.
    explicit TFormMemoria(vereda::TMemoria& memoria);
    ~TFormMemoria() override;

    // Shows the window (or brings it forward) with the focus on the text. The first time it
    // stands beside `vizinha`, a window's frame, on the side where the screen has room.
    void Abre(const QRect& vizinha = {});

    QPlainTextEdit* Texto;
    QPushButton* BotaoCopiar;   // "&Copiar"
    QPushButton* BotaoImprimir; // "&Imprimir..."
    QPushButton* BotaoPdf;      // "Salvar &PDF..."
    QPushButton* BotaoLimpar;   // "&Limpar"
    QPushButton* BotaoFechar;   // "&Fechar"

signals:
    // The window closed (Fechar, Escape or the close box): whoever opened it takes the
    // focus back.
    void Fechada();

public slots:
    void CopiarClick();
    void ImprimirClick();
    void SalvarPdfClick();
    void LimparClick();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    vereda::TMemoria& memoria;
    TBotaoPadrao padrao; // no default: Enter presses the focused button, as in the other windows
    bool jaMostrada = false;
    bool desatualizada = true; // the model changed while the window was hidden

    void CriaControles();
    void LigaEventos();
    void Atualiza();
    void DestacaTitulos(const std::vector<vereda::TSecaoMemoria>& secoes);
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
