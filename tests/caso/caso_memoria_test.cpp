#include "caso/caso_memoria.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "caso_exemplo.h"

namespace vereda {
namespace {

using namespace exemplo;

// A memória of one execução whose 1ª progressão falls on 15/12/2025: a data-base of
// 16/12/2024 and 1/6 of 6 anos, one year whose last day is the progressão's.
TCaso CasoDaExecucao() {
    TExecucao e;
    e.DataBase = Dia(16, 12, 2024);
    e.Condenacoes = {TCondenacao{6, 0, 0, {1, 6}, {1, 3}, false, TVedacao::PelaFracao}};
    TMemoria memoria;
    memoria.Registra(TExecucaoMemoria{{}, e, CalculaExecucao(e)});
    TCaso caso;
    caso.Memoria = ItensDaMemoria(memoria);
    return caso;
}

std::size_t LinhaCom(const std::vector<std::string>& linhas, const std::string& trecho) {
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].find(trecho) != std::string::npos)
            return i;
    return linhas.size();
}

// The file was written by a version that put the 1ª progressão a day later: opening it says
// so under the item, with both dates, and changes nothing in the record.
TEST(CasoComparacao, DataDiferenteDoArquivoApareceComAsDuas) {
    TCaso caso = CasoDaExecucao();
    ASSERT_EQ(caso.Memoria.size(), 1u);
    std::vector<std::string>& linhas = caso.Memoria[0].Linhas;
    const std::size_t i = LinhaCom(linhas, "1ª progressão: 15/12/2025 (");
    ASSERT_LT(i, linhas.size());
    const std::string recalculada = linhas[i];
    std::string noArquivo = recalculada;
    noArquivo.replace(noArquivo.find("15/12/2025"), 10, "16/12/2025");
    linhas[i] = noArquivo;

    // Through the file, as opening it would.
    const TLeituraCaso lido = LeCaso(EscreveCaso(caso));
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    const std::vector<TDiferencaItem> d = ComparaComOArquivo(lido.Caso.Memoria);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].Item, 0u);
    ASSERT_EQ(d[0].Linhas.size(), 1u);
    EXPECT_EQ(d[0].Linhas[0].Recalculada, recalculada);
    EXPECT_EQ(d[0].Linhas[0].NoArquivo, noArquivo);
    EXPECT_EQ(TextoDaDiferenca(d[0].Linhas[0]),
              "Recalculado nesta versão: " + recalculada + " (no arquivo: " + noArquivo + ")");
    EXPECT_EQ(lido.Caso.Memoria[0].Linhas[i], noArquivo);
}

// An execução's item with rows under the law of 2026: a crime of the Título XII that Lei
// 15.402/2026 reaches back to, and a hediondo whose VIII of Lei 15.358/2026 bans the
// livramento. It is recomputed from the file with the same lines.
TEST(CasoComparacao, PerfisDe2026RecalculamAsMesmasLinhas) {
    TExecucao e;
    e.DataBase = Dia(2, 6, 2026);
    e.Condenacoes = {TCondenacao{17, 6, 0, {1, 6}, {1, 3}, false, TVedacao::PelaFracao},
                     TCondenacao{20, 0, 0, {1, 6}, {1, 3}, false, TVedacao::PelaFracao}};
    std::vector<TPerfilDaCondenacao> perfis(2);
    perfis[0].Perfil.Natureza = TNatureza::EstadoDemocratico;
    perfis[0].Perfil.DataDoFato = Dia(8, 1, 2023);
    perfis[0].Perfil.Violencia = true;
    perfis[1].Perfil.Natureza = TNatureza::Hediondo;
    perfis[1].Perfil.Reincidencia = TReincidencia::Especifico;
    perfis[1].Perfil.DataDoFato = Dia(1, 4, 2026);
    perfis[1].Perfil.Violencia = perfis[1].Perfil.ResultadoMorte = true;
    perfis[1].Perfil.AnteriorComMorte = true;
    for (std::size_t i = 0; i < perfis.size(); ++i) {
        perfis[i].ComNatureza = true;
        perfis[i].DataEmBranco = false;
        AplicaPerfil(e.Condenacoes[i], FracoesDoCrime(perfis[i].Perfil));
    }
    ASSERT_EQ(e.Condenacoes[1].Vedacao, TVedacao::Art112VIIILei15358);
    TExecucaoMemoria item{{}, e, CalculaExecucao(e)};
    item.Perfis = perfis;
    item.Limite = LimiteArt75({Dia(8, 1, 2023), Dia(1, 4, 2026)});
    TMemoria memoria;
    memoria.Registra(item);
    TCaso caso;
    caso.Memoria = ItensDaMemoria(memoria);
    const std::vector<std::string>& linhas = caso.Memoria[0].Linhas;
    EXPECT_LT(LinhaCom(linhas, "crime contra o Estado Democrático de Direito"), linhas.size());
    EXPECT_LT(LinhaCom(linhas, "Livramento: vedado (art. 112, VIII, LEP (Lei 15.358/2026);"),
              linhas.size());

    const TLeituraCaso lido = LeCaso(EscreveCaso(caso));
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    EXPECT_EQ(lido.Caso.Memoria[0].Linhas, linhas);
    EXPECT_TRUE(ComparaComOArquivo(lido.Caso.Memoria).empty());
}

