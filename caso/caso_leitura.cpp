// The reader. A file may come from anywhere, so every value is checked for its type and range
// and every object for keys it does not know; the first fault stops the reading with a
// message that names the field by its path in the file ("janelas.execucao.eventos[2].data").
#include "caso.h"
#include "caso_nomes.h"
#include "execucao/execucao_texto.h"
#include "limites_caso.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace vereda {
namespace {

using Json = nlohmann::json;

// A refusal found deep in the reading; caught in LeCaso, never leaves it.
struct TRecusaCaso {
    std::string Mensagem;
};

[[noreturn]] void Recusa(const std::string& onde, const std::string& o_que) {
    throw TRecusaCaso{"Em " + onde + ": " + o_que};
}

// An object whose keys are read one by one; Fim refuses any key that was not asked for.
class TObjeto {
public:
    TObjeto(const Json& j, std::string caminho) : j_(j), caminho_(std::move(caminho)) {
        if (!j_.is_object())
            Recusa(Caminho(), "era esperado um objeto.");
    }
    const std::string& Caminho() const { return caminho_.empty() ? raiz_ : caminho_; }
    std::string De(std::string_view chave) const {
        return caminho_.empty() ? std::string(chave) : caminho_ + "." + std::string(chave);
    }
    // Absent and null both mean a field left empty.
    const Json* Opcional(std::string_view chave) {
        lidas_.emplace(chave);
        const auto i = j_.find(std::string(chave));
        return i == j_.end() || i->is_null() ? nullptr : &*i;
    }
    const Json& Obrigatorio(std::string_view chave) {
        const Json* v = Opcional(chave);
        if (!v)
            Recusa(Caminho(), "falta o campo \"" + std::string(chave) + "\".");
        return *v;
    }
    void Fim() const {
        for (const auto& [chave, valor] : j_.items())
            if (!lidas_.count(chave))
                Recusa(Caminho(), "campo desconhecido \"" + chave + "\".");
    }

private:
    const Json& j_;
    std::string caminho_;
    std::string raiz_ = "raiz do arquivo";
    std::set<std::string, std::less<>> lidas_;
};

long long Inteiro(const Json& v, const std::string& onde, long long minimo, long long maximo) {
    if (!v.is_number_integer())
        Recusa(onde, "era esperado um número inteiro.");
    // A number past the signed range is read as unsigned, and is out of every range here.
    const bool enorme = v.is_number_unsigned() &&
                        v.get<unsigned long long>() > std::numeric_limits<long long>::max();
    if (enorme || v.get<long long>() < minimo || v.get<long long>() > maximo)
        Recusa(onde, "o valor " + v.dump() + " está fora do intervalo de " +
                         std::to_string(minimo) + " a " + std::to_string(maximo) + ".");
    return v.get<long long>();
}

int Int(TObjeto& o, std::string_view chave, int minimo, int maximo) {
    return static_cast<int>(Inteiro(o.Obrigatorio(chave), o.De(chave), minimo, maximo));
}

std::optional<int> IntOpcional(TObjeto& o, std::string_view chave, int minimo, int maximo) {
    const Json* v = o.Opcional(chave);
    if (!v)
        return std::nullopt;
    return static_cast<int>(Inteiro(*v, o.De(chave), minimo, maximo));
}

bool Booleano(TObjeto& o, std::string_view chave) {
    const Json& v = o.Obrigatorio(chave);
    if (!v.is_boolean())
        Recusa(o.De(chave), "era esperado true ou false.");
    return v.get<bool>();
}

// The text's length as a window's field counts it (limites_caso.h): UTF-16 units. The parser
// let through valid UTF-8 only, so each byte that starts a character counts one, and the
// four-byte ones, beyond the Basic Multilingual Plane, two.
std::size_t UnidadesUtf16(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        n += (b & 0xC0u) == 0x80u ? 0 : (b >= 0xF0u ? 2 : 1);
    }
    return n;
}

