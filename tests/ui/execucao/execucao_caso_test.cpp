// The execução's inputs through a case file: typed, saved, read back into a new window, and
// the same file and the same answer come out of it.

#include <QCheckBox>
#include <QLabel>

#include "caso/caso.h"
#include "execucao/area_crime.h"
#include "execucao/execucao_linhas.h"
#include "janela_execucao.h"

namespace {

class ExecucaoNoCaso : public Execucao {
protected:
    // Two condenações, the first filled by a hediondo's profile and then chosen by hand, a
    // falta grave and a fuga, another reading of the division.
    void DigitaExecucao() {
        AnosNaPrincipal("6");
        AbreComCtrlE();
        Digita("01012024");
        Tecla(Qt::Key_Tab);
        Digita("15");
        Tecla(Qt::Key_Tab);
        Digita("20");
        TLinhaCondenacao* primeira = execucao->Condenacoes.front();
        primeira->Crime->Natureza->setFocus();
        Digita("h");
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Down); // reincidente genérico
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Tab);
        Digita("10052015");
        primeira->Progressao->setFocus();
        Tecla(Qt::Key_Home); // I — 16%, departing from the profile
        Alt(Qt::Key_A);
        Digita("4");
        Tecla(Qt::Key_Tab);
        Digita("6");
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Down);
        Tecla(Qt::Key_Down); // III — 25%
        Alt(Qt::Key_E);
        ASSERT_EQ(execucao->Eventos.size(), 1);
        ASSERT_EQ(Foco(), execucao->Eventos[0]->Tipo);
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), execucao->Eventos[0]->Data);
        Digita("03032025");
        Tecla(Qt::Key_Tab);
        Digita("6");
        Alt(Qt::Key_E);
        Tecla(Qt::Key_Down); // fuga
        Tecla(Qt::Key_Tab);
        Digita("01062025");
        Tecla(Qt::Key_Tab);
        Digita("01072025");
        execucao->Divisao->setFocus();
        Tecla(Qt::Key_Down);
    }
    std::string Guardado(const TFormExecucao& janelaExecucao) const {
        vereda::TCaso caso;
        janelaExecucao.GuardaNoCaso(caso.Janelas);
        return vereda::EscreveCaso(caso);
    }
    QString Calcula(TFormExecucao& janelaExecucao) {
        janelaExecucao.DataBase->setFocus();
        QTest::keyClick(janelaExecucao.DataBase, Qt::Key_Return);
        return janelaExecucao.Resultado->toPlainText();
    }
};

TEST_F(ExecucaoNoCaso, NovaJanelaDaOMesmoArquivoEAMesmaResposta) {
    DigitaExecucao();
    const QString resposta = Calcula(*execucao);
    ASSERT_TRUE(resposta.startsWith(QStringLiteral("Início"))) << Mensagem().toStdString();
    const std::string escrito = Guardado(*execucao);
    const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    const vereda::TExecucaoCaso& e = *lido.Caso.Janelas.Execucao;
    ASSERT_EQ(e.Condenacoes.size(), 2u);
    ASSERT_EQ(e.Eventos.size(), 2u);
    ASSERT_TRUE(e.Condenacoes[0].Perfil);
    EXPECT_EQ(e.Condenacoes[0].Perfil->Natureza, vereda::TNatureza::Hediondo);
    EXPECT_EQ(e.Condenacoes[1].Perfil, std::nullopt);
    EXPECT_EQ(e.Eventos[1].Recaptura, (vereda::TData{std::chrono::year{2025} / 7 / 1}));

    TFormExecucao nova;
    nova.RestauraDoCaso(lido.Caso.Janelas);
    EXPECT_EQ(Guardado(nova), escrito);
    TLinhaCondenacao* primeira = nova.Condenacoes.front();
    EXPECT_TRUE(primeira->Crime->Situacao->text().startsWith(QStringLiteral("À mão (perfil: ")))
        << primeira->Crime->Situacao->text().toStdString();
    EXPECT_TRUE(primeira->Progressao->currentText().startsWith(QStringLiteral("I — 16%")));
    EXPECT_TRUE(nova.Eventos[1]->Recaptura->isEnabled());
    nova.show();
    nova.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&nova, EsperaLonga));
    EXPECT_EQ(Calcula(nova), resposta);
}

