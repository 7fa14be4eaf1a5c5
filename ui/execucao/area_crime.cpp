#include "area_crime.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "comum/ajuda.h"
#include "comum/escolha_longa.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"
#include "execucao/perfil_texto.h"
#include "execucao_linhas.h"

namespace {

using vereda::TNatureza;

QStringList Lista(const std::vector<std::string>& textos) {
    QStringList lista;
    for (const std::string& t : textos)
        lista << QString::fromStdString(t);
    return lista;
}

// A list narrower than its longest choice, each choice explained in the open list.
TEscolhaLonga* CriaLista(QWidget* pai, const QStringList& opcoes, const QStringList& dicas,
                         int largura) {
    auto* lista = new TEscolhaLonga(opcoes, pai);
    lista->setFixedWidth(largura);
    for (int i = 0; i < dicas.size() && i < lista->count(); ++i)
        lista->setItemData(i, dicas[i], Qt::ToolTipRole);
    return lista;
}

QCheckBox* CriaMarca(QWidget* pai, const char* texto) {
    auto* marca = new QCheckBox(QString::fromUtf8(texto), pai);
    marca->setFont(FonteJanela(11));
    return marca;
}

// The natureza chosen, while the first choice, "não informada", says none.
std::optional<TNatureza> NaturezaDe(int indice) {
    if (indice <= 0)
        return std::nullopt;
    return static_cast<TNatureza>(indice - 1);
}

// Only the hediondo and the feminicídio can have a resultado morte.
bool ComMorte(std::optional<TNatureza> n) {
    return n == TNatureza::Hediondo || n == TNatureza::Feminicidio;
}

// A check set to `valor` and closed to the user, or opened to the user as it stands.
void Fixa(QCheckBox* marca, std::optional<bool> valor) {
    marca->setEnabled(!valor);
    if (valor)
        marca->setChecked(*valor);
}

} // namespace

TAreaCrime::TAreaCrime(QWidget* pai, int recuo) : QWidget(pai) {
    DefineSecaoAjuda(this, QStringLiteral("perfil")); // F1 anywhere in the area
    CriaListas();
    CriaMarcas();
    Monta(recuo);
    AjustaMarcas();
}

void TAreaCrime::CriaListas() {
    RotuloCrime = new QLabel(QStringLiteral("Crime:"), this);
    RotuloCrime->setFont(FonteJanela(12, true));
    QStringList naturezas{QStringLiteral("não informada")},
        dicas{QStringLiteral("Sem o perfil do crime: as "
                             "frações são escolhidas à mão.")};
    naturezas << Lista(vereda::NomesNatureza());
    dicas << Lista(vereda::DescricoesNatureza());
    Natureza = CriaLista(this, naturezas, dicas, 150);
    RotuloCrime->setBuddy(Natureza);
    Reincidencia = CriaLista(this, Lista(vereda::NomesReincidencia()),
                             Lista(vereda::DescricoesReincidencia()), 140);
    Antecedentes = CriaLista(this, Lista(vereda::NomesAntecedentes()), {}, 130);
    DataDoFato = CriaCampoData(this);
    RotuloData = new QLabel(QStringLiteral("Data do fato:"), this);
    RotuloData->setFont(FonteJanela(12, true));
    RotuloData->setBuddy(DataDoFato);
    DataDoFato->setToolTip(
        QString::fromStdString(vereda::DicaDoCampo(vereda::TCampoPerfil::DataDoFato)));
    for (TEscolhaLonga* lista : {Natureza, Reincidencia, Antecedentes})
        connect(lista, &QComboBox::activated, this, [this] {
            AjustaMarcas();
            emit Alterado();
        });
    connect(DataDoFato, &QLineEdit::textChanged, this, &TAreaCrime::Alterado);
}

