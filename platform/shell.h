#pragma once
// Stand-in for the desktop shell's document launcher. The program hands over what it
// would give the system (owner, verb, file, parameters, directory, show command) and
// never looks at a result.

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
    virtual void ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                               const QString& parametros, const QString& diretorio, int mostra) = 0;
    virtual TManual LocalizaManual() = 0;
};

// The program's launcher: the system's backend unless a test put another in its place.
TShell& Shell();
void DefineShell(TShell* shell); // nullptr restores the system's backend

// The system's own backend: the desktop's handlers on Linux, the real shell on Windows.
TShell& ShellDoSistema();

// Records every request, for tests.
class TShellRegistrador : public TShell {
public:
    struct TPedido {
        QWidget* Dono;
        QString Verbo, Arquivo, Parametros, Diretorio;
        int Mostra;
    };
    std::vector<TPedido> Pedidos;
    TManual Manual{QStringLiteral("/manual/index.html"), {QStringLiteral("/manual/index.html")}};
    void ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                       const QString& parametros, const QString& diretorio, int mostra) override {
        Pedidos.push_back({dono, verbo, arquivo, parametros, diretorio, mostra});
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
