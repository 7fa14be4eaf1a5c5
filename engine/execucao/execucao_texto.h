// The execução's texts: the answer lines, the memória's detail and conventions, and the
// choices the window offers, so that the window holds no law of its own.
#pragma once

#include "../comum/numeros.h"
#include "execucao.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vereda {

std::string TextoDecimal(TDiasExatos d);        // "345,6"; "290,583…" when it does not end
std::string TextoDuracao(long long dias);       // 360/30: "5 anos, 6 meses e 21 dias", "0 dias"
std::string TextoFracao(TFracao f);             // "16%" when over 100, "1/6" otherwise
std::string TextoData(std::chrono::sys_days d); // DD/MM/AAAA
// The pena served and to serve in percent, "16,67%" and "83,33%", adding up to 100,00%.
std::pair<std::string, std::string> TextoPercentuais(int cumprida, int restante);

// The answer: "Início: …" when moved, "1ª progressão: …", "2ª progressão: …",
// "Livramento condicional: …", "Término da pena: …", and with a day, "Pena cumprida em
// DD/MM/AAAA: …" and "Pena a cumprir: …". A refused calculation gives its message alone.
std::vector<std::string> LinhasExecucao(const TExecucao& e, const TResultadoExecucao& r,
                                        std::optional<std::chrono::year_month_day> posicaoEm);

// What a row's crime profile tells the execução's warnings. A row without one, or whose
// profile was refused, leaves them to its fractions alone, which two options may share.
struct TPerfilNosAvisos {
    bool ComPerfil = false;
    bool AssociacaoTrafico = false;
};

// What the memória tells beyond the calculation's own inputs: lines under each row (the
// crime profile's, perfil_texto.h), where the art. 75 limit came from, and what the rows'
// profiles tell the warnings.
struct TNotasMemoria {
    std::vector<std::vector<std::string>> SobCondenacao{}; // by row; fewer rows, no lines
    std::string Limite{}; // "30 anos, pelas datas dos fatos, …"; empty: "N anos"
    std::vector<TPerfilNosAvisos> Perfis{}; // by row; fewer rows, by their fractions
};

// "Legislação conferida até 09/10/2026.": the last line of every answer and memória item of
// the execução, and of its conventions (LegislacaoConferidaAte).
std::string LinhaLegislacaoConferida();

// The memória's detail: the rows with `notas`' lines under each, the remição's count when it
// was made from `remicao` (and still gives the remição entered), each count's arithmetic,
// each event with its law, the shares among the rows, the reading chosen, the dates, the
// position on `posicaoEm`, the warnings that apply, and LinhaLegislacaoConferida.
std::vector<std::string>
MemoriaExecucao(const TExecucao& e, const TResultadoExecucao& r,
                std::optional<std::chrono::year_month_day> posicaoEm = std::nullopt,
                std::optional<TRemicaoInformada> remicao = std::nullopt,
                const TNotasMemoria& notas = {});

// The conventions with their law, for the memória's closing section.
std::vector<std::string> ConvencoesExecucao();

struct TOpcaoProgressao {
    std::string Rotulo; // percentage, who it is for, and the article
    TFracao Fracao;
    bool VedaLivramento = false; // VI, a (primário), VI-A and VIII forbid the livramento
    TVedacao Vedacao = TVedacao::PelaFracao; // the article that forbids it
    // Short warnings for the one who chooses it, the most particular first.
    std::vector<std::string> Avisos{};
};
const std::vector<TOpcaoProgressao>& OpcoesProgressao(); // the first is the default

struct TOpcaoLivramento {
    std::string Rotulo;
    TFracao Fracao;
    bool Vedado = false;
    std::vector<std::string> Avisos{};
    TVedacao Vedacao = TVedacao::Art83V; // the article that forbids it, when Vedado
};
const std::vector<TOpcaoLivramento>& OpcoesLivramento(); // the first is the default

// The warning on a falta grave or a fuga, for the one who enters it.
const std::string& AvisoFaltaGrave();
// The remição's rules that the dialog's count leaves to the user.
const std::string& AvisoRemicao();

// The article that forbids a vedado row's livramento: "art. 112, VI-A, LEP".
std::string ArtigoDaVedacao(const TCondenacao& linha);

// The warnings that the execução as calculated triggers, each a line of the memória: only
// those its rows, events and remição call for (`remicao`: what the dialog counted, when it
// still gives the remição entered; `perfis`: by row, as TNotasMemoria's). The general rules
// are ConvencoesExecucao's.
std::vector<std::string> AvisosExecucao(const TExecucao& e, const TResultadoExecucao& r,
                                        const std::optional<TRemicaoInformada>& remicao = {},
                                        const std::vector<TPerfilNosAvisos>& perfis = {});

struct TOpcaoDivisao {
    std::string Rotulo; // the reading and its basis
    TDivisao Divisao;
};
const std::vector<TOpcaoDivisao>& OpcoesDivisao(); // the first is the default

// Sets the row's progressão. An option that forbids the livramento sets it vedado while it
// is the row's choice: choosing one that does not gives back the livramento chosen before,
// unless the user chose "vedado" in the livramento list, which stays.
void EscolheProgressao(TCondenacao& linha, const TOpcaoProgressao& opcao);
// The user's own choice in the livramento list.
void EscolheLivramento(TCondenacao& linha, const TOpcaoLivramento& opcao);
// The place in OpcoesLivramento of the row's livramento as it stands: `atual` while that
// option still says it (two options may share a fraction), else the first that does.
std::size_t IndiceLivramento(const TCondenacao& linha, std::size_t atual = 0);

} // namespace vereda
