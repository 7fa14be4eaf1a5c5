// The cabimento's worked examples, computed by hand, shared by the engine's tests and by the
// byte-for-byte comparison of the native and Windows builds, with one deterministic text line
// per answer.
#pragma once

#include "cabimento/cabimento.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace vereda::casos {

// What a sentença's measures must give.
struct TEsperadoDaSentenca {
    TVeredito Substituicao, Sursis;
    int PeriodoDe = 0, PeriodoAte = 0;
    TRegimeInicial Regime;
};

struct TCasoCabimentoResolvido {
    const char* Nome;
    TCasoCabimento Entrada;
    std::vector<TPenaDoCrime> Penas;
    std::int64_t Minima, Maxima, MaximaTransacao;
    TVeredito Juizado, Transacao, Anpp, SursisProcessual;
    std::int64_t PrestacaoDe, PrestacaoAte;
    std::optional<TEsperadoDaSentenca> Sentenca;
    std::vector<TOutraLeitura> Outras;
};

inline TVeredito Cabe(std::vector<TCondicaoCabimento> condicoes = {}) {
    return {TCabimento::CabeEmTese, {}, std::move(condicoes)};
}

inline TVeredito NaoCabe(std::vector<TMotivoCabimento> motivos) {
    return {TCabimento::NaoCabe, std::move(motivos), {}};
}

inline TCausa Aumento(TFracao de, TFracao ate) {
    return {TTipoCausa::Aumento, de, ate};
}

inline TCausa Diminuicao(TFracao de, TFracao ate) {
    return {TTipoCausa::Diminuicao, de, ate};
}

// The marks of a crime row, as the tables name them.
enum class TMarca {
    Tentativa,
    Violencia,
    Culposo,
    MultaAlternativa,
    Contravencao,
    MariaDaPenha,
    Domestica,
};

// A row: the penas cominadas in anos, meses and dias, its marks, quantidade and causas.
inline TCrimeImputado Crime(int minAnos, int minMeses, int minDias, int maxAnos, int maxMeses,
                            int maxDias, std::initializer_list<TMarca> marcas = {},
                            int quantidade = 1, std::vector<TCausa> causas = {}) {
    TCrimeImputado c;
    c.MinAnos = minAnos;
    c.MinMeses = minMeses;
    c.MinDias = minDias;
    c.MaxAnos = maxAnos;
    c.MaxMeses = maxMeses;
    c.MaxDias = maxDias;
    c.Causas = std::move(causas);
    c.Quantidade = quantidade;
    for (const TMarca m : marcas) {
        c.Tentativa = c.Tentativa || m == TMarca::Tentativa;
        c.Violencia = c.Violencia || m == TMarca::Violencia;
        c.Culposo = c.Culposo || m == TMarca::Culposo;
        c.MultaAlternativa = c.MultaAlternativa || m == TMarca::MultaAlternativa;
        c.Contravencao = c.Contravencao || m == TMarca::Contravencao;
        c.MariaDaPenha = c.MariaDaPenha || m == TMarca::MariaDaPenha;
        c.ViolenciaDomesticaOuGenero = c.ViolenciaDomesticaOuGenero || m == TMarca::Domestica;
    }
    return c;
}

inline TCasoCabimento Caso(std::vector<TCrimeImputado> crimes,
                           TConcurso concurso = TConcurso::Nenhum,
                           std::optional<TSentenca> sentenca = std::nullopt,
                           TReincidenciaCabimento reincidencia = TReincidenciaCabimento::Nenhuma,
                           bool soAMulta = false) {
    TCasoCabimento c;
    c.Crimes = std::move(crimes);
    c.Concurso = concurso;
    c.Sentenca = sentenca;
    c.Reincidencia = reincidencia;
    c.CondenacaoAnteriorSoAMulta = soAMulta;
    return c;
}

inline TSentenca Sentenca(int anos, int meses, int dias, TEspecie especie,
                          std::int64_t detracao = 0) {
    TSentenca s;
    s.Anos = anos;
    s.Meses = meses;
    s.Dias = dias;
    s.Especie = especie;
    s.Detracao = detracao;
    return s;
}

