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

#include "casos_cabimento.h"
#include "casos_calculo.h"
#include "casos_prescricao.h"
#include "casos_termino.h"

#include "casos_execucao.h"
#include "execucao/execucao_texto.h"

#include "casos_perfil.h"
#include "execucao/perfil_crime.h"
#include "execucao/perfil_linha.h"
#include "execucao/perfil_texto.h"

#include <algorithm>
#include <charconv>
#include <chrono>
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

// ---- the crime profile ----------------------------------------------------------

// A profile's answer: every field, then the texts of its rules and warnings.
void ConferePerfil(std::string_view nome, const vereda::TPerfilCrime& perfil) {
    const vereda::TFracoesDoCrime r = vereda::FracoesDoCrime(perfil);
    EscreveCaso("F ", nome, vereda::casos::LinhaDoPerfil(r));
    if (r.Sucesso) {
        std::vector<std::string> textos = {vereda::BaseLegal(r.Progressao),
                                           vereda::BaseLegal(r.Livramento)};
        for (const vereda::TAvisoPerfil a : r.Avisos)
            textos.push_back(vereda::TextoAviso(a));
        EscreveLinhas(textos);
    }
    Escreve("\n");
}

// The profile as the line's name: every field, the date as its three numbers.
std::string DescrevePerfil(const vereda::TPerfilCrime& p) {
    const auto n = [](auto valor) { return std::to_string(static_cast<long long>(valor)); };
    const std::chrono::year_month_day d = p.DataDoFato;
    return n(p.Natureza) + " " + n(p.Reincidencia) + " " + n(p.Antecedentes) + " " +
           n(static_cast<int>(d.year())) + "-" + n(static_cast<unsigned>(d.month())) + "-" +
           n(static_cast<unsigned>(d.day())) + " " + n(p.Violencia) + n(p.ResultadoMorte) +
           n(p.AnteriorComMorte) + n(p.Paragrafo3);
}

// Mostly a profile a user would give, near the laws' changes, those of 2026 among them;
// sometimes enumerators that name nothing, impossible dates, or days up to 9999 and beyond.
vereda::TPerfilCrime PerfilSorteado(std::mt19937& g) {
    using namespace std::chrono;
    vereda::TPerfilCrime p;
    const auto enumerador = [&](std::uint32_t quantos) {
        return Chance(g, 3) ? static_cast<int>(Sorteia(g, quantos + 4)) - 2
                            : static_cast<int>(Sorteia(g, quantos));
    };
    p.Natureza = static_cast<vereda::TNatureza>(enumerador(6));
    p.Reincidencia = static_cast<vereda::TReincidencia>(enumerador(3));
    p.Antecedentes = static_cast<vereda::TAntecedentes>(enumerador(2));
    if (Chance(g, 5)) {
        // One draw per statement: the order in which arguments are evaluated is not fixed.
        const int ano = static_cast<int>(Sorteia(g, 12000)) - 1000;
        const unsigned mes = Sorteia(g, 15);
        const unsigned dia = Sorteia(g, 34);
        p.DataDoFato = year{ano} / month{mes} / day{dia};
    } else if (Chance(g, 25)) {
        // 2025 to 2027: Leis 15.358/2026 and 15.402/2026 and the day the law was checked.
        p.DataDoFato = year_month_day{sys_days{year{2025} / January / 1} +
                                      days{static_cast<int>(Sorteia(g, 1095))}};
    } else {
        // Mostly from a month before the natureza existed: from 1984 it would seldom exist.
        static constexpr int desde[] = {1984, 1990, 2015, 2006, 2012, 2021};
        const int n = static_cast<int>(p.Natureza);
        const int ano = n >= 0 && n < 6 && Chance(g, 85) ? desde[n] : 1984;
        const std::uint32_t alcance = Chance(g, 10) ? 3'000'000 : 16'000;
        p.DataDoFato = year_month_day{sys_days{year{ano} / January / 1} +
                                      days{static_cast<int>(Sorteia(g, alcance))}};
    }
    // Mostly what the natureza allows, now and then what it does not.
    using vereda::TNatureza;
    const bool morte = p.Natureza == TNatureza::Hediondo || p.Natureza == TNatureza::Feminicidio;
    const bool especifico = p.Reincidencia == vereda::TReincidencia::Especifico;
    p.Violencia = Chance(g, p.Natureza == TNatureza::Feminicidio         ? 95
                            : p.Natureza == TNatureza::AssociacaoTrafico ? 5
                                                                         : 50);
    p.ResultadoMorte = Chance(g, morte ? 40 : 3);
    p.AnteriorComMorte = Chance(g, morte && especifico ? 40 : 3);
    p.Paragrafo3 = Chance(g, 20);
    return p;
}

