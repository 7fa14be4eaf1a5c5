// Work is never lost without a word: Sai with work in no file asks, also in a session never
// saved and after a failed save, and with nothing to lose closes at once; a case that this
// version recalculated is a changed case, and saving over it says what it replaces; an accented
// name as long as the field takes comes back whole.

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "caso/arquivo_caso.h"
#include "memoria/memoria_janela.h"
#include "prescricao/prescricao_janela.h"
#include "sessao_qt.h"

namespace {

const QString NaoSalvos = QStringLiteral("Os cálculos desta sessão não foram salvos em um caso.");

// Answers every message box that comes up while it lives with the button that reads
// `Resposta` (Escape when empty), keeping each one's text: a test sees whether a question
// came, and which.
class TVigia {
public:
    explicit TVigia(QString resposta) : Resposta(std::move(resposta)) {
        relogio.setInterval(20);
        QObject::connect(&relogio, &QTimer::timeout, [this] { Responde(); });
        relogio.start();
    }
    QString Resposta;
    QStringList Textos;

private:
    QTimer relogio;
    void Responde() {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        Textos << caixa->text();
        if (Resposta.isEmpty())
            QTest::keyClick(caixa, Qt::Key_Escape);
        else
            Clica(caixa, Resposta);
    }
};

class SessaoPerdas : public SessaoCaso {
protected:
    // A new main window and session, as a new start of the program.
    void Recomeca() {
        sessao.reset();
        janela = std::make_unique<TForm1>();
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        sessao = std::make_unique<TSessaoCaso>(*janela, pasta.filePath(QStringLiteral("dados")));
        sessao->Inicia(QString());
    }
    // The main window active, the focus in its ANOS unless it is in another of its fields.
    void NaPrincipal() {
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        if (!Foco() || Foco()->window() != janela.get())
            janela->MaskEdit1->setFocus();
    }
    // Sai from the main window's menu (Alt+S), as the user quits.
    void Sai() {
        NaPrincipal();
        Alt(Qt::Key_S);
    }
    // The tool window of Ctrl+`tecla` opened from the main window and closed with Escape.
    void AbreEFecha(Qt::Key tecla) {
        NaPrincipal();
        Tecla(tecla, Qt::ControlModifier);
        const auto outraAtiva = [&] {
            QWidget* ativa = QApplication::activeWindow();
            return ativa && ativa != janela.get();
        };
        ASSERT_TRUE(QTest::qWaitFor(outraAtiva, EsperaLonga)) << tecla;
        Tecla(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga)) << tecla;
    }
    // `anos` typed in the prescrição's pena, the window closed with Escape.
    void DigitaNaPrescricao(const QString& anos) {
        TFormPrescricao* prescricao = nullptr;
        AbreComCtrl(Qt::Key_P, prescricao);
        prescricao->Pena[0]->setFocus();
        Digita(anos);
        Tecla(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    }
    // `nome` typed in the memória's Nome, the window closed with Escape.
    void DigitaNaMemoria(const QString& nome) {
        TFormMemoria* memoria = nullptr;
        AbreComCtrl(Qt::Key_M, memoria);
        memoria->CampoNome->setFocus();
        Digita(nome);
        Tecla(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
    }
    QString Recuperacao() const {
        return QDir(Caminho(QStringLiteral("dados")))
            .filePath(QStringLiteral("recuperacao.vereda"));
    }
    QByteArray Conteudo(const QString& caminho) const {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Nothing to lose, Sai closes at once: nothing done, or every tool window opened and closed
// with nothing typed.
TEST_F(SessaoPerdas, SemNadaAPerderSaiFechaDeUmaVez) {
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"nada feito", [] {}},
        {"janelas abertas sem digitar",
         [this] {
             for (const Qt::Key tecla : {Qt::Key_M, Qt::Key_I, Qt::Key_E, Qt::Key_P, Qt::Key_B})
                 AbreEFecha(tecla);
         }},
    };
    for (const auto& [nome, faz] : casos) {
        SCOPED_TRACE(nome);
        Recomeca();
        faz();
        TVigia vigia(QStringLiteral("Cancelar"));
        Sai();
        EXPECT_FALSE(janela->isVisible());
        EXPECT_TRUE(vigia.Textos.isEmpty()) << vigia.Textos.join('|').toStdString();
    }
}

// Work in no file, Sai asks "Salvar / Não salvar / Cancelar": Cancelar keeps the window and
// the recovery file, Não salvar closes.
TEST_F(SessaoPerdas, TrabalhoNaoSalvoSaiPergunta) {
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"item na memória", [this] { Calcula(); }},
        {"entrada numa janela", [this] { DigitaNaPrescricao(QStringLiteral("7")); }},
        {"nome na memória", [this] { DigitaNaMemoria(QStringLiteral("Fulano")); }},
    };
    for (const auto& [nome, faz] : casos) {
        SCOPED_TRACE(nome);
        Recomeca();
        faz();
        TVigia vigia(QStringLiteral("Cancelar"));
        Sai();
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(vigia.Textos, QStringList{NaoSalvos});
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Recuperacao()); }, EsperaLonga));
        vigia.Resposta = QStringLiteral("&Não salvar");
        Sai();
        EXPECT_FALSE(janela->isVisible());
    }
}

