// The crime profile of the execução's rows, typed as a user types it: the lists by their
// first letters and arrows, the date of the fact, the checks with the space bar. The profile
// fills the row's fractions, a hand choice that departs from it is marked, a refused one
// puts the focus on its field, and the dates of the facts give the art. 75 limit.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "caso/caso.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "execucao/area_crime.h"
#include "execucao/execucao_linhas.h"
#include "execucao/perfil_texto.h"
#include "janela_execucao.h"

namespace {

// A profile as typed: the first letters of the natureza, the arrows down from the first
// reincidência and antecedentes, the date, and which of the checks the user marks.
struct TPerfilDigitado {
    const char* natureza;
    int reincidencia, antecedentes;
    const char* data;
    bool violencia = false, morte = false, anterior = false, paragrafo3 = false;
};

class PerfilDoCrime : public Execucao {
protected:
    // From the data-base, 6 anos in the first row, the data-base 01/01/2025.
    void Abre() {
        AnosNaPrincipal("6");
        AbreComCtrlE();
        Digita("01012025");
    }
    // Types the profile into the row from its natureza on, each control reached with Tab; a
    // check the natureza closes is passed by, as Tab passes it. The natureza is reached with
    // Home and Down: a list joins letters typed within the keyboard's interval into one word,
    // which would make the test depend on how fast the keys arrive.
    void DigitaPerfil(TLinhaCondenacao* linha, const TPerfilDigitado& p) {
        TAreaCrime* crime = linha->Crime;
        crime->Natureza->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Foco() == crime->Natureza; }, EsperaLonga));
        const int natureza = *p.natureza ? crime->Natureza->findText(QString::fromUtf8(p.natureza),
                                                                     Qt::MatchStartsWith)
                                         : 0;
        ASSERT_GE(natureza, 0) << p.natureza;
        Tecla(Qt::Key_Home);
        for (int i = 0; i < natureza; ++i)
            Tecla(Qt::Key_Down);
        ASSERT_EQ(crime->Natureza->currentIndex(), natureza);
        for (auto [lista, descidas] : {std::pair{crime->Reincidencia, p.reincidencia},
                                       {crime->Antecedentes, p.antecedentes}}) {
            Tecla(Qt::Key_Tab);
            ASSERT_EQ(Foco(), lista);
            Tecla(Qt::Key_Home);
            for (int i = 0; i < descidas; ++i)
                Tecla(Qt::Key_Down);
        }
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), crime->DataDoFato);
        Tecla(Qt::Key_Delete);
        Digita(QString::fromUtf8(p.data));
        for (auto [marca, quer] : {std::pair{crime->Violencia, p.violencia},
                                   {crime->ResultadoMorte, p.morte},
                                   {crime->AnteriorComMorte, p.anterior},
                                   {crime->Paragrafo3, p.paragrafo3}}) {
            if (!marca->isEnabled())
                continue;
            Tecla(Qt::Key_Tab);
            ASSERT_EQ(Foco(), marca);
            if (marca->isChecked() != quer)
                Tecla(Qt::Key_Space);
        }
    }
    // The date of the fact typed anew: Tab from the antecedentes selects it whole.
    void DigitaData(TAreaCrime* crime, const char* data) {
        crime->Antecedentes->setFocus();
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), crime->DataDoFato);
        Tecla(Qt::Key_Delete);
        Digita(QString::fromUtf8(data));
    }
    QString Situacao(const TLinhaCondenacao* linha) const { return linha->Crime->Situacao->text(); }
};

