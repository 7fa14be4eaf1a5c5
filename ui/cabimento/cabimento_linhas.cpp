#include "cabimento_linhas.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "cabimento/cabimento_texto.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"

namespace {

// Numerator up to four digits (an aumento goes up to three times its denominator), the
// denominator up to three; the range's two ends joined by "a". Made on first use, so that
// start-up makes none.
const QRegularExpression& Causa() {
    static const QString fracao = QStringLiteral("\\s*(\\d{1,4})\\s*/\\s*(\\d{1,3})\\s*");
    static const QRegularExpression causa(QStringLiteral("^") + fracao + QStringLiteral("(?:[aA]") +
                                          fracao + QStringLiteral(")?$"));
    return causa;
}

QLabel* Rotulo(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setFont(FonteJanela(12, true));
    return rotulo;
}

int LeNumero(const TMaskEdit* campo) {
    return campo->Text().trimmed().toInt();
}

bool EmBranco(const QLineEdit* campo) {
    return campo->text().trimmed().isEmpty();
}

QCheckBox* Marca(std::string_view rotulo, QWidget* pai) {
    return new QCheckBox(Utf8(rotulo), pai);
}

} // namespace

std::optional<std::array<vereda::TFracao, 2>> LeFracoes(const QString& texto) {
    const QRegularExpressionMatch m = Causa().match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const vereda::TFracao de{m.captured(1).toInt(), m.captured(2).toInt()};
    if (m.captured(3).isEmpty())
        return std::array{de, de};
    return std::array{de, vereda::TFracao{m.captured(3).toInt(), m.captured(4).toInt()}};
}

TLinhaCrime::TLinhaCrime(QWidget* pai) : QFrame(pai) {
    setFrameShape(QFrame::StyledPanel);
    Numero = Rotulo(QString(), this);
    Numero->setFixedWidth(24);
    rotuloMinima = Rotulo(QStringLiteral("Pena mínima:"), this);
    rotuloMaxima = Rotulo(QStringLiteral("Pena máxima:"), this);
    Minima.Cria(this, QString(), false);
    Maxima.Cria(this, QString(), false);
    rotuloMinima->setBuddy(Minima[0]);
    rotuloMaxima->setBuddy(Maxima[0]);
    Quantidade = new TMaskEdit(QStringLiteral("999;1; "), this);
    Quantidade->setFixedSize(33, 21);
    Quantidade->SetText(QStringLiteral("1"));
    rotuloQuantidade = Rotulo(Utf8(vereda::RotuloQuantidade) + QLatin1Char(':'), this);
    rotuloQuantidade->setBuddy(Quantidade);
    CriaCausas();
    CriaMarcas();
    Monta();
}

void TLinhaCrime::CriaCausas() {
    rotuloCausas = Rotulo(QStringLiteral("Causas:"), this);
    rotuloCausas->setToolTip(QStringLiteral("Causas de aumento ou de diminuição da 3ª fase: uma "
                                            "fração (1/6) ou uma faixa (1/6 a 2/3)"));
    auto* validador = new QRegularExpressionValidator(Causa(), this);
    for (int k = 0; k < MaximoDeCausas; ++k) {
        auto* tipo = new QComboBox(this);
        tipo->addItems({QStringLiteral("aumento"), QStringLiteral("diminuição")});
        tipo->setFixedWidth(100);
        auto* causa = new QLineEdit(this);
        causa->setValidator(validador);
        if (k == 0) // how a causa is typed, once a row, read as an example and not as a causa
            causa->setPlaceholderText(QStringLiteral("ex.: 1/6 a 2/3"));
        causa->setFixedSize(104, 21);
        TiposDeCausa[std::size_t(k)] = tipo;
        Causas[std::size_t(k)] = causa;
    }
    rotuloCausas->setBuddy(Causas[0]);
}

