// The cabimento's inputs through a case file: crimes, causas, marks, the concurso, the
// sentença and the readings typed, saved, read back into a new window and into one that held
// another case, each of which writes the same file and gives the same answer to Enter.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "../comum/ferramenta_qt.h"
#include "cabimento/cabimento_janela.h"
#include "cabimento/cabimento_linhas.h"
#include "caso/caso.h"
#include "comum/maskedit.h"

namespace {

class CabimentoNoCaso : public TComJanelaPrincipal {
protected:
    // Into `campo`: the focus there, what it holds blanked, `texto` typed.
    void Em(QWidget* campo, const char* texto) {
        campo->setFocus();
        Tecla(Qt::Key_A, Qt::ControlModifier);
        Tecla(Qt::Key_Delete);
        Digita(QString::fromUtf8(texto));
    }
    // A list's item `indice` from its first, by the keyboard.
    void Escolhe(QComboBox* lista, int indice) {
        lista->setFocus();
        Tecla(Qt::Key_Home);
        for (int i = 0; i < indice; ++i)
            Tecla(Qt::Key_Down);
    }
    void Marca(QCheckBox* caixa) {
        caixa->setFocus();
        Tecla(Qt::Key_Space);
    }
    TLinhaCrime* Linha(int i) const { return cabimento->Crimes[i]; }

    static std::string Guardado(const TFormCabimento& c) {
        vereda::TCaso caso;
        c.GuardaNoCaso(caso.Janelas);
        return vereda::EscreveCaso(caso);
    }
    // Enter from the first pena mínima of a window shown and active: the answer, or the
    // refusal on the status line.
    static QString Calcula(TFormCabimento& c) {
        c.show();
        c.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&c, EsperaLonga));
        TMaskEdit* campo = c.Crimes.front()->Minima[0];
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Return);
        return c.Resultado->toPlainText() + "|" + c.LinhaStatus()->currentMessage();
    }
    // Roubo (4 a 10 anos) with an aumento of 1/3 and violência, and a second crime (6 meses a
    // 2 anos) twice, with a diminuição of 1/6 a 2/3 in its second causa; concurso material, a
    // reincidente not in a crime doloso whose condenação was only a multa, the sentença of 5
    // anos e 6 meses de detenção with 30 days of detração; only the largest aumento counts.
    void DoisCrimes() {
        Em(Linha(0)->Minima[0], "4");
        Em(Linha(0)->Maxima[0], "10");
        Em(Linha(0)->Causas[0], "1/3");
        Marca(Linha(0)->Violencia);
        Alt(Qt::Key_A);
        ASSERT_EQ(cabimento->Crimes.size(), 2);
        ASSERT_EQ(Foco(), Linha(1)->Minima[0]);
        Em(Linha(1)->Minima[1], "6");
        Em(Linha(1)->Maxima[0], "2");
        Em(Linha(1)->Quantidade, "2");
        Escolhe(Linha(1)->TiposDeCausa[1], 1);
        Em(Linha(1)->Causas[1], "1/6 a 2/3");
        Escolhe(cabimento->Concurso, int(vereda::TConcurso::Material));
        Escolhe(cabimento->Reincidencia, int(vereda::TReincidenciaCabimento::NaoDolosa));
        Marca(cabimento->CondenacaoSoAMulta);
        Alt(Qt::Key_S);
        ASSERT_TRUE(cabimento->ComSentenca->isChecked());
        Em(cabimento->PenaAplicada[0], "5");
        Em(cabimento->PenaAplicada[1], "6");
        Escolhe(cabimento->Especie, int(vereda::TEspecie::Detencao));
        Em(cabimento->Detracao, "30");
        Escolhe(cabimento->Leituras[std::size_t(vereda::TLeitura::Aumentos)], 1);
    }
    // A contravenção (15 dias a 3 meses) with multa alternativa, three times in continuidade,
    // the multa alternativa read in the concurso too; a sentença typed and then unticked.
    void ContravencaoSemSentenca() {
        Em(Linha(0)->Minima[2], "15");
        Em(Linha(0)->Maxima[1], "3");
        Em(Linha(0)->Quantidade, "3");
        Marca(Linha(0)->Contravencao);
        Marca(Linha(0)->MultaAlternativa);
        Escolhe(cabimento->Concurso, int(vereda::TConcurso::Continuado));
        Alt(Qt::Key_S);
        Em(cabimento->PenaAplicada[1], "1");
        Alt(Qt::Key_S);
        ASSERT_FALSE(cabimento->ComSentenca->isChecked());
        Escolhe(cabimento->Leituras[std::size_t(vereda::TLeitura::MultaAlternativa)], 1);
    }

    TFormCabimento* cabimento = nullptr;
};

