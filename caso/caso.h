// A case: the whole session as a file that lasts. Every window's inputs and the memória, each
// item with its inputs and the lines it printed, so that opening it gives back the screen and
// can compute every item again to compare. Qt-free; the reader never throws and refuses, with
// a Portuguese message naming the field, anything that a window could not have written.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cabimento/cabimento.h"
#include "execucao/execucao.h"
#include "execucao/perfil_crime.h"
#include "prescricao/prescricao.h"
#include "sentenca/calculo.h"

namespace vereda {

using TData = std::chrono::year_month_day;

// The format's name and the version this program writes; a newer one is refused.
inline constexpr std::string_view FormatoCaso = "vereda-caso";
inline constexpr int VersaoCaso = 1;

// ---- the windows' inputs ----------------------------------------------------
// A field left empty is std::nullopt (absent from the file).

// The five input texts of a sentence calculation: ANOS, MESES, DIAS, DIAS-MULTA, OPERAÇÃO.
struct TTextosCalculo {
    std::string Anos, Meses, Dias, DiasMulta, Operacao;
};

// The main window: its fields as typed and the chain, the last calculation that Volta and
// "Continua o mesmo cálculo" work from, given by its inputs (TextosDoRegistro; Calcula makes
// the record again).
struct TPrincipalCaso {
    TTextosCalculo Campos;
    std::optional<TTextosCalculo> Cadeia;
};

// A pena typed in three or four fields.
struct TCamposPenaCaso {
    std::optional<int> Anos, Meses, Dias, DiasMulta;
};

// The calendar's term fields are free text, kept as typed.
struct TCalendarioCaso {
    std::optional<TData> Inicio;
    std::string Anos, Meses, Dias;
};

struct TInversoCaso {
    TCamposPenaCaso De, Para;
};

// A condenação's crime profile as its area holds it: the natureza is absent while "não
// informada", and the date of the fact while its field is blank (the art. 75 limit reads the
// date even without a natureza).
struct TPerfilCaso {
    std::optional<TNatureza> Natureza;
    TReincidencia Reincidencia = TReincidencia::Primario;
    TAntecedentes Antecedentes = TAntecedentes::Bons;
    std::optional<TData> DataDoFato;
    bool Violencia = false, ResultadoMorte = false, AnteriorComMorte = false, Paragrafo3 = false;
    bool operator==(const TPerfilCaso&) const = default;
};

struct TCondenacaoCaso {
    TCamposPenaCaso Pena; // DiasMulta unused
    TFracao Progressao, Livramento;
    bool LivramentoVedado = false;
    TVedacao Vedacao = TVedacao::PelaFracao;
    // The places of the options chosen in the row's lists (OpcoesProgressao, OpcoesLivramento),
    // which tell apart the options that share a fraction (VI, b and VI, c); absent, the first
    // option that says the fraction.
    std::optional<int> OpcaoProgressao, OpcaoLivramento;
    std::optional<TPerfilCaso> Perfil; // absent: the area as a new row has it
    // A profile whose rule would be the unchecked art. 112, VI, LEP has no answer to compare
    // the lists with: which of them the user chose by hand. Written only when true, so that a
    // file without such a row is as an older version wrote it.
    bool ProgressaoAMao = false, LivramentoAMao = false;
};

struct TEventoCaso {
    TTipoEvento Tipo = TTipoEvento::FaltaGrave;
    std::optional<TData> Data, Recaptura;
    std::optional<int> RemicaoPerdida;
};

struct TExecucaoCaso {
    std::optional<TData> DataBase;
    std::optional<int> Detracao, Remicao;
    TRegime Regime = TRegime::Fechado;
    int LimiteAnos = 40;
    // The limit was chosen by hand; otherwise LimiteAnos is what the dates of the facts gave.
    bool LimiteAMao = false;
    std::optional<TData> RequisitosProgressao1;
    std::vector<TCondenacaoCaso> Condenacoes;
    std::vector<TEventoCaso> Eventos;
    TDivisao Divisao = TDivisao::PelosRequisitos;
    std::optional<TData> Posicao;
    std::optional<TRemicaoInformada> RemicaoInformada; // the remição dialog's numbers
};

struct TMarcoCaso {
    TTipoMarco Tipo = TTipoMarco::Recebimento;
    std::optional<TData> Data;
    TCamposPenaCaso Resto; // a fuga's pena restante; DiasMulta unused
};

struct TPrescricaoCaso {
    TCamposPenaCaso Pena; // DiasMulta unused
    TPretensao Pretensao = TPretensao::Abstrata;
    bool Art115 = false, Reincidente = false;
    std::optional<TData> DataDoFato, TermoInicial;
    std::vector<TMarcoCaso> Marcos;
};

// A window that was never opened is absent.
struct TJanelasCaso {
    std::optional<TPrincipalCaso> Principal;
    std::optional<TCalendarioCaso> Calendario;
    std::optional<TInversoCaso> Inverso;
    std::optional<TExecucaoCaso> Execucao;
    std::optional<TPrescricaoCaso> Prescricao;
    std::optional<TCasoCabimento> Cabimento;
};

// ---- the memória ----------------------------------------------------------------
// Each kind's inputs, from which the engine computes the item again.

struct TEntradaPasso {
    TTextosCalculo Textos; // as the record kept them: spaces removed
};
struct TEntradaTermino {
    TData Inicio;
    int Anos = 0, Meses = 0, Dias = 0;
};
struct TEntradaInverso {
    TPena De, Para; // whole numbers
};
// A row's crime profile as the execução's item keeps it, with the choices made by hand.
struct TPerfilItemCaso {
    TPerfilCaso Perfil;
    bool ProgressaoAMao = false, LivramentoAMao = false;
};
struct TEntradaExecucao {
    TExecucao Entrada;
    std::optional<TData> Posicao;
    std::optional<TRemicaoInformada> Remicao;
    std::vector<TPerfilItemCaso> Perfis{}; // one per row; none in an item made without them
    bool LimiteAMao = false;               // the art. 75 limit was chosen by hand
};
struct TEntradaPrescricao {
    TPrescricao Entrada;
    std::optional<TData> Hoje;
};
struct TEntradaCabimento {
    TCasoCabimento Entrada;
};

using TEntradaItem = std::variant<TEntradaPasso, TEntradaTermino, TEntradaInverso, TEntradaExecucao,
                                  TEntradaPrescricao, TEntradaCabimento>;

struct TItemCaso {
    int Calculo = 1; // the cálculo it belongs to, from 1, in the memória's order
    TEntradaItem Entrada;
    std::vector<std::string> Linhas; // what the memória printed for it
};

struct TCaso {
    std::string Processo, Nome; // may be empty
    TJanelasCaso Janelas;
    std::vector<TItemCaso> Memoria;
};

struct TLeituraCaso {
    bool Sucesso = false;
    std::string Erro; // Portuguese, when not Sucesso
    TCaso Caso;
};

// Never throws. Refuses anything a window or the engine could not hold, with nothing loaded.
TLeituraCaso LeCaso(std::string_view bytes);
// UTF-8 JSON, keys in a fixed order, two spaces of indentation, a newline at the end.
std::string EscreveCaso(const TCaso& caso);

} // namespace vereda
