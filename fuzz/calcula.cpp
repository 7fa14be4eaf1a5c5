// Calcula on five arbitrary texts. Whatever comes in, the answer is either one of the five
// messages with its own field, or a sentence in one of the three shapes whose numbers are
// the ones the record holds and agree with one another.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "propriedade.h"
#include "sentenca/calculo.h"

using vereda::TCalculo;
using vereda::TCampo;

namespace {

// The refusals Calcula itself can give, each with the field it blames.
struct TMensagem {
    vereda::TRecusa Recusa;
    TCampo Campo;
};

constexpr std::array<TMensagem, 5> Mensagens{{
    {vereda::RecusaMeses, vereda::CampoMeses},
    {vereda::RecusaDias, vereda::CampoDias},
    {vereda::RecusaMultaMinima, vereda::CampoDiasMulta},
    {vereda::RecusaMultaMaxima, vereda::CampoDiasMulta},
    {vereda::RecusaOperacao, vereda::CampoOperacao},
}};

std::string SemEspacos(std::string_view texto) {
    std::string resultado;
    for (char c : texto)
        if (c != ' ')
            resultado += c;
    return resultado.empty() ? "0" : resultado;
}

bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// The value of the leading run of digits, when it is short enough to be exact in a double.
bool ValorExato(std::string_view texto, double& valor) {
    std::size_t fim = 0;
    while (fim < texto.size() && Digito(texto[fim]))
        ++fim;
    if (fim > 15)
        return false;
    valor = 0;
    for (std::size_t i = 0; i < fim; ++i)
        valor = valor * 10 + (texto[i] - '0');
    return true;
}

// A number as the sentence writes it: right-aligned in at least `largura` characters,
// a "-" for a negative sign, digits only.
struct TNumero {
    bool Negativo = false;
    std::string Digitos;
};

TNumero LeNumero(const std::string& texto, std::size_t largura) {
    std::size_t pos = texto.find_first_not_of(' ');
    CONFERE(pos != std::string::npos);
    const std::size_t nucleo = texto.size() - pos;
    CONFERE(texto.size() == std::max(largura, nucleo));
    TNumero numero;
    if (texto[pos] == '-') {
        numero.Negativo = true;
        ++pos;
    }
    numero.Digitos = texto.substr(pos);
    CONFERE(!numero.Digitos.empty());
    for (char c : numero.Digitos)
        CONFERE(Digito(c));
    CONFERE(numero.Digitos.size() == 1 || numero.Digitos[0] != '0');
    return numero;
}

bool MaiorQueUm(const TNumero& n) {
    return !n.Negativo && (n.Digitos.size() > 1 || n.Digitos[0] > '1');
}

double Valor(const TNumero& n) {
    CONFERE(n.Digitos.size() <= 15);
    double v = 0;
    for (char c : n.Digitos)
        v = v * 10 + (c - '0');
    return n.Negativo ? -v : v;
}

void ConfereUnidade(const TNumero& n, const std::string& unidade, std::string_view singular,
                    std::string_view plural) {
    CONFERE(unidade == (MaiorQueUm(n) ? plural : singular));
}

// Fields up to the one at fault were taken; the ones after it were not.
void ConfereFalha(const TCalculo& c, const vereda::TRespostaCalculo& r) {
    bool conhecida = false;
    for (const auto& m : Mensagens)
        if (r.Texto == vereda::TextoRecusa(m.Recusa)) {
            conhecida = true;
            CONFERE(r.Campo == m.Campo && r.Recusa == m.Recusa);
        }
    CONFERE(conhecida);
    CONFERE(c.ResAnos.empty() && c.ResMeses.empty() && c.ResDias.empty() && c.ResDiasMulta.empty());
    switch (r.Campo) {
    case vereda::CampoMeses:
        CONFERE(c.MesesExcedido && c.Meses > 11 && c.TextoDias.empty());
        break;
    case vereda::CampoDias:
        CONFERE(c.DiasExcedido && c.Meses <= 11 && c.Dias > 29 && c.TextoDiasMulta.empty());
        break;
    case vereda::CampoDiasMulta:
        CONFERE(c.Dias <= 29 && c.DiasMulta != 0 && c.TextoOperacao.empty());
        CONFERE(c.MultaAbaixoMinimo == (c.DiasMulta < 10));
        CONFERE(c.MultaAcimaMaximo == (c.DiasMulta > 66666));
        CONFERE(c.MultaAbaixoMinimo != c.MultaAcimaMaximo);
        break;
    case vereda::CampoOperacao:
        CONFERE(c.OperacaoInvalida && c.DiasMulta <= 66666);
        CONFERE(c.DiasMulta == 0 || c.DiasMulta >= 10);
        break;
    case vereda::CampoAnos:
        CONFERE(false);
    }
}

// The term as written: whole years, months and days that add up to the whole days of the
// result, months and days within a year and a month, all of the result's sign. This holds
// while the arithmetic is exact in doubles, which covers every term and fraction the fields
// can hold (and a good deal more); beyond it only the shape of the numbers is checked.
bool Exata(const TCalculo& c) {
    return std::fabs(c.TotalDias) < (1 << 24) && std::fabs(c.Numerador) < 1000 &&
           c.Denominador < 1000;
}

void ConferePrazo(const TCalculo& c, const TNumero& a, const TNumero& m, const TNumero& d) {
    CONFERE(std::isfinite(c.ResultadoDias));
    if (!Exata(c))
        return;
    for (const TNumero* n : {&m, &d}) {
        CONFERE(n->Digitos.size() <= 2);
        if (Valor(*n) != 0 || n->Negativo)
            CONFERE(n->Negativo == std::signbit(c.ResultadoDias));
    }
    CONFERE(std::fabs(Valor(m)) <= 11 && std::fabs(Valor(d)) <= 29);
    CONFERE(Valor(a) * 360 + Valor(m) * 30 + Valor(d) == std::trunc(c.ResultadoDias));
}

std::string Prazo(const TCalculo& c) {
    return c.ResAnos + c.UnidadeAnos + ", " + c.ResMeses + c.UnidadeMeses + " e " + c.ResDias +
           c.UnidadeDias;
}

void ConfereSucesso(const TCalculo& c, const vereda::TRespostaCalculo& r) {
    CONFERE(!c.OperacaoInvalida && c.Denominador != 0);
    CONFERE(c.Meses <= 11 && c.Dias <= 29);
    CONFERE(c.DiasMulta == 0 || (c.DiasMulta >= 10 && c.DiasMulta <= 66666));
    CONFERE(c.TotalDias == c.Anos * 360 + c.Meses * 30 + c.Dias);

    const TNumero anos = LeNumero(c.ResAnos, 2);
    const TNumero meses = LeNumero(c.ResMeses, 2);
    const TNumero dias = LeNumero(c.ResDias, 2);
    const TNumero multa = LeNumero(c.ResDiasMulta, 3);
    ConfereUnidade(anos, c.UnidadeAnos, " ano", " anos");
    ConfereUnidade(meses, c.UnidadeMeses, " mês", " meses");
    ConfereUnidade(dias, c.UnidadeDias, " dia", " dias");
    ConfereUnidade(multa, c.UnidadeDiasMulta, " dia-multa", " dias-multa");
    ConferePrazo(c, anos, meses, dias);
    CONFERE(multa.Digitos.size() <= 5 && Valor(multa) <= 66666);
    CONFERE(Valor(multa) == c.ResultadoMulta);
    if (c.DiasMulta == 0)
        CONFERE(c.ResultadoMulta == 0);

    const bool temPrazo = c.Anos != 0 || c.Meses != 0 || c.Dias != 0;
    const std::string multaTexto = c.ResDiasMulta + c.UnidadeDiasMulta;
    if (c.DiasMulta == 0)
        CONFERE(r.Texto == Prazo(c));
    else if (temPrazo)
        CONFERE(r.Texto == Prazo(c) + ", e " + multaTexto);
    else
        CONFERE(r.Texto == multaTexto);
}

// The record holds the field texts without their spaces, and the values they give.
void ConfereEntradas(const TCalculo& c, const std::array<std::string, 5>& t) {
    const std::pair<const std::string*, double> lidos[] = {{&c.TextoAnos, c.Anos},
                                                           {&c.TextoMeses, c.Meses},
                                                           {&c.TextoDias, c.Dias},
                                                           {&c.TextoDiasMulta, c.DiasMulta}};
    for (std::size_t i = 0; i < std::size(lidos); ++i) {
        const auto [texto, valor] = lidos[i];
        if (texto->empty())
            continue; // not taken: an earlier field was at fault
        CONFERE(*texto == SemEspacos(t[i]));
        CONFERE(valor >= 0 && !std::isnan(valor));
        double exato = 0;
        if (ValorExato(*texto, exato))
            CONFERE(valor == exato);
    }
    CONFERE(c.TextoOperacao.find(' ') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider provedor(dados, tamanho);
    std::array<std::string, 5> t;
    // Far wider than any field; a run of digits this long still has a finite value.
    for (auto& texto : t)
        texto = ProximoTexto(provedor, 64);
    TCalculo c;
    const auto r = vereda::Calcula(c, t[0], t[1], t[2], t[3], t[4]);
    CONFERE(!r.Texto.empty());
    ConfereEntradas(c, t);
    if (r.Sucesso)
        ConfereSucesso(c, r);
    else
        ConfereFalha(c, r);
    return 0;
}
