// The session: the windows as start-up makes them, one drawn action per step, and the checks.

#include "sessao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextDocumentFragment>

#include <sstream>

#include "comum/aplicacao.h"
#include "comum/maskedit.h"
#include "comum/memoria.h"
#include "conferencias.h"
#include "inverso/inverso_janela.h"
#include "memoria/memoria_janela.h"
#include "principal/calendario.h"
#include "principal/janela_principal.h"
#include "principal/sobre.h"
#include "sentenca/calculo.h"
#include "sentenca/termino.h"
#include "vereda_config.h"

namespace soak {

namespace {

const QString DataVazia = QStringLiteral("  /  /    ");
const QString Erro = QStringLiteral("Erro!   ");

} // namespace

TSessao::TSessao(std::uint32_t semente) : sorteio(semente) {
    vereda::DefineShell(&shell);
    vereda::DefineArquivoAjuda(QString());
    TForm3::DefineRelogio([] { return Hoje; });
    // The status bar's draws follow the seed too.
    TForm1::DefineRelogio([n = semente]() mutable { return n = n * 1664525u + 1013904223u; });
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    areaAnterior = QStringLiteral("antes");

    form1 = std::make_unique<TForm1>();
    sobre = std::make_unique<TAboutBox>();
    form3 = std::make_unique<TForm3>(form1->Calculo);
    form1->LigaJanelas(sobre.get(), form3.get());
    form1->show();
    Ativa(form1.get());
    fimAnterior = form3->MaskEdit2->Text();
    // Connected after the windows' own handlers: these run once Calcula has done its work.
    QObject::connect(form1->Button1, &QPushButton::clicked, form1.get(),
                     [this] { Anota(DepoisDoCalcula()); });
    QObject::connect(form3->Button2, &QPushButton::clicked, form3.get(),
                     [this] { Anota(DepoisDoCalculaNoCalendario()); });
    MontaAcoes();
    // Modal windows run their own event loop inside the step that opened them; the watch
    // answers them from inside that loop.
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [this] { Vigia(); });
    vigia.start(1);
}

TSessao::~TSessao() {
    vigia.stop();
    form3.reset();
    sobre.reset();
    form1.reset();
    vereda::DefineShell(nullptr);
    TForm1::DefineRelogio(nullptr);
    TForm3::DefineRelogio(nullptr);
}

QWidget* TSessao::Alvo() const {
    if (QWidget* foco = QApplication::focusWidget())
        return foco;
    if (QWidget* ativa = QApplication::activeWindow())
        return ativa;
    return form1.get();
}

bool TSessao::NoCalendario() const {
    return Alvo()->window() == form3.get();
}

// The tool windows are the main window's, made on their first opening as the program does.
TFormMemoria* TSessao::Memoria() const {
    return form1->Ferramenta<TFormMemoria>();
}

bool TSessao::NaMemoria() const {
    return Memoria() && Alvo()->window() == Memoria();
}

// Activation is asynchronous, and Qt counts a window as active while a window transient for
// it is: the session waits until this very window is the active one.
void TSessao::Ativa(QWidget* janela) {
    janela->activateWindow();
    static_cast<void>(
        QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }, 200));
}

void TSessao::CtrlNaPrincipal(Qt::Key tecla) {
    Ativa(form1.get());
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : form1.get(), tecla, Qt::ControlModifier);
}

bool TSessao::Aberta(QWidget* janela) {
    return janela && QTest::qWaitForWindowActive(janela, 2000);
}

void TSessao::Fecha(QWidget* janela, QAbstractButton* fechar, const char* nome) {
    if (Sorteia(2))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QTest::mouseClick(fechar, Qt::LeftButton);
    if (janela->isVisible())
        Anota(std::string(nome) + ": a janela não fechou");
}

bool TSessao::AlgumBotaoAbaixado() const {
    for (QWidget* janela : QApplication::topLevelWidgets())
        for (const QAbstractButton* botao : janela->findChildren<QAbstractButton*>())
            if (botao->isDown())
                return true;
    return false;
}

