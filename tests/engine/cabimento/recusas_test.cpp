// Every refusal, with the field and the row a window puts the focus on, and the order of the
// checks where two inputs are wrong at once.
#include "cabimento/cabimento.h"

#include "casos_cabimento.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vereda;
using namespace vereda::casos;

namespace {

using enum TCampoCabimento;

TCrimeImputado Furto() {
    return Crime(1, 0, 0, 4, 0, 0);
}

TCrimeImputado Contravencao() {
    return Crime(0, 0, 15, 0, 3, 0, {TMarca::Contravencao});
}

// A valid case of one furto, changed by `muda`.
TCasoCabimento Com(const std::function<void(TCasoCabimento&)>& muda) {
    TCasoCabimento caso = Caso({Furto()});
    muda(caso);
    return caso;
}

struct TRecusa {
    const char* Nome;
    TCasoCabimento Entrada;
    TCampoCabimento Campo;
    int Indice;
};

std::vector<TRecusa> Recusas() {
    const auto crime = [](const std::function<void(TCrimeImputado&)>& muda, int linhas = 1,
                          int linha = 0) {
        return Com([=](TCasoCabimento& c) {
            c.Crimes.assign(static_cast<std::size_t>(linhas), Furto());
            if (linhas > 1)
                c.Concurso = TConcurso::Material;
            muda(c.Crimes[static_cast<std::size_t>(linha)]);
        });
    };
    const auto sentenca = [](TSentenca s, std::vector<TCrimeImputado> crimes = {Furto()}) {
        TCasoCabimento c = Caso(std::move(crimes));
        if (c.Crimes.size() > 1)
            c.Concurso = TConcurso::Material;
        c.Sentenca = s;
        return c;
    };
    const TCausa aumento = Aumento({1, 6}, {1, 3});
    const TCausa diminuicao = Diminuicao({1, 6}, {2, 3});
    return {
        // 1. the rows
        {"concurso sem crimes", Com([](TCasoCabimento& c) {
             c.Crimes.clear();
             c.Concurso = TConcurso::Formal;
         }),
         Concurso, -1},
        {"sem crimes", Com([](TCasoCabimento& c) { c.Crimes.clear(); }), Crimes, -1},
        {"21 linhas, mesmo inválidas", Com([](TCasoCabimento& c) {
             c.Crimes.assign(21, TCrimeImputado{});
             c.Concurso = TConcurso::Material;
         }),
         Crimes, -1},
        // 2. each row
        {"anos da mínima", crime([](TCrimeImputado& c) { c.MinAnos = 1000; }), CrimeMinima, 0},
        {"anos da mínima negativos", crime([](TCrimeImputado& c) { c.MinAnos = -1; }), CrimeMinima,
         0},
        {"meses da mínima", crime([](TCrimeImputado& c) { c.MinMeses = 12; }), CrimeMinima, 0},
        {"dias da mínima", crime([](TCrimeImputado& c) { c.MinDias = 30; }), CrimeMinima, 0},
        {"anos da máxima", crime([](TCrimeImputado& c) { c.MaxAnos = 1000; }), CrimeMaxima, 0},
        {"meses da máxima", crime([](TCrimeImputado& c) { c.MaxMeses = -1; }), CrimeMaxima, 0},
        {"dias da máxima", crime([](TCrimeImputado& c) { c.MaxDias = 30; }), CrimeMaxima, 0},
        {"mínima e máxima fora: a mínima primeiro", crime([](TCrimeImputado& c) {
             c.MinDias = 31;
             c.MaxDias = 31;
         }),
         CrimeMinima, 0},
        {"mínima zero", crime([](TCrimeImputado& c) { c.MinAnos = 0; }), CrimeMinima, 0},
        {"mínima zero e máxima fora: os limites primeiro", crime([](TCrimeImputado& c) {
             c.MinAnos = 0;
             c.MaxMeses = 12;
         }),
         CrimeMaxima, 0},
        {"máxima abaixo da mínima", crime([](TCrimeImputado& c) { c.MaxAnos = 0; }), CrimeMaxima,
         0},
        {"máxima um dia abaixo", crime([](TCrimeImputado& c) {
             c.MinDias = 1;
             c.MaxAnos = 1;
         }),
         CrimeMaxima, 0},
        {"aumento além do triplo", crime([](TCrimeImputado& c) {
             c.Causas = {Aumento({1, 6}, {3001, 1000})};
         }),
         CrimeCausa, 0},
        {"aumento de 4/1", crime([](TCrimeImputado& c) {
             c.Causas = {Aumento({4, 1}, {4, 1})};
         }),
         CrimeCausa, 0},
        {"aumento sem numerador", crime([](TCrimeImputado& c) {
             c.Causas = {Aumento({0, 6}, {1, 6})};
         }),
         CrimeCausa, 0},
        {"denominador 1000", crime([](TCrimeImputado& c) {
             c.Causas = {Aumento({1, 1000}, {1, 6})};
         }),
         CrimeCausa, 0},
        {"denominador zero", crime([](TCrimeImputado& c) {
             c.Causas = {Aumento({1, 0}, {1, 6})};
         }),
         CrimeCausa, 0},
        {"diminuição do todo", crime([](TCrimeImputado& c) {
             c.Causas = {Diminuicao({1, 6}, {3, 3})};
         }),
         CrimeCausa, 0},
        {"diminuição por omissão (1/1)", crime([](TCrimeImputado& c) {
             c.Causas = {TCausa{TTipoCausa::Diminuicao, {}, {}}};
         }),
         CrimeCausa, 0},
        {"faixa invertida", crime([](TCrimeImputado& c) {
             c.Causas = {Aumento({1, 3}, {1, 6})};
         }),
         CrimeCausa, 0},
        {"faixa invertida na segunda causa", crime([=](TCrimeImputado& c) {
             c.Causas = {aumento, Diminuicao({2, 3}, {1, 3})};
         }),
         CrimeCausa, 0},
        {"tipo de causa desconhecido", crime([](TCrimeImputado& c) {
             c.Causas = {TCausa{static_cast<TTipoCausa>(7), {1, 6}, {1, 6}}};
         }),
         CrimeCausa, 0},
        {"sete causas",
         crime([=](TCrimeImputado& c) { c.Causas = std::vector<TCausa>(7, aumento); }), CrimeCausa,
         0},
        {"seis causas e a tentativa", crime([=](TCrimeImputado& c) {
             c.Causas = std::vector<TCausa>(6, diminuicao);
             c.Tentativa = true;
         }),
         CrimeCausa, 0},
        {"tentativa de contravenção", crime([](TCrimeImputado& c) {
             c.Contravencao = true;
             c.Tentativa = true;
         }),
         CrimeTentativa, 0},
        {"tentativa de contravenção e quantidade zero: a tentativa primeiro",
         crime([](TCrimeImputado& c) {
             c.Contravencao = true;
             c.Tentativa = true;
             c.Quantidade = 0;
         }),
         CrimeTentativa, 0},
        {"quantidade zero", crime([](TCrimeImputado& c) { c.Quantidade = 0; }), CrimeQuantidade, 0},
        {"quantidade 1000", crime([](TCrimeImputado& c) { c.Quantidade = 1000; }), CrimeQuantidade,
         0},
        {"terceira linha", crime([](TCrimeImputado& c) { c.MinMeses = 12; }, 3, 2), CrimeMinima, 2},
        {"a linha toda antes da seguinte", Com([](TCasoCabimento& c) {
             c.Crimes = {Furto(), Furto()};
             c.Concurso = TConcurso::Material;
             c.Crimes[0].Quantidade = 0;
             c.Crimes[1].MinAnos = -1;
         }),
         CrimeQuantidade, 0},
        // 3. the concurso
        {"um só crime em concurso",
         Com([](TCasoCabimento& c) { c.Concurso = TConcurso::Continuado; }), Concurso, -1},
        {"dois crimes sem concurso", Com([](TCasoCabimento& c) { c.Crimes.push_back(Furto()); }),
         Concurso, -1},
        {"um crime duas vezes sem concurso",
         Com([](TCasoCabimento& c) { c.Crimes[0].Quantidade = 2; }), Concurso, -1},
        {"concurso desconhecido",
         Com([](TCasoCabimento& c) { c.Concurso = static_cast<TConcurso>(9); }), Concurso, -1},
        {"linha antes do concurso", Com([](TCasoCabimento& c) {
             c.Concurso = TConcurso::Formal;
             c.Crimes[0].MinAnos = 1000;
         }),
         CrimeMinima, 0},
        // 4. the reincidência
        {"só a multa sem reincidência",
         Com([](TCasoCabimento& c) { c.CondenacaoAnteriorSoAMulta = true; }), Reincidencia, -1},
        {"reincidência desconhecida",
         Com([](TCasoCabimento& c) { c.Reincidencia = static_cast<TReincidenciaCabimento>(-1); }),
         Reincidencia, -1},
        {"concurso antes da reincidência", Com([](TCasoCabimento& c) {
             c.CondenacaoAnteriorSoAMulta = true;
             c.Concurso = TConcurso::Material;
         }),
         Concurso, -1},
        // 5. the sentença
        {"anos da pena aplicada", sentenca(Sentenca(1000, 0, 0, TEspecie::Reclusao)), SentencaPena,
         -1},
        {"meses da pena aplicada", sentenca(Sentenca(1, 12, 0, TEspecie::Reclusao)), SentencaPena,
         -1},
        {"dias da pena aplicada", sentenca(Sentenca(1, 0, -1, TEspecie::Reclusao)), SentencaPena,
         -1},
        {"pena aplicada zero", sentenca(Sentenca(0, 0, 0, TEspecie::Reclusao)), SentencaPena, -1},
        {"acima da máxima", sentenca(Sentenca(4, 0, 1, TEspecie::Reclusao)), SentencaPena, -1},
        {"acima da máxima com a tentativa",
         sentenca(Sentenca(2, 8, 1, TEspecie::Reclusao),
                  {Crime(1, 0, 0, 4, 0, 0, {TMarca::Tentativa})}),
         SentencaPena, -1},
        {"reincidência antes da sentença", Com([](TCasoCabimento& c) {
             c.CondenacaoAnteriorSoAMulta = true;
             c.Sentenca = Sentenca(0, 0, 0, TEspecie::Reclusao);
         }),
         Reincidencia, -1},
        {"prisão simples num crime", sentenca(Sentenca(1, 0, 0, TEspecie::PrisaoSimples)),
         SentencaEspecie, -1},
        {"prisão simples com um crime entre contravenções",
         sentenca(Sentenca(0, 1, 0, TEspecie::PrisaoSimples), {Contravencao(), Furto()}),
         SentencaEspecie, -1},
        {"reclusão na contravenção",
         sentenca(Sentenca(0, 1, 0, TEspecie::Reclusao), {Contravencao()}), SentencaEspecie, -1},
        {"detenção na contravenção",
         sentenca(Sentenca(0, 1, 0, TEspecie::Detencao), {Contravencao()}), SentencaEspecie, -1},
        {"espécie desconhecida", sentenca(Sentenca(1, 0, 0, static_cast<TEspecie>(3))),
         SentencaEspecie, -1},
        {"pena antes da espécie", sentenca(Sentenca(0, 0, 0, TEspecie::PrisaoSimples)),
         SentencaPena, -1},
        {"detração negativa", sentenca(Sentenca(1, 0, 0, TEspecie::Reclusao, -1)), SentencaDetracao,
         -1},
        {"detração de 100.000 dias", sentenca(Sentenca(1, 0, 0, TEspecie::Reclusao, 100000)),
         SentencaDetracao, -1},
        {"detração acima da pena", sentenca(Sentenca(1, 0, 0, TEspecie::Reclusao, 361)),
         SentencaDetracao, -1},
        {"espécie antes da detração", sentenca(Sentenca(1, 0, 0, TEspecie::PrisaoSimples, 100000)),
         SentencaEspecie, -1},
    };
}

TEST(CabimentoRecusas, CampoELinhaNaOrdemDasConferencias) {
    for (const TRecusa& recusa : Recusas()) {
        SCOPED_TRACE(recusa.Nome);
        const TResultadoCabimento r = CalculaCabimento(recusa.Entrada);
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Campo, recusa.Campo) << r.Erro;
        EXPECT_EQ(r.Indice, recusa.Indice) << r.Erro;
        EXPECT_FALSE(r.Erro.empty());
        EXPECT_EQ(LinhasCabimento(recusa.Entrada, r), std::vector<std::string>{r.Erro});
        EXPECT_EQ(DetalhesCabimento(recusa.Entrada, r), std::vector<std::string>{r.Erro});
    }
}

