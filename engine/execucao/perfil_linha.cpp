#include "perfil_linha.h"

#include "execucao_texto.h"

#include <algorithm>
#include <string_view>

namespace vereda {
namespace {

using std::chrono::year_month_day;

// Each rule's option, by the start of its label, which names the inciso and whom it serves:
// inserting an option in the lists moves no rule.
struct TOpcaoDaProgressao {
    TRegraProgressao Regra;
    const char* Inicio;
};

constexpr TOpcaoDaProgressao OpcoesDasProgressoes[] = {
    {TRegraProgressao::Caput1_6, "1/6:"},
    // SV 26 applies the same art. 112, caput, to the hediondo.
    {TRegraProgressao::Sumula26_1_6, "1/6:"},
    {TRegraProgressao::Lei11464_2_5, "2/5:"},
    {TRegraProgressao::Lei11464_3_5, "3/5:"},
    {TRegraProgressao::Paragrafo3_1_8, "§ 3º"},
    {TRegraProgressao::IncisoI, "I — "},
    {TRegraProgressao::IncisoII, "II — "},
    {TRegraProgressao::IncisoIII, "III — "},
    {TRegraProgressao::IncisoIV, "IV — "},
    // V's option names the reincidente genérico of Tema 1084 too.
    {TRegraProgressao::IncisoV, "V — "},
    {TRegraProgressao::IncisoVAnalogia, "V — "},
    {TRegraProgressao::IncisoVIa, "VI, a — 50%: primário"},
    {TRegraProgressao::IncisoVIaAnalogia, "VI, a — 50%: reincidente genérico"},
    {TRegraProgressao::IncisoVIc, "VI, c"},
    {TRegraProgressao::IncisoVIA, "VI-A — 55%: primário"},
    {TRegraProgressao::IncisoVIAAnalogia, "VI-A — 55%: reincidente genérico"},
    {TRegraProgressao::IncisoVII, "VII — "},
    {TRegraProgressao::IncisoVIII, "VIII — "},
    // V's option of Lei 15.358/2026 names the reincidente genérico of Tema 1084 too.
    {TRegraProgressao::IncisoVLei15358, "V — 70%"},
    {TRegraProgressao::IncisoVAnalogiaLei15358, "V — 70%"},
    {TRegraProgressao::IncisoVIILei15358, "VII — 80%"},
    {TRegraProgressao::IncisoVIIILei15358, "VIII — 85%"},
    {TRegraProgressao::Caput1_6Lei15402, "1/6: primário, sem violência"},
    {TRegraProgressao::Caput1_6TituloXII, "1/6: primário em crime do Título XII"},
    {TRegraProgressao::IncisoILei15402, "I — 25%"},
    {TRegraProgressao::IncisoIILei15402, "II — 30%"},
    {TRegraProgressao::IncisoIIILei15402, "III — 20%: reincidente em crime diverso"},
    {TRegraProgressao::IncisoIIITituloXII, "III — 20%: reincidente em crime do Título XII"},
};

struct TOpcaoDoLivramento {
    TRegraLivramento Regra;
    const char* Inicio;
    TVedacao Vedacao;
};

constexpr TOpcaoDoLivramento OpcoesDosLivramentos[] = {
    {TRegraLivramento::Art83I, "1/3: não reincidente", TVedacao::PelaFracao},
    {TRegraLivramento::Art83II, "1/2:", TVedacao::PelaFracao},
    {TRegraLivramento::Art83Lacuna, "1/3: primário com maus antecedentes", TVedacao::PelaFracao},
    {TRegraLivramento::Art83V, "2/3: hediondo", TVedacao::PelaFracao},
    {TRegraLivramento::Art44Lei11343, "2/3: associação", TVedacao::PelaFracao},
    {TRegraLivramento::VedadoArt83V, "vedado: reincidente específico em hediondo",
     TVedacao::Art83V},
    {TRegraLivramento::VedadoArt44Lei11343, "vedado: reincidente específico na associação",
     TVedacao::Art44Lei11343},
    {TRegraLivramento::VedadoArt112VIa, "vedado: reincidente específico em hediondo",
     TVedacao::Art112VIa},
    {TRegraLivramento::VedadoArt112VIA, "vedado: reincidente específico em hediondo",
     TVedacao::Art112VIA},
    {TRegraLivramento::VedadoArt112VIII, "vedado: reincidente específico em hediondo",
     TVedacao::Art112VIII},
    {TRegraLivramento::VedadoArt112VIIILei15358, "vedado: reincidente específico em hediondo",
     TVedacao::Art112VIIILei15358},
};

template <class Opcao> std::size_t Lugar(const std::vector<Opcao>& opcoes, const char* inicio) {
    for (std::size_t i = 0; i < opcoes.size(); ++i)
        if (std::string_view(opcoes[i].Rotulo).starts_with(inicio))
            return i;
    return 0; // not reached: a test checks every rule's option
}

template <class Linha, std::size_t N, class Regra>
const Linha* Procura(const Linha (&tabela)[N], Regra regra) {
    for (const Linha& linha : tabela)
        if (linha.Regra == regra)
            return &linha;
    return nullptr;
}

bool Igual(TFracao a, TFracao b) {
    return a.Num == b.Num && a.Den == b.Den;
}

// From 23/01/2020 (Lei 13.964/2019) the art. 75 CP limit is 40 anos.
constexpr year_month_day InicioLimite40 =
    std::chrono::year{2020} / std::chrono::January / std::chrono::day{23};

bool MesmoPerfilCrime(const TPerfilCrime& a, const TPerfilCrime& b) {
    return a.Natureza == b.Natureza && a.Reincidencia == b.Reincidencia &&
           a.Antecedentes == b.Antecedentes && a.DataDoFato == b.DataDoFato &&
           a.Violencia == b.Violencia && a.ResultadoMorte == b.ResultadoMorte &&
           a.AnteriorComMorte == b.AnteriorComMorte && a.Paragrafo3 == b.Paragrafo3;
}

} // namespace

bool MesmoPerfil(const TPerfilDaCondenacao& a, const TPerfilDaCondenacao& b) {
    return a.ComNatureza == b.ComNatureza && a.DataEmBranco == b.DataEmBranco &&
           a.ProgressaoAMao == b.ProgressaoAMao && a.LivramentoAMao == b.LivramentoAMao &&
           MesmoPerfilCrime(a.Perfil, b.Perfil);
}

std::size_t OpcaoDaProgressao(TRegraProgressao regra) {
    const TOpcaoDaProgressao* o = Procura(OpcoesDasProgressoes, regra);
    return o ? Lugar(OpcoesProgressao(), o->Inicio) : 0;
}

std::size_t OpcaoDoLivramento(TRegraLivramento regra) {
    const TOpcaoDoLivramento* o = Procura(OpcoesDosLivramentos, regra);
    return o ? Lugar(OpcoesLivramento(), o->Inicio) : 0;
}

TVedacao VedacaoDaRegra(TRegraLivramento regra) {
    const TOpcaoDoLivramento* o = Procura(OpcoesDosLivramentos, regra);
    return o ? o->Vedacao : TVedacao::PelaFracao;
}

void AplicaPerfil(TCondenacao& linha, const TFracoesDoCrime& f) {
    linha.Progressao = f.FracaoProgressao;
    linha.LivramentoVedado = f.LivramentoVedado;
    linha.Vedacao = VedacaoDaRegra(f.Livramento);
    if (!f.LivramentoVedado)
        linha.Livramento = f.FracaoLivramento;
}

TEscolhaAMao EscolhaAMao(const TFracoesDoCrime& f, std::size_t opcaoProgressao,
                         std::size_t opcaoLivramento, const TCondenacao& linha) {
    TEscolhaAMao mao;
    mao.Progressao = opcaoProgressao != OpcaoDaProgressao(f.Progressao) ||
                     !Igual(linha.Progressao, f.FracaoProgressao);
    mao.Livramento = opcaoLivramento != OpcaoDoLivramento(f.Livramento) ||
                     linha.LivramentoVedado != f.LivramentoVedado ||
                     (f.LivramentoVedado ? linha.Vedacao != VedacaoDaRegra(f.Livramento)
                                         : !Igual(linha.Livramento, f.FracaoLivramento));
    return mao;
}

bool RespondidoAMao(const TPerfilDaCondenacao& perfil, const TFracoesDoCrime& f) {
    return !f.Sucesso && f.Campo == TCampoPerfil::IncisoVINaoConferido && perfil.ComNatureza &&
           perfil.ProgressaoAMao && perfil.LivramentoAMao;
}

std::optional<TRecusaDosPerfis> RecusaDosPerfis(const std::vector<TPerfilDaCondenacao>& perfis) {
    for (std::size_t i = 0; i < perfis.size(); ++i) {
        const TPerfilDaCondenacao& p = perfis[i];
        TFracoesDoCrime f;
        if (p.ComNatureza) {
            f = FracoesDoCrime(p.Perfil);
        } else if (!p.DataEmBranco) {
            // Only the art. 75 limit reads the date, which a fact before 1985 has too; an
            // impossible one is refused as the profile refuses it.
            const year_month_day d = p.Perfil.DataDoFato;
            if (d.ok() && d.year() >= std::chrono::year{1})
                continue;
            TPerfilCrime data;
            data.DataDoFato = d;
            f = FracoesDoCrime(data);
        } else {
            continue;
        }
        if (!f.Sucesso && !RespondidoAMao(p, f))
            return TRecusaDosPerfis{int(i), f.Campo,
                                    "Condenação " + std::to_string(i + 1) + ": " + f.Erro};
    }
    return std::nullopt;
}

TLimiteArt75 LimiteArt75(const std::vector<year_month_day>& datas, std::optional<int> aMao) {
    TLimiteArt75 limite;
    const bool todas = !datas.empty() && std::all_of(datas.begin(), datas.end(),
                                                     [](year_month_day d) { return d.ok(); });
    if (todas)
        limite.PelasDatas = std::all_of(datas.begin(), datas.end(),
                                        [](year_month_day d) { return d < InicioLimite40; })
                                ? 30
                                : 40;
    if (aMao) {
        limite.Anos = *aMao;
        limite.Origem = TOrigemLimite::AMao;
    } else if (limite.PelasDatas) {
        limite.Anos = *limite.PelasDatas;
        limite.Origem = TOrigemLimite::DatasDosFatos;
    }
    return limite;
}

} // namespace vereda
