#include "execucao_linhas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "area_crime.h"
#include "comum/ajuda.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"
#include "execucao/execucao_texto.h"
#include "execucao/perfil_texto.h"

namespace {

const QString MascaraData = QStringLiteral("!99/99/9999;1;_");
const QString MascaraDias = QStringLiteral("99999;1; ");

QLabel* Rotulo(const QString& texto, QWidget* pai, QWidget* campo) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setFont(FonteJanela(12, true));
    rotulo->setBuddy(campo);
    return rotulo;
}

// The choices' labels say who each is for and the article, longer than the row has room for.
TEscolhaLonga* CriaEscolha(QWidget* pai, const QStringList& opcoes, int largura) {
    auto* escolha = new TEscolhaLonga(opcoes, pai);
    escolha->setFixedWidth(largura);
    return escolha;
}

// The open list shows each choice's warnings beside its label.
template <class TOpcao> void PoeAvisos(QComboBox* escolha, const std::vector<TOpcao>& opcoes) {
    for (std::size_t i = 0; i < opcoes.size(); ++i) {
        QStringList texto{QString::fromStdString(opcoes[i].Rotulo)};
        for (const std::string& aviso : opcoes[i].Avisos)
            texto << QString::fromStdString(aviso);
        escolha->setItemData(int(i), texto.join(QStringLiteral("\n\n")), Qt::ToolTipRole);
    }
}

// A choice's first warning, the most particular, goes to the window's status line.
void MostraAviso(const QWidget* linha, const std::vector<std::string>& avisos) {
    if (!avisos.empty())
        MostraNaLinhaDeStatus(linha, QString::fromStdString(avisos.front()));
}

// Whole digits in [inicio, inicio + n), else -1.
int Digitos(const QString& texto, int inicio, int n) {
    const QString parte = texto.mid(inicio, n);
    if (parte.size() != n)
        return -1;
    for (QChar c : parte)
        if (!c.isDigit())
            return -1;
    return parte.toInt();
}

} // namespace

TMaskEdit* CriaCampoData(QWidget* pai) {
    auto* campo = new TMaskEdit(MascaraData, pai);
    campo->setFixedSize(78, 21);
    return campo;
}

TMaskEdit* CriaCampoDias(QWidget* pai) {
    auto* campo = new TMaskEdit(MascaraDias, pai);
    campo->setFixedSize(48, 21);
    return campo;
}

std::chrono::year_month_day LeData(const TMaskEdit* campo) {
    const QString texto = campo->Text();
    const int dia = Digitos(texto, 0, 2), mes = Digitos(texto, 3, 2), ano = Digitos(texto, 6, 4);
    if (dia < 0 || mes < 0 || ano < 0)
        return {}; // 0000-00-00: not ok()
    return std::chrono::year{ano} / unsigned(mes) / unsigned(dia);
}

bool DataEmBranco(const TMaskEdit* campo) {
    for (QChar c : campo->Text())
        if (c.isDigit())
            return false;
    return true;
}

bool DataCompleta(const TMaskEdit* campo) {
    const QString texto = campo->Text();
    return Digitos(texto, 0, 2) >= 0 && Digitos(texto, 3, 2) >= 0 && Digitos(texto, 6, 4) >= 0;
}

void NomeiaEscolha(QComboBox* escolha, const QString& nome) {
    escolha->setAccessibleName(nome);
    escolha->view()->setAccessibleName(nome + QStringLiteral(", lista"));
}

int LeNumero(const TMaskEdit* campo) {
    return campo->Text().trimmed().toInt();
}

void EscreveData(TMaskEdit* campo, std::chrono::year_month_day data) {
    campo->SetText(QString::fromStdString(vereda::TextoData(std::chrono::sys_days{data})));
}

TLinhaNumerada::TLinhaNumerada(QWidget* pai, QString tipo) : QWidget(pai), tipo(std::move(tipo)) {
    Numero = new QLabel(this);
    Numero->setFont(FonteJanela(12, true));
    Numero->setFixedWidth(LarguraNumero);
    linhas = new QVBoxLayout(this);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(3);
    linha = new QHBoxLayout;
    linha->setSpacing(Espaco);
    linha->addWidget(Numero);
    linhas->addLayout(linha);
}