// A save that failed leaves the work in no file: Sai still asks, and the recovery file keeps it.
TEST_F(SessaoPerdas, DepoisDeSalvarQueFalhaSaiPergunta) {
    Calcula();
    QFile bloqueio(Caminho(QStringLiteral("nao-e-pasta")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    TVigia vigia{QString()}; // the message's one button, by Escape
    EXPECT_FALSE(sessao->SalvaEm(Caminho(QStringLiteral("nao-e-pasta/caso.vereda"))));
    ASSERT_EQ(vigia.Textos.size(), 1);
    EXPECT_TRUE(vigia.Textos[0].startsWith(QStringLiteral("O caso não foi salvo em ")));
    vigia.Resposta = QStringLiteral("Cancelar");
    Sai();
    EXPECT_TRUE(janela->isVisible());
    ASSERT_EQ(vigia.Textos.size(), 2);
    EXPECT_EQ(vigia.Textos[1], NaoSalvos);
    const auto temOItem = [&] {
        const TArquivoLido lido = LeArquivoCaso(Recuperacao());
        return lido.Sucesso && lido.Caso.Memoria.size() == 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(temOItem, EsperaLonga));
}

// A case whose items this version answers otherwise opens changed ("*"); Ctrl+S says what it
// replaces, counted in cálculos: Cancelar leaves the file as it was, Salvar writes this
// version's answers and the mark goes.
TEST_F(SessaoPerdas, CasoRecalculadoEhAlteradoESalvarDizOQueSubstitui) {
    Calcula();
    NaPrincipal();
    Alt(Qt::Key_N); // Novo cálculo: the next step is a cálculo of its own
    Calcula();
    const QString arquivo = Caminho(QStringLiteral("arquivado.vereda"));
    ASSERT_TRUE(sessao->SalvaEm(arquivo));
    const struct {
        int alterados;
        QString texto;
    } casos[] = {
        {1, QStringLiteral("O arquivo guarda respostas de outra versão em 1 cálculo; salvar "
                           "grava as desta versão.")},
        {2, QStringLiteral("O arquivo guarda respostas de outra versão em 2 cálculos; salvar "
                           "grava as desta versão.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.alterados);
        TArquivoLido lido = LeArquivoCaso(arquivo);
        ASSERT_TRUE(lido.Sucesso);
        ASSERT_EQ(lido.Caso.Memoria.size(), 2u);
        for (int i = 0; i < c.alterados; ++i)
            lido.Caso.Memoria[i].Linhas.front() += " (outra versão)";
        ASSERT_TRUE(GravaArquivoCaso(arquivo, vereda::EscreveCaso(lido.Caso)).isEmpty());
        const QByteArray arquivado = Conteudo(arquivo);

        ASSERT_TRUE(sessao->AbreArquivo(arquivo));
        EXPECT_TRUE(QTest::qWaitFor([&] { return janela->isWindowModified(); }, EsperaLonga));
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("arquivado.vereda[*] — Vereda"));
        TVigia vigia(QStringLiteral("Cancelar"));
        NaPrincipal();
        Tecla(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(vigia.Textos, QStringList{c.texto});
        EXPECT_EQ(Conteudo(arquivo), arquivado);
        EXPECT_TRUE(janela->isWindowModified());

        vigia.Resposta = QStringLiteral("&Salvar");
        NaPrincipal();
        Tecla(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(vigia.Textos.size(), 2);
        EXPECT_EQ(Conteudo(arquivo).count("(outra versão)"), 0);
        EXPECT_FALSE(janela->isWindowModified());
    }
}

// A session interrupted with such a case open comes back changed, and saving over the case
// says the same: what it replaces is counted from the file on disk.
TEST_F(SessaoPerdas, CasoRecalculadoRecuperadoDizOQueSubstitui) {
    Calcula();
    const QString arquivo = Caminho(QStringLiteral("arquivado.vereda"));
    ASSERT_TRUE(sessao->SalvaEm(arquivo));
    const std::string sessaoInterrompida = vereda::EscreveCaso(sessao->Coleta());
    TArquivoLido lido = LeArquivoCaso(arquivo);
    ASSERT_TRUE(lido.Sucesso);
    lido.Caso.Memoria.front().Linhas.front() += " (outra versão)";
    ASSERT_TRUE(GravaArquivoCaso(arquivo, vereda::EscreveCaso(lido.Caso)).isEmpty());
    sessao.reset();
    ASSERT_TRUE(GravaArquivoCaso(Recuperacao(), sessaoInterrompida).isEmpty());
    ASSERT_TRUE(GravaArquivoCaso(Recuperacao() + QStringLiteral(".arquivo"), arquivo.toStdString())
                    .isEmpty());

    // "Sessão interrompida": Enter, Recuperar.
    NaProximaCaixa([](QWidget* caixa) { QTest::keyClick(caixa, Qt::Key_Return); });
    Recomeca();
    ASSERT_EQ(sessao->Arquivo(), arquivo);
    EXPECT_TRUE(janela->isWindowModified());
    const QByteArray arquivado = Conteudo(arquivo);
    TVigia vigia(QStringLiteral("Cancelar"));
    NaPrincipal();
    Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(vigia.Textos, QStringList{QStringLiteral(
                                "O arquivo guarda respostas de outra versão em 1 cálculo; salvar "
                                "grava as desta versão.")});
    EXPECT_EQ(Conteudo(arquivo), arquivado);
}

// "JOÃO DA CONCEIÇÃO" as long as the memória's Nome takes, an emoji at its end: saved, the case
// opens again with the name whole.
TEST_F(SessaoPerdas, NomeAcentuadoNoLimiteVoltaInteiro) {
    Calcula();
    TFormMemoria* memoria = nullptr;
    AbreComCtrl(Qt::Key_M, memoria);
    memoria->CampoNome->setFocus();
    QString nome;
    while (nome.size() < 198)
        nome += QStringLiteral("JOÃO DA CONCEIÇÃO ");
    nome.truncate(198);
    Digita(nome);
    QTest::sendKeyEvent(QTest::Click, memoria->CampoNome, Qt::Key_unknown, QStringLiteral("😀"),
                        Qt::NoModifier);
    Digita(QStringLiteral("ÃÃ")); // past the limit: refused
    ASSERT_EQ(memoria->CampoNome->text(), nome + QStringLiteral("😀"));
    const QString arquivo = Caminho(QStringLiteral("nome.vereda"));
    ASSERT_TRUE(sessao->SalvaEm(arquivo));

    TForm1 outra;
    TSessaoCaso outraSessao(outra, QString());
    ASSERT_TRUE(outraSessao.AbreArquivo(arquivo));
    EXPECT_EQ(QString::fromStdString(outra.Memoria.Nome()), nome + QStringLiteral("😀"));
}

} // namespace
