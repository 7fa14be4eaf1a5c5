#include "memoria_janela.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "caso/limites_caso.h"
#include "comum/acessivel.h"
#include "comum/aplicacao.h"
#include "comum/area_transferencia.h"
#include "comum/fontes.h"
#include "comum/memoria.h"
#include "comum/traducao.h"
#include "impressao.h"
#include "vereda_config.h"

namespace {

const QString Titulo = QStringLiteral("Memória de cálculo");

QString ParaQString(const std::string& texto) {
    return QString::fromStdString(texto);
}

// The sentences are padded for a fixed-width face; the memory keeps that alignment.
QFont FonteFixa(qreal pontos) {
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPointSizeF(pontos);
    return fonte;
}

QFont FonteNegrito(QFont fonte) {
    fonte.setBold(true);
    return fonte;
}

QPushButton* BotaoNomeado(const QString& legenda, const QString& nomeAcessivel, QWidget* janela) {
    auto* botao = new QPushButton(legenda, janela);
    botao->setFont(FonteJanela(12, true));
    botao->setAccessibleName(nomeAcessivel);
    return botao;
}

// ---- paper ----------------------------------------------------------------

QString Rodape() {
    return QStringLiteral("Vereda, versão %1 BETA — %2")
        .arg(QStringLiteral(VEREDA_VERSAO), TituloAplicacao());
}

QString MomentoDaImpressao(const QDateTime& momento) {
    return QStringLiteral("Impresso em %1 às %2")
        .arg(momento.toString(QStringLiteral("dd/MM/yyyy")),
             momento.toString(QStringLiteral("HH:mm")));
}

void Acrescenta(QTextCursor& cursor, const QString& texto, const QFont& fonte, qreal espacoAntes) {
    QTextBlockFormat bloco;
    bloco.setTopMargin(espacoAntes);
    QTextCharFormat letra;
    letra.setFont(fonte);
    if (cursor.position() > 0)
        cursor.insertBlock(bloco, letra);
    else
        cursor.setBlockFormat(bloco);
    cursor.insertText(texto, letra);
}

// Fonts are in points: the layout scales them to the paper's resolution.
void MontaDocumento(QTextDocument& documento, const vereda::TMemoria& memoria,
                    const QDateTime& momento) {
    const QFont fonteTitulo = FonteNegrito(QFont(QStringLiteral("Sans Serif"), 16));
    const QFont fonteMomento(QStringLiteral("Sans Serif"), 9);
    const QFont fonteSecao = FonteNegrito(QFont(QStringLiteral("Sans Serif"), 12));
    const QFont fonteLinha = FonteFixa(9); // some 90 characters a line on A4
    QTextCursor cursor(&documento);
    Acrescenta(cursor, Titulo, fonteTitulo, 0);
    Acrescenta(cursor, MomentoDaImpressao(momento), fonteMomento, 0);
    // The case the memory belongs to, when named, under the title of every printed copy.
    const QFont fonteCaso(QStringLiteral("Sans Serif"), 11);
    if (!memoria.Processo().empty())
        Acrescenta(cursor, QStringLiteral("Processo nº ") + ParaQString(memoria.Processo()),
                   fonteCaso, 0);
    if (!memoria.Nome().empty())
        Acrescenta(cursor, QStringLiteral("Nome: ") + ParaQString(memoria.Nome()), fonteCaso, 0);
    // The layout scales a block's margins from 96 dots an inch to the paper's resolution: the
    // blank line before each section is given in those units, so that a 1200-dpi printer and
    // a 300-dpi file leave the same gap.
    QPaintDevice* folha = documento.documentLayout()->paintDevice();
    const qreal linha = QFontMetricsF(fonteLinha, folha).height() * 96 / folha->logicalDpiY();
    for (const vereda::TSecaoMemoria& secao : memoria.Secoes()) {
        Acrescenta(cursor, ParaQString(secao.Titulo), fonteSecao, linha);
        for (const std::string& texto : secao.Linhas)
            Acrescenta(cursor, ParaQString(texto), fonteLinha, 0);
    }
}

void DesenhaRodape(QPainter& pintor, const QRectF& area, int pagina, int paginas) {
    pintor.save();
    pintor.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    pintor.drawText(area, Qt::AlignLeft | Qt::AlignBottom, Rodape());
    pintor.drawText(area, Qt::AlignRight | Qt::AlignBottom,
                    QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas));
    pintor.restore();
}

