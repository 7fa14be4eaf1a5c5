#pragma once
// TJanelaFerramenta: what every tool window of the Ferramentas menu shares. It opens beside
// the main window, closes on Escape and gives the focus back, opens the manual at its section
// on F1, shows its answers (text area, clipboard, screen reader), refuses input on a status
// line and reports to the memory of calculations.
//
// Adding a tool window:
//  1. a folder ui/<nome>/ with a file pair <nome>_janela.{h,cpp} and a class deriving from
//     TJanelaFerramenta; its constructor passes the title and the manual's section, and it
//     overrides PrimeiroFoco (and Prepara, to take the main window's pena when it opens);
//  2. one line in the table of ui/ferramentas.cpp: caption, shortcut, tooltip and factory;
//  3. the pair in ui/CMakeLists.txt's list of windows.
// The main window makes its menu entry, and the window on its first opening, from that line.
// The window's own constructor makes its controls with CriaRotulo and CriaBotao, its answer
// area with CriaAreaResposta, its rows of entries (as many as the user adds) in CriaRolagem,
// closes with LigaFechar and names its Enter with DefineCalcula, so that every tool window
// looks and answers the keyboard alike.
//
// Small screens: a window opens at its designed size but never larger than the screen's free
// area, frame included, and always whole on it; it can be made smaller than any screen it
// runs on (1280 × 800, 1366 × 768 at 125 %, 1920 × 1080 at 200 %), its rows scrolling and an
// answer area that scrolls growing shorter, while its buttons and status line stay in view.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

#include "linha_pena.h"
#include "padrao.h"

class QAction;
class QCloseEvent;
class QScrollArea;
class QVBoxLayout;
class QPushButton;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QStatusBar;

namespace vereda {
class TMemoria;
struct TJanelasCaso;
} // namespace vereda

// A region of the main window that a window opening over it would hide, in screen
// coordinates, and how much hiding it costs (OPERAÇÃO and the result cost most).
struct TZona {
    QRect Area;
    int Peso;
};

// What the main window hands a tool window each time it opens one.
struct TAbertura {
    TTextosPena Campos;        // ANOS, MESES, DIAS, DIAS-MULTA as they stand
    TTextosPena Resultado;     // the last result as Continua would carry it; blank without one
    QRect Vizinha;             // the main window's frame; invalid when there is none
    std::vector<TZona> Zonas;  // its fields
    QWidget* Origem = nullptr; // the window that gets the focus back on closing; else the
                               // window that has the focus at the opening
};

// Where a window of size `tamanho` first opens, on screen `tela`: beside `vizinha` on the
// right, else on the left, where either has room; else wherever on the screen it hides the
// least of `zonas` (by area times weight), then of `vizinha`. Without a neighbour, centred.
QPoint PosicaoPrimeiraAbertura(const QSize& tamanho, const QRect& vizinha, const QRect& tela,
                               const std::vector<TZona>& zonas);

// `janela` (a frame's rectangle) moved, and made smaller if it must, to lie whole on `tela`.
QRect DentroDaTela(const QRect& janela, const QRect& tela);

class TJanelaFerramenta : public QWidget {
    Q_OBJECT
public:
    // `secaoAjuda`: the manual's section that F1 opens from anywhere in the window.
    TJanelaFerramenta(const QString& titulo, const QString& secaoAjuda);

    // Shows the window (or brings it forward) for this opening: Prepara, then the first
    // opening's place, then PrimeiroFoco. Closing activates the opening's Origem again, and
    // the focus goes back to its field that had it.
    void Abre(const TAbertura& abertura);

    // Where the window writes its steps down; none until the holder sets it.
    void DefineMemoria(vereda::TMemoria* memoria);
    vereda::TMemoria* Memoria() const { return memoria; }

    // A control whose F1 opens another section than the window's.
    static void DefineSecaoAjuda(QWidget* controle, const QString& secao);
    // The section F1 opens with `controle` focused.
    QString SecaoAjuda(const QWidget* controle) const;

