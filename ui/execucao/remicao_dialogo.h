#pragma once
// TDialogoRemicao: the days remitted by work, study and reading (art. 126 LEP, Res. CNJ
// 391/2021), shown live as they are typed; OK hands them to the execução's Remição field. A
// QDialog: Enter is OK, Escape cancels.

#include <QDialog>

class QCheckBox;
class QLabel;
class TMaskEdit;

class TDialogoRemicao : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoRemicao(QWidget* pai);

    int Dias() const; // DiasRemidos of what is typed

    TMaskEdit* Trabalhados;
    TMaskEdit* HorasEstudo;
    QCheckBox* Conclusao;
    TMaskEdit* Obras;
    QLabel* Resultado; // "Dias remidos: N"

private:
    void Atualiza();
};
