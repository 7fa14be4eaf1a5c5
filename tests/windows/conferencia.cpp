// Writes the engine's answers, one line per case, so that two builds of the engine (the
// native one and the Windows one under Wine) can be compared byte for byte: the sentence
// calculation with the working values it leaves in its record, and the term end date or
// the message of its conversion error. The cases are the rows of the engine's test tables
// (tests/casos/, one header per calculator: a new calculator adds its header there and one
// loop in main) and random cases drawn from a fixed seed.
//
//   conferencia [casos sorteados de cada tipo]     (default 4000)
//
// The inputs are written with every byte outside printable ASCII escaped; the answers as
// the engine gives them, UTF-8 included. The number of cases goes to the error output.
#include "sentenca/calculo.h"
#include "sentenca/termino.h"

#include "casos_calculo.h"
#include "casos_prescricao.h"
#include "casos_termino.h"

#include "casos_execucao.h"
#include "execucao/execucao_texto.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using vereda::TCalculo;

struct CasoCalculo {
    std::string anos, meses, dias, multa, operacao;
};

struct CasoTermino {
    std::string inicio, anos, meses, dias;
    int anoAtual;
};

// ---- writing ----------------------------------------------------------------

std::string saida;
long contados = 0;

void Escreve(std::string_view texto) {
    saida.append(texto);
}

// An input between brackets, every byte outside printable ASCII as \xHH.
void EscreveEntrada(std::string_view texto) {
    constexpr char hexa[] = "0123456789ABCDEF";
    Escreve("[");
    for (const char ch : texto) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            saida += ch;
            continue;
        }
        saida += "\\x";
        saida += hexa[c >> 4];
        saida += hexa[c & 0xF];
    }
    Escreve("]");
}

// The shortest text that reads back as the same double: equal texts, equal bits.
// A table row's start: its kind's letter, its name and the answer in one line.
void EscreveCaso(std::string_view letra, std::string_view nome, std::string_view resposta) {
    ++contados;
    Escreve(letra);
    EscreveEntrada(nome);
    Escreve(" -> ");
    Escreve(resposta);
}

// Lines of a text, each after " / ", so that the row stays one line.
void EscreveLinhas(const std::vector<std::string>& linhas) {
    for (const std::string& linha : linhas) {
        Escreve(" / ");
        Escreve(linha);
    }
}

void EscreveDouble(double valor) {
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    Escreve(" ");
    Escreve(std::string_view(texto, static_cast<std::size_t>(fim - texto)));
}

void EscreveInteiro(long long valor) {
    Escreve(" ");
    Escreve(std::to_string(valor));
}

void EscreveRegistro(const TCalculo& c) {
    for (const double valor :
         {c.Anos, c.Meses, c.Dias, c.DiasMulta, c.Numerador, c.Denominador, c.TotalDias,
          c.ParcelaDias, c.ResultadoDias, c.ParcelaMulta, c.ResultadoMulta})
        EscreveDouble(valor);
}

void ConfereCalculo(const CasoCalculo& caso) {
    ++contados;
    Escreve("C ");
    for (const std::string* campo :
         {&caso.anos, &caso.meses, &caso.dias, &caso.multa, &caso.operacao})
        EscreveEntrada(*campo);
    TCalculo calculo;
    const vereda::TRespostaCalculo resposta =
        vereda::Calcula(calculo, caso.anos, caso.meses, caso.dias, caso.multa, caso.operacao);
    Escreve(" -> ");
    Escreve(resposta.Sucesso ? "sucesso" : "falha");
    EscreveInteiro(resposta.Campo);
    Escreve(" [");
    Escreve(resposta.Texto);
    Escreve("]");
    EscreveRegistro(calculo);
    Escreve("\n");
}

