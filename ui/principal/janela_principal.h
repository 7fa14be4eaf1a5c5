#pragma once
// The main window: the five fields of a sentence calculation, the result, the commands.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "comum/edit.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "comum/padrao.h"
#include "ferramentas.h"
#include "sentenca/calculo.h"

class TAboutBox;
class TForm3;
struct TAbertura;
struct TTextosPena;
class QStatusBar;
namespace vereda {
struct TJanelasCaso;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The about box and the calendar. They are made the first time a command opens them, so
    // that start-up builds only what it shows.
    using TFabricaSobre = std::function<TAboutBox*()>;
    using TFabricaCalendario = std::function<TForm3*()>;
    void LigaJanelas(TFabricaSobre sobre, TFabricaCalendario calendario);
    void LigaJanelas(TAboutBox* sobre, TForm3* calendario) {
        LigaJanelas([sobre] { return sobre; }, [calendario] { return calendario; });
    }

    // A window of the Ferramentas menu (ferramentas.cpp) once its first opening has made it,
    // else null; and its menu item.
    template <typename T> T* Ferramenta() const { return ferramentas.Janela<T>(); }
    template <typename T> QAction* AcaoFerramenta() const { return ferramentas.Acao<T>(); }

    // Every tool window's holder, for the case file, which saves and restores them all.
    TFerramentas& JanelasDeFerramenta() { return ferramentas; }

    // The inputs of this window (its fields and the chain) and of the calendar in a case;
    // as TJanelaFerramenta::GuardaNoCaso and RestauraDoCaso. Restoring a calendar part
    // makes the calendar, hidden, when it was not made yet.
    void GuardaNoCaso(vereda::TJanelasCaso& janelas) const;
    void RestauraDoCaso(const vereda::TJanelasCaso& janelas);

    // Asked before the window closes (the program ends); false keeps it open. The open case
    // asks here whether to save it.
    std::function<bool()> AntesDeFechar;
    // The folder of the open case, empty while none is open; the case session tells it, and
    // the memória's PDF dialog starts there.
    std::function<QString()> PastaDoCaso;

    vereda::TCalculo Calculo; // the one record, for the life of the program
    vereda::TMemoria Memoria; // every step of the session, told by this window and the calendar

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLineEdit* Edit1; // credit line
    TEdit* Edit2;     // result
    TMaskEdit *MaskEdit1, *MaskEdit2, *MaskEdit3, *MaskEdit4, *MaskEdit5;
    QPushButton* Button1; // "&Calcula": runs the calculation
    QPushButton* Button2; // "Continua o &mesmo cálculo": the result becomes the next input
    QPushButton* Button3; // "&Novo cálculo": empties every field
    QPushButton* Button4; // "&Volta": puts back the inputs of the last calculation
    QPushButton* Button5; // "Ca&lendário": opens the calendar with the result's term
    QPushButton* Button6; // "&Sai": ends the program
    QStatusBar* StatusBar1;
    QLabel* TextoRodape; // the status bar's single text
    QAction *ProgramaSai, *EditCopy1, *HelpContents, *HelpAbout;
    QMenu* Ferramentas;      // one item per registered tool window
    QList<QIcon> ImageList1; // 0: copy, 1: help; the menu draws from it

    // Only Button1 or Button2 is ever the default: the one Enter runs from a field.
    QPushButton* BotaoPadrao() const { return padrao.Atual(); }

    // The moments after which the window chooses again what Enter means; see PoliticaEnter.
    enum class TMomentoEnter {
        Abertura,
        CalculoAceito,
        CamposPreparados,
        CalendarioAberto,
        CalendarioFechado,
        OperacaoRecebida
    };

    // Where the status bar's draws come from; tests pin it.
    static void DefineRelogio(std::function<std::uint32_t()> relogio);

signals:
    void Fechada(); // the main window closed: the program ends

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void ProgramaSaiExecute();
    void CursorIniciaExecute();
    void FormKeyDown(int tecla, Qt::KeyboardModifiers estado, bool repeticao);
    void HelpContentsExecute();
    void PedeAjudaDoRodape(); // a click on the status bar
    void HelpAboutExecute();
    // The inverse calculation's Usar: DE into the fields, the operation into OPERAÇÃO.
    void UsaOperacao(const TTextosPena& de, const QString& operacao);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TBotaoPadrao padrao;
    TFabricaSobre fabricaSobre;
    TFabricaCalendario fabricaCalendario;
    TForm3* form3 = nullptr;
    TFerramentas ferramentas{*this};  // after Memoria, which the windows show, so gone first
    QPointer<QLineEdit> campoDaCopia; // the field that Copiar works on

    void CriaRotulos(QWidget* area);
    void CriaCampos(QWidget* area);
    void CriaBotoes(QWidget* area);
    void CriaRodape();
    void CriaMenu();
    void CriaMenuFerramentas();
    void LigaEventos();
    void DefineNomesAcessiveis();
    void SorteiaRodape();
    void MostraNoResultado(const QString& texto);
    void AtualizaCopiar();
    void CopiaSelecao();
    void DestacaSelecaoDoResultado();
    TMaskEdit* CampoDe(vereda::TCampo campo) const;
    void PoeNoCampo(TMaskEdit* campo, const std::string& texto);
    void PreparaNovaOperacao();
    TForm3* Calendario();
    void AbreFerramenta(TFerramentas::TItem& item);
    TAbertura Abertura();
    void PoliticaEnter(TMomentoEnter momento);
};
