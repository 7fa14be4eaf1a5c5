#pragma once
// The holder of every window that is made on first use, so that start-up makes none of them.

#include <functional>
#include <memory>

// A window made on first use and kept until its holder goes.
template <typename T> class TSobDemanda {
public:
    using TFabrica = std::function<std::unique_ptr<T>()>;
    explicit TSobDemanda(TFabrica fabrica) : fabrica(std::move(fabrica)) {}

    T* Existente() const { return janela.get(); }
    T* Obtem() {
        if (!janela && fabrica)
            janela = fabrica();
        return janela.get();
    }

private:
    TFabrica fabrica;
    std::unique_ptr<T> janela;
};