inline std::vector<TCasoCabimentoResolvido> CasosCabimento() {
    using enum TMotivoCabimento;
    using enum TCondicaoCabimento;
    using enum TEspecie;
    using L = TLeitura;
    using M = TMedida;
    constexpr auto Sim = TCabimento::CabeEmTese;
    constexpr auto Nao = TCabimento::NaoCabe;
    const TVeredito semJuizado = NaoCabe({PenaMaximaAcimaDeDoisAnos});
    return {
        // Art. 155, § 4º, CP (2 a 8 anos), tentado: 720 × 1/3 = 240; 2.880 × 2/3 = 1.920.
        {"furto_qualificado_tentado",
         Caso({Crime(2, 0, 0, 8, 0, 0, {TMarca::Tentativa})}, TConcurso::Nenhum,
              Sentenca(1, 4, 0, Reclusao)),
         {{240, 1920}},
         240,
         1920,
         1920,
         semJuizado,
         semJuizado,
         Cabe(),
         Cabe(),
         80,
         160,
         TEsperadoDaSentenca{
             Cabe(), Cabe({SoSeNaoIndicadaASubstituicao}), 2, 4, {TRegime::Aberto, false, 480}},
         {}},
        // Art. 155, caput (1 a 4 anos): the mínima of exactly 1 ano still allows art. 89.
        {"furto_simples_no_limite_do_art89",
         Caso({Crime(1, 0, 0, 4, 0, 0)}),
         {{360, 1440}},
         360,
         1440,
         1440,
         semJuizado,
         semJuizado,
         Cabe(),
         Cabe(),
         120,
         240,
         std::nullopt,
         {}},
        // Two lesões culposas (6 meses a 2 anos), concurso formal: 180 × 7/6 = 210 and
        // 720 × 3/2 = 1.080; a culposo row's violência bars nothing. Each infraction alone
        // (Enunciado 120 FONAJE) is of menor potencial.
        {"formal_duas_lesoes_culposas",
         Caso({Crime(0, 6, 0, 2, 0, 0, {TMarca::Violencia, TMarca::Culposo}, 2)}, TConcurso::Formal,
              Sentenca(1, 2, 0, Detencao)),
         {{180, 720}},
         210,
         1080,
         1080,
         semJuizado,
         semJuizado,
         Cabe(),
         Cabe(),
         70,
         140,
         TEsperadoDaSentenca{
             Cabe(), Cabe({SoSeNaoIndicadaASubstituicao}), 2, 4, {TRegime::Aberto, false, 420}},
         {{L::Juizado, M::Juizado, Sim}, {L::Juizado, M::Transacao, Sim}}},
        // Lavagem (3 a 10 anos) five times, continuado: 1.080 × 7/6 = 1.260 < 4 anos, but by
        // the number of crimes 1.080 × 4/3 = 1.440, and the ANPP no longer cabe.
        {"continuado_cinco_vezes",
         Caso({Crime(3, 0, 0, 10, 0, 0, {}, 5)}, TConcurso::Continuado),
         {{1080, 3600}},
         1260,
         6000,
         6000,
         semJuizado,
         semJuizado,
         Cabe(),
         NaoCabe({PenaMinimaAcimaDeUmAnoNoConcurso}),
         420,
         840,
         std::nullopt,
         {{L::Fracao, M::Anpp, Nao}}},
        // Ameaça (1 a 6 meses, ou multa) against the woman at home: the multa alternativa
        // zeroes the mínima, and Lei 11.340/2006 bars the Lei 9.099/95 all the same.
        {"ameaca_maria_da_penha",
         Caso({Crime(0, 1, 0, 0, 6, 0,
                     {TMarca::Violencia, TMarca::MultaAlternativa, TMarca::MariaDaPenha,
                      TMarca::Domestica})},
              TConcurso::Nenhum, Sentenca(0, 3, 0, Detencao, 10)),
         {{30, 180}},
         0,
         180,
         0,
         NaoCabe({MariaDaPenha}),
         NaoCabe({MariaDaPenha}),
         NaoCabe({ViolenciaOuGraveAmeaca, ViolenciaDomesticaOuGenero}),
         NaoCabe({MariaDaPenha}),
         0,
         0,
         TEsperadoDaSentenca{
             NaoCabe({ViolenciaOuGraveAmeacaNaSubstituicao, ViolenciaContraAMulher}),
             Cabe(),
             2,
             4,
             {TRegime::Aberto, false, 80}},
         {}},
        // Art. 42 LCP (15 dias a 3 meses, ou multa): prisão simples, período de 1 a 3 anos.
        {"contravencao",
         Caso({Crime(0, 0, 15, 0, 3, 0, {TMarca::MultaAlternativa, TMarca::Contravencao})},
              TConcurso::Nenhum, Sentenca(0, 1, 0, PrisaoSimples)),
         {{15, 90}},
         0,
         90,
         0,
         Cabe(),
         Cabe(),
         Cabe({SoSeAfastadaATransacao}),
         Cabe(),
         0,
         0,
         TEsperadoDaSentenca{
             Cabe(), Cabe({SoSeNaoIndicadaASubstituicao}), 1, 3, {TRegime::Aberto, false, 30}},
         {}},
        // Roubo (4 a 10 anos) with an aumento of 1/3 to 1/2: 1.440 × 4/3 = 1.920 and
        // 3.600 × 3/2 = 5.400. The detração of 500 dias brings 1.920 to 1.420: aberto.
        {"roubo_majorado_com_detracao",
         Caso({Crime(4, 0, 0, 10, 0, 0, {TMarca::Violencia}, 1, {Aumento({1, 3}, {1, 2})})},
              TConcurso::Nenhum, Sentenca(5, 4, 0, Reclusao, 500)),
         {{1920, 5400}},
         1920,
         5400,
         5400,
         semJuizado,
         semJuizado,
         NaoCabe({ViolenciaOuGraveAmeaca, PenaMinimaDeQuatroAnosOuMais}),
         NaoCabe({PenaMinimaAcimaDeUmAno}),
         0,
         0,
         TEsperadoDaSentenca{NaoCabe({ViolenciaOuGraveAmeacaNaSubstituicao, PenaAcimaDeQuatroAnos}),
                             NaoCabe({PenaAcimaDeQuatroAnos}),
                             0,
                             0,
                             {TRegime::Aberto, false, 1420}},
         {}},
        // Two aumentos, 1/3 and 1/2: 240 × 4/3 × 3/2 = 480; with only the largest (art. 68,
        // parágrafo único) 240 × 3/2 = 360, and art. 89 cabe.
        {"dois_aumentos",
         Caso({Crime(0, 8, 0, 2, 0, 0, {}, 1, {Aumento({1, 3}, {1, 3}), Aumento({1, 2}, {1, 2})})}),
         {{480, 1440}},
         480,
         1440,
         1440,
         semJuizado,
         semJuizado,
         Cabe(),
         NaoCabe({PenaMinimaAcimaDeUmAno}),
         160,
         320,
         std::nullopt,
         {{L::Aumentos, M::SursisProcessual, Sim}}},
        // Desacato (6 meses a 2 anos, ou multa) twice, concurso material: 360 and 1.440.
        {"material_com_multa_alternativa",
         Caso({Crime(0, 6, 0, 2, 0, 0, {TMarca::MultaAlternativa}, 2)}, TConcurso::Material),
         {{180, 720}},
         360,
         1440,
         1440,
         semJuizado,
         semJuizado,
         Cabe(),
         Cabe(),
         120,
         240,
         std::nullopt,
         {{L::Juizado, M::Juizado, Sim},
          {L::Juizado, M::Transacao, Sim},
          {L::MultaAlternativa, M::Transacao, Sim}}},
        // 1 ano e 1 dia × 3/2 × 2/3 is 361 exactly: floored step by step it would be 360.
        {"arredonda_so_no_fim",
         Caso({Crime(1, 0, 1, 2, 0, 0, {}, 1,
                     {Aumento({1, 2}, {1, 2}), Diminuicao({1, 3}, {1, 3})})}),
         {{361, 720}},
         361,
         720,
         720,
         Cabe(),
         Cabe(),
         Cabe({SoSeAfastadaATransacao}),
         NaoCabe({PenaMinimaAcimaDeUmAno}),
         120,
         240,
         std::nullopt,
         {}},
        // 211 × 1/3 = 70,33… → 70 and 511 × 2/3 = 340,66… → 340 (art. 11 CP); the prestação
        // 70 / 3 = 23,3… → 23 to 140 / 3 = 46,6… → 46.
        {"tentativa_com_fracao_de_dia",
         Caso({Crime(0, 7, 1, 1, 5, 1, {TMarca::Tentativa})}),
         {{70, 340}},
         70,
         340,
         340,
         Cabe(),
         Cabe(),
         Cabe({SoSeAfastadaATransacao}),
         Cabe(),
         23,
         46,
         std::nullopt,
         {}},
        // Formal, twice 241 dias to 1 ano: 241 × 7/6 = 281,16… → 281; 360 × 3/2 = 540.
        {"formal_com_fracao_de_dia",
         Caso({Crime(0, 8, 1, 1, 0, 0, {}, 2)}, TConcurso::Formal),
         {{241, 360}},
         281,
         540,
         540,
         Cabe(),
         Cabe(),
         Cabe({SoSeAfastadaATransacao}),
         Cabe(),
         93,
         187,
         std::nullopt,
         {}},
        // Formal with a much lighter crime: the exasperação (281 and 540) passes the sum (251
        // and 390), which caps it (art. 70, parágrafo único, CP).
        {"formal_limitado_pela_soma",
         Caso({Crime(0, 8, 1, 1, 0, 0), Crime(0, 0, 10, 0, 1, 0)}, TConcurso::Formal),
         {{241, 360}, {10, 30}},
         251,
         390,
         390,
         Cabe(),
         Cabe(),
         Cabe({SoSeAfastadaATransacao}),
         Cabe(),
         83,
         167,
         std::nullopt,
         {}},
        // Estelionato (1 a 5 anos), sentença of 1 ano, for each reincidência.
        {"reincidente_nao_doloso",
         Caso({Crime(1, 0, 0, 5, 0, 0)}, TConcurso::Nenhum, Sentenca(1, 0, 0, Reclusao),
              TReincidenciaCabimento::NaoDolosa),
         {{360, 1800}},
         360,
         1800,
         1800,
         semJuizado,
         NaoCabe({CondenadoAPenaPrivativa, PenaMaximaAcimaDeDoisAnos}),
         NaoCabe({Reincidente}),
         NaoCabe({CondenadoPorOutroCrime}),
         0,
         0,
         TEsperadoDaSentenca{
             Cabe(), Cabe({SoSeNaoIndicadaASubstituicao}), 2, 4, {TRegime::Fechado, true, 360}},
         {}},
        {"reincidente_doloso",
         Caso({Crime(1, 0, 0, 5, 0, 0)}, TConcurso::Nenhum, Sentenca(1, 0, 0, Reclusao),
              TReincidenciaCabimento::Dolosa),
         {{360, 1800}},
         360,
         1800,
         1800,
         semJuizado,
         NaoCabe({CondenadoAPenaPrivativa, PenaMaximaAcimaDeDoisAnos}),
         NaoCabe({Reincidente}),
         NaoCabe({CondenadoPorOutroCrime}),
         0,
         0,
         TEsperadoDaSentenca{Cabe({SoSeSocialmenteRecomendavel}),
                             NaoCabe({ReincidenteEmCrimeDoloso}),
                             0,
                             0,
                             {TRegime::Fechado, true, 360}},
         {}},
        {"reincidente_no_mesmo_crime_so_a_multa",
         Caso({Crime(1, 0, 0, 5, 0, 0)}, TConcurso::Nenhum, Sentenca(1, 0, 0, Reclusao),
              TReincidenciaCabimento::DolosaMesmoCrime, true),
         {{360, 1800}},
         360,
         1800,
         1800,
         semJuizado,
         semJuizado,
         NaoCabe({Reincidente}),
         NaoCabe({CondenadoPorOutroCrime}),
         0,
         0,
         TEsperadoDaSentenca{
             NaoCabe({ReincidenteNoMesmoCrime}), Cabe(), 2, 4, {TRegime::Fechado, true, 360}},
         {}},
    };
}