// ---- printing ------------------------------------------------------------------

// Loaded once, on the first Imprimir; the library stays loaded until the program ends.
TImprime CarregaImpressao() {
    static const TImprime imprime = [] {
        const QDir programa(QCoreApplication::applicationDirPath());
        QStringList lugares{programa.path()};
#ifdef VEREDA_MODULOS_INSTALADOS
        lugares << programa.filePath(QStringLiteral(VEREDA_MODULOS_INSTALADOS));
#endif
#ifdef VEREDA_MODULOS_CONSTRUCAO
        lugares << QStringLiteral(VEREDA_MODULOS_CONSTRUCAO);
#endif
        for (const QString& lugar : lugares) {
            QLibrary modulo(QDir(lugar).filePath(QLatin1String(ModuloImpressao)));
            if (const auto funcao = modulo.resolve(FuncaoImprime))
                return reinterpret_cast<TImprime>(funcao);
        }
        return TImprime{nullptr};
    }();
    return imprime;
}

} // namespace

void DesenhaMemoria(const vereda::TMemoria& memoria, QPagedPaintDevice& folha,
                    const QDateTime& momento) {
    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&folha);
    MontaDocumento(documento, memoria, momento);
    QPainter pintor(&folha);
    if (!pintor.isActive())
        return;
    const QRectF area(0, 0, folha.width(), folha.height());
    const qreal rodape = QFontMetricsF(QFont(QStringLiteral("Sans Serif"), 8), &folha).height();
    const QSizeF pagina(area.width(), area.height() - 2 * rodape);
    documento.setPageSize(pagina);
    const int paginas = documento.pageCount();
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            folha.newPage();
        const QRectF trecho(QPointF(0, i * pagina.height()), pagina);
        pintor.save();
        pintor.translate(0, -trecho.top());
        documento.drawContents(&pintor, trecho);
        pintor.restore();
        DesenhaRodape(pintor, area, i + 1, paginas);
    }
}

QPageLayout FolhaDaMemoria() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 15),
                       QPageLayout::Millimeter);
}

bool GravaPdfDaMemoria(const vereda::TMemoria& memoria, const QString& arquivo,
                       const QDateTime& momento) {
    QPdfWriter pdf(arquivo);
    if (!pdf.setPageLayout(FolhaDaMemoria()))
        return false;
    pdf.setResolution(300);
    pdf.setTitle(Titulo);
    pdf.setCreator(QStringLiteral("Vereda %1").arg(QStringLiteral(VEREDA_VERSAO)));
    {
        QPainter teste(&pdf); // opens the file: a name that cannot be written fails here
        if (!teste.isActive())
            return false;
    }
    DesenhaMemoria(memoria, pdf, momento);
    return true;
}

// ---- the window ---------------------------------------------------------------

TFormMemoria::TFormMemoria(vereda::TMemoria& memoria)
    : TJanelaFerramenta(Titulo, QStringLiteral("memoria")), memoria(memoria) {
    setFont(FonteJanela(12));
    resize(720, 520);
    CriaControles();
    LigaEventos();
    Atualiza();
    ouvinte = memoria.AoMudar([this] { Atualiza(); });
}

TFormMemoria::~TFormMemoria() {
    memoria.DeixaDeAvisar(ouvinte);
}