// Lets the events of the step run out, an accelerator's animated click included.
void TSessao::Assenta() {
    QCoreApplication::processEvents();
    QDeadlineTimer prazo(5000);
    while (AlgumBotaoAbaixado() && !prazo.hasExpired())
        QTest::qWait(5);
    if (AlgumBotaoAbaixado())
        problemas.push_back("um botão ficou pressionado");
    QCoreApplication::processEvents();
}

std::string TSessao::Passo() {
    copiaNoPasso = false;
    caixasNoPasso.clear();
    // Enter or a space on Sai would end the program: the session leaves that button first.
    if (QApplication::focusWidget() == form1->Button6)
        QTest::keyClick(form1->Button6, Qt::Key_Tab);
    auto* linha = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    selecaoAntes = linha ? linha->selectedText() : QString();
    if (auto* texto = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
        selecaoAntes = texto->textCursor().selection().toPlainText();
    // Alt+C, Enter or a space in the memory's window may copy the whole memory.
    podeCopiarMemoria = NaMemoria();
    podeRemoverDaMemoria = NaMemoria(); // Delete, Alt+R
    limpouNoPasso = false;
    memoriaVisivelAntes = Memoria() && Memoria()->isVisible();
    int total = 0;
    for (const TAcao& a : acoes)
        total += a.Possivel() ? a.Peso : 0;
    int escolha = Sorteia(total);
    for (const TAcao& a : acoes) {
        if (!a.Possivel())
            continue;
        if (escolha < a.Peso) {
            const std::string feito = a.Executa();
            Assenta();
            return feito;
        }
        escolha -= a.Peso;
    }
    return "nada";
}

std::string TSessao::ConfereJanelaPrincipal() {
    if (!form1->isVisible())
        return "a janela principal fechou";
    QPushButton* padrao = form1->BotaoPadrao();
    if (padrao != form1->Button1 && padrao != form1->Button2)
        return "o botão padrão não é Calcula nem Continua";
    const std::pair<TMaskEdit*, int> larguras[] = {{form1->MaskEdit1, 3},
                                                   {form1->MaskEdit2, 2},
                                                   {form1->MaskEdit3, 2},
                                                   {form1->MaskEdit4, 5},
                                                   {form1->MaskEdit5, 8}};
    for (const auto& [campo, largura] : larguras)
        if (campo->Text().size() != largura)
            return "campo com largura errada: '" + Texto(campo->Text()) + "'";
    const QString operacao = form1->MaskEdit5->Text();
    if (operacao[1] != ' ' || operacao[4] != '/')
        return "o campo da operação perdeu um caractere fixo: '" + Texto(operacao) + "'";
    const QString resultado = form1->Edit2->text();
    if (!resultado.isEmpty() && !soak::FraseDeResultado(resultado) &&
        !soak::MensagemDoCalculo(resultado))
        return "resultado que não é frase nem mensagem: '" + Texto(resultado) + "'";
    return {};
}

// Right after Calcula, before the step types on: the result field and the clipboard hold
// exactly what the engine gives for the fields as they stand.
std::string TSessao::DepoisDoCalcula() {
    const QString area = QGuiApplication::clipboard()->text();
    areaAnterior = area;
    vereda::TCalculo calculo;
    const auto esperado =
        vereda::Calcula(calculo, Texto(form1->MaskEdit1->Text()), Texto(form1->MaskEdit2->Text()),
                        Texto(form1->MaskEdit3->Text()), Texto(form1->MaskEdit4->Text()),
                        Texto(form1->MaskEdit5->Text()));
    if (soak::FraseDeResultado(area))
        ++resultados;
    else if (soak::MensagemDoCalculo(area))
        ++mensagens;
    else
        return "na área de transferência, nem frase nem mensagem: '" + Texto(area) + "'";
    if (Texto(area) != esperado.Texto || form1->Edit2->text() != area)
        return "resultado '" + Texto(form1->Edit2->text()) + "', área de transferência '" +
               Texto(area) + "', os campos dão '" + esperado.Texto + "'";
    // A result is the last line of a step of the memory; a refusal leaves the memory alone.
    const std::string memoria = form1->Memoria.TextoPlano();
    const bool registrado =
        memoria.find("   Resultado: " + esperado.Texto + "\n") != std::string::npos;
    if (esperado.Sucesso ? !registrado : memoria != memoriaAnterior)
        return "a memória não acompanhou o Calcula de '" + esperado.Texto + "'";
    memoriaAnterior = memoria;
    return {};
}

// Otherwise the clipboard changes only by a copy of the selection, or by a copy of the whole
// memory, as text and as HTML, from its window.
std::string TSessao::ConfereAreaDeTransferencia() {
    const QString area = QGuiApplication::clipboard()->text();
    const bool mudou = area != areaAnterior;
    areaAnterior = area;
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    const bool memoriaInteira = podeCopiarMemoria && dados &&
                                Texto(area) == form1->Memoria.TextoPlano() &&
                                Texto(dados->html()) == form1->Memoria.Html();
    if (mudou && !(copiaNoPasso && area == selecaoAntes) && !memoriaInteira)
        return "a área de transferência mudou sem Calcula nem cópia: '" + Texto(area) + "'";
    return {};
}

// Right after the calendar's Calcula: the end date the engine gives for the calendar's
// fields as they stand, "Erro!" only for a refused start or term, and the error display
// (already answered by then) only for a conversion error.
std::string TSessao::DepoisDoCalculaNoCalendario() {
    const QString fim = form3->MaskEdit2->Text();
    fimAnterior = fim;
    const QStringList vistas = caixasNoPasso;
    caixasNoPasso.clear();
    std::string erroEsperado;
    const vereda::TTermino termino = vereda::CalculaTermino(
        Texto(form3->MaskEdit1->Text()), Texto(form3->Edit1->text()), Texto(form3->Edit2->text()),
        Texto(form3->Edit3->text()), int(Hoje.year()));
    if (termino.Resultado == vereda::rtErroConversao)
        erroEsperado = Texto(TextoDaExcecao(QString::fromStdString(termino.Mensagem)));
    if (!erroEsperado.empty() || !vistas.isEmpty()) {
        if (vistas.size() != 1 || Texto(vistas.front()) != erroEsperado)
            return "caixa de erro '" + Texto(vistas.join('|')) + "', esperada '" + erroEsperado +
                   "'";
        return {};
    }
    if (fim == Erro) {
        ++errosNoCalendario;
        return termino.Resultado == vereda::rtCalculado ? "Erro! para um término calculável"
                                                        : std::string();
    }
    ++datas;
    if (!soak::DataValida(fim) || termino.Resultado != vereda::rtCalculado ||
        Texto(fim) != termino.TextoData)
        return "data final '" + Texto(fim) + "', o motor dá '" + termino.TextoData + "'";
    const std::string memoria = form1->Memoria.TextoPlano();
    if (memoria.find(" → último dia " + termino.TextoData + "\n") == std::string::npos)
        return "a memória não registrou o término " + termino.TextoData;
    memoriaAnterior = memoria;
    return {};
}

// Otherwise the end date changes only when Sair empties it, and no error display comes up.
std::string TSessao::ConfereCalendario() {
    const QString fim = form3->MaskEdit2->Text();
    if (fim.size() != 10 && fim.size() != 8)
        return "data final com largura errada: '" + Texto(fim) + "'";
    if (!caixasNoPasso.isEmpty())
        return "caixa de erro fora do Calcula: '" + Texto(caixasNoPasso.join('|')) + "'";
    const bool mudou = fim != fimAnterior;
    fimAnterior = fim;
    const bool vazia = fim == DataVazia || fim == QString(8, ' '); // under either mask
    if (mudou && !vazia)
        return "a data final mudou sem Calcula: '" + Texto(fim) + "'";
    return {};
}

// F1 and the menu open nothing: every request reaches the recorder, and only help, the
// author's page and the mail message are ever asked for.
std::string TSessao::ConfereShell() {
    for (; pedidosVistos < shell.Pedidos.size(); ++pedidosVistos) {
        const QString arquivo = shell.Pedidos[pedidosVistos].Arquivo;
        if (arquivo != QStringLiteral("hh.exe") && arquivo != QStringLiteral(VEREDA_SITE) &&
            !arquivo.startsWith(QStringLiteral("mailto:")))
            return "pedido ao shell inesperado: " + Texto(arquivo);
    }
    return {};
}

// The memory changes only by a calculation (checked where it happens), by Limpar, or by one
// cálculo taken out in its window, which says so (Ctrl+Z may put it back); its window, while
// up, shows the memory as it stands, and closing it gives the main window back.
std::string TSessao::ConfereMemoria() {
    const vereda::TMemoria& memoria = form1->Memoria;
    const std::string texto = memoria.TextoPlano();
    if (limpouNoPasso && !memoria.Vazia())
        return "Limpar confirmado não esvaziou a memória";
    const bool removeu =
        podeRemoverDaMemoria && memoria.Grupos().size() + 1 == gruposAnteriores &&
        Memoria()->LinhaStatus()->currentMessage().startsWith(QStringLiteral("Removido: Cálculo "));
    remocoes += removeu ? 1 : 0;
    if (!limpouNoPasso && !removeu && memoria.Grupos().size() < gruposAnteriores)
        return "a memória perdeu cálculos sem Limpar nem Remover";
    memoriaAnterior = texto;
    gruposAnteriores = memoria.Grupos().size();
    TFormMemoria* janela = Memoria();
    if (!janela)
        return {};
    if (janela->isVisible()) {
        if (Texto(janela->Texto->toPlainText()) != texto)
            return "a janela da memória não mostra a memória";
        for (const QPushButton* botao :
             {janela->BotaoCopiar, janela->BotaoRemover, janela->BotaoLimpar})
            if (botao->isEnabled() == memoria.Vazia())
                return "Copiar, Remover e Limpar não seguem a memória vazia";
    } else if (memoriaVisivelAntes && QApplication::activeWindow() != form1.get()) {
        return "fechar a memória não devolveu a janela principal";
    }
    return {};
}

std::string TSessao::Confere() {
    if (!problemas.empty())
        return problemas.front();
    if (QApplication::activeModalWidget())
        return "uma janela modal ficou aberta";
    for (const auto& conferencia :
         {&TSessao::ConfereJanelaPrincipal, &TSessao::ConfereAreaDeTransferencia,
          &TSessao::ConfereCalendario, &TSessao::ConfereShell, &TSessao::ConfereMemoria}) {
        const std::string problema = (this->*conferencia)();
        if (!problema.empty())
            return problema;
    }
    return {};
}

std::string TSessao::Resumo() const {
    std::ostringstream s;
    s << resultados + mensagens << " cálculos (" << resultados << " frases, " << mensagens
      << " mensagens), calendário: " << datas << " datas finais, " << errosNoCalendario
      << " \"Erro!\", " << caixas << " caixas de erro; " << aberturasSobre
      << " aberturas da caixa Sobre, " << colagens << " colagens, " << shell.Pedidos.size()
      << " pedidos ao shell; cálculo inverso: " << aberturasInverso << " aberturas, "
      << exatosInverso << " respostas exatas, " << usosInverso << " usos"
      << "; prescrição: " << aberturasPrescricao << " aberturas, " << respostasPrescricao
      << " respostas"
      << "; memória: " << aberturasMemoria << " aberturas, " << limpezas << " limpezas, "
      << remocoes << " remoções, " << dialogosDaMemoria << " diálogos cancelados, "
      << form1->Memoria.Grupos().size() << " cálculos no fim; execução: " << aberturasExecucao
      << " aberturas, " << respostasExecucao << " respostas, " << perfisExecucao
      << " perfis do crime; cabimento: " << aberturasCabimento << " aberturas, "
      << respostasCabimento << " respostas; casos: " << casosAbertos << " salvos e abertos";
    return s.str();
}

} // namespace soak
