#include "janela_principal.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <string_view>

#include "calendario.h"
#include "comum/acessivel.h"
#include "comum/ajuda.h"
#include "comum/area_transferencia.h"
#include "comum/contexto_ajuda.h"
#include "comum/fontes.h"
#include "comum/janela_ferramenta.h"
#include "comum/linha_pena.h"
#include "comum/padrao.h"
#include "recursos.h"
#include "rodape.h"
#include "sobre.h"

namespace {

const QString TextoCredito = QStringLiteral("Equipe Vereda");
const QString TextoBoasVindas =
    QString(23, u' ') + QStringLiteral("Bem vindo ao programa Vereda.exe. Para AJUDA, tecle F1.");

std::function<std::uint32_t()> relogioRodape = vereda::SementeDoRelogio;

QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace

void TForm1::DefineRelogio(std::function<std::uint32_t()> relogio) {
    relogioRodape = relogio ? std::move(relogio) : vereda::SementeDoRelogio;
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vereda"));
    setFont(FonteJanela(11));
    DefineContextoAjuda(this, ContextoJanela);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Area"));
    setCentralWidget(area);
    CriaRotulos(area);
    CriaCampos(area);
    CriaBotoes(area);
    CriaRodape();
    CriaMenu();
    LigaEventos();
    DefineNomesAcessiveis();
    padrao = TBotaoPadrao{Button1, Button2}; // only these two are ever the default
    PoliticaEnter(TMomentoEnter::Abertura);
    resize(552, menuBar()->sizeHint().height() + 352 + 19);
}

// The application's focus signal would otherwise reach AtualizaCopiar while the QWidget
// part is tearing the window down, after this part is gone.
TForm1::~TForm1() {
    disconnect(qApp, nullptr, this, nullptr);
}

void TForm1::CriaRotulos(QWidget* area) {
    const QColor marinho(0, 0, 128), azul(0, 0, 255);
    struct TRotulo {
        QLabel* TForm1::*membro;
        const char* texto;
        int x, y, pixels;
        QColor cor;
    };
    const TRotulo rotulos[] = {
        {&TForm1::Label1, "Programa para cálculo de penas criminais", 78, 39, 15, marinho},
        {&TForm1::Label2, "Resultado:", 33, 241, 15, azul},
        {&TForm1::Label3, "Pena corporal  ANOS:", 13, 111, 12, {}},
        {&TForm1::Label4, "MESES:", 208, 111, 12, {}},
        {&TForm1::Label5, "DIAS:", 325, 111, 12, {}},
        {&TForm1::Label6, "DIAS-MULTA:", 46, 150, 12, {}},
        {&TForm1::Label7, "OPERAÇÃO (ex.: + 1/6):", 208, 150, 12, {}},
    };
    for (const auto& r : rotulos) {
        auto* rotulo = new QLabel(QString::fromUtf8(r.texto), area);
        rotulo->setFont(FonteJanela(r.pixels, true));
        if (r.cor.isValid()) {
            QPalette paleta = rotulo->palette();
            paleta.setColor(QPalette::WindowText, r.cor);
            rotulo->setPalette(paleta);
        }
        rotulo->move(r.x, r.y);
        rotulo->adjustSize();
        this->*r.membro = rotulo;
    }
    DefineContextoAjuda(Label1, ContextoJanela);
}

void TForm1::CriaCampos(QWidget* area) {
    const TFonteDaAplicacao soAFaceDaJanela(font());
    Edit1 = new QLineEdit(TextoCredito, area);
    Edit1->setGeometry(137, 65, 163, 20);
    Edit1->setFrame(false);
    Edit1->setFont(FonteJanela(15, true));
    Edit1->setEnabled(false);
    Edit1->setFocusPolicy(Qt::NoFocus);
    QPalette paleta = Edit1->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::Base, paleta.color(grupo, QPalette::Button));
    Edit1->setPalette(paleta);
    DefineContextoAjuda(Edit1, ContextoJanela);