std::string Texto(const Json& v, const std::string& onde, std::size_t maximo) {
    if (!v.is_string())
        Recusa(onde, "era esperado um texto.");
    const std::string& s = v.get_ref<const std::string&>();
    if (UnidadesUtf16(s) > maximo)
        Recusa(onde, "o texto passa de " + std::to_string(maximo) + " caracteres.");
    return s;
}

std::string Texto(TObjeto& o, std::string_view chave, std::size_t maximo) {
    return Texto(o.Obrigatorio(chave), o.De(chave), maximo);
}

int Digitos(std::string_view s, std::size_t de, std::size_t n) {
    int valor = 0;
    for (std::size_t i = de; i < de + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        valor = valor * 10 + (s[i] - '0');
    }
    return valor;
}

// "AAAA-MM-DD", a day of 01/01/0001 to 31/12/9999.
TData Data(const Json& v, const std::string& onde) {
    const std::string s = Texto(v, onde, 10);
    const int ano = s.size() == 10 ? Digitos(s, 0, 4) : -1;
    const int mes = s.size() == 10 ? Digitos(s, 5, 2) : -1;
    const int dia = s.size() == 10 ? Digitos(s, 8, 2) : -1;
    if (ano < 0 || mes < 0 || dia < 0 || s[4] != '-' || s[7] != '-')
        Recusa(onde, "a data \"" + s + "\" não está na forma AAAA-MM-DD.");
    const TData data{std::chrono::year{ano}, std::chrono::month{unsigned(mes)},
                     std::chrono::day{unsigned(dia)}};
    if (ano < 1 || !data.ok())
        Recusa(onde, "a data \"" + s + "\" não existe.");
    return data;
}

TData Data(TObjeto& o, std::string_view chave) {
    return Data(o.Obrigatorio(chave), o.De(chave));
}

std::optional<TData> DataOpcional(TObjeto& o, std::string_view chave) {
    const Json* v = o.Opcional(chave);
    if (!v)
        return std::nullopt;
    return Data(*v, o.De(chave));
}

template <class E, std::size_t N>
E Escolha(TObjeto& o, std::string_view chave, const nomes::TTabela<E, N>& tabela) {
    const std::string s = Texto(o, chave, 64);
    for (const auto& [valor, nome] : tabela)
        if (nome == s)
            return valor;
    Recusa(o.De(chave), "valor desconhecido \"" + s + "\".");
}

// An array of at most `maximo` elements, each read by `le(elemento, caminho)`.
template <class F> void Lista(TObjeto& o, std::string_view chave, std::size_t maximo, F le) {
    const Json& v = o.Obrigatorio(chave);
    const std::string onde = o.De(chave);
    if (!v.is_array())
        Recusa(onde, "era esperada uma lista.");
    if (v.size() > maximo)
        Recusa(onde, "há " + std::to_string(v.size()) + " elementos; o máximo é " +
                         std::to_string(maximo) + ".");
    for (std::size_t i = 0; i < v.size(); ++i)
        le(v[i], onde + "[" + std::to_string(i + 1) + "]");
}

TFracao Fracao(TObjeto& pai, std::string_view chave, int maximoNum, int minimo = 1) {
    TObjeto o(pai.Obrigatorio(chave), pai.De(chave));
    TFracao f{Int(o, "num", minimo, maximoNum), Int(o, "den", minimo, MaximoDenominadorCaso)};
    o.Fim();
    return f;
}

TCamposPenaCaso CamposPena(TObjeto& pai, std::string_view chave, bool multa) {
    TObjeto o(pai.Obrigatorio(chave), pai.De(chave));
    TCamposPenaCaso p;
    p.Anos = IntOpcional(o, "anos", 0, MaximoAnosCaso);
    p.Meses = IntOpcional(o, "meses", 0, MaximoMesesCaso);
    p.Dias = IntOpcional(o, "dias", 0, MaximoDiasCaso);
    if (multa)
        p.DiasMulta = IntOpcional(o, "diasMulta", 0, MaximoMultaCaso);
    o.Fim();
    return p;
}

