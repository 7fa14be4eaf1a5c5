#include "cabimento_janela.h"

#include "comum/escolha_longa.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "cabimento/cabimento_memoria.h"
#include "cabimento/cabimento_texto.h"
#include "cabimento_linhas.h"
#include "comum/acessivel.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"

namespace {

using namespace vereda;

// The penas, the measures before the sentença with the ANPP's note, and the sentença's first
// lines; the requirements and the rest scroll.
constexpr int LinhasResultado = 14;

constexpr std::array<TLeitura, 4> TodasAsLeituras{TLeitura::Fracao, TLeitura::Juizado,
                                                  TLeitura::Aumentos, TLeitura::MultaAlternativa};

// The accelerator each reading's label carries, a letter of its name.
constexpr std::array<int, 4> TeclasDasLeituras{1, 0, 0, 0}; // F&ração, &Juizado, &Várias, &Multa

// On Linux Qt gives a closed box its current text as its name: the description still says
// what the choice is.
// A choice box `letras` characters wide: a longer legal label ends with "…" in the closed box
// and reads whole in the open list and the tooltip, so that the window fits a small screen.
QComboBox* CriaEscolha(QWidget* pai, const QStringList& opcoes, const QString& nome,
                       int letras = 0) {
    QComboBox* escolha = nullptr;
    if (letras > 0) {
        escolha = new TEscolhaLonga(opcoes, pai);
        escolha->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        escolha->setMinimumContentsLength(letras);
    } else {
        escolha = new QComboBox(pai);
        escolha->addItems(opcoes);
    }
    escolha->setAccessibleName(nome);
    escolha->setAccessibleDescription(nome);
    escolha->view()->setAccessibleName(nome + QStringLiteral(", lista"));
    return escolha;
}

// A label with its accelerator, the field it leads to, and its name for screen readers.
QLabel* Rotulo(QLabel* rotulo, QWidget* campo) {
    rotulo->setBuddy(campo);
    rotulo->setAccessibleName(QStringLiteral("Rótulo ") + campo->accessibleName());
    return rotulo;
}

} // namespace

TFormCabimento::TFormCabimento()
    : TJanelaFerramenta(QStringLiteral("Cabimento"), QStringLiteral("cabimento")) {
    CriaCaso();
    CriaSentenca();
    CriaLeituras();
    CriaBotoes();
    Monta();
    AcrescentaCrime();
    // As wide as a row with room for the vertical bar: nothing is cut at the right.
    Rolagem->widget()->adjustSize();
    Rolagem->setMinimumWidth(Rolagem->widget()->sizeHint().width() + 2 * Rolagem->frameWidth() +
                             Rolagem->verticalScrollBar()->sizeHint().width());
    // A whole row in view.
    Rolagem->setMinimumHeight(Crimes.front()->sizeHint().height() + 2 * Rolagem->frameWidth() + 16);
    DefineOrdemTab();
    connect(BotaoCalcular, &QPushButton::clicked, this, &TFormCabimento::CalcularClick);
    connect(BotaoNovoCrime, &QPushButton::clicked, this, &TFormCabimento::AcrescentaCrime);
    connect(BotaoRetirarCrime, &QPushButton::clicked, this, &TFormCabimento::RetiraCrime);
    connect(ComSentenca, &QCheckBox::toggled, this, &TFormCabimento::HabilitaSentenca);
    LigaFechar(BotaoFechar);
    DefineCalcula(BotaoCalcular);
}

