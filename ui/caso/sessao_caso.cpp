#include "sessao_caso.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

#include "arquivo_caso.h"
#include "caso/caso_memoria.h"
#include "comum/janela_ferramenta.h"
#include "principal/janela_principal.h"
#include "recuperacao.h"

namespace {

// Within a second of any change, the recovery file holds it.
constexpr int kIntervaloMs = 500;
constexpr int kRecentes = 5;
const QString ChaveRecentes = QStringLiteral("casos/recentes");
const QString Filtro = QStringLiteral("Casos do Vereda (*.vereda)");

QString Nome(const QString& caminho) {
    return QFileInfo(caminho).fileName();
}

// How many items opening found this version computing otherwise, for the status line.
int ItensComNota(const std::vector<vereda::TGrupoMemoria>& grupos) {
    int n = 0;
    for (const vereda::TGrupoMemoria& g : grupos)
        n += static_cast<int>(g.Notas.size());
    return n;
}

} // namespace

TSessaoCaso::TSessaoCaso(TForm1& principal, const QString& pastaRecuperacao)
    : principal(principal) {
    CriaAcoes();
    pristina = Bytes();
    pristinaPrincipal = PartePrincipal();
    if (!pastaRecuperacao.isEmpty())
        recuperacao = std::make_unique<TRecuperacao>(pastaRecuperacao);
    principal.AntesDeFechar = [this] { return PodeDescartar(); };
    principal.PastaDoCaso = [this] {
        return arquivo.isEmpty() ? QString() : QFileInfo(arquivo).path();
    };
    relogio.setInterval(kIntervaloMs);
    connect(&relogio, &QTimer::timeout, this, [this] { Observa(); });
}

// The recovery file goes with `recuperacao`: this is a normal end.
TSessaoCaso::~TSessaoCaso() {
    principal.AntesDeFechar = nullptr;
    principal.PastaDoCaso = nullptr;
}

// The commands under the tools in the Ferramentas menu, their keys in every window.
void TSessaoCaso::CriaAcoes() {
    QMenu* menu = principal.Ferramentas;
    menu->addSeparator();
    AcaoAbrir = menu->addAction(QStringLiteral("&Abrir caso…"));
    AcaoAbrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    AcaoSalvar = menu->addAction(QStringLiteral("&Salvar caso"));
    AcaoSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    AcaoSalvarComo = menu->addAction(QStringLiteral("Salvar caso c&omo…"));
    AcaoSalvarComo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(AcaoAbrir, &QAction::triggered, this, &TSessaoCaso::Abrir);
    connect(AcaoSalvar, &QAction::triggered, this, &TSessaoCaso::Salvar);
    connect(AcaoSalvarComo, &QAction::triggered, this, &TSessaoCaso::SalvarComo);
    for (QAction* acao : {AcaoAbrir, AcaoSalvar, AcaoSalvarComo})
        principal.JanelasDeFerramenta().RepeteEmCadaJanela(acao);
    MostraRecentes();
}

void TSessaoCaso::Inicia(const QString& caminho) {
    OfereceRecuperacao();
    if (!caminho.isEmpty())
        AbreArquivo(caminho);
    relogio.start();
}

// ---- the case and the screen ------------------------------------------------------

vereda::TCaso TSessaoCaso::Coleta() const {
    return CasoDaSessao(principal);
}

vereda::TCaso CasoDaSessao(TForm1& principal) {
    vereda::TCaso caso;
    caso.Processo = principal.Memoria.Processo();
    caso.Nome = principal.Memoria.Nome();
    principal.GuardaNoCaso(caso.Janelas);
    for (TFerramentas::TItem& item : principal.JanelasDeFerramenta().Itens())
        if (const TJanelaFerramenta* janela = item.Janela.Existente())
            janela->GuardaNoCaso(caso.Janelas);
    caso.Memoria = vereda::ItensDaMemoria(principal.Memoria);
    return caso;
}