// A pena of three numbers that must all be there (the engine's inputs).
struct TTres {
    int Anos, Meses, Dias;
};
TTres Tres(TObjeto& pai, std::string_view chave) {
    TObjeto o(pai.Obrigatorio(chave), pai.De(chave));
    TTres t{Int(o, "anos", 0, MaximoAnosCaso), Int(o, "meses", 0, MaximoMesesCaso),
            Int(o, "dias", 0, MaximoDiasCaso)};
    o.Fim();
    return t;
}

// A field's text: at most its width, of the characters its mask lets through.
std::string TextoCampo(TObjeto& o, std::string_view chave, std::size_t largura,
                       std::string_view permitidos) {
    std::string s = Texto(o, chave, largura);
    for (char c : s)
        if ((c < '0' || c > '9') && permitidos.find(c) == std::string_view::npos)
            Recusa(o.De(chave), "caractere não permitido no campo: \"" + s + "\".");
    return s;
}

TTextosCalculo Textos(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TTextosCalculo t;
    t.Anos = TextoCampo(o, "anos", 3, " ");
    t.Meses = TextoCampo(o, "meses", 2, " ");
    t.Dias = TextoCampo(o, "dias", 2, " ");
    t.DiasMulta = TextoCampo(o, "diasMulta", 5, " ");
    // The sign's place takes any character (the mask's "c"); the engine reads what it knows.
    t.Operacao = Texto(o, "operacao", MaximoOperacaoCaso);
    o.Fim();
    return t;
}

TRemicaoInformada Remicao(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TRemicaoInformada r;
    r.DiasTrabalhados = Int(o, "diasTrabalhados", 0, MaximoDiasCredito);
    r.HorasEstudo = Int(o, "horasEstudo", 0, MaximoDiasCredito);
    r.ConcluiuEnsino = Booleano(o, "concluiuEnsino");
    r.ObrasLidas = Int(o, "obrasLidas", 0, MaximoObrasLidas);
    o.Fim();
    return r;
}

// ---- windows ------------------------------------------------------------------

TPrincipalCaso Principal(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TPrincipalCaso p;
    p.Campos = Textos(o.Obrigatorio("campos"), o.De("campos"));
    if (const Json* c = o.Opcional("cadeia"))
        p.Cadeia = Textos(*c, o.De("cadeia"));
    o.Fim();
    return p;
}

TCalendarioCaso Calendario(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TCalendarioCaso c;
    c.Inicio = DataOpcional(o, "inicio");
    TObjeto pena(o.Obrigatorio("pena"), o.De("pena"));
    c.Anos = Texto(pena, "anos", MaximoAnosCalendario);
    c.Meses = Texto(pena, "meses", MaximoMesesCalendario);
    c.Dias = Texto(pena, "dias", MaximoDiasCalendario);
    pena.Fim();
    o.Fim();
    return c;
}

TInversoCaso Inverso(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TInversoCaso i{CamposPena(o, "de", true), CamposPena(o, "para", true)};
    o.Fim();
    return i;
}

// The marks the profile's area sets and closes by the natureza (a feminicídio is violent, an
// associação para o tráfico is not; only a hediondo or a feminicídio has a resultado morte,
// and only a reincidente específico in them an earlier one) cannot come otherwise.
void ConfereMarcas(const TPerfilCaso& p, TObjeto& o) {
    const bool comMorte = p.Natureza == TNatureza::Hediondo || p.Natureza == TNatureza::Feminicidio;
    if (p.Natureza == TNatureza::Feminicidio && !p.Violencia)
        Recusa(o.De("violencia"), "o feminicídio é sempre com violência.");
    if (p.Natureza == TNatureza::AssociacaoTrafico && p.Violencia)
        Recusa(o.De("violencia"), "a associação para o tráfico não é com violência.");
    if (p.ResultadoMorte && !comMorte)
        Recusa(o.De("resultadoMorte"),
               "só o hediondo e o feminicídio têm resultado morte nesta natureza.");
    if (p.AnteriorComMorte && !(comMorte && p.Reincidencia == TReincidencia::Especifico))
        Recusa(o.De("anteriorComMorte"),
               "só o reincidente específico em hediondo ou feminicídio tem crime anterior com "
               "resultado morte.");
}