void ConfereTermino(const CasoTermino& caso) {
    ++contados;
    Escreve("T ");
    for (const std::string* campo : {&caso.inicio, &caso.anos, &caso.meses, &caso.dias})
        EscreveEntrada(*campo);
    EscreveInteiro(caso.anoAtual);
    Escreve(" ->");
    const vereda::TTermino termino =
        vereda::CalculaTermino(caso.inicio, caso.anos, caso.meses, caso.dias, caso.anoAtual);
    // The same line as when the conversion errors were thrown.
    if (termino.Resultado == vereda::rtErroConversao) {
        Escreve(" ErroConversao [");
        Escreve(termino.Mensagem);
    } else {
        EscreveInteiro(termino.Resultado);
        Escreve(" [");
        Escreve(termino.TextoData);
    }
    Escreve("]\n");
}

// ---- the rows of the engine's test tables ------------------------------------

CasoCalculo Caso(const Campos& c) {
    return {c.anos, c.meses, c.dias, c.multa, c.operacao};
}

std::vector<CasoCalculo> CalculosDasTabelas() {
    std::vector<CasoCalculo> calculos;
    const auto frases = [&](std::span<const casos::CasoFrase> tabela) {
        for (const casos::CasoFrase& c : tabela) {
            calculos.push_back(Caso(c.curtos));
            calculos.push_back(Caso(c.mascarados));
        }
    };
    const auto recusas = [&](std::span<const casos::CasoRecusa> tabela) {
        for (const casos::CasoRecusa& c : tabela)
            calculos.push_back(Caso(c.campos));
    };
    frases(casos::ExemplosResolvidos);
    frases(casos::LimitesEUnidades);
    recusas(casos::RecusasPorLimite);
    recusas(casos::RecusasDaOperacao);
    for (const casos::CasoConta& c : casos::Contas)
        calculos.push_back(Caso(c.campos));
    for (const Campos& c : casos::Estranhos())
        calculos.push_back(Caso(c));
    // the inputs of the engine tests that follow the record's state
    calculos.push_back({"9", "6", "20", "100", "x 3/"});
    calculos.push_back({"1  ", "12", "45", "100  ", "+ 1 /6  "});
    // every operation of the tables, accepted or not, on the sentence of the forms' table
    std::vector<std::string> operacoes;
    for (const casos::CasoOperacao& c : casos::FormasDaOperacao) {
        operacoes.push_back(c.curta);
        operacoes.push_back(c.mascarada);
    }
    for (const casos::CasoRecusa& c : casos::RecusasDaOperacao)
        operacoes.push_back(c.campos.operacao);
    for (const casos::CasoLeitura& c : casos::Leituras)
        operacoes.push_back(c.texto);
    for (const std::string& operacao : operacoes) {
        CasoCalculo caso = Caso(casos::SentencaDasFormas);
        caso.operacao = operacao;
        calculos.push_back(caso);
    }
    return calculos;
}

std::vector<CasoTermino> TerminosDasTabelas() {
    std::vector<CasoTermino> terminos;
    for (const casos::CasoTermino& c : casos::CasosTermino)
        terminos.push_back({c.inicio, c.anos, c.meses, c.dias, c.anoAtual});
    return terminos;
}

// The execução's worked examples: the dates, every answer line with a position on the
// término, and the memória's lines with the same position, so that the texts' numbers and
// percentages are compared as well.
void ConfereExecucao(const vereda::casos::TCasoExecucao& caso) {
    const vereda::TResultadoExecucao r = vereda::CalculaExecucao(caso.Entrada);
    EscreveCaso("E ", caso.Nome, vereda::casos::TextoResultado(r));
    const auto posicao = r.Sucesso ? std::optional(r.Termino) : std::nullopt;
    EscreveLinhas(vereda::LinhasExecucao(caso.Entrada, r, posicao));
    if (r.Sucesso)
        EscreveLinhas(vereda::MemoriaExecucao(caso.Entrada, r, posicao));
    Escreve("\n");
}

// ---- random cases -------------------------------------------------------------