void TLinhaNumerada::Numera(int numero) {
    nome = tipo + QStringLiteral(" %1").arg(numero);
    Numero->setText(QStringLiteral("%1.").arg(numero));
    Numero->setAccessibleName(nome);
    NomeiaControles(nome);
}

TLinhaCondenacao::TLinhaCondenacao(QWidget* pai)
    : TLinhaNumerada(pai, QStringLiteral("Condenação")) {
    Pena.Cria(this, QString(), false);
    QStringList progressoes, livramentos;
    for (const vereda::TOpcaoProgressao& o : vereda::OpcoesProgressao())
        progressoes << QString::fromStdString(o.Rotulo);
    for (const vereda::TOpcaoLivramento& o : vereda::OpcoesLivramento())
        livramentos << QString::fromStdString(o.Rotulo);
    Progressao = CriaEscolha(this, progressoes, 250);
    Livramento = CriaEscolha(this, livramentos, 190);
    PoeAvisos(Progressao, vereda::OpcoesProgressao());
    PoeAvisos(Livramento, vereda::OpcoesLivramento());
    escolha.Progressao = vereda::OpcoesProgressao().front().Fracao;
    escolha.Livramento = vereda::OpcoesLivramento().front().Fracao;
    connect(Progressao, &QComboBox::activated, this, &TLinhaCondenacao::ProgressaoEscolhida);
    connect(Livramento, &QComboBox::activated, this, &TLinhaCondenacao::LivramentoEscolhido);

    for (std::size_t i = 0; i < Pena.Quantos(); ++i) {
        linha->addWidget(Pena.Rotulo(i));
        linha->addWidget(Pena[i]);
        linha->addSpacing(6);
    }
    linha->addWidget(Progressao);
    linha->addWidget(Livramento);
    linha->addStretch(1);
    Crime = new TAreaCrime(this, LarguraNumero + Espaco);
    linhas->addWidget(Crime);
    connect(Crime, &TAreaCrime::Alterado, this, &TLinhaCondenacao::PerfilAlterado);
    ordemTab = {Pena[0], Pena[1], Pena[2], Progressao, Livramento};
    ordemTab << Crime->OrdemTab();
}

void TLinhaCondenacao::NomeiaControles(const QString& nome) {
    for (std::size_t i = 0; i < Pena.Quantos(); ++i) {
        const QString unidade = QString::fromUtf8(CamposPena[i].Unidade);
        Pena[i]->setAccessibleName(nome + QStringLiteral(", ") + unidade);
        Pena.Rotulo(i)->setAccessibleName(QStringLiteral("Rótulo ") + nome + QStringLiteral(", ") +
                                          unidade);
    }
    NomeiaEscolha(Progressao, nome + QStringLiteral(", progressão (art. 112 LEP)"));
    NomeiaEscolha(Livramento, nome + QStringLiteral(", livramento condicional (art. 83 CP)"));
    Crime->Nomeia(nome);
}

// An option that bans the livramento shows it vedado only while it is the row's choice.
void TLinhaCondenacao::ProgressaoEscolhida(int i) {
    if (i < 0)
        return;
    const vereda::TOpcaoProgressao& opcao = vereda::OpcoesProgressao().at(std::size_t(i));
    vereda::EscolheProgressao(escolha, opcao);
    Livramento->setCurrentIndex(
        int(vereda::IndiceLivramento(escolha, std::size_t(Livramento->currentIndex()))));
    escolhidoSemRegra.Progressao = semRegraConferida;
    MostraAviso(this, opcao.Avisos);
    MostraMarca();
}

void TLinhaCondenacao::LivramentoEscolhido(int i) {
    if (i < 0)
        return;
    const vereda::TOpcaoLivramento& opcao = vereda::OpcoesLivramento().at(std::size_t(i));
    vereda::EscolheLivramento(escolha, opcao);
    escolhidoSemRegra.Livramento = semRegraConferida;
    MostraAviso(this, opcao.Avisos);
    MostraMarca();
}

