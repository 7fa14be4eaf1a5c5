#pragma once
// The prescrição window's tests' fixture: the main window, from which the window opens with
// Ctrl+P, and a case typed into it field after field as the user types it.

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../comum/ferramenta_qt.h"
#include "comum/maskedit.h"
#include "prescricao/prescricao.h"
#include "prescricao/prescricao_janela.h"

// A marco as typed: its date's digits, how many times Down moves its kind from the first the
// pretensão offers (-1 keeps the kind the row holds), and a fuga's pena restante.
struct TMarcoDigitado {
    const char* data;
    int tipo = -1;
    const char *anos = "", *meses = "", *dias = "";
};

// A case as typed: the pretensão (how many times Down moves it: 0 pena máxima, 1 retroativa,
// 2 executória), the dates (digits only, "" left empty), the pena and the boxes.
struct TEntrada {
    const char* fato;
    const char* termo;
    std::vector<TMarcoDigitado> marcos;
    const char *anos, *meses, *dias;
    int pretensao = 0;
    bool art115 = false, reincidente = false;
};

inline std::string Texto(const QStringList& linhas) {
    return linhas.join('\n').toStdString();
}

class Prescricao : public TComJanelaPrincipal {
protected:
    // The focused field, all selected as the focus enters it, blanked and typed; then Tab.
    void Campo(const char* texto) {
        Tecla(Qt::Key_Delete);
        Digita(QString::fromUtf8(texto));
        Tecla(Qt::Key_Tab);
    }
    void AbreComCtrlP() { AbreComCtrl(Qt::Key_P, prescricao); }
    // Alt+R, then Home and Down to the pretensão, which decides the kinds the rows offer.
    void EscolhePretensao(int pretensao) {
        Tecla(Qt::Key_R, Qt::AltModifier);
        Tecla(Qt::Key_Home);
        for (int i = 0; i < pretensao; ++i)
            Tecla(Qt::Key_Down);
    }
    // The kind's box has the focus: Home and Down to the kind, unless it stays; then Tab, and
    // a fuga's pena restante.
    void Tipo(const TMarcoDigitado& marco) {
        if (marco.tipo >= 0) {
            Tecla(Qt::Key_Home);
            for (int i = 0; i < marco.tipo; ++i)
                Tecla(Qt::Key_Down);
        }
        const auto* tipo = static_cast<TEscolhaLonga*>(Foco());
        Tecla(Qt::Key_Tab);
        const int linha = int(std::find(prescricao->Tipos.begin(), prescricao->Tipos.end(), tipo) -
                              prescricao->Tipos.begin());
        if (prescricao->Restos[std::size_t(linha)][0]->isVisible())
            for (const char* texto : {marco.anos, marco.meses, marco.dias})
                Campo(texto);
    }
    // The pretensão first; then every field from Data do fato on, in the tab order; the
    // marcos left over are blanked.
    void Preenche(const TEntrada& e) {
        AbreComCtrlP();
        EscolhePretensao(e.pretensao);
        Tecla(Qt::Key_T, Qt::AltModifier);
        Campo(e.fato);
        Campo(e.termo);
        for (std::size_t i = 0; i < TFormPrescricao::MaximoMarcos; ++i) {
            const TMarcoDigitado marco = i < e.marcos.size() ? e.marcos[i] : TMarcoDigitado{""};
            Campo(marco.data);
            Tipo(marco);
        }
        for (const char* texto : {e.anos, e.meses, e.dias})
            Campo(texto);
        ASSERT_EQ(Foco(), prescricao->Pretensao);
        Tecla(Qt::Key_Tab);
        for (bool marcar : {e.art115, e.reincidente}) {
            if (static_cast<QCheckBox*>(Foco())->isChecked() != marcar)
                Tecla(Qt::Key_Space);
            Tecla(Qt::Key_Tab);
        }
    }
    QStringList Linhas() const { return prescricao->Resultado->toPlainText().split('\n'); }
    // The line of today's comparison, as the engine gives it for the system's date, or none.
    QStringList Hoje(const vereda::TPrescricao& p) const {
        const auto linha =
            vereda::LinhaDeHoje(p, vereda::CalculaPrescricao(p), TFormPrescricao::Hoje());
        return linha ? QStringList{QString::fromStdString(*linha)} : QStringList{};
    }
    QStringList Datas() const {
        QStringList datas{prescricao->DataDoFato->Text(), prescricao->TermoInicial->Text()};
        for (TMaskEdit* marco : prescricao->Marcos)
            datas << marco->Text();
        return datas;
    }

    TFormPrescricao* prescricao = nullptr; // the main window's, once Ctrl+P made it
};
