#include "ferramentas.h"

#include <QAction>
#include <QPointer>

#include "cabimento/cabimento_janela.h"
#include "caso/caso.h"
#include "execucao/execucao_janela.h"
#include "inverso/inverso_janela.h"
#include "memoria/memoria_janela.h"
#include "prescricao/prescricao_janela.h"
#include "principal/janela_principal.h"

namespace {

using TNoCaso = std::function<bool(const vereda::TJanelasCaso&)>;

template <typename T>
TFerramenta Registra(const char* legenda, QKeyCombination atalho, const char* dica,
                     std::function<T*(TForm1&)> fabrica, TNoCaso noCaso = nullptr) {
    return {legenda, atalho, dica, &T::staticMetaObject, std::move(fabrica), std::move(noCaso)};
}

// Whether a case holds the part `parte` of the windows.
template <auto parte> TNoCaso Parte() {
    return [](const vereda::TJanelasCaso& janelas) { return (janelas.*parte).has_value(); };
}

// The memória's PDF dialog starts in the folder of the case open in `p`.
TFormMemoria* FazMemoria(TForm1& p) {
    auto* janela = new TFormMemoria(p.Memoria);
    janela->PastaInicial = [&p] { return p.PastaDoCaso ? p.PastaDoCaso() : QString(); };
    return janela;
}

} // namespace

// A new tool window is one line here (and its file pair).
const std::vector<TFerramenta>& FerramentasRegistradas() {
    static const std::vector<TFerramenta> registro{
        Registra<TFormMemoria>("&Memória de cálculo", Qt::CTRL | Qt::Key_M,
                               "Mostra a memória de cálculo (Ctrl M)", FazMemoria),
        Registra<TFormInverso>(
            "Cálculo &inverso", Qt::CTRL | Qt::Key_I, "",
            [](TForm1& p) {
                auto* janela = new TFormInverso;
                QObject::connect(janela, &TFormInverso::Usou, &p, &TForm1::UsaOperacao);
                return janela;
            },
            Parte<&vereda::TJanelasCaso::Inverso>()),
        Registra<TFormExecucao>(
            "&Execução da pena", Qt::CTRL | Qt::Key_E,
            "Progressões, livramento e término da pena (Ctrl E)",
            [](TForm1&) { return new TFormExecucao; }, Parte<&vereda::TJanelasCaso::Execucao>()),
        Registra<TFormPrescricao>(
            "&Prescrição", Qt::CTRL | Qt::Key_P, "", [](TForm1&) { return new TFormPrescricao; },
            Parte<&vereda::TJanelasCaso::Prescricao>()),
        Registra<TFormCabimento>(
            "Ca&bimento", Qt::CTRL | Qt::Key_B,
            "Medidas despenalizadoras, substituição, sursis e regime (Ctrl B)",
            [](TForm1&) { return new TFormCabimento; }, Parte<&vereda::TJanelasCaso::Cabimento>()),
    };
    return registro;
}

TFerramentas::TFerramentas(TForm1& principal) {
    for (const TFerramenta& registro : FerramentasRegistradas())
        itens.push_back({&registro, TSobDemanda<TJanelaFerramenta>([this, &principal, &registro] {
                             std::unique_ptr<TJanelaFerramenta> janela(registro.Fabrica(principal));
                             if (janela) {
                                 janela->DefineMemoria(&principal.Memoria);
                                 DaAtalhos(*janela);
                             }
                             return janela;
                         })});
}

namespace {

// `janela`'s own action for the key of `original`, which triggers it: a shortcut belongs to
// one window, so each window answers the key itself.
void Repete(QWidget& janela, QKeySequence tecla, std::function<void()> dispara) {
    auto* atalho = new QAction(&janela);
    atalho->setShortcut(tecla);
    janela.addAction(atalho);
    QObject::connect(atalho, &QAction::triggered, &janela, std::move(dispara));
}

void RepeteAcao(QWidget& janela, QAction* acao) {
    Repete(janela, acao->shortcut(), [acao = QPointer<QAction>(acao)] {
        if (acao)
            acao->trigger();
    });
}

} // namespace

// The menu's shortcut belongs to the main window alone; each tool window has its own action
// for the same key, which triggers the menu's. One key press is seen by one window's action
// only, so it opens its window once, and a window registered later gets the keys as well.
void TFerramentas::DaAtalhos(QWidget& janela) {
    for (TItem& item : itens)
        Repete(janela, QKeySequence(item.Registro->Atalho), [&item] {
            if (item.Acao)
                item.Acao->trigger();
        });
    for (QAction* acao : gerais)
        RepeteAcao(janela, acao);
}

void TFerramentas::DaAtalhosGerais(QWidget& janela) {
    DaAtalhos(janela);
    outras.push_back(&janela);
}

void TFerramentas::RepeteEmCadaJanela(QAction* acao) {
    gerais.push_back(acao);
    for (TItem& item : itens)
        if (TJanelaFerramenta* janela = item.Janela.Existente())
            RepeteAcao(*janela, acao);
    for (QWidget* janela : outras)
        RepeteAcao(*janela, acao);
}

TFerramentas::~TFerramentas() = default;

const TFerramentas::TItem* TFerramentas::ItemDe(const QMetaObject* tipo) const {
    for (const TItem& item : itens)
        if (item.Registro->Tipo == tipo)
            return &item;
    return nullptr;
}