// The fields as they stand; a vedado livramento keeps the fraction and the ban's article of
// the choices that led to it.
vereda::TCondenacao TLinhaCondenacao::Le() const {
    vereda::TCondenacao c = escolha;
    c.Anos = LeNumero(Pena[0]);
    c.Meses = LeNumero(Pena[1]);
    c.Dias = LeNumero(Pena[2]);
    const auto& progressoes = vereda::OpcoesProgressao();
    c.Progressao = progressoes.at(std::size_t(std::max(0, Progressao->currentIndex()))).Fracao;
    const auto& livramento =
        vereda::OpcoesLivramento().at(std::size_t(std::max(0, Livramento->currentIndex())));
    c.LivramentoVedado = livramento.Vedado;
    if (!livramento.Vedado) {
        c.Livramento = livramento.Fracao;
        c.Vedacao = vereda::TVedacao::PelaFracao;
    } else if (!escolha.LivramentoVedado) {
        c.Vedacao = livramento.Vedacao; // set in the list without its signal
    }
    return c;
}

vereda::TPerfilDaCondenacao TLinhaCondenacao::PerfilLido() const {
    vereda::TPerfilDaCondenacao p = Crime->Le();
    const vereda::TEscolhaAMao mao = AMao();
    p.ProgressaoAMao = mao.Progressao;
    p.LivramentoAMao = mao.Livramento;
    return p;
}

void TLinhaCondenacao::DefineEscolhas(const vereda::TCondenacao& c,
                                      std::optional<int> opcaoProgressao,
                                      std::optional<int> opcaoLivramento,
                                      vereda::TEscolhaAMao semRegra) {
    if (semRegraConferida)
        escolhidoSemRegra = semRegra;
    escolha.Progressao = c.Progressao;
    escolha.Livramento = c.Livramento;
    escolha.LivramentoVedado = c.LivramentoVedado;
    escolha.Vedacao = c.Vedacao;
    const auto& progressoes = vereda::OpcoesProgressao();
    const auto diz = [&](std::size_t i) {
        return i < progressoes.size() && progressoes[i].Fracao.Num == c.Progressao.Num &&
               progressoes[i].Fracao.Den == c.Progressao.Den;
    };
    std::size_t progressao = std::size_t(std::max(0, opcaoProgressao.value_or(0)));
    if (!diz(progressao))
        for (progressao = 0; progressao < progressoes.size() && !diz(progressao); ++progressao) {
        }
    Progressao->setCurrentIndex(progressao < progressoes.size() ? int(progressao) : 0);
    Livramento->setCurrentIndex(int(
        vereda::IndiceLivramento(escolha, std::size_t(std::max(0, opcaoLivramento.value_or(0))))));
    MostraMarca();
}

QWidget* TLinhaCondenacao::CampoDaRecusa(vereda::TCampoPerfil campo) const {
    if (campo == vereda::TCampoPerfil::IncisoVINaoConferido)
        return Progressao;
    return Crime->Campo(campo);
}

vereda::TEscolhaAMao TLinhaCondenacao::AMao() const {
    if (semRegraConferida)
        return escolhidoSemRegra;
    if (!aplicado)
        return {};
    return vereda::EscolhaAMao(*aplicado, std::size_t(std::max(0, Progressao->currentIndex())),
                               std::size_t(std::max(0, Livramento->currentIndex())), Le());
}

