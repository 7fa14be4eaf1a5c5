#pragma once
// TFormCabimento: the "Cabimento" window. From the crimes imputed (penas cominadas, causas,
// tentativa, marks and how many times), the concurso, the reincidência and, optionally, the
// sentença, it says which despenalizing measures, which alternatives to prison and which
// regime inicial the case allows, under the four readings the law leaves open. The law and
// the arithmetic are the engine's (cabimento.h); this is layout, reading the fields and thin
// handlers.

#include <QList>
#include <array>

#include "cabimento/cabimento.h"
#include "comum/janela_ferramenta.h"
#include "comum/linha_pena.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TLinhaCrime;
class TMaskEdit;

class TFormCabimento : public TJanelaFerramenta {
    Q_OBJECT
public:
    static constexpr int MaximoDeCrimes = 20; // the rows the engine takes

    TFormCabimento();

    void GuardaNoCaso(vereda::TJanelasCaso& janelas) const override;
    void RestauraDoCaso(const vereda::TJanelasCaso& janelas) override;

    QList<TLinhaCrime*> Crimes;
    QPushButton* BotaoNovoCrime;    // "&Acrescentar crime"
    QPushButton* BotaoRetirarCrime; // "Re&tirar crime"
    QComboBox* Concurso;            // RotuloDoConcurso, in the order of TConcurso
    QComboBox* Reincidencia;        // RotuloDaReincidencia, in the order of its enum
    QCheckBox* CondenacaoSoAMulta;
    QCheckBox* ComSentenca;             // the sentença's fields count only when ticked
    TLinhaPena PenaAplicada;            // anos, meses, dias
    QComboBox* Especie;                 // RotuloDaEspecie, in the order of TEspecie
    TMaskEdit* Detracao;                // days
    std::array<QComboBox*, 4> Leituras; // in the order of TLeitura; item 0 the default
    QPushButton* BotaoCalcular;
    QPushButton* BotaoFechar;
    QPlainTextEdit* Resultado;
    QScrollArea* Rolagem; // the crime rows

public slots:
    void CalcularClick();
    // A row after the last one, the focus on its pena mínima; the row that has the focus
    // removed, else the last one (one row always stays).
    void AcrescentaCrime();
    void RetiraCrime();

protected:
    // Nothing comes from the main window: its pena is a sentence's, not a pena cominada.
    void Prepara(const TAbertura& abertura) override;
    void PrimeiroFoco() override; // the first row's pena mínima

private:
    QVBoxLayout* caixaCrimes = nullptr;
    QLabel *rotuloConcurso, *rotuloReincidencia, *rotuloEspecie, *rotuloDetracao;
    std::array<QLabel*, 4> rotulosLeituras{};

    TLinhaCrime* CriaCrime();
    void CriaCaso();
    void CriaSentenca();
    void CriaLeituras();
    void CriaBotoes();
    void Monta();
    QLayout* MontaCaso();
    QLayout* MontaLeituras();
    void DefineOrdemTab();
    void HabilitaSentenca(bool sim);

    vereda::TCasoCabimento Le() const;
    bool CausasLegiveis();
    QWidget* CampoDaFalha(const vereda::TCasoCabimento& caso,
                          const vereda::TResultadoCabimento& r) const;
    QWidget* CausaDaFalha(const vereda::TCasoCabimento& caso, int linha) const;
};
