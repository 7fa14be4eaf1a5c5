#include "inverso_janela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "sentenca/inverso.h"

namespace {

// Room for five candidates, or the message and three nearest ones.
constexpr int LinhasResultado = 5;

} // namespace

TFormInverso::TFormInverso()
    : TJanelaFerramenta(QStringLiteral("Cálculo inverso"), QStringLiteral("inverso")) {
    CriaCampos();
    CriaBotoes();
    Monta();
    DefineOrdemTab();
    DefineNomesAcessiveis();
    LigaEventos();
    DefineCalcula(BotaoCalcular);
}

void TFormInverso::CriaCampos() {
    Titulo = CriaRotulo(QStringLiteral("Qual operação leva a pena DE à pena PARA?"), 15);
    QPalette paleta = Titulo->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Titulo->setPalette(paleta);
    RotuloDe = CriaRotulo(QStringLiteral("&DE:"));
    RotuloPara = CriaRotulo(QStringLiteral("&PARA:"));
    De.Cria(this, QStringLiteral("DE"));
    Para.Cria(this, QStringLiteral("PARA"));
    RotuloDe->setBuddy(De[0]);
    RotuloPara->setBuddy(Para[0]);

    RotuloResultado = CriaRotulo(QStringLiteral("Resultado:"));
    Resultado = CriaAreaResposta(LinhasResultado, QStringLiteral("Resultado do cálculo inverso"));
    RotuloResultado->setBuddy(Resultado);
}

void TFormInverso::CriaBotoes() {
    BotaoCalcular = CriaBotao("&Calcula");
    BotaoUsar = CriaBotao("&Usar");
    BotaoFechar = CriaBotao("&Fechar");
    BotaoUsar->setEnabled(false); // nothing to use before an exact answer
}

// Each row: its name, then each unit's label before its field, as in the main window.
void TFormInverso::Monta() {
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(10);
    grade->addWidget(RotuloDe, 0, 0);
    De.PoeNaGrade(grade, 0, 1);
    grade->addWidget(RotuloPara, 1, 0);
    Para.PoeNaGrade(grade, 1, 1);
    // A gap between each field and the next unit's label, wider than the one that binds a
    // label to its field.
    grade->setColumnMinimumWidth(0, RotuloPara->sizeHint().width() + 10);
    for (int i = 1; i < 4; ++i)
        grade->setColumnMinimumWidth(1 + 2 * i, De.Rotulo(i)->sizeHint().width() + 14);
    grade->setColumnStretch(9, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BotaoCalcular);
    botoes->addWidget(BotaoUsar);
    botoes->addStretch(1);
    botoes->addWidget(BotaoFechar);

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(16, 14, 16, 16);
    tudo->addWidget(Titulo);
    tudo->addSpacing(8);
    tudo->addLayout(grade);
    tudo->addSpacing(6);
    tudo->addLayout(botoes);
    tudo->addSpacing(6);
    tudo->addWidget(RotuloResultado);
    tudo->addWidget(Resultado);
}

void TFormInverso::DefineOrdemTab() {
    QWidget* const ordem[] = {De[0],   De[1],   De[2],         De[3],     Para[0],    Para[1],
                              Para[2], Para[3], BotaoCalcular, BotaoUsar, BotaoFechar};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TFormInverso::DefineNomesAcessiveis() {
    const std::pair<QWidget*, const char*> nomes[] = {
        {Titulo, "Qual operação leva a pena DE à pena PARA?"},
        {RotuloDe, "Pena DE"},
        {RotuloPara, "Pena PARA"},
        {RotuloResultado, "Rótulo do resultado"},
        {BotaoCalcular, "Calcula"},
        {BotaoUsar, "Usar a melhor operação na janela principal"},
        {BotaoFechar, "Fechar"},
    };
    for (const auto& [controle, nome] : nomes)
        controle->setAccessibleName(QString::fromUtf8(nome));
}

void TFormInverso::LigaEventos() {
    connect(BotaoCalcular, &QPushButton::clicked, this, &TFormInverso::CalcularClick);
    connect(BotaoUsar, &QPushButton::clicked, this, &TFormInverso::UsarClick);
    LigaFechar(BotaoFechar);
    // An answer belongs to the terms it was found for.
    for (const TLinhaPena* linha : {&De, &Para})
        for (TMaskEdit* campo : *linha)
            connect(campo, &QLineEdit::textChanged, this, &TFormInverso::EsqueceResposta);
}

// Without a result every result text is empty, and so is PARA.
void TFormInverso::Prepara(const TAbertura& abertura) {
    De.Define(abertura.Campos);
    Para.Define(abertura.Resultado);
    Resultado->clear();
    EsqueceResposta();
}

void TFormInverso::PrimeiroFoco() {
    De[0]->setFocus();
    De[0]->SelectAll();
}

void TFormInverso::EsqueceResposta() {
    melhorOperacao.clear();
    BotaoUsar->setEnabled(false);
}

void TFormInverso::CalcularClick() {
    const TTextosPena de = De.Textos();
    const TPenaLida lidaDe(de), lidaPara(Para.Textos());
    const vereda::TRespostaInversa resposta =
        vereda::CalculaInverso(lidaDe.Termo(), lidaPara.Termo());
    MostraResposta(QString::fromStdString(vereda::TextoInverso(resposta)));
    switch (resposta.Resultado) {
    case vereda::riRecusado: {
        const TLinhaPena& linha = resposta.Linha == vereda::LinhaDe ? De : Para;
        TMaskEdit* campo = linha[std::min<std::size_t>(resposta.Recusa.Campo, 3)];
        campo->setFocus();
        campo->SelectAll();
        return;
    }
    case vereda::riSemFracaoExata:
        return;
    case vereda::riExato:
        break;
    }
    const std::string& melhor = resposta.Candidatos.front().Operacao;
    if (vereda::TMemoria* memoria = Memoria())
        memoria->Registra(vereda::ItemDoInverso(resposta));
    deCalculado = de;
    melhorOperacao = QString::fromStdString(melhor);
    BotaoUsar->setEnabled(true);
}

void TFormInverso::UsarClick() {
    if (!melhorOperacao.isEmpty())
        emit Usou(deCalculado, melhorOperacao);
}
