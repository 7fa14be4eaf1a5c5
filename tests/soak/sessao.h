#pragma once
// The soak's session: the program's windows, a seeded draw of user actions on them, and the
// checks made after each action.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtCore/qnamespace.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "shell.h"

class TForm1;
class TAboutBox;
class TForm3;
class TFormInverso;
class TFormPrescricao;
class TFormCabimento;
class TLinhaCrime;
class TLinhaPena;
class TLinhaCondenacao;
namespace vereda {
struct TPrescricao;
struct TCasoCabimento;
struct TCrimeImputado;
} // namespace vereda
class TFormMemoria;
class QWidget;
class QAbstractButton;

namespace soak {

// The calendar's today, pinned so that a seed replays the same session.
constexpr std::chrono::year_month_day Hoje =
    std::chrono::year{2026} / std::chrono::December / std::chrono::day{12};

inline std::string Texto(const QString& s) {
    return s.toStdString();
}

// One action a user can take, how often it comes up, and when it is possible at all.
// A date as the digits typed into a masked field, and the day the window should read from them.
struct TDataSorteada {
    QString Digitos;
    std::chrono::year_month_day Dia;
};

struct TAcao {
    int Peso;
    std::function<bool()> Possivel;
    std::function<std::string()> Executa; // returns what was done, for the failure report
};

class TSessao {
public:
    explicit TSessao(std::uint32_t semente);
    ~TSessao();

    std::string Passo();
    std::string Confere();
    std::string Resumo() const;

private:
    std::mt19937 sorteio;
    vereda::TShellRegistrador shell;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TAboutBox> sobre;
    std::unique_ptr<TForm3> form3;
    std::vector<TAcao> acoes;
    QTimer vigia;

    // What the checks compare against: the state before the step, and what the step saw.
    QString areaAnterior, fimAnterior, selecaoAntes;
    bool copiaNoPasso = false;
    std::size_t pedidosVistos = 0;
    int acoesNoSobre = 0;
    QStringList caixasNoPasso;
    std::vector<std::string> problemas;
    std::string ultimaOperacao; // the inverse calculation's best, for Usar

    // The memory of calculations: its text after the last check, whether the step could copy
    // it whole or take one cálculo out of it, whether it was emptied, and whether its window
    // was up before the step.
    std::string memoriaAnterior;
    std::size_t gruposAnteriores = 0;
    bool podeCopiarMemoria = false, podeRemoverDaMemoria = false, limpouNoPasso = false,
         memoriaVisivelAntes = false;

    // Counts for the summary.
    int resultados = 0, mensagens = 0, datas = 0, errosNoCalendario = 0, caixas = 0,
        aberturasSobre = 0, colagens = 0, aberturasInverso = 0, exatosInverso = 0, usosInverso = 0,
        aberturasMemoria = 0, limpezas = 0, remocoes = 0, dialogosDaMemoria = 0;
    int aberturasPrescricao = 0, respostasPrescricao = 0;

    int Sorteia(int n) { return std::uniform_int_distribution<int>(0, n - 1)(sorteio); }
    template <typename T> const T& Um(std::initializer_list<T> opcoes) {
        return opcoes.begin()[Sorteia(int(opcoes.size()))];
    }

    QWidget* Alvo() const;
    bool NoCalendario() const;
    TFormMemoria* Memoria() const;
    bool NaMemoria() const;
    void Ativa(QWidget* janela);
    // Ctrl+`tecla` from the main window's focus, as a user opens a tool window.
    void CtrlNaPrincipal(Qt::Key tecla);
    // Whether the tool window came up and became active.
    static bool Aberta(QWidget* janela);
    // Closes `janela` as a user does, with Escape from its focus or its `fechar` button, and
    // notes it under `nome` when it stays open.
    void Fecha(QWidget* janela, QAbstractButton* fechar, const char* nome);
    void Assenta();
    bool AlgumBotaoAbaixado() const;
    void MontaAcoes();
    void AcoesDeTeclado();
    void AcoesDeMouse();
    void AcoesDeJanelas();
    void AcoesDaMemoria();
    std::string Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod, const char* nome);
    void Vigia();
    void AgeNoSobre();
    TFormInverso* Inverso() const;
    std::string AgeNoInverso();
    std::array<QString, 4> SorteiaTermo();
    std::array<QString, 4> ParaDe(const std::array<QString, 4>& de);
    void DigitaLinha(const std::array<QString, 4>& termo);
    bool RespondeAMemoria(QWidget* modal);
    // The execução: opened, typed into, answered and closed in one step.
    std::string AgeNaExecucao();
    // A crime profile typed into a row, key by key: lists, date of the fact, checks, and now
    // and then a hand choice of the progressão.
    std::string DigitaPerfil(TLinhaCondenacao* linha);
    int aberturasExecucao = 0, respostasExecucao = 0, perfisExecucao = 0;
    TFormPrescricao* Prescricao() const;
    std::string AgeNaPrescricao();
    TDataSorteada SorteiaData(int ano);
    std::string DepoisDaPrescricao(const vereda::TPrescricao& esperada, bool lacuna,
                                   const QStringList& antes);
    // The cabimento: opened, every row and choice typed anew from a drawn case, answered and
    // closed in one step.
    std::string AgeNoCabimento();
    // The session saved as a case and opened in a second main window: the same case and the
    // same memória, whatever the steps left in the windows.
    std::string SalvaEAbreOCaso();
    int casosAbertos = 0;
    void AjustaLinhas(TFormCabimento& janela);
    void DigitaPena(const TLinhaPena& campos, int& anos, int& meses, int& dias);
    vereda::TCrimeImputado DigitaCrime(TLinhaCrime& linha, int& ilegivel);
    void DigitaCaso(TFormCabimento& janela, vereda::TCasoCabimento& caso);
    std::string DepoisDoCabimento(const vereda::TCasoCabimento& esperado,
                                  std::optional<std::pair<int, int>> ilegivel,
                                  const QStringList& antes);
    int aberturasCabimento = 0, respostasCabimento = 0;

    void Anota(const std::string& problema) {
        if (!problema.empty())
            problemas.push_back(problema);
    }
    std::string DepoisDoCalcula();
    std::string DepoisDoCalculaNoCalendario();
    std::string ConfereJanelaPrincipal();
    std::string ConfereAreaDeTransferencia();
    std::string ConfereCalendario();
    std::string ConfereShell();
    std::string DepoisDoInverso();
    std::string DepoisDoUsar();
    std::string ConfereMemoria();
};

} // namespace soak