// A complete profile fills the row at once; a refused one says why on the status line, and
// the row keeps what it had. The focus stays where the user types: Calcula puts it on the
// field to correct.
void TLinhaCondenacao::PerfilAlterado() {
    emit PerfilMudou();
    aplicado.reset();
    semRegraConferida = false;
    escolhidoSemRegra = {};
    if (!Crime->Completo()) {
        const bool comNatureza = Crime->Natureza->currentIndex() > 0;
        Crime->MostraSituacao(comNatureza ? QStringLiteral("Perfil: falta a data do fato.")
                                          : QString(),
                              QString(), false);
        MostraMarca();
        return;
    }
    const vereda::TFracoesDoCrime f = vereda::FracoesDoCrime(Crime->Le().Perfil);
    if (f.Campo == vereda::TCampoPerfil::IncisoVINaoConferido) {
        semRegraConferida = true;
        MostraNaLinhaDeStatus(this, Nome() + QStringLiteral(": ") + QString::fromStdString(f.Erro));
        MostraMarca();
        return;
    }
    if (!f.Sucesso) {
        const QString erro = Nome() + QStringLiteral(": ") + QString::fromStdString(f.Erro);
        // The reason, often longer than the row, is on the status line and in the tooltip.
        Crime->MostraSituacao(QStringLiteral("Perfil recusado"), erro, true);
        MostraNaLinhaDeStatus(this, erro);
        MostraMarca();
        return;
    }
    Preenche(f);
}

// The lists take the profile's options, and the status line its first warning, shortened.
void TLinhaCondenacao::Preenche(const vereda::TFracoesDoCrime& f) {
    aplicado = f;
    vereda::AplicaPerfil(escolha, f);
    Progressao->setCurrentIndex(int(vereda::OpcaoDaProgressao(f.Progressao)));
    Livramento->setCurrentIndex(
        int(vereda::IndiceLivramento(escolha, vereda::OpcaoDoLivramento(f.Livramento))));
    MostraMarca();
    if (f.Avisos.empty())
        return;
    QString aviso = Nome() + QStringLiteral(": ") +
                    QString::fromStdString(vereda::TextoAvisoCurto(f.Avisos.front()));
    if (f.Avisos.size() > 1)
        aviso += QStringLiteral(" (+%1 no perfil)").arg(f.Avisos.size() - 1);
    MostraNaLinhaDeStatus(this, aviso);
}

// What the profile gave, on the row's last line and in the lists' descriptions; a hand choice
// that departs from it is drawn as a warning.
void TLinhaCondenacao::MostraMarca() {
    if (semRegraConferida) {
        MostraSemRegra();
        return;
    }
    if (!aplicado) {
        Progressao->setAccessibleDescription(QString());
        Livramento->setAccessibleDescription(QString());
        return;
    }
    const vereda::TPerfilCrime perfil = Crime->Le().Perfil;
    const QString progressao =
        QString::fromStdString(vereda::TextoProgressaoDoPerfil(perfil, *aplicado));
    const QString livramento =
        QString::fromStdString(vereda::TextoLivramentoDoPerfil(perfil, *aplicado));
    const vereda::TEscolhaAMao mao = AMao();
    const QString aMao = QStringLiteral("Escolha à mão, diferente do perfil do crime: ");
    const QString doPerfil = QStringLiteral("Pelo perfil do crime: ");
    Progressao->setAccessibleDescription((mao.Progressao ? aMao : doPerfil) + progressao);
    Livramento->setAccessibleDescription((mao.Livramento ? aMao : doPerfil) + livramento);
    QStringList detalhe{QStringLiteral("Progressão: ") + progressao,
                        QStringLiteral("Livramento: ") + livramento};
    for (const vereda::TAvisoPerfil a : aplicado->Avisos)
        detalhe << QString::fromStdString(vereda::TextoAviso(a));
    const QString resumo = QString::fromStdString(vereda::ResumoDoPerfil(*aplicado));
    if (mao.Progressao || mao.Livramento) {
        Crime->MostraSituacao(QStringLiteral("À mão (perfil: ") + resumo + QStringLiteral(")"),
                              detalhe.join(QStringLiteral("\n\n")), true);
        return;
    }
    QString texto = QStringLiteral("Pelo perfil: ") + resumo;
    if (!aplicado->Avisos.empty())
        texto += QStringLiteral(" (%1 %2)")
                     .arg(aplicado->Avisos.size())
                     .arg(aplicado->Avisos.size() == 1 ? QStringLiteral("aviso")
                                                       : QStringLiteral("avisos"));
    Crime->MostraSituacao(texto, detalhe.join(QStringLiteral("\n\n")), false);
}

