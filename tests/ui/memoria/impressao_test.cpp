// Printing to a PDF through the printer gives the pages that Salvar PDF gives.

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

#include "../comum/impressao_qt.h"
#include "comum/memoria.h"
#include "memoria/impressao.h"
#include "memoria/memoria_janela.h"

namespace {

QString Executa(const QString& programa, const QStringList& argumentos) {
    const QString caminho = QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty())
        return {};
    QProcess processo;
    processo.start(caminho, argumentos);
    processo.waitForFinished(30000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}

int Paginas(const QString& pdf) {
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(Executa(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Where the text starts on each page, in points: the least left and top of its words.
std::vector<std::pair<double, double>> InicioDoTexto(const QString& pdf) {
    const QString caixas =
        Executa(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<std::pair<double, double>> inicios;
    static const QRegularExpression pagina(QStringLiteral("<page "));
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\""));
    for (const QString& texto : caixas.split(pagina).mid(1)) {
        std::pair<double, double> inicio{1e9, 1e9};
        for (auto it = palavra.globalMatch(texto); it.hasNext();) {
            const auto m = it.next();
            inicio.first = std::min(inicio.first, m.captured(1).toDouble());
            inicio.second = std::min(inicio.second, m.captured(2).toDouble());
        }
        inicios.push_back(inicio);
    }
    return inicios;
}

TEST(Impressao, PdfDaImpressoraTemAsPaginasDoSalvarPdf) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "poppler-utils is missing";
    // Twelve separate cálculos: each a section with its heading and the gap before it.
    vereda::TMemoria memoria;
    for (int i = 0; i < 12; ++i) {
        const std::string anos = std::to_string(i + 1);
        for (const auto& [meses, multa, operacao] :
             {std::tuple{"", "100", "+ 1 /6  "}, std::tuple{"2", "116", "- 1 /3  "}}) {
            vereda::TCalculo calculo;
            const auto resposta = vereda::Calcula(calculo, anos, meses, "", multa, operacao);
            memoria.Registra(vereda::TPassoMemoria{{}, calculo, resposta});
        }
    }
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QDateTime momento(QDate(2026, 12, 12), QTime(15, 30));
    const QString arquivo = pasta.filePath(QStringLiteral("arquivo.pdf"));
    ASSERT_TRUE(GravaPdfDaMemoria(memoria, arquivo, momento));

    const QString impresso = pasta.filePath(QStringLiteral("impresso.pdf"));
    {
        // The printer as the print dialog leaves it when the user picks "Print to File (PDF)".
        QPrinter impressora(QPrinter::HighResolution);
        PreparaImpressora(impressora, QStringLiteral("Memória de cálculo"), FolhaDaMemoria());
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(impresso);
        DesenhaMemoria(memoria, impressora, momento);
    }

    const int paginas = Paginas(arquivo);
    ASSERT_GT(paginas, 1);
    EXPECT_EQ(Paginas(impresso), paginas);
    const auto esperado = InicioDoTexto(arquivo);
    const auto obtido = InicioDoTexto(impresso);
    ASSERT_EQ(obtido.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_NEAR(obtido[i].first, esperado[i].first, 1.0) << "page " << i + 1;
        EXPECT_NEAR(obtido[i].second, esperado[i].second, 1.0) << "page " << i + 1;
    }
    // The left margin is the file's 18 mm, some 51 points.
    EXPECT_NEAR(obtido.front().first, 18 / 25.4 * 72, 2.0);
}

} // namespace