TPerfilCaso Perfil(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TPerfilCaso p;
    if (o.Opcional("natureza"))
        p.Natureza = Escolha(o, "natureza", nomes::Naturezas);
    p.Reincidencia = Escolha(o, "reincidencia", nomes::ReincidenciasPerfil);
    p.Antecedentes = Escolha(o, "antecedentes", nomes::Antecedentes);
    p.DataDoFato = DataOpcional(o, "dataDoFato");
    p.Violencia = Booleano(o, "violencia");
    p.ResultadoMorte = Booleano(o, "resultadoMorte");
    p.AnteriorComMorte = Booleano(o, "anteriorComMorte");
    p.Paragrafo3 = Booleano(o, "paragrafo3");
    ConfereMarcas(p, o);
    o.Fim();
    return p;
}

TCondenacaoCaso Condenacao(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TCondenacaoCaso c;
    c.Pena = CamposPena(o, "pena", false);
    c.Progressao = Fracao(o, "progressao", MaximoDenominadorCaso);
    c.Livramento = Fracao(o, "livramento", MaximoDenominadorCaso);
    c.LivramentoVedado = Booleano(o, "livramentoVedado");
    c.Vedacao = Escolha(o, "vedacao", nomes::Vedacoes);
    // A place in the lists this version shows.
    c.OpcaoProgressao = IntOpcional(o, "opcaoProgressao", 0, int(OpcoesProgressao().size()) - 1);
    c.OpcaoLivramento = IntOpcional(o, "opcaoLivramento", 0, int(OpcoesLivramento().size()) - 1);
    if (const Json* p = o.Opcional("perfil"))
        c.Perfil = Perfil(*p, o.De("perfil"));
    c.ProgressaoAMao = o.Opcional("progressaoAMao") && Booleano(o, "progressaoAMao");
    c.LivramentoAMao = o.Opcional("livramentoAMao") && Booleano(o, "livramentoAMao");
    o.Fim();
    return c;
}

TEventoCaso Evento(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TEventoCaso e;
    e.Tipo = Escolha(o, "tipo", nomes::TiposEvento);
    e.Data = DataOpcional(o, "data");
    e.Recaptura = DataOpcional(o, "recaptura");
    e.RemicaoPerdida = IntOpcional(o, "remicaoPerdida", 0, MaximoDiasCredito);
    o.Fim();
    return e;
}

TExecucaoCaso Execucao(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TExecucaoCaso e;
    e.DataBase = DataOpcional(o, "dataBase");
    e.Detracao = IntOpcional(o, "detracao", 0, MaximoDiasCredito);
    e.Remicao = IntOpcional(o, "remicao", 0, MaximoDiasCredito);
    e.Regime = Escolha(o, "regime", nomes::Regimes);
    // The window offers the two limits of art. 75 CP: 40 anos, or 30 for facts up to
    // 22/01/2020 (before Lei 13.964/2019).
    e.LimiteAnos = Int(o, "limiteAnos", 30, 40);
    if (e.LimiteAnos != 30 && e.LimiteAnos != 40)
        Recusa(o.De("limiteAnos"),
               "o limite é de 40 ou de 30 anos, não de " + std::to_string(e.LimiteAnos) + ".");
    if (o.Opcional("limiteAMao"))
        e.LimiteAMao = Booleano(o, "limiteAMao");
    e.RequisitosProgressao1 = DataOpcional(o, "requisitosProgressao1");
    Lista(o, "condenacoes", MaximoCondenacoesCaso, [&](const Json& c, const std::string& em) {
        e.Condenacoes.push_back(Condenacao(c, em));
    });
    Lista(o, "eventos", MaximoEventosCaso,
          [&](const Json& ev, const std::string& em) { e.Eventos.push_back(Evento(ev, em)); });
    e.Divisao = Escolha(o, "divisao", nomes::Divisoes);
    e.Posicao = DataOpcional(o, "posicaoEm");
    if (const Json* r = o.Opcional("remicaoInformada"))
        e.RemicaoInformada = Remicao(*r, o.De("remicaoInformada"));
    o.Fim();
    return e;
}

