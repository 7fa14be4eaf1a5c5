#include "memoria.h"

#include <algorithm>
#include <array>
#include <utility>

#include "numeros.h"

namespace vereda {

namespace {

// ---- phrases -------------------------------------------------------------

// The memory's own words; each kind of item writes its lines itself.
struct TFrases {
    std::string_view Titulo = "Memória de cálculo";
    std::string_view Calculo = "Cálculo ";
    std::string_view AntesDoTitulo = " — "; // "Cálculo 2 — Execução da pena"
    std::string_view PenaInicial = "Pena inicial: ";
    std::string_view Convencoes = "Convenções";
    std::array<std::string_view, 5> LinhasConvencoes = {
        "- Nas frações da pena, o ano tem 360 dias e o mês, 30 dias.",
        "- Desprezam-se as frações de dia na pena privativa de liberdade (art. 11 do Código "
        "Penal); o programa despreza também, por convenção própria, as frações de dia-multa.",
        "- No término da pena, o dia do começo inclui-se no cômputo do prazo, e os dias, os "
        "meses e os anos contam-se pelo calendário comum (art. 10 do Código Penal).",
        "- Dias-multa informados, quando há multa: de 10 (mínimo do art. 49 do Código Penal) "
        "a 66.666; nenhum resultado passa de 66.666.",
        "- O limite de 66.666 vem da Lei 11.343/06: a maior multa da lei, 4.000 dias-multa "
        "(art. 36), aumentada de dois terços (art. 40) e até o décuplo (art. 43, parágrafo "
        "único), dá 4.000 × 5/3 × 10 = 66.666,67; desprezada a fração, 66.666.",
    };
};

constexpr TFrases Frases;

// ---- the generic visits ----------------------------------------------------

// Every member of an item is reached through these, over the whole variant: a kind that
// lacks one does not compile.
template <class F> decltype(auto) Visita(const TItemMemoria& item, F&& f) {
    return std::visit(
        [&](const ItemMemoria auto& concreto) -> decltype(auto) { return f(concreto); }, item);
}

bool Vale(const TItemMemoria& item) {
    return Visita(item, [](const auto& i) { return i.Vale(); });
}

std::optional<std::string> TituloDe(const TItemMemoria& item) {
    return Visita(item, [](const auto& i) { return i.Titulo(); });
}

bool JuntaSe(const TItemMemoria& item, const TVistaGrupo& vista) {
    return Visita(item, [&](const auto& i) { return i.JuntaSe(vista); });
}

// Only two items of the same kind can have the same inputs.
bool MesmaEntrada(const TItemMemoria& a, const TItemMemoria& b) {
    return a.index() == b.index() && Visita(a, [&](const auto& i) {
               return i.MesmaEntrada(std::get<std::decay_t<decltype(i)>>(b));
           });
}

// The cálculo as its items from 0 to fim (excluded) left it.
TVistaGrupo Vista(const TGrupoMemoria& grupo, std::size_t fim) {
    TVistaGrupo vista;
    if (grupo.Inicial) {
        vista.Penas.push_back(*grupo.Inicial);
        vista.Partida = grupo.Inicial;
    }
    for (std::size_t i = 0; i < fim && i < grupo.Itens.size(); ++i) {
        const TItemMemoria& item = grupo.Itens[i];
        Visita(item, [&](const auto& it) {
            for (const TPena& p : it.Penas())
                vista.Penas.push_back(p);
            if (auto partida = it.Partida())
                vista.Partida = partida;
        });
        if (const auto* passo = std::get_if<TPassoMemoria>(&item))
            vista.Resultado = passo->Calculo.Resultado;
    }
    return vista;
}

TVistaGrupo Vista(const TGrupoMemoria& grupo) {
    return Vista(grupo, grupo.Itens.size());
}

std::optional<std::size_t> UltimoPassoDe(const TGrupoMemoria& grupo) {
    for (std::size_t i = grupo.Itens.size(); i-- > 0;)
        if (std::holds_alternative<TPassoMemoria>(grupo.Itens[i]))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> PosicaoDeMesmaEntrada(const TGrupoMemoria& grupo,
                                                 const TItemMemoria& item) {
    for (std::size_t i = 0; i < grupo.Itens.size(); ++i)
        if (MesmaEntrada(grupo.Itens[i], item))
            return i;
    return std::nullopt;
}

// The item at `i` goes, with its notes; the notes of the items after it move with them.
void Tira(TGrupoMemoria& grupo, std::size_t i) {
    grupo.Itens.erase(grupo.Itens.begin() + static_cast<std::ptrdiff_t>(i));
    std::map<std::size_t, std::vector<std::string>> notas;
    for (auto& [lugar, linhas] : grupo.Notas)
        if (lugar != i)
            notas.emplace(lugar > i ? lugar - 1 : lugar, std::move(linhas));
    grupo.Notas = std::move(notas);
}

// After a step is replaced, the lines that no longer belong to the cálculo go.
void TiraOrfaos(TGrupoMemoria& grupo, std::size_t depois) {
    for (std::size_t i = depois + 1; i < grupo.Itens.size();) {
        if (JuntaSe(grupo.Itens[i], Vista(grupo, i)))
            ++i;
        else
            Tira(grupo, i);
    }
}

// ---- writing ---------------------------------------------------------------

TSecaoMemoria SecaoDoGrupo(std::string titulo, const TGrupoMemoria& grupo) {
    TSecaoMemoria secao{std::move(titulo), {}};
    if (grupo.Inicial)
        secao.Linhas.push_back(std::string(Frases.PenaInicial) + FrasePena(*grupo.Inicial));
    int passos = 0;
    for (std::size_t k = 0; k < grupo.Itens.size(); ++k) {
        for (std::string& linha :
             Visita(grupo.Itens[k], [&](const auto& i) { return i.Linhas(passos); }))
            secao.Linhas.push_back(std::move(linha));
        if (const auto nota = grupo.Notas.find(k); nota != grupo.Notas.end())
            secao.Linhas.insert(secao.Linhas.end(), nota->second.begin(), nota->second.end());
    }
    return secao;
}

// The conventions of every calculation, then those of the kinds present, each once.
TSecaoMemoria SecaoDasConvencoes(const std::vector<TGrupoMemoria>& grupos) {
    TSecaoMemoria secao{std::string(Frases.Convencoes), {}};
    for (std::string_view linha : Frases.LinhasConvencoes)
        secao.Linhas.emplace_back(linha);
    for (const TGrupoMemoria& grupo : grupos) {
        for (const TItemMemoria& item : grupo.Itens) {
            for (std::string_view linha :
                 Visita(item, [](const auto& i) { return i.Convencoes(); }))
                if (std::find(secao.Linhas.begin(), secao.Linhas.end(), linha) ==
                    secao.Linhas.end())
                    secao.Linhas.emplace_back(linha);
        }
    }
    return secao;
}

// ---- formats -------------------------------------------------------------

std::string Escapa(std::string_view texto) {
    std::string html;
    html.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

} // namespace

// ---- grouping ------------------------------------------------------------

void TMemoria::Registra(TItemMemoria item) {
    if (!Vale(item))
        return;
    if (auto* passo = std::get_if<TPassoMemoria>(&item))
        RegistraPasso(std::move(*passo));
    else
        RegistraOutro(std::move(item));
    Avisa();
}

void TMemoria::RegistraPasso(TPassoMemoria passo) {
    const TItemMemoria item{passo};
    if (GrupoAtual_ && !NovoPendente_) {
        TGrupoMemoria& atual = Grupos_[*GrupoAtual_];
        const auto ultimo = UltimoPassoDe(atual);
        if (ultimo && MesmaEntrada(atual.Itens[*ultimo], item)) {
            Substitui(*GrupoAtual_, *ultimo, item);
            TiraOrfaos(atual, *ultimo);
            NovoPendente_ = false;
            return;
        }
        if (passo.JuntaSe(Vista(atual))) {
            Acrescenta(*GrupoAtual_, item);
            return;
        }
    }
    // Usar, then Calcula: the step continues from the line just written.
    if (UltimoGrupo_ && UltimoGrupo_ != GrupoAtual_) {
        TGrupoMemoria& ultimo = Grupos_[*UltimoGrupo_];
        if (!ultimo.Inicial && passo.JuntaSe(Vista(ultimo))) {
            ultimo.Inicial = EntradaDe(passo.Calculo);
            GrupoAtual_ = UltimoGrupo_;
            Acrescenta(*UltimoGrupo_, item);
            NovoPendente_ = false;
            return;
        }
    }
    NovoGrupo(EntradaDe(passo.Calculo), item);
    GrupoAtual_ = Grupos_.size() - 1;
    NovoPendente_ = false;
}

void TMemoria::RegistraOutro(TItemMemoria item) {
    const bool proprio = TituloDe(item).has_value();
    std::vector<std::size_t> ordem;
    if (GrupoAtual_ && !proprio)
        ordem.push_back(*GrupoAtual_);
    for (std::size_t i = Grupos_.size(); i-- > 0;)
        ordem.push_back(i);
    for (std::size_t g : ordem) {
        const TGrupoMemoria& grupo = Grupos_[g];
        const bool sozinho = !grupo.Inicial && grupo.Itens.size() == 1;
        if (const auto repetido = PosicaoDeMesmaEntrada(grupo, item);
            repetido && (sozinho || !proprio)) {
            Substitui(g, *repetido, std::move(item));
            return;
        }
        if (!proprio && JuntaSe(item, Vista(grupo))) {
            Acrescenta(g, std::move(item));
            return;
        }
    }
    NovoGrupo(std::nullopt, std::move(item));
}

void TMemoria::Acrescenta(std::size_t grupo, TItemMemoria item) {
    Grupos_[grupo].Itens.push_back(std::move(item));
    UltimoGrupo_ = grupo;
}

void TMemoria::Substitui(std::size_t grupo, std::size_t posicao, TItemMemoria item) {
    Grupos_[grupo].Itens[posicao] = std::move(item);
    Grupos_[grupo].Notas.erase(posicao); // a note told of the item replaced
    UltimoGrupo_ = grupo;
}

void TMemoria::NovoGrupo(std::optional<TPena> inicial, TItemMemoria item) {
    Grupos_.push_back({inicial, {std::move(item)}, {}});
    UltimoGrupo_ = Grupos_.size() - 1;
}

void TMemoria::Restaura(std::vector<TGrupoMemoria> grupos) {
    Grupos_ = std::move(grupos);
    Removidos_.clear();
    NovoPendente_ = false;
    GrupoAtual_.reset();
    UltimoGrupo_.reset();
    if (!Grupos_.empty())
        UltimoGrupo_ = Grupos_.size() - 1;
    for (std::size_t g = Grupos_.size(); g-- > 0;)
        if (UltimoPassoDe(Grupos_[g])) {
            GrupoAtual_ = g;
            break;
        }
    Avisa();
}

void TMemoria::DefineIdentificacao(std::string processo, std::string nome) {
    Processo_ = std::move(processo);
    Nome_ = std::move(nome);
}

void TMemoria::NovoCalculo() {
    NovoPendente_ = true;
}

void TMemoria::Limpa() {
    Grupos_.clear();
    GrupoAtual_.reset();
    UltimoGrupo_.reset();
    NovoPendente_ = false;
    Removidos_.clear();
    Avisa();
}

namespace {

// The places of the cálculos after `indice` move by `passo` (-1 when one is taken out
// before them, +1 when one is put back); the place of the one taken out is forgotten.
void Desloca(std::optional<std::size_t>& lugar, std::size_t indice, int passo) {
    if (!lugar)
        return;
    if (passo < 0 && *lugar == indice)
        lugar.reset();
    else if (*lugar > indice || (passo > 0 && *lugar == indice))
        *lugar = passo < 0 ? *lugar - 1 : *lugar + 1;
}

} // namespace

bool TMemoria::RemoveCalculo(std::size_t indice) {
    if (indice >= Grupos_.size())
        return false;
    const auto i = static_cast<std::ptrdiff_t>(indice);
    Removidos_.push_back(
        {std::move(Grupos_[indice]), indice, GrupoAtual_ == indice, UltimoGrupo_ == indice});
    Grupos_.erase(Grupos_.begin() + i);
    Desloca(GrupoAtual_, indice, -1);
    Desloca(UltimoGrupo_, indice, -1);
    Avisa();
    return true;
}

// A removed cálculo that was the current one is current again only if no other took its
// place meanwhile: a step typed after the removal is not made to join it.
std::optional<std::size_t> TMemoria::DesfazRemocao() {
    if (Removidos_.empty())
        return std::nullopt;
    TRemovido removido = std::move(Removidos_.back());
    Removidos_.pop_back();
    const std::size_t indice = std::min(removido.Indice, Grupos_.size());
    Desloca(GrupoAtual_, indice, +1);
    Desloca(UltimoGrupo_, indice, +1);
    Grupos_.insert(Grupos_.begin() + static_cast<std::ptrdiff_t>(indice),
                   std::move(removido.Grupo));
    if (removido.EraAtual && !GrupoAtual_)
        GrupoAtual_ = indice;
    if (removido.EraUltimo && !UltimoGrupo_)
        UltimoGrupo_ = indice;
    Avisa();
    return indice;
}

TMemoria::TOuvinte TMemoria::AoMudar(std::function<void()> aviso) {
    Ouvintes_.emplace(ProximoOuvinte_, std::move(aviso));
    return ProximoOuvinte_++;
}

void TMemoria::DeixaDeAvisar(TOuvinte ouvinte) {
    Ouvintes_.erase(ouvinte);
}

// A copy, so that a listener may stop listening while it is called.
void TMemoria::Avisa() const {
    const auto ouvintes = Ouvintes_;
    for (const auto& [ouvinte, aviso] : ouvintes)
        if (aviso)
            aviso();
}

// ---- writing -------------------------------------------------------------

std::vector<TSecaoMemoria> TMemoria::Secoes() const {
    std::vector<TSecaoMemoria> secoes;
    std::size_t numero = 0;
    for (const TGrupoMemoria& grupo : Grupos_) {
        std::string titulo = std::string(Frases.Calculo) + std::to_string(++numero);
        if (const std::optional<std::string> proprio = TituloDe(grupo.Itens.front()))
            titulo += std::string(Frases.AntesDoTitulo) + *proprio;
        secoes.push_back(SecaoDoGrupo(std::move(titulo), grupo));
    }
    if (!secoes.empty())
        secoes.push_back(SecaoDasConvencoes(Grupos_));
    return secoes;
}

std::string TMemoria::TextoPlano() const {
    return TextoPlanoDaMemoria(Secoes());
}

std::string TMemoria::Html() const {
    return HtmlDaMemoria(Secoes());
}

std::string TextoPlanoDaMemoria(const std::vector<TSecaoMemoria>& secoes) {
    std::string texto;
    for (const TSecaoMemoria& secao : secoes) {
        if (&secao != &secoes.front())
            texto += '\n';
        texto += secao.Titulo + '\n';
        for (const std::string& linha : secao.Linhas)
            texto += linha + '\n';
    }
    return texto;
}

namespace {

// The plain text's lines that a section takes: its heading, its lines (a line that holds a
// line break takes more than one) and the blank line after it.
std::size_t LinhasDaSecao(const TSecaoMemoria& secao) {
    std::size_t linhas =
        2 + static_cast<std::size_t>(std::count(secao.Titulo.begin(), secao.Titulo.end(), '\n'));
    for (const std::string& linha : secao.Linhas)
        linhas += 1 + static_cast<std::size_t>(std::count(linha.begin(), linha.end(), '\n'));
    return linhas;
}

} // namespace

std::size_t PrimeiraLinhaDaSecao(const std::vector<TSecaoMemoria>& secoes, std::size_t secao) {
    std::size_t linha = 0;
    for (std::size_t i = 0; i < secao && i < secoes.size(); ++i)
        linha += LinhasDaSecao(secoes[i]);
    return linha;
}

std::optional<std::size_t> SecaoDaLinha(const std::vector<TSecaoMemoria>& secoes,
                                        std::size_t linha) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < secoes.size(); ++i) {
        inicio += LinhasDaSecao(secoes[i]);
        if (linha < inicio)
            return i;
    }
    return std::nullopt;
}

// Each section's lines are one <pre>, so that the padding spaces of the sentences survive a
// paste; the line break after </pre> stands for the last line's own break.
std::string HtmlDaMemoria(const std::vector<TSecaoMemoria>& secoes) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>" +
                       Escapa(Frases.Titulo) + "</title>\n</head>\n<body>";
    for (const TSecaoMemoria& secao : secoes) {
        if (&secao != &secoes.front())
            html += '\n';
        html += "<h2>" + Escapa(secao.Titulo) + "</h2>\n<pre style=\"white-space: pre-wrap\">";
        for (std::size_t i = 0; i < secao.Linhas.size(); ++i)
            html += (i > 0 ? "\n" : "") + Escapa(secao.Linhas[i]);
        html += "</pre>\n";
    }
    return html + "</body>\n</html>\n";
}

} // namespace vereda
