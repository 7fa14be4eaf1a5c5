// The crime profile in the execução's rows: which of the window's options each rule of
// perfil_crime.h is, the row as the profile sets it, a hand choice that departs from it, the
// refusal that a row's profile gives, and the art. 75 limit that the dates of the facts give.
// Qt-free; nothing here throws. The texts are in perfil_texto.h.
#pragma once

#include "execucao.h"
#include "perfil_crime.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vereda {

// A row's profile as the window holds it.
struct TPerfilDaCondenacao {
    bool ComNatureza = false; // the natureza was chosen: the profile fills the row
    TPerfilCrime Perfil;      // DataDoFato is not ok() when the field is blank or invalid
    bool DataEmBranco = true; // the field of the date of the fact has no digit
    // The option chosen in the row's list is not the profile's (EscolhaAMao).
    bool ProgressaoAMao = false;
    bool LivramentoAMao = false;
};

bool MesmoPerfil(const TPerfilDaCondenacao& a, const TPerfilDaCondenacao& b);

// The place in OpcoesProgressao / OpcoesLivramento of the option that says the rule. The
// livramento's bans of art. 112 LEP have no option of their own: a progressão sets them, and
// the list shows them as its first "vedado" (IndiceLivramento).
std::size_t OpcaoDaProgressao(TRegraProgressao regra);
std::size_t OpcaoDoLivramento(TRegraLivramento regra);
// The article a vedado livramento cites (ArtigoDaVedacao); PelaFracao for a fraction.
TVedacao VedacaoDaRegra(TRegraLivramento regra);

// Sets the row's progressão and livramento to the profile's (f.Sucesso). The fraction that
// the livramento had stays under a ban, as EscolheProgressao keeps it.
void AplicaPerfil(TCondenacao& linha, const TFracoesDoCrime& f);

struct TEscolhaAMao {
    bool Progressao = false;
    bool Livramento = false;
};
// Whether the options chosen (their places in the lists) and the row as they set it depart
// from the profile's answer f: another option, or the same ban under another article.
TEscolhaAMao EscolhaAMao(const TFracoesDoCrime& f, std::size_t opcaoProgressao,
                         std::size_t opcaoLivramento, const TCondenacao& linha);

// A profile whose rule would be the unchecked art. 112, VI, LEP (TCampoPerfil::
// IncisoVINaoConferido) with both fractions chosen by hand: the row is computed with them,
// as the refusal asked, and its texts say so.
bool RespondidoAMao(const TPerfilDaCondenacao& perfil, const TFracoesDoCrime& f);

// The first row whose profile cannot be used: FracoesDoCrime's refusal of a row with its
// natureza, unless RespondidoAMao, or, in a row without it, a date of the fact typed but
// impossible (the art. 75 limit reads it). Indice counts from 0; Erro is "Condenação 2: " and
// the refusal.
struct TRecusaDosPerfis {
    int Indice = -1;
    TCampoPerfil Campo = TCampoPerfil::Nenhum;
    std::string Erro;
};
std::optional<TRecusaDosPerfis> RecusaDosPerfis(const std::vector<TPerfilDaCondenacao>& perfis);

// Art. 75 CP: 40 anos since Lei 13.964/2019 (in force on 23/01/2020), 30 before it; the
// harsher limit does not reach earlier facts (art. 5º, XL, CF).
enum class TOrigemLimite {
    DatasDosFatos, // every row has its date: 30 when all are before 23/01/2020, else 40
    SemDatas,      // some row has no date: 40, the law in force, unless set by hand
    AMao,          // set by hand, which wins
};
struct TLimiteArt75 {
    int Anos = 40;
    TOrigemLimite Origem = TOrigemLimite::SemDatas;
    std::optional<int> PelasDatas{}; // what the dates give, when all are known
};
// `datas`: each row's date of the fact, not ok() when not given; `aMao`: the years chosen by
// hand, if any. No row at all gives SemDatas.
TLimiteArt75 LimiteArt75(const std::vector<std::chrono::year_month_day>& datas,
                         std::optional<int> aMao = std::nullopt);

} // namespace vereda
