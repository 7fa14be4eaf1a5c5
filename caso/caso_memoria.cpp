#include "caso_memoria.h"

#include <algorithm>
#include <string>

#include "comum/itens_memoria.h"
#include "sentenca/calculo.h"

namespace vereda {
namespace {

std::string Inteiro(double valor) {
    return std::to_string(static_cast<long long>(valor));
}

// The record keeps the operation with its sign taken off and the mode it gave; the sign
// goes back in front, one of each mode's, so that Calcula reads the same operation. A
// complement keeps a blank, since a fraction that starts with 0 would not be one.
std::string SinalDe(const TCalculo& c) {
    if (c.ModoMultiplicacao)
        return "x";
    if (c.ModoSoma)
        return "+";
    return c.ModoComplemento ? " " : "-";
}

// What each item keeps of its inputs.
struct TEntradaDe {
    TEntradaItem operator()(const TPassoMemoria& p) const {
        const TCalculo& c = p.Calculo;
        return TEntradaPasso{{c.TextoAnos, c.TextoMeses, c.TextoDias, c.TextoDiasMulta,
                              SinalDe(c) + c.TextoOperacao}};
    }
    TEntradaItem operator()(const TTerminoMemoria& t) const {
        return TEntradaTermino{TData{t.Termino.Inicio}, t.Termino.Anos, t.Termino.Meses,
                               t.Termino.Dias};
    }
    TEntradaItem operator()(const TInversoMemoria& i) const {
        return TEntradaInverso{i.De, i.Para};
    }
    TEntradaItem operator()(const TExecucaoMemoria& e) const {
        return TEntradaExecucao{e.Entrada, e.Posicao, e.Remicao};
    }
    TEntradaItem operator()(const TPrescricaoMemoria& p) const {
        return TEntradaPrescricao{p.Entrada, p.Hoje};
    }
    TEntradaItem operator()(const TCabimentoMemoria& c) const {
        return TEntradaCabimento{c.Entrada};
    }
};

// The engine run again on the stored inputs.
struct TRecalcula {
    TItemMemoria operator()(const TEntradaPasso& e) const {
        TPassoMemoria passo;
        const TTextosCalculo& t = e.Textos;
        passo.Resposta = Calcula(passo.Calculo, t.Anos, t.Meses, t.Dias, t.DiasMulta, t.Operacao);
        return passo;
    }
    TItemMemoria operator()(const TEntradaTermino& e) const {
        // The stored date has four digits, so the year of the clock places nothing.
        return TTerminoMemoria{{},
                               CalculaTermino(DataParaTexto(std::chrono::sys_days{e.Inicio}),
                                              std::to_string(e.Anos), std::to_string(e.Meses),
                                              std::to_string(e.Dias), 2000)};
    }
    TItemMemoria operator()(const TEntradaInverso& e) const {
        const std::string da = Inteiro(e.De.Anos), dm = Inteiro(e.De.Meses),
                          dd = Inteiro(e.De.Dias), dx = Inteiro(e.De.DiasMulta);
        const std::string pa = Inteiro(e.Para.Anos), pm = Inteiro(e.Para.Meses),
                          pd = Inteiro(e.Para.Dias), px = Inteiro(e.Para.DiasMulta);
        return ItemDoInverso(CalculaInverso({da, dm, dd, dx}, {pa, pm, pd, px}));
    }
    TItemMemoria operator()(const TEntradaExecucao& e) const {
        TExecucaoMemoria item;
        item.Entrada = e.Entrada;
        item.Resposta = CalculaExecucao(e.Entrada);
        item.Posicao = e.Posicao;
        item.Remicao = e.Remicao;
        return item;
    }
    TItemMemoria operator()(const TEntradaPrescricao& e) const {
        return ItemDaPrescricao(e.Entrada, e.Hoje);
    }
    TItemMemoria operator()(const TEntradaCabimento& e) const { return ItemDoCabimento(e.Entrada); }
};

std::vector<std::string> LinhasDe(const TItemMemoria& item, int& passos) {
    return std::visit([&](const auto& i) { return i.Linhas(passos); }, item);
}

} // namespace

std::vector<TItemCaso> ItensDaMemoria(const TMemoria& memoria) {
    std::vector<TItemCaso> itens;
    int calculo = 0;
    for (const TGrupoMemoria& grupo : memoria.Grupos()) {
        ++calculo;
        int passos = 0; // numbered within each cálculo, as the memória writes them
        for (const TItemMemoria& item : grupo.Itens)
            itens.push_back({calculo, std::visit(TEntradaDe{}, item), LinhasDe(item, passos)});
    }
    return itens;
}

TItemMemoria RecalculaItem(const TEntradaItem& entrada) {
    return std::visit(TRecalcula{}, entrada);
}

std::vector<TDiferencaItem> ComparaComOArquivo(const std::vector<TItemCaso>& itens) {
    std::vector<TDiferencaItem> diferencas;
    int calculo = 0, passos = 0;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (itens[i].Calculo != calculo)
            calculo = itens[i].Calculo, passos = 0;
        const TItemMemoria item = RecalculaItem(itens[i].Entrada);
        // An answer the engine now refuses prints nothing: every stored line then differs.
        const bool vale = std::visit([](const auto& x) { return x.Vale(); }, item);
        const std::vector<std::string> agora =
            vale ? LinhasDe(item, passos) : std::vector<std::string>{};
        const std::vector<std::string>& antes = itens[i].Linhas;
        TDiferencaItem diferenca{i, {}};
        for (std::size_t l = 0; l < std::max(agora.size(), antes.size()); ++l) {
            const std::string a = l < agora.size() ? agora[l] : std::string();
            const std::string b = l < antes.size() ? antes[l] : std::string();
            if (a != b)
                diferenca.Linhas.push_back({a, b});
        }
        if (!diferenca.Linhas.empty())
            diferencas.push_back(std::move(diferenca));
    }
    return diferencas;
}

std::string TextoDaDiferenca(const TLinhaDiferente& linha) {
    return "Recalculado nesta versão: " + linha.Recalculada + " (no arquivo: " + linha.NoArquivo +
           ")";
}

} // namespace vereda
