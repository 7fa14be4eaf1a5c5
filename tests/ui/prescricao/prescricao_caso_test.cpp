// The prescrição's inputs through a case file: typed, saved, read back into a new window and
// into one that held another case, each of which writes the same file and gives the same
// answer to Enter.

#include <QStatusBar>

#include "caso/caso.h"
#include "janela_prescricao.h"

namespace {

class PrescricaoNoCaso : public Prescricao {
protected:
    static std::string Guardado(const TFormPrescricao& p) {
        vereda::TCaso caso;
        p.GuardaNoCaso(caso.Janelas);
        return vereda::EscreveCaso(caso);
    }
    // Every input as the window shows it: texts, the kinds chosen, a fuga's pena restante,
    // the pretensão and the boxes. Beside another kind the pena restante is hidden and read
    // by nothing.
    static std::string Estado(const TFormPrescricao& p) {
        QStringList estado{p.DataDoFato->Text(), p.TermoInicial->Text()};
        for (std::size_t i = 0; i < TFormPrescricao::MaximoMarcos; ++i) {
            estado << p.Marcos[i]->Text() << p.Tipos[i]->currentText();
            if (!p.Restos[i][0]->isHidden())
                for (const TMaskEdit* campo : p.Restos[i])
                    estado << campo->Text();
        }
        for (const TMaskEdit* campo : p.Pena)
            estado << campo->Text();
        estado << p.Pretensao->currentText() << (p.Art115->isChecked() ? "115" : "-")
               << (p.Reincidente->isChecked() ? "reincidente" : "-");
        return Texto(estado);
    }
    // Enter from the fact's date of a window shown and active: the answer, or the refusal on
    // the status line.
    static QString Calcula(TFormPrescricao& p) {
        p.show();
        p.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p, EsperaLonga));
        p.DataDoFato->setFocus();
        QTest::keyClick(p.DataDoFato, Qt::Key_Return);
        return p.Resultado->toPlainText() + "|" + p.LinhaStatus()->currentMessage();
    }
};

// The retroativa with the art. 115, a termo inicial and a pronúncia chosen off the usual
// path; the executória of a reincidente with a fuga, its pena restante, and a new crime's
// marco; a kind chosen in the 4th row, left without a date; and then marcos with a gap, which
// the window refuses at the gap, the 4th row's kind put back by hand: the file keeps three
// rows, and the window that held the other kind in the 4th row must give it up.
TEST_F(PrescricaoNoCaso, NovaJanelaEJanelaUsadaDaoOMesmoArquivoEAMesmaResposta) {
    struct TCaso {
        const char* nome;
        TEntrada entrada;
        std::size_t marcos; // the rows the file keeps
    };
    const TCaso casos[] = {
        {"retroativa com art. 115",
         {"10012012",
          "15022012",
          {{"01022018"}, {"03032019", 1}, {"05052020"}},
          "3",
          "6",
          "",
          1,
          true},
         3},
        {"executória com fuga",
         {"10032009",
          "",
          {{"01012012"}, {"01022012"}, {"30062016", 3, "3", "2", "10"}, {"01032019", 2}},
          "8",
          "",
          "",
          2,
          false,
          true},
         4},
        {"tipo sem data", {"01012015", "", {{"01062019"}, {""}, {""}, {"", 0}}, "5", "", "", 0}, 4},
        {"marco depois de um vazio",
         {"01012015", "", {{"01062019"}, {""}, {"01012021"}, {"", 3}}, "2", "", ""},
         3},
    };
    TFormPrescricao usada; // holds each case in turn before the next is put in it
    usada.DefineMemoria(&janela->Memoria);
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Preenche(caso.entrada);
        const QString resposta = Calcula(*prescricao);
        ASSERT_NE(resposta, "|");
        const std::string escrito = Guardado(*prescricao);
        const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
        ASSERT_TRUE(lido.Sucesso) << lido.Erro << "\n" << escrito;
        ASSERT_TRUE(lido.Caso.Janelas.Prescricao.has_value());
        EXPECT_EQ(lido.Caso.Janelas.Prescricao->Marcos.size(), caso.marcos) << escrito;

        TFormPrescricao nova;
        nova.DefineMemoria(&janela->Memoria);
        for (TFormPrescricao* restaurada : {&nova, &usada}) {
            SCOPED_TRACE(restaurada == &nova ? "nova" : "usada");
            const std::string memoria = janela->Memoria.TextoPlano();
            restaurada->RestauraDoCaso(lido.Caso.Janelas);
            EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
            EXPECT_TRUE(restaurada->Resultado->toPlainText().isEmpty());
            EXPECT_TRUE(restaurada->LinhaStatus()->currentMessage().isEmpty());
            EXPECT_EQ(Guardado(*restaurada), escrito);
            EXPECT_EQ(Calcula(*restaurada), resposta);
            EXPECT_EQ(Estado(*restaurada), Estado(*prescricao));
            restaurada->hide();
        }
        prescricao->close();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    }
}

// Without its part the window is as just made, the kinds back to the ones it first offers.
TEST_F(PrescricaoNoCaso, CasoSemAParteEsvazia) {
    Preenche({"10032009",
              "",
              {{"01012012"}, {"01022012"}, {"30062016", 3, "3", "2"}},
              "8",
              "",
              "",
              2,
              true,
              true});
    Calcula(*prescricao);
    const std::string memoria = janela->Memoria.TextoPlano();
    prescricao->RestauraDoCaso(vereda::TJanelasCaso{});
    const TFormPrescricao feita;
    EXPECT_EQ(Guardado(*prescricao), Guardado(feita));
    EXPECT_EQ(Estado(*prescricao), Estado(feita));
    EXPECT_TRUE(prescricao->Resultado->toPlainText().isEmpty());
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

} // namespace