TMarcoCaso Marco(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TMarcoCaso m;
    m.Tipo = Escolha(o, "tipo", nomes::TiposMarco);
    m.Data = DataOpcional(o, "data");
    if (m.Tipo == TTipoMarco::Fuga)
        m.Resto = CamposPena(o, "penaRestante", false);
    o.Fim();
    return m;
}

TPrescricaoCaso Prescricao(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TPrescricaoCaso p;
    p.Pena = CamposPena(o, "pena", false);
    p.Pretensao = Escolha(o, "pretensao", nomes::Pretensoes);
    p.Art115 = Booleano(o, "art115");
    p.Reincidente = Booleano(o, "reincidente");
    p.DataDoFato = DataOpcional(o, "dataDoFato");
    p.TermoInicial = DataOpcional(o, "termoInicial");
    Lista(o, "marcos", MaximoMarcosCaso,
          [&](const Json& m, const std::string& em) { p.Marcos.push_back(Marco(m, em)); });
    o.Fim();
    return p;
}

TCausa Causa(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TCausa c;
    c.Tipo = Escolha(o, "tipo", nomes::TiposCausa);
    // As typed in the window, which the engine checks when the user calculates: a file the
    // window wrote with "0/3" or "5000/1" in a causa opens again.
    c.De = Fracao(o, "de", MaximoNumeradorCausa, 0);
    c.Ate = Fracao(o, "ate", MaximoNumeradorCausa, 0);
    o.Fim();
    return c;
}

TCrimeImputado Crime(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TCrimeImputado c;
    const TTres minima = Tres(o, "minima"), maxima = Tres(o, "maxima");
    c.MinAnos = minima.Anos, c.MinMeses = minima.Meses, c.MinDias = minima.Dias;
    c.MaxAnos = maxima.Anos, c.MaxMeses = maxima.Meses, c.MaxDias = maxima.Dias;
    Lista(o, "causas", MaximoCausasCaso,
          [&](const Json& causa, const std::string& em) { c.Causas.push_back(Causa(causa, em)); });
    c.Tentativa = Booleano(o, "tentativa");
    c.Violencia = Booleano(o, "violencia");
    c.Culposo = Booleano(o, "culposo");
    c.MultaAlternativa = Booleano(o, "multaAlternativa");
    c.Contravencao = Booleano(o, "contravencao");
    c.MariaDaPenha = Booleano(o, "mariaDaPenha");
    c.ViolenciaDomesticaOuGenero = Booleano(o, "violenciaDomesticaOuGenero");
    // 0: "quantas vezes" left blank in the window, which the engine refuses there and here.
    c.Quantidade = Int(o, "quantidade", 0, 999);
    o.Fim();
    return c;
}

TSentenca Sentenca(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TSentenca s;
    s.Anos = Int(o, "anos", 0, MaximoAnosCaso);
    s.Meses = Int(o, "meses", 0, MaximoMesesCaso);
    s.Dias = Int(o, "dias", 0, MaximoDiasCaso);
    s.Especie = Escolha(o, "especie", nomes::Especies);
    s.Detracao = Int(o, "detracao", 0, MaximoDiasCredito);
    o.Fim();
    return s;
}

TLeiturasCabimento Leituras(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TLeiturasCabimento l;
    l.Fracao = Escolha(o, "fracao", nomes::FracoesNoConcurso);
    l.Juizado = Escolha(o, "juizado", nomes::JuizadosNoConcurso);
    l.Aumentos = Escolha(o, "aumentos", nomes::CausasDeAumento);
    l.MultaAlternativa = Escolha(o, "multaAlternativa", nomes::MultasNoConcurso);
    o.Fim();
    return l;
}

TCasoCabimento Cabimento(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TCasoCabimento c;
    Lista(o, "crimes", MaximoCrimesCaso,
          [&](const Json& crime, const std::string& em) { c.Crimes.push_back(Crime(crime, em)); });
    c.Concurso = Escolha(o, "concurso", nomes::Concursos);
    c.Reincidencia = Escolha(o, "reincidencia", nomes::Reincidencias);
    c.CondenacaoAnteriorSoAMulta = Booleano(o, "condenacaoAnteriorSoAMulta");
    if (const Json* s = o.Opcional("sentenca"))
        c.Sentenca = Sentenca(*s, o.De("sentenca"));
    c.Leituras = Leituras(o.Obrigatorio("leituras"), o.De("leituras"));
    o.Fim();
    return c;
}