// The edges of each range are accepted, and the readings are never refused.
TEST(CabimentoRecusas, LimitesAceitos) {
    std::vector<std::pair<const char*, TCasoCabimento>> aceitos{
        {"20 linhas", Com([](TCasoCabimento& c) {
             c.Crimes.assign(20, Furto());
             c.Concurso = TConcurso::Material;
         })},
        {"999 anos, 11 meses e 29 dias",
         Com([](TCasoCabimento& c) { c.Crimes[0] = Crime(999, 11, 29, 999, 11, 29); })},
        {"um dia", Com([](TCasoCabimento& c) { c.Crimes[0] = Crime(0, 0, 1, 0, 0, 1); })},
        {"o triplo e 998/999", Com([](TCasoCabimento& c) {
             c.Crimes[0].Causas = {Aumento({1, 999}, {3, 1}), Diminuicao({1, 999}, {998, 999})};
         })},
        {"seis causas", Com([](TCasoCabimento& c) {
             c.Crimes[0].Causas = std::vector<TCausa>(5, Aumento({1, 6}, {1, 6}));
             c.Crimes[0].Tentativa = true;
         })},
        {"999 vezes", Com([](TCasoCabimento& c) {
             c.Crimes[0].Quantidade = 999;
             c.Concurso = TConcurso::Continuado;
         })},
        {"pena aplicada igual à máxima, detração igual à pena",
         Com([](TCasoCabimento& c) { c.Sentenca = Sentenca(4, 0, 0, TEspecie::Reclusao, 1440); })},
        {"detração de 99.999 dias", Com([](TCasoCabimento& c) {
             c.Crimes[0] = Crime(1, 0, 0, 999, 0, 0);
             c.Sentenca = Sentenca(500, 0, 0, TEspecie::Reclusao, 99999);
         })},
        {"crime e contravenção, detenção", Com([](TCasoCabimento& c) {
             c.Crimes.push_back(Contravencao());
             c.Concurso = TConcurso::Material;
             c.Sentenca = Sentenca(1, 0, 0, TEspecie::Detencao);
         })},
        {"leituras fora do enum", Com([](TCasoCabimento& c) {
             c.Leituras.Fracao = static_cast<TFracaoNoConcurso>(5);
             c.Leituras.Juizado = static_cast<TJuizadoNoConcurso>(-3);
             c.Leituras.Aumentos = static_cast<TCausasDeAumento>(2);
             c.Leituras.MultaAlternativa = static_cast<TMultaAlternativaNoConcurso>(9);
         })},
    };
    for (const auto& [nome, caso] : aceitos) {
        SCOPED_TRACE(nome);
        const TResultadoCabimento r = CalculaCabimento(caso);
        EXPECT_TRUE(r.Sucesso) << r.Erro;
        EXPECT_EQ(r.Campo, Nenhum);
        EXPECT_EQ(r.Indice, -1);
        EXPECT_TRUE(r.Erro.empty());
    }
}

} // namespace