void TFormMemoria::CriaControles() {
    Texto = new QPlainTextEdit(this);
    Texto->setReadOnly(true);
    // Read-only, but the keyboard can move in the text and select part of it.
    Texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Texto->setTabChangesFocus(true);
    Texto->setUndoRedoEnabled(false);
    Texto->setFont(FonteFixa(10));
    Texto->setPlaceholderText(
        QStringLiteral("Nenhum cálculo nesta sessão. Cada resultado aparece aqui."));
    Texto->setAccessibleName(QStringLiteral("Texto da memória de cálculo"));
    NomeiaRolagens(Texto);

    BotaoCopiar = BotaoNomeado(QStringLiteral("&Copiar"), QStringLiteral("Copiar a memória"), this);
    BotaoImprimir =
        BotaoNomeado(QStringLiteral("&Imprimir..."), QStringLiteral("Imprimir a memória"), this);
    BotaoPdf = BotaoNomeado(QStringLiteral("Salvar &PDF..."),
                            QStringLiteral("Salvar a memória em PDF"), this);
    BotaoRemover = BotaoNomeado(QStringLiteral("&Remover cálculo"),
                                QStringLiteral("Remover o cálculo do cursor"), this);
    BotaoLimpar = BotaoNomeado(QStringLiteral("&Limpar"), QStringLiteral("Limpar a memória"), this);
    BotaoFechar = BotaoNomeado(QStringLiteral("&Fechar"), QStringLiteral("Fechar a janela"), this);

    auto* botoes = new QHBoxLayout;
    for (QPushButton* botao : {BotaoCopiar, BotaoImprimir, BotaoPdf, BotaoRemover, BotaoLimpar})
        botoes->addWidget(botao);
    botoes->addStretch(1);
    botoes->addWidget(BotaoFechar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 2);
    layout->addLayout(CriaIdentificacao());
    layout->addWidget(Texto, 1);
    layout->addLayout(botoes);
    layout->addWidget(LinhaStatus());
}

// "Processo nº" and "Nome": the case's, kept by the memory and saved with the case.
QLayout* TFormMemoria::CriaIdentificacao() {
    const auto campo = [this](const QString& nome) {
        auto* c = new QLineEdit(this);
        c->setMaxLength(int(vereda::MaximoTextoCaso));
        c->setAccessibleName(nome);
        connect(c, &QLineEdit::textChanged, this, [this] {
            memoria.DefineIdentificacao(CampoProcesso->text().toStdString(),
                                        CampoNome->text().toStdString());
        });
        return c;
    };
    CampoProcesso = campo(QStringLiteral("Processo nº"));
    CampoNome = campo(QStringLiteral("Nome"));
    auto* linha = new QHBoxLayout;
    const auto rotulo = [this, linha](const QString& texto, QLineEdit* c, int peso) {
        auto* r = new QLabel(texto, this);
        r->setBuddy(c);
        linha->addWidget(r);
        linha->addWidget(c, peso);
    };
    rotulo(QStringLiteral("Pr&ocesso nº"), CampoProcesso, 2);
    rotulo(QStringLiteral("&Nome"), CampoNome, 3);
    return linha;
}

// The fields follow the memory when a case puts its own; what the user types stays.
void TFormMemoria::MostraIdentificacao() {
    const QString processo = QString::fromStdString(memoria.Processo());
    const QString nome = QString::fromStdString(memoria.Nome());
    if (CampoProcesso->text() != processo)
        CampoProcesso->setText(processo);
    if (CampoNome->text() != nome)
        CampoNome->setText(nome);
}

void TFormMemoria::LigaEventos() {
    connect(BotaoCopiar, &QPushButton::clicked, this, &TFormMemoria::CopiarClick);
    connect(BotaoImprimir, &QPushButton::clicked, this, &TFormMemoria::ImprimirClick);
    connect(BotaoPdf, &QPushButton::clicked, this, &TFormMemoria::SalvarPdfClick);
    connect(BotaoLimpar, &QPushButton::clicked, this, &TFormMemoria::LimparClick);
    connect(BotaoRemover, &QPushButton::clicked, this, &TFormMemoria::RemoverClick);
    LigaFechar(BotaoFechar);
    // Delete and Ctrl+Z anywhere in the window: the text is read-only and keeps no undo of
    // its own.
    const std::pair<QKeySequence, void (TFormMemoria::*)()> teclas[] = {
        {QKeySequence(Qt::Key_Delete), &TFormMemoria::RemoverClick},
        {QKeySequence::Undo, &TFormMemoria::DesfazerClick},
    };
    for (const auto& [tecla, acao] : teclas) {
        auto* atalho = new QAction(this);
        atalho->setShortcut(tecla);
        addAction(atalho);
        connect(atalho, &QAction::triggered, this, acao);
    }
    connect(Texto, &QPlainTextEdit::cursorPositionChanged, this,
            &TFormMemoria::DestacaCalculoDoCursor);
    // What was removed can be put back only while the window that removed it is open.
    connect(this, &TJanelaFerramenta::Fechada, this, [this] { memoria.EsqueceRemocoes(); });
}