// A whole number in [0, n), the same on every platform: std::mt19937's sequence is fixed by
// the standard, but how std::uniform_int_distribution maps it is each library's choice.
// Draws from the top of the range that would favour small numbers are thrown back.
std::uint32_t Sorteia(std::mt19937& g, std::uint32_t n) {
    const std::uint32_t limite = UINT32_MAX - UINT32_MAX % n;
    std::uint32_t x;
    do
        x = static_cast<std::uint32_t>(g());
    while (x >= limite);
    return x % n;
}

bool Chance(std::mt19937& g, std::uint32_t porCento) {
    return Sorteia(g, 100) < porCento;
}

char Um(std::mt19937& g, std::string_view alfabeto) {
    return alfabeto[Sorteia(g, static_cast<std::uint32_t>(alfabeto.size()))];
}

std::string Digitos(std::mt19937& g, std::uint32_t maximo) {
    std::string texto(Sorteia(g, maximo + 1), ' ');
    for (char& c : texto)
        c = Um(g, "0123456789");
    return texto;
}

// Bytes that no masked field gives, accented letters' UTF-8 halves included.
std::string Estranho(std::mt19937& g, std::uint32_t maximo) {
    std::string texto(Sorteia(g, maximo + 1), ' ');
    for (char& c : texto)
        c = Um(g, "0123456789 +-=_xX*/$a.\t\xC3\xA9\xFF");
    return texto;
}

// As a masked field delivers it: blanks where nothing was typed, on either side.
std::string Mascarado(std::mt19937& g, std::string texto, std::size_t largura) {
    while (texto.size() < largura)
        texto.insert(Chance(g, 80) ? texto.size() : Sorteia(g, texto.size() + 1), 1, ' ');
    return texto;
}

std::string CampoNumerico(std::mt19937& g, std::uint32_t digitos) {
    const std::uint32_t tipo = Sorteia(g, 100);
    if (tipo < 4)
        return Estranho(g, digitos + 2);
    if (tipo < 6)
        return Digitos(g, 400);
    if (tipo < 8)
        return Digitos(g, 20);
    if (tipo < 50)
        return Mascarado(g, Digitos(g, digitos), digitos);
    return Digitos(g, digitos);
}

// Mostly a fraction a user would type; else any sign, missing or odd parts, long numbers.
std::string Operacao(std::mt19937& g) {
    if (Chance(g, 4))
        return Estranho(g, 10);
    if (Chance(g, 65)) {
        std::string fracao(1, Um(g, "+-x "));
        fracao += std::to_string(1 + Sorteia(g, Chance(g, 80) ? 9 : 99));
        fracao += '/';
        fracao += std::to_string(1 + Sorteia(g, Chance(g, 80) ? 9 : 99));
        return Chance(g, 50) ? Mascarado(g, fracao, 8) : fracao;
    }
    static const char* const sinais[] = {"+", "-", "=", "_", "x", "X", "*", " ",
                                         "",  "1", "2", "5", "0", "a", "/"};
    std::string texto = sinais[Sorteia(g, std::size(sinais))];
    texto += Digitos(g, Chance(g, 3) ? 30 : 3);
    if (Chance(g, 85)) {
        texto += Mascarado(g, "", Sorteia(g, 2));
        texto += '/';
        texto += Digitos(g, Chance(g, 3) ? 30 : 3);
    }
    if (Chance(g, 3))
        texto += "/" + Digitos(g, 2);
    return Chance(g, 50) ? Mascarado(g, texto, 8) : texto;
}

CasoCalculo CalculoSorteado(std::mt19937& g) {
    CasoCalculo caso;
    caso.anos = CampoNumerico(g, 3);
    caso.meses = Chance(g, 80) ? std::to_string(Sorteia(g, 12)) : CampoNumerico(g, 2);
    caso.dias = Chance(g, 80) ? std::to_string(Sorteia(g, 30)) : CampoNumerico(g, 2);
    caso.multa = Chance(g, 60) ? std::to_string(10 + Sorteia(g, 66657)) : CampoNumerico(g, 5);
    caso.operacao = Operacao(g);
    return caso;
}

