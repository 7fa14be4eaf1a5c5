#include "caso_memoria.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "comum/itens_memoria.h"
#include "sentenca/calculo.h"

namespace vereda {
namespace {

std::string Inteiro(double valor) {
    return std::to_string(static_cast<long long>(valor));
}

// The item keeps the profile as the window's part does, with the choices made by hand.
TPerfilItemCaso PerfilDoItem(const TPerfilDaCondenacao& p) {
    return {PerfilDoCaso(p), p.ProgressaoAMao, p.LivramentoAMao};
}

TPerfilDaCondenacao PerfilDaLinha(const TPerfilItemCaso& c) {
    TPerfilDaCondenacao p = PerfilDaCondenacao(c.Perfil);
    p.ProgressaoAMao = c.ProgressaoAMao;
    p.LivramentoAMao = c.LivramentoAMao;
    return p;
}

// What each item keeps of its inputs.
struct TEntradaDe {
    TEntradaItem operator()(const TPassoMemoria& p) const {
        return TEntradaPasso{TextosDoRegistro(p.Calculo)};
    }
    TEntradaItem operator()(const TTerminoMemoria& t) const {
        return TEntradaTermino{TData{t.Termino.Inicio}, t.Termino.Anos, t.Termino.Meses,
                               t.Termino.Dias};
    }
    TEntradaItem operator()(const TInversoMemoria& i) const {
        return TEntradaInverso{i.De, i.Para};
    }
    TEntradaItem operator()(const TExecucaoMemoria& e) const {
        TEntradaExecucao entrada{e.Entrada, e.Posicao, e.Remicao};
        for (const TPerfilDaCondenacao& p : e.Perfis)
            entrada.Perfis.push_back(PerfilDoItem(p));
        entrada.LimiteAMao = e.Limite && e.Limite->Origem == TOrigemLimite::AMao;
        return entrada;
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
        if (!e.Perfis.empty()) {
            std::vector<std::chrono::year_month_day> datas;
            for (const TPerfilItemCaso& p : e.Perfis) {
                item.Perfis.push_back(PerfilDaLinha(p));
                datas.push_back(item.Perfis.back().Perfil.DataDoFato);
            }
            item.Limite = LimiteArt75(datas, e.LimiteAMao ? std::optional<int>(e.Entrada.LimiteAnos)
                                                          : std::nullopt);
        }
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

// A line that one side lacks is named so, rather than left as an empty quote.
std::string OuSemLinha(const std::string& linha) {
    return linha.empty() ? "sem esta linha" : linha;
}

} // namespace

TPerfilCaso PerfilDoCaso(const TPerfilDaCondenacao& p) {
    TPerfilCaso perfil;
    if (p.ComNatureza)
        perfil.Natureza = p.Perfil.Natureza;
    perfil.Reincidencia = p.Perfil.Reincidencia;
    perfil.Antecedentes = p.Perfil.Antecedentes;
    if (p.Perfil.DataDoFato.ok())
        perfil.DataDoFato = p.Perfil.DataDoFato;
    perfil.Violencia = p.Perfil.Violencia;
    perfil.ResultadoMorte = p.Perfil.ResultadoMorte;
    perfil.AnteriorComMorte = p.Perfil.AnteriorComMorte;
    perfil.Paragrafo3 = p.Perfil.Paragrafo3;
    return perfil;
}

TPerfilDaCondenacao PerfilDaCondenacao(const TPerfilCaso& perfil) {
    TPerfilDaCondenacao p;
    p.ComNatureza = perfil.Natureza.has_value();
    p.Perfil.Natureza = perfil.Natureza.value_or(TNatureza::Comum);
    p.Perfil.Reincidencia = perfil.Reincidencia;
    p.Perfil.Antecedentes = perfil.Antecedentes;
    p.DataEmBranco = !perfil.DataDoFato;
    if (perfil.DataDoFato)
        p.Perfil.DataDoFato = *perfil.DataDoFato;
    p.Perfil.Violencia = perfil.Violencia;
    p.Perfil.ResultadoMorte = perfil.ResultadoMorte;
    p.Perfil.AnteriorComMorte = perfil.AnteriorComMorte;
    p.Perfil.Paragrafo3 = perfil.Paragrafo3;
    return p;
}

TTextosCalculo TextosDoRegistro(const TCalculo& c) {
    const std::string sinal = c.ModoMultiplicacao ? "x"
                              : c.ModoSoma        ? "+"
                              : c.ModoComplemento ? " "
                                                  : "-";
    return {c.TextoAnos, c.TextoMeses, c.TextoDias, c.TextoDiasMulta, sinal + c.TextoOperacao};
}

void RefazRegistro(TCalculo& c, const TTextosCalculo& t) {
    c = TCalculo{};
    Calcula(c, t.Anos, t.Meses, t.Dias, t.DiasMulta, t.Operacao);
    c.TextoAnos = t.Anos;
    c.TextoMeses = t.Meses;
    c.TextoDias = t.Dias;
    c.TextoDiasMulta = t.DiasMulta;
    const char sinal = t.Operacao.empty() ? '-' : t.Operacao.front();
    c.ModoMultiplicacao = sinal == 'x';
    c.ModoSoma = sinal == '+';
    c.ModoComplemento = sinal == ' ';
    c.TextoOperacao = t.Operacao.empty() ? std::string() : t.Operacao.substr(1);
}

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

namespace {

// Where an item of the file went: its cálculo and place there, or nowhere when refused.
struct TLugar {
    std::size_t Grupo = 0, Posicao = 0;
};

std::vector<TGrupoMemoria> Grupos(const std::vector<TItemCaso>& itens,
                                  std::vector<std::optional<TLugar>>& lugares) {
    std::vector<TGrupoMemoria> grupos;
    lugares.assign(itens.size(), std::nullopt);
    int calculo = 0;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const TItemCaso& caso = itens[i];
        if (caso.Calculo != calculo || grupos.empty()) {
            calculo = caso.Calculo;
            if (grupos.empty() || !grupos.back().Itens.empty())
                grupos.emplace_back();
        }
        TItemMemoria item = RecalculaItem(caso.Entrada);
        if (!std::visit([](const auto& x) { return x.Vale(); }, item))
            continue;
        TGrupoMemoria& grupo = grupos.back();
        if (const auto* passo = std::get_if<TPassoMemoria>(&item); passo && !grupo.Inicial)
            grupo.Inicial = EntradaDe(passo->Calculo);
        lugares[i] = TLugar{grupos.size() - 1, grupo.Itens.size()};
        grupo.Itens.push_back(std::move(item));
    }
    if (!grupos.empty() && grupos.back().Itens.empty())
        grupos.pop_back();
    return grupos;
}

} // namespace

std::vector<TGrupoMemoria> GruposDoCaso(const std::vector<TItemCaso>& itens) {
    std::vector<std::optional<TLugar>> lugares;
    return Grupos(itens, lugares);
}

TMemoriaDoCaso MemoriaDoCaso(const std::vector<TItemCaso>& itens) {
    std::vector<std::optional<TLugar>> lugares;
    TMemoriaDoCaso m{Grupos(itens, lugares), {}};
    std::set<int> calculos;
    for (const TDiferencaItem& diferenca : ComparaComOArquivo(itens)) {
        calculos.insert(itens[diferenca.Item].Calculo);
        std::vector<std::string> textos;
        for (const TLinhaDiferente& linha : diferenca.Linhas)
            textos.push_back(TextoDaDiferenca(linha));
        if (const std::optional<TLugar>& lugar = lugares[diferenca.Item]) {
            m.Grupos[lugar->Grupo].Notas[lugar->Posicao] = std::move(textos);
        } else {
            m.Recusados.push_back("Cálculo " + std::to_string(itens[diferenca.Item].Calculo) +
                                  " do arquivo: esta versão recusa um item; " + textos.front());
        }
    }
    m.CalculosDeOutraVersao = calculos.size();
    return m;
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

// Both lines whole: a line cut where the two part ways read as a broken phrase ("12/06/2039
// (16 (no arquivo: 12/06/2038 (15)"), and the file's line is what the user may have filed.
std::string TextoDaDiferenca(const TLinhaDiferente& linha) {
    return "Recalculado nesta versão: " + OuSemLinha(linha.Recalculada) +
           " (no arquivo: " + OuSemLinha(linha.NoArquivo) + ")";
}

} // namespace vereda