    Edit2 = new TEdit(area);
    Edit2->setGeometry(137, 241, 273, 21);
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::ClickFocus); // the mouse can select in it; Tab passes it by
    DestacaSelecaoDoResultado();
    DefineContextoAjuda(Edit2, ContextoResultado);

    struct TCampoMascara {
        TMaskEdit* TForm1::*membro;
        std::string_view mascara;
        int x, y, largura;
    };
    const TCampoMascara campos[] = {
        // The pena's four fields take their masks and widths from the one table of them.
        {&TForm1::MaskEdit1, CamposPena[0].Motor.Mascara, 143, 104, CamposPena[0].Largura},
        {&TForm1::MaskEdit2, CamposPena[1].Motor.Mascara, 267, 104, CamposPena[1].Largura},
        {&TForm1::MaskEdit3, CamposPena[2].Motor.Mascara, 377, 104, CamposPena[2].Largura},
        {&TForm1::MaskEdit4, CamposPena[3].Motor.Mascara, 143, 143, CamposPena[3].Largura},
        {&TForm1::MaskEdit5, vereda::MascaraOperacao, 358, 143, 52},
    };
    for (const auto& c : campos) {
        auto* campo = new TMaskEdit(Utf8(c.mascara), area);
        campo->setGeometry(c.x, c.y, c.largura, 21);
        DefineContextoAjuda(campo, ContextoCampo);
        this->*c.membro = campo;
    }
    DefineSecaoAjuda(MaskEdit5, QStringLiteral("operacoes"));
}

void TForm1::CriaBotoes(QWidget* area) {
    struct TBotao {
        QPushButton* TForm1::*membro;
        const char* legenda;
        int x, y, largura;
    };
    const TBotao botoes[] = {
        {&TForm1::Button1, "&Calcula", 33, 176, 60},
        {&TForm1::Button2, "Continua o &mesmo cálculo", 117, 176, 170},
        {&TForm1::Button3, "&Novo cálculo", 319, 176, 91},
        {&TForm1::Button4, "&Volta", 33, 208, 60},
        {&TForm1::Button5, "Ca&lendário", 176, 208, 85},
        {&TForm1::Button6, "&Sai", 351, 208, 61},
    };
    for (const auto& b : botoes) {
        auto* botao = new QPushButton(QString::fromUtf8(b.legenda), area);
        botao->setGeometry(b.x, b.y, b.largura, 20);
        botao->setFont(FonteJanela(12, true));
        DefineContextoAjuda(botao, ContextoBotao);
        this->*b.membro = botao;
    }
    // "&Sai" and the menu's "&Sair" both show S: a shortcut with two claimants fires
    // neither in Qt, so the menu alone takes Alt+S; both end the program.
    Button6->setShortcut(QKeySequence());

    QWidget* ordem[] = {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5, Button1,
                        Button2,   Button3,   Button4,   Button5,   Button6};
    for (std::size_t i = 0; i + 1 < std::size(ordem); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
}

void TForm1::CriaRodape() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setFixedHeight(19);
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1->setAutoFillBackground(true);
    TextoRodape = new QLabel(TextoBoasVindas, StatusBar1);
    StatusBar1->addWidget(TextoRodape, 1);
    setStatusBar(StatusBar1);
    DefineContextoAjuda(StatusBar1, ContextoJanela);
    StatusBar1->installEventFilter(this);
    TextoRodape->installEventFilter(this);
}

void TForm1::CriaMenu() {
    ImageList1 = {vereda::Icone(vereda::ImagemCopiar()), vereda::Icone(vereda::ImagemAjuda())};
    const QIcon& copiar = ImageList1[0];
    const QIcon& ajuda = ImageList1[1];
    // Plain Qt gives menu captions no automatic accelerators: each letter is set here.
    ProgramaSai = menuBar()->addAction(QStringLiteral("&Sair"));
    ProgramaSai->setStatusTip(QStringLiteral("Sai do programa"));

    QMenu* editar = menuBar()->addMenu(QStringLiteral("&Editar"));
    EditCopy1 = editar->addAction(copiar, QStringLiteral("&Copiar"));
    EditCopy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    EditCopy1->setToolTip(QStringLiteral("Copia (Ctrl C)"));
    EditCopy1->setEnabled(false);

    CriaMenuFerramentas();

    QMenu* menuAjuda = menuBar()->addMenu(QStringLiteral("&Ajuda"));
    DefineContextoAjuda(menuAjuda, ContextoJanela);
    HelpContents = menuAjuda->addAction(ajuda, QStringLiteral("&Conteúdo"));
    HelpContents->setToolTip(QStringLiteral("Mostra a Ajuda"));
    DefineContextoAjuda(HelpContents, ContextoJanela);
    menuAjuda->addSeparator();
    HelpAbout = menuAjuda->addAction(QStringLiteral("&Sobre..."));
    DefineContextoAjuda(HelpAbout, ContextoJanela);
}