void TFormMemoria::PrimeiroFoco() {
    if (desatualizada)
        Atualiza();
    Texto->setFocus();
}

// The text is the model's plain text, so that what the window shows, what Copiar gives and
// what a selection copies agree; only the headings are set in bold. The cursor goes to the
// latest cálculo, the one a trial run just wrote, with the text's end in view when it fits.
// A hidden window is brought up to date when it is shown again.
void TFormMemoria::Atualiza() {
    MostraIdentificacao();
    for (QPushButton* botao : {BotaoCopiar, BotaoImprimir, BotaoPdf, BotaoRemover, BotaoLimpar})
        botao->setEnabled(!memoria.Vazia());
    desatualizada = !isVisible();
    if (desatualizada)
        return;
    const std::vector<vereda::TSecaoMemoria> secoes = memoria.Secoes();
    // Qt gives the whole new text the format at the cursor, which may stand on a heading.
    Texto->setCurrentCharFormat(QTextCharFormat());
    Texto->setPlainText(ParaQString(vereda::TextoPlanoDaMemoria(secoes)));
    DestacaTitulos(secoes);
    Texto->moveCursor(QTextCursor::End);
    Texto->ensureCursorVisible();
    if (!memoria.Vazia())
        PoeCursorNoCalculo(memoria.Grupos().size() - 1);
    DestacaCalculoDoCursor();
}

void TFormMemoria::DestacaTitulos(const std::vector<vereda::TSecaoMemoria>& secoes) {
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    for (std::size_t i = 0; i < secoes.size(); ++i) {
        const int bloco = int(vereda::PrimeiraLinhaDaSecao(secoes, i));
        QTextCursor cursor(Texto->document()->findBlockByNumber(bloco));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(negrito);
    }
}

std::optional<std::size_t> TFormMemoria::CalculoDoCursor() const {
    const QTextBlock bloco = Texto->document()->findBlock(Texto->textCursor().selectionStart());
    const auto secao = vereda::SecaoDaLinha(memoria.Secoes(), std::size_t(bloco.blockNumber()));
    if (!secao || *secao >= memoria.Grupos().size())
        return std::nullopt; // the conventions
    return secao;
}

void TFormMemoria::PoeCursorNoCalculo(std::size_t calculo) {
    const int linha = int(vereda::PrimeiraLinhaDaSecao(memoria.Secoes(), calculo));
    Texto->setTextCursor(QTextCursor(Texto->document()->findBlockByNumber(linha)));
    Texto->ensureCursorVisible();
}

// The cálculo that Delete would take out is shaded, heading to last line.
void TFormMemoria::DestacaCalculoDoCursor() {
    QList<QTextEdit::ExtraSelection> destaques;
    if (const auto calculo = CalculoDoCursor()) {
        const std::vector<vereda::TSecaoMemoria> secoes = memoria.Secoes();
        const int inicio = int(vereda::PrimeiraLinhaDaSecao(secoes, *calculo));
        // Up to the start of the blank line after it, so that its last line is shaded across
        // the whole width as the others are.
        const int depois = int(vereda::PrimeiraLinhaDaSecao(secoes, *calculo + 1)) - 1;
        QTextEdit::ExtraSelection destaque;
        destaque.cursor = QTextCursor(Texto->document()->findBlockByNumber(inicio));
        destaque.cursor.setPosition(Texto->document()->findBlockByNumber(depois).position(),
                                    QTextCursor::KeepAnchor);
        QColor fundo = palette().color(QPalette::Highlight);
        fundo.setAlpha(36);
        destaque.format.setBackground(fundo);
        destaque.format.setProperty(QTextFormat::FullWidthSelection, true);
        destaques << destaque;
    }
    Texto->setExtraSelections(destaques);
}