void TFormCabimento::CriaCaso() {
    QStringList concursos, reincidencias;
    for (TConcurso c :
         {TConcurso::Nenhum, TConcurso::Material, TConcurso::Formal, TConcurso::Continuado})
        concursos << Utf8(RotuloDoConcurso(c));
    using enum TReincidenciaCabimento;
    for (TReincidenciaCabimento r : {Nenhuma, NaoDolosa, Dolosa, DolosaMesmoCrime})
        reincidencias << Utf8(RotuloDaReincidencia(r));
    Concurso = CriaEscolha(this, concursos, QStringLiteral("Concurso"));
    Reincidencia = CriaEscolha(this, reincidencias, QStringLiteral("Reincidência"), 30);
    rotuloConcurso = Rotulo(CriaRotulo(QStringLiteral("C&oncurso:")), Concurso);
    rotuloReincidencia = Rotulo(CriaRotulo(QStringLiteral("R&eincidência:")), Reincidencia);
    const QString soAMulta = Utf8(RotuloCondenacaoAnteriorSoAMulta);
    CondenacaoSoAMulta = new QCheckBox(
        QString(soAMulta).replace(QStringLiteral(" multa"), QStringLiteral(" m&ulta")), this);
    CondenacaoSoAMulta->setAccessibleName(soAMulta);
}

void TFormCabimento::CriaSentenca() {
    ComSentenca = new QCheckBox(QStringLiteral("&Sentença, pena aplicada:"), this);
    ComSentenca->setFont(FonteJanela(12, true));
    ComSentenca->setAccessibleName(QStringLiteral("Com sentença"));
    ComSentenca->setToolTip(QStringLiteral("Marque para ver a substituição (art. 44 CP), o sursis "
                                           "(art. 77 CP) e o regime inicial (art. 33 CP)"));
    PenaAplicada.Cria(this, QStringLiteral("Pena aplicada"), false);
    QStringList especies;
    for (TEspecie e : {TEspecie::Reclusao, TEspecie::Detencao, TEspecie::PrisaoSimples})
        especies << Utf8(RotuloDaEspecie(e));
    Especie = CriaEscolha(this, especies, QStringLiteral("Espécie da pena aplicada"), 14);
    rotuloEspecie = Rotulo(CriaRotulo(QStringLiteral("Es&pécie:")), Especie);
    Detracao = new TMaskEdit(QStringLiteral("99999;1; "), this);
    Detracao->setFixedSize(48, 21);
    Detracao->setAccessibleName(QStringLiteral("Detração em dias (art. 42 CP)"));
    rotuloDetracao = Rotulo(CriaRotulo(QStringLiteral("&Detração (dias):")), Detracao);
    HabilitaSentenca(false);
}

// Each reading's name as its label, its two values as its choices, the default first, and
// both with their basis in the tooltip.
void TFormCabimento::CriaLeituras() {
    for (std::size_t i = 0; i < Leituras.size(); ++i) {
        const TLeitura leitura = TodasAsLeituras[i];
        const QString nome = Utf8(NomeDaLeitura(leitura));
        const QString padrao = Utf8(RotuloDaLeitura(leitura, 0)),
                      outra = Utf8(RotuloDaLeitura(leitura, 1));
        QComboBox* escolha = CriaEscolha(this, {padrao, outra}, nome);
        escolha->setToolTip(nome + QStringLiteral(":\n• ") + padrao +
                            QStringLiteral(" (padrão)\n• ") + outra);
        QString legenda = nome + QLatin1Char(':');
        legenda.insert(TeclasDasLeituras[i], QLatin1Char('&'));
        rotulosLeituras[i] = Rotulo(CriaRotulo(legenda), escolha);
        rotulosLeituras[i]->setToolTip(escolha->toolTip());
        DefineSecaoAjuda(escolha, QStringLiteral("leituras")); // F1 there: the readings' part
        Leituras[i] = escolha;
    }
}

void TFormCabimento::CriaBotoes() {
    BotaoNovoCrime = CriaBotao("&Acrescentar crime");
    BotaoRetirarCrime = CriaBotao("Re&tirar crime");
    BotaoCalcular = CriaBotao("&Calcula");
    BotaoFechar = CriaBotao("&Fechar");
    for (QPushButton* b : {BotaoNovoCrime, BotaoRetirarCrime, BotaoCalcular, BotaoFechar})
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
    Resultado = CriaAreaResposta(LinhasResultado, QStringLiteral("Resultado do cabimento"));
    // Each measure's line carries its reasons and is long: it wraps rather than hides.
    Resultado->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Resultado->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    NomeiaRolagens(Resultado);
}

