#pragma once
// TFormInverso: the "Cálculo inverso" window. Given two sentences, DE and PARA, it lists the
// operations that turn the first into the second, in the very syntax of the OPERAÇÃO field.
// The search is the engine's CalculaInverso; this is layout and thin handlers.

#include <QString>
#include <QWidget>
#include <array>

#include "padrao.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMaskEdit;

namespace vereda {
class TMemoria;
}

// The four texts of a sentence's masked fields: years, months, days, fine-days.
struct TTermoCampos {
    QString Anos, Meses, Dias, DiasMulta;
};

class TFormInverso : public QWidget {
    Q_OBJECT
public:
    explicit TFormInverso(QWidget* parent = nullptr);

    // Opens (or brings forward) the window with DE and PARA filled in, the focus on DE's years
    // with all of it selected, and no answer yet.
    void Abre(const TTermoCampos& de, const TTermoCampos& para);

    // Where each exact answer is written down as a step; none until it is set.
    void DefineMemoria(vereda::TMemoria* memoria) { this->memoria = memoria; }

    // The fields of each row, in the order of TCampo: years, months, days, fine-days.
    std::array<TMaskEdit*, 4> De{}, Para{};
    std::array<QLabel*, 4> RotulosDe{}, RotulosPara{};
    QLabel *Titulo, *RotuloDe, *RotuloPara, *RotuloResultado;
    QPushButton* Button1;      // "&Calcula"
    QPushButton* Button2;      // "&Usar": the best candidate into the main window
    QPushButton* Button3;      // "&Fechar"
    QPlainTextEdit* Resultado; // read-only: the answer, one line each

signals:
    // Usar: DE as the fields hold it and the best operation that takes it to PARA.
    void Usou(const TTermoCampos& de, const QString& operacao);
    // The window was closed, by Fechar, Escape or its close box.
    void Fechada();

public slots:
    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    TBotaoPadrao padrao;
    vereda::TMemoria* memoria = nullptr;
    bool jaMostrada = false;
    // The last exact answer, kept for Usar until a field changes.
    TTermoCampos deCalculado;
    QString melhorOperacao;

    void CriaCampos();
    void CriaBotoes();
    void Monta();
    void DefineOrdemTab();
    void DefineNomesAcessiveis();
    void LigaEventos();
    void MostraJanela();
    void MostraResposta(const QString& texto);
    void EsqueceResposta();
};
