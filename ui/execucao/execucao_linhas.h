#pragma once
// The repeated rows of the execução window: a condenação (its pena and its two fractions)
// and an event (a falta grave or a fuga). Each row is a widget of its own, so that adding or
// removing one is one widget made or deleted; all rows of a kind have the same fixed widths
// and so line up.

#include <QList>
#include <QWidget>
#include <chrono>

#include "comum/escolha_longa.h"
#include "comum/linha_pena.h"
#include "execucao/execucao.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class TMaskEdit;

// A date field as the calendar's: DD/MM/AAAA.
TMaskEdit* CriaCampoData(QWidget* pai);
// A whole number of days, up to 99.999.
TMaskEdit* CriaCampoDias(QWidget* pai);
// The date typed; a field with any position blank gives a date that is not ok(), which the
// engine refuses with its own message.
std::chrono::year_month_day LeData(const TMaskEdit* campo);
bool DataEmBranco(const TMaskEdit* campo);
// A choice's name, and its list's, which screen readers reach as a child of its own.
void NomeiaEscolha(QComboBox* escolha, const QString& nome);
// The number typed; blank is 0.
int LeNumero(const TMaskEdit* campo);
void EscreveData(TMaskEdit* campo, std::chrono::year_month_day data);

// What every row shares: its number first, then its controls, in a layout with no margin.
class TLinhaNumerada : public QWidget {
public:
    // The row's place, from 1: its label and every control's accessible name.
    void Numera(int numero);
    // The row's controls in the order Tab visits them.
    QList<QWidget*> OrdemTab() const { return ordemTab; }

    QLabel* Numero;

protected:
    // `tipo` starts the row's name: "Condenação 2".
    TLinhaNumerada(QWidget* pai, QString tipo);
    // Names the controls after the row's name.
    virtual void NomeiaControles(const QString& nome) = 0;

    QHBoxLayout* linha; // the number is already in it
    QList<QWidget*> ordemTab;

private:
    QString tipo;
};

class TLinhaCondenacao : public TLinhaNumerada {
    Q_OBJECT
public:
    explicit TLinhaCondenacao(QWidget* pai);

    vereda::TCondenacao Le() const;

    TLinhaPena Pena; // anos, meses, dias
    TEscolhaLonga* Progressao;
    TEscolhaLonga* Livramento;

private:
    // The livramento as the user chose it and the ban the progressão adds (execucao_texto.h).
    vereda::TCondenacao escolha;

    void NomeiaControles(const QString& nome) override;
    void ProgressaoEscolhida(int i);
    void LivramentoEscolhido(int i);
};

class TLinhaEvento : public TLinhaNumerada {
    Q_OBJECT
public:
    explicit TLinhaEvento(QWidget* pai);

    vereda::TEvento Le() const;

    QComboBox* Tipo; // falta grave, fuga
    QLabel *RotuloData, *RotuloRecaptura, *RotuloPerdida;
    TMaskEdit* Data;
    TMaskEdit* Recaptura; // enabled for a fuga only: a falta has none
    TMaskEdit* Perdida;   // remição perdida, days

private:
    void NomeiaControles(const QString& nome) override;
};
