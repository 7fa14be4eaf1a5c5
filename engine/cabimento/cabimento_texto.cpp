// The cabimento's fixed texts: the measures, reasons, conditions and subjective requirements
// with their law, the readings and choices the window offers, and the rules of the memória.
// The answer's and the memória's lines are in cabimento_linhas.cpp.
#include "cabimento.h"

#include "cabimento_frases.h"

#include <array>
#include <cstddef>

namespace vereda {

namespace {

// In the order of TMedida.
constexpr std::array<std::string_view, 7> NomesDasMedidas{
    "Juizado Especial Criminal: infração de menor potencial ofensivo (arts. 60 e 61 Lei 9.099/95)",
    "Transação penal (art. 76 Lei 9.099/95)",
    "Acordo de não persecução penal (art. 28-A CPP)",
    "Suspensão condicional do processo (art. 89 Lei 9.099/95)",
    "Substituição por penas restritivas de direitos (art. 44 CP)",
    "Suspensão condicional da pena (art. 77 CP)",
    "Regime inicial (art. 33, § 2º, CP; art. 387, § 2º, CPP)",
};

// In the order of TMotivoCabimento.
constexpr std::array<std::string_view, 15> TextosDosMotivos{
    "violência doméstica e familiar contra a mulher: não se aplica a Lei 9.099/95 (art. 41 Lei "
    "11.340/2006; Súmula 536 STJ)",
    "crime doloso com violência ou grave ameaça à pessoa (art. 28-A, caput, CPP)",
    "crime doloso com violência ou grave ameaça à pessoa (art. 44, I, CP)",
    "violência ou grave ameaça contra a mulher no ambiente doméstico (Súmula 588 STJ)",
    "crime no âmbito de violência doméstica ou familiar, ou contra a mulher por razões da condição "
    "do sexo feminino (art. 28-A, § 2º, IV, CPP)",
    "investigado reincidente (art. 28-A, § 2º, II, CPP)",
    "acusado já condenado por outro crime (art. 89, caput, Lei 9.099/95)",
    "autor já condenado, pela prática de crime, à pena privativa de liberdade, por sentença "
    "definitiva (art. 76, § 2º, I, Lei 9.099/95)",
    "reincidente em crime doloso (art. 77, I, CP)",
    "reincidente no mesmo crime (art. 44, § 3º, CP)",
    "pena máxima acima de 2 anos (art. 61 Lei 9.099/95)",
    "pena mínima de 4 anos ou mais (art. 28-A, caput, CPP)",
    "pena mínima acima de 1 ano (art. 89 Lei 9.099/95)",
    "pena mínima acima de 1 ano (art. 89 Lei 9.099/95; Súmula 243 STJ)",
    "pena aplicada acima de 4 anos (art. 44, I, e art. 77, § 2º, CP)",
};

// In the order of TCondicaoCabimento.
constexpr std::array<std::string_view, 4> TextosDasCondicoes{
    "só se afastada a transação penal (art. 28-A, § 2º, I, CPP)",
    "só se a medida for socialmente recomendável em face da condenação anterior (art. 44, § 3º, "
    "CP)",
    "só se o condenado for maior de 70 anos ou por razões de saúde (art. 77, § 2º, CP)",
    "só se não indicada a substituição por restritivas de direitos (art. 77, III, CP)",
};

// In the order of TMedida; each requirement ends with its law.
const std::array<std::vector<std::string_view>, 7> Requisitos{{
    {},
    {"autor não condenado, pela prática de crime, à pena privativa de liberdade, por sentença "
     "definitiva (art. 76, § 2º, I, Lei 9.099/95)",
     "autor não beneficiado por transação penal nos 5 anos anteriores (art. 76, § 2º, II, Lei "
     "9.099/95)",
     "antecedentes, conduta social e personalidade do agente, motivos e circunstâncias indicam a "
     "medida (art. 76, § 2º, III, Lei 9.099/95)"},
    {"não ser caso de arquivamento; confissão formal e circunstanciada (art. 28-A, caput, CPP)",
     "acordo necessário e suficiente para reprovação e prevenção do crime (art. 28-A, caput, CPP)",
     "sem conduta criminal habitual, reiterada ou profissional, salvo infrações penais pretéritas "
     "insignificantes (art. 28-A, § 2º, II, CPP)",
     "não beneficiado, nos 5 anos anteriores, por acordo de não persecução penal, transação penal "
     "ou suspensão condicional do processo (art. 28-A, § 2º, III, CPP)"},
    {"acusado não processado por outro crime (art. 89, caput, Lei 9.099/95)",
     "culpabilidade, antecedentes, conduta social e personalidade do agente, motivos e "
     "circunstâncias autorizam o benefício (art. 89 Lei 9.099/95; art. 77, II, CP)"},
    {"culpabilidade, antecedentes, conduta social e personalidade do condenado, motivos e "
     "circunstâncias indicam a substituição (art. 44, III, CP)"},
    {"culpabilidade, antecedentes, conduta social e personalidade do agente, motivos e "
     "circunstâncias autorizam o benefício (art. 77, II, CP)"},
    {"as circunstâncias do art. 59 CP podem justificar regime mais severo, só com motivação idônea "
     "(art. 33, § 3º, CP; Súmulas 718 e 719 STF; Súmula 440 STJ)"},
}};

// In the order of TLeitura.
constexpr std::array<std::string_view, 4> NomesDasLeituras{
    "Fração do concurso na pena mínima",
    "Juizado no concurso",
    "Várias causas de aumento (art. 68, parágrafo único, CP)",
    "Multa alternativa no concurso",
};

// In the order of TLeitura: the default, then the other value.
constexpr std::array<std::array<std::string_view, 2>, 4> RotulosDasLeituras{{
    {"1/6 (STJ, Informativo 867; Súmula 723 STF)",
     "pelo número de crimes (tabela do STJ; Súmula 659 STJ)"},
    {"soma ou exasperação das penas máximas (STJ)",
     "cada infração isoladamente (Enunciado 120 FONAJE)"},
    {"todas as causas aplicadas", "na pena mínima, só o maior aumento"},
    {"conta como zero só no crime único", "conta como zero também no concurso (STJ, RHC 54.429)"},
}};

// In the order of TConcurso.
constexpr std::array<std::string_view, 4> RotulosDosConcursos{
    "Um só crime",
    "Concurso material (art. 69 CP)",
    "Concurso formal (art. 70 CP)",
    "Crime continuado (art. 71 CP)",
};

// In the order of TReincidenciaCabimento.
constexpr std::array<std::string_view, 4> RotulosDasReincidencias{
    "Não reincidente",
    "Reincidente, não em crime doloso",
    "Reincidente em crime doloso",
    "Reincidente em crime doloso, no mesmo crime (art. 44, § 3º, CP)",
};

// In the order of TEspecie.
constexpr std::array<std::string_view, 3> RotulosDasEspecies{
    "Reclusão",
    "Detenção",
    "Prisão simples (contravenção, art. 5º LCP)",
};

// The text at an enum's place; empty for a value outside the enum, so that no text can fail.
template <class E, std::size_t N>
std::string_view Em(const std::array<std::string_view, N>& textos, E valor) {
    const auto i = static_cast<std::size_t>(valor);
    return i < N ? textos[i] : std::string_view{};
}

} // namespace

std::string_view NomeDaMedida(TMedida m) {
    return Em(NomesDasMedidas, m);
}

std::string_view TextoDoMotivo(TMotivoCabimento m) {
    return Em(TextosDosMotivos, m);
}

std::string_view TextoDaCondicao(TCondicaoCabimento c) {
    return Em(TextosDasCondicoes, c);
}

std::vector<std::string_view> RequisitosSubjetivos(TMedida m) {
    const auto i = static_cast<std::size_t>(m);
    return i < Requisitos.size() ? Requisitos[i] : std::vector<std::string_view>{};
}

std::string_view NomeDaLeitura(TLeitura l) {
    return Em(NomesDasLeituras, l);
}

std::string_view RotuloDaLeitura(TLeitura l, int valor) {
    const auto i = static_cast<std::size_t>(l);
    if (i >= RotulosDasLeituras.size() || valor < 0 || valor > 1)
        return {};
    return RotulosDasLeituras[i][static_cast<std::size_t>(valor)];
}

std::string_view RotuloDoConcurso(TConcurso c) {
    return Em(RotulosDosConcursos, c);
}

std::string_view RotuloDaReincidencia(TReincidenciaCabimento r) {
    return Em(RotulosDasReincidencias, r);
}

std::string_view RotuloDaEspecie(TEspecie e) {
    return Em(RotulosDasEspecies, e);
}

std::vector<std::string> RegrasCabimento() {
    std::vector<std::string> regras{
        "- Dias: ano de 360 dias e mês de 30, como em todo o Vereda; a pena aplicada e a detração "
        "são dias inteiros.",
        "- Pena mínima da imputação (art. 28-A, § 1º, CPP; Súmulas 243 STJ e 723 STF): cada causa "
        "de aumento pela menor fração e cada causa de diminuição pela maior; a tentativa diminui "
        "de 2/3 (art. 14, II, CP).",
        "- Pena máxima da imputação (art. 61 Lei 9.099/95): cada causa de aumento pela maior "
        "fração e cada causa de diminuição pela menor; a tentativa diminui de 1/3.",
        "- As causas incidem em cascata, cada uma sobre o resultado da anterior, e o produto fica "
        "exato até o fim da linha do crime.",
        "- Art. 11 CP: despreza-se a fração de dia em três pontos, e só neles: na pena de cada "
        "crime, depois de todas as suas causas; na exasperação do concurso formal e do crime "
        "continuado, antes do limite da soma; e em cada extremo da prestação de serviços do acordo "
        "de não persecução penal.",
        "- Concurso material (art. 69 CP): somam-se as penas, cada crime tantas vezes quantas "
        "cometido.",
        "- Concurso formal (art. 70 CP) e crime continuado (art. 71 CP): a pena do crime mais "
        "grave, aumentada na pena máxima de 1/2 (formal) ou de 2/3 (continuado); na pena mínima, "
        "de 1/6 ou pelo número de crimes, conforme a leitura: no formal, 2 crimes 1/6, 3 1/5, 4 "
        "1/4, 5 1/3, 6 ou mais 1/2; no continuado (Súmula 659 STJ), 2 crimes 1/6, 3 1/5, 4 1/4, 5 "
        "1/3, 6 1/2, 7 ou mais 2/3. A exasperação nunca passa da soma das penas (art. 70, "
        "parágrafo único, CP; no continuado, por analogia).",
        "- Pena privativa cominada alternativamente à multa (\"ou multa\"): conta como zero na "
        "pena mínima e na pena máxima da transação penal no crime único e, no concurso, só com a "
        "leitura que o estende (STJ, RHC 54.429); a competência do Juizado sempre considera a pena "
        "privativa.",
        "- Juizado Especial Criminal (arts. 60 e 61 Lei 9.099/95): infração de menor potencial "
        "ofensivo é a contravenção penal e o crime com pena máxima não superior a 2 anos; no "
        "concurso, pela soma ou exasperação das penas máximas (STJ) ou por cada infração "
        "isoladamente (Enunciado 120 FONAJE), conforme a leitura.",
        "- Transação penal (art. 76 Lei 9.099/95): só na infração de menor potencial ofensivo; "
        "vedada ao autor já condenado, pela prática de crime, à pena privativa de liberdade por "
        "sentença definitiva (§ 2º, I), e a condenação anterior só a multa não a impede.",
        "- Acordo de não persecução penal (art. 28-A CPP): infração sem violência ou grave ameaça "
        "(a do crime culposo não impede) e com pena mínima inferior a 4 anos; vedado ao "
        "reincidente (§ 2º, II) e no âmbito de violência doméstica ou familiar, ou contra a mulher "
        "por razões da condição do sexo feminino (§ 2º, IV); cabendo a transação penal, só se ela "
        "for afastada (§ 2º, I). A prestação de serviços corresponde à pena mínima diminuída de um "
        "a dois terços (III).",
        "- Suspensão condicional do processo (art. 89 Lei 9.099/95): pena mínima igual ou inferior "
        "a 1 ano, acusado não processado nem condenado por outro crime (qualquer reincidência a "
        "impede), período de prova de 2 a 4 anos.",
        "- Violência doméstica e familiar contra a mulher: não se aplica a Lei 9.099/95, nem o "
        "Juizado, a transação penal ou a suspensão condicional do processo (art. 41 Lei "
        "11.340/2006; Súmula 536 STJ).",
        "- Substituição por penas restritivas de direitos (art. 44 CP): pena aplicada não superior "
        "a 4 anos e crime sem violência ou grave ameaça à pessoa, ou crime culposo, qualquer que "
        "seja a pena (I); nunca no crime ou contravenção contra a mulher com violência ou grave "
        "ameaça no ambiente doméstico (Súmula 588 STJ); ao reincidente em crime doloso, só se "
        "socialmente recomendável e nunca no mesmo crime (§ 3º). Até 1 ano, multa ou uma "
        "restritiva; acima, uma restritiva e multa, ou duas restritivas (§ 2º); prestação de "
        "serviços só na pena acima de 6 meses (art. 46 CP); na violência doméstica, vedadas a "
        "cesta básica, outras prestações pecuniárias e a multa isolada (art. 17 Lei 11.340/2006).",
        "- Suspensão condicional da pena (art. 77 CP): pena aplicada não superior a 2 anos, "
        "período de prova de 2 a 4 anos; não superior a 4 anos, se o condenado for maior de 70 "
        "anos ou razões de saúde o justificarem, período de 4 a 6 anos (§ 2º); vedada ao "
        "reincidente em crime doloso (I), salvo se a condenação anterior foi só a multa (§ 1º); só "
        "se não indicada a substituição (III). Na contravenção, período de prova de 1 a 3 anos "
        "(art. 11 LCP).",
        "- Regime inicial (art. 33, § 2º, CP), sobre a pena aplicada menos a detração (art. 387, § "
        "2º, CPP): reclusão acima de 8 anos, fechado; acima de 4 até 8, semiaberto; até 4, aberto; "
        "o reincidente começa no fechado, mas, com pena até 4 anos, pode ter o semiaberto se "
        "favoráveis as circunstâncias judiciais (Súmula 269 STJ). Detenção e prisão simples nunca "
        "começam no fechado: semiaberto acima de 4 anos ou para o reincidente, senão aberto (art. "
        "33, caput, CP; art. 6º LCP).",
        "- Os requisitos subjetivos de cada medida são listados e nunca avaliados: o resultado diz "
        "só o que a aritmética das penas e as vedações objetivas da lei decidem (\"cabe em tese\" "
        "ou \"não cabe\", com todos os motivos).",
        "- Leituras: quatro pontos controvertidos são escolhas do caso, cada uma com o seu padrão; "
        "o resultado aponta cada medida anterior à sentença que a outra leitura mudaria.",
    };
    for (const TLeitura l :
         {TLeitura::Fracao, TLeitura::Juizado, TLeitura::Aumentos, TLeitura::MultaAlternativa})
        regras.push_back("- " + std::string(NomeDaLeitura(l)) + ": por padrão, " +
                         std::string(RotuloDaLeitura(l, 0)) + "; a outra leitura, " +
                         std::string(RotuloDaLeitura(l, 1)) + ".");
    regras.emplace_back(AvisoLeisEspeciais);
    return regras;
}

} // namespace vereda
