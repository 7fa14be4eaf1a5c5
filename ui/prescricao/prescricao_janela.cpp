#include "prescricao_janela.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStringList>
#include <QVBoxLayout>
#include <chrono>
#include <string_view>

#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "prescricao/prescricao_memoria.h"

namespace {

// The calendar's date field: DD/MM/AAAA, each position a digit.
const QString MascaraData = QStringLiteral("!99/99/9999;1;_");

// The prazo's line, eight intervals (the termo inicial and eight marcos) and the last day.
constexpr int LinhasResultado = 10;

// The kind each row holds first: the denúncia, then the sentences and the acórdãos; in the
// executória the trânsito, the prisão, a fuga and the recaptura, then the cumprimento.
std::size_t TipoInicial(vereda::TPretensao pretensao, int linha) {
    if (pretensao != vereda::TPretensao::Executoria)
        return linha == 0 ? 0 : 3;
    if (linha == 0)
        return 0;
    return linha == 2 ? 3 : 1;
}

// The marcos' grid: the label, the date, the kind, then a fuga's "Pena restante:" and its
// three labelled fields.
constexpr int ColunaTipo = 2;
constexpr int ColunasDoResto = 7;

// A kind's box is as wide as most labels, but beside a fuga's pena restante it yields the
// room and cuts its label, which its tooltip still gives whole.
constexpr int LetrasDoTipo = 44;
constexpr int LetrasDoTipoComResto = 20;

bool MesmosTipos(vereda::TPretensao a, vereda::TPretensao b) {
    return vereda::TiposAceitos(a).data() == vereda::TiposAceitos(b).data();
}

QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

TMaskEdit* CriaData(QWidget* janela) {
    auto* campo = new TMaskEdit(MascaraData, janela);
    campo->setFixedSize(78, 21);
    return campo;
}

// The digits typed, blanks dropped.
QString Digitos(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

bool Vazio(const TMaskEdit* campo) {
    return Digitos(campo->Text()).isEmpty();
}

// DD/MM/AAAA read by position, whatever separator the field shows. A date typed only in part
// is no day at all (00/00/0000), which the engine refuses with its message for an impossible
// date; a two-digit year is not guessed, since a prescrição's dates may lie a century back.
std::chrono::year_month_day LeData(const TMaskEdit* campo) {
    const QString texto = campo->Text();
    const QString dia = Digitos(texto.mid(0, 2)), mes = Digitos(texto.mid(3, 2)),
                  ano = Digitos(texto.mid(6, 4));
    if (dia.size() != 2 || mes.size() != 2 || ano.size() != 4)
        return {};
    return std::chrono::year_month_day{std::chrono::year{ano.toInt()},
                                       std::chrono::month{mes.toUInt()},
                                       std::chrono::day{dia.toUInt()}};
}

// A blank pena field is zero; its mask admits digits only, at most three.
int LeNumero(const TMaskEdit* campo) {
    return Digitos(campo->Text()).toInt();
}

// The engine's label with an accelerator in front and a line break where its exception of
// Lei 15.160/2025 begins, so that the box stays as wide as the fields above it.
QString LegendaArt115() {
    QString legenda = QStringLiteral("&") + Texto(vereda::RotuloArt115);
    legenda.replace(QStringLiteral("; não se aplica"), QStringLiteral(";\nnão se aplica"));
    return legenda;
}

} // namespace

TFormPrescricao::TFormPrescricao()
    : TJanelaFerramenta(QStringLiteral("Prescrição"), QStringLiteral("prescricao")) {
    CriaCampos();
    CriaMarcos();
    CriaBotoes();
    Monta();
    DefineOrdemTab();
    DefineNomesAcessiveis();
    LigaMudancas();
    connect(BotaoCalcular, &QPushButton::clicked, this, &TFormPrescricao::CalcularClick);
    LigaFechar(BotaoFechar);
    DefineCalcula(BotaoCalcular);
    AtualizaAvisos();
}

std::chrono::year_month_day TFormPrescricao::Hoje() {
    const QDate hoje = QDate::currentDate();
    return std::chrono::year_month_day{std::chrono::year{hoje.year()},
                                       std::chrono::month{static_cast<unsigned>(hoje.month())},
                                       std::chrono::day{static_cast<unsigned>(hoje.day())}};
}

void TFormPrescricao::CriaCampos() {
    RotuloFato = CriaRotulo(QStringLiteral("Data do fa&to:"));
    DataDoFato = CriaData(this);
    RotuloFato->setBuddy(DataDoFato);
    RotuloTermo = CriaRotulo(QStringLiteral("Termo &inicial (art. 111 CP):"));
    TermoInicial = CriaData(this);
    TermoInicial->setToolTip(QStringLiteral("Vazio quando é a data do fato"));
    RotuloTermo->setBuddy(TermoInicial);

    RotuloPena = CriaRotulo(QStringLiteral("&Pena:"));
    Pena.Cria(this, QStringLiteral("Pena"), false);
    RotuloPena->setBuddy(Pena[0]);

    RotuloPretensao = CriaRotulo(QStringLiteral("P&retensão:"));
    Pretensao = new QComboBox(this);
    for (const vereda::TRotuloPretensao& p : vereda::Pretensoes)
        Pretensao->addItem(Texto(p.Rotulo));
    RotuloPretensao->setBuddy(Pretensao);

    Art115 = new QCheckBox(LegendaArt115(), this);
    Reincidente =
        new QCheckBox(QStringLiteral("R&") + Texto(vereda::RotuloReincidente).mid(1), this);
    Avisos = new QLabel(this);
    Avisos->setWordWrap(true);

    RotuloResultado = CriaRotulo(QStringLiteral("Resultado:"));
    Resultado = CriaAreaResposta(LinhasResultado, QStringLiteral("Resultado da prescrição"));
    // The first line's basis may be longer than the window is wide: it wraps.
    Resultado->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Resultado->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RotuloResultado->setBuddy(Resultado);
}

void TFormPrescricao::CriaMarcos() {
    for (int i = 0; i < MaximoMarcos; ++i) {
        RotulosMarcos[i] = CriaRotulo(QStringLiteral("&%1º marco:").arg(i + 1));
        Marcos[i] = CriaData(this);
        RotulosMarcos[i]->setBuddy(Marcos[i]);
        Tipos[i] = new TEscolhaLonga({}, this);
        Tipos[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Tipos[i]->setMinimumContentsLength(LetrasDoTipo);
        RotulosRestos[i] = CriaRotulo(QStringLiteral("Pena restante:"));
        Restos[i].Cria(this, QStringLiteral("Pena restante do %1º marco").arg(i + 1), false);
        RotulosRestos[i]->setBuddy(Restos[i][0]);
        for (TMaskEdit* campo : Restos[i])
            campo->setToolTip(QStringLiteral("O que restava da pena na fuga ou na revogação do "
                                             "livramento (art. 113 CP)"));
    }
    OfereceTipos();
}

vereda::TPretensao TFormPrescricao::PretensaoEscolhida() const {
    return vereda::Pretensoes[std::size_t(std::max(Pretensao->currentIndex(), 0))].Valor;
}

std::span<const vereda::TTipoMarco> TFormPrescricao::TiposOferecidos() const {
    return vereda::TiposAceitos(oferecida);
}

vereda::TTipoMarco TFormPrescricao::TipoDaLinha(int linha) const {
    const std::span<const vereda::TTipoMarco> tipos = TiposOferecidos();
    return tipos[std::size_t(std::max(Tipos[linha]->currentIndex(), 0))];
}

void TFormPrescricao::OfereceTipos() {
    oferecida = PretensaoEscolhida();
    QStringList rotulos;
    for (vereda::TTipoMarco tipo : TiposOferecidos())
        rotulos << Texto(vereda::RotuloDoMarco(tipo));
    for (int i = 0; i < MaximoMarcos; ++i) {
        Tipos[i]->DefineOpcoes(rotulos);
        Tipos[i]->setCurrentIndex(int(TipoInicial(oferecida, i)));
        MostraResto(i);
    }
}

int TFormPrescricao::TipoInicialDaLinha(int linha) const {
    return int(TipoInicial(oferecida, linha));
}

void TFormPrescricao::MostraResto(int linha) {
    const bool fuga = TipoDaLinha(linha) == vereda::TTipoMarco::Fuga;
    RotulosRestos[linha]->setVisible(fuga);
    for (std::size_t i = 0; i < Restos[linha].Quantos(); ++i) {
        Restos[linha].Rotulo(i)->setVisible(fuga);
        Restos[linha][i]->setVisible(fuga);
    }
    // The box keeps the minimum it was first laid out with unless told its width.
    Tipos[linha]->setMinimumContentsLength(fuga ? LetrasDoTipoComResto : LetrasDoTipo);
    Tipos[linha]->setMinimumWidth(Tipos[linha]->sizeHint().width());
    PoeTipo(linha);
}

// The kind takes the columns of the pena restante where the row has none.
void TFormPrescricao::PoeTipo(int linha) {
    if (gradeMarcos == nullptr)
        return;
    const bool fuga = TipoDaLinha(linha) == vereda::TTipoMarco::Fuga;
    gradeMarcos->removeWidget(Tipos[linha]);
    gradeMarcos->addWidget(Tipos[linha], linha, ColunaTipo, 1, fuga ? 1 : 1 + ColunasDoResto);
}

// The warnings for the pretensão and for the kinds of the marcos typed so far.
void TFormPrescricao::AtualizaAvisos() {
    vereda::TPrescricao escolha;
    escolha.Pretensao = PretensaoEscolhida();
    if (MesmosTipos(escolha.Pretensao, oferecida))
        for (int i = 0; i < MaximoMarcos; ++i)
            if (!Vazio(Marcos[i]))
                escolha.Marcos.push_back({TipoDaLinha(i)});
    QStringList linhas;
    for (const std::string& aviso : vereda::AvisosPrescricao(escolha))
        linhas << QString::fromStdString(aviso);
    Avisos->setText(linhas.join(QLatin1Char('\n')));
}

void TFormPrescricao::LigaMudancas() {
    connect(Pretensao, &QComboBox::currentIndexChanged, this, [this] {
        if (!MesmosTipos(PretensaoEscolhida(), oferecida))
            OfereceTipos();
        AtualizaAvisos();
    });
    for (int i = 0; i < MaximoMarcos; ++i) {
        connect(Tipos[i], &QComboBox::currentIndexChanged, this, [this, i] {
            if (Tipos[i]->count() == 0) // emptied while its kinds are replaced
                return;
            MostraResto(i);
            AtualizaAvisos();
        });
        connect(Marcos[i], &QLineEdit::textChanged, this, &TFormPrescricao::AtualizaAvisos);
    }
}

void TFormPrescricao::CriaBotoes() {
    BotaoCalcular = CriaBotao("&Calcula");
    BotaoFechar = CriaBotao("&Fechar");
}

void TFormPrescricao::Monta() {
    // The fact and the termo inicial, then the marcos, which scroll on a small screen; the
    // columns of both line up.
    const auto grade = [this](QWidget* dono) {
        auto* g = new QGridLayout(dono);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(6);
        g->setColumnMinimumWidth(0, RotuloTermo->sizeHint().width());
        g->setColumnStretch(2, 1);
        return g;
    };
    auto* datas = grade(nullptr);
    datas->addWidget(RotuloFato, 0, 0);
    datas->addWidget(DataDoFato, 0, 1);
    datas->addWidget(RotuloTermo, 1, 0);
    datas->addWidget(TermoInicial, 1, 1);
    auto* marcos = new QWidget;
    auto* linhas = grade(marcos);
    linhas->setContentsMargins(0, 6, 0, 0);
    gradeMarcos = linhas;
    for (int i = 0; i < MaximoMarcos; ++i) {
        linhas->addWidget(RotulosMarcos[i], i, 0);
        linhas->addWidget(Marcos[i], i, 1);
        PoeTipo(i);
        linhas->addWidget(RotulosRestos[i], i, ColunaTipo + 1);
        Restos[i].PoeNaGrade(linhas, i, ColunaTipo + 2);
    }
    linhas->setColumnStretch(ColunaTipo, 1);
    // At least the usual three: the denúncia, the sentence and its trânsito em julgado.
    QScrollArea* rolagem = CriaRolagem(marcos, QStringLiteral("Marcos interruptivos"),
                                       3 * (Tipos[0]->sizeHint().height() + 6));

    auto* pena = new QGridLayout;
    pena->setHorizontalSpacing(6);
    pena->addWidget(RotuloPena, 0, 0);
    Pena.PoeNaGrade(pena, 0, 1);
    pena->setColumnStretch(7, 1);

    auto* pretensao = new QHBoxLayout;
    pretensao->addWidget(RotuloPretensao);
    pretensao->addWidget(Pretensao);
    pretensao->addStretch(1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BotaoCalcular);
    botoes->addStretch(1);
    botoes->addWidget(BotaoFechar);

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(16, 14, 16, 4);
    tudo->addLayout(datas);
    tudo->addWidget(rolagem, 1);
    tudo->addSpacing(8);
    tudo->addLayout(pena);
    tudo->addLayout(pretensao);
    tudo->addWidget(Art115);
    tudo->addWidget(Reincidente);
    tudo->addWidget(Avisos);
    tudo->addSpacing(6);
    tudo->addLayout(botoes);
    tudo->addSpacing(6);
    tudo->addWidget(RotuloResultado);
    tudo->addWidget(Resultado);
    tudo->addWidget(LinhaStatus());
}

// The termo inicial, then each marco's date and kind, then the pena and the choices.
void TFormPrescricao::DefineOrdemTab() {
    std::vector<QWidget*> ordem{DataDoFato, TermoInicial};
    for (int i = 0; i < MaximoMarcos; ++i) {
        ordem.push_back(Marcos[i]);
        ordem.push_back(Tipos[i]);
        for (TMaskEdit* campo : Restos[i])
            ordem.push_back(campo);
    }
    for (TMaskEdit* campo : Pena)
        ordem.push_back(campo);
    for (QWidget* w : {static_cast<QWidget*>(Pretensao), static_cast<QWidget*>(Art115),
                       static_cast<QWidget*>(Reincidente), static_cast<QWidget*>(BotaoCalcular),
                       static_cast<QWidget*>(BotaoFechar)})
        ordem.push_back(w);
    for (std::size_t i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TFormPrescricao::DefineNomesAcessiveis() {
    DataDoFato->setAccessibleName(QStringLiteral("Data do fato"));
    RotuloFato->setAccessibleName(QStringLiteral("Rótulo da data do fato"));
    TermoInicial->setAccessibleName(
        QStringLiteral("Termo inicial (art. 111 CP), vazio quando é a data do fato"));
    RotuloTermo->setAccessibleName(QStringLiteral("Rótulo do termo inicial"));
    for (int i = 0; i < MaximoMarcos; ++i) {
        const QString marco = QStringLiteral("%1º marco").arg(i + 1);
        Marcos[i]->setAccessibleName(QStringLiteral("Data do ") + marco);
        // On Linux Qt gives a closed box its current text as its name: the description
        // still says which marco the kind belongs to.
        Tipos[i]->setAccessibleName(QStringLiteral("Tipo do ") + marco);
        Tipos[i]->setAccessibleDescription(QStringLiteral("Tipo do ") + marco);
        Tipos[i]->view()->setAccessibleName(QStringLiteral("Tipos de marco"));
        RotulosMarcos[i]->setAccessibleName(QStringLiteral("Rótulo do ") + marco);
        RotulosRestos[i]->setAccessibleName(QStringLiteral("Rótulo da pena restante do ") + marco);
    }
    RotuloPena->setAccessibleName(QStringLiteral("Rótulo da pena"));
    Pretensao->setAccessibleName(QStringLiteral("Pretensão"));
    Pretensao->view()->setAccessibleName(QStringLiteral("Pretensões"));
    RotuloPretensao->setAccessibleName(QStringLiteral("Rótulo da pretensão"));
    Art115->setAccessibleName(Texto(vereda::RotuloArt115));
    Reincidente->setAccessibleName(Texto(vereda::RotuloReincidente));
    Avisos->setAccessibleName(QStringLiteral("Avisos"));
    RotuloResultado->setAccessibleName(QStringLiteral("Rótulo do resultado"));
    BotaoCalcular->setAccessibleName(QStringLiteral("Calcula"));
    BotaoFechar->setAccessibleName(QStringLiteral("Fechar"));
}

void TFormPrescricao::Prepara(const TAbertura& abertura) {
    Pena.Define(abertura.Campos);
    Resultado->clear();
    LinhaStatus()->clearMessage();
}

void TFormPrescricao::PrimeiroFoco() {
    DataDoFato->setFocus();
    DataDoFato->SelectAll();
}

std::optional<int> TFormPrescricao::QuantosMarcos() {
    int quantos = 0;
    while (quantos < MaximoMarcos && !Vazio(Marcos[quantos]))
        ++quantos;
    for (int depois = quantos + 1; depois < MaximoMarcos; ++depois)
        if (!Vazio(Marcos[depois])) {
            Recusa(QStringLiteral("O %1º marco está vazio antes do %2º: preencha-o ou apague "
                                  "os marcos seguintes.")
                       .arg(quantos + 1)
                       .arg(depois + 1),
                   Marcos[quantos]);
            return std::nullopt;
        }
    return quantos;
}

// The pena restante is read only beside a fuga; a blank field is zero.
vereda::TMarco TFormPrescricao::LeMarco(int linha) const {
    vereda::TMarco marco{TipoDaLinha(linha), LeData(Marcos[linha])};
    if (marco.Tipo == vereda::TTipoMarco::Fuga) {
        marco.Anos = LeNumero(Restos[linha][0]);
        marco.Meses = LeNumero(Restos[linha][1]);
        marco.Dias = LeNumero(Restos[linha][2]);
    }
    return marco;
}

QWidget* TFormPrescricao::CampoDe(const vereda::TResultadoPrescricao& r) const {
    using enum vereda::TCampoPrescricao;
    switch (r.Campo) {
    case DataDoFato:
        return this->DataDoFato;
    case TermoInicial:
        return this->TermoInicial;
    case Marco: {
        const int linha = r.Marco >= 0 && r.Marco < MaximoMarcos ? r.Marco : 0;
        switch (r.Resto) {
        case Anos:
            return Restos[linha][0];
        case Meses:
            return Restos[linha][1];
        case Dias:
            return Restos[linha][2];
        default:
            return Marcos[linha];
        }
    }
    case Anos:
        return Pena[0];
    case Meses:
        return Pena[1];
    case Dias:
        return Pena[2];
    case Nenhum:
        break;
    }
    return nullptr;
}

void TFormPrescricao::CalcularClick() {
    const std::optional<int> quantos = QuantosMarcos();
    if (!quantos) {
        Resultado->clear();
        return;
    }
    vereda::TPrescricao entrada;
    entrada.DataDoFato = LeData(DataDoFato);
    if (!Vazio(TermoInicial))
        entrada.TermoInicial = LeData(TermoInicial);
    for (int i = 0; i < *quantos; ++i)
        entrada.Marcos.push_back(LeMarco(i));
    entrada.Anos = LeNumero(Pena[0]);
    entrada.Meses = LeNumero(Pena[1]);
    entrada.Dias = LeNumero(Pena[2]);
    entrada.Pretensao = vereda::Pretensoes[std::size_t(Pretensao->currentIndex())].Valor;
    entrada.Art115 = Art115->isChecked();
    entrada.Reincidente = Reincidente->isChecked();

    const vereda::TPrescricaoMemoria item = vereda::ItemDaPrescricao(entrada, Hoje());
    QStringList linhas;
    for (const std::string& linha : vereda::LinhasPrescricao(entrada, item.Resultado, item.Hoje))
        linhas << QString::fromStdString(linha);
    if (!item.Resultado.Sucesso) {
        Resultado->clear(); // no answer stands beside inputs it does not belong to
        Recusa(linhas.join(QLatin1Char('\n')), CampoDe(item.Resultado));
        return;
    }
    LinhaStatus()->clearMessage();
    MostraResposta(linhas.join(QLatin1Char('\n')));
    if (vereda::TMemoria* memoria = Memoria())
        memoria->Registra(item);
}
