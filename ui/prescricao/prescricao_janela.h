#pragma once
// TFormPrescricao: the "Prescrição" window. From the fact's date, the termo inicial, the
// marcos, the pena and the pretensão it gives the prazo of art. 109 and, for each interval
// between the starts, whether the prescrição occurred, and whether the last prazo ran out
// before today. The pretensão decides which kinds of marco each row offers; a fuga's row asks
// for the pena that remained. The law lives in the engine's CalculaPrescricao; this is
// layout, reading the fields and thin handlers.

#include <QString>
#include <array>
#include <chrono>
#include <optional>
#include <span>

#include "caso/limites_caso.h"
#include "comum/escolha_longa.h"
#include "comum/janela_ferramenta.h"
#include "comum/linha_pena.h"
#include "prescricao/prescricao.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMaskEdit;

class TFormPrescricao : public TJanelaFerramenta {
    Q_OBJECT
public:
    // The rows a case holds are the rows the window has.
    static constexpr int MaximoMarcos = int(vereda::MaximoMarcosCaso);

    TFormPrescricao();

    void GuardaNoCaso(vereda::TJanelasCaso& janelas) const override;
    void RestauraDoCaso(const vereda::TJanelasCaso& janelas) override;

    TMaskEdit* DataDoFato;
    TMaskEdit* TermoInicial; // empty when it is the fact's date (art. 111, I)
    std::array<TMaskEdit*, MaximoMarcos> Marcos;
    std::array<TEscolhaLonga*, MaximoMarcos> Tipos; // the kind of each marco
    // Beside a fuga only: the pena that remained (art. 113 CP), anos, meses, dias.
    std::array<TLinhaPena, MaximoMarcos> Restos;
    TLinhaPena Pena; // anos, meses, dias
    QComboBox* Pretensao;
    QCheckBox* Art115;
    QCheckBox* Reincidente;
    QLabel* Avisos;             // the warnings of the options chosen, one short line each
    QPushButton* BotaoCalcular; // "&Calcula"
    QPushButton* BotaoFechar;   // "&Fechar"
    QPlainTextEdit* Resultado;  // read-only: the answer, one line each

    // The system's local date, against which the last prazo is compared.
    static std::chrono::year_month_day Hoje();
    // The kinds the rows offer now, in their order: the pretensão's.
    std::span<const vereda::TTipoMarco> TiposOferecidos() const;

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
    std::array<QLabel*, MaximoMarcos> RotulosRestos;             // "Pena restante:"
    vereda::TPretensao oferecida = vereda::TPretensao::Abstrata; // whose kinds the rows hold
    QGridLayout* gradeMarcos = nullptr;

    void CriaCampos();
    void CriaMarcos();
    void CriaBotoes();
    void Monta();
    void DefineOrdemTab();
    void DefineNomesAcessiveis();
    void LigaMudancas();

    vereda::TPretensao PretensaoEscolhida() const;
    vereda::TTipoMarco TipoDaLinha(int linha) const;
    // The rows' kinds become the pretensão's when it takes other kinds, each row set to the
    // usual path: the denúncia and then the sentences; or the trânsito, then prisão and fuga
    // in turn.
    void OfereceTipos();
    // A row's pena restante shows while its kind is a fuga.
    void MostraResto(int linha);
    void PoeTipo(int linha);
    // The place of the kind a row first offers under the pretensão whose kinds it holds.
    int TipoInicialDaLinha(int linha) const;
    void AtualizaAvisos();
    vereda::TMarco LeMarco(int linha) const;

    // The marcos typed, up to the first empty one; a marco typed after an empty one is
    // refused there, so that no date is dropped unseen.
    std::optional<int> QuantosMarcos();
    QWidget* CampoDe(const vereda::TResultadoPrescricao& resultado) const;
};
