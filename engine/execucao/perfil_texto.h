// The crime profile's texts in the execução: the choices of the row's lists, the rule a row
// takes with the laws compared, the short warnings of the status line, the answer's lines,
// the memória's lines under each row and the art. 75 limit's reason. Qt-free; nothing here
// throws. The rules' own texts are perfil_crime.h's BaseLegal and TextoAviso.
#pragma once

#include "execucao.h"
#include "execucao_texto.h"
#include "perfil_crime.h"
#include "perfil_linha.h"

#include <optional>
#include <string>
#include <vector>

namespace vereda {

// The lists' choices, in the order of TNatureza, TReincidencia and TAntecedentes, and what
// each means, for the open list's tooltips.
const std::vector<std::string>& NomesNatureza();
const std::vector<std::string>& DescricoesNatureza();
const std::vector<std::string>& NomesReincidencia();
const std::vector<std::string>& DescricoesReincidencia();
const std::vector<std::string>& NomesAntecedentes();
// The conditions of art. 112, § 3º, LEP, all of which the § 3º check states.
const std::string& CondicoesParagrafo3();
// What a field of the profile asks for, for its tooltip (DataDoFato, Violencia,
// ResultadoMorte, AnteriorComMorte; empty for the others).
std::string DicaDoCampo(TCampoPerfil campo);

// A warning in one line that the status line shows whole; TextoAviso gives it whole.
std::string TextoAvisoCurto(TAvisoPerfil aviso);

// The rule a successful answer applies, with its BaseLegal and, when a later milder law was
// taken, the law at the fact: "40% (art. 112, V, LEP (Lei 13.964/2019), por analogia in
// bonam partem (STJ, Tema 1084; STF, Tema 1169); retroativa: mais branda que 3/5 da Lei
// 11.464/2007 na data do fato, 10/05/2015)".
std::string TextoProgressaoDoPerfil(const TPerfilCrime& p, const TFracoesDoCrime& f);
std::string TextoLivramentoDoPerfil(const TPerfilCrime& p, const TFracoesDoCrime& f);
// The row's summary: "40%; livramento 2/3", "55%; livramento vedado".
std::string ResumoDoPerfil(const TFracoesDoCrime& f);

// The answer's lines for the rows with a profile, two each ("Condenação 1, progressão: …",
// "Condenação 1, livramento: …", a hand choice said as such), then, once, the warning of a
// fact after LegislacaoConferidaAte. `perfis` follows e.Condenacoes; a shorter list leaves
// the other rows out.
std::vector<std::string> LinhasDosPerfis(const TExecucao& e,
                                         const std::vector<TPerfilDaCondenacao>& perfis);

// The execução's whole answer, as the window shows and copies it: LinhasExecucao, then
// LinhasDosPerfis, then LinhaLegislacaoConferida.
std::vector<std::string> RespostaExecucao(const TExecucao& e, const TResultadoExecucao& r,
                                          std::optional<std::chrono::year_month_day> posicaoEm,
                                          const std::vector<TPerfilDaCondenacao>& perfis);

// The memória's lines under a row: its profile, the laws compared, each rule with its
// BaseLegal, a hand choice that departs from it, and its warnings in full; a row without a
// natureza tells its date of the fact alone, if any.
std::vector<std::string> MemoriaDoPerfil(const TPerfilDaCondenacao& perfil,
                                         const TCondenacao& linha);

// Where the art. 75 limit came from, as the memória says it after "art. 75 CP: ".
std::string TextoLimiteArt75(const TLimiteArt75& limite);

// The memória's notes for an execução: each row's lines and the limit's reason.
TNotasMemoria NotasDosPerfis(const TExecucao& e, const std::vector<TPerfilDaCondenacao>& perfis,
                             const std::optional<TLimiteArt75>& limite);

} // namespace vereda