// Each profile fills its own row with the options of its rules, the livramento's ban with
// its own article; Enter answers with each row's rule and the laws compared.
TEST_F(PerfilDoCrime, PreencheAsFracoesDaLinha) {
    struct Caso {
        TPerfilDigitado perfil;
        const char *progressao, *livramento, *resposta;
    } casos[] = {
        {{"h", 1, 0, "10052015"},
         "V — 40%",
         "2/3: hediondo",
         "40% (art. 112, V, LEP (Lei 13.964/2019), por analogia in bonam partem (STJ, Tema 1084; "
         "STF, Tema 1169); retroativa: mais branda que 3/5 da Lei 11.464/2007 na data do fato, "
         "10/05/2015)"},
        {{"f", 0, 0, "11112024", false, true}, "VI-A — 55%: primário", "vedado", "55% ("},
        {{"f", 1, 0, "01022025"}, "VI-A — 55%: reincidente genérico", "2/3: hediondo", "55% ("},
        {{"a", 2, 0, "01022021"},
         "II — 20%",
         "vedado: reincidente específico na associação",
         "20% (art. 112, II, LEP"},
        {{"c", 0, 1, "01032019"},
         "I — 16%",
         "1/3: primário com maus antecedentes",
         "16% (art. 112, I, LEP (Lei 13.964/2019); retroativa: mais branda que 1/6"},
        {{"h", 2, 0, "01022021", false, true, true}, "VIII — 70%", "vedado", "70% ("},
        {{"c", 0, 0, "01032016", false, false, false, true}, "§ 3º — 1/8", "1/3: não", "1/8 ("},
        {{"m", 1, 0, "01102013", true}, "1/6:", "1/2:", "1/6 ("},
    };
    Abre();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.progressao);
        if (n++ > 0) {
            Alt(Qt::Key_A);
            Digita("3");
        }
        TLinhaCondenacao* linha = execucao->Condenacoes.back();
        DigitaPerfil(linha, c.perfil);
        EXPECT_TRUE(linha->Progressao->currentText().startsWith(QString::fromUtf8(c.progressao)))
            << linha->Progressao->currentText().toStdString();
        EXPECT_TRUE(linha->Livramento->currentText().startsWith(QString::fromUtf8(c.livramento)))
            << linha->Livramento->currentText().toStdString();
        EXPECT_TRUE(Situacao(linha).startsWith(QStringLiteral("Pelo perfil: ")))
            << Situacao(linha).toStdString();
        EXPECT_TRUE(linha->Progressao->accessibleDescription().startsWith(
            QStringLiteral("Pelo perfil do crime: ") + QString::fromUtf8(c.resposta).left(4)));
        EXPECT_TRUE(Mensagem().startsWith(linha->Nome() + QStringLiteral(": ")))
            << Mensagem().toStdString();
    }
    // The feminicídio is violent, the associação para o tráfico never: both closed.
    TAreaCrime* feminicidio = execucao->Condenacoes[1]->Crime;
    EXPECT_TRUE(feminicidio->Violencia->isChecked());
    EXPECT_FALSE(feminicidio->Violencia->isEnabled());
    TAreaCrime* associacao = execucao->Condenacoes[3]->Crime;
    EXPECT_FALSE(associacao->Violencia->isChecked());
    EXPECT_FALSE(associacao->Violencia->isEnabled());
    EXPECT_FALSE(associacao->AnteriorComMorte->isEnabled());
    EXPECT_FALSE(associacao->ResultadoMorte->isEnabled());
    EXPECT_EQ(Situacao(execucao->Condenacoes[0]),
              QStringLiteral("Pelo perfil: 40%; livramento 2/3 (1 aviso)"));
    Tecla(Qt::Key_F1); // from the last row's § 3º: the manual at the profile
    ASSERT_EQ(shell.Pedidos.size(), 1u);
    EXPECT_EQ(shell.Pedidos[0].Parametros, QStringLiteral("vereda.chm::/index.html#perfil"));

    execucao->DataBase->setFocus();
    Tecla(Qt::Key_Return);
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const QString linha =
            LinhaQueComeca(("Condenação " + std::to_string(i + 1) + ", progressão: ").c_str());
        EXPECT_TRUE(linha.contains(QString::fromUtf8(casos[i].resposta)))
            << i << ": " << execucao->Resultado->toPlainText().toStdString();
    }
    EXPECT_EQ(LinhaQueComeca("Condenação 4, livramento: "),
              QStringLiteral("Condenação 4, livramento: vedado (art. 44, parágrafo único, Lei "
                             "11.343/2006 (reincidente específico))"));
    EXPECT_EQ(LinhaQueComeca("Livramento condicional: "),
              QStringLiteral("Livramento condicional: vedado pelas condenações 2 (art. 112, "
                             "VI-A, LEP), 4 (art. 44, parágrafo único, Lei 11.343/2006) e 6 "
                             "(art. 112, VIII, LEP)"));
    const std::string memoria = janela->Memoria.TextoPlano();
    for (const char* linha :
         {"Perfil do crime: hediondo ou equiparado; reincidente genérico; bons antecedentes; "
          "fato em 10/05/2015; sem violência ou grave ameaça à pessoa.",
          "Leis comparadas (art. 5º, XL, CF; art. 2º, parágrafo único, CP): Lei 11.464/2007, "
          "desde 29/03/2007, a da data do fato: 3/5; livramento 2/3.",
          "Perfil do crime: feminicídio; primário; bons antecedentes; fato em 11/11/2024; com "
          "violência ou grave ameaça à pessoa; resultado morte.",
          "Atenção: Exame criminológico: a obrigatoriedade da Lei 14.843/2024 não alcança",
          "condições do § 3º do art. 112 LEP declaradas."})
        EXPECT_NE(memoria.find(linha), std::string::npos) << linha << "\n" << memoria;
}

