#include "execucao_janela.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "area_crime.h"
#include "comum/acessivel.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "execucao/execucao_memoria.h"
#include "execucao/execucao_texto.h"
#include "execucao/perfil_texto.h"
#include "execucao_linhas.h"
#include "remicao_dialogo.h"

namespace {

// "Início", four dates, the regressão note, the two lines of the position and a crime
// profile's two, with room for a line that wraps; more rows' profiles scroll.
constexpr int LinhasResultado = 11;

std::chrono::year_month_day HojeDoSistema() {
    const QDate hoje = QDate::currentDate();
    return std::chrono::year{hoje.year()} / unsigned(hoje.month()) / unsigned(hoje.day());
}

std::function<std::chrono::year_month_day()>& Relogio() {
    static std::function<std::chrono::year_month_day()> relogio = HojeDoSistema;
    return relogio;
}

QComboBox* CriaEscolha(QWidget* pai, const QStringList& opcoes, const QString& nome) {
    auto* escolha = new QComboBox(pai);
    escolha->addItems(opcoes);
    NomeiaEscolha(escolha, nome);
    return escolha;
}

} // namespace

TFormExecucao::TFormExecucao()
    : TJanelaFerramenta(QStringLiteral("Execução da pena"), QStringLiteral("execucao")) {
    setFont(FonteJanela(11));
    CriaCampos();
    CriaBotoes();
    Monta();
    AcrescentaCondenacao();
    // As wide as a row and an event, with room for the vertical bar: nothing is cut at the
    // right, and no horizontal bar is needed.
    AcrescentaEvento();
    Rolagem->widget()->adjustSize();
    Rolagem->setMinimumWidth(Rolagem->widget()->sizeHint().width() + 2 * Rolagem->frameWidth() +
                             Rolagem->verticalScrollBar()->sizeHint().width());
    RetiraEvento();
    LigaEventos();
    DefineOrdemTab();
    EscreveData(Posicao, Hoje());
    DefineCalcula(BotaoCalcular); // Enter from any field calculates
}

void TFormExecucao::DefineRelogio(std::function<std::chrono::year_month_day()> hoje) {
    Relogio() = hoje ? std::move(hoje) : HojeDoSistema;
}

std::chrono::year_month_day TFormExecucao::Hoje() {
    return Relogio()();
}

