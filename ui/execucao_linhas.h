#pragma once
// The repeated rows of the execução window: a condenação (its pena and its two fractions)
// and an event (a falta grave or a fuga). Each row is a widget of its own, so that adding or
// removing one is one widget made or deleted; all rows of a kind have the same fixed widths
// and so line up.

#include <QList>
#include <QWidget>
#include <chrono>

#include "execucao.h"
#include "linha_pena.h"

class QComboBox;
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

class TLinhaCondenacao : public QWidget {
    Q_OBJECT
public:
    explicit TLinhaCondenacao(QWidget* pai);

    // The row's place, from 1: its label and every control's accessible name.
    void Numera(int numero);
    vereda::TCondenacao Le() const;
    QList<QWidget*> OrdemTab() const;

    QLabel* Numero;
    TLinhaPena Pena; // anos, meses, dias
    QComboBox* Progressao;
    QComboBox* Livramento;
};

class TLinhaEvento : public QWidget {
    Q_OBJECT
public:
    explicit TLinhaEvento(QWidget* pai);

    void Numera(int numero);
    vereda::TEvento Le() const;
    QList<QWidget*> OrdemTab() const;

    QLabel* Numero;
    QComboBox* Tipo; // falta grave, fuga
    QLabel *RotuloData, *RotuloRecaptura, *RotuloPerdida;
    TMaskEdit* Data;
    TMaskEdit* Recaptura; // enabled for a fuga only: a falta has none
    TMaskEdit* Perdida;   // remição perdida, days
};