// The tools, between Editar and Ajuda, one item per registration (ferramentas.cpp).
void TForm1::CriaMenuFerramentas() {
    Ferramentas = menuBar()->addMenu(QStringLiteral("&Ferramentas"));
    DefineContextoAjuda(Ferramentas, ContextoJanela);
    for (TFerramentas::TItem& item : ferramentas.Itens()) {
        const TFerramenta& registro = *item.Registro;
        item.Acao = Ferramentas->addAction(QString::fromUtf8(registro.Legenda));
        item.Acao->setShortcut(QKeySequence(registro.Atalho));
        if (*registro.Dica)
            item.Acao->setToolTip(QString::fromUtf8(registro.Dica));
        connect(item.Acao, &QAction::triggered, this, [this, &item] { AbreFerramenta(item); });
    }
}

void TForm1::LigaEventos() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    for (TMaskEdit* campo : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5}) {
        connect(campo, &TMaskEdit::Click, this, &TForm1::CursorIniciaExecute);
        connect(campo, &TMaskEdit::KeyDown, this, &TForm1::FormKeyDown);
        connect(campo, &QLineEdit::selectionChanged, this, &TForm1::AtualizaCopiar);
    }
    connect(Edit2, &TEdit::DblClick, this, &TForm1::CursorIniciaExecute);
    connect(Edit2, &TEdit::KeyDown, this, &TForm1::FormKeyDown);
    connect(Edit2, &QLineEdit::selectionChanged, this, &TForm1::AtualizaCopiar);
    connect(qApp, &QApplication::focusChanged, this, &TForm1::AtualizaCopiar);
    connect(qApp, &QApplication::focusChanged, this, &TForm1::DestacaSelecaoDoResultado);

    connect(ProgramaSai, &QAction::triggered, this, &TForm1::ProgramaSaiExecute);
    connect(EditCopy1, &QAction::triggered, this, &TForm1::CopiaSelecao);
    connect(HelpContents, &QAction::triggered, this, &TForm1::HelpContentsExecute);
    connect(HelpAbout, &QAction::triggered, this, &TForm1::HelpAboutExecute);
}

// Screen readers say each field by the name its label gives it, and hear the label as the
// field's label. The buttons and menu items are named by their captions.
void TForm1::DefineNomesAcessiveis() {
    NomeiaCampo(MaskEdit1, QStringLiteral("Anos"), Label3);
    NomeiaCampo(MaskEdit2, QStringLiteral("Meses"), Label4);
    NomeiaCampo(MaskEdit3, QStringLiteral("Dias"), Label5);
    NomeiaCampo(MaskEdit4, QStringLiteral("Dias-multa"), Label6);
    NomeiaCampo(MaskEdit5, QStringLiteral("Operação"), Label7);
    MaskEdit5->setAccessibleDescription(QStringLiteral("Por exemplo: + 1/6"));
    NomeiaCampo(Edit2, QStringLiteral("Resultado"), Label2);
    Edit1->setAccessibleName(QStringLiteral("Créditos"));
    // A menu that opens is named after its item on the menu bar.
    for (QAction* item : menuBar()->actions())
        if (QMenu* menu = item->menu())
            menu->setAccessibleName(QString(item->text()).remove(QLatin1Char('&')));
}

void TForm1::LigaJanelas(TFabricaSobre sobre, TFabricaCalendario calendario) {
    fabricaSobre = std::move(sobre);
    fabricaCalendario = std::move(calendario);
}

TForm3* TForm1::Calendario() {
    if (form3 || !fabricaCalendario)
        return form3;
    form3 = fabricaCalendario();
    if (!form3)
        return form3;
    form3->DefineMemoria(&Memoria);
    ferramentas.DaAtalhosGerais(*form3);
    connect(form3, &TForm3::Saiu, this, [this] {
        activateWindow();
        MaskEdit1->setFocus();
        PoliticaEnter(TMomentoEnter::CalendarioFechado);
    });
    return form3;
}