// A row filled by its profile, untouched, comes back filled by it and not marked.
TEST_F(ExecucaoNoCaso, LinhaPeloPerfilVoltaSemMarca) {
    AnosNaPrincipal("6");
    AbreComCtrlE();
    TLinhaCondenacao* linha = execucao->Condenacoes.front();
    linha->Crime->Natureza->setFocus();
    Digita("f");
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    Digita("10112024");
    const QString situacao = linha->Crime->Situacao->text();
    ASSERT_TRUE(situacao.startsWith(QStringLiteral("Pelo perfil: "))) << situacao.toStdString();
    vereda::TJanelasCaso janelas;
    execucao->GuardaNoCaso(janelas);
    TFormExecucao nova;
    nova.RestauraDoCaso(janelas);
    EXPECT_EQ(nova.Condenacoes.front()->Crime->Situacao->text(), situacao);
    EXPECT_EQ(nova.Condenacoes.front()->Progressao->currentIndex(),
              linha->Progressao->currentIndex());
    EXPECT_EQ(nova.Condenacoes.front()->Livramento->currentIndex(),
              linha->Livramento->currentIndex());
}

// The remição dialog's numbers, typed in it, go with the case: the new window's dialog shows
// them again and its answer is the same.
TEST_F(ExecucaoNoCaso, NumerosDaRemicaoVoltamNoDialogo) {
    AnosNaPrincipal("6");
    AbreComCtrlE();
    Digita("01012025");
    NoDialogo([&](TDialogoRemicao* dialogo) {
        QTest::keyClicks(dialogo->Trabalhados, "90");
        QTest::keyClicks(dialogo->HorasEstudo, "36");
        QTest::keyClick(dialogo->Conclusao, Qt::Key_Space);
        QTest::keyClicks(dialogo->Obras, "2");
        QTest::keyClick(dialogo->Obras, Qt::Key_Return);
    });
    Alt(Qt::Key_L);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Foco() == execucao->Remicao; }, EsperaLonga));
    const QString remicao = execucao->Remicao->Text();
    const QString resposta = Calcula(*execucao);
    ASSERT_TRUE(resposta.startsWith(QStringLiteral("Início"))) << Mensagem().toStdString();
    const std::string escrito = Guardado(*execucao);
    const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    EXPECT_EQ(lido.Caso.Janelas.Execucao->RemicaoInformada,
              (vereda::TRemicaoInformada{90, 36, true, 2}))
        << escrito;

    const std::string memoria = janela->Memoria.TextoPlano();
    TFormExecucao nova;
    nova.DefineMemoria(&janela->Memoria);
    nova.RestauraDoCaso(lido.Caso.Janelas);
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
    EXPECT_EQ(Guardado(nova), escrito);
    EXPECT_EQ(nova.Remicao->Text(), remicao);
    nova.show();
    nova.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&nova, EsperaLonga));
    EXPECT_EQ(Calcula(nova), resposta);
    QStringList vistos;
    NoDialogo([&](TDialogoRemicao* dialogo) {
        vistos << dialogo->Trabalhados->Text().trimmed() << dialogo->HorasEstudo->Text().trimmed()
               << (dialogo->Conclusao->isChecked() ? "concluiu" : "-")
               << dialogo->Obras->Text().trimmed() << dialogo->Resultado->text();
        QTest::keyClick(dialogo->Trabalhados, Qt::Key_Escape);
    });
    nova.DataBase->setFocus();
    QTest::keyClick(nova.DataBase, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vistos.isEmpty(); }, EsperaLonga));
    EXPECT_EQ(vistos, (QStringList{"90", "36", "concluiu", "2",
                                   QStringLiteral("Dias remidos: %1").arg(remicao.trimmed())}));
}

// Without its part the window is as just made; restoring writes nothing to the memória.
TEST_F(ExecucaoNoCaso, CasoSemAParteEsvaziaENadaVaiParaAMemoria) {
    DigitaExecucao();
    Calcula(*execucao);
    const std::string memoria = janela->Memoria.TextoPlano();
    execucao->RestauraDoCaso(vereda::TJanelasCaso{});
    const TFormExecucao feita;
    EXPECT_EQ(Guardado(*execucao), Guardado(feita));
    EXPECT_EQ(execucao->Condenacoes.size(), 1);
    EXPECT_TRUE(execucao->Eventos.isEmpty());
    EXPECT_TRUE(execucao->Resultado->toPlainText().isEmpty());
    EXPECT_EQ(janela->Memoria.TextoPlano(), memoria);
}

} // namespace