// The profile stays as typed; the row says that its fractions are the user's to choose, and
// once both are chosen, that they were.
void TLinhaCondenacao::MostraSemRegra() {
    const vereda::TFracoesDoCrime f = vereda::FracoesDoCrime(Crime->Le().Perfil);
    const QString erro = Nome() + QStringLiteral(": ") + QString::fromStdString(f.Erro);
    const QString aMao = QStringLiteral("Escolha à mão: a redação do art. 112, VI, LEP dada pela "
                                        "Lei 15.358/2026 não foi conferida");
    const QString falta = QStringLiteral("Escolha à mão: ") + erro;
    Progressao->setAccessibleDescription(escolhidoSemRegra.Progressao ? aMao : falta);
    Livramento->setAccessibleDescription(escolhidoSemRegra.Livramento ? aMao : falta);
    if (escolhidoSemRegra.Progressao && escolhidoSemRegra.Livramento)
        Crime->MostraSituacao(QStringLiteral("À mão (inciso VI não conferido)"), aMao, true);
    else
        Crime->MostraSituacao(QStringLiteral("Perfil recusado: escolha as frações à mão"), erro,
                              true);
}

TLinhaEvento::TLinhaEvento(QWidget* pai) : TLinhaNumerada(pai, QStringLiteral("Evento")) {
    Tipo = CriaEscolha(this, {QStringLiteral("Falta grave"), QStringLiteral("Fuga")}, 110);
    Data = CriaCampoData(this);
    Recaptura = CriaCampoData(this);
    Perdida = CriaCampoDias(this);
    RotuloData = Rotulo(QStringLiteral("Data:"), this, Data);
    RotuloRecaptura = Rotulo(QStringLiteral("Recaptura:"), this, Recaptura);
    RotuloPerdida = Rotulo(QStringLiteral("Remição perdida (dias):"), this, Perdida);
    Recaptura->setEnabled(false);
    connect(Tipo, &QComboBox::currentIndexChanged, this,
            [this](int i) { Recaptura->setEnabled(i == 1); });
    const QString aviso = QString::fromStdString(vereda::AvisoFaltaGrave());
    for (int i = 0; i < Tipo->count(); ++i)
        Tipo->setItemData(i, aviso, Qt::ToolTipRole);
    connect(Tipo, &QComboBox::activated, this,
            [this, aviso] { MostraNaLinhaDeStatus(this, aviso); });

    linha->addWidget(Tipo);
    for (auto [rotulo, campo] : {std::pair<QLabel*, QWidget*>{RotuloData, Data},
                                 {RotuloRecaptura, Recaptura},
                                 {RotuloPerdida, Perdida}}) {
        linha->addSpacing(6);
        linha->addWidget(rotulo);
        linha->addWidget(campo);
    }
    linha->addStretch(1);
    ordemTab = {Tipo, Data, Recaptura, Perdida};
}

void TLinhaEvento::NomeiaControles(const QString& nome) {
    NomeiaEscolha(Tipo, nome + QStringLiteral(", tipo"));
    Data->setAccessibleName(nome + QStringLiteral(", data da falta ou da fuga"));
    Recaptura->setAccessibleName(nome + QStringLiteral(", data da recaptura"));
    Perdida->setAccessibleName(nome + QStringLiteral(", remição perdida em dias (art. 127 LEP)"));
    RotuloData->setAccessibleName(QStringLiteral("Rótulo ") + nome + QStringLiteral(", data"));
    RotuloRecaptura->setAccessibleName(QStringLiteral("Rótulo ") + nome +
                                       QStringLiteral(", recaptura"));
    RotuloPerdida->setAccessibleName(QStringLiteral("Rótulo ") + nome +
                                     QStringLiteral(", remição perdida"));
}

vereda::TEvento TLinhaEvento::Le() const {
    vereda::TEvento e;
    e.Tipo =
        Tipo->currentIndex() == 1 ? vereda::TTipoEvento::Fuga : vereda::TTipoEvento::FaltaGrave;
    e.Data = LeData(Data);
    if (e.Tipo == vereda::TTipoEvento::Fuga)
        e.Recaptura = LeData(Recaptura);
    e.RemicaoPerdida = LeNumero(Perdida);
    return e;
}
