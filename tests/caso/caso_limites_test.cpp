// Every field at its limit, in the window's unit: a case the windows could fill to the brim,
// in texts of one- to four-byte characters and with the largest numbers, is written and read
// back the same; one unit more is refused, naming the field and its limit in characters.

#include "caso/caso.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "caso/limites_caso.h"
#include "caso_exemplo.h"

namespace vereda {
namespace {

// `n` UTF-16 units of `c`, which takes `unidades` of them, and "a" for what is left.
std::string Cheio(std::size_t n, const std::string& c, std::size_t unidades) {
    std::string s;
    std::size_t usadas = 0;
    for (; usadas + unidades <= n; usadas += unidades)
        s += c;
    return s + std::string(n - usadas, 'a');
}

// A text field of the case: where it lives and how many units it holds.
struct TCampoTexto {
    const char* Caminho;
    std::size_t Maximo;
    std::function<std::string&(TCaso&)> Em;
};

const TCampoTexto CamposTexto[] = {
    {"processo", MaximoTextoCaso, [](TCaso& c) -> std::string& { return c.Processo; }},
    {"nome", MaximoTextoCaso, [](TCaso& c) -> std::string& { return c.Nome; }},
    {"janelas.calendario.pena.anos", MaximoAnosCalendario,
     [](TCaso& c) -> std::string& { return c.Janelas.Calendario->Anos; }},
    {"janelas.calendario.pena.meses", MaximoMesesCalendario,
     [](TCaso& c) -> std::string& { return c.Janelas.Calendario->Meses; }},
    {"janelas.calendario.pena.dias", MaximoDiasCalendario,
     [](TCaso& c) -> std::string& { return c.Janelas.Calendario->Dias; }},
    {"janelas.principal.campos.operacao", MaximoOperacaoCaso,
     [](TCaso& c) -> std::string& { return c.Janelas.Principal->Campos.Operacao; }},
    {"memoria[1].linhas[1]", MaximoLinhaCaso,
     [](TCaso& c) -> std::string& { return c.Memoria[0].Linhas[0]; }},
};

// The characters of one to four bytes, an accented name as a defensor types it.
const struct {
    const char* Nome;
    std::string Caractere;
    std::size_t Unidades;
} Caracteres[] = {
    {"ASCII", "a", 1},
    {"ã", "ã", 1},
    {"Ç", "Ç", 1},
    {"€ (3 bytes)", "€", 1},
    {"emoji (4 bytes)", "😀", 2},
    {"nome", "JOÃO DA CONCEIÇÃO ", 18},
};

// Every number of the windows at the largest its field takes.
TCaso NumerosNoMaximo() {
    TCaso c = exemplo::Completo();
    const TCamposPenaCaso maior{MaximoAnosCaso, MaximoMesesCaso, MaximoDiasCaso, MaximoMultaCaso};
    c.Janelas.Inverso = TInversoCaso{maior, maior};
    TExecucaoCaso& e = *c.Janelas.Execucao;
    e.Detracao = e.Remicao = MaximoDiasCredito;
    e.RemicaoInformada =
        TRemicaoInformada{MaximoDiasCredito, MaximoDiasCredito, true, MaximoObrasLidas};
    e.Condenacoes.resize(MaximoCondenacoesCaso, e.Condenacoes.front());
    for (TCondenacaoCaso& cond : e.Condenacoes) {
        cond.Pena = {MaximoAnosCaso, MaximoMesesCaso, MaximoDiasCaso, std::nullopt};
        cond.Progressao = cond.Livramento = {MaximoDenominadorCaso, MaximoDenominadorCaso};
    }
    e.Eventos.resize(MaximoEventosCaso, e.Eventos.front());
    for (TEventoCaso& ev : e.Eventos)
        ev.RemicaoPerdida = MaximoDiasCredito;
    TPrescricaoCaso& p = *c.Janelas.Prescricao;
    p.Pena = {MaximoAnosCaso, MaximoMesesCaso, MaximoDiasCaso, std::nullopt};
    p.Marcos.resize(MaximoMarcosCaso, p.Marcos.back());
    c.Janelas.Cabimento->Sentenca->Detracao = MaximoDiasCredito;
    c.Janelas.Cabimento->Crimes.front().Quantidade = 999;
    TTextosCalculo& campos = c.Janelas.Principal->Campos;
    campos.Anos = "999", campos.Meses = "99", campos.Dias = "99", campos.DiasMulta = "99999";
    // The memória's items: the calendar's term any whole number it read, the inverse's
    // penas whole numbers of the fields' widths.
    for (TItemCaso& item : c.Memoria) {
        if (auto* t = std::get_if<TEntradaTermino>(&item.Entrada)) {
            t->Anos = std::numeric_limits<int>::max();
            t->Meses = t->Dias = std::numeric_limits<int>::min();
        }
        if (auto* i = std::get_if<TEntradaInverso>(&item.Entrada))
            i->De = i->Para =
                TPena{MaximoAnosCaso, MaximoMesesCaso, MaximoDiasCaso, MaximoMultaCaso};
    }
    return c;
}

// Written and read back: the same bytes, so every field came back as it went.
void VoltaIgual(const TCaso& caso) {
    const std::string escrito = EscreveCaso(caso);
    const TLeituraCaso lido = LeCaso(escrito);
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    EXPECT_EQ(EscreveCaso(lido.Caso), escrito);
}

TEST(CasoNoLimite, CadaTextoCheioVoltaIgualEUmAMaisERecusado) {
    for (const auto& car : Caracteres)
        for (const TCampoTexto& campo : CamposTexto) {
            SCOPED_TRACE(std::string(campo.Caminho) + " com " + car.Nome);
            TCaso caso = NumerosNoMaximo();
            std::string& texto = campo.Em(caso);
            texto = Cheio(campo.Maximo, car.Caractere, car.Unidades);
            VoltaIgual(caso);
            texto += "a";
            const TLeituraCaso lido = LeCaso(EscreveCaso(caso));
            EXPECT_FALSE(lido.Sucesso);
            EXPECT_EQ(lido.Erro, "Caso não aberto. Em " + std::string(campo.Caminho) +
                                     ": o texto passa de " + std::to_string(campo.Maximo) +
                                     " caracteres.");
        }
}

// An accented name of 200 characters, as the memória's field takes it, opens again.
TEST(CasoNoLimite, NomeAcentuadoDe200Caracteres) {
    TCaso caso = exemplo::Completo();
    caso.Nome = Cheio(MaximoTextoCaso, "JOÃO DA CONCEIÇÃO ", 18);
    ASSERT_GT(caso.Nome.size(), MaximoTextoCaso);
    const TLeituraCaso lido = LeCaso(EscreveCaso(caso));
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    EXPECT_EQ(lido.Caso.Nome, caso.Nome);
}

TEST(CasoNoLimite, NumerosNoMaximoVoltamIguais) {
    VoltaIgual(NumerosNoMaximo());
}

} // namespace
} // namespace vereda
