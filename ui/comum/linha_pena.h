#pragma once
// The pena's fields, written once: ANOS, MESES, DIAS and DIAS-MULTA with their masks and
// widths, and a row of them (labels and masked fields) that any window lays out in its grid.

#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class QGridLayout;
class QLabel;
class QWidget;
class TMaskEdit;

#include "sentenca/campos_pena.h"

namespace vereda {
struct TTextosTermo;
}

// The texts of a pena's fields as they stand, padding included: years, months, days,
// fine-days (empty where a row has no fine-days field).
struct TTextosPena {
    QString Anos, Meses, Dias, DiasMulta;

    QString& operator[](std::size_t i); // 0..3, in the order above
    const QString& operator[](std::size_t i) const;
    bool operator==(const TTextosPena&) const = default;
};

// One field of the pena: the engine's field (its name, which the label shows, and its mask,
// as the main window's), the width in pixels, and the unit's name that screen readers hear
// after the row's name.
struct TCampoPena {
    const vereda::TCampoPena& Motor;
    int Largura;
    const char* Unidade;
};

// Years, months, days, fine-days: the table every pena field is made from.
extern const std::array<TCampoPena, 4> CamposPena;

// The engine's texts are UTF-8.
QString Utf8(std::string_view texto);

// A blank field and a lone zero look the same to the user: a zero shows blank.
QString ZeroEmBranco(const std::string& texto);

// The engine reads views: the strings live as long as this does.
class TPenaLida {
public:
    explicit TPenaLida(const TTextosPena& textos);
    vereda::TTextosTermo Termo() const;

private:
    std::array<std::string, 4> textos;
};

// A row of labelled pena fields, each unit's label before its field. Not a widget of its own:
// its controls are the window's children and take their places in the window's grid, so
// that rows one above the other line up column by column.
class TLinhaPena {
public:
    // Makes the controls in `janela`. `nome` begins each field's accessible name ("DE" gives
    // "DE, anos"); without `comMulta` the row has years, months and days only.
    void Cria(QWidget* janela, const QString& nome, bool comMulta = true);

    // Two grid columns a field: the label, then the field, from `coluna` on.
    void PoeNaGrade(QGridLayout* grade, int linha, int coluna) const;

    TTextosPena Textos() const;
    void Define(const TTextosPena& textos);

    std::size_t Quantos() const { return quantos; }
    TMaskEdit* operator[](std::size_t i) const { return campos.at(i); }
    QLabel* Rotulo(std::size_t i) const { return rotulos.at(i); }
    TMaskEdit* const* begin() const { return campos.data(); }
    TMaskEdit* const* end() const { return campos.data() + quantos; }

private:
    std::array<TMaskEdit*, 4> campos{};
    std::array<QLabel*, 4> rotulos{};
    std::size_t quantos = 0;
};
