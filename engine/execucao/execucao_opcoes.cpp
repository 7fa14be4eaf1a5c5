// The choices the execução window offers, with the law each cites and the short warnings a
// defensor would expect beside them, and the warnings that the memória repeats.
#include "execucao_texto.h"

#include <algorithm>

namespace vereda {

namespace {

// Art. 112, § 1º, LEP as Lei 14.843/2024 wrote it, in force since 11/04/2024; a harsher
// requirement, which the STJ does not apply to earlier facts (RHC 200.670/GO, 20/08/2024).
const std::string AvisoExame = "Exame criminológico: exigido desde 11/04/2024 (art. 112, § 1º, "
                               "LEP); o STJ não o exige por fatos anteriores (RHC 200.670/GO).";
const std::string AvisoTrafico = "Tráfico privilegiado (art. 33, § 4º, Lei 11.343/06) não é "
                                 "hediondo para a progressão (art. 112, § 5º, LEP).";
const std::string AvisoParagrafo3 = "§ 3º: só com todas as condições dos seus incisos; novo "
                                    "crime doloso ou falta grave o revoga (art. 112, § 4º, LEP).";
const std::string CondicoesParagrafo3 =
    "§ 3º pede, cumulativamente: crime sem violência ou grave ameaça e não contra filho ou "
    "dependente, 1/8 cumprido no regime anterior, ser primária com bom comportamento e não ter "
    "integrado organização criminosa.";
const std::string AvisoTema1196 = "STJ, Tema 1196: o livramento do reincidente genérico pode vir "
                                  "depois, pelo art. 83, V, CP.";
const std::string AvisoRequisitos =
    "Livramento: pede também bom comportamento, nenhuma falta grave nos últimos 12 meses, bom "
    "desempenho no trabalho e aptidão para o próprio sustento (art. 83, III, CP), a reparação "
    "do dano (IV) e, em crime doloso com violência ou grave ameaça, condições que façam "
    "presumir que não voltará a delinquir (parágrafo único).";
const std::string AvisoAntecedentes = "Primário com maus antecedentes: o art. 83 CP não o prevê, "
                                      "e os tribunais se dividem entre 1/3 e 1/2.";
const std::string AvisoAssociacao = "Associação para o tráfico (art. 35 da Lei 11.343/06): 2/3, "
                                    "vedado ao reincidente específico (art. 44, parágrafo único).";
const std::string AvisoVedacaoDoTodo =
    "Leitura adotada: uma condenação que veda o livramento o veda em toda a execução; outra "
    "leitura admite o livramento depois de cumprida por inteiro a pena vedada, mais as frações "
    "das outras condenações.";
const std::string AvisoSuspensao = "Lei 15.402/2026 suspensa pelo STF nas execuções do 8 de "
                                   "janeiro de 2023 que lá tramitam (ADIs 7.966 e 7.967).";
const std::string AvisoArt127 =
    "Remição perdida (art. 127 LEP): no máximo 1/3 do tempo remido, cuja base é a remição "
    "conquistada até a falta, que só a decisão do juiz diz; aqui, a remição informada menos o "
    "que os eventos anteriores tiraram.";

bool Igual(TFracao a, TFracao b) {
    return a.Num == b.Num && a.Den == b.Den;
}

// The fractions that Lei 13.964/2019 wrote into art. 112, and § 3º's, which the exame
// criminológico of Lei 14.843/2024 reaches; the older rule's fractions serve earlier facts.
bool FracaoDe2019(TFracao f) {
    return f.Den == 100 || Igual(f, {1, 8});
}

// Hediondo or equiparado, which includes the tráfico: 40% and 60% (art. 112, V and VII),
// and VII's 80% of Lei 15.358/2026. V's 70% of that law is left out: it is also VIII's of
// Lei 13.964/2019, which a tráfico privilegiado never reaches.
bool Hediondo(TFracao f) {
    return Igual(f, {40, 100}) || Igual(f, {60, 100}) || Igual(f, {80, 100});
}

} // namespace

const std::vector<TOpcaoProgressao>& OpcoesProgressao() {
    using V = TVedacao;
    static const std::vector<TOpcaoProgressao> opcoes = {
        {"I — 16%: primário, sem violência ou grave ameaça; também fatos anteriores a "
         "23/01/2020, por ser mais brando que 1/6 (art. 112, I, LEP)",
         {16, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"II — 20%: reincidente, sem violência ou grave ameaça (art. 112, II, LEP)",
         {20, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"III — 25%: primário, com violência ou grave ameaça (art. 112, III, LEP)",
         {25, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"IV — 30%: reincidente, com violência ou grave ameaça (art. 112, IV, LEP)",
         {30, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"V — 40%: primário em hediondo ou equiparado; também reincidente genérico em "
         "hediondo (art. 112, V, LEP; STJ, Tema 1084)",
         {40, 100},
         false,
         V::PelaFracao,
         {AvisoTrafico, AvisoExame}},
        {"VI, a — 50%: primário em hediondo com resultado morte, fatos desde 23/01/2020; veda o "
         "livramento (art. 112, VI, a, LEP)",
         {50, 100},
         true,
         V::Art112VIa,
         {AvisoExame}},
        {"VI, a — 50%: reincidente genérico em hediondo com resultado morte, por analogia; não "
         "veda o livramento (art. 112, VI, a, LEP; STJ, Tema 1196)",
         {50, 100},
         false,
         V::PelaFracao,
         {AvisoTema1196, AvisoExame}},
        {"VI, b — 50%: comando de organização criminosa estruturada para hediondo ou "
         "equiparado (art. 112, VI, b, LEP)",
         {50, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"VI, c — 50%: constituição de milícia privada (art. 112, VI, c, LEP)",
         {50, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"VI-A — 55%: primário em feminicídio (Lei 14.994/2024, em vigor desde 10/10/2024); veda "
         "o livramento (art. 112, VI-A, LEP)",
         {55, 100},
         true,
         V::Art112VIA,
         {AvisoExame}},
        // The rule the crime profile gives the reincidente genérico (perfil_crime.h); the
        // livramento stays, by art. 83, V, CP, as for VI, a by analogy.
        {"VI-A — 55%: reincidente genérico em feminicídio, por analogia; não veda o livramento "
         "(art. 112, VI-A, LEP; critério dos Temas 1084 e 1196 do STJ)",
         {55, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"VII — 60%: reincidente específico em hediondo ou equiparado (art. 112, VII, LEP)",
         {60, 100},
         false,
         V::PelaFracao,
         {AvisoTrafico, AvisoExame}},
        {"VIII — 70%: reincidente específico em hediondo com resultado morte, veda o "
         "livramento (art. 112, VIII, LEP)",
         {70, 100},
         true,
         V::Art112VIII,
         {AvisoExame}},
        {"§ 3º — 1/8: gestante, mãe ou responsável por criança ou pessoa com deficiência "
         "(art. 112, § 3º, LEP)",
         {1, 8},
         false,
         V::PelaFracao,
         {AvisoParagrafo3, CondicoesParagrafo3, AvisoExame}},
        {"1/6: fatos anteriores a 23/01/2020, regime anterior do art. 112 LEP, onde for mais "
         "brando",
         {1, 6},
         false,
         V::PelaFracao,
         {}},
        {"2/5: hediondo, primário, fatos de 29/03/2007 a 22/01/2020 (Lei 8.072/90, art. 2º, "
         "§ 2º)",
         {2, 5},
         false,
         V::PelaFracao,
         {}},
        {"3/5: hediondo, reincidente, fatos de 29/03/2007 a 22/01/2020 (Lei 8.072/90, art. "
         "2º, § 2º)",
         {3, 5},
         false,
         V::PelaFracao,
         {}},
        // The laws of 2026, after every earlier option: a case keeps an option by its place.
        {"V — 70%: primário em hediondo ou equiparado, fatos desde 25/03/2026; também "
         "reincidente genérico em hediondo (art. 112, V, LEP, Lei 15.358/2026; STJ, Tema 1084)",
         {70, 100},
         false,
         V::PelaFracao,
         {AvisoTrafico, AvisoExame}},
        {"VII — 80%: reincidente específico em hediondo ou equiparado, fatos desde 25/03/2026 "
         "(art. 112, VII, LEP, Lei 15.358/2026)",
         {80, 100},
         false,
         V::PelaFracao,
         {AvisoTrafico, AvisoExame}},
        {"VIII — 85%: reincidente específico em hediondo com resultado morte, fatos desde "
         "25/03/2026; veda o livramento (art. 112, VIII, LEP, Lei 15.358/2026)",
         {85, 100},
         true,
         V::Art112VIIILei15358,
         {AvisoExame}},
        {"1/6: primário, sem violência ou grave ameaça, fatos desde 08/05/2026 (art. 112, "
         "caput, LEP, Lei 15.402/2026)",
         {1, 6},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"1/6: primário em crime do Título XII do CP, com violência ou grave ameaça, que o "
         "inciso I ressalva; também fatos anteriores (art. 112, caput, LEP, Lei 15.402/2026)",
         {1, 6},
         false,
         V::PelaFracao,
         {AvisoSuspensao, AvisoExame}},
        {"I — 25%: primário, com violência ou grave ameaça, fatos desde 08/05/2026, salvo crime "
         "do Título XII do CP (art. 112, I, LEP, Lei 15.402/2026)",
         {25, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"II — 30%: reincidente, com violência ou grave ameaça, fatos desde 08/05/2026, salvo "
         "crime do Título XII do CP (art. 112, II, LEP, Lei 15.402/2026)",
         {30, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"III — 20%: reincidente em crime diverso dos referidos nos incisos I e II, fatos desde "
         "08/05/2026 (art. 112, III, LEP, Lei 15.402/2026)",
         {20, 100},
         false,
         V::PelaFracao,
         {AvisoExame}},
        {"III — 20%: reincidente em crime do Título XII do CP, com violência ou grave ameaça, "
         "diverso dos referidos nos incisos I e II; também fatos anteriores (art. 112, III, LEP, "
         "Lei 15.402/2026)",
         {20, 100},
         false,
         V::PelaFracao,
         {AvisoSuspensao, AvisoExame}},
    };
    return opcoes;
}

const std::vector<TOpcaoLivramento>& OpcoesLivramento() {
    static const std::vector<TOpcaoLivramento> opcoes = {
        {"1/3: não reincidente em crime doloso, com bons antecedentes (art. 83, I, CP)",
         {1, 3},
         false,
         {AvisoAntecedentes, AvisoRequisitos}},
        {"1/2: reincidente em crime doloso (art. 83, II, CP)",
         {1, 2},
         false,
         {AvisoAntecedentes, AvisoRequisitos}},
        {"2/3: hediondo ou equiparado, não reincidente específico (art. 83, V, CP)",
         {2, 3},
         false,
         {AvisoAssociacao, AvisoRequisitos}},
        {"vedado: reincidente específico em hediondo ou equiparado (art. 83, V, CP)",
         {1, 1},
         true,
         {}},
        // The rules of the crime profile that the four above do not name (perfil_crime.h).
        {"1/3: primário com maus antecedentes, por analogia in bonam partem (art. 83, I, CP)",
         {1, 3},
         false,
         {AvisoAntecedentes, AvisoRequisitos}},
        {"2/3: associação para o tráfico, não reincidente específico (art. 44, parágrafo "
         "único, Lei 11.343/06)",
         {2, 3},
         false,
         {AvisoAssociacao, AvisoRequisitos}},
        {"vedado: reincidente específico na associação para o tráfico (art. 44, parágrafo "
         "único, Lei 11.343/06)",
         {1, 1},
         true,
         {AvisoAssociacao},
         TVedacao::Art44Lei11343},
    };
    return opcoes;
}

const std::vector<TOpcaoDivisao>& OpcoesDivisao() {
    static const std::vector<TOpcaoDivisao> opcoes = {
        {"Pelos requisitos: cada condenação cede na proporção do seu requisito (critério do "
         "Vereda)",
         TDivisao::PelosRequisitos},
        {"Pelos restantes: na proporção do que resta de cada condenação", TDivisao::PelosRestantes},
        {"Mais grave primeiro: extensão do art. 76 CP (rejeitada no REsp 1.693.989/MS)",
         TDivisao::MaisGravePrimeiro},
        {"Na ordem: ordem de início das execuções (REsp 1.693.989/MS)", TDivisao::NaOrdem},
    };
    return opcoes;
}

const std::string& AvisoFaltaGrave() {
    static const std::string aviso =
        "Falta grave (também a fuga): só conta depois de reconhecida em procedimento "
        "disciplinar, com defesa (Súmula 533 STJ).";
    return aviso;
}

const std::string& AvisoRemicao() {
    static const std::string aviso =
        "Estudo: as 12 horas se dividem em ao menos 3 dias (art. 126, § 1º, I, LEP); a aprovação "
        "no ENEM ou no ENCCEJA também remite (Res. CNJ 391/2021, art. 3º, parágrafo único); no "
        "aberto e no livramento, só o estudo remite (art. 126, caput e § 6º).";
    return aviso;
}

std::string ArtigoDaVedacao(const TCondenacao& linha) {
    TVedacao v = linha.Vedacao;
    if (v == TVedacao::PelaFracao) {
        // Only the progressões that ban the livramento themselves have these fractions.
        if (Igual(linha.Progressao, {50, 100}))
            v = TVedacao::Art112VIa;
        else if (Igual(linha.Progressao, {55, 100}))
            v = TVedacao::Art112VIA;
        else if (Igual(linha.Progressao, {70, 100}))
            v = TVedacao::Art112VIII;
        else if (Igual(linha.Progressao, {85, 100}))
            v = TVedacao::Art112VIIILei15358;
        else
            v = TVedacao::Art83V;
    }
    switch (v) {
    case TVedacao::Art112VIa:
        return "art. 112, VI, a, LEP";
    case TVedacao::Art112VIA:
        return "art. 112, VI-A, LEP";
    case TVedacao::Art112VIII:
        return "art. 112, VIII, LEP";
    case TVedacao::Art112VIIILei15358:
        return "art. 112, VIII, LEP (Lei 15.358/2026)";
    case TVedacao::Art44Lei11343:
        return "art. 44, parágrafo único, Lei 11.343/2006";
    default:
        return "art. 83, V, CP";
    }
}

namespace {

// A ban that a progressão option set, as against one the user chose in the list.
bool VedadoPelaProgressao(const TCondenacao& linha) {
    return linha.LivramentoVedado &&
           (linha.Vedacao == TVedacao::Art112VIa || linha.Vedacao == TVedacao::Art112VIA ||
            linha.Vedacao == TVedacao::Art112VIII || linha.Vedacao == TVedacao::Art112VIIILei15358);
}

} // namespace

void EscolheProgressao(TCondenacao& linha, const TOpcaoProgressao& opcao) {
    linha.Progressao = opcao.Fracao;
    const bool pelaProgressao = VedadoPelaProgressao(linha);
    if (opcao.VedaLivramento) {
        if (!linha.LivramentoVedado || pelaProgressao) {
            linha.LivramentoVedado = true;
            linha.Vedacao = opcao.Vedacao;
        }
    } else if (pelaProgressao) {
        // Livramento still holds the fraction chosen before the ban.
        linha.LivramentoVedado = false;
        linha.Vedacao = TVedacao::PelaFracao;
    }
}

void EscolheLivramento(TCondenacao& linha, const TOpcaoLivramento& opcao) {
    linha.LivramentoVedado = opcao.Vedado;
    linha.Vedacao = opcao.Vedado ? opcao.Vedacao : TVedacao::PelaFracao;
    if (!opcao.Vedado)
        linha.Livramento = opcao.Fracao;
}

namespace {

// The option gives the row's livramento; a ban that only a progressão sets (art. 112) is
// shown as the list's first "vedado".
bool Diz(const TOpcaoLivramento& opcao, const TCondenacao& linha, bool qualquerVedacao) {
    if (opcao.Vedado != linha.LivramentoVedado)
        return false;
    if (!linha.LivramentoVedado)
        return Igual(opcao.Fracao, linha.Livramento);
    return qualquerVedacao || opcao.Vedacao == linha.Vedacao;
}

} // namespace

std::size_t IndiceLivramento(const TCondenacao& linha, std::size_t atual) {
    const auto& opcoes = OpcoesLivramento();
    if (atual < opcoes.size() && Diz(opcoes[atual], linha, false))
        return atual;
    for (const bool qualquer : {false, true})
        for (std::size_t i = 0; i < opcoes.size(); ++i)
            if (Diz(opcoes[i], linha, qualquer))
                return i;
    return 0;
}

namespace {

// A row's livramento warnings. A row with a profile is known by it: the primário de maus
// antecedentes has the profile's own warning under the row (TAvisoPerfil::Lacuna83), and the
// natureza says whether it is an associação para o tráfico. A row without a profile is known
// only by its fraction, which the options of art. 83 CP and those of the profile share.
bool AvisaAntecedentes(const TCondenacao& c, const TPerfilNosAvisos& p) {
    return !p.ComPerfil && (Igual(c.Livramento, {1, 3}) || Igual(c.Livramento, {1, 2}));
}

bool AvisaAssociacao(const TCondenacao& c, const TPerfilNosAvisos& p) {
    return Igual(c.Livramento, {2, 3}) && (!p.ComPerfil || p.AssociacaoTrafico);
}

bool AlgumaLinha(const TExecucao& e, const std::vector<TPerfilNosAvisos>& perfis,
                 bool (*teste)(const TCondenacao&, const TPerfilNosAvisos&)) {
    for (std::size_t i = 0; i < e.Condenacoes.size(); ++i)
        if (teste(e.Condenacoes[i], i < perfis.size() ? perfis[i] : TPerfilNosAvisos{}))
            return true;
    return false;
}

} // namespace

std::vector<std::string> AvisosExecucao(const TExecucao& e, const TResultadoExecucao& r,
                                        const std::optional<TRemicaoInformada>& remicao,
                                        const std::vector<TPerfilNosAvisos>& perfis) {
    if (!r.Sucesso)
        return {};
    const auto alguma = [&](auto teste) {
        return std::any_of(e.Condenacoes.begin(), e.Condenacoes.end(), teste);
    };
    std::vector<std::string> avisos;
    const auto calculada = [](const TMarcoExecucao& m) {
        return m.Situacao == TSituacao::Calculada || m.Situacao == TSituacao::AposOTermino;
    };
    if (calculada(r.Progressao1) &&
        alguma([](const TCondenacao& c) { return FracaoDe2019(c.Progressao); }))
        avisos.push_back(AvisoExame);
    if (alguma([](const TCondenacao& c) { return Hediondo(c.Progressao); }))
        avisos.push_back(AvisoTrafico);
    if (alguma([](const TCondenacao& c) { return Igual(c.Progressao, {1, 8}); })) {
        avisos.push_back(AvisoParagrafo3);
        avisos.push_back(CondicoesParagrafo3);
    }
    if (calculada(r.Livramento)) {
        avisos.push_back(AvisoRequisitos);
        if (AlgumaLinha(e, perfis, AvisaAntecedentes))
            avisos.push_back(AvisoAntecedentes);
        if (AlgumaLinha(e, perfis, AvisaAssociacao))
            avisos.push_back(AvisoAssociacao);
    }
    if (r.Livramento.Situacao == TSituacao::Vedado &&
        alguma([](const TCondenacao& c) { return !c.LivramentoVedado; }))
        avisos.push_back(AvisoVedacaoDoTodo);
    if (!e.Eventos.empty())
        avisos.push_back(AvisoFaltaGrave());
    // The estudo's rules where the dialog counted the remição; typed directly, it was not
    // counted here. A remição with an event to take it calls for art. 127 LEP.
    if (e.Remicao > 0 && remicao)
        avisos.push_back(AvisoRemicao());
    if (e.Remicao > 0 && !e.Eventos.empty())
        avisos.push_back(AvisoArt127);
    return avisos;
}

} // namespace vereda
