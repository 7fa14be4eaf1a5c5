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
#include "execucao/perfil_crime.h"
#include "execucao/perfil_linha.h"

#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class TAreaCrime;
class TMaskEdit;

// A date field as the calendar's: DD/MM/AAAA.
TMaskEdit* CriaCampoData(QWidget* pai);
// A whole number of days, up to 99.999.
TMaskEdit* CriaCampoDias(QWidget* pai);
// The date typed; a field with any position blank gives a date that is not ok(), which the
// engine refuses with its own message.
std::chrono::year_month_day LeData(const TMaskEdit* campo);
bool DataEmBranco(const TMaskEdit* campo);
// Every position of the date typed, right or not.
bool DataCompleta(const TMaskEdit* campo);
// A choice's name, and its list's, which screen readers reach as a child of its own.
void NomeiaEscolha(QComboBox* escolha, const QString& nome);
// The number typed; blank is 0.
int LeNumero(const TMaskEdit* campo);
void EscreveData(TMaskEdit* campo, std::chrono::year_month_day data);

// What every row shares: its number first, then its controls, in a layout with no margin;
// a row may have more lines under its first.
class TLinhaNumerada : public QWidget {
public:
    // The row's place, from 1: its label and every control's accessible name.
    void Numera(int numero);
    // The row's controls in the order Tab visits them, those closed for now included.
    QList<QWidget*> OrdemTab() const { return ordemTab; }
    // "Condenação 2".
    QString Nome() const { return nome; }

    QLabel* Numero;

protected:
    // `tipo` starts the row's name: "Condenação 2".
    TLinhaNumerada(QWidget* pai, QString tipo);
    // Names the controls after the row's name.
    virtual void NomeiaControles(const QString& nome) = 0;

    static constexpr int LarguraNumero = 24, Espaco = 6;
    QVBoxLayout* linhas; // the first line, then any others
    QHBoxLayout* linha;  // the first line; the number is already in it
    QList<QWidget*> ordemTab;

private:
    QString tipo, nome;
};

// A condenação: its pena and its two fractions on the first line, and under them the crime's
// profile, which fills the fractions when it is complete; the user may still choose them by
// hand, and a choice that departs from the profile is marked.
class TLinhaCondenacao : public TLinhaNumerada {
    Q_OBJECT
public:
    explicit TLinhaCondenacao(QWidget* pai);

    vereda::TCondenacao Le() const;
    // The profile as it stands, with the hand choices that depart from it.
    vereda::TPerfilDaCondenacao PerfilLido() const;
    // Puts the row's choices back (from a case) after its profile: the fractions and the ban
    // as `c` holds them, each list at the option in place `opcao*` while it says them, else at
    // the first that does; a choice that departs from the profile is marked again.
    // `semRegra`: the lists chosen by hand where the profile has no rule (art. 112, VI, LEP
    // unchecked); ignored for any other profile.
    void DefineEscolhas(const vereda::TCondenacao& c, std::optional<int> opcaoProgressao,
                        std::optional<int> opcaoLivramento, vereda::TEscolhaAMao semRegra = {});
    // Where a refusal of the profile puts the focus: the area's field at fault, or, where the
    // rule would be the unchecked art. 112, VI, LEP, the progressão list to choose by hand.
    QWidget* CampoDaRecusa(vereda::TCampoPerfil campo) const;
    // The lists chosen by hand where the profile has no rule; none for any other profile.
    vereda::TEscolhaAMao EscolhidoSemRegra() const {
        return semRegraConferida ? escolhidoSemRegra : vereda::TEscolhaAMao{};
    }

    TLinhaPena Pena; // anos, meses, dias
    TEscolhaLonga* Progressao;
    TEscolhaLonga* Livramento;
    TAreaCrime* Crime;

signals:
    // The profile changed: its date of the fact may give another art. 75 limit.
    void PerfilMudou();

private:
    // The livramento as the user chose it and the ban the progressão adds (execucao_texto.h).
    vereda::TCondenacao escolha;
    // The profile's answer that last filled the row; none while it is incomplete or refused.
    std::optional<vereda::TFracoesDoCrime> aplicado;
    // The profile is refused because its rule would be the unchecked art. 112, VI, LEP: the
    // user answers it with both lists, each marked here once chosen by hand.
    bool semRegraConferida = false;
    vereda::TEscolhaAMao escolhidoSemRegra;

    void NomeiaControles(const QString& nome) override;
    void ProgressaoEscolhida(int i);
    void LivramentoEscolhido(int i);
    void PerfilAlterado();
    void Preenche(const vereda::TFracoesDoCrime& f);
    void MostraMarca();
    void MostraSemRegra();
    vereda::TEscolhaAMao AMao() const;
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