// Like every field of the window the result shows its selection only while it has the
// focus; Qt would draw it whenever the window is active.
void TForm1::DestacaSelecaoDoResultado() {
    QPalette paleta = QApplication::palette(Edit2);
    if (!Edit2->hasFocus())
        for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
            paleta.setColor(grupo, QPalette::Highlight, paleta.color(grupo, QPalette::Base));
            paleta.setColor(grupo, QPalette::HighlightedText, paleta.color(grupo, QPalette::Text));
        }
    Edit2->setPalette(paleta);
}

// The standard copy action is enabled only while an edit field has the focus and
// something selected. The menu bar takes the focus only for a moment (Alt, or a menu's
// letter): meanwhile Copiar works on the field that had it, which keeps its selection.
void TForm1::AtualizaCopiar() {
    QWidget* foco = QApplication::focusWidget();
    if (foco != menuBar() && !qobject_cast<QMenu*>(foco)) {
        auto* campo = qobject_cast<QLineEdit*>(foco);
        campoDaCopia = campo && campo->window() == this ? campo : nullptr;
    }
    EditCopy1->setEnabled(campoDaCopia && campoDaCopia->hasSelectedText());
}

void TForm1::CopiaSelecao() {
    if (campoDaCopia && campoDaCopia->hasSelectedText())
        campoDaCopia->copy();
}

// What Enter presses from a field, in one place. A focused button always takes Enter itself;
// otherwise the default does, and only Calcula or Continua is ever the default:
// - at start-up, Calcula;
// - after a successful Calcula, Continua o mesmo cálculo, so that Enter carries the result
//   back and a second Enter calculates again; a refused Calcula leaves the choice alone;
// - after Continua, Novo cálculo and Volta, which prepare the fields for an operation,
//   Calcula;
// - when the calendar opens, and when its Sair brings the focus back, Calcula;
// - when the inverse calculation hands an operation over, Calcula.
void TForm1::PoliticaEnter(TMomentoEnter momento) {
    switch (momento) {
    case TMomentoEnter::CalculoAceito:
        padrao.Define(Button2);
        return;
    case TMomentoEnter::Abertura:
    case TMomentoEnter::CamposPreparados:
    case TMomentoEnter::CalendarioAberto:
    case TMomentoEnter::CalendarioFechado:
    case TMomentoEnter::OperacaoRecebida:
        padrao.Define(Button1);
        return;
    }
}

// The status bar shows the program's own lines only: the hints that menu items carry are not
// displayed, so that the line a calculation drew stays while the pointer crosses the menu.
bool TForm1::event(QEvent* evento) {
    if (evento->type() == QEvent::StatusTip) {
        evento->accept();
        return true;
    }
    return QMainWindow::event(evento);
}

void TForm1::keyPressEvent(QKeyEvent* evento) {
    if (!padrao.Executa(evento))
        QMainWindow::keyPressEvent(evento);
}