int AnoSorteado(std::mt19937& g) {
    const std::uint32_t tipo = Sorteia(g, 10);
    if (tipo < 5)
        return 1900 + static_cast<int>(Sorteia(g, 201));
    if (tipo < 7)
        return Chance(g, 50) ? static_cast<int>(Sorteia(g, 3)) + 1 : 9997 + Sorteia(g, 3);
    return 1 + static_cast<int>(Sorteia(g, 9999));
}

std::string Inicio(std::mt19937& g) {
    const std::uint32_t tipo = Sorteia(g, 100);
    if (tipo < 8)
        return Estranho(g, 12);
    // One draw per statement: the order in which arguments are evaluated is not fixed.
    const std::uint32_t dia = 1 + Sorteia(g, 31);
    const std::uint32_t mes = 1 + Sorteia(g, 12);
    const int ano = AnoSorteado(g);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(dia),
                  static_cast<unsigned>(mes), ano);
    std::string data = texto;
    if (tipo < 20) // short years, dropped zeros and blanks, as typed into the mask
        for (std::size_t i = 0; i < data.size(); ++i)
            if (data[i] != '/' && Chance(g, 20))
                data[i] = ' ';
    return data;
}

std::string Prazo(std::mt19937& g) {
    const std::uint32_t tipo = Sorteia(g, 100);
    if (tipo < 30)
        return "";
    if (tipo < 70)
        return std::to_string(Sorteia(g, 100));
    if (tipo < 80)
        return std::to_string(Sorteia(g, Chance(g, 90) ? 40000 : 4000000));
    if (tipo < 85)
        return "-" + Digitos(g, 3);
    if (tipo < 90) {
        std::string hexadecimal = Chance(g, 50) ? "$" : "0x";
        hexadecimal += Digitos(g, 3);
        hexadecimal += Um(g, "aFf");
        return hexadecimal;
    }
    if (tipo < 93)
        return Digitos(g, 12);
    return Mascarado(g, Estranho(g, 4), 4);
}

CasoTermino TerminoSorteado(std::mt19937& g) {
    CasoTermino caso;
    caso.inicio = Inicio(g);
    caso.anos = Prazo(g);
    caso.meses = Prazo(g);
    caso.dias = Prazo(g);
    const std::uint32_t tipo = Sorteia(g, 100);
    caso.anoAtual = tipo < 90 ? 2026 : tipo < 98 ? AnoSorteado(g) : (tipo < 99 ? INT_MIN : INT_MAX);
    return caso;
}

// A prescrição's table row: every field of the answer, then the window's lines.
void ConferePrescricao(const vereda::casos::TCasoPrescricao& caso) {
    const vereda::TResultadoPrescricao r = vereda::CalculaPrescricao(caso.Entrada);
    EscreveCaso("P ", caso.Nome, vereda::casos::LinhaDoResultado(r));
    EscreveLinhas(vereda::LinhasPrescricao(caso.Entrada, r));
    Escreve("\n");
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Bytes as they are: no "\r" before each "\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const long sorteados = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 4000;
    for (const CasoCalculo& caso : CalculosDasTabelas())
        ConfereCalculo(caso);
    for (const CasoTermino& caso : TerminosDasTabelas())
        ConfereTermino(caso);
    for (const auto& tabela : {vereda::casos::CasosExecucao(), vereda::casos::CasosEventos()})
        for (const vereda::casos::TCasoExecucao& caso : tabela)
            ConfereExecucao(caso);
    for (const vereda::casos::TCasoPrescricao& caso : vereda::casos::CasosPrescricao())
        ConferePrescricao(caso);
    std::mt19937 gerador(20240617);
    for (long i = 0; i < sorteados; ++i) {
        ConfereCalculo(CalculoSorteado(gerador));
        ConfereTermino(TerminoSorteado(gerador));
    }
    std::fwrite(saida.data(), 1, saida.size(), stdout);
    std::fprintf(stderr, "%ld casos\n", contados);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