// ---- the crime profile in the execução's rows ----------------------------------------

std::string Numero(long long valor) {
    return std::to_string(valor);
}

std::string TextoDaFracao(vereda::TFracao f) {
    return Numero(f.Num) + "/" + Numero(f.Den);
}

// A row's fields in a fixed order: the term, the fractions, the ban and the article cited.
std::string TextoDaLinha(const vereda::TCondenacao& c) {
    return Numero(c.Anos) + "a" + Numero(c.Meses) + "m" + Numero(c.Dias) + "d " +
           TextoDaFracao(c.Progressao) + " " + TextoDaFracao(c.Livramento) +
           " vedado=" + Numero(c.LivramentoVedado) +
           " vedacao=" + Numero(static_cast<int>(c.Vedacao)) + " (" + vereda::ArtigoDaVedacao(c) +
           ")";
}

std::string TextoDaMao(const vereda::TEscolhaAMao& mao) {
    return "mao=" + Numero(mao.Progressao) + Numero(mao.Livramento);
}

// A profile on a row: the options of its rules, the row it sets over the row given, which the
// livramento list shows, whether the same and other options read as hand choices, and the
// texts of the answer and, `comMemoria`, the memória's, by the profile and with both choices
// by hand.
void ConfereLinhaDoPerfil(std::string_view nome, const vereda::TPerfilCrime& perfil,
                          const vereda::TCondenacao& antes, bool comMemoria = true) {
    const vereda::TFracoesDoCrime f = vereda::FracoesDoCrime(perfil);
    vereda::TPerfilDaCondenacao daLinha;
    daLinha.ComNatureza = true;
    daLinha.Perfil = perfil;
    daLinha.DataEmBranco = false;
    std::string resposta = "antes " + TextoDaLinha(antes);
    std::vector<std::string> textos;
    if (f.Sucesso) {
        const std::size_t p = vereda::OpcaoDaProgressao(f.Progressao);
        const std::size_t l = vereda::OpcaoDoLivramento(f.Livramento);
        vereda::TCondenacao linha = antes;
        vereda::AplicaPerfil(linha, f);
        resposta += " | opcoes " + Numero(static_cast<long long>(p)) + " " +
                    Numero(static_cast<long long>(l)) + " vedacao_da_regra=" +
                    Numero(static_cast<int>(vereda::VedacaoDaRegra(f.Livramento))) + " | depois " +
                    TextoDaLinha(linha) + " | lista " +
                    Numero(static_cast<long long>(vereda::IndiceLivramento(linha, l))) + " | " +
                    TextoDaMao(vereda::EscolhaAMao(f, p, l, linha)) + " " +
                    TextoDaMao(vereda::EscolhaAMao(f, p + 1, l + 1, linha)) + " " +
                    TextoDaMao(vereda::EscolhaAMao(f, p, l, antes));
        textos = {vereda::TextoProgressaoDoPerfil(perfil, f),
                  vereda::TextoLivramentoDoPerfil(perfil, f), vereda::ResumoDoPerfil(f)};
        for (const vereda::TAvisoPerfil a : f.Avisos)
            textos.push_back(vereda::TextoAvisoCurto(a));
        if (comMemoria) {
            const std::vector<std::string> m = vereda::MemoriaDoPerfil(daLinha, linha);
            textos.insert(textos.end(), m.begin(), m.end());
        }
        daLinha.ProgressaoAMao = daLinha.LivramentoAMao = true;
    } else {
        resposta += " | recusa campo=" + Numero(static_cast<int>(f.Campo));
        textos.push_back(vereda::DicaDoCampo(f.Campo));
    }
    if (comMemoria) {
        const std::vector<std::string> m = vereda::MemoriaDoPerfil(daLinha, antes);
        textos.insert(textos.end(), m.begin(), m.end());
    }
    EscreveCaso("L ", nome, resposta);
    EscreveLinhas(textos);
    Escreve("\n");
}

