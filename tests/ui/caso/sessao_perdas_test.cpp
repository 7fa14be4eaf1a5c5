// Nothing archived is replaced without a word: a case that this version recalculated is a
// changed case, and saving over it says what it replaces; an accented name as long as the
// field takes comes back whole.

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "caso/arquivo_caso.h"
#include "memoria/memoria_janela.h"
#include "sessao_qt.h"

namespace {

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
    // The main window active, the focus in its ANOS unless it is in another of its fields.
    void NaPrincipal() {
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), EsperaLonga));
        if (!Foco() || Foco()->window() != janela.get())
            janela->MaskEdit1->setFocus();
    }
    QByteArray Conteudo(const QString& caminho) const {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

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
