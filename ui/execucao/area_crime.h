#pragma once
// TAreaCrime: the "Crime" area under a condenação row, the profile from which the engine
// derives the row's fractions (perfil_crime.h): natureza, reincidência and antecedentes,
// "Data do fato", the circumstances that matter for the natureza chosen, the § 3º, and a line
// that says what the profile gave, or that the row departs from it. Layout and the controls'
// states only: the row decides what to fill (execucao_linhas.h).

#include <QList>
#include <QWidget>

#include "execucao/perfil_linha.h"

class QCheckBox;
class QLabel;
class TEscolhaLonga;
class TMaskEdit;

class TAreaCrime : public QWidget {
    Q_OBJECT
public:
    // `recuo`: the row number's width, under which the area does not reach.
    TAreaCrime(QWidget* pai, int recuo);

    // The profile as the controls hold it; no hand choice is known here.
    vereda::TPerfilDaCondenacao Le() const;
    // Puts a profile back (from a case): the controls as `perfil` holds them, the marks the
    // natureza fixes fixed again, and Alterado once, so that the row fills from it.
    void Define(const vereda::TPerfilDaCondenacao& perfil);
    // The natureza chosen and the date typed whole: the profile can be asked for.
    bool Completo() const;
    // The control a refusal blames.
    QWidget* Campo(vereda::TCampoPerfil campo) const;
    QList<QWidget*> OrdemTab() const;
    // `nome`: "Condenação 2".
    void Nomeia(const QString& nome);

    // The line that says how the profile stands: `texto` in view, `detalhe` in its tooltip
    // and for screen readers; `marca` draws it as a warning (a hand choice, a refusal).
    void MostraSituacao(const QString& texto, const QString& detalhe, bool marca);

    QLabel* RotuloCrime;
    TEscolhaLonga* Natureza; // "não informada" first, then TNatureza's order
    TEscolhaLonga* Reincidencia;
    TEscolhaLonga* Antecedentes;
    QLabel* RotuloData;
    TMaskEdit* DataDoFato;
    QCheckBox* Violencia;        // fixed by the feminicídio (always) and the associação (never)
    QCheckBox* ResultadoMorte;   // hediondo and feminicídio only
    QCheckBox* AnteriorComMorte; // and then for the reincidente específico only
    QCheckBox* Paragrafo3;
    QLabel* Situacao;

signals:
    // The user changed the profile; the circumstances that no longer apply are already off.
    void Alterado();

private:
    void CriaListas();
    void CriaMarcas();
    void Monta(int recuo);
    void AjustaMarcas();
};
