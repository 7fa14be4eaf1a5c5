#include "caso/caso.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "caso/limites_caso.h"
#include "caso_exemplo.h"

namespace vereda {
namespace {

using Json = nlohmann::ordered_json;

// The complete case as a JSON tree, for a row to break one thing in it.
Json Arvore() {
    return Json::parse(EscreveCaso(exemplo::Completo()));
}

void ConfereRecusa(const std::string& bytes, const std::string& mensagem) {
    const TLeituraCaso lido = LeCaso(bytes);
    EXPECT_FALSE(lido.Sucesso);
    EXPECT_EQ(lido.Erro, mensagem);
    // A refusal loads nothing.
    EXPECT_TRUE(lido.Caso.Memoria.empty());
    EXPECT_FALSE(lido.Caso.Janelas.Execucao.has_value());
}

struct TRecusaArvore {
    const char* nome;
    std::function<void(Json&)> estraga;
    const char* mensagem;
};

Json& Execucao(Json& j) {
    return j["janelas"]["execucao"];
}

const TRecusaArvore Recusas[] = {
    {"outro formato", [](Json& j) { j["formato"] = "planilha"; },
     "Caso não aberto. Em raiz do arquivo: este arquivo não é um caso do Vereda."},
    {"versão mais nova", [](Json& j) { j["versao"] = 2; },
     "Caso não aberto. Em versao: o caso foi gravado por uma versão mais nova do Vereda "
     "(formato 2); esta lê até o formato 1."},
    {"versão zero", [](Json& j) { j["versao"] = 0; },
     "Caso não aberto. Em versao: versão do formato inválida."},
    {"sem formato", [](Json& j) { j.erase("formato"); },
     "Caso não aberto. Em raiz do arquivo: falta o campo \"formato\"."},
    {"raiz que não é objeto", [](Json& j) { j = Json::array(); },
     "Caso não aberto. Em raiz do arquivo: era esperado um objeto."},
    {"texto com número", [](Json& j) { j["processo"] = 5; },
     "Caso não aberto. Em processo: era esperado um texto."},
    {"nome longo demais", [](Json& j) { j["nome"] = std::string(MaximoTextoCaso + 1, 'a'); },
     "Caso não aberto. Em nome: o texto passa de 200 caracteres."},
    {"número com texto", [](Json& j) { Execucao(j)["detracao"] = "15"; },
     "Caso não aberto. Em janelas.execucao.detracao: era esperado um número inteiro."},
    {"número com fração", [](Json& j) { Execucao(j)["remicao"] = 1.5; },
     "Caso não aberto. Em janelas.execucao.remicao: era esperado um número inteiro."},
    {"booleano com número", [](Json& j) { Execucao(j)["condenacoes"][0]["livramentoVedado"] = 1; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].livramentoVedado: era esperado "
     "true ou false."},
    {"meses fora do campo", [](Json& j) { Execucao(j)["condenacoes"][1]["pena"]["meses"] = 100; },
     "Caso não aberto. Em janelas.execucao.condenacoes[2].pena.meses: o valor 100 está fora do "
     "intervalo de 0 a 99."},
    {"negativo", [](Json& j) { Execucao(j)["eventos"][0]["remicaoPerdida"] = -1; },
     "Caso não aberto. Em janelas.execucao.eventos[1].remicaoPerdida: o valor -1 está fora do "
     "intervalo de 0 a 99999."},
    {"enorme", [](Json& j) { Execucao(j)["limiteAnos"] = 18446744073709551615ull; },
     "Caso não aberto. Em janelas.execucao.limiteAnos: o valor 18446744073709551615 está fora "
     "do intervalo de 30 a 40."},
    {"limite que a janela não oferece", [](Json& j) { Execucao(j)["limiteAnos"] = 35; },
     "Caso não aberto. Em janelas.execucao.limiteAnos: o limite é de 40 ou de 30 anos, não de "
     "35."},
    {"perfil em só uma condenação do item",
     [](Json& j) { j["memoria"][6]["entrada"]["condenacoes"][1].erase("perfil"); },
     "Caso não aberto. Em memoria[7].entrada.condenacoes[2].perfil: o perfil do crime vale para "
     "todas as condenações ou nenhuma."},
    {"limite do item fora do motor", [](Json& j) { j["memoria"][6]["entrada"]["limiteAnos"] = 0; },
     "Caso não aberto. Em memoria[7].entrada.limiteAnos: o valor 0 está fora do intervalo de 1 a "
     "999."},
    {"fração de denominador zero",
     [](Json& j) { Execucao(j)["condenacoes"][0]["progressao"]["den"] = 0; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].progressao.den: o valor 0 está fora do "
     "intervalo de 1 a 999."},
    {"data impossível", [](Json& j) { Execucao(j)["dataBase"] = "2025-02-29"; },
     "Caso não aberto. Em janelas.execucao.dataBase: a data \"2025-02-29\" não existe."},
    {"ano zero", [](Json& j) { j["janelas"]["calendario"]["inicio"] = "0000-01-01"; },
     "Caso não aberto. Em janelas.calendario.inicio: a data \"0000-01-01\" não existe."},
    {"data à brasileira", [](Json& j) { Execucao(j)["posicaoEm"] = "01/01/2026"; },
     "Caso não aberto. Em janelas.execucao.posicaoEm: a data \"01/01/2026\" não está na forma "
     "AAAA-MM-DD."},
    {"escolha desconhecida", [](Json& j) { Execucao(j)["regime"] = "domiciliar"; },
     "Caso não aberto. Em janelas.execucao.regime: valor desconhecido \"domiciliar\"."},
    {"campo desconhecido", [](Json& j) { Execucao(j)["regimeInicial"] = "fechado"; },
     "Caso não aberto. Em janelas.execucao: campo desconhecido \"regimeInicial\"."},
    {"pena restante fora de uma fuga",
     [](Json& j) {
         j["janelas"]["prescricao"]["marcos"][0]["penaRestante"] = Json{{"anos", 1}};
     },
     "Caso não aberto. Em janelas.prescricao.marcos[1]: campo desconhecido \"penaRestante\"."},
    {"dígito fora do campo", [](Json& j) { j["janelas"]["principal"]["campos"]["anos"] = "9a"; },
     "Caso não aberto. Em janelas.principal.campos.anos: caractere não permitido no campo: "
     "\"9a\"."},
    {"marcos demais",
     [](Json& j) {
         Json& marcos = j["janelas"]["prescricao"]["marcos"];
         while (marcos.size() <= MaximoMarcosCaso)
             marcos.push_back(marcos[0]);
     },
     "Caso não aberto. Em janelas.prescricao.marcos: há 9 elementos; o máximo é 8."},
    {"condenações demais",
     [](Json& j) {
         Json& linhas = Execucao(j)["condenacoes"];
         while (linhas.size() <= MaximoCondenacoesCaso)
             linhas.push_back(linhas[0]);
     },
     "Caso não aberto. Em janelas.execucao.condenacoes: há 100 elementos; o máximo é 99."},
    {"eventos demais",
     [](Json& j) {
         Json& eventos = Execucao(j)["eventos"];
         while (eventos.size() <= MaximoEventosCaso)
             eventos.push_back(eventos[0]);
     },
     "Caso não aberto. Em janelas.execucao.eventos: há 100 elementos; o máximo é 99."},
    {"crimes demais",
     [](Json& j) {
         Json& crimes = j["janelas"]["cabimento"]["crimes"];
         while (crimes.size() <= MaximoCrimesCaso)
             crimes.push_back(crimes[0]);
     },
     "Caso não aberto. Em janelas.cabimento.crimes: há 21 elementos; o máximo é 20."},
    {"causas demais",
     [](Json& j) {
         Json& causas = j["janelas"]["cabimento"]["crimes"][0]["causas"];
         while (causas.size() <= MaximoCausasCaso)
             causas.push_back(causas[0]);
     },
     "Caso não aberto. Em janelas.cabimento.crimes[1].causas: há 7 elementos; o máximo é 6."},
    {"itens demais",
     [](Json& j) {
         Json& itens = j["memoria"];
         const Json item = itens[0];
         while (itens.size() <= MaximoItensCaso)
             itens.push_back(item);
     },
     "Caso não aberto. Em memoria: há 10001 elementos; o máximo é 10000."},
    {"tipo de item desconhecido", [](Json& j) { j["memoria"][2]["tipo"] = "dosimetria"; },
     "Caso não aberto. Em memoria[3].tipo: tipo de item desconhecido \"dosimetria\"."},
    {"cálculo fora da ordem", [](Json& j) { j["memoria"][4]["calculo"] = 3; },
     "Caso não aberto. Em memoria[5].calculo: depois de um item do cálculo 1 vem um do mesmo ou "
     "do seguinte, não do 3."},
    {"primeiro cálculo que não é o 1", [](Json& j) { j["memoria"][0]["calculo"] = 2; },
     "Caso não aberto. Em memoria[1].calculo: o primeiro item é do cálculo 1, não do 2."},
    {"entrada de execução sem data-base",
     [](Json& j) { j["memoria"][6]["entrada"].erase("dataBase"); },
     "Caso não aberto. Em memoria[7].entrada: falta o campo \"dataBase\"."},
    {"linha que não é texto", [](Json& j) { j["memoria"][0]["linhas"][1] = Json::array(); },
     "Caso não aberto. Em memoria[1].linhas[2]: era esperado um texto."},
    {"natureza desconhecida",
     [](Json& j) { Execucao(j)["condenacoes"][0]["perfil"]["natureza"] = "furto"; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].perfil.natureza: valor desconhecido "
     "\"furto\"."},
    {"reincidência do perfil fora da lista",
     [](Json& j) { Execucao(j)["condenacoes"][0]["perfil"]["reincidencia"] = "nenhuma"; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].perfil.reincidencia: valor "
     "desconhecido \"nenhuma\"."},
    {"data do fato impossível",
     [](Json& j) { Execucao(j)["condenacoes"][1]["perfil"]["dataDoFato"] = "2019-02-29"; },
     "Caso não aberto. Em janelas.execucao.condenacoes[2].perfil.dataDoFato: a data "
     "\"2019-02-29\" não existe."},
    {"perfil com campo desconhecido",
     [](Json& j) { Execucao(j)["condenacoes"][0]["perfil"]["tentado"] = true; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].perfil: campo desconhecido "
     "\"tentado\"."},
    {"feminicídio sem violência",
     [](Json& j) {
         auto& p = Execucao(j)["condenacoes"][0]["perfil"];
         p["natureza"] = "feminicidio";
         p["violencia"] = false;
     },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].perfil.violencia: o feminicídio é "
     "sempre com violência."},
    {"associação com violência",
     [](Json& j) { Execucao(j)["condenacoes"][0]["perfil"]["natureza"] = "associacao-trafico"; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].perfil.violencia: a associação para "
     "o tráfico não é com violência."},
    {"resultado morte num crime comum",
     [](Json& j) { Execucao(j)["condenacoes"][0]["perfil"]["natureza"] = "comum"; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].perfil.resultadoMorte: só o hediondo "
     "e o feminicídio têm resultado morte nesta natureza."},
    {"anterior com morte sem reincidência específica",
     [](Json& j) { Execucao(j)["condenacoes"][0]["perfil"]["anteriorComMorte"] = true; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].perfil.anteriorComMorte: só o "
     "reincidente específico em hediondo ou feminicídio tem crime anterior com resultado "
     "morte."},
    {"opção da progressão além da lista",
     [](Json& j) { Execucao(j)["condenacoes"][0]["opcaoProgressao"] = 26; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].opcaoProgressao: o valor 26 está "
     "fora do intervalo de 0 a 25."},
    {"opção do livramento negativa",
     [](Json& j) { Execucao(j)["condenacoes"][0]["opcaoLivramento"] = -1; },
     "Caso não aberto. Em janelas.execucao.condenacoes[1].opcaoLivramento: o valor -1 está "
     "fora do intervalo de 0 a 6."},
    {"limite à mão que não é booleano", [](Json& j) { Execucao(j)["limiteAMao"] = 1; },
     "Caso não aberto. Em janelas.execucao.limiteAMao: era esperado true ou false."},
    {"fuga sem recaptura no item",
     [](Json& j) { j["memoria"][6]["entrada"]["eventos"][1].erase("recaptura"); },
     "Caso não aberto. Em memoria[7].entrada.eventos[2]: falta o campo \"recaptura\"."},
};

TEST(CasoRecusas, CadaDefeitoTemSuaMensagemENadaECarregado) {
    // The tree the rows break must itself be a good case, with the items the rows name.
    const Json bom = Arvore();
    ASSERT_TRUE(LeCaso(bom.dump()).Sucesso);
    ASSERT_EQ(bom["memoria"][6]["tipo"], "execucao");
    ASSERT_EQ(bom["memoria"][4]["calculo"], 2);
    for (const TRecusaArvore& r : Recusas) {
        SCOPED_TRACE(r.nome);
        Json j = bom;
        r.estraga(j);
        ConfereRecusa(j.dump(), r.mensagem);
    }
}

TEST(CasoRecusas, JsonTruncadoOuInvalido) {
    const std::string bom = EscreveCaso(exemplo::Completo());
    const std::string truncado = "Caso não aberto. O arquivo está truncado ou não é JSON válido.";
    for (std::size_t corte : {std::size_t{0}, std::size_t{1}, bom.size() / 2, bom.size() - 3})
        ConfereRecusa(bom.substr(0, corte), truncado);
    ConfereRecusa("{\"formato\": \"vereda-caso\",}", truncado);
    ConfereRecusa(bom + "{}", truncado);
    ConfereRecusa(std::string("{\"nome\": \"\xC3\x28\"}"), truncado); // not UTF-8
}

TEST(CasoRecusas, ArquivoGrandeDemaisAntesDeLer) {
    // Spaces are valid JSON around a value: only the size can refuse it.
    std::string grande = EscreveCaso(TCaso{});
    grande.append(MaximoBytesCaso - grande.size(), ' ');
    EXPECT_TRUE(LeCaso(grande).Sucesso);
    grande.push_back(' ');
    ConfereRecusa(grande, "Caso não aberto. O arquivo tem 16777217 bytes; um caso tem no "
                          "máximo 16777216 bytes.");
}

} // namespace
} // namespace vereda

namespace vereda {
namespace {

// Arrays nested deep enough to exhaust a recursive reader's stack are refused like any
// other wrong type.
TEST(CasoRecusas, AninhamentoProfundoNaoDerrubaOLeitor) {
    const std::size_t profundidade = 200000;
    const std::string bytes =
        R"({"formato": )" + std::string(profundidade, '[') + std::string(profundidade, ']') + "}";
    const TLeituraCaso lido = LeCaso(bytes);
    EXPECT_FALSE(lido.Sucesso);
    EXPECT_EQ(lido.Erro, "Caso não aberto. Em formato: era esperado um texto.");
}

} // namespace
} // namespace vereda
