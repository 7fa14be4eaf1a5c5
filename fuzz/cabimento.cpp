// CalculaCabimento and its texts over arbitrary cases: penas, fractions, quantidades and
// enums beyond their ranges, rows beyond twenty. Nothing may escape or crash; a refusal names
// its field (and its row for a row's field) and is its message alone; an answer keeps the
// order of the penas (mínima <= máxima per row and in total, the transação's máxima within the
// Juizado's), a verdict has reasons exactly when it does not apply, the prestação and the
// regime follow from the numbers, and OutrasLeituras is what each reading flipped gives.

#include <algorithm>
#include <cstdint>
#include <exception>

#include "cabimento/cabimento.h"
#include "propriedade.h"

using namespace vereda;

namespace {

// Mostly in range, sometimes any int.
int Campo(FuzzedDataProvider& d, int de, int ate) {
    return d.ConsumeIntegralInRange(0, 15) == 0 ? d.ConsumeIntegral<int>()
                                                : d.ConsumeIntegralInRange(de, ate);
}

TFracao Fracao(FuzzedDataProvider& d) {
    if (d.ConsumeIntegralInRange(0, 7) == 0)
        return {d.ConsumeIntegral<int>(), d.ConsumeIntegral<int>()};
    const int den = d.ConsumeIntegralInRange(1, 999);
    return {d.ConsumeIntegralInRange(1, 3 * den), den};
}

template <class E> E Enum(FuzzedDataProvider& d, int ultimo) {
    return static_cast<E>(d.ConsumeIntegralInRange(-1, ultimo + 1));
}

TCrimeImputado Crime(FuzzedDataProvider& d) {
    TCrimeImputado c;
    c.MinAnos = Campo(d, 0, 20);
    c.MinMeses = Campo(d, 0, 11);
    c.MinDias = Campo(d, 0, 29);
    c.MaxAnos = Campo(d, c.MinAnos < 0 || c.MinAnos > 999 ? 0 : c.MinAnos, 999);
    c.MaxMeses = Campo(d, 0, 11);
    c.MaxDias = Campo(d, 0, 29);
    for (int n = d.ConsumeIntegralInRange(0, 7); n > 0; --n)
        c.Causas.push_back({Enum<TTipoCausa>(d, 1), Fracao(d), Fracao(d)});
    const auto marcas = d.ConsumeIntegral<std::uint8_t>();
    c.Tentativa = marcas & 1;
    c.Violencia = marcas & 2;
    c.Culposo = marcas & 4;
    c.MultaAlternativa = marcas & 8;
    c.Contravencao = marcas & 16;
    c.MariaDaPenha = marcas & 32;
    c.ViolenciaDomesticaOuGenero = marcas & 64;
    c.Quantidade = d.ConsumeBool() ? 1 : Campo(d, 1, 999);
    return c;
}

TCasoCabimento Caso(FuzzedDataProvider& d) {
    TCasoCabimento caso;
    for (int n = d.ConsumeIntegralInRange(0, 22); n > 0; --n)
        caso.Crimes.push_back(Crime(d));
    caso.Concurso = Enum<TConcurso>(d, 3);
    caso.Reincidencia = Enum<TReincidenciaCabimento>(d, 3);
    caso.CondenacaoAnteriorSoAMulta = d.ConsumeBool();
    if (d.ConsumeBool()) {
        TSentenca s;
        s.Anos = Campo(d, 0, 30);
        s.Meses = Campo(d, 0, 11);
        s.Dias = Campo(d, 0, 29);
        s.Especie = Enum<TEspecie>(d, 2);
        s.Detracao = d.ConsumeBool() ? 0 : d.ConsumeIntegralInRange<std::int64_t>(-2, 100001);
        caso.Sentenca = s;
    }
    caso.Leituras.Fracao = Enum<TFracaoNoConcurso>(d, 1);
    caso.Leituras.Juizado = Enum<TJuizadoNoConcurso>(d, 1);
    caso.Leituras.Aumentos = Enum<TCausasDeAumento>(d, 1);
    caso.Leituras.MultaAlternativa = Enum<TMultaAlternativaNoConcurso>(d, 1);
    return caso;
}

void ConfereRecusa(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    using enum TCampoCabimento;
    CONFERE(!r.Erro.empty() && r.Campo != Nenhum);
    const bool daLinha = r.Campo == CrimeMinima || r.Campo == CrimeMaxima ||
                         r.Campo == CrimeCausa || r.Campo == CrimeTentativa ||
                         r.Campo == CrimeQuantidade;
    CONFERE(daLinha ? r.Indice >= 0 && r.Indice < static_cast<int>(caso.Crimes.size())
                    : r.Indice == -1);
    const auto linhas = LinhasCabimento(caso, r);
    CONFERE(linhas.size() == 1 && linhas[0] == r.Erro);
}

void ConfereVeredito(const TVeredito& v) {
    CONFERE(v.Motivos.empty() == (v.Cabimento == TCabimento::CabeEmTese));
    CONFERE(v.Cabimento == TCabimento::CabeEmTese || v.Condicoes.empty());
    CONFERE(std::is_sorted(v.Motivos.begin(), v.Motivos.end()));
    CONFERE(std::is_sorted(v.Condicoes.begin(), v.Condicoes.end()));
}

const TVeredito& Veredito(const TResultadoCabimento& r, int medida) {
    const TVeredito* v[] = {&r.Juizado, &r.Transacao, &r.Anpp, &r.SursisProcessual};
    return *v[medida];
}

// Each reading flipped alone (a value outside its enum counts as the default).
void ConfereLeituras(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    std::size_t k = 0;
    for (int leitura = 0; leitura < 4; ++leitura) {
        TCasoCabimento outro = caso;
        TLeiturasCabimento& l = outro.Leituras;
        const auto vira = [](auto& valor) {
            valor = static_cast<std::remove_reference_t<decltype(valor)>>(
                static_cast<int>(valor) == 1 ? 0 : 1);
        };
        if (leitura == 0)
            vira(l.Fracao);
        else if (leitura == 1)
            vira(l.Juizado);
        else if (leitura == 2)
            vira(l.Aumentos);
        else
            vira(l.MultaAlternativa);
        const TResultadoCabimento o = CalculaCabimento(outro);
        CONFERE(o.Sucesso && o.Maxima == r.Maxima);
        for (int medida = 0; medida < 4; ++medida) {
            if (Veredito(o, medida).Cabimento == Veredito(r, medida).Cabimento)
                continue;
            CONFERE(k < r.OutrasLeituras.size());
            const TOutraLeitura& esperada = r.OutrasLeituras[k++];
            CONFERE(static_cast<int>(esperada.Leitura) == leitura &&
                    static_cast<int>(esperada.Medida) == medida &&
                    esperada.Cabimento == Veredito(o, medida).Cabimento);
        }
    }
    CONFERE(k == r.OutrasLeituras.size());
}

void ConfereSentenca(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    CONFERE(r.ComSentenca == caso.Sentenca.has_value());
    if (!caso.Sentenca)
        return;
    const TSentenca& s = *caso.Sentenca;
    const std::int64_t pena = 360LL * s.Anos + 30LL * s.Meses + s.Dias;
    CONFERE(pena >= 1 && pena <= r.Maxima && s.Detracao >= 0 && s.Detracao <= pena);
    CONFERE(r.Regime.PenaConsiderada == pena - s.Detracao);
    CONFERE(s.Especie == TEspecie::Reclusao || r.Regime.Regime != TRegime::Fechado);
    CONFERE(!r.Regime.SemiabertoSeFavoraveis || r.Regime.Regime == TRegime::Fechado);
    ConfereVeredito(r.Substituicao);
    ConfereVeredito(r.Sursis);
    const bool cabe = r.Sursis.Cabimento == TCabimento::CabeEmTese;
    CONFERE(cabe == (r.PeriodoDeProvaDe > 0));
    CONFERE(r.PeriodoDeProvaAte == (cabe ? r.PeriodoDeProvaDe + 2 : 0));
}

void ConfereResposta(const TCasoCabimento& caso, const TResultadoCabimento& r) {
    CONFERE(r.Erro.empty() && r.Campo == TCampoCabimento::Nenhum && r.Indice == -1);
    CONFERE(r.Penas.size() == caso.Crimes.size());
    for (const TPenaDoCrime& p : r.Penas)
        CONFERE(p.Minima >= 0 && p.Minima <= p.Maxima);
    CONFERE(r.Minima >= 0 && r.Minima <= r.Maxima);
    CONFERE(r.MaximaTransacao >= 0 && r.MaximaTransacao <= r.Maxima);
    for (int medida = 0; medida < 4; ++medida)
        ConfereVeredito(Veredito(r, medida));
    const bool anpp = r.Anpp.Cabimento == TCabimento::CabeEmTese && r.Minima > 0;
    CONFERE(r.PrestacaoDeServicosDe == (anpp ? r.Minima / 3 : 0));
    CONFERE(r.PrestacaoDeServicosAte == (anpp ? 2 * r.Minima / 3 : 0));
    ConfereSentenca(caso, r);
    ConfereLeituras(caso, r);
    const auto linhas = LinhasCabimento(caso, r);
    CONFERE(linhas.size() > 4);
    CONFERE(!DetalhesCabimento(caso, r).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider provedor(dados, tamanho);
    try {
        const TCasoCabimento caso = Caso(provedor);
        const TResultadoCabimento r = CalculaCabimento(caso);
        if (r.Sucesso)
            ConfereResposta(caso, r);
        else
            ConfereRecusa(caso, r);
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "exceção: %s\n", erro.what());
        CONFERE(false);
    }
    return 0;
}