// The whole memory, as plain text and as HTML with the same content: a word processor
// takes the HTML and keeps the headings and the line breaks.
void TFormMemoria::CopiarClick() {
    auto* dados = new QMimeData;
    dados->setText(ParaQString(memoria.TextoPlano()));
    dados->setHtml(ParaQString(memoria.Html()));
    PoeNaAreaDeTransferencia(dados);
}

void TFormMemoria::ImprimirClick() {
    const TImprime imprime = CarregaImpressao();
    if (!imprime) {
        QMessageBox::warning(this, Titulo,
                             QStringLiteral("Não foi possível abrir a impressão: falta o módulo "
                                            "%1 do programa.")
                                 .arg(QLatin1String(ModuloImpressao)));
        return;
    }
    InstalaTraducaoQt();
    imprime(this, QStringLiteral("Imprimir a memória de cálculo"), Titulo, FolhaDaMemoria(),
            [this](QPagedPaintDevice& folha) {
                DesenhaMemoria(memoria, folha, QDateTime::currentDateTime());
            });
    activateWindow();
}

void TFormMemoria::SalvarPdfClick() {
    const QString pasta = PastaInicial ? PastaInicial() : QString();
    const QString sugestao = QDir(pasta.isEmpty() ? QDir::homePath() : pasta)
                                 .filePath(QStringLiteral("memoria-de-calculo.pdf"));
    InstalaTraducaoQt();
    QString arquivo =
        QFileDialog::getSaveFileName(this, QStringLiteral("Salvar a memória de cálculo em PDF"),
                                     sugestao, QStringLiteral("PDF (*.pdf)"));
    activateWindow();
    if (arquivo.isEmpty())
        return;
    if (!arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".pdf");
    if (!GravaPdfDaMemoria(memoria, arquivo))
        QMessageBox::warning(this, Titulo,
                             QStringLiteral("Não foi possível gravar o arquivo %1.")
                                 .arg(QDir::toNativeSeparators(arquivo)));
}

// The model numbers the rest anew; the cursor goes to the cálculo that took the place of the
// one removed, else to the new last.
void TFormMemoria::RemoverClick() {
    const std::optional<std::size_t> calculo = CalculoDoCursor();
    if (!calculo) {
        Informa(QStringLiteral("Ponha o cursor no cálculo a remover: as convenções não são um "
                               "cálculo."));
        return;
    }
    const QString titulo = ParaQString(memoria.Secoes()[*calculo].Titulo);
    memoria.RemoveCalculo(*calculo);
    if (!memoria.Vazia())
        PoeCursorNoCalculo(std::min(*calculo, memoria.Grupos().size() - 1));
    Texto->setFocus();
    Informa(QStringLiteral("Removido: %1. Ctrl+Z o traz de volta.").arg(titulo));
}

void TFormMemoria::DesfazerClick() {
    const std::optional<std::size_t> calculo = memoria.DesfazRemocao();
    if (!calculo) {
        Informa(QStringLiteral("Nenhuma remoção a desfazer."));
        return;
    }
    PoeCursorNoCalculo(*calculo);
    Texto->setFocus();
    Informa(QStringLiteral("De volta: %1.").arg(ParaQString(memoria.Secoes()[*calculo].Titulo)));
}

// Emptying cannot be undone: it is asked first, and No is what Enter answers.
void TFormMemoria::LimparClick() {
    QMessageBox pergunta(QMessageBox::Question, Titulo,
                         QStringLiteral("Apagar toda a memória de cálculo desta sessão?"),
                         QMessageBox::NoButton, this);
    QPushButton* sim = pergunta.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = pergunta.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    sim->setAccessibleName(QStringLiteral("Sim, apagar a memória"));
    nao->setAccessibleName(QStringLiteral("Não apagar"));
    pergunta.setDefaultButton(nao);
    pergunta.setEscapeButton(nao);
    pergunta.exec();
    activateWindow();
    if (pergunta.clickedButton() != sim)
        return;
    memoria.Limpa();
    Texto->setFocus();
}
