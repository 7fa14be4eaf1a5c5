#pragma once
// The Ferramentas menu's windows: one registration each (ferramentas.cpp), and the holder that
// makes each window on its first opening. The main window builds its menu from the holder, and
// the soak reaches the windows through the main window, so the wiring is written once. Every
// tool window answers the menu's shortcuts (Ctrl+E from the prescrição opens the execução).

#include <QKeyCombination>
#include <functional>
#include <memory>
#include <vector>

#include "comum/sob_demanda.h"

class QAction;
class QWidget;
class TForm1;
class TJanelaFerramenta;
struct QMetaObject;
namespace vereda {
struct TJanelasCaso;
}

// One tool window: its menu entry and how it is made. The factory may connect the window's
// own signals to the main window (the inverse calculation's Usar, for one).
struct TFerramenta {
    const char* Legenda; // the menu caption, with its accelerator
    QKeyCombination Atalho;
    const char* Dica; // the menu item's tooltip; empty for the toolkit's own
    const QMetaObject* Tipo;
    std::function<TJanelaFerramenta*(TForm1&)> Fabrica;
    // Whether a case holds this window's inputs, so that opening it makes the window to put
    // them back; null for a window without inputs.
    std::function<bool(const vereda::TJanelasCaso&)> NoCaso = nullptr;
};

// The registrations, in menu order.
const std::vector<TFerramenta>& FerramentasRegistradas();

// Every registered tool window of one main window, each with its menu action.
class TFerramentas {
public:
    struct TItem {
        const TFerramenta* Registro;
        TSobDemanda<TJanelaFerramenta> Janela;
        QAction* Acao = nullptr;
    };

    // Each window is made by its registration for `principal`, and writes its steps into
    // the main window's memory.
    explicit TFerramentas(TForm1& principal);
    ~TFerramentas();

    std::vector<TItem>& Itens() { return itens; }

    // An action of the main window (a case command) whose shortcut every other window of
    // Vereda repeats: the tool windows made already and later, and the calendar.
    void RepeteEmCadaJanela(QAction* acao);
    // The menu's and the repeated shortcuts, for a window that is not a tool window (the
    // calendar), which answers them as every tool window does.
    void DaAtalhosGerais(QWidget& janela);

    // The window of type T once it is made, else null; its menu action.
    template <typename T> T* Janela() const {
        const TItem* item = ItemDe(&T::staticMetaObject);
        return item ? static_cast<T*>(item->Janela.Existente()) : nullptr;
    }
    template <typename T> QAction* Acao() const {
        const TItem* item = ItemDe(&T::staticMetaObject);
        return item ? item->Acao : nullptr;
    }

private:
    std::vector<TItem> itens;
    std::vector<QAction*> gerais;
    std::vector<QWidget*> outras; // the windows that are not tool windows, given the shortcuts
    const TItem* ItemDe(const QMetaObject* tipo) const;
    void DaAtalhos(QWidget& janela);
};
