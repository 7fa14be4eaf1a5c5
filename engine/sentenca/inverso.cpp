#include "inverso.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

#include "../comum/numeros.h"

namespace vereda {

namespace {

constexpr auto TetoMulta = static_cast<std::int64_t>(MaximoMulta);

// Far beyond any term the three-digit years field can hold, and low enough that every product
// below stays exact in 64 bits and in the doubles of Calcula.
constexpr double LimiteDias = 1e12;
constexpr std::int64_t Infinito = std::numeric_limits<std::int64_t>::max() / 4;

constexpr std::string_view Identidade = "1/1";

// A closed range of numerators; empty when Inicio > Fim.
struct TIntervalo {
    std::int64_t Inicio;
    std::int64_t Fim;
};

constexpr TIntervalo Tudo{-Infinito, Infinito};
constexpr TIntervalo Vazio{1, 0};

TIntervalo Intersecao(TIntervalo a, TIntervalo b) {
    return {std::max(a.Inicio, b.Inicio), std::min(a.Fim, b.Fim)};
}

// Both operands whole, a >= 0 and b > 0.
std::int64_t DivideParaCima(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

// One sentence as Calcula reads it, and as Calcula writes it back with the identity operation.
struct TTermoLido {
    TRespostaCalculo Resposta;
    TPena Pena;
    double TotalDias = 0;
    double DiasMulta = 0;
    std::string ResAnos, ResMeses, ResDias, ResDiasMulta;
};

TTermoLido LeTermo(TCalculo& calculo, const TTextosTermo& termo) {
    TTermoLido lido;
    lido.Resposta =
        Calcula(calculo, termo.Anos, termo.Meses, termo.Dias, termo.DiasMulta, Identidade);
    lido.Pena = EntradaDe(calculo);
    lido.TotalDias = calculo.TotalDias;
    lido.DiasMulta = calculo.DiasMulta;
    lido.ResAnos = calculo.ResAnos;
    lido.ResMeses = calculo.ResMeses;
    lido.ResDias = calculo.ResDias;
    lido.ResDiasMulta = calculo.ResDiasMulta;
    return lido;
}

// Everything the search needs: DE's texts and whole values, and PARA as Calcula writes it.
struct TBusca {
    TTextosTermo De;
    std::int64_t DiasDe = 0;
    std::int64_t MultaDe = 0;
    std::int64_t DiasPara = 0;
    std::int64_t MultaPara = 0;
    bool ComparaMulta = false;
    TTermoLido Para;
    TCalculo Calculo;
};

// ---- The forms of the OPERAÇÃO field --------------------------------------------------------

// The factor p/q, in lowest terms, in the first form that writes it: "+" for 1 + n/q, "-" for
// 1 - n/q, no sign for n/q. Every factor "x n/d" or "x n/" could give is written by one of
// the three first, so the multiplication sign never comes first.
std::optional<TCandidatoInverso> PrimeiraForma(std::int64_t p, int q) {
    if (std::gcd(p, static_cast<std::int64_t>(q)) != 1)
        return std::nullopt;
    TCandidatoInverso c;
    c.Denominador = q;
    if (p > q && p - q <= MaximoNumerador) {
        c.Sinal = '+';
        c.Numerador = static_cast<int>(p - q);
    } else if (p < q && q - p <= MaximoNumerador) {
        c.Sinal = '-';
        c.Numerador = static_cast<int>(q - p);
    } else if (p >= 1 && p <= MaximoNumerador) {
        c.Numerador = static_cast<int>(p);
    } else {
        return std::nullopt;
    }
    if (c.Sinal != ' ')
        c.Operacao.append(1, c.Sinal).append(" ");
    c.Operacao.append(std::to_string(c.Numerador)).append("/").append(std::to_string(q));
    return c;
}

// The numerators p for which p/q has some form: 1 ± n/q reach from q - 99 to q + 99 (0 is
// "- 1/1"), n/q from 1 to 99. Two ranges, the second empty when they meet.
std::array<TIntervalo, 2> Trechos(int q) {
    const TIntervalo perto{std::max(0, q - MaximoNumerador), q + MaximoNumerador};
    if (perto.Inicio <= MaximoNumerador + 1)
        return {TIntervalo{std::min<std::int64_t>(perto.Inicio, 1), perto.Fim}, Vazio};
    return {TIntervalo{1, MaximoNumerador}, perto};
}

// Order of the answer: smaller denominator, smaller numerator, smaller change to the sentence,
// then "+" before "-" before no sign.
auto ChaveOrdem(const TCandidatoInverso& c) {
    const int mudanca = c.Sinal == ' ' ? std::abs(c.Denominador - c.Numerador) : c.Numerador;
    const int sinal = c.Sinal == '+' ? 0 : c.Sinal == '-' ? 1 : 2;
    return std::tuple(c.Denominador, c.Numerador, mudanca, sinal);
}

bool VemAntes(const TCandidatoInverso& a, const TCandidatoInverso& b) {
    return ChaveOrdem(a) < ChaveOrdem(b);
}

// ---- Confirmation by Calcula ----------------------------------------------------------------

bool ExecutaEmDe(TBusca& b, const TCandidatoInverso& c) {
    const TTextosTermo& de = b.De;
    return Calcula(b.Calculo, de.Anos, de.Meses, de.Dias, de.DiasMulta, c.Operacao).Sucesso;
}

bool ReproduzPara(const TBusca& b) {
    const TCalculo& c = b.Calculo;
    const TTermoLido& para = b.Para;
    return c.ResAnos == para.ResAnos && c.ResMeses == para.ResMeses && c.ResDias == para.ResDias &&
           (!b.ComparaMulta || c.ResDiasMulta == para.ResDiasMulta);
}

// The differences as Calcula gives them for the candidate just run.
void AnotaDiferencas(const TBusca& b, TCandidatoInverso& c) {
    c.DiferencaDias = static_cast<std::int64_t>(std::trunc(b.Calculo.ResultadoDias)) - b.DiasPara;
    c.DiferencaMulta =
        b.ComparaMulta ? static_cast<std::int64_t>(b.Calculo.ResultadoMulta) - b.MultaPara : 0;
}

// ---- Exact candidates -----------------------------------------------------------------------

// The numerators p for which floor(x p / q), capped at the fine-days' maximum when capped is
// set, equals y.
TIntervalo NumeradoresExatos(std::int64_t x, std::int64_t y, int q, bool capped) {
    if (x == 0)
        return Tudo; // only reached when y is 0 too
    const std::int64_t inicio = DivideParaCima(y * q, x);
    if (capped && y >= TetoMulta)
        return {inicio, Infinito};
    return {inicio, DivideParaCima((y + 1) * q, x) - 1};
}

// Nothing multiplies an empty quantity into something.
bool PodeSerExato(const TBusca& b) {
    const bool prazo = b.DiasDe > 0 || b.DiasPara == 0;
    const bool multa = !b.ComparaMulta || b.MultaDe > 0 || b.MultaPara == 0;
    return prazo && multa;
}

void ProvaExato(TBusca& b, std::int64_t p, int q, std::vector<TCandidatoInverso>& achados) {
    std::optional<TCandidatoInverso> c = PrimeiraForma(p, q);
    if (c && ExecutaEmDe(b, *c) && ReproduzPara(b))
        achados.push_back(std::move(*c));
}

// Per denominator, the numerators that the whole day counts allow, widened by one on each side,
// each tried with Calcula. Denominators come in the order of the answer, so the search stops
// once a whole denominator leaves enough candidates.
std::vector<TCandidatoInverso> BuscaExatos(TBusca& b) {
    std::vector<TCandidatoInverso> achados;
    for (int q = 1; q <= MaximoDenominador && achados.size() < MaximoCandidatosExatos; ++q) {
        TIntervalo faixa = NumeradoresExatos(b.DiasDe, b.DiasPara, q, false);
        if (b.ComparaMulta)
            faixa = Intersecao(faixa, NumeradoresExatos(b.MultaDe, b.MultaPara, q, true));
        faixa = {faixa.Inicio - 1, faixa.Fim + 1};
        for (const TIntervalo& trecho : Trechos(q)) {
            const TIntervalo t = Intersecao(faixa, trecho);
            for (std::int64_t p = t.Inicio; p <= t.Fim; ++p)
                ProvaExato(b, p, q, achados);
        }
    }
    std::sort(achados.begin(), achados.end(), VemAntes);
    if (achados.size() > MaximoCandidatosExatos)
        achados.resize(MaximoCandidatosExatos);
    return achados;
}

// ---- Nearest candidates ---------------------------------------------------------------------

struct TProximo {
    std::int64_t ErroDias;
    std::int64_t ErroMulta;
    TCandidatoInverso Candidato;
};

bool MaisProximo(const TProximo& a, const TProximo& b) {
    return std::tie(a.ErroDias, a.ErroMulta) < std::tie(b.ErroDias, b.ErroMulta) ||
           (std::tie(a.ErroDias, a.ErroMulta) == std::tie(b.ErroDias, b.ErroMulta) &&
            VemAntes(a.Candidato, b.Candidato));
}

std::int64_t Distancia(std::int64_t a, std::int64_t b) {
    return a > b ? a - b : b - a;
}

// The numerators p for which floor(x p / q), capped like NumeradoresExatos, is within erro of
// y: the rest cannot beat a candidate already that close.
TIntervalo NumeradoresComErroAte(std::int64_t x, std::int64_t y, int q, bool capped,
                                 std::int64_t erro) {
    if (erro < 0 || x == 0)
        return erro >= y ? Tudo : Vazio;
    const std::int64_t inicio = y - erro <= 0 ? 0 : DivideParaCima((y - erro) * q, x);
    if (capped && y + erro >= TetoMulta)
        return {inicio, Infinito};
    return {inicio, DivideParaCima((y + erro + 1) * q, x) - 1};
}

// Whether a numerator of denominator q with these differences takes a place among the nearest
// kept. Denominators come in increasing order, so past the farthest one's denominator a tie
// loses on the order of the answer.
bool PodeEntrar(const std::vector<TProximo>& proximos, int q, std::int64_t erroDias,
                std::int64_t erroMulta) {
    if (proximos.size() < MaximoCandidatosProximos)
        return true;
    const TProximo& ultimo = proximos.back();
    const auto limite = std::tie(ultimo.ErroDias, ultimo.ErroMulta);
    const auto erro = std::tie(erroDias, erroMulta);
    return erro < limite || (erro == limite && q <= ultimo.Candidato.Denominador);
}

// The numerators of denominator q that may still take a place among the nearest kept.
TIntervalo JanelaProximos(const TBusca& b, int q, const std::vector<TProximo>& proximos) {
    if (proximos.size() < MaximoCandidatosProximos)
        return Tudo;
    const TProximo& ultimo = proximos.back();
    TIntervalo janela = NumeradoresComErroAte(b.DiasDe, b.DiasPara, q, false, ultimo.ErroDias);
    if (ultimo.ErroDias == 0 || b.DiasDe == 0) {
        // No numerator misses the term by less, so only the fine-days can still do better.
        const std::int64_t folga = q > ultimo.Candidato.Denominador ? 1 : 0;
        janela = Intersecao(janela, NumeradoresComErroAte(b.MultaDe, b.MultaPara, q, true,
                                                          ultimo.ErroMulta - folga));
    }
    return janela;
}

// Keeps the nearest few, in order.
void ConsideraProximo(std::vector<TProximo>& proximos, TProximo candidato) {
    const auto lugar = std::upper_bound(proximos.begin(), proximos.end(), candidato, MaisProximo);
    proximos.insert(lugar, std::move(candidato));
    if (proximos.size() > MaximoCandidatosProximos)
        proximos.pop_back();
}

void VarreDenominador(const TBusca& b, int q, std::vector<TProximo>& proximos) {
    const TIntervalo janela = JanelaProximos(b, q, proximos);
    for (const TIntervalo& trecho : Trechos(q)) {
        const TIntervalo t = Intersecao(janela, trecho);
        for (std::int64_t p = t.Inicio; p <= t.Fim; ++p) {
            const std::int64_t erroDias = Distancia(b.DiasDe * p / q, b.DiasPara);
            const std::int64_t multa = std::min(b.MultaDe * p / q, TetoMulta);
            const std::int64_t erroMulta = b.ComparaMulta ? Distancia(multa, b.MultaPara) : 0;
            if (!PodeEntrar(proximos, q, erroDias, erroMulta))
                continue;
            if (std::optional<TCandidatoInverso> c = PrimeiraForma(p, q))
                ConsideraProximo(proximos, {erroDias, erroMulta, std::move(*c)});
        }
    }
}

// Every factor is weighed by the whole day counts; the few nearest are then run through
// Calcula, whose results give the differences shown.
std::vector<TCandidatoInverso> BuscaProximos(TBusca& b) {
    std::vector<TProximo> proximos;
    for (int q = 1; q <= MaximoDenominador; ++q)
        VarreDenominador(b, q, proximos);
    std::vector<TProximo> confirmados;
    for (TProximo& proximo : proximos) {
        if (ExecutaEmDe(b, proximo.Candidato)) {
            AnotaDiferencas(b, proximo.Candidato);
            proximo.ErroDias = std::abs(proximo.Candidato.DiferencaDias);
            proximo.ErroMulta = std::abs(proximo.Candidato.DiferencaMulta);
            confirmados.push_back(std::move(proximo));
        }
    }
    std::sort(confirmados.begin(), confirmados.end(), MaisProximo);
    std::vector<TCandidatoInverso> candidatos;
    for (TProximo& proximo : confirmados)
        candidatos.push_back(std::move(proximo.Candidato));
    return candidatos;
}

// ---- The whole search -----------------------------------------------------------------------

TRespostaInversa Recusada(TLinhaInversa linha, TRespostaCalculo recusa) {
    TRespostaInversa resposta;
    resposta.Resultado = riRecusado;
    resposta.Linha = linha;
    resposta.Recusa = std::move(recusa);
    return resposta;
}

TRespostaInversa Respondida(TResultadoInverso resultado,
                            std::vector<TCandidatoInverso> candidatos) {
    TRespostaInversa resposta;
    resposta.Resultado = resultado;
    resposta.Candidatos = std::move(candidatos);
    return resposta;
}

// An empty DE stays empty under every fraction: only the identity is worth offering, and only
// when PARA is empty too.
TRespostaInversa RespondeDeVazio(TBusca& b) {
    if (b.DiasPara != 0 || b.MultaPara != 0)
        return Respondida(riSemFracaoExata, {});
    std::vector<TCandidatoInverso> candidatos;
    ProvaExato(b, 1, 1, candidatos);
    const TResultadoInverso resultado = candidatos.empty() ? riSemFracaoExata : riExato;
    return Respondida(resultado, std::move(candidatos));
}

TRespostaInversa Busca(TBusca& b) {
    if (b.DiasDe == 0 && b.MultaDe == 0)
        return RespondeDeVazio(b);
    if (PodeSerExato(b)) {
        std::vector<TCandidatoInverso> exatos = BuscaExatos(b);
        if (!exatos.empty())
            return Respondida(riExato, std::move(exatos));
    }
    return Respondida(riSemFracaoExata, BuscaProximos(b));
}

std::string Diferenca(std::int64_t diferenca, const TUnidade& unidade) {
    return Quantidade(static_cast<double>(std::abs(diferenca)), unidade)
        .append(diferenca < 0 ? " a menos" : " a mais");
}

std::string LinhaProximo(const TCandidatoInverso& c) {
    std::string diferencas;
    if (c.DiferencaDias != 0)
        diferencas = Diferenca(c.DiferencaDias, UnidadeDia);
    if (c.DiferencaMulta != 0) {
        diferencas.append(diferencas.empty() ? "" : ", ")
            .append(Diferenca(c.DiferencaMulta, UnidadeMulta));
    }
    return diferencas.empty() ? c.Operacao : c.Operacao + " (" + diferencas + ")";
}

// The search from both rows as read; a row too long for exact whole numbers finds nothing.
TRespostaInversa BuscaLidos(TBusca& b, const TTermoLido& lidoDe) {
    if (!(lidoDe.TotalDias <= LimiteDias && b.Para.TotalDias <= LimiteDias))
        return Respondida(riSemFracaoExata, {});
    b.DiasDe = static_cast<std::int64_t>(lidoDe.TotalDias);
    b.MultaDe = static_cast<std::int64_t>(lidoDe.DiasMulta);
    b.DiasPara = static_cast<std::int64_t>(b.Para.TotalDias);
    b.MultaPara = static_cast<std::int64_t>(b.Para.DiasMulta);
    b.ComparaMulta = b.MultaDe != 0 || b.MultaPara != 0;
    return Busca(b);
}

} // namespace

TRespostaInversa CalculaInverso(const TTextosTermo& de, const TTextosTermo& para) {
    TBusca b;
    b.De = de;
    const TTermoLido lidoDe = LeTermo(b.Calculo, de);
    if (!lidoDe.Resposta.Sucesso) {
        TRespostaInversa resposta = Recusada(LinhaDe, lidoDe.Resposta);
        resposta.De = lidoDe.Pena;
        return resposta;
    }
    b.Para = LeTermo(b.Calculo, para);
    TRespostaInversa resposta =
        b.Para.Resposta.Sucesso ? BuscaLidos(b, lidoDe) : Recusada(LinhaPara, b.Para.Resposta);
    resposta.De = lidoDe.Pena;
    resposta.Para = b.Para.Pena;
    return resposta;
}

std::vector<std::string> LinhasInverso(const TRespostaInversa& resposta) {
    std::vector<std::string> linhas;
    switch (resposta.Resultado) {
    case riRecusado:
        linhas.push_back(resposta.Recusa.Texto);
        break;
    case riExato:
        for (const TCandidatoInverso& c : resposta.Candidatos)
            linhas.push_back(c.Operacao);
        break;
    case riSemFracaoExata:
        linhas.emplace_back(MensagemSemFracaoExata);
        for (const TCandidatoInverso& c : resposta.Candidatos)
            linhas.push_back(LinhaProximo(c));
        break;
    }
    return linhas;
}

std::string TextoInverso(const TRespostaInversa& resposta) {
    const std::vector<std::string> linhas = LinhasInverso(resposta);
    std::string texto;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        texto.append(i == 0 ? "" : "\n").append(linhas[i]);
    return texto;
}

} // namespace vereda