// A file written when the law was checked up to 24/02/2026 kept, for a fact of 01/06/2026,
// the 16% of Lei 13.964/2019 and the warning of a later fact: it opens, and the profile's
// lines are told as recalculated, the rule and laws of 2026 against the file's.
TEST(CasoComparacao, FatoPosteriorA24022026RecalculadoNestaVersao) {
    TExecucao e;
    e.DataBase = Dia(2, 6, 2026);
    e.Condenacoes = {TCondenacao{6, 0, 0, {16, 100}, {1, 3}, false, TVedacao::PelaFracao}};
    TPerfilDaCondenacao perfil;
    perfil.ComNatureza = true;
    perfil.DataEmBranco = false;
    perfil.Perfil.DataDoFato = Dia(1, 6, 2026);
    TExecucaoMemoria item{{}, e, CalculaExecucao(e)};
    item.Perfis = {perfil};
    item.Limite = LimiteArt75({Dia(1, 6, 2026)});
    TMemoria memoria;
    memoria.Registra(item);
    TCaso caso;
    caso.Memoria = ItensDaMemoria(memoria);
    std::vector<std::string>& linhas = caso.Memoria[0].Linhas;
    const std::size_t leis = LinhaCom(linhas, "Leis comparadas"),
                      progressao = LinhaCom(linhas, "Progressão: "),
                      exame = LinhaCom(linhas, "Atenção: Exame criminológico obrigatório");
    ASSERT_LT(exame, linhas.size());
    const std::string novaProgressao = linhas[progressao], novasLeis = linhas[leis];
    EXPECT_EQ(novaProgressao, "Progressão: 1/6 (art. 112, caput, LEP (Lei 15.402/2026)).");
    linhas[leis] = "Leis comparadas (art. 5º, XL, CF; art. 2º, parágrafo único, CP): Lei "
                   "14.994/2024, desde 10/10/2024, a da data do fato: 16%; livramento 1/3.";
    linhas[progressao] = "Progressão: 16% (art. 112, I, LEP (Lei 13.964/2019)).";
    linhas.insert(linhas.begin() + std::ptrdiff_t(exame),
                  "Atenção: Fato posterior a 24/02/2026: confira se lei posterior, como a Lei "
                  "Antifacção, alterou o art. 112 LEP e o art. 83 CP.");

    const TLeituraCaso lido = LeCaso(EscreveCaso(caso));
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    const std::vector<TDiferencaItem> d = ComparaComOArquivo(lido.Caso.Memoria);
    ASSERT_EQ(d.size(), 1u);
    ASSERT_GE(d[0].Linhas.size(), 3u);
    EXPECT_EQ(d[0].Linhas[0].Recalculada, novasLeis);
    EXPECT_EQ(d[0].Linhas[1].Recalculada, novaProgressao);
    EXPECT_EQ(TextoDaDiferenca(d[0].Linhas[1]),
              "Recalculado nesta versão: Progressão: 1/6 (art. 112, caput, LEP (Lei "
              "15.402/2026)). (no arquivo: Progressão: 16% (art. 112, I, LEP (Lei "
              "13.964/2019)).)");
    const TMemoriaDoCaso m = MemoriaDoCaso(lido.Caso.Memoria);
    EXPECT_TRUE(m.Recusados.empty());
}

