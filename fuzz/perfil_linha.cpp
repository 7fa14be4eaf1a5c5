// The crime profile in the execução's rows, over arbitrary rows and profiles (enumerators
// cast from ints that name none and impossible dates included): nothing throws or crashes;
// a row the profile sets reads as the profile's, in its lists and as no hand choice; the
// same options chosen in the lists say the same; a refusal names a row that has a profile
// or a date, and the first that FracoesDoCrime refuses; the art. 75 limit is 30 or 40 anos
// as the dates of the facts give it, or the one chosen; and every text is valid UTF-8, with
// the lines that the answers call for.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datas_perfil.h"
#include "execucao/execucao_texto.h"
#include "execucao/perfil_crime.h"
#include "execucao/perfil_crime_leis.h"
#include "execucao/perfil_linha.h"
#include "execucao/perfil_texto.h"
#include "propriedade.h"

using namespace std::chrono;
using namespace vereda;

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool Utf8(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto c = static_cast<unsigned char>(texto[i]);
        int resto = 0;
        char32_t minimo = 0, ponto = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            resto = 1, minimo = 0x80, ponto = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            resto = 2, minimo = 0x800, ponto = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            resto = 3, minimo = 0x10000, ponto = c & 0x07;
        } else {
            return false;
        }
        if (texto.size() - i <= std::size_t(resto))
            return false;
        for (int k = 1; k <= resto; ++k) {
            const auto seguinte = static_cast<unsigned char>(texto[i + std::size_t(k)]);
            if ((seguinte & 0xC0) != 0x80)
                return false;
            ponto = (ponto << 6) | (seguinte & 0x3F);
        }
        if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
            return false;
        i += std::size_t(resto) + 1;
    }
    return true;
}

void ConfereTexto(const std::string& texto) {
    CONFERE(!texto.empty());
    CONFERE(Utf8(texto));
}

bool Igual(TFracao a, TFracao b) {
    return a.Num == b.Num && a.Den == b.Den;
}

bool ComecaCom(std::string_view texto, std::string_view inicio) {
    return texto.substr(0, inicio.size()) == inicio;
}

