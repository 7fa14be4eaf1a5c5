#include "remicao_dialogo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "comum/ajuda.h"
#include "comum/fontes.h"
#include "comum/maskedit.h"
#include "execucao/execucao.h"
#include "execucao/execucao_texto.h"
#include "execucao_linhas.h"

namespace {

// Masked like every count of days in the program: typing fills the positions from the left.
TMaskEdit* CriaNumero(QWidget* pai, int maximo, const QString& nome) {
    auto* campo = maximo > 999 ? CriaCampoDias(pai) : new TMaskEdit(QStringLiteral("999;1; "), pai);
    if (maximo <= 999)
        campo->setFixedSize(33, 21);
    campo->setAccessibleName(nome);
    return campo;
}

} // namespace

TDialogoRemicao::TDialogoRemicao(QWidget* pai,
                                 const std::optional<vereda::TRemicaoInformada>& anterior)
    : QDialog(pai) {
    setWindowTitle(QStringLiteral("Remição"));
    setAccessibleName(windowTitle());
    setFont(FonteJanela(11));
    Trabalhados = CriaNumero(this, 99999, QStringLiteral("Dias trabalhados"));
    HorasEstudo = CriaNumero(this, 99999, QStringLiteral("Horas de estudo"));
    Conclusao =
        new QCheckBox(QStringLiteral("&Concluiu o ensino fundamental, médio ou superior"), this);
    Conclusao->setAccessibleName(QStringLiteral("Conclusão de curso"));
    // Reading counts at most 12 books a year; the engine does not cap them, so that a longer
    // period can be entered at once.
    Obras = CriaNumero(this, 999, QStringLiteral("Obras lidas"));
    Resultado = new QLabel(this);
    Resultado->setFont(FonteJanela(12, true));
    Resultado->setAccessibleName(QStringLiteral("Dias remidos"));
    // The rules of the count, then those of study that the count leaves to the user.
    auto* nota =
        new QLabel(QStringLiteral("3 dias de trabalho: 1 dia (art. 126, § 1º, II, LEP); 12 "
                                  "horas de estudo: 1 dia (§ 1º, I); conclusão de curso: "
                                  "mais 1/3 dos dias de estudo (§ 5º); cada obra lida: 4 "
                                  "dias (Res. CNJ 391/2021), no máximo 12 obras, 48 dias, "
                                  "em 12 meses.\n\n") +
                       QString::fromStdString(vereda::AvisoRemicao()),
                   this);
    nota->setWordWrap(true);
    nota->setAccessibleName(QStringLiteral("Regras da remição"));

    auto* campos = new QFormLayout;
    const auto linha = [&](const char* texto, QWidget* campo) {
        auto* rotulo = new QLabel(QString::fromUtf8(texto), this);
        rotulo->setBuddy(campo);
        rotulo->setAccessibleName(QStringLiteral("Rótulo ") + campo->accessibleName());
        campos->addRow(rotulo, campo);
    };
    linha("Dias &trabalhados:", Trabalhados);
    linha("&Horas de estudo:", HorasEstudo);
    campos->addRow(QString(), Conclusao);
    linha("&Obras lidas:", Obras);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    botoes->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancelar"));
    botoes->button(QDialogButtonBox::Ok)->setDefault(true); // Enter from any field is OK
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(campos);
    tudo->addWidget(Resultado);
    tudo->addWidget(nota);
    tudo->addWidget(botoes);

    if (anterior) {
        const auto numero = [](int n) { return n > 0 ? QString::number(n) : QString(); };
        Trabalhados->SetText(numero(anterior->DiasTrabalhados));
        HorasEstudo->SetText(numero(anterior->HorasEstudo));
        Conclusao->setChecked(anterior->ConcluiuEnsino);
        Obras->SetText(numero(anterior->ObrasLidas));
    }
    for (TMaskEdit* campo : {Trabalhados, HorasEstudo, Obras})
        connect(campo, &QLineEdit::textChanged, this, &TDialogoRemicao::Atualiza);
    connect(Conclusao, &QCheckBox::toggled, this, &TDialogoRemicao::Atualiza);
    Atualiza();
}

// F1 opens the manual at the remição: the execução window's own F1 does not reach a dialog,
// and its fields leave the key to it. A held F1 launches once.
void TDialogoRemicao::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        if (!evento->isAutoRepeat())
            LancaAjudaNaSecao(this, QStringLiteral("remicao"));
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

int TDialogoRemicao::Dias() const {
    return vereda::DiasRemidos(Informada());
}

vereda::TRemicaoInformada TDialogoRemicao::Informada() const {
    return {LeNumero(Trabalhados), LeNumero(HorasEstudo), Conclusao->isChecked(), LeNumero(Obras)};
}

bool TDialogoRemicao::Vazio() const {
    for (const TMaskEdit* campo : {Trabalhados, HorasEstudo, Obras})
        if (!campo->Text().trimmed().isEmpty())
            return false;
    return !Conclusao->isChecked();
}

void TDialogoRemicao::Atualiza() {
    Resultado->setText(QStringLiteral("Dias remidos: %1").arg(Dias()));
}