void TForm1::closeEvent(QCloseEvent* evento) {
    if (AntesDeFechar && !AntesDeFechar()) {
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
    if (evento->isAccepted())
        emit Fechada();
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    const bool noRodape = objeto == StatusBar1 || objeto == TextoRodape;
    if (noRodape && evento->type() == QEvent::MouseButtonRelease)
        PedeAjudaDoRodape();
    return QMainWindow::eventFilter(objeto, evento);
}

void TForm1::SorteiaRodape() {
    const auto sorteio = vereda::SorteiaRodape(relogioRodape);
    const QColor textos[] = {QColor(0, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0)};
    const QColor fundos[] = {QColor(192, 192, 192), QColor(255, 255, 255),
                             QApplication::palette().color(QPalette::Base),
                             QApplication::palette("QMenu").color(QPalette::Window)};
    QPalette letra = TextoRodape->palette();
    letra.setColor(QPalette::WindowText, textos[sorteio.CorTexto]);
    TextoRodape->setPalette(letra);
    QPalette fundo = StatusBar1->palette();
    fundo.setColor(QPalette::Window, fundos[sorteio.CorFundo]);
    StatusBar1->setPalette(fundo);
    const auto linha = vereda::LinhasRodape[sorteio.Linha];
    TextoRodape->setText(QString::fromUtf8(linha.data(), static_cast<qsizetype>(linha.size())));
}

// Shows a result or message in Edit2, selected, and puts it on the clipboard. The selection
// ends at the start, so that a text wider than the field shows its beginning.
void TForm1::MostraNoResultado(const QString& texto) {
    const QString antes = Edit2->text();
    Edit2->setText(texto);
    Edit2->setSelection(int(texto.size()), -int(texto.size()));
    PoeNaAreaDeTransferencia(Edit2->selectedText());
    AnunciaTexto(Edit2, antes);
}

TMaskEdit* TForm1::CampoDe(vereda::TCampo campo) const {
    switch (campo) {
    case vereda::CampoMeses:
        return MaskEdit2;
    case vereda::CampoDias:
        return MaskEdit3;
    case vereda::CampoDiasMulta:
        return MaskEdit4;
    case vereda::CampoOperacao:
        return MaskEdit5;
    case vereda::CampoAnos:
        break;
    }
    return MaskEdit1;
}

void TForm1::Button1Click() {
    Edit2->clear();
    SorteiaRodape();
    Edit1->setText(TextoCredito);
    const auto resposta =
        vereda::Calcula(Calculo, MaskEdit1->Text().toStdString(), MaskEdit2->Text().toStdString(),
                        MaskEdit3->Text().toStdString(), MaskEdit4->Text().toStdString(),
                        MaskEdit5->Text().toStdString());
    Memoria.Registra(vereda::TPassoMemoria{{}, Calculo, resposta}); // a refusal is not a step
    MostraNoResultado(QString::fromStdString(resposta.Texto));
    if (!resposta.Sucesso) {
        TMaskEdit* campo = CampoDe(resposta.Campo);
        campo->setFocus();
        campo->SelectAll();
        return;
    }
    PoliticaEnter(TMomentoEnter::CalculoAceito);
}

void TForm1::PoeNoCampo(TMaskEdit* campo, const std::string& texto) {
    campo->SetText(ZeroEmBranco(texto));
}

void TForm1::PreparaNovaOperacao() {
    MaskEdit5->Clear();
    Edit2->clear();
    MaskEdit5->setFocus();
    MaskEdit5->SelectAll();
    PoliticaEnter(TMomentoEnter::CamposPreparados);
}

void TForm1::Button2Click() {
    Edit1->setText(TextoCredito);
    if (const auto recusa = vereda::PreparaContinuacao(Calculo)) {
        const QString antes = Edit2->text();
        Edit2->setText(Texto(vereda::TextoRecusa(*recusa)));
        Edit2->setCursorPosition(0); // wider than the field: its beginning shows
        AnunciaTexto(Edit2, antes);
        return;
    }
    const std::pair<const std::string*, TMaskEdit*> destinos[] = {
        {&Calculo.ResAnos, MaskEdit1},
        {&Calculo.ResMeses, MaskEdit2},
        {&Calculo.ResDias, MaskEdit3},
        {&Calculo.ResDiasMulta, MaskEdit4}};
    for (const auto& [texto, campo] : destinos)
        PoeNoCampo(campo, *texto);
    PreparaNovaOperacao();
}

void TForm1::Button3Click() {
    Edit1->setText(TextoCredito);
    for (TMaskEdit* campo : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5})
        campo->Clear();
    Edit2->clear();
    MaskEdit1->setFocus();
    MaskEdit1->SelectAll();
    PoliticaEnter(TMomentoEnter::CamposPreparados);
    Memoria.NovoCalculo();
}

void TForm1::Button4Click() {
    Edit1->setText(TextoCredito);
    std::pair<std::string*, TMaskEdit*> origens[] = {{&Calculo.TextoAnos, MaskEdit1},
                                                     {&Calculo.TextoMeses, MaskEdit2},
                                                     {&Calculo.TextoDias, MaskEdit3},
                                                     {&Calculo.TextoDiasMulta, MaskEdit4}};
    // The record keeps the blank that the field shows for a zero.
    for (auto& [texto, campo] : origens) {
        const QString mostrado = ZeroEmBranco(*texto);
        if (mostrado.isEmpty())
            texto->clear();
        campo->SetText(mostrado);
    }
    PreparaNovaOperacao();
}