// A hand choice that departs from the profile is marked on the row and for screen readers,
// and the answer and the memória say it; choosing the profile's option again takes the mark
// away.
TEST_F(PerfilDoCrime, EscolhaAMaoQueDifereEMarcada) {
    Abre();
    TLinhaCondenacao* linha = execucao->Condenacoes.front();
    DigitaPerfil(linha, {"h", 1, 0, "10052015"});
    ASSERT_TRUE(linha->Progressao->currentText().startsWith(QStringLiteral("V — 40%")));
    linha->Progressao->setFocus();
    Tecla(Qt::Key_Home); // I — 16%, by hand
    EXPECT_TRUE(Situacao(linha).startsWith(QStringLiteral("À mão (perfil: 40%; livramento 2/3)")))
        << Situacao(linha).toStdString();
    EXPECT_TRUE(linha->Progressao->accessibleDescription().startsWith(
        QStringLiteral("Escolha à mão, diferente do perfil do crime: 40% (art. 112, V, LEP")));
    EXPECT_TRUE(linha->Livramento->accessibleDescription().startsWith(
        QStringLiteral("Pelo perfil do crime: 2/3")));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("1ª progressão: ").startsWith("1ª progressão: 15/12/2025 (16%"));
    EXPECT_TRUE(LinhaQueComeca("Condenação 1, progressão: ")
                    .startsWith("Condenação 1, progressão: 16%, escolhida à mão; pelo perfil do "
                                "crime, 40% (art. 112, V, LEP"))
        << execucao->Resultado->toPlainText().toStdString();
    EXPECT_NE(janela->Memoria.TextoPlano().find(
                  "Progressão: 16%, escolhida à mão; pelo perfil do crime, 40%"),
              std::string::npos);

    linha->Livramento->setFocus();
    Tecla(Qt::Key_Home); // 1/3 by hand too
    EXPECT_TRUE(linha->Livramento->accessibleDescription().startsWith(
        QStringLiteral("Escolha à mão, diferente do perfil do crime: 2/3")));
    linha->Progressao->setFocus();
    for (int i = 0; i < 4; ++i)
        Tecla(Qt::Key_Down); // V — 40% again
    linha->Livramento->setFocus();
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Down); // 2/3: hediondo again
    EXPECT_EQ(Situacao(linha), QStringLiteral("Pelo perfil: 40%; livramento 2/3 (1 aviso)"));
    EXPECT_TRUE(linha->Progressao->accessibleDescription().startsWith(
        QStringLiteral("Pelo perfil do crime: 40%")));

    // A change of the profile fills the row again, over the hand choice.
    linha->Progressao->setFocus();
    Tecla(Qt::Key_Home);
    linha->Crime->Reincidencia->setFocus();
    Tecla(Qt::Key_Home); // primário: 2/5 at the fact, no milder later (40% is as much)
    EXPECT_TRUE(linha->Progressao->currentText().startsWith(QStringLiteral("2/5:")));
    EXPECT_TRUE(Situacao(linha).startsWith(QStringLiteral("Pelo perfil: 2/5")));
}

