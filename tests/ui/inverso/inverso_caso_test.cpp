// The cálculo inverso's DE and PARA through a case file: typed, saved, read back into a new
// window, which writes the same file and gives the same answer to Enter.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "caso/caso.h"
#include "comum/maskedit.h"
#include "inverso/inverso_janela.h"
#include "janela_inverso.h"

namespace {

class InversoNoCaso : public TComTermos {
protected:
    // Ctrl+I, both rows typed over what the window brought, Enter.
    void DigitaECalcula(const TTermo& de, const TTermo& para) {
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        janela->MaskEdit1->setFocus();
        AbreComCtrl(Qt::Key_I, inverso);
        PreencheLinha(de);
        PreencheLinha(para);
        Tecla(Qt::Key_Return);
    }
    static std::string Guardado(const TFormInverso& janelaInversa) {
        vereda::TCaso caso;
        janelaInversa.GuardaNoCaso(caso.Janelas);
        return vereda::EscreveCaso(caso);
    }
    static QStringList Campos(const TFormInverso& j) {
        QStringList campos;
        for (const TLinhaPena* linha : {&j.De, &j.Para})
            for (const TMaskEdit* campo : *linha)
                campos << campo->Text();
        return campos;
    }
    // Enter from DE's years of a window shown and active.
    static QString Calcula(TFormInverso& j) {
        j.show();
        j.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&j, EsperaLonga));
        j.De[0]->setFocus();
        QTest::keyClick(j.De[0], Qt::Key_Return);
        return j.Resultado->toPlainText();
    }

    TFormInverso* inverso = nullptr;
};

// Exact answers, one with a zero typed, a term with nothing to find, and terms the engine
// refuses: the file keeps each field as typed, refused numbers included, so that the new
// window refuses them alike.
TEST_F(InversoNoCaso, NovaJanelaDaOMesmoArquivoEAMesmaResposta) {
    struct TCaso {
        const char* nome;
        TTermo de, para;
    };
    const TCaso casos[] = {
        {"mais um sexto", {"9", "", "", "100"}, {"10", "6", "", "116"}},
        {"zero digitado", {"0", "10", "", ""}, {"", "5", "", ""}},
        {"dias", {"10", "", "", ""}, {"", "", "18", ""}},
        {"sem fração exata", {"", "", "", ""}, {"1", "", "", ""}},
        {"meses recusados", {"1", "12", "", ""}, {"2", "", "", ""}},
        {"multa recusada", {"1", "", "", "66667"}, {"2", "", "", ""}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DigitaECalcula(caso.de, caso.para);
        const QString resposta = inverso->Resultado->toPlainText();
        ASSERT_FALSE(resposta.isEmpty());
        const std::string escrito = Guardado(*inverso);
        const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
        ASSERT_TRUE(lido.Sucesso) << lido.Erro << "\n" << escrito;
        ASSERT_TRUE(lido.Caso.Janelas.Inverso.has_value());

        const std::string memoria = janela->Memoria.TextoPlano();
        TFormInverso nova;
        nova.DefineMemoria(&janela->Memoria);
        nova.RestauraDoCaso(lido.Caso.Janelas);
        EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
        EXPECT_EQ(Guardado(nova), escrito);
        EXPECT_EQ(Campos(nova), Campos(*inverso));
        EXPECT_TRUE(nova.Resultado->toPlainText().isEmpty());
        EXPECT_FALSE(nova.BotaoUsar->isEnabled());
        EXPECT_EQ(Calcula(nova), resposta);
        EXPECT_EQ(nova.BotaoUsar->isEnabled(), inverso->BotaoUsar->isEnabled());
        inverso->close();
    }
}

// Without its part the window is as just made: no answer, and Usar off until a new one.
TEST_F(InversoNoCaso, CasoSemAParteEsvazia) {
    DigitaECalcula({"9", "", "", "100"}, {"10", "6", "", "116"});
    ASSERT_TRUE(inverso->BotaoUsar->isEnabled());
    const std::string memoria = janela->Memoria.TextoPlano();
    inverso->RestauraDoCaso(vereda::TJanelasCaso{});
    EXPECT_EQ(Guardado(*inverso), Guardado(TFormInverso()));
    EXPECT_EQ(Campos(*inverso), Campos(TFormInverso()));
    EXPECT_TRUE(inverso->Resultado->toPlainText().isEmpty());
    EXPECT_FALSE(inverso->BotaoUsar->isEnabled());
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

} // namespace