// The case's choices and the sentença, a few fields a line so that the window stays narrow.
QLayout* TFormCabimento::MontaCaso() {
    auto* caso = new QGridLayout;
    caso->setHorizontalSpacing(6);
    caso->setVerticalSpacing(6);
    caso->addWidget(rotuloConcurso, 0, 0);
    caso->addWidget(Concurso, 0, 1);
    caso->addWidget(rotuloReincidencia, 0, 2);
    caso->addWidget(Reincidencia, 0, 3);
    caso->addWidget(CondenacaoSoAMulta, 1, 2, 1, 3);
    auto* sentenca = new QHBoxLayout;
    sentenca->setSpacing(6);
    sentenca->addWidget(ComSentenca);
    for (std::size_t i = 0; i < PenaAplicada.Quantos(); ++i) {
        sentenca->addWidget(PenaAplicada.Rotulo(i));
        sentenca->addWidget(PenaAplicada[i]);
    }
    sentenca->addStretch(1);
    caso->addLayout(sentenca, 2, 0, 1, 5);
    caso->addWidget(rotuloEspecie, 3, 0);
    caso->addWidget(Especie, 3, 1);
    caso->addWidget(rotuloDetracao, 3, 2);
    caso->addWidget(Detracao, 3, 3, Qt::AlignLeft);
    caso->setColumnStretch(4, 1);
    return caso;
}

// Two readings a line, each name above its choice: the names and the values are long.
QLayout* TFormCabimento::MontaLeituras() {
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(2);
    for (std::size_t i = 0; i < Leituras.size(); ++i) {
        const int linha = 3 * int(i / 2), coluna = int(i % 2);
        grade->addWidget(rotulosLeituras[i], linha, coluna);
        grade->addWidget(Leituras[i], linha + 1, coluna);
    }
    grade->setRowMinimumHeight(2, 4); // between the two lines of readings
    grade->setColumnStretch(2, 1);
    return grade;
}

void TFormCabimento::Monta() {
    auto* conteudo = new QWidget;
    caixaCrimes = new QVBoxLayout(conteudo);
    caixaCrimes->setContentsMargins(4, 4, 4, 4);
    caixaCrimes->setSpacing(6);
    auto* lista = new QVBoxLayout;
    caixaCrimes->addLayout(lista);
    auto* linhas = new QHBoxLayout;
    linhas->addWidget(BotaoNovoCrime);
    linhas->addWidget(BotaoRetirarCrime);
    linhas->addStretch(1);
    // The rows, then the case's choices and the readings, all in the scrolled part: on a small
    // screen the buttons, the answer and the status line stay in view, and Tab brings each
    // field into view. The rows' own buttons stay below it.
    auto* resto = caixaCrimes;
    resto->addSpacing(4);
    resto->addLayout(MontaCaso());
    resto->addSpacing(4);
    resto->addLayout(MontaLeituras());
    resto->addStretch(1);
    caixaCrimes = lista;
    Rolagem = CriaRolagem(conteudo, QStringLiteral("Crimes imputados e o caso"), 120);

    auto* titulo = CriaRotulo(QStringLiteral("Crimes imputados: penas cominadas, causas de "
                                             "aumento e de diminuição, tentativa e marcas"));
    titulo->setAccessibleName(titulo->text());
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(16, 10, 16, 4);
    tudo->setSpacing(6);
    tudo->addWidget(titulo);
    tudo->addWidget(Rolagem, 1);
    tudo->addLayout(linhas);
    tudo->addSpacing(4);
    PoeFim(tudo, BotaoCalcular, BotaoFechar);
}