// ---- one line per answer ----------------------------------------------------------------

inline std::string TextoDoVeredito(const TVeredito& v) {
    std::string texto = v.Cabimento == TCabimento::CabeEmTese ? "sim" : "nao";
    for (const TMotivoCabimento m : v.Motivos)
        texto += " m" + std::to_string(static_cast<int>(m));
    for (const TCondicaoCabimento c : v.Condicoes)
        texto += " c" + std::to_string(static_cast<int>(c));
    return texto;
}

// Every field of the answer, in a fixed order, on one line.
inline std::string LinhaDoResultado(const TResultadoCabimento& r) {
    if (!r.Sucesso)
        return "recusa campo=" + std::to_string(static_cast<int>(r.Campo)) +
               " indice=" + std::to_string(r.Indice) + " " + r.Erro;
    std::string linha = "penas";
    for (const TPenaDoCrime& p : r.Penas)
        linha += " " + std::to_string(p.Minima) + "-" + std::to_string(p.Maxima);
    linha += " n=" + std::to_string(r.NumeroDeCrimes) + " min=" + std::to_string(r.Minima) +
             " max=" + std::to_string(r.Maxima) + " mt=" + std::to_string(r.MaximaTransacao) +
             " | juizado " + TextoDoVeredito(r.Juizado) + " | transacao " +
             TextoDoVeredito(r.Transacao) + " | anpp " + TextoDoVeredito(r.Anpp) + " " +
             std::to_string(r.PrestacaoDeServicosDe) + "-" +
             std::to_string(r.PrestacaoDeServicosAte) + " | suspensao " +
             TextoDoVeredito(r.SursisProcessual);
    if (r.ComSentenca)
        linha += " | substituicao " + TextoDoVeredito(r.Substituicao) + " | sursis " +
                 TextoDoVeredito(r.Sursis) + " " + std::to_string(r.PeriodoDeProvaDe) + "-" +
                 std::to_string(r.PeriodoDeProvaAte) + " | regime " +
                 std::to_string(static_cast<int>(r.Regime.Regime)) +
                 (r.Regime.SemiabertoSeFavoraveis ? " s269" : "") + " " +
                 std::to_string(r.Regime.PenaConsiderada);
    for (const TOutraLeitura& o : r.OutrasLeituras)
        linha += " | leitura " + std::to_string(static_cast<int>(o.Leitura)) + " medida " +
                 std::to_string(static_cast<int>(o.Medida)) + " " +
                 (o.Cabimento == TCabimento::CabeEmTese ? "sim" : "nao");
    return linha;
}

} // namespace vereda::casos