TJanelasCaso Janelas(const Json& v, const std::string& onde) {
    TObjeto o(v, onde);
    TJanelasCaso j;
    if (const Json* p = o.Opcional("principal"))
        j.Principal = Principal(*p, o.De("principal"));
    if (const Json* c = o.Opcional("calendario"))
        j.Calendario = Calendario(*c, o.De("calendario"));
    if (const Json* i = o.Opcional("inverso"))
        j.Inverso = Inverso(*i, o.De("inverso"));
    if (const Json* e = o.Opcional("execucao"))
        j.Execucao = Execucao(*e, o.De("execucao"));
    if (const Json* p = o.Opcional("prescricao"))
        j.Prescricao = Prescricao(*p, o.De("prescricao"));
    if (const Json* c = o.Opcional("cabimento"))
        j.Cabimento = Cabimento(*c, o.De("cabimento"));
    o.Fim();
    return j;
}

// ---- the memória's inputs --------------------------------------------------------

// `perfis`, for a memória item: each row's profile, all rows or none.
TExecucao EntradaExecucao(TObjeto& o, std::vector<TPerfilItemCaso>* perfis = nullptr) {
    TExecucao e;
    e.DataBase = Data(o, "dataBase");
    e.Detracao = Int(o, "detracao", 0, MaximoDiasCredito);
    e.Remicao = Int(o, "remicao", 0, MaximoDiasCredito);
    e.Regime = Escolha(o, "regime", nomes::Regimes);
    e.LimiteAnos = Int(o, "limiteAnos", 1, MaximoAnosCaso);
    e.RequisitosProgressao1 = DataOpcional(o, "requisitosProgressao1");
    Lista(o, "condenacoes", MaximoCondenacoesCaso, [&](const Json& v, const std::string& em) {
        TObjeto c(v, em);
        const TTres pena = Tres(c, "pena");
        TCondenacao cond;
        cond.Anos = pena.Anos, cond.Meses = pena.Meses, cond.Dias = pena.Dias;
        cond.Progressao = Fracao(c, "progressao", MaximoDenominadorCaso);
        cond.Livramento = Fracao(c, "livramento", MaximoDenominadorCaso);
        cond.LivramentoVedado = Booleano(c, "livramentoVedado");
        cond.Vedacao = Escolha(c, "vedacao", nomes::Vedacoes);
        if (const Json* p = perfis ? c.Opcional("perfil") : nullptr) {
            if (perfis->size() != e.Condenacoes.size())
                Recusa(c.De("perfil"),
                       "o perfil do crime vale para todas as condenações ou nenhuma.");
            perfis->push_back({Perfil(*p, c.De("perfil")), Booleano(c, "progressaoAMao"),
                               Booleano(c, "livramentoAMao")});
        } else if (perfis && !perfis->empty()) {
            Recusa(c.De("perfil"), "o perfil do crime vale para todas as condenações ou nenhuma.");
        }
        c.Fim();
        e.Condenacoes.push_back(cond);
    });
    Lista(o, "eventos", MaximoEventosCaso, [&](const Json& v, const std::string& em) {
        TObjeto ev(v, em);
        TEvento evento;
        evento.Tipo = Escolha(ev, "tipo", nomes::TiposEvento);
        evento.Data = Data(ev, "data");
        if (evento.Tipo == TTipoEvento::Fuga)
            evento.Recaptura = Data(ev, "recaptura");
        evento.RemicaoPerdida = Int(ev, "remicaoPerdida", 0, MaximoDiasCredito);
        ev.Fim();
        e.Eventos.push_back(evento);
    });
    e.Divisao = Escolha(o, "divisao", nomes::Divisoes);
    return e;
}