void TFormCabimento::DefineOrdemTab() {
    QList<QWidget*> ordem;
    for (const TLinhaCrime* linha : Crimes)
        ordem << linha->OrdemTab();
    ordem << BotaoNovoCrime << BotaoRetirarCrime << Concurso << Reincidencia << CondenacaoSoAMulta
          << ComSentenca;
    for (TMaskEdit* campo : PenaAplicada)
        ordem << campo;
    ordem << Especie << Detracao;
    for (QComboBox* leitura : Leituras)
        ordem << leitura;
    ordem << BotaoCalcular << BotaoFechar;
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// Without a sentença its fields are out of the way, Tab passing them by; what they hold stays.
void TFormCabimento::HabilitaSentenca(bool sim) {
    for (TMaskEdit* campo : PenaAplicada)
        campo->setEnabled(sim);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Especie, Detracao, rotuloEspecie, rotuloDetracao})
        w->setEnabled(sim);
    for (std::size_t i = 0; i < PenaAplicada.Quantos(); ++i)
        PenaAplicada.Rotulo(i)->setEnabled(sim);
}

void TFormCabimento::Prepara(const TAbertura&) {
    LinhaStatus()->clearMessage();
}

void TFormCabimento::PrimeiroFoco() {
    TMaskEdit* campo = Crimes.front()->Minima[0];
    campo->setFocus();
    campo->SelectAll();
}

// A row after the last, numbered; the focus stays where it is.
TLinhaCrime* TFormCabimento::CriaCrime() {
    auto* linha = new TLinhaCrime(Rolagem->widget());
    Crimes << linha;
    linha->Numera(int(Crimes.size()));
    caixaCrimes->addWidget(linha);
    return linha;
}

void TFormCabimento::AcrescentaCrime() {
    if (Crimes.size() >= MaximoDeCrimes) {
        Recusa(QStringLiteral("No máximo %1 crimes: junte os iguais em \"%2\".")
                   .arg(MaximoDeCrimes)
                   .arg(Utf8(RotuloQuantidade)),
               Crimes.back()->Quantidade);
        return;
    }
    TLinhaCrime* linha = CriaCrime();
    if (Crimes.size() > 1) {
        DefineOrdemTab();
        linha->Minima[0]->setFocus();
    }
}

// Removes the row that holds the focus, else the last, and numbers the others anew; the focus
// goes to the row that came into its place, else to the new last.
void TFormCabimento::RetiraCrime() {
    if (Crimes.size() <= 1) {
        Recusa(QStringLiteral("O cabimento tem ao menos um crime."), nullptr);
        return;
    }
    const QWidget* foco = QApplication::focusWidget();
    qsizetype i = Crimes.size() - 1;
    for (qsizetype k = 0; k < Crimes.size(); ++k)
        if (foco && Crimes[k]->isAncestorOf(foco))
            i = k;
    const bool tinhaFoco = foco && Crimes[i]->isAncestorOf(foco);
    delete Crimes.takeAt(i);
    for (qsizetype k = 0; k < Crimes.size(); ++k)
        Crimes[k]->Numera(int(k + 1));
    DefineOrdemTab();
    if (tinhaFoco)
        Crimes[std::min(i, Crimes.size() - 1)]->Minima[0]->setFocus();
}

TCasoCabimento TFormCabimento::Le() const {
    TCasoCabimento caso;
    for (const TLinhaCrime* linha : Crimes)
        caso.Crimes.push_back(linha->Le());
    caso.Concurso = static_cast<TConcurso>(std::max(0, Concurso->currentIndex()));
    caso.Reincidencia =
        static_cast<TReincidenciaCabimento>(std::max(0, Reincidencia->currentIndex()));
    caso.CondenacaoAnteriorSoAMulta = CondenacaoSoAMulta->isChecked();
    if (ComSentenca->isChecked()) {
        TSentenca s;
        s.Anos = PenaAplicada[0]->Text().trimmed().toInt();
        s.Meses = PenaAplicada[1]->Text().trimmed().toInt();
        s.Dias = PenaAplicada[2]->Text().trimmed().toInt();
        s.Especie = static_cast<TEspecie>(std::max(0, Especie->currentIndex()));
        s.Detracao = Detracao->Text().trimmed().toLongLong();
        caso.Sentenca = s;
    }
    const auto valor = [this](TLeitura l) { return Leituras[std::size_t(l)]->currentIndex() == 1; };
    caso.Leituras.Fracao = valor(TLeitura::Fracao) ? TFracaoNoConcurso::PeloNumeroDeCrimes
                                                   : TFracaoNoConcurso::UmSexto;
    caso.Leituras.Juizado = valor(TLeitura::Juizado) ? TJuizadoNoConcurso::CadaInfracao
                                                     : TJuizadoNoConcurso::SomaOuExasperacao;
    caso.Leituras.Aumentos =
        valor(TLeitura::Aumentos) ? TCausasDeAumento::SoAMaior : TCausasDeAumento::Todas;
    caso.Leituras.MultaAlternativa = valor(TLeitura::MultaAlternativa)
                                         ? TMultaAlternativaNoConcurso::TambemNoConcurso
                                         : TMultaAlternativaNoConcurso::SoCrimeUnico;
    return caso;
}

