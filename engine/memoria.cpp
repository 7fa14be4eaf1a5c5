#include "memoria.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vereda {

namespace {

// ---- phrases -------------------------------------------------------------

// Every word that the memory writes, in both formats.
struct TFrases {
    std::string_view Titulo = "Memória de cálculo";
    std::string_view Calculo = "Cálculo ";
    std::string_view PenaInicial = "Pena inicial: ";
    std::string_view NumeroDoPasso = ". ";
    std::string_view Conta = "   Conta: ";
    std::string_view Resultado = "   Resultado: ";
    std::string_view EntreContas = "; ";
    std::string_view Igual = " = ";
    std::string_view Desprezado = " → ";
    std::string_view Maximo = " (máximo)";
    std::string_view Termino = "Término: início em ";
    std::string_view UltimoDia = " → último dia ";
    std::string_view Inverso = "Cálculo inverso: de ";
    std::string_view Para = " para ";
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

// A unit word: singular up to 1, as the result sentences write it.
struct TUnidade {
    std::string_view Singular;
    std::string_view Plural;
};

constexpr TUnidade UnidadeAno{"ano", "anos"};
constexpr TUnidade UnidadeMes{"mês", "meses"};
constexpr TUnidade UnidadeDia{"dia", "dias"};
constexpr TUnidade UnidadeMulta{"dia-multa", "dias-multa"};

enum TModo { moAumento, moDiminuicao, moFracao, moMultiplicacao };

// What each kind of operation is called and how its arithmetic is written.
struct TFrasesModo {
    std::string_view Antes;    // before the fraction in words
    std::string_view Depois;   // after it
    std::string_view Sinal;    // the sign as typed, with its space
    std::string_view Operador; // between the quantity and the part or the fraction
    bool PorParcela;           // the part is added or subtracted; else the fraction multiplies
};

constexpr std::array<TFrasesModo, 4> FrasesModo{{
    {"Aumento de ", "", "+ ", " + ", true},
    {"Diminuição de ", "", "- ", " - ", true},
    {"Fração de ", " da pena", "", " × ", false},
    {"Multiplicação por ", "", "x ", " × ", false},
}};

// ---- numbers -------------------------------------------------------------

constexpr double DiasPorAno = 360;
constexpr double DiasPorMes = 30;

std::string Milhares(std::uint64_t inteiro) {
    const std::string digitos = std::to_string(inteiro);
    std::string texto;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            texto += '.';
        texto += digitos[i];
    }
    return texto;
}

// Two decimals, or more when two would make a dropped fraction look whole.
int CasasDecimais(double absoluto) {
    if (absoluto == std::trunc(absoluto))
        return 0;
    int casas = 2;
    while (casas < 6 &&
           std::fmod(std::round(absoluto * std::pow(10.0, casas)), std::pow(10.0, casas)) == 0)
        ++casas;
    return casas;
}

std::string Decimais(std::uint64_t fracao, int casas) {
    if (casas == 0)
        return "";
    std::string texto = std::to_string(fracao);
    texto.insert(0, static_cast<std::size_t>(casas) - texto.size(), '0');
    while (!texto.empty() && texto.back() == '0')
        texto.pop_back();
    return texto.empty() ? texto : "," + texto;
}

// Brazilian style: "3.240", "16,67".
std::string FormataValor(double valor) {
    const double absoluto = std::fabs(valor);
    if (!(absoluto < 1e12))
        return FormataNumero(std::trunc(valor), 0);
    const int casas = CasasDecimais(absoluto);
    const double escala = std::pow(10.0, casas);
    const auto unidades = static_cast<std::uint64_t>(std::round(absoluto * escala));
    const auto porInteiro = static_cast<std::uint64_t>(escala);
    std::string texto = valor < 0 && unidades != 0 ? "-" : "";
    return texto + Milhares(unidades / porInteiro) + Decimais(unidades % porInteiro, casas);
}

std::string_view Unidade(double valor, const TUnidade& unidade) {
    return valor > 1 ? unidade.Plural : unidade.Singular;
}

std::string ComUnidade(double valor, const TUnidade& unidade) {
    return FormataValor(valor) + " " + std::string(Unidade(valor, unidade));
}

// A right-aligned result text back to its number.
double ValorDoTexto(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    double valor = 0;
    if (inicio != std::string_view::npos)
        std::from_chars(texto.data() + inicio, texto.data() + texto.size(), valor);
    return valor;
}

std::string SemEspacosIniciais(std::string texto) {
    texto.erase(0, texto.find_first_not_of(' '));
    return texto;
}

std::string FraseDaPena(const TPena& p) {
    return SemEspacosIniciais(MontaPena(p.Anos, p.Meses, p.Dias, p.DiasMulta));
}

// ---- the pena before and after a step -------------------------------------

TPena EntradaDe(const TCalculo& c) {
    return {c.Anos, c.Meses, c.Dias, c.DiasMulta};
}

TPena ResultadoDe(const TCalculo& c) {
    return {ValorDoTexto(c.ResAnos), ValorDoTexto(c.ResMeses), ValorDoTexto(c.ResDias),
            c.ResultadoMulta};
}

bool MesmoPrazo(const TPena& a, const TPena& b) {
    return a.Anos == b.Anos && a.Meses == b.Meses && a.Dias == b.Dias;
}

bool MesmaPena(const TPena& a, const TPena& b) {
    return MesmoPrazo(a, b) && a.DiasMulta == b.DiasMulta;
}

std::vector<TPena> PenasDoItem(const TItemMemoria& item) {
    if (const auto* passo = std::get_if<TPassoMemoria>(&item))
        return {EntradaDe(passo->Calculo), ResultadoDe(passo->Calculo)};
    if (const auto* termino = std::get_if<TTerminoMemoria>(&item))
        return {{double(termino->Anos), double(termino->Meses), double(termino->Dias), 0}};
    const auto& inverso = std::get<TInversoMemoria>(item);
    return {inverso.De, inverso.Para};
}

bool GrupoContem(const TGrupoMemoria& grupo, const std::function<bool(const TPena&)>& contem) {
    if (grupo.Inicial && contem(*grupo.Inicial))
        return true;
    for (const TItemMemoria& item : grupo.Itens) {
        for (const TPena& pena : PenasDoItem(item))
            if (contem(pena))
                return true;
    }
    return false;
}

// ---- one step in words ---------------------------------------------------

struct TOperacao {
    TModo Modo;
    std::string Fracao;   // in numbers: "1/6", or "3" for a whole multiplication
    std::string Digitada; // as typed, with a canonical sign: "+ 1/6", "x 3"
};

TModo ModoDe(const TCalculo& c) {
    if (c.ModoComplemento)
        return moFracao;
    if (c.ModoMultiplicacao)
        return moMultiplicacao;
    return c.ModoSoma ? moAumento : moDiminuicao;
}

// The record's Numerador may have been rewritten by the arithmetic; the texts have not.
TOperacao OperacaoDe(const TCalculo& c) {
    const TModo modo = ModoDe(c);
    const bool inteira =
        modo == moMultiplicacao && (c.TextoDenominador.empty() || c.TextoDenominador == "0");
    TOperacao op{modo, FormataValor(NormalizaCampo(c.TextoNumerador).Valor),
                 std::string(FrasesModo[modo].Sinal) + c.TextoNumerador};
    if (!inteira) {
        op.Fracao += "/" + FormataValor(NormalizaCampo(c.TextoDenominador).Valor);
        op.Digitada += "/" + c.TextoDenominador;
    }
    return op;
}

std::string Descricao(const TOperacao& op) {
    const TFrasesModo& f = FrasesModo[op.Modo];
    return std::string(f.Antes) + op.Fracao + std::string(f.Depois) + " (" + op.Digitada + ")";
}

// What the arithmetic gave, and what was kept of it when a fraction or the cap dropped part.
std::string Chegada(double bruto, double mantido, const TUnidade& unidade) {
    std::string texto = FormataValor(bruto);
    if (bruto != mantido)
        texto += std::string(Frases.Desprezado) + FormataValor(mantido);
    texto += " " + std::string(Unidade(mantido, unidade));
    if (std::trunc(bruto) != mantido)
        texto += Frases.Maximo;
    return texto;
}

std::string Termo(double quantidade, double parcela, const TOperacao& op, const TUnidade* unidade) {
    const TFrasesModo& f = FrasesModo[op.Modo];
    const auto escreve = [&](double v) {
        return unidade ? ComUnidade(v, *unidade) : FormataValor(v);
    };
    return escreve(quantidade) + std::string(f.Operador) +
           (f.PorParcela ? escreve(parcela) : op.Fracao);
}

std::string ContaDoPrazo(const TCalculo& c, const TOperacao& op) {
    const TPena r = ResultadoDe(c);
    const double diasFinais = r.Anos * DiasPorAno + r.Meses * DiasPorMes + r.Dias;
    return Termo(c.TotalDias, c.ParcelaDias, op, &UnidadeDia) + std::string(Frases.Igual) +
           Chegada(c.ResultadoDias, diasFinais, UnidadeDia);
}

std::string ContaDaMulta(const TCalculo& c, const TOperacao& op) {
    const double bruto = c.ModoSoma ? c.DiasMulta + c.ParcelaMulta : c.DiasMulta - c.ParcelaMulta;
    return Termo(c.DiasMulta, c.ParcelaMulta, op, nullptr) + std::string(Frases.Igual) +
           Chegada(bruto, c.ResultadoMulta, UnidadeMulta);
}

// The parts follow the sentence's shape: the term unless only fine-days were entered, the
// fine-days when there are any.
std::string Conta(const TCalculo& c) {
    const TOperacao op = OperacaoDe(c);
    const bool temPrazo = c.Anos != 0 || c.Meses != 0 || c.Dias != 0;
    const bool temMulta = c.DiasMulta != 0;
    std::string conta = temPrazo || !temMulta ? ContaDoPrazo(c, op) : "";
    if (temPrazo && temMulta)
        conta += Frases.EntreContas;
    return temMulta ? conta + ContaDaMulta(c, op) : conta;
}

// ---- lines of a cálculo --------------------------------------------------

struct TEscritor {
    std::vector<std::string>& Linhas;
    int Passos = 0;