// The row the worked profiles are set over: a choice made before, 1/2, kept under a ban.
vereda::TCondenacao LinhaDosCasos() {
    vereda::TCondenacao c;
    c.Anos = 6;
    vereda::EscolheLivramento(c, vereda::OpcoesLivramento()[1]);
    return c;
}

// An execução's rows with their profiles, each row's profile list as the window reads it:
// the first refusal, the art. 75 limit by the dates (and by hand) with its reason, the
// answer's lines and the memória's notes.
void ConferePerfis(std::string_view nome, const std::vector<vereda::TPerfilDaCondenacao>& perfis,
                   const vereda::TExecucao& e, std::optional<int> aMao) {
    std::string resposta;
    if (const auto recusa = vereda::RecusaDosPerfis(perfis))
        resposta = "recusa " + Numero(recusa->Indice) +
                   " campo=" + Numero(static_cast<int>(recusa->Campo)) + " [" + recusa->Erro + "]";
    else
        resposta = "sem recusa";
    std::vector<std::chrono::year_month_day> datas;
    for (const vereda::TPerfilDaCondenacao& p : perfis)
        datas.push_back(p.Perfil.DataDoFato);
    const vereda::TLimiteArt75 limite = vereda::LimiteArt75(datas, aMao);
    resposta += " | limite " + Numero(limite.Anos) +
                " origem=" + Numero(static_cast<int>(limite.Origem)) +
                " pelas_datas=" + (limite.PelasDatas ? Numero(*limite.PelasDatas) : "-");
    EscreveCaso("R ", nome, resposta);
    std::vector<std::string> textos = {vereda::TextoLimiteArt75(limite)};
    for (const std::string& linha : vereda::LinhasDosPerfis(e, perfis))
        textos.push_back(linha);
    const vereda::TNotasMemoria notas = vereda::NotasDosPerfis(e, perfis, limite);
    for (std::size_t i = 0; i < notas.SobCondenacao.size(); ++i) {
        textos.push_back("notas " + Numero(static_cast<long long>(i + 1)) + ":");
        textos.insert(textos.end(), notas.SobCondenacao[i].begin(), notas.SobCondenacao[i].end());
    }
    textos.push_back(notas.Limite);
    EscreveLinhas(textos);
    Escreve("\n");
}

// The worked profiles together: every one in a row of its own, then the refusals after them,
// so that the first refusal, the limit and every row's lines are compared in one execução.
void ConferePerfisDosCasos() {
    std::vector<vereda::TPerfilDaCondenacao> perfis;
    vereda::TExecucao e;
    const auto junta = [&](const vereda::TPerfilCrime& perfil) {
        vereda::TPerfilDaCondenacao p;
        p.ComNatureza = true;
        p.Perfil = perfil;
        p.DataEmBranco = false;
        perfis.push_back(p);
        e.Condenacoes.push_back(LinhaDosCasos());
    };
    for (const vereda::casos::TCasoPerfil& caso : vereda::casos::CasosPerfil())
        junta(caso.Entrada);
    ConferePerfis("casos", perfis, e, std::nullopt);
    for (const vereda::casos::TRecusaPerfilCaso& caso : vereda::casos::RecusasPerfil())
        junta(caso.Entrada);
    ConferePerfis("casos e recusas", perfis, e, 30);
}

// A row as the user may leave it: options of the lists, or any fraction in range.
vereda::TCondenacao LinhaSorteada(std::mt19937& g) {
    vereda::TCondenacao c;
    c.Anos = static_cast<int>(Sorteia(g, Chance(g, 80) ? 30 : 1000));
    c.Meses = static_cast<int>(Sorteia(g, 12));
    c.Dias = static_cast<int>(Sorteia(g, 30));
    if (Chance(g, 70)) {
        const auto& progressoes = vereda::OpcoesProgressao();
        const auto& livramentos = vereda::OpcoesLivramento();
        const std::uint32_t l = Sorteia(g, static_cast<std::uint32_t>(livramentos.size()));
        const std::uint32_t p = Sorteia(g, static_cast<std::uint32_t>(progressoes.size()));
        vereda::EscolheLivramento(c, livramentos[l]);
        vereda::EscolheProgressao(c, progressoes[p]);
    } else {
        const int den = 1 + static_cast<int>(Sorteia(g, 999));
        c.Progressao = {1 + static_cast<int>(Sorteia(g, static_cast<std::uint32_t>(den))), den};
        c.Livramento = {1 + static_cast<int>(Sorteia(g, static_cast<std::uint32_t>(den))), den};
        c.LivramentoVedado = Chance(g, 30);
        if (c.LivramentoVedado)
            c.Vedacao = static_cast<vereda::TVedacao>(Sorteia(g, 7));
    }
    return c;
}