struct TRecusaPerfil {
    TPerfilDigitado perfil;
    const char* mensagem;
    QWidget* (*culpado)(TAreaCrime*);
};

// A refused profile says why on the status line as it is typed, the focus staying in the
// field typed into; Enter refuses the calculation with the focus on the field to correct.
TEST_F(PerfilDoCrime, RecusaPoeOFocoNoCampoDoPerfil) {
    const TRecusaPerfil recusas[] = {
        {{"h", 0, 0, "01011989"},
         "Não havia crime hediondo antes de 26/07/1990 (Lei 8.072/1990): descreva o fato como "
         "comum.",
         [](TAreaCrime* c) -> QWidget* { return c->Natureza; }},
        {{"f", 0, 0, "01012014"},
         "O feminicídio só existe desde 10/03/2015 (Lei 13.104/2015): descreva o fato anterior "
         "como hediondo (homicídio qualificado) ou comum.",
         [](TAreaCrime* c) -> QWidget* { return c->Natureza; }},
        {{"c", 0, 0, "31022025"},
         "Data do fato inválida.",
         [](TAreaCrime* c) -> QWidget* { return c->DataDoFato; }},
        {{"c", 0, 0, "01011984"},
         "Data do fato anterior a 13/01/1985 (vigência das Leis 7.209/1984 e 7.210/1984).",
         [](TAreaCrime* c) -> QWidget* { return c->DataDoFato; }},
    };
    Abre();
    TLinhaCondenacao* linha = execucao->Condenacoes.front();
    for (const TRecusaPerfil& r : recusas) {
        SCOPED_TRACE(r.mensagem);
        DigitaPerfil(linha, r.perfil);
        const QString mensagem = QStringLiteral("Condenação 1: ") + QString::fromUtf8(r.mensagem);
        EXPECT_EQ(Mensagem(), mensagem);
        EXPECT_NE(Foco(), r.culpado(linha->Crime)); // the last check, where the user was
        EXPECT_EQ(Situacao(linha), QStringLiteral("Perfil recusado"));
        EXPECT_EQ(linha->Crime->Situacao->toolTip(), mensagem);
        execucao->Posicao->setFocus();
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Mensagem(), mensagem);
        EXPECT_EQ(Clipboard(), mensagem);
        EXPECT_EQ(Foco(), r.culpado(linha->Crime));
        EXPECT_TRUE(execucao->Resultado->toPlainText().isEmpty());
    }

    // With its natureza, a profile needs its date; without it, a date typed must be a day.
    DigitaPerfil(linha, {"c", 0, 0, ""});
    EXPECT_EQ(Situacao(linha), QStringLiteral("Perfil: falta a data do fato."));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mensagem(), QStringLiteral("Condenação 1: Data do fato inválida."));
    EXPECT_EQ(Foco(), linha->Crime->DataDoFato);
    linha->Crime->Natureza->setFocus();
    Tecla(Qt::Key_Home); // não informada
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("1ª progressão: ").startsWith("1ª progressão: "));
    EXPECT_TRUE(Situacao(linha).isEmpty());
    Alt(Qt::Key_A);
    TLinhaCondenacao* segunda = execucao->Condenacoes[1];
    DigitaData(segunda->Crime, "3102202");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mensagem(), QStringLiteral("Condenação 2: Data do fato inválida."));
    EXPECT_EQ(Foco(), segunda->Crime->DataDoFato);
    EXPECT_EQ(janela->Memoria.TextoPlano().find("Condenação 2"), std::string::npos);
}

