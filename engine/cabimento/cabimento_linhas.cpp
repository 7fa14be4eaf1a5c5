// The cabimento's answer and memória lines: the penas, each measure's verdict with its
// reasons, conditions, notes and requirements, the readings that would flip a verdict, and in
// the memória each row's cascade and the concurso's arithmetic, from the same functions
// that computed them (cabimento_conta.h).
#include "cabimento.h"

#include "../comum/numeros.h"
#include "../execucao/execucao_texto.h" // TextoDuracao
#include "cabimento_conta.h"
#include "cabimento_frases.h"

#include <algorithm>
#include <array>

namespace vereda {

namespace {

constexpr std::int64_t SeisMeses = 180;
constexpr std::int64_t UmAno = 360;
constexpr std::int64_t DoisAnos = 720;

constexpr std::array<TMedida, 4> AntesDaSentenca{TMedida::Juizado, TMedida::Transacao,
                                                 TMedida::Anpp, TMedida::SursisProcessual};
constexpr std::array<TLeitura, 4> Leituras{TLeitura::Fracao, TLeitura::Juizado, TLeitura::Aumentos,
                                           TLeitura::MultaAlternativa};

// ---- numbers -----------------------------------------------------------------------

std::string Dias(std::int64_t d) {
    return TextoNumero(d) + (d == 1 ? " dia" : " dias");
}

// "1 ano e 4 meses", "20 dias", "0 dias": as the other calculators write a pena.
std::string Pena(std::int64_t d) {
    return TextoDuracao(d);
}

std::string Fracao(long long num, long long den) {
    return TextoNumero(num) + "/" + TextoNumero(den);
}

std::string Fracao(TFracao f) {
    return std::to_string(f.Num) + "/" + std::to_string(f.Den);
}

TInteiroLongo Mdc(TInteiroLongo a, TInteiroLongo b) {
    while (b != 0) {
        const TInteiroLongo r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// A non-negative 128-bit whole number with a dot between thousands.
std::string Grande(TInteiroLongo n) {
    std::string digitos;
    do {
        digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    for (auto i = static_cast<std::ptrdiff_t>(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(static_cast<std::size_t>(i), 1, '.');
    return digitos;
}

// Up to three decimals, "…" when it goes on: "152,055…".
std::string Decimal(TInteiroLongo num, TInteiroLongo den) {
    std::string texto = Grande(num / den);
    TInteiroLongo resto = num % den;
    if (resto == 0)
        return texto;
    texto += ",";
    for (int casas = 0; casas < 3 && resto != 0; ++casas) {
        resto *= 10;
        texto += static_cast<char>('0' + static_cast<int>(resto / den));
        resto %= den;
    }
    return resto == 0 ? texto : texto + "…";
}

// "= 2.737/18 = 152,055… → 152 dias (art. 11 CP)", or "= 240 dias" when whole; then the
// pena in years, months and days.
std::string Resultado(TInteiroLongo num, TInteiroLongo den, std::int64_t piso) {
    const TInteiroLongo mdc = Mdc(num, den);
    if (mdc > 1) {
        num /= mdc;
        den /= mdc;
    }
    std::string texto = " = ";
    if (den != 1)
        texto += Grande(num) + "/" + Grande(den) + " = " + Decimal(num, den) + " → " + Dias(piso) +
                 " (art. 11 CP)";
    else
        texto += Dias(piso);
    return piso >= 30 ? texto + " = " + Pena(piso) : texto;
}

std::string Juntos(const std::vector<std::string>& partes, std::string_view separador) {
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i)
        texto += (i > 0 ? std::string(separador) : "") + partes[i];
    return texto;
}

// ---- what the texts read from the case -------------------------------------------------

struct TLeitor {
    const TCasoCabimento& Caso;
    const TResultadoCabimento& R;
    TLeiturasCabimento Leituras;
    bool Contravencoes = true, Culposos = true, MariaDaPenha = false, MultaZerada = false;
    std::int64_t Aplicada = 0; // the pena aplicada, with a sentença
};

TLeitor Leitor(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    TLeitor l{caso, r, LeiturasValidas(caso.Leituras)};
    for (const TCrimeImputado& c : caso.Crimes) {
        l.Contravencoes = l.Contravencoes && c.Contravencao;
        l.Culposos = l.Culposos && c.Culposo;
        l.MariaDaPenha = l.MariaDaPenha || c.MariaDaPenha;
        l.MultaZerada =
            l.MultaZerada || MultaContaComoZero(c, caso.Concurso, l.Leituras.MultaAlternativa);
    }
    if (caso.Sentenca)
        l.Aplicada = DiasDe(caso.Sentenca->Anos, caso.Sentenca->Meses, caso.Sentenca->Dias);
    return l;
}

int ValorDaLeitura(const TLeiturasCabimento& l, TLeitura leitura) {
    switch (leitura) {
    case TLeitura::Fracao:
        return l.Fracao == TFracaoNoConcurso::PeloNumeroDeCrimes;
    case TLeitura::Juizado:
        return l.Juizado == TJuizadoNoConcurso::CadaInfracao;
    case TLeitura::Aumentos:
        return l.Aumentos == TCausasDeAumento::SoAMaior;
    case TLeitura::MultaAlternativa:
        return l.MultaAlternativa == TMultaAlternativaNoConcurso::TambemNoConcurso;
    }
    return 0;
}

bool CadaInfracao(const TLeitor& l) {
    return l.Leituras.Juizado == TJuizadoNoConcurso::CadaInfracao && l.R.NumeroDeCrimes > 1;
}

// ---- the verdicts ------------------------------------------------------------------------

// Enunciado 120 FONAJE: the rows whose own máxima passes 2 anos ("crime 1: 3 anos").
std::string CrimesAcimaDeDoisAnos(const TLeitor& l, bool transacao) {
    std::vector<std::string> acima;
    for (std::size_t i = 0; i < l.Caso.Crimes.size(); ++i) {
        const TCrimeImputado& c = l.Caso.Crimes[i];
        const bool zero =
            transacao && MultaContaComoZero(c, l.Caso.Concurso, l.Leituras.MultaAlternativa);
        const std::int64_t maxima = zero ? 0 : l.R.Penas[i].Maxima;
        if (!c.Contravencao && maxima > DoisAnos)
            acima.push_back("crime " + std::to_string(i + 1) + ", " + Pena(maxima));
    }
    return Juntos(acima, "; ");
}

// The number behind an arithmetic reason: ": 5 anos e 4 meses".
std::string ValorDoMotivo(const TLeitor& l, TMedida m, TMotivoCabimento motivo) {
    using enum TMotivoCabimento;
    switch (motivo) {
    case PenaMaximaAcimaDeDoisAnos:
        if (CadaInfracao(l))
            return ": " + CrimesAcimaDeDoisAnos(l, m == TMedida::Transacao);
        return ": " + Pena(m == TMedida::Transacao ? l.R.MaximaTransacao : l.R.Maxima);
    case PenaMinimaDeQuatroAnosOuMais:
    case PenaMinimaAcimaDeUmAno:
    case PenaMinimaAcimaDeUmAnoNoConcurso:
        return ": " + Pena(l.R.Minima);
    case PenaAcimaDeQuatroAnos:
        return ": " + Pena(l.Aplicada);
    default:
        return "";
    }
}

std::string ComZero(const TLeitor& l, std::string texto) {
    return l.MultaZerada ? texto + ", a multa alternativa contada como zero" : texto;
}

// Why a measure cabe em tese, by its numbers: "pena mínima 8 meses < 4 anos".
std::string Fundamento(const TLeitor& l, TMedida m) {
    switch (m) {
    case TMedida::Juizado:
    case TMedida::Transacao: {
        if (l.Contravencoes)
            return "contravenção penal";
        if (CadaInfracao(l))
            return "cada infração com pena máxima até 2 anos, Enunciado 120 FONAJE";
        if (m == TMedida::Juizado)
            return "pena máxima " + Pena(l.R.Maxima) + " ≤ 2 anos";
        return ComZero(l, "pena máxima " + Pena(l.R.MaximaTransacao) + " ≤ 2 anos");
    }
    case TMedida::Anpp:
        return ComZero(l, "pena mínima " + Pena(l.R.Minima) + " < 4 anos");
    case TMedida::SursisProcessual:
        return ComZero(l, "pena mínima " + Pena(l.R.Minima) + " ≤ 1 ano");
    case TMedida::Substituicao:
        if (l.Culposos)
            return "crime culposo, qualquer que seja a pena";
        return "pena aplicada " + Pena(l.Aplicada) + " ≤ 4 anos";
    default:
        return "pena aplicada " + Pena(l.Aplicada) +
               (l.Aplicada <= DoisAnos ? " ≤ 2 anos" : " ≤ 4 anos");
    }
}

std::vector<std::string> NotasDoSursis(const TLeitor& l) {
    std::vector<std::string> notas;
    if (l.R.PeriodoDeProvaDe == 1)
        notas.emplace_back(NotaPeriodoContravencao);
    else if (l.R.PeriodoDeProvaDe == 2)
        notas.emplace_back(NotaPeriodoSursis);
    else
        notas.emplace_back(NotaPeriodoSursisEspecial);
    using enum TReincidenciaCabimento;
    const bool dolosa = l.Caso.Reincidencia == Dolosa || l.Caso.Reincidencia == DolosaMesmoCrime;
    if (dolosa && l.Caso.CondenacaoAnteriorSoAMulta)
        notas.emplace_back(NotaSoAMulta);
    return notas;
}

// The notes that follow from an answer that cabe em tese.
std::vector<std::string> Notas(const TLeitor& l, TMedida m) {
    std::vector<std::string> notas;
    switch (m) {
    case TMedida::Anpp:
        if (l.R.Minima > 0)
            notas.push_back(std::string(NotaPrestacaoDe) + Pena(l.R.PrestacaoDeServicosDe) + " a " +
                            Pena(l.R.PrestacaoDeServicosAte) + std::string(NotaPrestacaoFim));
        break;
    case TMedida::SursisProcessual:
        notas.emplace_back(NotaPeriodoSuspensao);
        break;
    case TMedida::Substituicao:
        notas.emplace_back(l.Aplicada <= UmAno ? NotaSubstituicaoAteUmAno
                                               : NotaSubstituicaoAcimaDeUmAno);
        if (l.MariaDaPenha)
            notas.emplace_back(NotaMariaDaPenha);
        if (l.Aplicada <= SeisMeses)
            notas.emplace_back(NotaPrestacaoSeisMeses);
        break;
    case TMedida::Sursis:
        return NotasDoSursis(l);
    default:
        break;
    }
    return notas;
}

std::vector<std::string> Requisitos(TMedida m) {
    std::vector<std::string> linhas;
    for (const std::string_view requisito : RequisitosSubjetivos(m))
        linhas.push_back("  Requisito subjetivo, não avaliado: " + std::string(requisito));
    return linhas;
}

// "Acordo de não persecução penal (art. 28-A CPP): cabe em tese (pena mínima 8 meses < 4
// anos); depende de: …", then its notes and its requirements; or "…: não cabe: …".
std::vector<std::string> LinhasDoVeredito(const TLeitor& l, TMedida m, const TVeredito& v) {
    std::string linha = std::string(NomeDaMedida(m)) + ": ";
    if (v.Cabimento == TCabimento::NaoCabe) {
        std::vector<std::string> motivos;
        for (const TMotivoCabimento motivo : v.Motivos)
            motivos.push_back(std::string(TextoDoMotivo(motivo)) + ValorDoMotivo(l, m, motivo));
        return {linha + "não cabe: " + Juntos(motivos, "; ")};
    }
    linha += "cabe em tese (" + Fundamento(l, m) + ")";
    std::vector<std::string> condicoes;
    for (const TCondicaoCabimento c : v.Condicoes)
        condicoes.emplace_back(TextoDaCondicao(c));
    if (!condicoes.empty())
        linha += "; depende de: " + Juntos(condicoes, "; ");
    std::vector<std::string> linhas{linha};
    for (const std::string& nota : Notas(l, m))
        linhas.push_back("  " + nota);
    for (std::string& requisito : Requisitos(m))
        linhas.push_back(std::move(requisito));
    return linhas;
}

const TVeredito& VereditoDe(const TResultadoCabimento& r, TMedida m) {
    switch (m) {
    case TMedida::Juizado:
        return r.Juizado;
    case TMedida::Transacao:
        return r.Transacao;
    case TMedida::Anpp:
        return r.Anpp;
    case TMedida::SursisProcessual:
        return r.SursisProcessual;
    case TMedida::Substituicao:
        return r.Substituicao;
    default:
        return r.Sursis;
    }
}

std::string_view NomeDoRegime(TRegime regime) {
    switch (regime) {
    case TRegime::Fechado:
        return "fechado";
    case TRegime::Semiaberto:
        return "semiaberto";
    default:
        return "aberto";
    }
}

std::string_view Especie(TEspecie e) {
    switch (e) {
    case TEspecie::Reclusao:
        return "reclusão";
    case TEspecie::Detencao:
        return "detenção";
    default:
        return "prisão simples";
    }
}

// "Regime inicial (…): semiaberto (pena considerada 5 anos = 5 anos e 4 meses − 120 dias de
// detração, reclusão)", and the regime's requirement, always listed.
std::vector<std::string> LinhasDoRegime(const TLeitor& l) {
    const TRegimeInicial& regime = l.R.Regime;
    const TSentenca& s = *l.Caso.Sentenca;
    std::string linha =
        std::string(NomeDaMedida(TMedida::Regime)) + ": " +
        std::string(regime.SemiabertoSeFavoraveis ? RegimeSumula269 : NomeDoRegime(regime.Regime)) +
        " (pena considerada " + Pena(regime.PenaConsiderada);
    if (s.Detracao > 0)
        linha += " = " + Pena(l.Aplicada) + " − " + Dias(s.Detracao) + " de detração";
    linha += ", " + std::string(Especie(s.Especie));
    if (l.Caso.Reincidencia != TReincidenciaCabimento::Nenhuma)
        linha += ", reincidente";
    std::vector<std::string> linhas{linha + ")"};
    for (std::string& requisito : Requisitos(TMedida::Regime))
        linhas.push_back(std::move(requisito));
    return linhas;
}

void Acrescenta(std::vector<std::string>& linhas, std::vector<std::string> mais) {
    for (std::string& linha : mais)
        linhas.push_back(std::move(linha));
}

std::vector<std::string> LinhasDaSentenca(const TLeitor& l) {
    const TSentenca& s = *l.Caso.Sentenca;
    std::string cabeca =
        "Sentença: pena aplicada " + Pena(l.Aplicada) + ", " + std::string(Especie(s.Especie));
    if (s.Detracao > 0)
        cabeca += "; detração de " + Dias(s.Detracao);
    std::vector<std::string> linhas{cabeca};
    Acrescenta(linhas, LinhasDoVeredito(l, TMedida::Substituicao, l.R.Substituicao));
    Acrescenta(linhas, LinhasDoVeredito(l, TMedida::Sursis, l.R.Sursis));
    Acrescenta(linhas, LinhasDoRegime(l));
    return linhas;
}

std::string_view Cabimento(TCabimento c) {
    return c == TCabimento::CabeEmTese ? "cabe em tese" : "não cabe";
}

// One line per reading that flips a verdict: "Com a outra leitura de \"Juizado no
// concurso\", cada infração isoladamente (…): Juizado …: cabe em tese; Transação …".
std::vector<std::string> LinhasDasLeituras(const TLeitor& l) {
    std::vector<std::string> linhas;
    for (const TLeitura leitura : Leituras) {
        std::vector<std::string> mudancas;
        for (const TOutraLeitura& o : l.R.OutrasLeituras)
            if (o.Leitura == leitura)
                mudancas.push_back(std::string(NomeDaMedida(o.Medida)) + ": " +
                                   std::string(Cabimento(o.Cabimento)));
        if (mudancas.empty())
            continue;
        const int outra = 1 - ValorDaLeitura(l.Leituras, leitura);
        linhas.push_back("Com a outra leitura de \"" + std::string(NomeDaLeitura(leitura)) +
                         "\", " + std::string(RotuloDaLeitura(leitura, outra)) + ": " +
                         Juntos(mudancas, "; "));
    }
    if (linhas.empty())
        linhas.emplace_back("Nenhuma outra leitura mudaria as medidas anteriores à sentença.");
    return linhas;
}

std::string Crimes(int n) {
    return TextoNumero(n) + (n == 1 ? " crime" : " crimes");
}

std::string LinhaDasPenas(const TLeitor& l) {
    std::string linha = std::string(RotuloDoConcurso(l.Caso.Concurso));
    if (l.Caso.Concurso != TConcurso::Nenhum)
        linha += ", " + Crimes(l.R.NumeroDeCrimes);
    linha += ": pena mínima " + Pena(l.R.Minima) + "; pena máxima " + Pena(l.R.Maxima);
    if (l.MultaZerada)
        linha += "; pena máxima para a transação " + Pena(l.R.MaximaTransacao) +
                 " (a pena privativa cominada alternativamente à multa conta como zero)";
    return linha;
}

std::vector<std::string> LinhasDasMedidas(const TLeitor& l) {
    std::vector<std::string> linhas;
    for (const TMedida m : AntesDaSentenca)
        Acrescenta(linhas, LinhasDoVeredito(l, m, VereditoDe(l.R, m)));
    if (l.R.ComSentenca)
        Acrescenta(linhas, LinhasDaSentenca(l));
    Acrescenta(linhas, LinhasDasLeituras(l));
    return linhas;
}

// ---- the memória's arithmetic ---------------------------------------------------------------

std::string DescricaoDoFator(const TFator& f) {
    switch (f.Origem) {
    case TOrigemFator::Aumento:
        return "aumento de " + Fracao(f.Fracao);
    case TOrigemFator::Diminuicao:
        return "diminuição de " + Fracao(f.Fracao);
    default:
        return "tentativa, diminuição de " + Fracao(f.Fracao);
    }
}

// "720 dias × 7/6 (aumento de 1/6) × 1/3 (tentativa, diminuição de 2/3) = 280 dias = 9
// meses e 10 dias".
std::string Cascata(std::int64_t dias, const std::vector<TFator>& fatores, std::int64_t piso) {
    std::string texto = Dias(dias);
    for (const TFator& f : fatores)
        texto += " × " + Fracao(f.Num, f.Den) + " (" + DescricaoDoFator(f) + ")";
    if (fatores.empty())
        return dias >= 30 ? texto + " = " + Pena(dias) : texto;
    const TProdutoExato p = Produto(dias, fatores);
    return texto + Resultado(p.Num, p.Den, piso);
}

std::string Marcas(const TCrimeImputado& c) {
    std::vector<std::string> marcas;
    const std::pair<bool, const char*> todas[] = {
        {c.Tentativa, "tentativa"},
        {c.Violencia, "violência ou grave ameaça à pessoa"},
        {c.Culposo, "culposo"},
        {c.MultaAlternativa, "cominada alternativamente à multa"},
        {c.Contravencao, "contravenção penal"},
        {c.MariaDaPenha, "violência doméstica e familiar contra a mulher"},
        {c.ViolenciaDomesticaOuGenero && !c.MariaDaPenha,
         "violência doméstica ou familiar, ou contra a mulher por razões da condição do sexo "
         "feminino"},
    };
    for (const auto& [marcada, texto] : todas)
        if (marcada)
            marcas.emplace_back(texto);
    if (c.Quantidade > 1)
        marcas.push_back(TextoNumero(c.Quantidade) + " vezes");
    return marcas.empty() ? "" : "; " + Juntos(marcas, "; ");
}

int Aumentos(const TCrimeImputado& c) {
    return static_cast<int>(std::count_if(c.Causas.begin(), c.Causas.end(), [](const TCausa& k) {
        return k.Tipo == TTipoCausa::Aumento;
    }));
}

std::vector<std::string> LinhasDoCrime(const TLeitor& l, std::size_t i) {
    const TCrimeImputado& c = l.Caso.Crimes[i];
    const std::int64_t minima = DiasDe(c.MinAnos, c.MinMeses, c.MinDias);
    const std::int64_t maxima = DiasDe(c.MaxAnos, c.MaxMeses, c.MaxDias);
    const std::string nome = "Crime " + std::to_string(i + 1);
    std::vector<std::string> linhas{nome + ": pena cominada de " + Pena(minima) + " a " +
                                    Pena(maxima) + Marcas(c)};
    std::string linhaMinima =
        "  Pena mínima: " +
        Cascata(minima, FatoresDaMinima(c, l.Leituras.Aumentos), l.R.Penas[i].Minima);
    if (l.Leituras.Aumentos == TCausasDeAumento::SoAMaior && Aumentos(c) > 1)
        linhaMinima += " (só o maior aumento, art. 68, parágrafo único, CP)";
    linhas.push_back(linhaMinima);
    linhas.push_back("  Pena máxima: " + Cascata(maxima, FatoresDaMaxima(c), l.R.Penas[i].Maxima));
    if (MultaContaComoZero(c, l.Caso.Concurso, l.Leituras.MultaAlternativa))
        linhas.emplace_back("  Cominada alternativamente à multa: conta como zero na pena mínima e "
                            "na pena máxima da transação");
    return linhas;
}

// "240 + 280 × 2 = 800 dias (art. 69 CP)".
std::string Soma(const std::vector<std::int64_t>& valores, const std::vector<int>& quantidades,
                 std::int64_t soma) {
    std::vector<std::string> parcelas;
    for (std::size_t i = 0; i < valores.size(); ++i)
        parcelas.push_back(TextoNumero(valores[i]) +
                           (quantidades[i] > 1 ? " × " + TextoNumero(quantidades[i]) : ""));
    return Juntos(parcelas, " + ") + " = " + Dias(soma);
}

// The exasperação of the formal or the continuado, floored, and the cap by the sum.
std::string Exasperacao(TConcurso concurso, TFracao f, const TConcursoCalculado& c,
                        std::string soma) {
    std::string texto = "a mais grave, " + Dias(c.Grave) + " × " + Fracao(f.Den + f.Num, f.Den) +
                        " (aumento de " + Fracao(f) + ")" +
                        Resultado(TInteiroLongo{c.Grave} * (f.Den + f.Num), f.Den, c.Exasperada);
    texto += "; soma " + soma;
    if (c.Exasperada > c.Soma)
        texto += std::string("; limitada à soma (art. 70, parágrafo único, CP") +
                 (concurso == TConcurso::Continuado ? ", por analogia)" : ")") + " = " +
                 Dias(c.Total);
    return texto;
}

std::string LinhaDoConcurso(const TCasoCabimento& caso, std::string_view lado, TFracao f,
                            const TConcursoCalculado& c, const std::vector<std::int64_t>& valores,
                            const std::vector<int>& quantidades) {
    const std::string soma = Soma(valores, quantidades, c.Soma);
    std::string texto = "  " + std::string(lado) + ": ";
    const bool exasperacao =
        caso.Concurso == TConcurso::Formal || caso.Concurso == TConcurso::Continuado;
    if (exasperacao)
        texto += Exasperacao(caso.Concurso, f, c, soma);
    else
        texto += soma;
    // The total in anos, meses and dias goes right after its days: after the sum, or after the
    // cap by the sum. An exasperação within the sum has it already, after its own days; put
    // after the sum's days, it would read as the sum's.
    const bool terminaNoTotal = !exasperacao || c.Exasperada > c.Soma;
    return terminaNoTotal && c.Total >= 30 ? texto + " = " + Pena(c.Total) : texto;
}

// The crime único's penas are its row's, the multa alternativa zeroed.
std::string LinhaDoCrimeUnico(const TLeitor& l) {
    std::string linha = std::string(RotuloDoConcurso(TConcurso::Nenhum)) + ": pena mínima " +
                        Dias(l.R.Minima) + "; pena máxima " + Dias(l.R.Maxima);
    if (l.MultaZerada)
        linha += "; pena máxima para a transação " + Dias(l.R.MaximaTransacao);
    return linha;
}

std::vector<std::string> LinhasDoConcurso(const TLeitor& l) {
    const TCasoCabimento& caso = l.Caso;
    if (caso.Concurso == TConcurso::Nenhum)
        return {LinhaDoCrimeUnico(l)};
    const TTotais t = Totais(caso, l.Leituras);
    std::vector<int> quantidades;
    for (const TCrimeImputado& c : caso.Crimes)
        quantidades.push_back(c.Quantidade);
    const int n = l.R.NumeroDeCrimes;
    std::vector<std::string> linhas{std::string(RotuloDoConcurso(caso.Concurso)) + ", " +
                                    Crimes(n)};
    const TFracao naMinima = FracaoDoConcurso(caso.Concurso, true, n, l.Leituras.Fracao);
    const TFracao naMaxima = FracaoDoConcurso(caso.Concurso, false, n, l.Leituras.Fracao);
    linhas.push_back(
        LinhaDoConcurso(caso, "Pena mínima", naMinima, t.Minima, t.Minimas, quantidades));
    linhas.push_back(
        LinhaDoConcurso(caso, "Pena máxima", naMaxima, t.Maxima, t.Maximas, quantidades));
    if (l.MultaZerada)
        linhas.push_back(LinhaDoConcurso(caso, "Pena máxima para a transação", naMaxima,
                                         t.MaximaTransacao, t.MaximasTransacao, quantidades));
    return linhas;
}

std::vector<std::string> LinhasDasLeiturasUsadas(const TLeitor& l) {
    std::vector<std::string> linhas;
    for (const TLeitura leitura : Leituras)
        linhas.push_back(
            "Leitura: " + std::string(NomeDaLeitura(leitura)) + ": " +
            std::string(RotuloDaLeitura(leitura, ValorDaLeitura(l.Leituras, leitura))));
    return linhas;
}

// An answer is read with the case it was calculated for; a refusal is its message alone.
bool Legivel(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    return r.Sucesso && r.Penas.size() == caso.Crimes.size() &&
           r.ComSentenca == caso.Sentenca.has_value();
}

} // namespace

std::vector<std::string> LinhasCabimento(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    if (!Legivel(caso, r))
        return {r.Erro};
    const TLeitor l = Leitor(caso, r);
    std::vector<std::string> linhas{LinhaDasPenas(l)};
    Acrescenta(linhas, LinhasDasMedidas(l));
    linhas.emplace_back(AvisoLeisEspeciais);
    return linhas;
}

std::vector<std::string> DetalhesCabimento(const TCasoCabimento& caso,
                                           const TResultadoCabimento& r) {
    if (!Legivel(caso, r))
        return {r.Erro};
    const TLeitor l = Leitor(caso, r);
    std::vector<std::string> linhas = LinhasDasLeiturasUsadas(l);
    for (std::size_t i = 0; i < caso.Crimes.size(); ++i)
        Acrescenta(linhas, LinhasDoCrime(l, i));
    Acrescenta(linhas, LinhasDoConcurso(l));
    Acrescenta(linhas, LinhasDasMedidas(l));
    return linhas;
}

} // namespace vereda
