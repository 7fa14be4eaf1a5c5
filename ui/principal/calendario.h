#pragma once
// TForm3: the calendar window. From the day on which serving starts and the term in
// years, months and days (filled in from the last sentence result) it shows the term's
// last day. The date arithmetic is the engine's CalculaTermino; this is layout and thin
// handlers.

#include <QWidget>
#include <chrono>
#include <functional>
#include <string>

#include "comum/padrao.h"

class QCalendarWidget;
class QKeyEvent;
class QLabel;
class QPushButton;
class TEdit;
class TMaskEdit;

namespace vereda {
struct TCalculo;
struct TTermino;
class TMemoria;
} // namespace vereda

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(const vereda::TCalculo& calculo, QWidget* parent = nullptr);

    // Today's local date; tests pin it.
    static void DefineRelogio(std::function<std::chrono::year_month_day()> hoje);

    // Opens (or brings forward) the window with today as the start date and the term of
    // the last sentence result, the focus on the start date.
    void Abre();
    // After an opening Enter runs Calcula; see PoliticaEnter.
    void CalculaPadrao();
    // Where each end date that Calcula gives is recorded; none by default.
    void DefineMemoria(vereda::TMemoria* memoria) { this->memoria = memoria; }

    QCalendarWidget* MonthCalendar1;
    TMaskEdit* MaskEdit1; // start date
    QPushButton* Button2; // "&Calcula"
    QPushButton* Button1; // "&Sair"
    TEdit* Edit1;         // years
    TEdit* Edit2;         // months
    TEdit* Edit3;         // days
    TMaskEdit* MaskEdit2; // end date, read-only
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;

signals:
    // Sair ran: the window is hidden and its end date emptied.
    void Saiu();

public slots:
    void Button2Click(); // Calcula
    void Button1Click(); // Sair

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;

private:
    const vereda::TCalculo& calculo;
    vereda::TMemoria* memoria = nullptr;
    TBotaoPadrao padrao; // the button Enter runs from a field: Sair or Calcula
    bool jaMostrada = false;
    bool molduraAjustada = false;

    void CriaControles();
    void PosicionaControles();
    void DefineOrdemTab();
    void LigaEventos();
    void MostraJanela();
    void AjustaMoldura();
    void DefineContextosAjuda();
    void DefineNomesAcessiveis();
    void DefineEscape();
    void NomeiaPartesDoCalendario();
    void PreencheTermo();
    void MostraTermino(const vereda::TTermino& termino);
    void MostraErro();
    void FormKeyDown(int tecla, Qt::KeyboardModifiers estado, bool repeticao);

    enum class TMomentoEnter { Abertura, CalculoFeito };
    void PoliticaEnter(TMomentoEnter momento);
};