TPrescricao EntradaPrescricao(TObjeto& o) {
    TPrescricao p;
    const TTres pena = Tres(o, "pena");
    p.Anos = pena.Anos, p.Meses = pena.Meses, p.Dias = pena.Dias;
    p.Pretensao = Escolha(o, "pretensao", nomes::Pretensoes);
    p.Art115 = Booleano(o, "art115");
    p.Reincidente = Booleano(o, "reincidente");
    p.DataDoFato = Data(o, "dataDoFato");
    p.TermoInicial = DataOpcional(o, "termoInicial");
    Lista(o, "marcos", MaximoMarcosCaso, [&](const Json& v, const std::string& em) {
        TObjeto m(v, em);
        TMarco marco{Escolha(m, "tipo", nomes::TiposMarco), Data(m, "data")};
        if (marco.Tipo == TTipoMarco::Fuga) {
            const TTres resto = Tres(m, "penaRestante");
            marco.Anos = resto.Anos, marco.Meses = resto.Meses, marco.Dias = resto.Dias;
        }
        m.Fim();
        p.Marcos.push_back(marco);
    });
    return p;
}

TPena PenaInteira(TObjeto& pai, std::string_view chave) {
    TObjeto o(pai.Obrigatorio(chave), pai.De(chave));
    TPena p{double(Int(o, "anos", 0, MaximoAnosCaso)), double(Int(o, "meses", 0, MaximoMesesCaso)),
            double(Int(o, "dias", 0, MaximoDiasCaso)),
            double(Int(o, "diasMulta", 0, MaximoMultaCaso))};
    o.Fim();
    return p;
}

// The place of a kind in TEntradaItem, which is also its name's in nomes::TiposItem.
template <class T, std::size_t I = 0> constexpr std::size_t IndiceDe() {
    if constexpr (std::is_same_v<std::variant_alternative_t<I, TEntradaItem>, T>)
        return I;
    else
        return IndiceDe<T, I + 1>();
}
static_assert(nomes::TiposItem.size() == std::variant_size_v<TEntradaItem>);

TEntradaTermino EntradaTermino(TObjeto& o) {
    TEntradaTermino t{Data(o, "inicio")};
    // The calendar's fields are free text: any whole number it read.
    constexpr int menor = std::numeric_limits<int>::min(), maior = std::numeric_limits<int>::max();
    t.Anos = Int(o, "anos", menor, maior);
    t.Meses = Int(o, "meses", menor, maior);
    t.Dias = Int(o, "dias", menor, maior);
    return t;
}

TEntradaExecucao EntradaDaExecucao(TObjeto& o) {
    TEntradaExecucao e;
    e.Entrada = EntradaExecucao(o, &e.Perfis);
    if (!e.Perfis.empty())
        e.LimiteAMao = Booleano(o, "limiteAMao");
    e.Posicao = DataOpcional(o, "posicaoEm");
    if (const Json* r = o.Opcional("remicaoInformada"))
        e.Remicao = Remicao(*r, o.De("remicaoInformada"));
    return e;
}

TEntradaPrescricao EntradaDaPrescricao(TObjeto& o) {
    TEntradaPrescricao p{EntradaPrescricao(o), std::nullopt};
    p.Hoje = DataOpcional(o, "hoje");
    return p;
}

// The inputs of an item of the kind at `tipo` in TEntradaItem.
TEntradaItem Entrada(std::size_t tipo, const Json& v, const std::string& onde) {
    if (tipo == IndiceDe<TEntradaPasso>())
        return TEntradaPasso{Textos(v, onde)};
    if (tipo == IndiceDe<TEntradaCabimento>())
        return TEntradaCabimento{Cabimento(v, onde)};
    TObjeto o(v, onde);
    TEntradaItem entrada;
    if (tipo == IndiceDe<TEntradaTermino>())
        entrada = EntradaTermino(o);
    else if (tipo == IndiceDe<TEntradaInverso>())
        entrada = TEntradaInverso{PenaInteira(o, "de"), PenaInteira(o, "para")};
    else if (tipo == IndiceDe<TEntradaExecucao>())
        entrada = EntradaDaExecucao(o);
    else
        entrada = EntradaDaPrescricao(o);
    o.Fim();
    return entrada;
}