    // The line for messages at the window's bottom, made on first use; the window lays it out.
    QStatusBar* LinhaStatus();
    // A message on the status line, told to screen readers; nothing else changes.
    void Informa(const QString& mensagem);

    // The window's inputs in a case file, written once per window: GuardaNoCaso writes its
    // own part of `janelas` (as typed, answers not included); RestauraDoCaso puts that part
    // back, or empties the window as if just made when `janelas` has none. Neither
    // calculates, writes to the memória or moves the focus. A window without inputs keeps
    // both empty, and its registration says which part is its own (TFerramenta::NoCaso).
    virtual void GuardaNoCaso(vereda::TJanelasCaso&) const {}
    virtual void RestauraDoCaso(const vereda::TJanelasCaso&) {}
    // The inputs a case just put back stay on the next opening, which then takes nothing from
    // the main window (Prepara is skipped once): opening a case shows what was saved.
    void MantemEntradasNaProximaAbertura() {
        mantemEntradas = true;
        deUmCaso = true;
    }
    // Whether quitting would lose inputs here: they differ from what the window showed on its
    // first opening (what the user typed since), or a case put them back. Later openings take
    // the main window's pena, which is work of the main window's own.
    bool TemEntradas() const;

signals:
    // The window closed (Fechar, Escape or its close box), hidden by then.
    void Fechada();

protected:
    // Takes what this window needs from the main window; called on every opening.
    virtual void Prepara(const TAbertura&) {}
    // Where the focus goes each time the window opens, once it is shown.
    virtual void PrimeiroFoco() = 0;
    // The memory just set; a window that follows it connects here.
    virtual void MemoriaDefinida() {}

    // A bold label, 12 pixels high unless told (a window's heading is larger).
    QLabel* CriaRotulo(const QString& texto, int pixels = 12);
    // A bold button at least as wide as the others; `legenda` in UTF-8, with its accelerator.
    QPushButton* CriaBotao(const char* legenda);
    // A button that closes the window.
    void LigaFechar(QPushButton* botao);
    // The button that Enter presses from any field: the window's only default.
    void DefineCalcula(QPushButton* botao);
    // The read-only answer area, `linhas` lines high without scroll bars, out of the Tab
    // order like the main window's result. A window that turns its vertical scroll bar on
    // lets the area grow shorter, down to a few lines, when the screen is small.
    QPlainTextEdit* CriaAreaResposta(int linhas, const QString& nomeAcessivel);
    // A frameless area that scrolls `conteudo` (rows the user may add) up and down, as wide
    // as its content and `alturaMinima` high at least, which follows the focus into view.
    QScrollArea* CriaRolagem(QWidget* conteudo, const QString& nomeAcessivel, int alturaMinima);
    // The end of a window that calculates: `calcula` at the left and `fechar` at the right, the
    // answer area (made by CriaAreaResposta) under its label, and the status line.
    void PoeFim(QVBoxLayout* tudo, QPushButton* calcula, QPushButton* fechar);
    // An answer: into the answer area, onto the clipboard, and told to screen readers even
    // when it repeats the one shown.
    void MostraResposta(const QString& texto);
    // A refusal, as in the main window: the message on the status line and the clipboard, the
    // focus on the field at fault with its text selected; no field's text changes.
    void Recusa(const QString& mensagem, QWidget* campo);

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

    TBotaoPadrao padrao; // the window's Enter; see padrao.h

private:
    QString secao;
    vereda::TMemoria* memoria = nullptr;
    QPlainTextEdit* resposta = nullptr;
    QStatusBar* linhaStatus = nullptr;
    QPointer<QWidget> origem; // the window that gets the focus back
    bool jaMostrada = false;
    bool mantemEntradas = false; // a case put the inputs back: the next opening keeps them
    bool deUmCaso = false;       // a case put the inputs back, and they are its own
    std::string comoAberta;      // the inputs as the first opening showed them, in a case
    std::string Entradas() const;
    bool escapeNaLista = false; // the Escape being handled closed a list of this window

    void Posiciona(const TAbertura& abertura);
    void MantemNaTela();
    QMargins Moldura() const;
    void DevolveFoco();
};
