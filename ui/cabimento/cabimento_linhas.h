#pragma once
// A crime row of the cabimento window: the penas mínima and máxima cominadas, how many times
// the crime was committed, up to six causas de aumento or de diminuição, the tentativa and
// the marks. Each row is a widget of its own, so that adding or removing one is one widget
// made or deleted; every row has the same fixed widths, so the rows line up.

#include <QFrame>
#include <QList>
#include <array>
#include <optional>

#include "cabimento/cabimento.h"
#include "comum/linha_pena.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TMaskEdit;

// A causa as typed: "1/6", or the range "1/6 a 2/3". Spaces around the numbers and the "a"
// do not count. Nothing else reads as a causa; a blank text is none.
std::optional<std::array<vereda::TFracao, 2>> LeFracoes(const QString& texto);

class TLinhaCrime : public QFrame {
    Q_OBJECT
public:
    static constexpr int MaximoDeCausas = 6; // fields; the engine counts the tentativa too

    explicit TLinhaCrime(QWidget* pai);

    // The row's place, from 1: its label and every control's accessible name.
    void Numera(int numero);
    // The row's controls in the order Tab visits them.
    QList<QWidget*> OrdemTab() const;

    // The row as the engine reads it: the causas in the order of their fields, blank ones left
    // out. Fracoes must hold for every causa typed (CausaIlegivel tells which does not).
    vereda::TCrimeImputado Le() const;
    // The first causa field whose text is neither blank nor a fraction or a range; else -1.
    int CausaIlegivel() const;
    // The field of the causa that the engine's k-th causa of this row was read from.
    QLineEdit* CampoDaCausa(int k) const;

    QLabel* Numero;
    TLinhaPena Minima, Maxima; // anos, meses, dias
    TMaskEdit* Quantidade;
    std::array<QComboBox*, MaximoDeCausas> TiposDeCausa; // aumento, diminuição
    std::array<QLineEdit*, MaximoDeCausas> Causas;
    QCheckBox* Tentativa;
    QCheckBox* Violencia;
    QCheckBox* Culposo;
    QCheckBox* MultaAlternativa;
    QCheckBox* Contravencao;
    QCheckBox* MariaDaPenha;
    QCheckBox* ViolenciaDomesticaOuGenero;

private:
    QLabel *rotuloMinima, *rotuloMaxima, *rotuloQuantidade, *rotuloCausas;

    void CriaCausas();
    void CriaMarcas();
    void Monta();
    std::array<QCheckBox*, 7> Marcas() const;
};