void TFormExecucao::CriaCampos() {
    DataBase = CriaCampoData(this);
    DataBase->setAccessibleName(QStringLiteral("Data-base"));
    Detracao = CriaCampoDias(this);
    Detracao->setAccessibleName(QStringLiteral("Detração em dias (art. 42 CP)"));
    Remicao = CriaCampoDias(this);
    Remicao->setAccessibleName(QStringLiteral("Remição em dias (arts. 126 a 128 LEP)"));
    Regime = CriaEscolha(this, {"Fechado", "Semiaberto", "Aberto"}, "Regime inicial");
    Requisitos = CriaCampoData(this);
    Requisitos->setAccessibleName(
        QStringLiteral("Requisitos da 1ª progressão cumpridos em (opcional)"));
    // The first choice follows the dates of the facts (AtualizaLimite); the others are the hand's.
    Limite = CriaEscolha(this, {"", "40 anos", "30 anos (fatos até 22/01/2020)"},
                         "Limite do art. 75 CP");
    QStringList divisoes;
    for (const vereda::TOpcaoDivisao& o : vereda::OpcoesDivisao())
        divisoes << QString::fromStdString(o.Rotulo);
    Divisao = CriaEscolha(this, divisoes, "Divisão do tempo cumprido entre as condenações");
    Posicao = CriaCampoData(this);
    Posicao->setAccessibleName(QStringLiteral("Posição em"));
    Resultado = CriaAreaResposta(LinhasResultado, QStringLiteral("Resultado da execução"));
    // The lines carry their reasons and are long: they wrap rather than hide.
    Resultado->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Resultado->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TFormExecucao::CriaBotoes() {
    BotaoRemicao = CriaBotao("Ca&lcular…");
    BotaoRemicao->setAccessibleName(QStringLiteral("Calcular a remição"));
    BotaoAcrescentar = CriaBotao("&Acrescentar condenação");
    BotaoRetirar = CriaBotao("Re&tirar condenação");
    BotaoAcrescentarEvento = CriaBotao("Acrescentar &evento");
    BotaoRetirarEvento = CriaBotao("Retirar eve&nto");
    BotaoCalcular = CriaBotao("&Calcula");
    BotaoFechar = CriaBotao("&Fechar");
    for (QPushButton* b : {BotaoAcrescentar, BotaoRetirar, BotaoAcrescentarEvento,
                           BotaoRetirarEvento, BotaoCalcular, BotaoFechar})
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
}

void TFormExecucao::Monta() {
    auto* titulo =
        CriaRotulo(QStringLiteral("Progressões, livramento condicional e término da pena"), 15);
    QPalette paleta = titulo->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    titulo->setPalette(paleta);
    titulo->setAccessibleName(titulo->text());

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(8);
    const auto par = [&](const char* texto, QWidget* campo, int linha, int coluna) {
        QLabel* rotulo = CriaRotulo(QString::fromUtf8(texto));
        rotulo->setBuddy(campo);
        rotulo->setAccessibleName(QStringLiteral("Rótulo ") + campo->accessibleName());
        grade->addWidget(rotulo, linha, coluna, Qt::AlignRight);
        return rotulo;
    };
    rotuloDataBase = par("Data-&base:", DataBase, 0, 0);
    grade->addWidget(DataBase, 0, 1);
    par("&Detração (dias):", Detracao, 1, 0);
    grade->addWidget(Detracao, 1, 1);
    par("&Remição (dias):", Remicao, 2, 0);
    auto* remicao = new QHBoxLayout;
    remicao->addWidget(Remicao);
    remicao->addWidget(BotaoRemicao);
    remicao->addStretch(1);
    grade->addLayout(remicao, 2, 1);
    par("Re&gime inicial:", Regime, 0, 3);
    grade->addWidget(Regime, 0, 4, Qt::AlignLeft);
    par("Re&quisitos da 1ª progressão em:", Requisitos, 1, 3);
    grade->addWidget(Requisitos, 1, 4);
    par("Li&mite do art. 75:", Limite, 2, 3);
    grade->addWidget(Limite, 2, 4, Qt::AlignLeft);
    grade->setColumnMinimumWidth(2, 24);
    grade->setColumnStretch(5, 1);

    // The rows and the events scroll together, so that many of them keep the window's size.
    auto* conteudo = new QWidget;
    auto* lista = new QVBoxLayout(conteudo);
    lista->setContentsMargins(6, 6, 6, 6);
    // A list of rows: its heading, the box its rows go in, and the buttons that add and
    // remove one, which the layout hands to the list's widget.
    const auto secao = [this](QVBoxLayout* onde, const QString& titulo, QPushButton* acrescentar,
                              QPushButton* retirar) {
        QLabel* rotulo = CriaRotulo(titulo);
        rotulo->setAccessibleName(rotulo->text());
        onde->addWidget(rotulo);
        auto* caixa = new QVBoxLayout;
        onde->addLayout(caixa);
        auto* botoes = new QHBoxLayout;
        botoes->addWidget(acrescentar);
        botoes->addWidget(retirar);
        botoes->addStretch(1);
        onde->addLayout(botoes);
        return caixa;
    };
    caixaCondenacoes = secao(lista,
                             QStringLiteral("Condenações: pena; progressão (art. 112 LEP); "
                                            "livramento (art. 83 CP); crime"),
                             BotaoAcrescentar, BotaoRetirar);
    caixaCondenacoes->setSpacing(10);

    // F1 anywhere among the events opens their own section of the manual.
    auto* eventos = new QWidget(conteudo);
    DefineSecaoAjuda(eventos, QStringLiteral("eventos"));
    auto* listaEventos = new QVBoxLayout(eventos);
    listaEventos->setContentsMargins(0, 8, 0, 0);
    caixaEventos =
        secao(listaEventos, QStringLiteral("Eventos: faltas graves e fugas, em ordem de data"),
              BotaoAcrescentarEvento, BotaoRetirarEvento);
    auto* regressao = new QLabel(
        QStringLiteral("A regressão de regime (art. 118, I, LEP) não é calculada: o novo regime "
                       "é decisão do juiz. A falta grave reinicia a contagem da próxima "
                       "progressão devida."),
        eventos);
    regressao->setWordWrap(true);
    regressao->setAccessibleName(regressao->text());
    listaEventos->addWidget(regressao);
    lista->addWidget(eventos);
    lista->addStretch(1);

    // One condenação row in view at least; more as the screen allows.
    Rolagem = CriaRolagem(conteudo, QStringLiteral("Condenações e eventos"), 110);
    Rolagem->setFrameShape(QFrame::StyledPanel);

    auto* baixo = new QGridLayout;
    baixo->setHorizontalSpacing(8);
    auto* rotuloDivisao = CriaRotulo(QStringLiteral("Di&visão do tempo cumprido:"));
    rotuloDivisao->setBuddy(Divisao);
    rotuloDivisao->setAccessibleName(QStringLiteral("Rótulo ") + Divisao->accessibleName());
    DefineSecaoAjuda(Divisao, QStringLiteral("eventos"));
    baixo->addWidget(rotuloDivisao, 0, 0, Qt::AlignRight);
    baixo->addWidget(Divisao, 0, 1);
    auto* rotuloPosicao = CriaRotulo(QStringLiteral("&Posição em:"));
    rotuloPosicao->setBuddy(Posicao);
    rotuloPosicao->setAccessibleName(QStringLiteral("Rótulo Posição em"));
    baixo->addWidget(rotuloPosicao, 1, 0, Qt::AlignRight);
    baixo->addWidget(Posicao, 1, 1, Qt::AlignLeft);
    baixo->setColumnStretch(2, 1);

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(16, 14, 16, 4);
    tudo->addWidget(titulo);
    tudo->addSpacing(6);
    tudo->addLayout(grade);
    tudo->addSpacing(6);
    tudo->addWidget(Rolagem, 1);
    tudo->addLayout(baixo);
    tudo->addSpacing(6);
    PoeFim(tudo, BotaoCalcular, BotaoFechar);
}

void TFormExecucao::DefineOrdemTab() {
    QList<QWidget*> ordem{DataBase, Detracao, Remicao, BotaoRemicao, Regime, Requisitos, Limite};
    for (const TLinhaCondenacao* linha : Condenacoes)
        ordem << linha->OrdemTab();
    ordem << BotaoAcrescentar << BotaoRetirar;
    for (const TLinhaEvento* linha : Eventos)
        ordem << linha->OrdemTab();
    ordem << BotaoAcrescentarEvento << BotaoRetirarEvento << Divisao << Posicao << BotaoCalcular
          << BotaoFechar;
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TFormExecucao::LigaEventos() {
    connect(BotaoCalcular, &QPushButton::clicked, this, &TFormExecucao::CalcularClick);
    connect(BotaoRemicao, &QPushButton::clicked, this, &TFormExecucao::RemicaoClick);
    connect(BotaoAcrescentar, &QPushButton::clicked, this, &TFormExecucao::AcrescentaCondenacao);
    connect(BotaoRetirar, &QPushButton::clicked, this, &TFormExecucao::RetiraCondenacao);
    connect(BotaoAcrescentarEvento, &QPushButton::clicked, this, &TFormExecucao::AcrescentaEvento);
    connect(BotaoRetirarEvento, &QPushButton::clicked, this, &TFormExecucao::RetiraEvento);
    LigaFechar(BotaoFechar);
}

// The window shows again what it last held: the main window's pena fills the first row only
// while that row is still empty.
void TFormExecucao::Prepara(const TAbertura& abertura) {
    TLinhaPena& primeira = Condenacoes.front()->Pena;
    for (const TMaskEdit* campo : primeira)
        if (!campo->Text().trimmed().isEmpty())
            return;
    TTextosPena pena = abertura.Campos;
    pena.DiasMulta.clear();
    primeira.Define(pena);
}

void TFormExecucao::PrimeiroFoco() {
    DataBase->setFocus();
    DataBase->SelectAll();
}

// A row after the last, numbered; the focus stays where it is.
TLinhaCondenacao* TFormExecucao::CriaCondenacao() {
    auto* linha = new TLinhaCondenacao(Rolagem->widget());
    Condenacoes << linha;
    linha->Numera(int(Condenacoes.size()));
    caixaCondenacoes->addWidget(linha);
    connect(linha, &TLinhaCondenacao::PerfilMudou, this, &TFormExecucao::AtualizaLimite);
    AtualizaLimite();
    return linha;
}

void TFormExecucao::AcrescentaCondenacao() {
    TLinhaCondenacao* linha = CriaCondenacao();
    if (Condenacoes.size() > 1) {
        DefineOrdemTab();
        linha->Pena[0]->setFocus();
    }
}

namespace {

// The row that holds the focus, else the last.
template <class T> qsizetype LinhaDoFoco(const QList<T*>& linhas) {
    const QWidget* foco = QApplication::focusWidget();
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (foco && linhas[i]->isAncestorOf(foco))
            return i;
    return linhas.size() - 1;
}

// Deletes the row that holds the focus, else the last, and numbers the others anew. When the
// deleted row had the focus, returns the place of the row that takes it: the one that came
// into its place, else the new last (-1 when none is left).
template <class T> std::optional<qsizetype> RetiraLinhaDoFoco(QList<T*>& linhas) {
    const qsizetype i = LinhaDoFoco(linhas);
    const bool tinhaFoco = linhas[i]->isAncestorOf(QApplication::focusWidget());
    delete linhas.takeAt(i);
    for (qsizetype k = 0; k < linhas.size(); ++k)
        linhas[k]->Numera(int(k + 1));
    if (!tinhaFoco)
        return std::nullopt;
    return std::min(i, linhas.size() - 1);
}

} // namespace

void TFormExecucao::RetiraCondenacao() {
    if (Condenacoes.size() <= 1) {
        Recusa(QStringLiteral("A execução tem ao menos uma condenação."), nullptr);
        return;
    }
    const std::optional<qsizetype> foco = RetiraLinhaDoFoco(Condenacoes);
    DefineOrdemTab();
    AtualizaLimite();
    if (foco)
        Condenacoes[*foco]->Pena[0]->setFocus();
}

std::vector<std::chrono::year_month_day> TFormExecucao::DatasDosFatos() const {
    std::vector<std::chrono::year_month_day> datas;
    for (const TLinhaCondenacao* linha : Condenacoes)
        datas.push_back(linha->Crime->Le().Perfil.DataDoFato);
    return datas;
}

vereda::TLimiteArt75 TFormExecucao::LimiteDoArt75() const {
    std::optional<int> aMao;
    if (Limite->currentIndex() > 0)
        aMao = Limite->currentIndex() == 1 ? 40 : 30;
    return vereda::LimiteArt75(DatasDosFatos(), aMao);
}

std::vector<vereda::TPerfilDaCondenacao> TFormExecucao::Perfis() const {
    std::vector<vereda::TPerfilDaCondenacao> perfis;
    for (const TLinhaCondenacao* linha : Condenacoes)
        perfis.push_back(linha->PerfilLido());
    return perfis;
}

// The first choice of the limit says what the dates of the facts give now.
void TFormExecucao::AtualizaLimite() {
    const vereda::TLimiteArt75 pelasDatas = vereda::LimiteArt75(DatasDosFatos());
    Limite->setItemText(
        0, pelasDatas.PelasDatas
               ? QStringLiteral("Pelas datas dos fatos: %1 anos").arg(*pelasDatas.PelasDatas)
               : QStringLiteral("Sem as datas dos fatos: 40 anos"));
}

TLinhaEvento* TFormExecucao::CriaEvento() {
    auto* linha = new TLinhaEvento(BotaoAcrescentarEvento->parentWidget());
    Eventos << linha;
    linha->Numera(int(Eventos.size()));
    caixaEventos->addWidget(linha);
    return linha;
}

void TFormExecucao::AcrescentaEvento() {
    TLinhaEvento* linha = CriaEvento();
    DefineOrdemTab();
    linha->Tipo->setFocus();
    if (isVisible()) // the constructor's trial event says nothing
        LinhaStatus()->showMessage(QString::fromStdString(vereda::AvisoFaltaGrave()));
}

void TFormExecucao::RetiraEvento() {
    if (Eventos.isEmpty())
        return;
    const std::optional<qsizetype> foco = RetiraLinhaDoFoco(Eventos);
    DefineOrdemTab();
    if (foco)
        (Eventos.isEmpty() ? static_cast<QWidget*>(BotaoAcrescentarEvento) : Eventos[*foco]->Tipo)
            ->setFocus();
}

// An OK with nothing typed keeps the remição already in the field.
void TFormExecucao::RemicaoClick() {
    TDialogoRemicao dialogo(this, remicaoInformada);
    if (dialogo.exec() == QDialog::Accepted && !dialogo.Vazio()) {
        remicaoInformada = dialogo.Informada();
        Remicao->SetText(QString::number(dialogo.Dias()));
    }
    activateWindow(); // not every platform gives the activation back by itself
    Remicao->setFocus();
    Remicao->SelectAll();
}

vereda::TExecucao TFormExecucao::Le() const {
    vereda::TExecucao e;
    e.DataBase = LeData(DataBase);
    e.Detracao = LeNumero(Detracao);
    e.Remicao = LeNumero(Remicao);
    e.Regime = static_cast<vereda::TRegime>(std::max(0, Regime->currentIndex()));
    if (!DataEmBranco(Requisitos))
        e.RequisitosProgressao1 = LeData(Requisitos);
    e.LimiteAnos = LimiteDoArt75().Anos;
    for (const TLinhaCondenacao* linha : Condenacoes)
        e.Condenacoes.push_back(linha->Le());
    for (const TLinhaEvento* linha : Eventos)
        e.Eventos.push_back(linha->Le());
    e.Divisao =
        vereda::OpcoesDivisao().at(std::size_t(std::max(0, Divisao->currentIndex()))).Divisao;
    return e;
}

QWidget* TFormExecucao::CampoDaFalha(const vereda::TFalhaExecucao& falha) const {
    using C = vereda::TCampoExecucao;
    const qsizetype i = falha.Indice;
    const TLinhaCondenacao* linha =
        i >= 0 && i < Condenacoes.size() ? Condenacoes[i] : Condenacoes.front();
    const TLinhaEvento* evento = i >= 0 && i < Eventos.size() ? Eventos[i] : nullptr;
    switch (falha.Campo) {
    case C::DataBase:
        return DataBase;
    case C::Detracao:
        return Detracao;
    case C::Remicao:
        return Remicao;
    case C::RequisitosProgressao1:
        return Requisitos;
    case C::Limite:
        return Limite;
    case C::Condenacoes:
    case C::CondenacaoAnos:
        return linha->Pena[0];
    case C::CondenacaoMeses:
        return linha->Pena[1];
    case C::CondenacaoDias:
        return linha->Pena[2];
    case C::CondenacaoProgressao:
        return linha->Progressao;
    case C::CondenacaoLivramento:
        return linha->Livramento;
    case C::EventoData:
        return evento ? evento->Data : nullptr;
    case C::EventoRecaptura:
        return evento ? evento->Recaptura : nullptr;
    case C::EventoRemicao:
        return evento ? evento->Perdida : nullptr;
    case C::Nenhum:
        break;
    }
    return nullptr;
}

void TFormExecucao::CalcularClick() {
    const vereda::TExecucao e = Le();
    std::optional<std::chrono::year_month_day> posicao;
    if (!DataEmBranco(Posicao)) {
        posicao = LeData(Posicao);
        if (!posicao->ok() || posicao->year() < std::chrono::year{1}) {
            Resultado->clear();
            Recusa(QStringLiteral("Data da posição inválida."), Posicao);
            return;
        }
    }
    // A profile the engine refuses stops the calculation, at the row's field to correct; one
    // whose rule would be the unchecked art. 112, VI, LEP, at the lists to choose by hand.
    const std::vector<vereda::TPerfilDaCondenacao> perfis = Perfis();
    if (const auto recusa = vereda::RecusaDosPerfis(perfis)) {
        Resultado->clear();
        Recusa(QString::fromStdString(recusa->Erro),
               Condenacoes[recusa->Indice]->CampoDaRecusa(recusa->Campo));
        return;
    }
    const vereda::TResultadoExecucao r = vereda::CalculaExecucao(e);
    if (!r.Sucesso) {
        Resultado->clear();
        Recusa(QString::fromStdString(r.Erro), CampoDaFalha(r.Falha));
        return;
    }
    QStringList linhas;
    for (const std::string& linha : vereda::RespostaExecucao(e, r, posicao, perfis))
        linhas << QString::fromStdString(linha);
    MostraResposta(linhas.join(QLatin1Char('\n')));
    LinhaStatus()->clearMessage();
    if (vereda::TMemoria* memoria = Memoria())
        memoria->Registra(
            vereda::TExecucaoMemoria{{}, e, r, posicao, remicaoInformada, perfis, LimiteDoArt75()});
}