// Every window is put back, made first when the case holds its part; the memória is
// computed anew, each difference from the file under its item.
void TSessaoCaso::Aplica(const vereda::TCaso& caso) {
    principal.RestauraDoCaso(caso.Janelas);
    for (TFerramentas::TItem& item : principal.JanelasDeFerramenta().Itens()) {
        const bool temParte = item.Registro->NoCaso && item.Registro->NoCaso(caso.Janelas);
        TJanelaFerramenta* janela = item.Janela.Existente();
        if (!janela && temParte)
            janela = item.Janela.Obtem();
        if (!janela)
            continue;
        janela->RestauraDoCaso(caso.Janelas);
        if (temParte)
            janela->MantemEntradasNaProximaAbertura();
    }
    vereda::TMemoriaDoCaso memoria = vereda::MemoriaDoCaso(caso.Memoria);
    const int notas = ItensComNota(memoria.Grupos);
    deOutraVersao = memoria.CalculosDeOutraVersao;
    principal.Memoria.DefineIdentificacao(caso.Processo, caso.Nome);
    principal.Memoria.Restaura(std::move(memoria.Grupos));
    QStringList avisos;
    if (notas > 0)
        avisos << QStringLiteral("Recalculado nesta versão: %1 %2 do arquivo %3; veja a memória "
                                 "de cálculo.")
                      .arg(notas)
                      .arg(notas == 1 ? QStringLiteral("item") : QStringLiteral("itens"))
                      .arg(notas == 1 ? QStringLiteral("difere") : QStringLiteral("diferem"));
    for (const std::string& recusado : memoria.Recusados)
        avisos << QString::fromStdString(recusado);
    if (!avisos.isEmpty())
        Informa(avisos.join(QLatin1Char(' ')));
}

std::string TSessaoCaso::Bytes() const {
    return vereda::EscreveCaso(Coleta());
}

// ---- commands ------------------------------------------------------------------------

void TSessaoCaso::Abrir() {
    const QString pasta = arquivo.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : QFileInfo(arquivo).path();
    const QString caminho =
        QFileDialog::getOpenFileName(JanelaAtiva(), QStringLiteral("Abrir caso"), pasta,
                                     Filtro + QStringLiteral(";;Todos os arquivos (*)"));
    if (!caminho.isEmpty())
        AbreArquivo(caminho);
}

bool TSessaoCaso::AbreArquivo(const QString& caminho) {
    if (!PodeDescartar())
        return false;
    const TArquivoLido lido = LeArquivoCaso(caminho);
    if (!lido.Sucesso) {
        const QString mensagem =
            QStringLiteral("O caso %1 não foi aberto. %2").arg(Nome(caminho), lido.Erro);
        Informa(mensagem);
        QMessageBox::warning(JanelaAtiva(), QStringLiteral("Abrir caso"), mensagem);
        return false;
    }
    Informa(QStringLiteral("Caso aberto: %1.").arg(Nome(caminho)));
    Aplica(lido.Caso);
    Nomeia(caminho);
    salvo = Bytes();
    Observa();
    return true;
}

bool TSessaoCaso::Salvar() {
    return arquivo.isEmpty() ? SalvarComo() : SalvaEm(arquivo);
}

bool TSessaoCaso::SalvarComo() {
    const QString sugestao =
        arquivo.isEmpty()
            ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(QStringLiteral("caso.vereda"))
            : arquivo;
    QString caminho = QFileDialog::getSaveFileName(JanelaAtiva(), QStringLiteral("Salvar caso"),
                                                   sugestao, Filtro);
    if (caminho.isEmpty())
        return false;
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".vereda");
    return SalvaEm(caminho);
}

// A failed save is told in a message as well as on the status line: the user may be quitting,
// and must not believe the work is in the file. The recovery file stays as it was.
bool TSessaoCaso::SalvaEm(const QString& caminho) {
    const bool sobreOAberto = QFileInfo(caminho).absoluteFilePath() == arquivo;
    if (sobreOAberto && deOutraVersao > 0 && !ConfirmaOutraVersao())
        return false;
    const std::string bytes = Bytes();
    const QString erro = GravaArquivoCaso(caminho, bytes);
    if (!erro.isEmpty()) {
        const QString mensagem = QStringLiteral("O caso não foi salvo em %1: %2. O arquivo "
                                                "anterior ficou como estava.")
                                     .arg(caminho, erro);
        Informa(mensagem);
        QMessageBox::warning(JanelaAtiva(), QStringLiteral("Salvar caso"), mensagem);
        return false;
    }
    Nomeia(caminho);
    salvo = bytes;
    deOutraVersao = 0;
    Observa();
    Informa(QStringLiteral("Caso salvo: %1.").arg(Nome(caminho)));
    return true;
}