bool Contem(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

year_month_day Data(FuzzedDataProvider& d) {
    switch (d.ConsumeIntegralInRange(0, 4)) {
    case 0: // any three numbers, impossible dates included
        return year{d.ConsumeIntegralInRange(-40000, 40000)} /
               month{d.ConsumeIntegralInRange(0u, 14u)} / day{d.ConsumeIntegralInRange(0u, 33u)};
    case 1: // a few days either side of a change
        return PertoDeUmaMudanca(d);
    default: { // a real day from 1984 on, most of them around the laws' changes
        const bool perto = d.ConsumeBool();
        const int dias = d.ConsumeIntegralInRange(0, perto ? 16'000 : 3'000'000);
        return year_month_day{sys_days{year{1984} / January / 1} + days{dias}};
    }
    }
}

TPerfilDaCondenacao PerfilDaLinha(FuzzedDataProvider& d) {
    TPerfilDaCondenacao p;
    p.ComNatureza = d.ConsumeBool();
    p.Perfil.Natureza = static_cast<TNatureza>(d.ConsumeIntegralInRange(-2, 6));
    p.Perfil.Reincidencia = static_cast<TReincidencia>(d.ConsumeIntegralInRange(-2, 4));
    p.Perfil.Antecedentes = static_cast<TAntecedentes>(d.ConsumeIntegralInRange(-2, 3));
    p.DataEmBranco = d.ConsumeBool();
    // A blank field reads as no date at all, as the window reads it.
    p.Perfil.DataDoFato = p.DataEmBranco && d.ConsumeBool() ? year_month_day{} : Data(d);
    p.Perfil.Violencia = d.ConsumeBool();
    p.Perfil.ResultadoMorte = d.ConsumeBool();
    p.Perfil.AnteriorComMorte = d.ConsumeBool();
    p.Perfil.Paragrafo3 = d.ConsumeBool();
    p.ProgressaoAMao = d.ConsumeBool();
    p.LivramentoAMao = d.ConsumeBool();
    return p;
}

TFracao Fracao(FuzzedDataProvider& d) {
    const int den = d.ConsumeIntegralInRange(1, 999);
    return {d.ConsumeIntegralInRange(1, den), den};
}

// A row as the user left it: its options, or any fraction in range, with any ban.
TCondenacao Linha(FuzzedDataProvider& d) {
    TCondenacao c;
    c.Anos = d.ConsumeIntegralInRange(0, 999);
    c.Meses = d.ConsumeIntegralInRange(0, 11);
    c.Dias = d.ConsumeIntegralInRange(0, 29);
    if (d.ConsumeBool()) {
        const auto& p = OpcoesProgressao();
        EscolheProgressao(c, p[d.ConsumeIntegralInRange<std::size_t>(0, p.size() - 1)]);
        const auto& l = OpcoesLivramento();
        EscolheLivramento(c, l[d.ConsumeIntegralInRange<std::size_t>(0, l.size() - 1)]);
    } else {
        c.Progressao = Fracao(d);
        c.Livramento = Fracao(d);
        c.LivramentoVedado = d.ConsumeBool();
        c.Vedacao = static_cast<TVedacao>(d.ConsumeIntegralInRange(0, 6));
    }
    return c;
}

// The livramento's bans that a progressão of art. 112 LEP sets by itself, which the
// livramento list has no option of its own for.
bool VedadoPelaProgressao(TRegraLivramento r) {
    return r == TRegraLivramento::VedadoArt112VIa || r == TRegraLivramento::VedadoArt112VIA ||
           r == TRegraLivramento::VedadoArt112VIII ||
           r == TRegraLivramento::VedadoArt112VIIILei15358;
}

// A successful profile on a row the user had filled in any way.
void ConfereAplicado(const TFracoesDoCrime& f, const TCondenacao& antes) {
    const std::size_t p = OpcaoDaProgressao(f.Progressao), l = OpcaoDoLivramento(f.Livramento);
    CONFERE(p < OpcoesProgressao().size() && l < OpcoesLivramento().size());
    CONFERE(Igual(OpcoesProgressao()[p].Fracao, f.FracaoProgressao));
    CONFERE(OpcoesLivramento()[l].Vedado == f.LivramentoVedado);

    TCondenacao linha = antes;
    AplicaPerfil(linha, f);
    CONFERE(linha.Anos == antes.Anos && linha.Meses == antes.Meses && linha.Dias == antes.Dias);
    CONFERE(Igual(linha.Progressao, f.FracaoProgressao));
    CONFERE(linha.LivramentoVedado == f.LivramentoVedado);
    if (f.LivramentoVedado) {
        // The fraction chosen before stays for when the ban goes; the row cites the rule's law.
        CONFERE(Igual(linha.Livramento, antes.Livramento));
        CONFERE(ComecaCom(BaseLegal(f.Livramento), ArtigoDaVedacao(linha)));
    } else {
        CONFERE(Igual(linha.Livramento, f.FracaoLivramento));
    }
    const TEscolhaAMao mao = EscolhaAMao(f, p, l, linha);
    CONFERE(!mao.Progressao && !mao.Livramento);
    // The window's livramento list shows the profile's option.
    CONFERE(IndiceLivramento(linha, l) == l);

    // The same options chosen in the lists, on a row with a livramento that is not banned,
    // say the same as the profile: no hand choice. The bans of art. 112 come with their
    // progressão, except under § 3º, whose option bans nothing.
    TCondenacao pelasOpcoes = antes;
    pelasOpcoes.LivramentoVedado = false;
    pelasOpcoes.Vedacao = TVedacao::PelaFracao;
    EscolheProgressao(pelasOpcoes, OpcoesProgressao()[p]);
    if (!VedadoPelaProgressao(f.Livramento))
        EscolheLivramento(pelasOpcoes, OpcoesLivramento()[l]);
    if (!(f.Progressao == TRegraProgressao::Paragrafo3_1_8 && VedadoPelaProgressao(f.Livramento))) {
        const TEscolhaAMao outra = EscolhaAMao(f, p, IndiceLivramento(pelasOpcoes, l), pelasOpcoes);
        CONFERE(!outra.Progressao && !outra.Livramento);
    }
    // Another option in either list is a hand choice.
    CONFERE(EscolhaAMao(f, p + 1, l, linha).Progressao);
    CONFERE(EscolhaAMao(f, p, l + 1, linha).Livramento);
}

// Whatever rows and options: a row that reads as no hand choice is the profile's row.
void ConfereSemMao(const TFracoesDoCrime& f, std::size_t p, std::size_t l,
                   const TCondenacao& linha) {
    const TEscolhaAMao mao = EscolhaAMao(f, p, l, linha);
    if (!mao.Progressao)
        CONFERE(Igual(linha.Progressao, f.FracaoProgressao));
    if (mao.Livramento)
        return;
    CONFERE(linha.LivramentoVedado == f.LivramentoVedado);
    if (!f.LivramentoVedado)
        CONFERE(Igual(linha.Livramento, f.FracaoLivramento));
    else if (!mao.Progressao)
        CONFERE(ComecaCom(BaseLegal(f.Livramento), ArtigoDaVedacao(linha)));
}

void ConfereTextosDoPerfil(const TPerfilCrime& p, const TFracoesDoCrime& f) {
    if (!f.Sucesso) {
        ConfereTexto(f.Erro);
        CONFERE(Utf8(DicaDoCampo(f.Campo)));
        return;
    }
    const std::string progressao = TextoProgressaoDoPerfil(p, f);
    const std::string livramento = TextoLivramentoDoPerfil(p, f);
    ConfereTexto(progressao);
    ConfereTexto(livramento);
    CONFERE(ComecaCom(progressao, TextoFracao(f.FracaoProgressao) + " ("));
    CONFERE(ComecaCom(livramento, f.LivramentoVedado ? std::string("vedado (")
                                                     : TextoFracao(f.FracaoLivramento) + " ("));
    CONFERE(Contem(progressao, "retroativa") == f.ProgressaoRetroativa);
    CONFERE(Contem(livramento, "retroativo") == f.LivramentoRetroativo);
    ConfereTexto(ResumoDoPerfil(f));
    for (const TAvisoPerfil aviso : f.Avisos)
        ConfereTexto(TextoAvisoCurto(aviso));
}

// A row's memória: nothing for a row with neither a profile nor a date, the date alone for
// one without a natureza, the refusal alone, or the profile, the laws, the two rules and
// each warning.
void ConfereMemoria(const TPerfilDaCondenacao& perfil, const TCondenacao& linha) {
    const std::vector<std::string> m = MemoriaDoPerfil(perfil, linha);
    for (const std::string& texto : m)
        ConfereTexto(texto);
    if (!perfil.ComNatureza) {
        CONFERE(m.size() == (perfil.DataEmBranco || !perfil.Perfil.DataDoFato.ok() ? 0u : 1u));
        return;
    }
    const TFracoesDoCrime f = FracoesDoCrime(perfil.Perfil);
    // The unchecked art. 112, VI, answered by both lists: the row's fractions, chosen by hand.
    if (RespondidoAMao(perfil, f)) {
        CONFERE(m.size() == 3 && ComecaCom(m[0], "Perfil do crime: "));
        CONFERE(ComecaCom(m[1], "Progressão: ") && Contem(m[1], "escolhida à mão"));
        CONFERE(ComecaCom(m[2], "Livramento: ") && Contem(m[2], "escolhido à mão"));
        return;
    }
    if (!f.Sucesso) {
        CONFERE(m.size() == 1 && m[0] == "Perfil do crime recusado: " + f.Erro);
        return;
    }
    CONFERE(m.size() == 4 + f.Avisos.size());
    CONFERE(ComecaCom(m[0], "Perfil do crime: ") && ComecaCom(m[1], "Leis comparadas"));
    // Each version left out for the unchecked art. 112, VI, is said as not compared.
    std::size_t deixadas = 0, ditas = 0;
    for (const TVersaoComparada& v : VersoesComparadas(perfil.Perfil))
        deixadas += v.IncisoVINaoConferido;
    const std::string naoComparada =
        "não comparada: art. 112, VI, da Lei 15.358/2026 não conferido";
    for (std::size_t i = m[1].find(naoComparada); i != std::string::npos;
         i = m[1].find(naoComparada, i + 1))
        ++ditas;
    CONFERE(ditas == deixadas);
    CONFERE(ComecaCom(m[2], "Progressão: ") && ComecaCom(m[3], "Livramento: "));
    CONFERE(Contem(m[2], "escolhida à mão") == perfil.ProgressaoAMao);
    CONFERE(Contem(m[3], "escolhido à mão") == perfil.LivramentoAMao);
    CONFERE(Contem(m[2], TextoProgressaoDoPerfil(perfil.Perfil, f)));
    CONFERE(Contem(m[3], TextoLivramentoDoPerfil(perfil.Perfil, f)));
}

void ConfereRecusa(const std::vector<TPerfilDaCondenacao>& perfis) {
    const std::optional<TRecusaDosPerfis> recusa = RecusaDosPerfis(perfis);
    const std::size_t ate = recusa ? std::size_t(recusa->Indice) : perfis.size();
    // The rows before the one refused, or all, give their profile (or the unchecked art. 112,
    // VI, answered by hand) or a date the limit reads.
    for (std::size_t i = 0; i < ate && i < perfis.size(); ++i) {
        const TPerfilDaCondenacao& p = perfis[i];
        if (p.ComNatureza) {
            const TFracoesDoCrime f = FracoesDoCrime(p.Perfil);
            CONFERE(f.Sucesso || RespondidoAMao(p, f));
        } else if (!p.DataEmBranco)
            CONFERE(p.Perfil.DataDoFato.ok() && p.Perfil.DataDoFato.year() >= year{1});
    }
    if (!recusa)
        return;
    CONFERE(recusa->Indice >= 0 && std::size_t(recusa->Indice) < perfis.size());
    const TPerfilDaCondenacao& p = perfis[std::size_t(recusa->Indice)];
    CONFERE(p.ComNatureza || !p.DataEmBranco);
    CONFERE(recusa->Campo != TCampoPerfil::Nenhum);
    const std::string inicio = "Condenação " + std::to_string(recusa->Indice + 1) + ": ";
    CONFERE(ComecaCom(recusa->Erro, inicio) && recusa->Erro.size() > inicio.size());
    CONFERE(Utf8(recusa->Erro));
    if (p.ComNatureza) {
        const TFracoesDoCrime f = FracoesDoCrime(p.Perfil);
        CONFERE(!f.Sucesso && !RespondidoAMao(p, f) && recusa->Campo == f.Campo &&
                recusa->Erro == inicio + f.Erro);
    } else {
        CONFERE(recusa->Campo == TCampoPerfil::DataDoFato);
    }
}

// Art. 75 CP: 30 anos when every fact is before 23/01/2020, 40 when one is not; with a date
// missing, 40; the years chosen by hand win.
void ConfereLimite(const std::vector<TPerfilDaCondenacao>& perfis, std::optional<int> aMao) {
    std::vector<year_month_day> datas;
    for (const TPerfilDaCondenacao& p : perfis)
        datas.push_back(p.Perfil.DataDoFato);
    const TLimiteArt75 limite = LimiteArt75(datas, aMao);
    const bool todas = !datas.empty() && std::all_of(datas.begin(), datas.end(),
                                                     [](year_month_day d) { return d.ok(); });
    CONFERE(limite.PelasDatas.has_value() == todas);
    if (todas) {
        const bool antes = std::all_of(datas.begin(), datas.end(), [](year_month_day d) {
            return sys_days{d} < sys_days{year{2020} / January / 23};
        });
        CONFERE(*limite.PelasDatas == (antes ? 30 : 40));
    }
    if (aMao) {
        CONFERE(limite.Anos == *aMao && limite.Origem == TOrigemLimite::AMao);
    } else {
        CONFERE(limite.Anos == 30 || limite.Anos == 40);
        CONFERE(limite.Origem == (todas ? TOrigemLimite::DatasDosFatos : TOrigemLimite::SemDatas));
        CONFERE(limite.Anos == limite.PelasDatas.value_or(40));
    }
    const std::string texto = TextoLimiteArt75(limite);
    ConfereTexto(texto);
    CONFERE(ComecaCom(texto, std::to_string(limite.Anos) + " anos"));
}

// The answer's lines: two a row with a successful profile, in the rows' order, and the
// warning of a later fact once at the end.
void ConfereLinhasDaResposta(const TExecucao& e, const std::vector<TPerfilDaCondenacao>& perfis) {
    const std::vector<std::string> linhas = LinhasDosPerfis(e, perfis);
    std::size_t k = 0;
    bool leiPosterior = false;
    for (std::size_t i = 0; i < perfis.size() && i < e.Condenacoes.size(); ++i) {
        if (!perfis[i].ComNatureza)
            continue;
        const TFracoesDoCrime f = FracoesDoCrime(perfis[i].Perfil);
        if (!f.Sucesso && !RespondidoAMao(perfis[i], f))
            continue;
        const std::string nome = "Condenação " + std::to_string(i + 1);
        CONFERE(k + 1 < linhas.size());
        CONFERE(ComecaCom(linhas[k++], nome + ", progressão: "));
        CONFERE(ComecaCom(linhas[k++], nome + ", livramento: "));
        leiPosterior = leiPosterior ||
                       std::count(f.Avisos.begin(), f.Avisos.end(), TAvisoPerfil::LeiPosterior) > 0;
    }
    CONFERE(linhas.size() == k + (leiPosterior ? 1 : 0));
    for (const std::string& linha : linhas)
        ConfereTexto(linha);

    const TNotasMemoria notas = NotasDosPerfis(e, perfis, std::nullopt);
    CONFERE(notas.SobCondenacao.size() == std::min(perfis.size(), e.Condenacoes.size()));
    CONFERE(notas.Limite.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider d(dados, tamanho);
    const std::size_t quantas = d.ConsumeIntegralInRange<std::size_t>(0, 5);
    std::vector<TPerfilDaCondenacao> perfis;
    TExecucao e;
    for (std::size_t i = 0; i < quantas; ++i) {
        perfis.push_back(PerfilDaLinha(d));
        e.Condenacoes.push_back(Linha(d));
    }
    // The profiles' list may be longer or shorter than the rows.
    if (d.ConsumeBool() && !perfis.empty()) {
        if (d.ConsumeBool())
            perfis.pop_back();
        else
            e.Condenacoes.pop_back();
    }
    std::optional<int> aMao;
    if (d.ConsumeBool())
        aMao = d.ConsumeBool() ? d.ConsumeIntegralInRange(1, 999) : (d.ConsumeBool() ? 30 : 40);
    const std::size_t opcaoProgressao = d.ConsumeIntegralInRange<std::size_t>(0, 40);
    const std::size_t opcaoLivramento = d.ConsumeIntegralInRange<std::size_t>(0, 40);

    for (std::size_t i = 0; i < perfis.size() && i < e.Condenacoes.size(); ++i) {
        const TFracoesDoCrime f = FracoesDoCrime(perfis[i].Perfil);
        ConfereTextosDoPerfil(perfis[i].Perfil, f);
        ConfereMemoria(perfis[i], e.Condenacoes[i]);
        if (!f.Sucesso)
            continue;
        ConfereAplicado(f, e.Condenacoes[i]);
        ConfereSemMao(f, opcaoProgressao, opcaoLivramento, e.Condenacoes[i]);
    }
    ConfereRecusa(perfis);
    ConfereLimite(perfis, aMao);
    ConfereLinhasDaResposta(e, perfis);
    return 0;
}
