#include "linha_pena.h"

#include <QGridLayout>
#include <QLabel>

#include "fontes.h"
#include "maskedit.h"
#include "sentenca/inverso.h"

// The engine's masks, as the main window's, so that a pena moves between windows position
// by position.
const std::array<TCampoPena, 4> CamposPena{{
    {vereda::CamposPena[0], 33, "anos"},
    {vereda::CamposPena[1], 33, "meses"},
    {vereda::CamposPena[2], 33, "dias"},
    {vereda::CamposPena[3], 48, "dias-multa"},
}};

QString Utf8(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

QString& TTextosPena::operator[](std::size_t i) {
    QString* const textos[] = {&Anos, &Meses, &Dias, &DiasMulta};
    return *textos[i < 4 ? i : 3];
}

const QString& TTextosPena::operator[](std::size_t i) const {
    return const_cast<TTextosPena&>(*this)[i];
}

QString ZeroEmBranco(const std::string& texto) {
    return texto == "0" ? QString() : QString::fromStdString(texto);
}

TPenaLida::TPenaLida(const TTextosPena& pena) {
    for (std::size_t i = 0; i < textos.size(); ++i)
        textos[i] = pena[i].toStdString();
}

vereda::TTextosTermo TPenaLida::Termo() const {
    return {textos[0], textos[1], textos[2], textos[3]};
}

void TLinhaPena::Cria(QWidget* janela, const QString& nome, bool comMulta) {
    quantos = comMulta ? 4 : 3;
    for (std::size_t i = 0; i < quantos; ++i) {
        const TCampoPena& definicao = CamposPena[i];
        auto* campo = new TMaskEdit(Utf8(definicao.Motor.Mascara), janela);
        campo->setFixedSize(definicao.Largura, 21);
        auto* rotulo = new QLabel(Utf8(definicao.Motor.Nome) + QLatin1Char(':'), janela);
        rotulo->setFont(FonteJanela(12, true));
        rotulo->setBuddy(campo);
        const QString unidade = QString::fromUtf8(definicao.Unidade);
        campo->setAccessibleName(nome + QStringLiteral(", ") + unidade);
        rotulo->setAccessibleName(QStringLiteral("Rótulo ") + nome + QStringLiteral(", ") +
                                  unidade);
        campos[i] = campo;
        rotulos[i] = rotulo;
    }
}

void TLinhaPena::PoeNaGrade(QGridLayout* grade, int linha, int coluna) const {
    for (std::size_t i = 0; i < quantos; ++i) {
        grade->addWidget(rotulos[i], linha, coluna + 2 * int(i), Qt::AlignRight);
        grade->addWidget(campos[i], linha, coluna + 2 * int(i) + 1);
    }
}

TTextosPena TLinhaPena::Textos() const {
    TTextosPena textos;
    for (std::size_t i = 0; i < quantos; ++i)
        textos[i] = campos[i]->Text();
    return textos;
}

void TLinhaPena::Define(const TTextosPena& textos) {
    for (std::size_t i = 0; i < quantos; ++i)
        campos[i]->SetText(textos[i]);
}