void TLinhaCrime::CriaMarcas() {
    Tentativa = Marca(vereda::RotuloTentativa, this);
    Violencia = Marca(vereda::RotuloViolencia, this);
    Culposo = Marca(vereda::RotuloCulposo, this);
    MultaAlternativa = Marca(vereda::RotuloMultaAlternativa, this);
    Contravencao = Marca(vereda::RotuloContravencao, this);
    MariaDaPenha = Marca(vereda::RotuloMariaDaPenha, this);
    ViolenciaDomesticaOuGenero = Marca(vereda::RotuloViolenciaDomesticaOuGenero, this);
}

// The pena mínima with the quantidade, the máxima below them; the marks, the tentativa first,
// two a line in the order of their table, the longest alone on the last; then the causas, two a
// line. Two a line keeps the row within a 1366 × 768 screen at 125% and 1920 × 1080 at scale 2.
// The marks come before the causas, so that the tentativa is a few Tabs from the penas.
void TLinhaCrime::Monta() {
    auto* penas = new QGridLayout;
    penas->setHorizontalSpacing(6);
    penas->setVerticalSpacing(4);
    penas->addWidget(Numero, 0, 0);
    int linha = 0;
    for (auto [rotulo, pena] :
         {std::pair{rotuloMinima, &Minima}, std::pair{rotuloMaxima, &Maxima}}) {
        penas->addWidget(rotulo, linha, 1);
        for (std::size_t i = 0; i < pena->Quantos(); ++i) {
            penas->addWidget(pena->Rotulo(i), linha, 2 + 2 * int(i));
            penas->addWidget((*pena)[i], linha, 3 + 2 * int(i));
        }
        ++linha;
    }
    const int depois = 2 + 2 * int(Minima.Quantos());
    penas->setColumnMinimumWidth(depois, 16);
    penas->addWidget(rotuloQuantidade, 0, depois + 1);
    penas->addWidget(Quantidade, 0, depois + 2);
    penas->setColumnStretch(depois + 3, 1);

    auto* causas = new QGridLayout;
    causas->setHorizontalSpacing(4);
    causas->setVerticalSpacing(4);
    causas->addWidget(rotuloCausas, 0, 0);
    for (int k = 0; k < MaximoDeCausas; ++k) {
        const int linha = k / 2, coluna = 1 + 3 * (k % 2);
        causas->addWidget(TiposDeCausa[std::size_t(k)], linha, coluna);
        causas->addWidget(Causas[std::size_t(k)], linha, coluna + 1);
        causas->setColumnMinimumWidth(coluna + 2, 12);
    }
    causas->setColumnStretch(6, 1);

    auto* marcas = new QGridLayout;
    marcas->setHorizontalSpacing(16);
    marcas->setVerticalSpacing(2);
    const std::array<QCheckBox*, 7> todas = Marcas();
    for (std::size_t i = 0; i + 1 < todas.size(); ++i)
        marcas->addWidget(todas[i], int(i / 2), int(i % 2));
    marcas->addWidget(todas.back(), 3, 0, 1, 2);
    marcas->setColumnStretch(2, 1);

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(6, 4, 6, 4);
    tudo->setSpacing(4);
    tudo->addLayout(penas);
    for (QLayout* recuado : {static_cast<QLayout*>(marcas), static_cast<QLayout*>(causas)}) {
        auto* linha = new QHBoxLayout;
        linha->addSpacing(30);
        linha->addLayout(recuado);
        tudo->addLayout(linha);
    }
}

std::array<QCheckBox*, 7> TLinhaCrime::Marcas() const {
    return {Tentativa,
            Violencia,
            Culposo,
            MultaAlternativa,
            Contravencao,
            MariaDaPenha,
            ViolenciaDomesticaOuGenero};
}

QList<QWidget*> TLinhaCrime::OrdemTab() const {
    QList<QWidget*> ordem;
    for (TMaskEdit* campo : Minima)
        ordem << campo;
    for (TMaskEdit* campo : Maxima)
        ordem << campo;
    ordem << Quantidade;
    for (QCheckBox* marca : Marcas())
        ordem << marca;
    for (int k = 0; k < MaximoDeCausas; ++k)
        ordem << TiposDeCausa[std::size_t(k)] << Causas[std::size_t(k)];
    return ordem;
}

