// A second reference for the start-up benchmark: the main window's frame alone, a Qt main
// window of the same size with the same menu bar and a status bar with the same welcome
// line, and nothing inside. What it costs above the bare window is what any window with a
// menu and a line of text pays before its first field.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Moldura"));
    QMenuBar* barra = janela.menuBar();
    barra->addAction(QStringLiteral("&Sair"));
    barra->addMenu(QStringLiteral("&Editar"))->addAction(QStringLiteral("&Copiar"));
    QMenu* ferramentas = barra->addMenu(QStringLiteral("&Ferramentas"));
    for (const char* item :
         {"&Memória de cálculo", "Cálculo &inverso", "&Execução da pena", "&Prescrição"})
        ferramentas->addAction(QString::fromUtf8(item));
    QMenu* ajuda = barra->addMenu(QStringLiteral("&Ajuda"));
    ajuda->addAction(QStringLiteral("&Conteúdo"));
    ajuda->addAction(QStringLiteral("&Sobre..."));
    janela.statusBar()->showMessage(
        QStringLiteral("Bem vindo ao programa Vereda.exe. Para AJUDA, tecle F1."));
    janela.resize(552, 390);
    janela.show();
    return app.exec();
}
