#pragma once
// TSessaoCaso: the session as a case file. It gathers every window's inputs and the memória
// into a case and puts one back (through each window's GuardaNoCaso and RestauraDoCaso), gives
// the Ferramentas menu its commands (Abrir caso…, Salvar caso, Salvar caso como… and the last
// five cases, their shortcuts repeated in every window), names the open file in the main
// window's title with a mark while it has unsaved changes, asks to save on closing whenever
// work would be lost, and keeps the recovery file up to date within a second.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>

#include "caso/caso.h"

class QAction;
class QWidget;
class TForm1;
class TRecuperacao;

// The whole session of `principal` as a case: every window's inputs, Processo nº and Nome,
// and the memória item by item.
vereda::TCaso CasoDaSessao(TForm1& principal);

class TSessaoCaso : public QObject {
    Q_OBJECT
public:
    // With an empty `pastaRecuperacao` no recovery file is kept.
    TSessaoCaso(TForm1& principal, const QString& pastaRecuperacao);
    ~TSessaoCaso() override;

    // At start, once the main window shows: a session that did not end normally is offered
    // back ("Sessão interrompida"); then `arquivo`, when given, is opened.
    void Inicia(const QString& arquivo);

    // Opens a case: everything on the screen is replaced, or, when the file is refused,
    // nothing changes and the message says why. Asks first whether to save unsaved changes.
    bool AbreArquivo(const QString& caminho);
    // Saves the session to `caminho`, which becomes the open case; false with the reason in a
    // message, the previous file and the recovery file left intact. Over the open case when
    // it holds another version's answers, asks first (Cancelar: false, nothing written).
    bool SalvaEm(const QString& caminho);

    vereda::TCaso Coleta() const;
    void Aplica(const vereda::TCaso& caso);

    QString Arquivo() const { return arquivo; }
    bool Modificado() const { return modificado; }
    QStringList Recentes() const;

    QAction* AcaoAbrir;
    QAction* AcaoSalvar;
    QAction* AcaoSalvarComo;

public slots:
    void Abrir();
    bool Salvar();
    bool SalvarComo();

private:
    TForm1& principal;
    std::unique_ptr<TRecuperacao> recuperacao;
    QTimer relogio;
    QString arquivo;
    std::string salvo;    // the session as the open case file holds it
    std::string pristina; // a session where nothing was done
    bool modificado = false;
    // The open file's cálculos that this version answers otherwise: the case is changed, and
    // saving over it says so first.
    std::size_t deOutraVersao = 0;
    std::string pristinaPrincipal; // the main window's part where nothing was done
    QList<QAction*> recentes;

    void CriaAcoes();
    std::string Observa(); // the session as it stands now
    std::string Bytes() const;
    void Nomeia(const QString& caminho);
    void AtualizaTitulo();
    bool PodeDescartar();
    bool HaTrabalho() const;
    std::string PartePrincipal() const;
    bool ConfirmaOutraVersao();
    bool OfereceRecuperacao();
    void Lembra(const QString& caminho);
    void MostraRecentes();
    void Informa(const QString& mensagem) const;
    QWidget* JanelaAtiva() const;
};
