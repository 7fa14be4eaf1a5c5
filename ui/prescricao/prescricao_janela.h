#pragma once
// TFormPrescricao: the "Prescrição" window. From the fact's date, the termo inicial, the
// marcos of art. 117 CP, the pena and the pretensão it gives the prazo of art. 109 and, for
// each interval between the starts, whether the prescrição occurred. The law lives in the
// engine's CalculaPrescricao; this is layout, reading the fields and thin handlers.

#include <QString>
#include <array>
#include <optional>

#include "comum/escolha_longa.h"
#include "comum/janela_ferramenta.h"
#include "comum/linha_pena.h"
#include "prescricao/prescricao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMaskEdit;

class TFormPrescricao : public TJanelaFerramenta {
    Q_OBJECT
public:
    static constexpr int MaximoMarcos = 8;

    TFormPrescricao();

    TMaskEdit* DataDoFato;
    TMaskEdit* TermoInicial; // empty when it is the fact's date (art. 111, I)
    std::array<TMaskEdit*, MaximoMarcos> Marcos;
    std::array<TEscolhaLonga*, MaximoMarcos> Tipos; // the kind of each marco
    TLinhaPena Pena;                                // anos, meses, dias
    QComboBox* Pretensao;
    QCheckBox* Art115;
    QCheckBox* Reincidente;
    QPushButton* BotaoCalcular; // "&Calcula"
    QPushButton* BotaoFechar;   // "&Fechar"
    QPlainTextEdit* Resultado;  // read-only: the answer, one line each

public slots:
    void CalcularClick();

protected:
    // The pena as the main window's fields hold it; the dates stay as last typed.
    void Prepara(const TAbertura& abertura) override;
    // Data do fato, all of it selected.
    void PrimeiroFoco() override;

private:
    QLabel *RotuloFato, *RotuloTermo, *RotuloPena, *RotuloPretensao, *RotuloResultado;
    std::array<QLabel*, MaximoMarcos> RotulosMarcos;

    void CriaCampos();
    void CriaMarcos();
    void CriaBotoes();
    void Monta();
    void DefineOrdemTab();
    void DefineNomesAcessiveis();

    // The marcos typed, up to the first empty one; a marco typed after an empty one is
    // refused there, so that no date is dropped unseen.
    std::optional<int> QuantosMarcos();
    QWidget* CampoDe(const vereda::TResultadoPrescricao& resultado) const;
};
