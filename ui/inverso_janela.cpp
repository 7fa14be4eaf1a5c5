#include "inverso_janela.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ajuda.h"
#include "aplicacao.h"
#include "inverso.h"
#include "maskedit.h"
#include "memoria.h"

namespace {

// The main window's masks, so that a term moves between the windows position by position.
const char* const Mascaras[] = {"999;1; ", "99;1; ", "99;1; ", "99999;1; "};
const char* const Unidades[] = {"ANOS:", "MESES:", "DIAS:", "DIAS-MULTA:"};
const char* const NomesUnidades[] = {"anos", "meses", "dias", "dias-multa"};
// Field widths as in the main window.
constexpr int Larguras[] = {33, 33, 33, 48};
// Room for five candidates, or the message and three nearest ones.
constexpr int LinhasResultado = 5;

QLabel* CriaRotulo(const QString& texto, QWidget* janela, int pixels = 12) {
    auto* rotulo = new QLabel(texto, janela);
    rotulo->setFont(FonteJanela(pixels, true));
    return rotulo;
}

std::array<QString, 4> ComoLista(const TTermoCampos& termo) {
    return {termo.Anos, termo.Meses, termo.Dias, termo.DiasMulta};
}

TTermoCampos TextosDe(const std::array<TMaskEdit*, 4>& campos) {
    return {campos[0]->Text(), campos[1]->Text(), campos[2]->Text(), campos[3]->Text()};
}

// The engine reads views: the strings live as long as the search.
struct TTextosLidos {
    std::array<std::string, 4> Textos;
    explicit TTextosLidos(const TTermoCampos& termo) {
        const auto lista = ComoLista(termo);
        for (std::size_t i = 0; i < lista.size(); ++i)
            Textos[i] = lista[i].toStdString();
    }
    vereda::TTextosTermo Termo() const { return {Textos[0], Textos[1], Textos[2], Textos[3]}; }
};

} // namespace

TFormInverso::TFormInverso(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Cálculo inverso"));
    setFont(FonteJanela(11));
    DefineContextoAjuda(this, ContextoJanela);
    CriaCampos();
    CriaBotoes();
    Monta();
    DefineOrdemTab();
    DefineNomesAcessiveis();
    LigaEventos();
    padrao = TBotaoPadrao{Button1};
    padrao.Define(Button1); // Enter from any field calculates
}

void TFormInverso::CriaCampos() {
    Titulo = CriaRotulo(QStringLiteral("Qual operação leva a pena DE à pena PARA?"), this, 15);
    QPalette paleta = Titulo->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Titulo->setPalette(paleta);
    RotuloDe = CriaRotulo(QStringLiteral("&DE:"), this);
    RotuloPara = CriaRotulo(QStringLiteral("&PARA:"), this);
    for (std::size_t i = 0; i < De.size(); ++i) {
        for (auto [campos, rotulos] :
             {std::pair{&De, &RotulosDe}, std::pair{&Para, &RotulosPara}}) {
            auto* campo = new TMaskEdit(QString::fromUtf8(Mascaras[i]), this);
            campo->setFixedSize(Larguras[i], 21);
            DefineContextoAjuda(campo, ContextoInverso);
            (*campos)[i] = campo;
            (*rotulos)[i] = CriaRotulo(QString::fromUtf8(Unidades[i]), this);
            (*rotulos)[i]->setBuddy(campo);
        }
    }
    RotuloDe->setBuddy(De[0]);
    RotuloPara->setBuddy(Para[0]);

    RotuloResultado = CriaRotulo(QStringLiteral("Resultado:"), this);
    Resultado = new QPlainTextEdit(this);
    Resultado->setReadOnly(true);
    Resultado->setTabChangesFocus(true);
    Resultado->setFocusPolicy(Qt::ClickFocus); // like the main window's result: Tab passes it by
    Resultado->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The longest answer fits whole (five lines, none wider than the area): no scroll bars.
    Resultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Resultado->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every line whole, with the frame and the document's margin around them.
    const int margens =
        2 * (Resultado->frameWidth() + int(Resultado->document()->documentMargin()));
    const int linha = Resultado->fontMetrics().lineSpacing() + 1;
    Resultado->setFixedHeight(LinhasResultado * linha + margens);
    RotuloResultado->setBuddy(Resultado);
    DefineContextoAjuda(Resultado, ContextoInverso);
}

void TFormInverso::CriaBotoes() {
    const auto botao = [this](const char* legenda) {
        auto* b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setFont(FonteJanela(12, true));
        b->setMinimumWidth(72);
        DefineContextoAjuda(b, ContextoBotao);
        return b;
    };
    Button1 = botao("&Calcula");
    Button2 = botao("&Usar");
    Button3 = botao("&Fechar");
    Button2->setEnabled(false); // nothing to use before an exact answer
}