// Each line whole, however much the two share: a line cut where they part reads as a
// broken phrase, and the file's line is what the user may have filed.
TEST(CasoComparacao, TextoDaDiferencaMostraCadaLinhaInteira) {
    const struct {
        TLinhaDiferente linha;
        const char* texto;
    } casos[] = {
        {{"Término da pena: 12/06/2039 (16 anos)", "Término da pena: 12/06/2038 (15 anos)"},
         "Recalculado nesta versão: Término da pena: 12/06/2039 (16 anos) (no arquivo: Término "
         "da pena: 12/06/2038 (15 anos))"},
        {{"a → 15/12/2025", "a → 16/12/2025"},
         "Recalculado nesta versão: a → 15/12/2025 (no arquivo: a → 16/12/2025)"},
        {{"15/12/2025 fim", "16/12/2025 fim"},
         "Recalculado nesta versão: 15/12/2025 fim (no arquivo: 16/12/2025 fim)"},
        {{"Resultado:  1 ano", "Resultado: 10 anos"},
         "Recalculado nesta versão: Resultado:  1 ano (no arquivo: Resultado: 10 anos)"},
        {{"nova", "velha"}, "Recalculado nesta versão: nova (no arquivo: velha)"},
        {{"a b", "a x b"}, "Recalculado nesta versão: a b (no arquivo: a x b)"},
        {{"linha nova", ""}, "Recalculado nesta versão: linha nova (no arquivo: sem esta linha)"},
        {{"", "linha antiga"},
         "Recalculado nesta versão: sem esta linha (no arquivo: linha antiga)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoDaDiferenca(c.linha), c.texto) << c.linha.NoArquivo;
}

// Lines the version no longer writes, or writes anew, are shown against an empty text.
TEST(CasoComparacao, LinhaAMaisOuAMenosNoArquivo) {
    TCaso caso = CasoDaExecucao();
    const std::vector<std::string> original = caso.Memoria[0].Linhas;
    caso.Memoria[0].Linhas.push_back("Linha de uma versão antiga");
    std::vector<TDiferencaItem> d = ComparaComOArquivo(caso.Memoria);
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].Linhas.size(), 1u);
    EXPECT_EQ(d[0].Linhas[0].Recalculada, "");
    EXPECT_EQ(d[0].Linhas[0].NoArquivo, "Linha de uma versão antiga");

    caso.Memoria[0].Linhas = original;
    caso.Memoria[0].Linhas.pop_back();
    d = ComparaComOArquivo(caso.Memoria);
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].Linhas.size(), 1u);
    EXPECT_EQ(d[0].Linhas[0].Recalculada, original.back());
    EXPECT_EQ(d[0].Linhas[0].NoArquivo, "");
}

// Inputs this version refuses print nothing: every stored line is shown as not recomputed.
// Only that item differs; the steps of another cálculo keep their numbers.
TEST(CasoComparacao, EntradaQueEstaVersaoRecusaSoAfetaSeuItem) {
    TCaso caso = Completo();
    std::size_t prescricao = caso.Memoria.size();
    for (std::size_t i = 0; i < caso.Memoria.size(); ++i)
        if (auto* p = std::get_if<TEntradaPrescricao>(&caso.Memoria[i].Entrada)) {
            p->Entrada.Anos = p->Entrada.Meses = p->Entrada.Dias = 0;
            prescricao = i;
        }
    ASSERT_LT(prescricao, caso.Memoria.size());
    const std::vector<TDiferencaItem> d = ComparaComOArquivo(caso.Memoria);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].Item, prescricao);
    ASSERT_EQ(d[0].Linhas.size(), caso.Memoria[prescricao].Linhas.size());
    for (const TLinhaDiferente& l : d[0].Linhas)
        EXPECT_EQ(l.Recalculada, "");
}

// A sentence step is numbered within its cálculo: recomputing the second step of a cálculo
// gives "2.", and the first step of the next cálculo "1." again.
TEST(CasoComparacao, PassosNumeradosEmCadaCalculo) {
    const TCaso caso = Completo();
    ASSERT_EQ(caso.Memoria[1].Linhas.front().rfind("2. ", 0), 0u) << caso.Memoria[1].Linhas[0];
    ASSERT_EQ(caso.Memoria[4].Calculo, 2);
    ASSERT_EQ(caso.Memoria[4].Linhas.front().rfind("1. ", 0), 0u) << caso.Memoria[4].Linhas[0];
    EXPECT_TRUE(ComparaComOArquivo(caso.Memoria).empty());
}

// Opening a case gives back the memória as it was written, and the session goes on as it
// would have: a step typed next continues the same cálculo.
TEST(CasoComparacao, MemoriaRestauradaEscreveOMesmoTextoESegueIgual) {
    TMemoria original = Memoria();
    const TLeituraCaso lido = LeCaso(EscreveCaso(Completo()));
    ASSERT_TRUE(lido.Sucesso) << lido.Erro;
    TMemoria restaurada;
    int avisos = 0;
    restaurada.AoMudar([&] { ++avisos; });
    restaurada.Restaura(GruposDoCaso(lido.Caso.Memoria));
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(restaurada.TextoPlano(), original.TextoPlano());
    EXPECT_EQ(ItensDaMemoria(restaurada).size(), lido.Caso.Memoria.size());

    for (TMemoria* m : {&original, &restaurada})
        Passo(*m, "2", "8", "0", "40", "+ 1 /3  ");
    EXPECT_EQ(restaurada.TextoPlano(), original.TextoPlano());
    EXPECT_EQ(restaurada.Grupos().size(), original.Grupos().size());
}

