#pragma once
// TFormExecucao: the "Execução da pena" window. From the data-base, the credits, the regime,
// the condenações and the events of the execução it gives the dates of the progressões, of
// the livramento condicional and of the término, and the pena served on a chosen day. The
// law and the arithmetic are the engine's (execucao.h, execucao_texto.h); this is layout and
// thin handlers.

#include <QList>
#include <chrono>
#include <functional>
#include <optional>

#include "comum/janela_ferramenta.h"
#include "execucao/execucao.h"
#include "execucao/perfil_linha.h"

#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TLinhaCondenacao;
class TLinhaEvento;
class TMaskEdit;

class TFormExecucao : public TJanelaFerramenta {
    Q_OBJECT
public:
    TFormExecucao();

    void GuardaNoCaso(vereda::TJanelasCaso& janelas) const override;
    void RestauraDoCaso(const vereda::TJanelasCaso& janelas) override;

    // Today's local date, the default of Posição em; tests pin it.
    static void DefineRelogio(std::function<std::chrono::year_month_day()> hoje);
    static std::chrono::year_month_day Hoje();

    // The art. 75 limit as the fields give it: the dates of the facts, or the hand's.
    vereda::TLimiteArt75 LimiteDoArt75() const;
    // Each row's crime profile, with the hand choices that depart from it.
    std::vector<vereda::TPerfilDaCondenacao> Perfis() const;

    TMaskEdit* DataBase;
    TMaskEdit* Detracao;
    TMaskEdit* Remicao;
    QPushButton* BotaoRemicao; // "Ca&lcular…": the remição dialog
    QComboBox* Regime;
    TMaskEdit* Requisitos; // requisitos da 1ª progressão; blank when not given
    QComboBox* Limite;     // art. 75: by the dates of the facts, or 40 or 30 anos by hand
    QList<TLinhaCondenacao*> Condenacoes;
    QPushButton *BotaoAcrescentar, *BotaoRetirar;
    QList<TLinhaEvento*> Eventos;
    QPushButton *BotaoAcrescentarEvento, *BotaoRetirarEvento;
    QComboBox* Divisao;
    TMaskEdit* Posicao; // posição em; blank for none
    QPushButton* BotaoCalcular;
    QPushButton* BotaoFechar;
    QPlainTextEdit* Resultado;
    QScrollArea* Rolagem; // the condenações and the events

public slots:
    void CalcularClick();
    void RemicaoClick();
    // Add a row after the last one, the focus on its first field; remove the row that has
    // the focus, else the last one (one condenação always stays).
    void AcrescentaCondenacao();
    void RetiraCondenacao();
    void AcrescentaEvento();
    void RetiraEvento();

protected:
    // The first condenação takes the main window's ANOS, MESES and DIAS.
    void Prepara(const TAbertura& abertura) override;
    void PrimeiroFoco() override; // the data-base

private:
    QVBoxLayout *caixaCondenacoes, *caixaEventos;
    QLabel* rotuloDataBase = nullptr;
    // The numbers the remição dialog was last given, which it shows again.
    std::optional<vereda::TRemicaoInformada> remicaoInformada;

    TLinhaCondenacao* CriaCondenacao();
    TLinhaEvento* CriaEvento();
    void CriaCampos();
    void CriaBotoes();
    void Monta();
    void DefineOrdemTab();
    void LigaEventos();
    void AtualizaLimite();
    std::vector<std::chrono::year_month_day> DatasDosFatos() const;
    vereda::TExecucao Le() const;
    QWidget* CampoDaFalha(const vereda::TFalhaExecucao& falha) const;
};
