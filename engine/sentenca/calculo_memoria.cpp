#include "calculo_memoria.h"

#include <array>
#include <cmath>

#include "../comum/numeros.h"

namespace vereda {

namespace {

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

constexpr std::string_view NumeroDoPasso = ". ";
constexpr std::string_view PrefixoConta = "   Conta: ";
constexpr std::string_view PrefixoResultado = "   Resultado: ";
constexpr std::string_view EntreContas = "; ";
constexpr std::string_view Igual = " = ";
constexpr std::string_view Desprezado = " → ";
constexpr std::string_view Maximo = " (máximo)";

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
        texto += std::string(Desprezado) + FormataValor(mantido);
    texto += " " + std::string(Palavra(mantido, unidade));
    if (std::trunc(bruto) != mantido)
        texto += Maximo;
    return texto;
}

std::string Termo(double quantidade, double parcela, const TOperacao& op, const TUnidade* unidade) {
    const TFrasesModo& f = FrasesModo[op.Modo];
    const auto escreve = [&](double v) {
        return unidade ? Quantidade(v, *unidade) : FormataValor(v);
    };
    return escreve(quantidade) + std::string(f.Operador) +
           (f.PorParcela ? escreve(parcela) : op.Fracao);
}

std::string ContaDoPrazo(const TCalculo& c, const TOperacao& op) {
    const TPena& r = c.Resultado;
    const double diasFinais = r.Anos * DiasPorAno + r.Meses * DiasPorMes + r.Dias;
    return Termo(c.TotalDias, c.ParcelaDias, op, &UnidadeDia) + std::string(Igual) +
           Chegada(c.ResultadoDias, diasFinais, UnidadeDia);
}

std::string ContaDaMulta(const TCalculo& c, const TOperacao& op) {
    return Termo(c.DiasMulta, c.ParcelaMulta, op, nullptr) + std::string(Igual) +
           Chegada(c.ResultadoMultaBruto, c.ResultadoMulta, UnidadeMulta);
}

std::string Conta(const TCalculo& c) {
    const TOperacao op = OperacaoDe(c);
    const TFormaPena forma = FormaDaPena(EntradaDe(c));
    std::string conta = forma.Prazo ? ContaDoPrazo(c, op) : "";
    if (forma.Prazo && forma.Multa)
        conta += EntreContas;
    return forma.Multa ? conta + ContaDaMulta(c, op) : conta;
}

} // namespace

bool TPassoMemoria::JuntaSe(const TVistaGrupo& vista) const {
    return vista.Partida && MesmaPena(*vista.Partida, EntradaDe(Calculo));
}

std::vector<std::string> TPassoMemoria::Linhas(int& passos) const {
    return {std::to_string(++passos) + std::string(NumeroDoPasso) + Descricao(OperacaoDe(Calculo)),
            std::string(PrefixoConta) + Conta(Calculo),
            std::string(PrefixoResultado) + Resposta.Texto};
}

bool TPassoMemoria::MesmaEntrada(const TPassoMemoria& outro) const {
    return MesmaPena(EntradaDe(Calculo), EntradaDe(outro.Calculo));
}

} // namespace vereda