// Each row: its name, then each unit's label before its field, as in the main window.
void TFormInverso::Monta() {
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(10);
    const std::pair<QLabel*, std::pair<std::array<TMaskEdit*, 4>*, std::array<QLabel*, 4>*>>
        linhas[] = {{RotuloDe, {&De, &RotulosDe}}, {RotuloPara, {&Para, &RotulosPara}}};
    for (int linha = 0; linha < 2; ++linha) {
        const auto& [nome, controles] = linhas[linha];
        grade->addWidget(nome, linha, 0);
        for (int i = 0; i < 4; ++i) {
            grade->addWidget((*controles.second)[i], linha, 1 + 2 * i, Qt::AlignRight);
            grade->addWidget((*controles.first)[i], linha, 2 + 2 * i);
        }
    }
    // A gap between each field and the next unit's label, wider than the one that binds a
    // label to its field.
    grade->setColumnMinimumWidth(0, RotuloPara->sizeHint().width() + 10);
    for (int i = 1; i < 4; ++i)
        grade->setColumnMinimumWidth(1 + 2 * i, RotulosDe[i]->sizeHint().width() + 14);
    grade->setColumnStretch(9, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    botoes->addStretch(1);
    botoes->addWidget(Button3);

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
    QWidget* const ordem[] = {De[0],   De[1],   De[2],   De[3],   Para[0], Para[1],
                              Para[2], Para[3], Button1, Button2, Button3};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TFormInverso::DefineNomesAcessiveis() {
    for (std::size_t i = 0; i < De.size(); ++i) {
        const QString unidade = QString::fromUtf8(NomesUnidades[i]);
        De[i]->setAccessibleName(QStringLiteral("DE, ") + unidade);
        Para[i]->setAccessibleName(QStringLiteral("PARA, ") + unidade);
        RotulosDe[i]->setAccessibleName(QStringLiteral("Rótulo DE, ") + unidade);
        RotulosPara[i]->setAccessibleName(QStringLiteral("Rótulo PARA, ") + unidade);
    }
    const std::pair<QWidget*, const char*> nomes[] = {
        {Titulo, "Qual operação leva a pena DE à pena PARA?"},
        {RotuloDe, "Pena DE"},
        {RotuloPara, "Pena PARA"},
        {RotuloResultado, "Rótulo do resultado"},
        {Resultado, "Resultado do cálculo inverso"},
        {Button1, "Calcula"},
        {Button2, "Usar a melhor operação na janela principal"},
        {Button3, "Fechar"},
    };
    for (const auto& [controle, nome] : nomes)
        controle->setAccessibleName(QString::fromUtf8(nome));
    NomeiaRolagens(Resultado);
}

void TFormInverso::LigaEventos() {
    connect(Button1, &QPushButton::clicked, this, &TFormInverso::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormInverso::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
    for (const auto* linha : {&De, &Para})
        for (TMaskEdit* campo : *linha) {
            connect(campo, &TMaskEdit::KeyDown, this,
                    [this, campo](int tecla, Qt::KeyboardModifiers, bool repeticao) {
                        AjudaNaTecla(this, campo, tecla, repeticao);
                    });
            // An answer belongs to the terms it was found for.
            connect(campo, &QLineEdit::textChanged, this, &TFormInverso::EsqueceResposta);
        }
    // Escape closes from anywhere in the window, before a field would take it to undo its
    // typing: the answer shown would otherwise no longer match the fields.
    auto* fecha = new QAction(this);
    fecha->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(fecha);
    connect(fecha, &QAction::triggered, this, &QWidget::close);
}

void TFormInverso::Abre(const TTermoCampos& de, const TTermoCampos& para) {
    const auto textosDe = ComoLista(de), textosPara = ComoLista(para);
    for (std::size_t i = 0; i < De.size(); ++i) {
        De[i]->SetText(textosDe[i]);
        Para[i]->SetText(textosPara[i]);
    }
    Resultado->clear();
    EsqueceResposta();
    MostraJanela();
    De[0]->setFocus();
    De[0]->SelectAll();
}

// Centred on the screen the first time; afterwards the window reopens where it was left.
void TFormInverso::MostraJanela() {
    if (!jaMostrada) {
        adjustSize();
        const QRect tela =
            (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        move(tela.center() - rect().center());
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    jaMostrada = true;
}

void TFormInverso::keyPressEvent(QKeyEvent* evento) {
    if (!padrao.Executa(evento))
        QWidget::keyPressEvent(evento);
}

// Told once the window is hidden, so that the window that takes the focus back finds it gone.
void TFormInverso::closeEvent(QCloseEvent* evento) {
    QWidget::closeEvent(evento);
    if (!evento->isAccepted())
        return;
    hide();
    emit Fechada();
}

// The answer, one line each, shown and put on the clipboard as a whole.
void TFormInverso::MostraResposta(const QString& texto) {
    Resultado->setPlainText(texto);
    if (QClipboard* area = QGuiApplication::clipboard())
        area->setText(texto);
}

void TFormInverso::EsqueceResposta() {
    melhorOperacao.clear();
    Button2->setEnabled(false);
}

void TFormInverso::Button1Click() {
    const TTermoCampos de = TextosDe(De);
    const TTextosLidos lidosDe(de), lidosPara(TextosDe(Para));
    const vereda::TRespostaInversa resposta =
        vereda::CalculaInverso(lidosDe.Termo(), lidosPara.Termo());
    MostraResposta(QString::fromStdString(vereda::TextoInverso(resposta)));
    switch (resposta.Resultado) {
    case vereda::riRecusado: {
        const auto& linha = resposta.Linha == vereda::LinhaDe ? De : Para;
        TMaskEdit* campo = linha.at(std::min<std::size_t>(resposta.Recusa.Campo, 3));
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
    if (memoria)
        memoria->Registra(vereda::ItemDoInverso(resposta));
    deCalculado = de;
    melhorOperacao = QString::fromStdString(melhor);
    Button2->setEnabled(true);
}

void TFormInverso::Button2Click() {
    if (!melhorOperacao.isEmpty())
        emit Usou(deCalculado, melhorOperacao);
}