void TLinhaCrime::Numera(int numero) {
    const QString nome = QStringLiteral("Crime %1").arg(numero);
    Numero->setText(QStringLiteral("%1.").arg(numero));
    Numero->setAccessibleName(nome);
    const auto pena = [&](TLinhaPena& linha, QLabel* rotulo, const QString& qual) {
        rotulo->setAccessibleName(QStringLiteral("Rótulo ") + nome + QStringLiteral(", ") + qual);
        for (std::size_t i = 0; i < linha.Quantos(); ++i) {
            const QString campo =
                nome + QStringLiteral(", ") + qual + QStringLiteral(", ") + CamposPena[i].Unidade;
            linha[i]->setAccessibleName(campo);
            linha.Rotulo(i)->setAccessibleName(QStringLiteral("Rótulo ") + campo);
        }
    };
    pena(Minima, rotuloMinima, QStringLiteral("pena mínima"));
    pena(Maxima, rotuloMaxima, QStringLiteral("pena máxima"));
    Quantidade->setAccessibleName(nome + QStringLiteral(", ") + Utf8(vereda::RotuloQuantidade));
    rotuloQuantidade->setAccessibleName(QStringLiteral("Rótulo ") + Quantidade->accessibleName());
    rotuloCausas->setAccessibleName(QStringLiteral("Rótulo ") + nome + QStringLiteral(", causas"));
    for (int k = 0; k < MaximoDeCausas; ++k) {
        const QString causa = nome + QStringLiteral(", %1ª causa").arg(k + 1);
        QComboBox* tipo = TiposDeCausa[std::size_t(k)];
        // The description too: on Linux a closed box is named by its current text.
        tipo->setAccessibleName(causa + QStringLiteral(", aumento ou diminuição"));
        tipo->setAccessibleDescription(tipo->accessibleName());
        tipo->view()->setAccessibleName(causa + QStringLiteral(", tipos"));
        Causas[std::size_t(k)]->setAccessibleName(
            causa + QStringLiteral(", fração ou faixa, como 1/6 ou 1/6 a 2/3"));
    }
    for (QCheckBox* marca : Marcas())
        marca->setAccessibleName(nome + QStringLiteral(": ") + marca->text());
}

vereda::TCrimeImputado TLinhaCrime::Le() const {
    vereda::TCrimeImputado c;
    c.MinAnos = LeNumero(Minima[0]);
    c.MinMeses = LeNumero(Minima[1]);
    c.MinDias = LeNumero(Minima[2]);
    c.MaxAnos = LeNumero(Maxima[0]);
    c.MaxMeses = LeNumero(Maxima[1]);
    c.MaxDias = LeNumero(Maxima[2]);
    for (int k = 0; k < MaximoDeCausas; ++k) {
        const auto fracoes = LeFracoes(Causas[std::size_t(k)]->text());
        if (!fracoes)
            continue;
        const auto tipo = TiposDeCausa[std::size_t(k)]->currentIndex() == 1
                              ? vereda::TTipoCausa::Diminuicao
                              : vereda::TTipoCausa::Aumento;
        c.Causas.push_back({tipo, (*fracoes)[0], (*fracoes)[1]});
    }
    c.Tentativa = Tentativa->isChecked();
    c.Violencia = Violencia->isChecked();
    c.Culposo = Culposo->isChecked();
    c.MultaAlternativa = MultaAlternativa->isChecked();
    c.Contravencao = Contravencao->isChecked();
    c.MariaDaPenha = MariaDaPenha->isChecked();
    c.ViolenciaDomesticaOuGenero = ViolenciaDomesticaOuGenero->isChecked();
    c.Quantidade = LeNumero(Quantidade);
    return c;
}

int TLinhaCrime::CausaIlegivel() const {
    for (int k = 0; k < MaximoDeCausas; ++k) {
        const QLineEdit* causa = Causas[std::size_t(k)];
        if (!EmBranco(causa) && !LeFracoes(causa->text()))
            return k;
    }
    return -1;
}

QLineEdit* TLinhaCrime::CampoDaCausa(int k) const {
    for (QLineEdit* causa : Causas)
        if (!EmBranco(causa) && k-- == 0)
            return causa;
    return Causas[0];
}
