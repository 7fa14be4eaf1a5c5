#pragma once
// TDialogoRemicao: the days remitted by work, study and reading (art. 126 LEP, Res. CNJ
// 391/2021), shown live as they are typed; OK hands them to the execução's Remição field. A
// QDialog: Enter is OK, Escape cancels, F1 opens the manual at the remição.

#include <QDialog>
#include <optional>

#include "execucao/execucao.h"

class QCheckBox;
class QLabel;
class TMaskEdit;

class TDialogoRemicao : public QDialog {
    Q_OBJECT
public:
    // `anterior`: the numbers it was last given, which it shows again.
    explicit TDialogoRemicao(QWidget* pai,
                             const std::optional<vereda::TRemicaoInformada>& anterior = {});

    int Dias() const; // DiasRemidos of what is typed
    vereda::TRemicaoInformada Informada() const;
    // Nothing typed and nothing checked: an OK then changes nothing.
    bool Vazio() const;

    TMaskEdit* Trabalhados;
    TMaskEdit* HorasEstudo;
    QCheckBox* Conclusao;
    TMaskEdit* Obras;
    QLabel* Resultado; // "Dias remidos: N"

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Atualiza();
};