// The art. 75 limit follows the dates of the facts while its first choice is kept: 30 anos
// when every fact is before 23/01/2020; a hand choice wins, and the memória says which.
TEST_F(PerfilDoCrime, LimiteDoArt75PelasDatasDosFatos) {
    AnosNaPrincipal("35");
    AbreComCtrlE();
    Digita("01012025");
    EXPECT_EQ(execucao->Limite->currentText(), QStringLiteral("Sem as datas dos fatos: 40 anos"));
    DigitaData(execucao->Condenacoes.front()->Crime, "22012020");
    EXPECT_EQ(execucao->Limite->currentText(), QStringLiteral("Pelas datas dos fatos: 30 anos"));
    Alt(Qt::Key_A);
    Digita("1");
    TLinhaCondenacao* segunda = execucao->Condenacoes[1];
    EXPECT_EQ(execucao->Limite->currentText(), QStringLiteral("Sem as datas dos fatos: 40 anos"));
    DigitaData(segunda->Crime, "23012020");
    EXPECT_EQ(execucao->Limite->currentText(), QStringLiteral("Pelas datas dos fatos: 40 anos"));
    DigitaData(segunda->Crime, "01012019");
    EXPECT_EQ(execucao->Limite->currentText(), QStringLiteral("Pelas datas dos fatos: 30 anos"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("Término da pena: ").contains("30 anos, limite do art. 75 CP"))
        << execucao->Resultado->toPlainText().toStdString();
    EXPECT_NE(janela->Memoria.TextoPlano().find("(art. 75 CP: 30 anos, pelas datas dos fatos, "
                                                "todas anteriores a 23/01/2020"),
              std::string::npos);

    execucao->Limite->setFocus();
    Tecla(Qt::Key_Down); // 40 anos, by hand
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("Término da pena: ").contains("36 anos"))
        << execucao->Resultado->toPlainText().toStdString();
    EXPECT_NE(janela->Memoria.TextoPlano().find(
                  "(art. 75 CP: 40 anos, escolhido à mão; pelas datas dos fatos, seriam 30 anos)"),
              std::string::npos);
}

// A fact after the day the law was checked is computed with the last law known and warned,
// in the answer and in the memória.
TEST_F(PerfilDoCrime, FatoDepoisDaLegislacaoConferida) {
    Abre();
    DigitaPerfil(execucao->Condenacoes.front(), {"c", 0, 0, "10102026"});
    EXPECT_TRUE(Mensagem().startsWith(QStringLiteral("Condenação 1: Fato posterior a 09/10/2026")))
        << Mensagem().toStdString();
    Tecla(Qt::Key_Return);
    const QString aviso =
        QStringLiteral("Atenção: ") +
        QString::fromStdString(vereda::TextoAviso(vereda::TAvisoPerfil::LeiPosterior));
    EXPECT_TRUE(execucao->Resultado->toPlainText().split('\n').contains(aviso))
        << execucao->Resultado->toPlainText().toStdString();
    EXPECT_NE(janela->Memoria.TextoPlano().find(aviso.toStdString()), std::string::npos);
}

// The crimes against the Estado Democrático de Direito close the natureza list; a primário's
// violent one of 08/01/2023 takes the caput's 1/6 of Lei 15.402/2026, which the inciso I
// excepts it from, as a later milder law.
TEST_F(PerfilDoCrime, EstadoDemocraticoPelaLeiPosteriorMaisBranda) {
    Abre();
    TLinhaCondenacao* linha = execucao->Condenacoes.front();
    TEscolhaLonga* natureza = linha->Crime->Natureza;
    EXPECT_EQ(natureza->itemText(natureza->count() - 1),
              QStringLiteral("crime contra o Estado Democrático de Direito (Título XII do CP)"));
    DigitaPerfil(linha, {"crime contra", 0, 0, "08012023", true});
    EXPECT_FALSE(linha->Crime->ResultadoMorte->isEnabled());
    EXPECT_TRUE(linha->Progressao->currentText().startsWith(
        QStringLiteral("1/6: primário em crime do Título XII")))
        << linha->Progressao->currentText().toStdString();
    EXPECT_TRUE(linha->Livramento->currentText().startsWith(QStringLiteral("1/3")));
    EXPECT_TRUE(Situacao(linha).startsWith(QStringLiteral("Pelo perfil: ")));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(LinhaQueComeca("Condenação 1, progressão: ")
                    .startsWith("Condenação 1, progressão: 1/6 (art. 112, caput, LEP (Lei "
                                "15.402/2026): crime do Título XII"))
        << execucao->Resultado->toPlainText().toStdString();
}

