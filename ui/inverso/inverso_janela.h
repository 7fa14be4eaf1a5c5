#pragma once
// TFormInverso: the "Cálculo inverso" window. Given two sentences, DE and PARA, it lists the
// operations that turn the first into the second, in the very syntax of the OPERAÇÃO field.
// The search is the engine's CalculaInverso; this is layout and thin handlers.

#include <QString>

#include "comum/janela_ferramenta.h"
#include "comum/linha_pena.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFormInverso : public TJanelaFerramenta {
    Q_OBJECT
public:
    TFormInverso();

    void GuardaNoCaso(vereda::TJanelasCaso& janelas) const override;
    void RestauraDoCaso(const vereda::TJanelasCaso& janelas) override;

    TLinhaPena De, Para;
    QLabel *Titulo, *RotuloDe, *RotuloPara, *RotuloResultado;
    QPushButton* BotaoCalcular; // "&Calcula"
    QPushButton* BotaoUsar;     // "&Usar": the best candidate into the main window
    QPushButton* BotaoFechar;   // "&Fechar"
    QPlainTextEdit* Resultado;  // read-only: the answer, one line each

signals:
    // Usar: DE as the fields hold it and the best operation that takes it to PARA.
    void Usou(const TTextosPena& de, const QString& operacao);

public slots:
    void CalcularClick();
    void UsarClick();

protected:
    // DE is the main window's pena as it stands; PARA its last result.
    void Prepara(const TAbertura& abertura) override;
    // DE's years, all of it selected.
    void PrimeiroFoco() override;

private:
    // The last exact answer, kept for Usar until a field changes.
    TTextosPena deCalculado;
    QString melhorOperacao;

    void CriaCampos();
    void CriaBotoes();
    void Monta();
    void DefineOrdemTab();
    void DefineNomesAcessiveis();
    void LigaEventos();
    void EsqueceResposta();
};