// A row's profile as the window reads it: mostly with a natureza; else a date alone, or
// nothing; sometimes marked as chosen by hand.
vereda::TPerfilDaCondenacao PerfilDaLinhaSorteado(std::mt19937& g) {
    vereda::TPerfilDaCondenacao p;
    p.Perfil = PerfilSorteado(g);
    p.ComNatureza = Chance(g, 70);
    p.DataEmBranco = Chance(g, 15);
    if (p.DataEmBranco && Chance(g, 80))
        p.Perfil.DataDoFato = {};
    p.ProgressaoAMao = Chance(g, 20);
    p.LivramentoAMao = Chance(g, 20);
    return p;
}

std::string DescrevePerfilDaLinha(const vereda::TPerfilDaCondenacao& p) {
    return DescrevePerfil(p.Perfil) + " n" + Numero(p.ComNatureza) + " b" + Numero(p.DataEmBranco) +
           " m" + Numero(p.ProgressaoAMao) + Numero(p.LivramentoAMao);
}

// An execução of one to four rows, each with its profile; its inputs as the line's name. The
// rows' memória is compared once, in the execução's notes.
void ConferePerfisSorteados(std::mt19937& g) {
    std::vector<vereda::TPerfilDaCondenacao> perfis;
    vereda::TExecucao e;
    std::string nome;
    for (std::uint32_t n = 1 + Sorteia(g, 4); n > 0; --n) {
        perfis.push_back(PerfilDaLinhaSorteado(g));
        e.Condenacoes.push_back(LinhaSorteada(g));
        nome += "(" + DescrevePerfilDaLinha(perfis.back()) + " | " +
                TextoDaLinha(e.Condenacoes.back()) + ")";
        ConfereLinhaDoPerfil(DescrevePerfil(perfis.back().Perfil), perfis.back().Perfil,
                             e.Condenacoes.back(), false);
    }
    std::optional<int> aMao;
    if (Chance(g, 20))
        aMao = Chance(g, 50) ? 30 : 40;
    nome += aMao ? " limite " + Numero(*aMao) : "";
    ConferePerfis(nome, perfis, e, aMao);
}

// ---- the cabimento -----------------------------------------------------------------

// A cabimento: every field of the answer, the window's lines and the memória's, so that the
// exact arithmetic and its texts are compared as well.
void ConfereCabimento(std::string_view nome, const vereda::TCasoCabimento& caso) {
    const vereda::TResultadoCabimento r = vereda::CalculaCabimento(caso);
    EscreveCaso("B ", nome, vereda::casos::LinhaDoResultado(r));
    EscreveLinhas(vereda::LinhasCabimento(caso, r));
    if (r.Sucesso)
        EscreveLinhas(vereda::DetalhesCabimento(caso, r));
    Escreve("\n");
}

// A field mostly in its range, sometimes just outside it.
int CampoSorteado(std::mt19937& g, int de, int ate) {
    if (Chance(g, 1))
        return Chance(g, 50) ? de - 1 : ate + 1;
    return de + static_cast<int>(Sorteia(g, static_cast<std::uint32_t>(ate - de + 1)));
}

// Mostly a valid fraction of its kind, sometimes any small one.
vereda::TFracao FracaoSorteada(std::mt19937& g, vereda::TTipoCausa tipo) {
    const int den = 2 + static_cast<int>(Sorteia(g, Chance(g, 80) ? 5 : 998));
    if (Chance(g, 5))
        return {CampoSorteado(g, 0, 3 * den), den};
    const bool aumento = tipo == vereda::TTipoCausa::Aumento;
    return {
        1 + static_cast<int>(Sorteia(g, static_cast<std::uint32_t>(aumento ? 3 * den : den - 1))),
        den};
}