// ---- state ------------------------------------------------------------------------

void TSessaoCaso::Nomeia(const QString& caminho) {
    arquivo = QFileInfo(caminho).absoluteFilePath();
    Lembra(arquivo);
}

// Run every half second: the unsaved mark, and the recovery file, which holds nothing while
// nothing was done and no case is open.
std::string TSessaoCaso::Observa() {
    std::string agora = Bytes();
    modificado = !arquivo.isEmpty() && (agora != salvo || deOutraVersao > 0);
    AtualizaTitulo();
    if (recuperacao && agora == pristina && arquivo.isEmpty())
        recuperacao->Descarta();
    else if (recuperacao)
        recuperacao->Grava(agora, arquivo);
    return agora;
}

void TSessaoCaso::AtualizaTitulo() {
    const QString titulo = arquivo.isEmpty() ? QStringLiteral("Vereda")
                                             : QStringLiteral("%1[*] — Vereda").arg(Nome(arquivo));
    if (principal.windowTitle() != titulo)
        principal.setWindowTitle(titulo);
    principal.setWindowModified(modificado);
}

// Unsaved changes: save them, leave them, or stay. Asked on closing and before opening another
// case alike, whenever work would go: changes to the open case, or a session never saved
// that holds work. A session with nothing to lose closes at once.
bool TSessaoCaso::PodeDescartar() {
    Observa();
    const bool semCaso = arquivo.isEmpty();
    if (semCaso ? !HaTrabalho() : !modificado)
        return true;
    const QString texto =
        semCaso
            ? QStringLiteral("Os cálculos desta sessão não foram salvos em um caso.")
            : QStringLiteral("O caso %1 tem alterações que não foram salvas.").arg(Nome(arquivo));
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Vereda"), texto, QMessageBox::NoButton,
                      JanelaAtiva());
    caixa.setInformativeText(QStringLiteral("Salvar as alterações?"));
    QPushButton* salvar = caixa.addButton(QStringLiteral("&Salvar"), QMessageBox::AcceptRole);
    QPushButton* descartar =
        caixa.addButton(QStringLiteral("&Não salvar"), QMessageBox::DestructiveRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(salvar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    if (caixa.clickedButton() == salvar)
        return Salvar();
    return caixa.clickedButton() == descartar;
}

// Work that no file holds: the memória, Processo nº and Nome, the main window's fields and
// chain, and what was typed in a tool window. Not the calendar's fields, which each opening
// sets anew from the main window's result.
bool TSessaoCaso::HaTrabalho() const {
    const vereda::TMemoria& memoria = principal.Memoria;
    if (!memoria.Vazia() || !memoria.Processo().empty() || !memoria.Nome().empty())
        return true;
    if (PartePrincipal() != pristinaPrincipal)
        return true;
    for (TFerramentas::TItem& item : principal.JanelasDeFerramenta().Itens())
        if (const TJanelaFerramenta* janela = item.Janela.Existente();
            janela && janela->TemEntradas())
            return true;
    return false;
}

std::string TSessaoCaso::PartePrincipal() const {
    vereda::TCaso caso;
    principal.GuardaNoCaso(caso.Janelas);
    caso.Janelas.Calendario.reset();
    return vereda::EscreveCaso(caso);
}

// Saving over a file that keeps another version's answers replaces them: said first, with
// the count, and Cancelar leaves the file as it is.
bool TSessaoCaso::ConfirmaOutraVersao() {
    const QString texto =
        QStringLiteral("O arquivo guarda respostas de outra versão em %1 %2; salvar grava as "
                       "desta versão.")
            .arg(deOutraVersao)
            .arg(deOutraVersao == 1 ? QStringLiteral("cálculo") : QStringLiteral("cálculos"));
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Salvar caso"), texto,
                      QMessageBox::NoButton, JanelaAtiva());
    QPushButton* salvar = caixa.addButton(QStringLiteral("&Salvar"), QMessageBox::AcceptRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(salvar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    return caixa.clickedButton() == salvar;
}

// A session left by a crash: Recuperar (Enter) puts it back, Descartar (Escape) drops it.
bool TSessaoCaso::OfereceRecuperacao() {
    if (!recuperacao || !recuperacao->Deixada())
        return false;
    const TRecuperacao::TDeixada deixada = *recuperacao->Deixada();
    const vereda::TLeituraCaso lido = vereda::LeCaso(deixada.Bytes);
    if (!lido.Sucesso) {
        recuperacao->Descarta();
        Informa(QStringLiteral("A sessão interrompida não pôde ser recuperada: %1")
                    .arg(QString::fromStdString(lido.Erro)));
        return false;
    }
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Sessão interrompida"),
                      QStringLiteral("O Vereda não foi encerrado normalmente. Recuperar o "
                                     "trabalho da sessão interrompida?"),
                      QMessageBox::NoButton, &principal);
    QPushButton* recuperar = caixa.addButton(QStringLiteral("&Recuperar"), QMessageBox::AcceptRole);
    QPushButton* descartar = caixa.addButton(QStringLiteral("&Descartar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(recuperar);
    caixa.setEscapeButton(descartar);
    caixa.exec();
    if (caixa.clickedButton() != recuperar) {
        recuperacao->Descarta();
        return false;
    }
    Aplica(lido.Caso);
    deOutraVersao = 0; // no file: nothing archived to replace
    if (!deixada.Arquivo.isEmpty()) {
        // The case that session had open stays open, its changes unsaved, and what saving
        // would replace in it is counted from the file itself.
        arquivo = deixada.Arquivo;
        const TArquivoLido noDisco = LeArquivoCaso(arquivo);
        salvo = noDisco.Sucesso ? vereda::EscreveCaso(noDisco.Caso) : std::string();
        if (noDisco.Sucesso)
            deOutraVersao = vereda::MemoriaDoCaso(noDisco.Caso.Memoria).CalculosDeOutraVersao;
    }
    Observa();
    return true;
}

// ---- the last cases ----------------------------------------------------------------

QStringList TSessaoCaso::Recentes() const {
    return QSettings().value(ChaveRecentes).toStringList();
}

void TSessaoCaso::Lembra(const QString& caminho) {
    QStringList lista = Recentes();
    lista.removeAll(caminho);
    lista.prepend(caminho);
    while (lista.size() > kRecentes)
        lista.removeLast();
    QSettings().setValue(ChaveRecentes, lista);
    MostraRecentes();
}

// At the menu's end, numbered: "&1 caso.vereda", the whole path in the tooltip.
void TSessaoCaso::MostraRecentes() {
    qDeleteAll(recentes);
    recentes.clear();
    const QStringList lista = Recentes();
    for (int i = 0; i < lista.size() && i < kRecentes; ++i) {
        const QString caminho = lista[i];
        QAction* acao = principal.Ferramentas->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(Nome(caminho)));
        acao->setToolTip(caminho);
        acao->setStatusTip(caminho);
        connect(acao, &QAction::triggered, this, [this, caminho] { AbreArquivo(caminho); });
        recentes << acao;
    }
}

// ---- where messages go ---------------------------------------------------------------

QWidget* TSessaoCaso::JanelaAtiva() const {
    QWidget* ativa = QApplication::activeWindow();
    return ativa ? ativa : &principal;
}

// On the status line of the window the command came from.
void TSessaoCaso::Informa(const QString& mensagem) const {
    if (auto* ferramenta = qobject_cast<TJanelaFerramenta*>(JanelaAtiva())) {
        ferramenta->Informa(mensagem);
        return;
    }
    principal.StatusBar1->showMessage(mensagem, 20000);
}