// A rule that would be art. 112, VI, LEP as Lei 15.358/2026 wrote it, which was not checked:
// the profile stays as typed and Enter refuses at the row's progressão list until both lists
// are chosen by hand; then the row is computed with them, and the answer, the memória and the
// case say that they were chosen by hand.
TEST_F(PerfilDoCrime, IncisoVINaoConferidoPedeAsDuasFracoesAMao) {
    Abre();
    TLinhaCondenacao* linha = execucao->Condenacoes.front();
    DigitaPerfil(linha, {"h", 0, 0, "01062026", false, true});
    const QString recusa = QStringLiteral("Condenação 1: A redação do art. 112, VI, LEP dada pela "
                                          "Lei 15.358/2026 não foi conferida");
    EXPECT_TRUE(Situacao(linha).startsWith(QStringLiteral("Perfil recusado")))
        << Situacao(linha).toStdString();
    EXPECT_TRUE(Mensagem().startsWith(recusa)) << Mensagem().toStdString();
    const auto recusaAoCalcular = [&] {
        execucao->DataBase->setFocus();
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(execucao->Resultado->toPlainText().isEmpty());
        EXPECT_TRUE(Mensagem().startsWith(recusa)) << Mensagem().toStdString();
        EXPECT_EQ(Foco(), linha->Progressao);
    };
    recusaAoCalcular();
    // The profile is kept as typed.
    EXPECT_TRUE(linha->Crime->Natureza->currentText().startsWith(QStringLiteral("hediondo")));
    EXPECT_TRUE(linha->Crime->ResultadoMorte->isChecked());

    Tecla(Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        Tecla(Qt::Key_Down);
    ASSERT_TRUE(linha->Progressao->currentText().startsWith(QStringLiteral("VI, a — 50%")));
    recusaAoCalcular(); // the livramento is not chosen yet
    linha->Livramento->setFocus();
    Tecla(Qt::Key_Home);
    ASSERT_TRUE(linha->Livramento->currentText().startsWith(QStringLiteral("1/3")));
    EXPECT_TRUE(Situacao(linha).startsWith(QStringLiteral("À mão (inciso VI não conferido)")))
        << Situacao(linha).toStdString();

    execucao->DataBase->setFocus();
    Tecla(Qt::Key_Return);
    const std::string motivo =
        ", escolhida à mão: a redação do art. 112, VI, LEP dada pela Lei 15.358/2026 não foi "
        "conferida";
    EXPECT_EQ(LinhaQueComeca("Condenação 1, progressão: ").toStdString(),
              "Condenação 1, progressão: 50%" + motivo);
    EXPECT_TRUE(LinhaQueComeca("1ª progressão: ").startsWith("1ª progressão: 31/12/2027 (50% "))
        << execucao->Resultado->toPlainText().toStdString();
    const std::string memoria = janela->Memoria.TextoPlano();
    EXPECT_NE(memoria.find("Progressão: 50%" + motivo + "."), std::string::npos) << memoria;
    EXPECT_NE(memoria.find("Livramento: 1/3, escolhido à mão: a redação"), std::string::npos);

    // Through a case into a new window: the same file, the same marks, the same answer.
    vereda::TCaso caso;
    execucao->GuardaNoCaso(caso.Janelas);
    const std::string escrito = vereda::EscreveCaso(caso);
    const vereda::TLeituraCaso lido = vereda::LeCaso(escrito);
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    TFormExecucao nova;
    nova.RestauraDoCaso(lido.Caso.Janelas);
    vereda::TCaso deNovo;
    nova.GuardaNoCaso(deNovo.Janelas);
    EXPECT_EQ(vereda::EscreveCaso(deNovo), escrito);
    EXPECT_EQ(Situacao(nova.Condenacoes.front()), Situacao(linha));
    const QString resposta = execucao->Resultado->toPlainText();
    nova.show();
    nova.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&nova, EsperaLonga));
    nova.DataBase->setFocus();
    QTest::keyClick(nova.DataBase, Qt::Key_Return);
    EXPECT_EQ(nova.Resultado->toPlainText(), resposta);
}

} // namespace
