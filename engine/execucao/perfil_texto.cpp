// The crime profile's texts in the execução. The rules' bases and the warnings in full are
// perfil_crime.cpp's; here are the lists' names, the short warnings and how the lines are put
// together.
#include "perfil_texto.h"

#include "perfil_crime_leis.h"

#include <algorithm>
#include <utility>

namespace vereda {
namespace {

using std::chrono::sys_days;

std::string Data(std::chrono::year_month_day d) {
    return TextoData(sys_days{d});
}

// The short warnings, in the order of TAvisoPerfil; each says where TextoAviso says more.
struct TAvisoCurto {
    TAvisoPerfil Aviso;
    const char* Texto;
};

constexpr TAvisoCurto AvisosCurtos[] = {
    {TAvisoPerfil::LeiPosterior,
     "Fato posterior a 09/10/2026: confira se lei posterior alterou os arts. 112 LEP e 83 CP."},
    {TAvisoPerfil::Lacuna83,
     "Primário de maus antecedentes: livramento de 1/3 por analogia; há decisões por 1/2."},
    {TAvisoPerfil::ReincidenciaCulposa,
     "Reincidente só por crime culposo: o livramento é de 1/3; escolha-o à mão."},
    {TAvisoPerfil::ReincidenciaIIeIV,
     "Crime anterior diverso quanto à violência: há quem aplique a fração do primário."},
    {TAvisoPerfil::ReincidenciaIII,
     "Inciso III (Lei 15.402/2026): se o crime anterior teve violência, há quem aplique 1/6."},
    {TAvisoPerfil::IncisoVIII,
     "Na leitura literal do inciso VIII, basta a morte no crime atual: 70% ou 85%, sem "
     "livramento."},
    {TAvisoPerfil::FeminicidioTentado,
     "Feminicídio tentado: há quem aplique o inciso V (40%, livramento de 2/3)."},
    {TAvisoPerfil::FeminicidioGenerico,
     "Feminicídio, reincidente genérico: a defesa pode sustentar 50% (VI, a, por analogia)."},
    {TAvisoPerfil::FeminicidioLei15358,
     "Feminicídio (Lei 15.358/2026): o novo inciso VI, não conferido, pode alcançar o "
     "específico."},
    {TAvisoPerfil::TituloXIIIncisoIV,
     "Título XII, reincidente com violência: na outra leitura, o inciso IV (30%)."},
    {TAvisoPerfil::SuspensaoSTF,
     "STF, ADIs 7.966 e 7.967: Lei 15.402 suspensa nas execuções do 8 de janeiro no STF."},
    {TAvisoPerfil::Paragrafo3Aplicado,
     "§ 3º: 1/8 só com todas as suas condições; novo crime doloso ou falta grave o revoga."},
    {TAvisoPerfil::Paragrafo3Reincidente,
     "§ 3º não se aplica: a condenada não é primária (inciso IV)."},
    {TAvisoPerfil::Paragrafo3Violencia,
     "§ 3º não se aplica: crime com violência ou grave ameaça (inciso I)."},
    {TAvisoPerfil::Art83ParagrafoUnico,
     "Livramento: pede também as condições do art. 83, parágrafo único, CP."},
    {TAvisoPerfil::ExameObrigatorio,
     "Exame criminológico obrigatório para a progressão (Lei 14.843/2024)."},
    {TAvisoPerfil::ExameAnterior,
     "Exame criminológico: fato anterior a 11/04/2024, só por decisão motivada (Súmula 439 STJ)."},
    {TAvisoPerfil::DominioSocial,
     "Domínio social estruturado (Lei 15.358/2026): livramento vedado; escolha à mão."},
};

template <class Enumeracao>
std::string Nome(const std::vector<std::string>& nomes, Enumeracao valor) {
    const auto i = static_cast<std::size_t>(valor);
    return i < nomes.size() ? nomes[i] : std::string();
}

// "mais branda que 3/5 da Lei 11.464/2007 na data do fato, 10/05/2015": the law at the fact,
// which a later milder one set aside (art. 5º, XL, CF; art. 2º, parágrafo único, CP).
std::string Retroativa(const char* qual, const std::string& fracaoNoFato,
                       const std::string& leiNoFato, std::chrono::year_month_day fato) {
    return std::string("; ") + qual + " que " + fracaoNoFato + " da " + leiNoFato +
           " na data do fato, " + Data(fato);
}

std::string TextoLivramento(TRegraLivramento regra) {
    return Vedado(regra) ? "vedado" : TextoFracao(FracaoDaRegra(regra));
}

// "40%; livramento 2/3" for a version or an answer.
std::string Par(TRegraProgressao progressao, TRegraLivramento livramento) {
    return TextoFracao(FracaoDaRegra(progressao)) + "; livramento " + TextoLivramento(livramento);
}

std::string DescricaoDoPerfil(const TPerfilCrime& p) {
    std::string texto = "Perfil do crime: " + Nome(NomesNatureza(), p.Natureza) + "; " +
                        Nome(NomesReincidencia(), p.Reincidencia) + "; " +
                        Nome(NomesAntecedentes(), p.Antecedentes) + "; fato em " +
                        Data(p.DataDoFato) + "; " + (p.Violencia ? "com" : "sem") +
                        " violência ou grave ameaça à pessoa";
    if (p.ResultadoMorte)
        texto += "; resultado morte";
    if (p.AnteriorComMorte)
        texto += "; crime anterior com resultado morte";
    if (p.Paragrafo3)
        texto += "; condições do § 3º do art. 112 LEP declaradas";
    return texto + ".";
}

// What a version gives: "40%; livramento 2/3", or why it was left out.
std::string RegrasDaVersao(const TVersaoComparada& v) {
    if (v.IncisoVINaoConferido)
        return "não comparada: art. 112, VI, da Lei 15.358/2026 não conferido";
    return Par(v.Progressao, v.Livramento);
}

// "Leis comparadas (…): Lei 11.464/2007, desde 29/03/2007, a da data do fato: 3/5;
// livramento 2/3. Lei 13.964/2019, desde 23/01/2020: 40%; livramento 2/3."
std::string LeisComparadas(const TPerfilCrime& p) {
    std::string texto = "Leis comparadas (art. 5º, XL, CF; art. 2º, parágrafo único, CP):";
    const std::vector<TVersaoComparada> versoes = VersoesComparadas(p);
    for (std::size_t i = 0; i < versoes.size(); ++i) {
        const TVersaoComparada& v = versoes[i];
        texto += " " + v.Lei + ", desde " + Data(v.Inicio) + (i == 0 ? ", a da data do fato" : "") +
                 ": " + RegrasDaVersao(v) + ".";
    }
    return texto;
}

// "16% (art. 83 …)" as the row holds it, for a hand choice.
std::string ProgressaoDaLinha(const TCondenacao& c) {
    return TextoFracao(c.Progressao);
}
std::string LivramentoDaLinha(const TCondenacao& c) {
    return c.LivramentoVedado ? "vedado (" + ArtigoDaVedacao(c) + ")" : TextoFracao(c.Livramento);
}

// A row's two answers: the profile's rule, or the hand choice and the profile's beside it.
std::pair<std::string, std::string> Regras(const TPerfilDaCondenacao& perfil, const TCondenacao& c,
                                           const TFracoesDoCrime& f) {
    const std::string progressao = TextoProgressaoDoPerfil(perfil.Perfil, f);
    const std::string livramento = TextoLivramentoDoPerfil(perfil.Perfil, f);
    return {perfil.ProgressaoAMao
                ? ProgressaoDaLinha(c) + ", escolhida à mão; pelo perfil do crime, " + progressao
                : progressao,
            perfil.LivramentoAMao
                ? LivramentoDaLinha(c) + ", escolhido à mão; pelo perfil do crime, " + livramento
                : livramento};
}

// A row whose rule would be the unchecked art. 112, VI, LEP, computed with the fractions the
// user chose by hand (RespondidoAMao): no rule of the law is named for them.
std::pair<std::string, std::string> RegrasAMao(const TCondenacao& c) {
    const std::string motivo =
        ": a redação do art. 112, VI, LEP dada pela Lei 15.358/2026 não foi conferida";
    return {ProgressaoDaLinha(c) + ", escolhida à mão" + motivo,
            LivramentoDaLinha(c) + ", escolhido à mão" + motivo};
}

} // namespace

const std::vector<std::string>& NomesNatureza() {
    static const std::vector<std::string> nomes = {
        "comum",           "hediondo ou equiparado",
        "feminicídio",     "associação para o tráfico",
        "milícia privada", "crime contra o Estado Democrático de Direito (Título XII do CP)",
    };
    return nomes;
}

const std::vector<std::string>& DescricoesNatureza() {
    static const std::vector<std::string> descricoes = {
        "Comum: qualquer crime que não os seguintes, também o tráfico privilegiado (art. 33, "
        "§ 4º, Lei 11.343/2006; art. 112, § 5º, LEP). Tráfico de pessoas e comando de "
        "organização criminosa: escolha a fração à mão.",
        "Hediondo ou equiparado (Lei 8.072/1990), também tortura, tráfico de drogas e "
        "terrorismo; fatos desde 26/07/1990; o vicaricídio (art. 121-B CP), desde 10/04/2026. "
        "Domínio social estruturado e favorecimento a ele (arts. 2º e 3º da Lei 15.358/2026): "
        "escolha as frações à mão.",
        "Feminicídio: art. 121, § 2º, VI, CP (fatos desde 10/03/2015) ou art. 121-A CP (desde "
        "10/10/2024), consumado ou tentado; sempre com violência. Desde 25/03/2026, o do "
        "primário ou reincidente genérico está no inciso VI do art. 112 LEP (Lei 15.358/2026), "
        "não conferido: escolha as frações à mão.",
        "Associação para o tráfico (art. 35 da Lei 11.343/2006), fatos desde 08/10/2006; sem "
        "violência ou grave ameaça.",
        "Constituição de milícia privada (art. 288-A CP, Lei 12.720/2012), fatos desde "
        "28/09/2012; desde 25/03/2026, no inciso VI do art. 112 LEP (Lei 15.358/2026), não "
        "conferido: escolha as frações à mão.",
        "Crime contra o Estado Democrático de Direito: Título XII da Parte Especial do CP, arts. "
        "359-I a 359-T (Lei 14.197/2021), fatos desde 01/12/2021; como o comum, salvo os "
        "incisos I e II do art. 112 LEP (Lei 15.402/2026), que o ressalvam.",
    };
    return descricoes;
}

const std::vector<std::string>& NomesReincidencia() {
    static const std::vector<std::string> nomes = {"primário", "reincidente genérico",
                                                   "reincidente específico"};
    return nomes;
}

const std::vector<std::string>& DescricoesReincidencia() {
    static const std::vector<std::string> descricoes = {
        "Primário: não reincidente.",
        "Reincidente genérico: reincidente em crime doloso (art. 63 CP), não específico.",
        "Reincidente específico: no hediondo e no feminicídio, crime anterior hediondo ou "
        "equiparado, qualquer (STJ, Tema 1084); na associação para o tráfico, um dos crimes do "
        "art. 44 da Lei 11.343/2006; no crime comum e no do Título XII, de mesma natureza "
        "quanto à violência; na milícia, vale como genérico.",
    };
    return descricoes;
}

const std::vector<std::string>& NomesAntecedentes() {
    static const std::vector<std::string> nomes = {"bons antecedentes", "maus antecedentes"};
    return nomes;
}

// Art. 112, §§ 3º and 4º, LEP, as Lei 13.769/2018 wrote them.
const std::string& CondicoesParagrafo3() {
    static const std::string condicoes =
        "§ 3º do art. 112 LEP (Lei 13.769/2018): para a mulher gestante, mãe ou responsável por "
        "criança ou pessoa com deficiência, 1/8, com estas condições, cumulativamente: I — crime "
        "sem violência ou grave ameaça à pessoa; II — não cometido contra filho ou dependente; "
        "III — 1/8 da pena cumprido no regime anterior; IV — ser primária e ter bom "
        "comportamento carcerário; V — não ter integrado organização criminosa. Novo crime "
        "doloso ou falta grave revoga o benefício (§ 4º).";
    return condicoes;
}

std::string DicaDoCampo(TCampoPerfil campo) {
    switch (campo) {
    case TCampoPerfil::DataDoFato: // perfil_crime.h, TPerfilCrime::DataDoFato
        return "O último ato; no crime continuado ou permanente, o dia em que cessou a "
               "continuidade ou a permanência (Súmula 711 STF). Também dá o limite do art. 75 "
               "CP: 30 anos para fatos anteriores a 23/01/2020.";
    case TCampoPerfil::Violencia:
        return "Crime com violência ou grave ameaça à pessoa: sempre no feminicídio, nunca na "
               "associação para o tráfico.";
    case TCampoPerfil::ResultadoMorte:
        return "Crime hediondo ou feminicídio com resultado morte (no feminicídio, consumado).";
    case TCampoPerfil::AnteriorComMorte:
        return "Reincidente específico em crime hediondo ou feminicídio: o crime anterior, "
               "hediondo ou equiparado, também teve resultado morte (art. 112, VIII, LEP).";
    default:
        return "";
    }
}

std::string TextoAvisoCurto(TAvisoPerfil aviso) {
    for (const TAvisoCurto& a : AvisosCurtos)
        if (a.Aviso == aviso)
            return a.Texto;
    return "";
}

std::string TextoProgressaoDoPerfil(const TPerfilCrime& p, const TFracoesDoCrime& f) {
    std::string texto = TextoFracao(f.FracaoProgressao) + " (" + BaseLegal(f.Progressao);
    if (f.ProgressaoRetroativa)
        texto +=
            Retroativa("retroativa: mais branda", TextoFracao(FracaoDaRegra(f.ProgressaoNoFato)),
                       LeiDaRegra(f.ProgressaoNoFato), p.DataDoFato);
    return texto + ")";
}

std::string TextoLivramentoDoPerfil(const TPerfilCrime& p, const TFracoesDoCrime& f) {
    std::string texto = TextoLivramento(f.Livramento) + " (" + BaseLegal(f.Livramento);
    if (f.LivramentoRetroativo) {
        const std::vector<TVersaoComparada> versoes = VersoesComparadas(p);
        const TRegraLivramento noFato = versoes.empty() ? f.Livramento : versoes.front().Livramento;
        texto += Retroativa("retroativo: mais brando",
                            Vedado(noFato) ? "a vedação" : TextoLivramento(noFato),
                            LeiDaRegra(noFato), p.DataDoFato);
    }
    return texto + ")";
}

std::string ResumoDoPerfil(const TFracoesDoCrime& f) {
    return Par(f.Progressao, f.Livramento);
}

std::vector<std::string> LinhasDosPerfis(const TExecucao& e,
                                         const std::vector<TPerfilDaCondenacao>& perfis) {
    std::vector<std::string> linhas;
    bool leiPosterior = false;
    for (std::size_t i = 0; i < perfis.size() && i < e.Condenacoes.size(); ++i) {
        if (!perfis[i].ComNatureza)
            continue;
        const TFracoesDoCrime f = FracoesDoCrime(perfis[i].Perfil);
        if (!f.Sucesso && !RespondidoAMao(perfis[i], f))
            continue;
        const auto [progressao, livramento] =
            f.Sucesso ? Regras(perfis[i], e.Condenacoes[i], f) : RegrasAMao(e.Condenacoes[i]);
        const std::string linha = "Condenação " + std::to_string(i + 1);
        linhas.push_back(linha + ", progressão: " + progressao);
        linhas.push_back(linha + ", livramento: " + livramento);
        leiPosterior = leiPosterior ||
                       std::count(f.Avisos.begin(), f.Avisos.end(), TAvisoPerfil::LeiPosterior) > 0;
    }
    if (leiPosterior)
        linhas.push_back("Atenção: " + TextoAviso(TAvisoPerfil::LeiPosterior));
    return linhas;
}

std::vector<std::string> RespostaExecucao(const TExecucao& e, const TResultadoExecucao& r,
                                          std::optional<std::chrono::year_month_day> posicaoEm,
                                          const std::vector<TPerfilDaCondenacao>& perfis) {
    std::vector<std::string> linhas = LinhasExecucao(e, r, posicaoEm);
    for (std::string& linha : LinhasDosPerfis(e, perfis))
        linhas.push_back(std::move(linha));
    linhas.push_back(LinhaLegislacaoConferida());
    return linhas;
}

std::vector<std::string> MemoriaDoPerfil(const TPerfilDaCondenacao& perfil,
                                         const TCondenacao& linha) {
    if (!perfil.ComNatureza) {
        if (perfil.DataEmBranco || !perfil.Perfil.DataDoFato.ok())
            return {};
        return {"Data do fato: " + Data(perfil.Perfil.DataDoFato) +
                ", sem o perfil do crime (lida só para o limite do art. 75 CP)."};
    }
    const TFracoesDoCrime f = FracoesDoCrime(perfil.Perfil);
    if (RespondidoAMao(perfil, f)) {
        const auto [progressao, livramento] = RegrasAMao(linha);
        return {DescricaoDoPerfil(perfil.Perfil), "Progressão: " + progressao + ".",
                "Livramento: " + livramento + "."};
    }
    if (!f.Sucesso)
        return {"Perfil do crime recusado: " + f.Erro};
    const auto [progressao, livramento] = Regras(perfil, linha, f);
    std::vector<std::string> m = {DescricaoDoPerfil(perfil.Perfil), LeisComparadas(perfil.Perfil),
                                  "Progressão: " + progressao + ".",
                                  "Livramento: " + livramento + "."};
    for (const TAvisoPerfil aviso : f.Avisos)
        m.push_back("Atenção: " + TextoAviso(aviso));
    return m;
}

std::string TextoLimiteArt75(const TLimiteArt75& limite) {
    const std::string anos = std::to_string(limite.Anos) + " anos";
    switch (limite.Origem) {
    case TOrigemLimite::AMao:
        if (limite.PelasDatas && *limite.PelasDatas != limite.Anos)
            return anos + ", escolhido à mão; pelas datas dos fatos, seriam " +
                   std::to_string(*limite.PelasDatas) + " anos";
        return anos + ", escolhido à mão";
    case TOrigemLimite::DatasDosFatos:
        if (limite.Anos == 30)
            return anos + ", pelas datas dos fatos, todas anteriores a 23/01/2020 (redação "
                          "anterior à Lei 13.964/2019)";
        return anos + ", pelas datas dos fatos: ao menos um desde 23/01/2020 (Lei 13.964/2019)";
    case TOrigemLimite::SemDatas:
        break;
    }
    return anos + " (Lei 13.964/2019): falta a data do fato de alguma condenação; para fatos "
                  "anteriores a 23/01/2020, escolha 30 anos à mão";
}

namespace {

// Only a profile the engine answered tells the warnings: its own are under the row.
TPerfilNosAvisos NosAvisos(const TPerfilDaCondenacao& perfil) {
    if (!perfil.ComNatureza || !FracoesDoCrime(perfil.Perfil).Sucesso)
        return {};
    return {true, perfil.Perfil.Natureza == TNatureza::AssociacaoTrafico};
}

} // namespace

TNotasMemoria NotasDosPerfis(const TExecucao& e, const std::vector<TPerfilDaCondenacao>& perfis,
                             const std::optional<TLimiteArt75>& limite) {
    TNotasMemoria notas;
    for (std::size_t i = 0; i < perfis.size() && i < e.Condenacoes.size(); ++i) {
        notas.SobCondenacao.push_back(MemoriaDoPerfil(perfis[i], e.Condenacoes[i]));
        notas.Perfis.push_back(NosAvisos(perfis[i]));
    }
    if (limite)
        notas.Limite = TextoLimiteArt75(*limite);
    return notas;
}

} // namespace vereda
