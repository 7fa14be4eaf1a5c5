#pragma once
// Stand-in for the desktop shell's document launcher. The program hands over what it
// would give the system (owner, verb, file, parameters, directory, show command) and hears
// only whether the system took the request: a desktop without a browser cannot show the
// manual, and the window where F1 was pressed says so.

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace vereda {

constexpr int MostraNormal = 1; // the "normal window" show command

// Where the help viewer's manual is. A build that cannot find it says so, with the places it
// looked in, instead of asking the viewer for nothing.
struct TManual {
    QString Pagina;         // the manual's entry page; empty when it was not found
    QStringList Procurados; // the pages looked for, in order, in the system's notation
};

class TShell {
public:
    virtual ~TShell() = default;
    // False when the request was dropped or no program of the system could take it.
    virtual bool ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                               const QString& parametros, const QString& diretorio, int mostra) = 0;
    virtual TManual LocalizaManual() = 0;
};

// The program's launcher: the system's backend unless a test put another in its place.
TShell& Shell();
void DefineShell(TShell* shell); // nullptr restores the system's backend

// The system's own backend: the desktop's handlers on Linux, the real shell on Windows.
TShell& ShellDoSistema();

// Records every request, for tests; Aceita is what each request is answered.
class TShellRegistrador : public TShell {
public:
    struct TPedido {
        QWidget* Dono;
        QString Verbo, Arquivo, Parametros, Diretorio;
        int Mostra;
    };
    std::vector<TPedido> Pedidos;
    TManual Manual{QStringLiteral("/manual/index.html"), {QStringLiteral("/manual/index.html")}};
    bool Aceita = true;
    bool ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                       const QString& parametros, const QString& diretorio, int mostra) override {
        Pedidos.push_back({dono, verbo, arquivo, parametros, diretorio, mostra});
        return Aceita;
    }
    TManual LocalizaManual() override { return Manual; }
};

// The toolkit's own help system: a help context number looked up in the application's
// help file. The program sets the name to "" at start-up, so a request shows nothing.
void DefineArquivoAjuda(const QString& nome);
QString ArquivoAjuda();
// Returns whether a help window was asked for (never, while the name is empty).
bool PedeAjudaContexto(int contexto);

} // namespace vereda
