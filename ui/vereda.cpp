// The program's entry: the application object, the main window and the windows it opens,
// the event loop.

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <memory>

#include "caso/sessao_caso.h"
#include "comum/acelerador.h"
#include "comum/identidade.h"
#include "ferramentas.h"
#include "principal/calendario.h"
#include "principal/janela_principal.h"
#include "principal/sobre.h"
#include "recursos.h"
#include "shell.h"

namespace {

// The windows are drawn for "MS Sans Serif"; Linux has no such face.
void SubstituiFonteDeDesenho() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
}

void CentraNaTela(QWidget* janela) {
    const QScreen* tela = janela->screen();
    if (!tela)
        return;
    janela->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, janela->size(),
                                            tela->availableGeometry()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstalaAceleradoresImediatos();
    vereda::DefineArquivoAjuda(QString());
    // The title names the program on the desktop through its desktop entry; it is not
    // made the display name, which Qt would append to every window caption.
    DefineIdentidade();
    QApplication::setDesktopFileName(QStringLiteral("vereda"));
    QApplication::setWindowIcon(vereda::Icone(vereda::ImagemPrograma()));
    SubstituiFonteDeDesenho();

    auto Form1 = std::make_unique<TForm1>();
    // The about box and the calendar are hidden until a command shows them; each is made
    // once, on its first showing, and lives until the program ends, as the main window's
    // tool windows are.
    TSobDemanda<TAboutBox> AboutBox([] { return std::make_unique<TAboutBox>(); });
    TSobDemanda<TForm3> Form3([&Form1] { return std::make_unique<TForm3>(Form1->Calculo); });
    Form1->LigaJanelas([&AboutBox] { return AboutBox.Obtem(); },
                       [&Form3] { return Form3.Obtem(); });
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(Form1.get(), &TForm1::Fechada, &app, &QApplication::quit);

    // The session as a case file, its recovery file in the user's data folder.
    TSessaoCaso sessao(*Form1, PastaDeRecuperacao());

    CentraNaTela(Form1.get());
    Form1->show();
    // `vereda ARQUIVO` opens that case, once a session left by a crash was offered back.
    const QStringList argumentos = QApplication::arguments();
    const QString arquivo = argumentos.size() > 1 ? argumentos.at(1) : QString();
    QTimer::singleShot(0, &sessao, [&sessao, arquivo] { sessao.Inicia(arquivo); });
    return app.exec();
}