    void operator()(const TPassoMemoria& p) {
        Linhas.push_back(std::to_string(++Passos) + std::string(Frases.NumeroDoPasso) +
                         Descricao(OperacaoDe(p.Calculo)));
        Linhas.push_back(std::string(Frases.Conta) + Conta(p.Calculo));
        Linhas.push_back(std::string(Frases.Resultado) + p.Frase);
    }

    void operator()(const TTerminoMemoria& t) {
        const auto parte = [](int n, const TUnidade& u) {
            return std::to_string(n) + " " + std::string(Unidade(n, u));
        };
        Linhas.push_back(std::string(Frases.Termino) + DataParaTexto(t.Inicio) + ", " +
                         parte(t.Anos, UnidadeAno) + ", " + parte(t.Meses, UnidadeMes) + " e " +
                         parte(t.Dias, UnidadeDia) + std::string(Frases.UltimoDia) + t.UltimoDia);
    }

    void operator()(const TInversoMemoria& i) {
        Linhas.push_back(std::string(Frases.Inverso) + FraseDaPena(i.De) +
                         std::string(Frases.Para) + FraseDaPena(i.Para) +
                         std::string(Frases.Igual) + i.Operacao);
    }
};

TSecaoMemoria SecaoDoGrupo(std::size_t numero, const TGrupoMemoria& grupo) {
    TSecaoMemoria secao{std::string(Frases.Calculo) + std::to_string(numero), {}};
    if (grupo.Inicial)
        secao.Linhas.push_back(std::string(Frases.PenaInicial) + FraseDaPena(*grupo.Inicial));
    TEscritor escritor{secao.Linhas};
    for (const TItemMemoria& item : grupo.Itens)
        std::visit(escritor, item);
    return secao;
}

TSecaoMemoria SecaoDasConvencoes() {
    TSecaoMemoria secao{std::string(Frases.Convencoes), {}};
    for (std::string_view linha : Frases.LinhasConvencoes)
        secao.Linhas.emplace_back(linha);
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

TPassoMemoria* TMemoria::UltimoPasso() {
    if (NovoPendente_ || !GrupoAtual_)
        return nullptr;
    auto& itens = Grupos_[*GrupoAtual_].Itens;
    for (auto item = itens.rbegin(); item != itens.rend(); ++item)
        if (auto* passo = std::get_if<TPassoMemoria>(&*item))
            return passo;
    return nullptr;
}

void TMemoria::RegistraCalculo(const TCalculo& calculo, const TRespostaCalculo& resposta) {
    if (!resposta.Sucesso)
        return;
    TPassoMemoria passo{calculo, resposta.Texto};
    const TPena entrada = EntradaDe(calculo);
    TPassoMemoria* ultimo = UltimoPasso();
    if (ultimo && MesmaPena(entrada, EntradaDe(ultimo->Calculo))) {
        *ultimo = std::move(passo);
    } else if (ultimo && MesmaPena(entrada, ResultadoDe(ultimo->Calculo))) {
        Grupos_[*GrupoAtual_].Itens.push_back(std::move(passo));
    } else {
        Grupos_.push_back({entrada, {std::move(passo)}});
        GrupoAtual_ = Grupos_.size() - 1;
    }
    NovoPendente_ = false;
    Avisa();
}

void TMemoria::Acrescenta(TItemMemoria item, const std::function<bool(const TPena&)>& contem) {
    std::vector<std::size_t> ordem;
    if (GrupoAtual_)
        ordem.push_back(*GrupoAtual_);
    for (std::size_t i = Grupos_.size(); i-- > 0;)
        ordem.push_back(i);
    for (std::size_t i : ordem) {
        if (GrupoContem(Grupos_[i], contem)) {
            Grupos_[i].Itens.push_back(std::move(item));
            Avisa();
            return;
        }
    }
    Grupos_.push_back({std::nullopt, {std::move(item)}});
    Avisa();
}

void TMemoria::RegistraTermino(std::chrono::sys_days inicio, int anos, int meses, int dias,
                               const TTermino& termino) {
    if (termino.Resultado != rtCalculado)
        return;
    const TPena prazo{double(anos), double(meses), double(dias), 0};
    Acrescenta(TTerminoMemoria{inicio, anos, meses, dias, termino.TextoData},
               [&](const TPena& p) { return MesmoPrazo(p, prazo); });
}

void TMemoria::RegistraInverso(const TPena& de, const TPena& para, std::string_view operacao) {
    Acrescenta(TInversoMemoria{de, para, std::string(operacao)},
               [&](const TPena& p) { return MesmaPena(p, de) || MesmaPena(p, para); });
}

void TMemoria::NovoCalculo() {
    NovoPendente_ = true;
}

void TMemoria::Limpa() {
    Grupos_.clear();
    GrupoAtual_.reset();
    NovoPendente_ = false;
    Avisa();
}

void TMemoria::Avisa() const {
    if (Aviso_)
        Aviso_();
}

// ---- writing -------------------------------------------------------------

std::vector<TSecaoMemoria> TMemoria::Secoes() const {
    std::vector<TSecaoMemoria> secoes;
    for (std::size_t i = 0; i < Grupos_.size(); ++i)
        secoes.push_back(SecaoDoGrupo(i + 1, Grupos_[i]));
    if (!secoes.empty())
        secoes.push_back(SecaoDasConvencoes());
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