TItemCaso Item(const Json& v, const std::string& onde, int anterior) {
    TObjeto o(v, onde);
    TItemCaso item;
    // Items come cálculo by cálculo: the first in 1, each next in the same or the next one.
    item.Calculo = Int(o, "calculo", 1, static_cast<int>(MaximoItensCaso));
    if (anterior == 0 && item.Calculo != 1)
        Recusa(o.De("calculo"),
               "o primeiro item é do cálculo 1, não do " + std::to_string(item.Calculo) + ".");
    if (item.Calculo != anterior && item.Calculo != anterior + 1)
        Recusa(o.De("calculo"), "depois de um item do cálculo " + std::to_string(anterior) +
                                    " vem um do mesmo ou do seguinte, não do " +
                                    std::to_string(item.Calculo) + ".");
    const std::string tipo = Texto(o, "tipo", 64);
    std::size_t t = 0;
    while (t < nomes::TiposItem.size() && nomes::TiposItem[t] != tipo)
        ++t;
    if (t == nomes::TiposItem.size())
        Recusa(o.De("tipo"), "tipo de item desconhecido \"" + tipo + "\".");
    item.Entrada = Entrada(t, o.Obrigatorio("entrada"), o.De("entrada"));
    Lista(o, "linhas", MaximoLinhasItemCaso, [&](const Json& l, const std::string& em) {
        item.Linhas.push_back(Texto(l, em, MaximoLinhaCaso));
    });
    o.Fim();
    return item;
}

TCaso Caso(const Json& raiz) {
    TObjeto o(raiz, "");
    if (Texto(o, "formato", 64) != FormatoCaso)
        Recusa(o.Caminho(), "este arquivo não é um caso do Vereda.");
    const Json& versao = o.Obrigatorio("versao");
    if (!versao.is_number_integer() || versao.get<long long>() < 1)
        Recusa(o.De("versao"), "versão do formato inválida.");
    if (versao.is_number_unsigned() ? versao.get<unsigned long long>() > unsigned(VersaoCaso)
                                    : versao.get<long long>() > VersaoCaso)
        Recusa(o.De("versao"), "o caso foi gravado por uma versão mais nova do Vereda "
                               "(formato " +
                                   versao.dump() + "); esta lê até o formato " +
                                   std::to_string(VersaoCaso) + ".");
    TCaso caso;
    caso.Processo = Texto(o, "processo", MaximoTextoCaso);
    caso.Nome = Texto(o, "nome", MaximoTextoCaso);
    caso.Janelas = Janelas(o.Obrigatorio("janelas"), "janelas");
    int anterior = 0; // the first item is in cálculo 1
    Lista(o, "memoria", MaximoItensCaso, [&](const Json& v, const std::string& em) {
        caso.Memoria.push_back(Item(v, em, anterior));
        anterior = caso.Memoria.back().Calculo;
    });
    o.Fim();
    return caso;
}

TLeituraCaso Recusado(std::string erro) {
    TLeituraCaso r;
    r.Erro = "Caso não aberto. " + std::move(erro);
    return r;
}

} // namespace

TLeituraCaso LeCaso(std::string_view bytes) {
    if (bytes.size() > MaximoBytesCaso)
        return Recusado("O arquivo tem " + std::to_string(bytes.size()) +
                        " bytes; um caso tem no máximo " + std::to_string(MaximoBytesCaso) +
                        " bytes.");
    // Without exceptions: a bad file is a discarded value, with the place where it broke.
    const Json raiz = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (raiz.is_discarded())
        return Recusado("O arquivo está truncado ou não é JSON válido.");
    try {
        TLeituraCaso r;
        r.Caso = Caso(raiz);
        r.Sucesso = true;
        return r;
    } catch (const TRecusaCaso& recusa) {
        return Recusado(recusa.Mensagem);
    } catch (const std::exception&) {
        return Recusado("O arquivo não pôde ser lido.");
    }
}

} // namespace vereda