TEST_F(CabimentoNoCaso, NovaJanelaEJanelaUsadaDaoOMesmoArquivoEAMesmaResposta) {
    struct TCaso {
        const char* nome;
        std::function<void()> digita;
        int crimes;
        bool sentenca;
    };
    const TCaso casos[] = {
        {"dois crimes, causas e sentença", [this] { DoisCrimes(); }, 2, true},
        {"contravenção sem sentença", [this] { ContravencaoSemSentenca(); }, 1, false},
    };
    TFormCabimento usada; // holds each case in turn before the next is put in it
    usada.DefineMemoria(&janela->Memoria);
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        AbreComCtrl(Qt::Key_B, cabimento);
        caso.digita();
        const QString resposta = Calcula(*cabimento);
        ASSERT_TRUE(cabimento->LinhaStatus()->currentMessage().isEmpty()) << resposta.toStdString();
        const std::string escrito = Guardado(*cabimento);
        const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
        ASSERT_TRUE(lido.Sucesso) << lido.Erro << "\n" << escrito;
        ASSERT_TRUE(lido.Caso.Janelas.Cabimento.has_value());
        EXPECT_EQ(lido.Caso.Janelas.Cabimento->Sentenca.has_value(), caso.sentenca) << escrito;

        TFormCabimento nova;
        nova.DefineMemoria(&janela->Memoria);
        for (TFormCabimento* restaurada : {&nova, &usada}) {
            SCOPED_TRACE(restaurada == &nova ? "nova" : "usada");
            const std::string memoria = janela->Memoria.TextoPlano();
            restaurada->RestauraDoCaso(lido.Caso.Janelas);
            EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
            EXPECT_TRUE(restaurada->Resultado->toPlainText().isEmpty());
            EXPECT_EQ(restaurada->Crimes.size(), caso.crimes);
            EXPECT_EQ(restaurada->ComSentenca->isChecked(), caso.sentenca);
            EXPECT_EQ(restaurada->PenaAplicada[0]->isEnabled(), caso.sentenca);
            for (std::size_t i = 0; i < restaurada->Leituras.size(); ++i)
                EXPECT_EQ(restaurada->Leituras[i]->currentIndex(),
                          cabimento->Leituras[i]->currentIndex());
            EXPECT_EQ(Guardado(*restaurada), escrito);
            EXPECT_EQ(Calcula(*restaurada), resposta);
            restaurada->hide();
        }
        cabimento->RestauraDoCaso(vereda::TJanelasCaso{}); // the next case typed from empty
        cabimento->close();
    }
}

// "Quantas vezes" left blank comes back blank, and is refused as before.
TEST_F(CabimentoNoCaso, QuantasVezesEmBrancoVoltaEmBranco) {
    AbreComCtrl(Qt::Key_B, cabimento);
    Em(Linha(0)->Minima[0], "2");
    Em(Linha(0)->Maxima[0], "8");
    Em(Linha(0)->Quantidade, "");
    const QString recusa = Calcula(*cabimento);
    ASSERT_FALSE(cabimento->LinhaStatus()->currentMessage().isEmpty());
    const vereda::TLeituraCaso lido = vereda::LeCaso(Guardado(*cabimento));
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    TFormCabimento nova;
    nova.DefineMemoria(&janela->Memoria);
    nova.RestauraDoCaso(lido.Caso.Janelas);
    EXPECT_TRUE(nova.Crimes.front()->Quantidade->Text().trimmed().isEmpty());
    EXPECT_EQ(Calcula(nova), recusa);
}

// Without its part the window is as just made: one empty row, no sentença, the readings'
// defaults.
TEST_F(CabimentoNoCaso, CasoSemAParteEsvazia) {
    AbreComCtrl(Qt::Key_B, cabimento);
    DoisCrimes();
    Calcula(*cabimento);
    const std::string memoria = janela->Memoria.TextoPlano();
    cabimento->RestauraDoCaso(vereda::TJanelasCaso{});
    const TFormCabimento feita;
    EXPECT_EQ(Guardado(*cabimento), Guardado(feita));
    EXPECT_EQ(cabimento->Crimes.size(), 1);
    EXPECT_FALSE(cabimento->PenaAplicada[0]->isEnabled());
    EXPECT_TRUE(cabimento->Resultado->toPlainText().isEmpty());
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

} // namespace
