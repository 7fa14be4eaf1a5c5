// Cabimento: the inputs checked in the order of the window, the penas of the imputação (see
// cabimento_conta.cpp), each measure's verdict with every reason that holds, the sentença's
// alternatives and regime, and the verdicts each other reading would flip.
#include "cabimento.h"

#include "../comum/numeros.h"
#include "cabimento_conta.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vereda {

namespace {

constexpr int MaximaQuantidade = 999;
constexpr std::int64_t MaximaDetracao = 99999;

// Art. 61 Lei 9.099/95; art. 28-A, caput, CPP; art. 89 Lei 9.099/95; arts. 44, I, and 77 CP;
// art. 33, § 2º, CP. In days of the year of 360.
constexpr std::int64_t DoisAnos = 720;
constexpr std::int64_t QuatroAnos = 1440;
constexpr std::int64_t UmAno = 360;
constexpr std::int64_t OitoAnos = 2880;

constexpr std::string_view Limites = " (anos de 0 a 999, meses de 0 a 11, dias de 0 a 29).";

TResultadoCabimento Recusa(TCampoCabimento campo, std::string mensagem, int indice = -1) {
    TResultadoCabimento r;
    r.Erro = std::move(mensagem);
    r.Campo = campo;
    r.Indice = indice;
    return r;
}

bool ForaDosLimites(int anos, int meses, int dias) {
    return anos < 0 || anos > 999 || meses < 0 || meses > 11 || dias < 0 || dias > 29;
}

bool FracaoValida(TTipoCausa tipo, TFracao f) {
    if (f.Den < 1 || f.Den > 999 || f.Num < 1)
        return false;
    return tipo == TTipoCausa::Aumento ? f.Num <= 3 * f.Den : f.Num < f.Den;
}

bool Maior(TFracao a, TFracao b) {
    return static_cast<std::int64_t>(a.Num) * b.Den > static_cast<std::int64_t>(b.Num) * a.Den;
}

std::string Crime(int indice) {
    return "Crime " + std::to_string(indice + 1);
}

std::optional<std::string> ErroDaCausa(const TCausa& causa) {
    if (causa.Tipo != TTipoCausa::Aumento && causa.Tipo != TTipoCausa::Diminuicao)
        return "escolha aumento ou diminuição.";
    if (!FracaoValida(causa.Tipo, causa.De) || !FracaoValida(causa.Tipo, causa.Ate))
        return causa.Tipo == TTipoCausa::Aumento
                   ? "o aumento vai de 1/999 ao triplo (3/1), com denominador de 1 a 999."
                   : "a diminuição vai de 1/999 a 998/999: numerador menor que o "
                     "denominador, até 999.";
    if (Maior(causa.De, causa.Ate))
        return "na faixa, a primeira fração não pode ser maior que a segunda.";
    return std::nullopt;
}

std::optional<TResultadoCabimento> RecusaCausas(const TCrimeImputado& c, int i) {
    using enum TCampoCabimento;
    for (std::size_t k = 0; k < c.Causas.size(); ++k)
        if (const auto erro = ErroDaCausa(c.Causas[k]))
            return Recusa(CrimeCausa, Crime(i) + ", " + std::to_string(k + 1) + "ª causa: " + *erro,
                          i);
    if (c.Causas.size() + (c.Tentativa ? 1 : 0) > MaximoDeCausas)
        return Recusa(CrimeCausa, Crime(i) + ": no máximo 6 causas, contada a tentativa.", i);
    return std::nullopt;
}

// A row's checks, in the order of its fields.
std::optional<TResultadoCabimento> RecusaCrime(const TCrimeImputado& c, int i) {
    using enum TCampoCabimento;
    if (ForaDosLimites(c.MinAnos, c.MinMeses, c.MinDias))
        return Recusa(CrimeMinima, Crime(i) + ": pena mínima" + std::string(Limites), i);
    if (ForaDosLimites(c.MaxAnos, c.MaxMeses, c.MaxDias))
        return Recusa(CrimeMaxima, Crime(i) + ": pena máxima" + std::string(Limites), i);
    const std::int64_t minima = DiasDe(c.MinAnos, c.MinMeses, c.MinDias);
    if (minima == 0)
        return Recusa(CrimeMinima, Crime(i) + ": informe a pena mínima cominada.", i);
    if (DiasDe(c.MaxAnos, c.MaxMeses, c.MaxDias) < minima)
        return Recusa(CrimeMaxima, Crime(i) + ": a pena máxima não pode ser menor que a mínima.",
                      i);
    if (auto recusa = RecusaCausas(c, i))
        return recusa;
    if (c.Tentativa && c.Contravencao)
        return Recusa(CrimeTentativa,
                      Crime(i) + ": não é punível a tentativa de contravenção (art. 4º LCP).", i);
    if (c.Quantidade < 1 || c.Quantidade > MaximaQuantidade)
        return Recusa(CrimeQuantidade, Crime(i) + ": quantas vezes, de 1 a 999.", i);
    return std::nullopt;
}

int NumeroDeCrimes(const TCasoCabimento& caso) {
    int n = 0;
    for (const TCrimeImputado& c : caso.Crimes)
        n += c.Quantidade;
    return n;
}

bool ConcursoValido(TConcurso c) {
    return c == TConcurso::Nenhum || c == TConcurso::Material || c == TConcurso::Formal ||
           c == TConcurso::Continuado;
}

std::optional<TResultadoCabimento> RecusaImputacao(const TCasoCabimento& caso) {
    using enum TCampoCabimento;
    if (caso.Crimes.empty())
        return caso.Concurso != TConcurso::Nenhum
                   ? Recusa(Concurso, "Há concurso sem crimes: informe ao menos um crime.")
                   : Recusa(Crimes, "Informe ao menos um crime.");
    if (caso.Crimes.size() > MaximoDeCrimes)
        return Recusa(Crimes, "No máximo 20 linhas de crimes.");
    for (std::size_t i = 0; i < caso.Crimes.size(); ++i)
        if (auto recusa = RecusaCrime(caso.Crimes[i], static_cast<int>(i)))
            return recusa;
    const int n = NumeroDeCrimes(caso);
    if (!ConcursoValido(caso.Concurso))
        return Recusa(Concurso, "Escolha o concurso.");
    if (n == 1 && caso.Concurso != TConcurso::Nenhum)
        return Recusa(Concurso, "Há um só crime: não há concurso.");
    if (n > 1 && caso.Concurso == TConcurso::Nenhum)
        return Recusa(Concurso, "Há " + std::to_string(n) +
                                    " crimes: escolha o concurso (material, formal ou "
                                    "continuado).");
    return std::nullopt;
}

std::optional<TResultadoCabimento> RecusaReincidencia(const TCasoCabimento& caso) {
    using enum TReincidenciaCabimento;
    const auto r = caso.Reincidencia;
    if (r != Nenhuma && r != NaoDolosa && r != Dolosa && r != DolosaMesmoCrime)
        return Recusa(TCampoCabimento::Reincidencia, "Escolha a reincidência.");
    if (caso.CondenacaoAnteriorSoAMulta && r == Nenhuma)
        return Recusa(TCampoCabimento::Reincidencia,
                      "A condenação anterior só a multa supõe a reincidência.");
    return std::nullopt;
}

bool TodasContravencoes(const TCasoCabimento& caso) {
    return std::all_of(caso.Crimes.begin(), caso.Crimes.end(),
                       [](const TCrimeImputado& c) { return c.Contravencao; });
}

// Art. 5º LCP: the contravenção's pena privativa is prisão simples, and only its.
std::optional<std::string> ErroDaEspecie(const TCasoCabimento& caso, TEspecie especie) {
    const bool contravencoes = TodasContravencoes(caso);
    if (especie == TEspecie::PrisaoSimples)
        return contravencoes ? std::nullopt
                             : std::optional<std::string>(
                                   "Prisão simples só para contravenções penais (art. 5º LCP).");
    if (especie != TEspecie::Reclusao && especie != TEspecie::Detencao)
        return "Escolha a espécie da pena.";
    return contravencoes ? std::optional<std::string>(
                               "Na contravenção penal a pena é de prisão simples (art. 5º LCP).")
                         : std::nullopt;
}

std::optional<TResultadoCabimento> RecusaSentenca(const TCasoCabimento& caso, std::int64_t maxima) {
    using enum TCampoCabimento;
    const TSentenca& s = *caso.Sentenca;
    if (ForaDosLimites(s.Anos, s.Meses, s.Dias))
        return Recusa(SentencaPena, "Pena aplicada" + std::string(Limites));
    const std::int64_t pena = DiasDe(s.Anos, s.Meses, s.Dias);
    if (pena == 0)
        return Recusa(SentencaPena, "Informe a pena aplicada.");
    if (pena > maxima)
        return Recusa(SentencaPena, "A pena aplicada passa da pena máxima do caso (" +
                                        TextoNumero(maxima) + " dias).");
    if (auto erro = ErroDaEspecie(caso, s.Especie))
        return Recusa(SentencaEspecie, *erro);
    if (s.Detracao < 0 || s.Detracao > MaximaDetracao)
        return Recusa(SentencaDetracao, "Detração de 0 a 99.999 dias.");
    if (s.Detracao > pena)
        return Recusa(SentencaDetracao, "A detração não pode passar da pena aplicada.");
    return std::nullopt;
}

// ---- the verdicts --------------------------------------------------------------

// What the rows say about the whole case.
struct TFatos {
    bool MariaDaPenha = false, Domestica = false, Violencia = false, ContraAMulher = false;
    bool Culposos = true, Contravencoes = true;
    bool Reincidente = false, Dolosa = false, SoAMulta = false;
};

TFatos Fatos(const TCasoCabimento& caso) {
    TFatos f;
    for (const TCrimeImputado& c : caso.Crimes) {
        f.MariaDaPenha = f.MariaDaPenha || c.MariaDaPenha;
        f.Domestica = f.Domestica || c.MariaDaPenha || c.ViolenciaDomesticaOuGenero;
        // A culposo row's violência bars nothing.
        const bool violencia = c.Violencia && !c.Culposo;
        f.Violencia = f.Violencia || violencia;
        f.ContraAMulher = f.ContraAMulher || (violencia && c.MariaDaPenha);
        f.Culposos = f.Culposos && c.Culposo;
        f.Contravencoes = f.Contravencoes && c.Contravencao;
    }
    using enum TReincidenciaCabimento;
    f.Reincidente = caso.Reincidencia != Nenhuma;
    f.Dolosa = caso.Reincidencia == Dolosa || caso.Reincidencia == DolosaMesmoCrime;
    f.SoAMulta = caso.CondenacaoAnteriorSoAMulta;
    return f;
}

// Menor potencial ofensivo (art. 61 Lei 9.099/95): every contravenção is; otherwise the
// total, or with Enunciado 120 FONAJE each crime on its own, up to 2 anos.
bool MenorPotencial(const TCasoCabimento& caso, const TFatos& f, TJuizadoNoConcurso leitura,
                    std::int64_t total, const std::vector<std::int64_t>& porCrime) {
    if (f.Contravencoes)
        return true;
    if (leitura == TJuizadoNoConcurso::SomaOuExasperacao)
        return total <= DoisAnos;
    for (std::size_t i = 0; i < caso.Crimes.size(); ++i)
        if (!caso.Crimes[i].Contravencao && porCrime[i] > DoisAnos)
            return false;
    return true;
}

// Motivos in the order of the enum, whatever order they were found in.
TVeredito Veredito(std::vector<TMotivoCabimento> motivos,
                   std::vector<TCondicaoCabimento> condicoes = {}) {
    TVeredito v;
    std::sort(motivos.begin(), motivos.end());
    std::sort(condicoes.begin(), condicoes.end());
    v.Cabimento = motivos.empty() ? TCabimento::CabeEmTese : TCabimento::NaoCabe;
    v.Motivos = std::move(motivos);
    if (v.Cabimento == TCabimento::CabeEmTese)
        v.Condicoes = std::move(condicoes);
    return v;
}

bool Cabe(const TVeredito& v) {
    return v.Cabimento == TCabimento::CabeEmTese;
}

struct TAntesDaSentenca {
    TVeredito Juizado, Transacao, Anpp, SursisProcessual;
};

// Arts. 60 and 61 Lei 9.099/95: the Juizado's competência reads the pena privativa in full.
TVeredito Juizado(const TCasoCabimento& caso, const TFatos& f, TJuizadoNoConcurso leitura,
                  const TTotais& t) {
    using enum TMotivoCabimento;
    std::vector<TMotivoCabimento> motivos;
    if (f.MariaDaPenha) // art. 41 Lei 11.340/2006; Súmula 536 STJ
        motivos.push_back(MariaDaPenha);
    if (!MenorPotencial(caso, f, leitura, t.Maxima.Total, t.Maximas))
        motivos.push_back(PenaMaximaAcimaDeDoisAnos);
    return Veredito(std::move(motivos));
}

// Art. 76 Lei 9.099/95, on the máxima with the multa alternativa as zero where it counts.
TVeredito Transacao(const TCasoCabimento& caso, const TFatos& f, TJuizadoNoConcurso leitura,
                    const TTotais& t) {
    using enum TMotivoCabimento;
    std::vector<TMotivoCabimento> motivos;
    if (f.MariaDaPenha) // art. 41 Lei 11.340/2006; Súmula 536 STJ
        motivos.push_back(MariaDaPenha);
    if (f.Reincidente && !f.SoAMulta) // § 2º, I: condenado à pena privativa de liberdade
        motivos.push_back(CondenadoAPenaPrivativa);
    if (!MenorPotencial(caso, f, leitura, t.MaximaTransacao.Total, t.MaximasTransacao))
        motivos.push_back(PenaMaximaAcimaDeDoisAnos);
    return Veredito(std::move(motivos));
}

// Art. 28-A CPP: caput (sem violência ou grave ameaça, pena mínima inferior a 4 anos, by
// § 1º with the aumentos and diminuições), § 2º, II (reincidente) and IV (violência
// doméstica ou de gênero); § 2º, I: not where the transação cabe.
TVeredito Anpp(const TFatos& f, std::int64_t minima, bool cabeATransacao) {
    using enum TMotivoCabimento;
    std::vector<TMotivoCabimento> motivos;
    if (f.Violencia)
        motivos.push_back(ViolenciaOuGraveAmeaca);
    if (f.Domestica)
        motivos.push_back(ViolenciaDomesticaOuGenero);
    if (f.Reincidente)
        motivos.push_back(Reincidente);
    if (minima >= QuatroAnos)
        motivos.push_back(PenaMinimaDeQuatroAnosOuMais);
    std::vector<TCondicaoCabimento> condicoes;
    if (cabeATransacao)
        condicoes.push_back(TCondicaoCabimento::SoSeAfastadaATransacao);
    return Veredito(std::move(motivos), std::move(condicoes));
}

// Art. 89 Lei 9.099/95: pena mínima igual ou inferior a 1 ano (in the concurso, Súmulas 243
// STJ and 723 STF), the acusado não condenado por outro crime; art. 41 Lei 11.340/2006.
// Súmula 243 is about the concurso, so a single crime's refusal cites art. 89 alone.
TVeredito Suspensao(const TFatos& f, std::int64_t minima, bool concurso) {
    using enum TMotivoCabimento;
    std::vector<TMotivoCabimento> motivos;
    if (f.MariaDaPenha)
        motivos.push_back(MariaDaPenha);
    if (f.Reincidente)
        motivos.push_back(CondenadoPorOutroCrime);
    if (minima > UmAno)
        motivos.push_back(concurso ? PenaMinimaAcimaDeUmAnoNoConcurso : PenaMinimaAcimaDeUmAno);
    return Veredito(std::move(motivos));
}

TAntesDaSentenca VereditosAntes(const TCasoCabimento& caso, const TFatos& f,
                                const TLeiturasCabimento& leituras, const TTotais& t) {
    TAntesDaSentenca v;
    v.Juizado = Juizado(caso, f, leituras.Juizado, t);
    v.Transacao = Transacao(caso, f, leituras.Juizado, t);
    v.Anpp = Anpp(f, t.Minima.Total, Cabe(v.Juizado) && Cabe(v.Transacao));
    v.SursisProcessual = Suspensao(f, t.Minima.Total, caso.Concurso != TConcurso::Nenhum);
    return v;
}

// Art. 44 CP: I (violência, pena above 4 anos, unless culposo), § 3º (the reincidente em
// crime doloso, only if socially recommended and never in the same crime); Súmula 588 STJ.
TVeredito Substituicao(const TFatos& f, TReincidenciaCabimento reincidencia, std::int64_t pena) {
    using enum TMotivoCabimento;
    std::vector<TMotivoCabimento> motivos;
    if (!f.Culposos) {
        if (f.Violencia)
            motivos.push_back(ViolenciaOuGraveAmeacaNaSubstituicao);
        if (f.ContraAMulher)
            motivos.push_back(ViolenciaContraAMulher);
        if (pena > QuatroAnos)
            motivos.push_back(PenaAcimaDeQuatroAnos);
    }
    if (reincidencia == TReincidenciaCabimento::DolosaMesmoCrime)
        motivos.push_back(ReincidenteNoMesmoCrime);
    std::vector<TCondicaoCabimento> condicoes;
    if (reincidencia == TReincidenciaCabimento::Dolosa)
        condicoes.push_back(TCondicaoCabimento::SoSeSocialmenteRecomendavel);
    return Veredito(std::move(motivos), std::move(condicoes));
}

// Art. 77 CP: I (reincidente em crime doloso, unless the earlier condenação was to a multa
// only, § 1º), caput and § 2º (up to 2 anos; up to 4 anos for the over-seventy or for
// reasons of health), III (only where the substituição is not indicated).
TVeredito Sursis(const TFatos& f, std::int64_t pena, const TVeredito& substituicao) {
    using enum TMotivoCabimento;
    std::vector<TMotivoCabimento> motivos;
    if (f.Dolosa && !f.SoAMulta)
        motivos.push_back(ReincidenteEmCrimeDoloso);
    if (pena > QuatroAnos)
        motivos.push_back(PenaAcimaDeQuatroAnos);
    std::vector<TCondicaoCabimento> condicoes;
    if (pena > DoisAnos)
        condicoes.push_back(TCondicaoCabimento::SoSeMaiorDeSetentaOuSaude);
    if (Cabe(substituicao))
        condicoes.push_back(TCondicaoCabimento::SoSeNaoIndicadaASubstituicao);
    return Veredito(std::move(motivos), std::move(condicoes));
}

// Art. 33, § 2º, CP on the pena less the detração (art. 387, § 2º, CPP), any reincidência
// counting. Detenção and prisão simples never start in fechado (art. 33, caput; art. 6º LCP).
TRegimeInicial Regime(TEspecie especie, bool reincidente, std::int64_t considerada) {
    using enum TRegime;
    TRegimeInicial r;
    r.PenaConsiderada = considerada;
    if (especie != TEspecie::Reclusao) {
        r.Regime = considerada > QuatroAnos || reincidente ? Semiaberto : Aberto;
        return r;
    }
    if (considerada > OitoAnos)
        r.Regime = Fechado;
    else if (considerada > QuatroAnos)
        r.Regime = reincidente ? Fechado : Semiaberto;
    else if (reincidente) {
        r.Regime = Fechado;
        r.SemiabertoSeFavoraveis = true; // Súmula 269 STJ
    } else
        r.Regime = Aberto;
    return r;
}

void AposASentenca(const TCasoCabimento& caso, const TFatos& f, TResultadoCabimento& r) {
    const TSentenca& s = *caso.Sentenca;
    const std::int64_t pena = DiasDe(s.Anos, s.Meses, s.Dias);
    r.ComSentenca = true;
    r.Substituicao = Substituicao(f, caso.Reincidencia, pena);
    r.Sursis = Sursis(f, pena, r.Substituicao);
    if (Cabe(r.Sursis)) {
        if (s.Especie == TEspecie::PrisaoSimples) { // art. 11 LCP
            r.PeriodoDeProvaDe = 1;
            r.PeriodoDeProvaAte = 3;
        } else if (pena <= DoisAnos) { // art. 77, caput
            r.PeriodoDeProvaDe = 2;
            r.PeriodoDeProvaAte = 4;
        } else { // art. 77, § 2º
            r.PeriodoDeProvaDe = 4;
            r.PeriodoDeProvaAte = 6;
        }
    }
    r.Regime = Regime(s.Especie, f.Reincidente, pena - s.Detracao);
}

const TVeredito& VereditoDe(const TAntesDaSentenca& v, TMedida m) {
    switch (m) {
    case TMedida::Juizado:
        return v.Juizado;
    case TMedida::Transacao:
        return v.Transacao;
    case TMedida::Anpp:
        return v.Anpp;
    default:
        return v.SursisProcessual;
    }
}

TLeiturasCabimento Outra(TLeiturasCabimento l, TLeitura leitura) {
    switch (leitura) {
    case TLeitura::Fracao:
        l.Fracao = l.Fracao == TFracaoNoConcurso::UmSexto ? TFracaoNoConcurso::PeloNumeroDeCrimes
                                                          : TFracaoNoConcurso::UmSexto;
        break;
    case TLeitura::Juizado:
        l.Juizado = l.Juizado == TJuizadoNoConcurso::SomaOuExasperacao
                        ? TJuizadoNoConcurso::CadaInfracao
                        : TJuizadoNoConcurso::SomaOuExasperacao;
        break;
    case TLeitura::Aumentos:
        l.Aumentos = l.Aumentos == TCausasDeAumento::Todas ? TCausasDeAumento::SoAMaior
                                                           : TCausasDeAumento::Todas;
        break;
    case TLeitura::MultaAlternativa:
        l.MultaAlternativa = l.MultaAlternativa == TMultaAlternativaNoConcurso::SoCrimeUnico
                                 ? TMultaAlternativaNoConcurso::TambemNoConcurso
                                 : TMultaAlternativaNoConcurso::SoCrimeUnico;
        break;
    }
    return l;
}

// Each reading set alone to its other value: the verdicts before the sentença that change.
std::vector<TOutraLeitura> OutrasLeituras(const TCasoCabimento& caso, const TFatos& f,
                                          const TLeiturasCabimento& leituras,
                                          const TAntesDaSentenca& base) {
    std::vector<TOutraLeitura> outras;
    for (const TLeitura leitura :
         {TLeitura::Fracao, TLeitura::Juizado, TLeitura::Aumentos, TLeitura::MultaAlternativa}) {
        const TLeiturasCabimento outra = Outra(leituras, leitura);
        const TAntesDaSentenca v = VereditosAntes(caso, f, outra, Totais(caso, outra));
        for (const TMedida medida :
             {TMedida::Juizado, TMedida::Transacao, TMedida::Anpp, TMedida::SursisProcessual}) {
            const TCabimento cabimento = VereditoDe(v, medida).Cabimento;
            if (cabimento != VereditoDe(base, medida).Cabimento)
                outras.push_back({leitura, medida, cabimento});
        }
    }
    return outras;
}

// The answer for a case that passed every check.
TResultadoCabimento Calcula(const TCasoCabimento& caso, const TLeiturasCabimento& leituras,
                            const TTotais& t) {
    TResultadoCabimento r;
    r.Sucesso = true;
    r.Penas = t.Penas;
    r.NumeroDeCrimes = NumeroDeCrimes(caso);
    r.Minima = t.Minima.Total;
    r.Maxima = t.Maxima.Total;
    r.MaximaTransacao = t.MaximaTransacao.Total;
    const TFatos f = Fatos(caso);
    const TAntesDaSentenca v = VereditosAntes(caso, f, leituras, t);
    r.Juizado = v.Juizado;
    r.Transacao = v.Transacao;
    r.Anpp = v.Anpp;
    r.SursisProcessual = v.SursisProcessual;
    if (Cabe(r.Anpp) && r.Minima > 0) { // art. 28-A, III, CPP; art. 11 CP on each end
        r.PrestacaoDeServicosDe = r.Minima / 3;
        r.PrestacaoDeServicosAte = 2 * r.Minima / 3;
    }
    if (caso.Sentenca)
        AposASentenca(caso, f, r);
    r.OutrasLeituras = OutrasLeituras(caso, f, leituras, v);
    return r;
}

} // namespace

TResultadoCabimento CalculaCabimento(const TCasoCabimento& caso) {
    if (auto recusa = RecusaImputacao(caso))
        return *recusa;
    if (auto recusa = RecusaReincidencia(caso))
        return *recusa;
    const TLeiturasCabimento leituras = LeiturasValidas(caso.Leituras);
    const TTotais t = Totais(caso, leituras);
    if (caso.Sentenca)
        if (auto recusa = RecusaSentenca(caso, t.Maxima.Total))
            return *recusa;
    return Calcula(caso, leituras, t);
}

} // namespace vereda