vereda::TCrimeImputado CrimeSorteado(std::mt19937& g) {
    vereda::TCrimeImputado c;
    c.MinAnos = CampoSorteado(g, 0, Chance(g, 80) ? 8 : 999);
    c.MinMeses = CampoSorteado(g, 0, 11);
    c.MinDias = CampoSorteado(g, 0, 29);
    c.MaxAnos = c.MinAnos + (Chance(g, 90) ? 1 + CampoSorteado(g, 0, 11) : 0);
    c.MaxMeses = CampoSorteado(g, 0, 11);
    c.MaxDias = CampoSorteado(g, 0, 29);
    for (std::uint32_t n = Chance(g, 50) ? Sorteia(g, 4) : 0; n > 0; --n) {
        vereda::TCausa causa;
        causa.Tipo = Chance(g, 50) ? vereda::TTipoCausa::Aumento : vereda::TTipoCausa::Diminuicao;
        causa.De = FracaoSorteada(g, causa.Tipo);
        causa.Ate = Chance(g, 50) ? causa.De : FracaoSorteada(g, causa.Tipo);
        if (Chance(g, 90) && static_cast<long long>(causa.Ate.Num) * causa.De.Den <
                                 static_cast<long long>(causa.De.Num) * causa.Ate.Den)
            std::swap(causa.De, causa.Ate);
        c.Causas.push_back(causa);
    }
    c.Contravencao = Chance(g, 10);
    c.Tentativa = Chance(g, c.Contravencao ? 3 : 30);
    c.Violencia = Chance(g, 30);
    c.Culposo = Chance(g, 15);
    c.MultaAlternativa = Chance(g, 25);
    c.MariaDaPenha = Chance(g, 10);
    c.ViolenciaDomesticaOuGenero = c.MariaDaPenha || Chance(g, 10);
    c.Quantidade = Chance(g, 70) ? 1 : CampoSorteado(g, 1, 12);
    return c;
}

vereda::TCasoCabimento CabimentoSorteado(std::mt19937& g) {
    vereda::TCasoCabimento caso;
    int n = 0;
    for (std::uint32_t linhas = 1 + Sorteia(g, Chance(g, 90) ? 3 : 21); linhas > 0; --linhas) {
        caso.Crimes.push_back(CrimeSorteado(g));
        n += caso.Crimes.back().Quantidade;
    }
    // Mostly the concurso the number of crimes asks for.
    if (Chance(g, 5))
        caso.Concurso = static_cast<vereda::TConcurso>(Sorteia(g, 4));
    else
        caso.Concurso =
            n == 1 ? vereda::TConcurso::Nenhum : static_cast<vereda::TConcurso>(1 + Sorteia(g, 3));
    caso.Reincidencia = static_cast<vereda::TReincidenciaCabimento>(Sorteia(g, 4));
    caso.CondenacaoAnteriorSoAMulta =
        Chance(g, 15) &&
        (caso.Reincidencia != vereda::TReincidenciaCabimento::Nenhuma || Chance(g, 10));
    if (Chance(g, 60)) {
        vereda::TSentenca s;
        s.Anos = CampoSorteado(g, 0, 8);
        s.Meses = CampoSorteado(g, 0, 11);
        s.Dias = CampoSorteado(g, 0, 29);
        const bool contravencoes =
            std::all_of(caso.Crimes.begin(), caso.Crimes.end(),
                        [](const vereda::TCrimeImputado& c) { return c.Contravencao; });
        s.Especie = Chance(g, 5)    ? static_cast<vereda::TEspecie>(Sorteia(g, 3))
                    : contravencoes ? vereda::TEspecie::PrisaoSimples
                                    : static_cast<vereda::TEspecie>(Sorteia(g, 2));
        s.Detracao = Chance(g, 50) ? 0 : CampoSorteado(g, 0, 400);
        caso.Sentenca = s;
    }
    caso.Leituras.Fracao = static_cast<vereda::TFracaoNoConcurso>(Sorteia(g, 2));
    caso.Leituras.Juizado = static_cast<vereda::TJuizadoNoConcurso>(Sorteia(g, 2));
    caso.Leituras.Aumentos = static_cast<vereda::TCausasDeAumento>(Sorteia(g, 2));
    caso.Leituras.MultaAlternativa =
        static_cast<vereda::TMultaAlternativaNoConcurso>(Sorteia(g, 2));
    return caso;
}

