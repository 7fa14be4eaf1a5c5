// The main window's fields and chain through a case file: a new window given the case writes
// the same file, and Volta and Continua work from the chain as in the window it came from.

#include <QTest>

#include "../comum/ferramenta_qt.h"
#include "caso/caso.h"

namespace {

class PrincipalNoCaso : public TComJanelaPrincipal {
protected:
    static std::string Guardado(const TForm1& principal) {
        vereda::TCaso caso;
        principal.GuardaNoCaso(caso.Janelas);
        return vereda::EscreveCaso(caso);
    }
    static QStringList Campos(const TForm1& j) {
        return {j.MaskEdit1->Text(), j.MaskEdit2->Text(), j.MaskEdit3->Text(), j.MaskEdit4->Text(),
                j.MaskEdit5->Text()};
    }
    // 6 anos and 20 dias-multa, + 1/6, calculated; then "- 1/3" typed and not calculated.
    void DigitaCalculo() {
        janela->MaskEdit1->setFocus();
        Digita("6");
        janela->MaskEdit4->setFocus();
        Digita("20");
        janela->MaskEdit5->setFocus();
        Digita("+1/6");
        Tecla(Qt::Key_Return);
        ASSERT_TRUE(janela->Edit2->text().contains(QStringLiteral("7 anos")))
            << janela->Edit2->text().toStdString();
        janela->MaskEdit5->setFocus();
        janela->MaskEdit5->SelectAll();
        Digita("-1/3");
    }
};

// Each of Volta and Continua, pressed in the window typed and in one restored from its case,
// puts the same texts in the fields.
TEST_F(PrincipalNoCaso, CadeiaRestauradaServeAVoltaEAoContinua) {
    DigitaCalculo();
    const std::string escrito = Guardado(*janela);
    const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    ASSERT_TRUE(lido.Caso.Janelas.Principal && lido.Caso.Janelas.Principal->Cadeia);
    const std::string memoria = janela->Memoria.TextoPlano();
    const QStringList digitados = Campos(*janela);
    for (const Qt::Key comando : {Qt::Key_V, Qt::Key_M}) {
        SCOPED_TRACE(comando == Qt::Key_V ? "Volta" : "Continua");
        TForm1 nova;
        nova.RestauraDoCaso(lido.Caso.Janelas);
        EXPECT_EQ(Guardado(nova), escrito);
        EXPECT_EQ(Campos(nova), digitados);
        EXPECT_TRUE(nova.Memoria.TextoPlano() == TForm1().Memoria.TextoPlano());
        nova.show();
        nova.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&nova, EsperaLonga));
        nova.MaskEdit1->setFocus();
        QTest::keyClick(nova.MaskEdit1, comando, Qt::AltModifier);
        ASSERT_TRUE(CliqueAssentado());
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        janela->MaskEdit1->setFocus();
        Alt(comando);
        EXPECT_EQ(Campos(nova), Campos(*janela));
        EXPECT_FALSE(Campos(nova)[0].trimmed().isEmpty());
    }
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

// An operation typed without a sign leaves the sign's place blank beside the blank that follows
// it: the restored field holds every digit typed, not a number cut to the next blank.
TEST_F(PrincipalNoCaso, OperacaoSemSinalVoltaInteira) {
    janela->MaskEdit5->setFocus();
    Tecla(Qt::Key_Home);
    Digita(" 37/1");
    ASSERT_EQ(janela->MaskEdit5->Text(), QStringLiteral("  37/1  "));
    const vereda::TLeituraCaso lido = vereda::LeCaso(Guardado(*janela));
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    TForm1 nova;
    nova.RestauraDoCaso(lido.Caso.Janelas);
    EXPECT_EQ(nova.MaskEdit5->Text(), QStringLiteral("  37/1  "));
    EXPECT_EQ(Guardado(nova), Guardado(*janela));
}

// A case without the main window's part empties its fields and forgets the chain.
TEST_F(PrincipalNoCaso, CasoSemAParteEsvazia) {
    DigitaCalculo();
    janela->RestauraDoCaso(vereda::TJanelasCaso{});
    EXPECT_EQ(Guardado(*janela), Guardado(TForm1()));
}

} // namespace