// An item that this version refuses is left out of the restored memória, and a cálculo that
// had nothing else goes with it.
TEST(CasoComparacao, ItemRecusadoFicaForaDaMemoriaRestaurada) {
    TCaso caso = Completo();
    std::size_t grupos = GruposDoCaso(caso.Memoria).size();
    for (TItemCaso& item : caso.Memoria)
        if (auto* p = std::get_if<TEntradaPrescricao>(&item.Entrada))
            p->Entrada.Anos = p->Entrada.Meses = p->Entrada.Dias = 0;
    EXPECT_EQ(GruposDoCaso(caso.Memoria).size(), grupos - 1);
    TMemoria m;
    m.Restaura(GruposDoCaso(caso.Memoria));
    EXPECT_EQ(m.TextoPlano().find("Prescrição"), std::string::npos);
}

// Opening shows each difference under its item in the memória's text, and the item's own
// lines are this version's; a step typed next that replaces the item takes its note away.
TEST(CasoComparacao, NotaDaDiferencaFicaSobSeuItem) {
    TCaso caso = CasoDaExecucao();
    std::vector<std::string>& linhas = caso.Memoria[0].Linhas;
    const std::size_t i = LinhaCom(linhas, "1ª progressão: 15/12/2025 (");
    ASSERT_LT(i, linhas.size());
    const std::string recalculada = linhas[i];
    linhas[i].replace(linhas[i].find("15/12/2025"), 10, "16/12/2025");
    const TMemoriaDoCaso m = MemoriaDoCaso(caso.Memoria);
    EXPECT_TRUE(m.Recusados.empty());
    EXPECT_EQ(m.CalculosDeOutraVersao, 1u);
    TMemoria memoria;
    memoria.Restaura(m.Grupos);
    const std::string nota =
        "Recalculado nesta versão: " + recalculada + " (no arquivo: " + linhas[i] + ")";
    const std::string texto = memoria.TextoPlano();
    const std::size_t onde = texto.find(nota);
    ASSERT_NE(onde, std::string::npos) << texto;
    // Under the item: after its last line, before the conventions.
    EXPECT_LT(texto.find(caso.Memoria[0].Linhas.back()), onde);
    EXPECT_LT(onde, texto.find("Convenções"));
    // The record keeps this version's lines, not the note.
    EXPECT_EQ(ItensDaMemoria(memoria)[0].Linhas.size(), caso.Memoria[0].Linhas.size());

    const auto& e = std::get<TEntradaExecucao>(caso.Memoria[0].Entrada).Entrada;
    memoria.Registra(TExecucaoMemoria{{}, e, CalculaExecucao(e)});
    EXPECT_EQ(memoria.TextoPlano().find(nota), std::string::npos);
}

// An item this version refuses has no place in the memória: its difference is told apart,
// with its cálculo's number in the file.
TEST(CasoComparacao, ItemRecusadoTemADiferencaAParte) {
    TCaso caso = Completo();
    int calculo = 0;
    for (TItemCaso& item : caso.Memoria)
        if (auto* p = std::get_if<TEntradaPrescricao>(&item.Entrada)) {
            p->Entrada.Anos = p->Entrada.Meses = p->Entrada.Dias = 0;
            calculo = item.Calculo;
        }
    const TMemoriaDoCaso m = MemoriaDoCaso(caso.Memoria);
    ASSERT_EQ(m.Recusados.size(), 1u);
    EXPECT_EQ(m.CalculosDeOutraVersao, 1u);
    EXPECT_EQ(m.Recusados[0].rfind("Cálculo " + std::to_string(calculo) +
                                       " do arquivo: esta versão recusa um item; Recalculado "
                                       "nesta versão: sem esta linha (no arquivo: ",
                                   0),
              0u)
        << m.Recusados[0];
    for (const TGrupoMemoria& g : m.Grupos)
        EXPECT_TRUE(g.Notas.empty());
}

// What saving would replace is counted in cálculos, however many of their items differ.
TEST(CasoComparacao, CalculosDeOutraVersaoContaCadaCalculoUmaVez) {
    TCaso caso = Completo();
    std::set<int> calculos;
    for (TItemCaso& item : caso.Memoria) {
        item.Linhas.front() += " (outra versão)";
        calculos.insert(item.Calculo);
    }
    ASSERT_GT(caso.Memoria.size(), calculos.size()); // some cálculo has several items
    EXPECT_EQ(MemoriaDoCaso(caso.Memoria).CalculosDeOutraVersao, calculos.size());
    EXPECT_EQ(MemoriaDoCaso(Completo().Memoria).CalculosDeOutraVersao, 0u);
}

} // namespace
} // namespace vereda