void TForm1::Button5Click() {
    TForm3* calendario = Calendario();
    if (!calendario)
        return;
    calendario->Abre();
    PoliticaEnter(TMomentoEnter::CalendarioAberto);
    calendario->CalculaPadrao();
}

void TForm1::Button6Click() {
    close();
}

void TForm1::ProgramaSaiExecute() {
    close();
}

// A click in a masked field puts every field's caret back on its first position; the
// field itself then shows the one-character caret there.
void TForm1::CursorIniciaExecute() {
    for (TMaskEdit* campo : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5})
        campo->CaretInicio();
    Edit2->selectAll();
}

void TForm1::FormKeyDown(int tecla, Qt::KeyboardModifiers, bool repeticao) {
    AjudaNaTecla(this, sender(), tecla, repeticao);
}

void TForm1::HelpContentsExecute() {
    LancaAjuda(this);
}

// The status bar asks the toolkit's help for the window's context, which finds no help
// file and shows nothing.
void TForm1::PedeAjudaDoRodape() {
    vereda::PedeAjudaContexto(ContextoJanela);
}

// What a tool window may take when it opens: the pena in the fields as they stand, and the last
// result written as Continua would carry it back (every text empty without a result). Where
// the window first opens, it should hide OPERAÇÃO and the result least of all. The tool
// window whose shortcut opened it, else this one, gets the focus back on its closing.
TAbertura TForm1::Abertura() {
    QWidget* ativa = QApplication::activeWindow();
    QWidget* origem = qobject_cast<TJanelaFerramenta*>(ativa) && ativa->isVisible() ? ativa : this;
    const auto resultado = [](const std::string& texto) {
        return ZeroEmBranco(vereda::NormalizaCampo(texto).Texto);
    };
    TAbertura abertura{{MaskEdit1->Text(), MaskEdit2->Text(), MaskEdit3->Text(), MaskEdit4->Text()},
                       {resultado(Calculo.ResAnos), resultado(Calculo.ResMeses),
                        resultado(Calculo.ResDias), resultado(Calculo.ResDiasMulta)},
                       frameGeometry(),
                       {},
                       origem};
    const auto naTela = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint()), w->size()); };
    for (const QWidget* campo : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4})
        abertura.Zonas.push_back({naTela(campo), 1});
    for (const QWidget* campo : std::initializer_list<const QWidget*>{MaskEdit5, Edit2})
        abertura.Zonas.push_back({naTela(campo), 8});
    return abertura;
}

void TForm1::AbreFerramenta(TFerramentas::TItem& item) {
    if (TJanelaFerramenta* janela = item.Janela.Obtem())
        janela->Abre(Abertura());
}

// The operation found, for the term it was found for: a Calcula here then gives PARA. The
// fields take the term position by position (the masks are the same); an operation without a
// sign leaves the sign's position blank, which the mask would otherwise give to its first digit.
void TForm1::UsaOperacao(const TTextosPena& de, const QString& operacao) {
    Edit1->setText(TextoCredito);
    const std::pair<TMaskEdit*, const QString*> destinos[] = {{MaskEdit1, &de.Anos},
                                                              {MaskEdit2, &de.Meses},
                                                              {MaskEdit3, &de.Dias},
                                                              {MaskEdit4, &de.DiasMulta}};
    for (const auto& [campo, texto] : destinos)
        campo->SetText(*texto);
    const bool semSinal = !operacao.isEmpty() && operacao.front().isDigit();
    MaskEdit5->SetText(semSinal ? QLatin1Char(' ') + operacao : operacao);
    Edit2->clear();
    activateWindow();
    raise();
    MaskEdit5->setFocus();
    MaskEdit5->SelectAll();
    PoliticaEnter(TMomentoEnter::OperacaoRecebida);
}

void TForm1::HelpAboutExecute() {
    if (TAboutBox* aboutBox = fabricaSobre ? fabricaSobre() : nullptr)
        aboutBox->exec();
}