void TAreaCrime::CriaMarcas() {
    Violencia = CriaMarca(this, "violência ou grave ameaça");
    ResultadoMorte = CriaMarca(this, "resultado morte");
    AnteriorComMorte = CriaMarca(this, "anterior com morte");
    Paragrafo3 = CriaMarca(this, "§ 3º");
    using C = vereda::TCampoPerfil;
    for (auto [marca, campo] : {std::pair{Violencia, C::Violencia},
                                {ResultadoMorte, C::ResultadoMorte},
                                {AnteriorComMorte, C::AnteriorComMorte}})
        marca->setToolTip(QString::fromStdString(vereda::DicaDoCampo(campo)));
    Paragrafo3->setToolTip(QString::fromStdString(vereda::CondicoesParagrafo3()));
    Paragrafo3->setAccessibleDescription(Paragrafo3->toolTip());
    for (QCheckBox* marca : {Violencia, ResultadoMorte, AnteriorComMorte, Paragrafo3})
        connect(marca, &QCheckBox::clicked, this, &TAreaCrime::Alterado);
    Situacao = new QLabel(this);
    Situacao->setFont(FonteJanela(11));
    Situacao->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TAreaCrime::Monta(int recuo) {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(recuo, 0, 0, 0);
    coluna->setSpacing(3);
    auto* listas = new QHBoxLayout;
    listas->setSpacing(6);
    listas->addWidget(RotuloCrime);
    listas->addWidget(Natureza);
    listas->addWidget(Reincidencia);
    listas->addWidget(Antecedentes);
    listas->addSpacing(6);
    listas->addWidget(RotuloData);
    listas->addWidget(DataDoFato);
    listas->addStretch(1);
    auto* marcas = new QHBoxLayout;
    marcas->setSpacing(10);
    for (QCheckBox* marca : {Violencia, ResultadoMorte, AnteriorComMorte, Paragrafo3})
        marcas->addWidget(marca);
    marcas->addSpacing(6);
    marcas->addWidget(Situacao, 1);
    coluna->addLayout(listas);
    coluna->addLayout(marcas);
}

// The circumstances the natureza settles are set and closed (the feminicídio is violent, the
// associação para o tráfico is not); those it cannot have are cleared and closed, so that
// the profile never holds what the engine would refuse for it.
void TAreaCrime::AjustaMarcas() {
    const std::optional<TNatureza> n = NaturezaDe(Natureza->currentIndex());
    std::optional<bool> violencia;
    if (n == TNatureza::Feminicidio)
        violencia = true;
    else if (n == TNatureza::AssociacaoTrafico)
        violencia = false;
    Fixa(Violencia, violencia);
    const bool especifico = Reincidencia->currentIndex() == int(vereda::TReincidencia::Especifico);
    Fixa(ResultadoMorte, ComMorte(n) ? std::nullopt : std::optional<bool>(false));
    Fixa(AnteriorComMorte, ComMorte(n) && especifico ? std::nullopt : std::optional<bool>(false));
}

vereda::TPerfilDaCondenacao TAreaCrime::Le() const {
    vereda::TPerfilDaCondenacao p;
    const std::optional<TNatureza> n = NaturezaDe(Natureza->currentIndex());
    p.ComNatureza = n.has_value();
    p.Perfil.Natureza = n.value_or(TNatureza::Comum);
    p.Perfil.Reincidencia =
        static_cast<vereda::TReincidencia>(std::max(0, Reincidencia->currentIndex()));
    p.Perfil.Antecedentes =
        static_cast<vereda::TAntecedentes>(std::max(0, Antecedentes->currentIndex()));
    p.DataEmBranco = DataEmBranco(DataDoFato);
    p.Perfil.DataDoFato = LeData(DataDoFato);
    p.Perfil.Violencia = Violencia->isChecked();
    p.Perfil.ResultadoMorte = ResultadoMorte->isChecked();
    p.Perfil.AnteriorComMorte = AnteriorComMorte->isChecked();
    p.Perfil.Paragrafo3 = Paragrafo3->isChecked();
    return p;
}

void TAreaCrime::Define(const vereda::TPerfilDaCondenacao& p) {
    const QSignalBlocker semData(DataDoFato);
    Natureza->setCurrentIndex(p.ComNatureza ? int(p.Perfil.Natureza) + 1 : 0);
    Reincidencia->setCurrentIndex(int(p.Perfil.Reincidencia));
    Antecedentes->setCurrentIndex(int(p.Perfil.Antecedentes));
    for (QCheckBox* marca : {Violencia, ResultadoMorte, AnteriorComMorte, Paragrafo3})
        marca->setChecked(false);
    AjustaMarcas();
    const std::pair<QCheckBox*, bool> marcas[] = {{Violencia, p.Perfil.Violencia},
                                                  {ResultadoMorte, p.Perfil.ResultadoMorte},
                                                  {AnteriorComMorte, p.Perfil.AnteriorComMorte},
                                                  {Paragrafo3, p.Perfil.Paragrafo3}};
    for (const auto& [marca, valor] : marcas)
        if (marca->isEnabled())
            marca->setChecked(valor);
    if (p.DataEmBranco || !p.Perfil.DataDoFato.ok())
        DataDoFato->Clear();
    else
        EscreveData(DataDoFato, p.Perfil.DataDoFato);
    emit Alterado();
}

bool TAreaCrime::Completo() const {
    return Natureza->currentIndex() > 0 && DataCompleta(DataDoFato);
}

QWidget* TAreaCrime::Campo(vereda::TCampoPerfil campo) const {
    using C = vereda::TCampoPerfil;
    switch (campo) {
    case C::Reincidencia:
        return Reincidencia;
    case C::Antecedentes:
        return Antecedentes;
    case C::DataDoFato:
        return DataDoFato;
    case C::Violencia:
        return Violencia;
    case C::ResultadoMorte:
        return ResultadoMorte;
    case C::AnteriorComMorte:
        return AnteriorComMorte;
    case C::Natureza:
    case C::Nenhum:
    case C::IncisoVINaoConferido: // no field is wrong: the row's lists answer it
        break;
    }
    return Natureza;
}

QList<QWidget*> TAreaCrime::OrdemTab() const {
    return {Natureza,  Reincidencia,   Antecedentes,     DataDoFato,
            Violencia, ResultadoMorte, AnteriorComMorte, Paragrafo3};
}

void TAreaCrime::Nomeia(const QString& nome) {
    const QString crime = nome + QStringLiteral(", crime: ");
    NomeiaEscolha(Natureza, crime + QStringLiteral("natureza"));
    NomeiaEscolha(Reincidencia, crime + QStringLiteral("reincidência"));
    NomeiaEscolha(Antecedentes, crime + QStringLiteral("antecedentes"));
    DataDoFato->setAccessibleName(crime + QStringLiteral("data do fato"));
    Violencia->setAccessibleName(crime + QStringLiteral("violência ou grave ameaça à pessoa"));
    ResultadoMorte->setAccessibleName(crime + QStringLiteral("resultado morte"));
    AnteriorComMorte->setAccessibleName(crime +
                                        QStringLiteral("crime anterior com resultado morte"));
    Paragrafo3->setAccessibleName(crime + QStringLiteral("condições do § 3º do art. 112 LEP"));
    RotuloCrime->setAccessibleName(QStringLiteral("Rótulo ") + nome + QStringLiteral(", crime"));
    RotuloData->setAccessibleName(QStringLiteral("Rótulo ") + nome +
                                  QStringLiteral(", data do fato"));
    Situacao->setAccessibleName(nome + QStringLiteral(", perfil do crime"));
}

void TAreaCrime::MostraSituacao(const QString& texto, const QString& detalhe, bool marca) {
    Situacao->setText(texto);
    Situacao->setToolTip(detalhe);
    Situacao->setAccessibleDescription(detalhe);
    QFont fonte = FonteJanela(11, marca);
    Situacao->setFont(fonte);
    QPalette paleta = palette();
    if (marca)
        paleta.setColor(QPalette::WindowText, QColor(160, 0, 0));
    Situacao->setPalette(paleta);
}