// The drawn case's inputs, so that a difference can be reproduced.
std::string TextoDoCaso(const vereda::TCasoCabimento& caso) {
    const auto n = [](long long v) { return std::to_string(v); };
    std::string texto;
    for (const vereda::TCrimeImputado& c : caso.Crimes) {
        texto += "(" + n(c.MinAnos) + "a" + n(c.MinMeses) + "m" + n(c.MinDias) + "d-" +
                 n(c.MaxAnos) + "a" + n(c.MaxMeses) + "m" + n(c.MaxDias) + "d";
        for (const vereda::TCausa& k : c.Causas)
            texto += (k.Tipo == vereda::TTipoCausa::Aumento ? " +" : " -") + n(k.De.Num) + "/" +
                     n(k.De.Den) + ":" + n(k.Ate.Num) + "/" + n(k.Ate.Den);
        for (const bool marca : {c.Tentativa, c.Violencia, c.Culposo, c.MultaAlternativa,
                                 c.Contravencao, c.MariaDaPenha, c.ViolenciaDomesticaOuGenero})
            texto += marca ? "1" : "0";
        texto += " x" + n(c.Quantidade) + ")";
    }
    texto += " c" + n(static_cast<int>(caso.Concurso)) + " r" +
             n(static_cast<int>(caso.Reincidencia)) + (caso.CondenacaoAnteriorSoAMulta ? "m" : "");
    if (caso.Sentenca)
        texto += " s" + n(caso.Sentenca->Anos) + "a" + n(caso.Sentenca->Meses) + "m" +
                 n(caso.Sentenca->Dias) + "d e" + n(static_cast<int>(caso.Sentenca->Especie)) +
                 " d" + n(caso.Sentenca->Detracao);
    const vereda::TLeiturasCabimento& l = caso.Leituras;
    return texto + " l" + n(static_cast<int>(l.Fracao)) + n(static_cast<int>(l.Juizado)) +
           n(static_cast<int>(l.Aumentos)) + n(static_cast<int>(l.MultaAlternativa));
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
    for (const vereda::casos::TCasoPerfil& caso : vereda::casos::CasosPerfil())
        ConferePerfil(caso.Nome, caso.Entrada);
    for (const vereda::casos::TRecusaPerfilCaso& caso : vereda::casos::RecusasPerfil())
        ConferePerfil(caso.Nome, caso.Entrada);
    for (const vereda::casos::TCasoPerfil& caso : vereda::casos::CasosPerfil())
        ConfereLinhaDoPerfil(caso.Nome, caso.Entrada, LinhaDosCasos());
    for (const vereda::casos::TRecusaPerfilCaso& caso : vereda::casos::RecusasPerfil())
        ConfereLinhaDoPerfil(caso.Nome, caso.Entrada, LinhaDosCasos());
    ConferePerfisDosCasos();
    for (const vereda::casos::TCasoCabimentoResolvido& caso : vereda::casos::CasosCabimento())
        ConfereCabimento(caso.Nome, caso.Entrada);
    std::mt19937 gerador(20240617);
    for (long i = 0; i < sorteados; ++i) {
        ConfereCalculo(CalculoSorteado(gerador));
        ConfereTermino(TerminoSorteado(gerador));
    }
    // A generator of their own, so that the other kinds' draws stay as they were.
    std::mt19937 perfis(20260224);
    for (long i = 0; i < sorteados; ++i) {
        const vereda::TPerfilCrime perfil = PerfilSorteado(perfis);
        ConferePerfil(DescrevePerfil(perfil), perfil);
    }
    // Its own generator, so that the other kinds draw the same cases as before.
    std::mt19937 cabimentos(20250611);
    for (long i = 0; i < sorteados; ++i) {
        const vereda::TCasoCabimento caso = CabimentoSorteado(cabimentos);
        ConfereCabimento(TextoDoCaso(caso), caso);
    }
    // The profiles in the execução's rows: a generator of their own, so that the cases drawn
    // above stay the same; a quarter as many, each one to four rows with all their texts.
    std::mt19937 linhas(20260301);
    for (long i = 0; i < sorteados / 4; ++i)
        ConferePerfisSorteados(linhas);
    std::fwrite(saida.data(), 1, saida.size(), stdout);
    std::fprintf(stderr, "%ld casos\n", contados);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