// A causa that reads as no fraction is refused here, before the engine, which never sees it.
bool TFormCabimento::CausasLegiveis() {
    for (qsizetype i = 0; i < Crimes.size(); ++i) {
        const int k = Crimes[i]->CausaIlegivel();
        if (k < 0)
            continue;
        Recusa(QStringLiteral("Crime %1, %2ª causa: escreva uma fração, como 1/6, ou uma faixa, "
                              "como 1/6 a 2/3.")
                   .arg(i + 1)
                   .arg(k + 1),
               Crimes[i]->Causas[std::size_t(k)]);
        return false;
    }
    return true;
}

// The engine names the row of a causa it refuses, not the causa: the causa at fault is the
// first that the engine refuses alone in that row. When each passes alone, the row has more
// causas than it may, the tentativa counting as one.
QWidget* TFormCabimento::CausaDaFalha(const TCasoCabimento& caso, int i) const {
    const TCrimeImputado& crime = caso.Crimes[std::size_t(i)];
    for (std::size_t k = 0; k < crime.Causas.size(); ++k) {
        TCasoCabimento so;
        so.Crimes = {crime};
        so.Crimes[0].Causas = {crime.Causas[k]};
        so.Crimes[0].Tentativa = false;
        if (CalculaCabimento(so).Campo == TCampoCabimento::CrimeCausa)
            return Crimes[i]->CampoDaCausa(int(k));
    }
    return Crimes[i]->Tentativa;
}

QWidget* TFormCabimento::CampoDaFalha(const TCasoCabimento& caso,
                                      const TResultadoCabimento& r) const {
    using C = TCampoCabimento;
    const bool temLinha = r.Indice >= 0 && r.Indice < Crimes.size();
    const TLinhaCrime* linha = temLinha ? Crimes[r.Indice] : Crimes.back();
    switch (r.Campo) {
    case C::Crimes:
    case C::CrimeMinima:
        return linha->Minima[0];
    case C::CrimeMaxima:
        return linha->Maxima[0];
    case C::CrimeCausa:
        return temLinha ? CausaDaFalha(caso, r.Indice) : linha->Causas[0];
    case C::CrimeTentativa:
        return linha->Tentativa;
    case C::CrimeQuantidade:
        return linha->Quantidade;
    case C::Concurso:
        return Concurso;
    case C::Reincidencia:
        return Reincidencia;
    case C::SentencaPena:
        return PenaAplicada[0];
    case C::SentencaEspecie:
        return Especie;
    case C::SentencaDetracao:
        return Detracao;
    case C::Nenhum:
        break;
    }
    return nullptr;
}

void TFormCabimento::CalcularClick() {
    if (!CausasLegiveis()) {
        Resultado->clear(); // no answer stands beside inputs it does not belong to
        return;
    }
    const TCasoCabimento caso = Le();
    const TCabimentoMemoria item = ItemDoCabimento(caso);
    QStringList linhas;
    for (const std::string& linha : LinhasCabimento(caso, item.Resposta))
        linhas << QString::fromStdString(linha);
    if (!item.Resposta.Sucesso) {
        Resultado->clear();
        Recusa(linhas.join(QLatin1Char('\n')), CampoDaFalha(caso, item.Resposta));
        return;
    }
    LinhaStatus()->clearMessage();
    MostraResposta(linhas.join(QLatin1Char('\n')));
    if (TMemoria* memoria = Memoria())
        memoria->Registra(item);
}
