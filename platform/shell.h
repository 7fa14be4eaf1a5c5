#pragma once
// Stand-in for the desktop shell's document launcher. The program hands over what it
// would give the system (owner, verb, file, parameters, directory, show command) and
// never looks at a result.

#include <QString>
#include <vector>

class QWidget;

namespace vereda {

constexpr int MostraNormal = 1; // the "normal window" show command

class TShell {
public:
    virtual ~TShell() = default;
    virtual void ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                               const QString& parametros, const QString& diretorio,
                               int mostra) = 0;
};

// The program's launcher: the desktop backend unless a test put another in its place.
TShell& Shell();
void DefineShell(TShell* shell); // nullptr restores the desktop backend

// Records every request, for tests.
class TShellRegistrador : public TShell {
public:
    struct TPedido {
        QWidget* Dono;
        QString Verbo, Arquivo, Parametros, Diretorio;
        int Mostra;
    };
    std::vector<TPedido> Pedidos;
    void ShellExecuteA(QWidget* dono, const QString& verbo, const QString& arquivo,
                       const QString& parametros, const QString& diretorio, int mostra) override {
        Pedidos.push_back({dono, verbo, arquivo, parametros, diretorio, mostra});
    }
};

} // namespace vereda
