// The masked field's model: what the program reads and sets, and what each keystroke does.
#include "mascara.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const std::u32string Anos = U"999;1; ";
const std::u32string Meses = U"99;1; ";
const std::u32string DiasMulta = U"99999;1; ";
const std::u32string Operacao = U"c\\ 99\\/999;1; ";
const std::u32string Data = U"!99/99/9999;1;_";
const std::u32string Erro = U"cccccccc;1; ";

std::string Utf8(const std::u32string& texto) {
    std::string saida;
    for (const char32_t c : texto) {
        if (c < 0x80)
            saida += static_cast<char>(c);
        else if (c < 0x800) {
            saida += static_cast<char>(0xc0 | (c >> 6));
            saida += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            saida += static_cast<char>(0xe0 | (c >> 12));
            saida += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            saida += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return saida;
}

// Runs a script of keystrokes and returns how many beeped. Plain characters are typed;
// braces name the other actions: {Del} {BS} {Esc} {L} {R} {Home} {End}, with S before
// the name for Shift, {All} select all, {Ini} caret at position 0, {#n} the bare cursor at n (a
// button pressed there), {Fix} the button released, {@n} both, {Cut}, {Paste:text}, {Ro} read-only.
int Executa(TModeloMascara& m, const std::u32string& roteiro) {
    using M = TModeloMascara::TMovimento;
    int bips = 0;
    for (std::size_t i = 0; i < roteiro.size(); ++i) {
        if (roteiro[i] != U'{') {
            bips += m.Digita(roteiro[i]) ? 1 : 0;
            continue;
        }
        const std::size_t fim = roteiro.find(U'}', i);
        const std::u32string acao = roteiro.substr(i + 1, fim - i - 1);
        i = fim;
        const bool shift = acao.size() > 1 && acao[0] == U'S' && acao != U"Sel";
        const std::u32string nome = shift ? acao.substr(1) : acao;
        if (nome == U"Del")
            m.Apaga();
        else if (nome == U"BS")
            m.Retrocede();
        else if (nome == U"Esc")
            m.Escape();
        else if (nome == U"L")
            m.Move(M::Esquerda, shift);
        else if (nome == U"R")
            m.Move(M::Direita, shift);
        else if (nome == U"Home")
            m.Move(M::Inicio, shift);
        else if (nome == U"End")
            m.Move(M::Fim, shift);
        else if (nome == U"All")
            m.SelecionaTudo();
        else if (nome == U"Ini")
            m.CaretInicio();
        else if (nome == U"Cut")
            m.Corta();
        else if (nome == U"Ro")
            m.DefineSomenteLeitura(true);
        else if (nome.starts_with(U"Paste:"))
            bips += m.Cola(nome.substr(6)) ? 1 : 0;
        else if (nome == U"Fix")
            m.FixaCaret();
        else if (nome[0] == U'#')
            m.DefineSelecao(nome[1] - U'0', nome[1] - U'0');
        else if (nome[0] == U'@') {
            const std::size_t pos = nome[1] - U'0';
            m.DefineSelecao(pos, pos);
            m.FixaCaret();
        } else
            ADD_FAILURE() << "unknown action " << Utf8(nome);
    }
    return bips;
}

// ---------------------------------------------------------------- setting and reading

struct CasoDefine {
    const char* nome;
    std::u32string mascara;
    char32_t separador;
    std::u32string texto;
    std::u32string edicao; // as shown
    std::u32string lido;   // as the program reads it
};

void PrintTo(const CasoDefine& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Define : public testing::TestWithParam<CasoDefine> {};

TEST_P(Define, AssentaOTextoNasPosicoes) {
    const CasoDefine& c = GetParam();
    TModeloMascara m(c.mascara, c.separador);
    m.Define(c.texto, c.separador);
    EXPECT_EQ(Utf8(m.TextoEdicao()), Utf8(c.edicao));
    EXPECT_EQ(Utf8(m.Texto()), Utf8(c.lido));
    EXPECT_EQ(m.Largura(), c.edicao.size());
    EXPECT_FALSE(m.Modificado());
}

INSTANTIATE_TEST_SUITE_P(
    Mascaras, Define,
    testing::Values(
        CasoDefine{"AnosVazio", Anos, U'/', U"", U"   ", U"   "},
        CasoDefine{"AnosUmDigito", Anos, U'/', U"5", U"5  ", U"5  "},
        CasoDefine{"AnosCortaMil", Anos, U'/', U"1000", U"100", U"100"},
        CasoDefine{"AnosSinalMenosNaoTestado", Anos, U'/', U"-5", U"-5 ", U"-5 "},
        CasoDefine{"AnosMeioPreenchido", Anos, U'/', U" 7", U" 7 ", U" 7 "},
        CasoDefine{"Meses", Meses, U'/', U"6", U"6 ", U"6 "},
        CasoDefine{"DiasMulta", DiasMulta, U'/', U"116", U"116  ", U"116  "},
        CasoDefine{"OperacaoVazia", Operacao, U'/', U"", U"    /   ", U"    /   "},
        CasoDefine{"OperacaoSubcampos", Operacao, U'/', U"+ 1/6", U"+ 1 /6  ", U"+ 1 /6  "},
        CasoDefine{"OperacaoCheia", Operacao, U'/', U"x 12/345", U"x 12/345", U"x 12/345"},
        CasoDefine{"OperacaoSubcampoLongoCortado", Operacao, U'/', U"+ 123/4567", U"+ 12/456",
                   U"+ 12/456"},
        CasoDefine{"OperacaoSemFixoLevaORestante", Operacao, U'/', U"+1/6", U"+   /   ",
                   U"+   /   "},
        CasoDefine{"DataVazia", Data, U'/', U"", U"__/__/____", U"  /  /    "},
        CasoDefine{"DataCompleta", Data, U'/', U"25/12/2024", U"25/12/2024", U"25/12/2024"},
        CasoDefine{"DataReversaCompletaNoInicio", Data, U'/', U"1/2/2024", U"_1/_2/2024",
                   U" 1/ 2/2024"},
        CasoDefine{"DataReversaCortaNoInicio", Data, U'/', U"25/12/20245", U"25/12/0245",
                   U"25/12/0245"},
        CasoDefine{"DataComOutroSeparador", Data, U'.', U"", U"__.__.____", U"  .  .    "},
        CasoDefine{"ErroSobMascaraDeTexto", Erro, U'/', U"Erro!", U"Erro!   ", U"Erro!   "},
        CasoDefine{"AcentoOcupaUmaPosicao", Erro, U'/', U"ação", U"ação    ", U"ação    "},
        CasoDefine{"LiteraisNaoSalvos", U"99\\-99;0;_", U'/', U"1234", U"12-34", U"1234"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Define, MesmoTextoGuardaASelecao) {
    TModeloMascara m(Anos);
    m.Define(U"12", U'/');
    Executa(m, U"{@1}");
    m.Define(U"12", U'/');
    EXPECT_EQ(m.SelInicio(), 1u);
    EXPECT_EQ(m.SelFim(), 2u);
}

TEST(Define, CampoNovoMostraOSeparadorComQueFoiFeito) {
    EXPECT_EQ(Utf8(TModeloMascara(Data, U'-').TextoEdicao()), "__-__-____");
    EXPECT_EQ(Utf8(TModeloMascara(Operacao, U'-').TextoEdicao()), "    /   ");
}

// What a field read goes back as it was: the text a case file keeps is put back a character
// a position, where Define would take the blank of an unsigned operation for the fixed one.
// A text that does not fit the positions is laid in as Define lays it.
TEST(Repoe, OTextoLidoVoltaComoEra) {
    const struct {
        std::u32string mascara;
        char32_t separador;
        std::u32string lido;
    } casos[] = {
        {Operacao, U'/', U"  37/1  "}, {Operacao, U'/', U"+  1/6  "}, {Operacao, U'/', U"x 99/999"},
        {Operacao, U'/', U"    /   "}, {Data, U'/', U"01/02/2025"},   {Data, U'.', U"01.  .2025"},
        {Anos, U'/', U" 12"},          {Erro, U'/', U"ação    "},     {DiasMulta, U'/', U"99999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(Utf8(c.lido));
        TModeloMascara m(c.mascara, c.separador);
        Executa(m, U"{@0}9");
        m.Repoe(c.lido, c.separador);
        EXPECT_EQ(Utf8(m.Texto()), Utf8(c.lido));
        EXPECT_FALSE(m.Modificado());
    }
    for (const std::u32string outro : {U"37/1", U"  37/1", U"+  1/6  x", U"  37-1  "}) {
        TModeloMascara repoe(Operacao), define(Operacao);
        repoe.Repoe(outro, U'/');
        define.Define(outro, U'/');
        EXPECT_EQ(Utf8(repoe.TextoEdicao()), Utf8(define.TextoEdicao())) << Utf8(outro);
    }
}

// ---------------------------------------------------------------- changing the mask

struct CasoMuda {
    const char* nome;
    std::u32string de;
    std::u32string texto;
    std::u32string para;
    std::u32string edicao;
    std::u32string lido;
};

void PrintTo(const CasoMuda& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class MudaMascara : public testing::TestWithParam<CasoMuda> {};

TEST_P(MudaMascara, LevaOsCaracteresLivresAdiante) {
    const CasoMuda& c = GetParam();
    TModeloMascara m(c.de);
    m.Define(c.texto, U'/');
    m.MudaMascara(c.para, U'/');
    EXPECT_EQ(Utf8(m.TextoEdicao()), Utf8(c.edicao));
    EXPECT_EQ(Utf8(m.Texto()), Utf8(c.lido));
    EXPECT_EQ(Utf8(m.Mascara()), Utf8(c.para));
    EXPECT_EQ(m.Largura(), c.edicao.size());
}

INSTANTIATE_TEST_SUITE_P(
    Mascaras, MudaMascara,
    testing::Values(CasoMuda{"DataParaErro", Data, U"25/12/2024", Erro, U"25122024", U"25122024"},
                    CasoMuda{"DataVaziaParaErro", Data, U"", Erro, U"        ", U"        "},
                    CasoMuda{"ErroParaData", Erro, U"Erro!", Data, U"__/_E/rro!", U"  / E/rro!"},
                    CasoMuda{"VazioParaData", Erro, U"", Data, U"__/__/____", U"  /  /    "},
                    CasoMuda{"AnosParaOperacao", Anos, U"12", Operacao, U"1 2 /   ", U"1 2 /   "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(MudaMascara, DataSobreviveAMascaraDeErroEAVolta) {
    TModeloMascara m(Data);
    m.Define(U"01/02/2024", U'/');
    m.MudaMascara(Erro, U'/');
    m.MudaMascara(Data, U'/');
    EXPECT_EQ(Utf8(m.TextoEdicao()), "01/02/2024");
}

TEST(MudaMascara, MesmaMascaraNaoMudaNada) {
    TModeloMascara m(Data, U'/');
    Executa(m, U"{Home}12");
    m.MudaMascara(Data, U'.');
    EXPECT_EQ(Utf8(m.TextoEdicao()), "12/__/____");
    EXPECT_TRUE(m.Modificado());
}

// ---------------------------------------------------------------- keystrokes

struct CasoTecla {
    const char* nome;
    std::u32string mascara;
    std::u32string inicial;
    std::u32string roteiro;
    std::u32string edicao;
    std::size_t selInicio;
    std::size_t selFim;
    int bips;
};

void PrintTo(const CasoTecla& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Tecla : public testing::TestWithParam<CasoTecla> {};

TEST_P(Tecla, EditaComoOUsuarioEspera) {
    const CasoTecla& c = GetParam();
    TModeloMascara m(c.mascara, U'/');
    m.Define(c.inicial, U'/');
    EXPECT_EQ(Executa(m, c.roteiro), c.bips);
    EXPECT_EQ(Utf8(m.TextoEdicao()), Utf8(c.edicao));
    EXPECT_EQ(m.SelInicio(), c.selInicio);
    EXPECT_EQ(m.SelFim(), c.selFim);
}

INSTANTIATE_TEST_SUITE_P(
    Digitacao, Tecla,
    testing::Values(
        CasoTecla{"OperacaoBarraPulaParaDenominador", Operacao, U"", U"+1/6", U"+ 1 /6  ", 6, 7, 0},
        CasoTecla{"OperacaoCheia", Operacao, U"", U"+12345", U"+ 12/345", 8, 8, 0},
        CasoTecla{"OperacaoBarraNoDenominadorBipa", Operacao, U"", U"+12/", U"+ 12/   ", 5, 6, 1},
        CasoTecla{"OperacaoEspacoNoSinal", Operacao, U"", U" 1/6", U"  1 /6  ", 6, 7, 0},
        CasoTecla{"OperacaoLetraNoSinal", Operacao, U"", U"x", U"x   /   ", 2, 3, 0},
        CasoTecla{"OperacaoLetraNoNumeradorBipa", Operacao, U"", U"+x", U"+   /   ", 2, 3, 1},
        CasoTecla{"OperacaoEspacoNoNumeradorBipa", Operacao, U"", U"+ ", U"+   /   ", 2, 3, 1},
        CasoTecla{"OperacaoFixoSobOCursorPula", Operacao, U"", U"{#1} ", U"    /   ", 2, 3, 0},
        CasoTecla{"OperacaoDigitoSobFixoVaiAoLivre", Operacao, U"", U"{#1}5", U"  5 /   ", 3, 4, 0},
        CasoTecla{"AnosLetraBipa", Anos, U"", U"1a2", U"12 ", 2, 3, 1},
        CasoTecla{"AnosAlemDoFimBipa", Anos, U"", U"1234", U"123", 3, 3, 1},
        CasoTecla{"DataCompleta", Data, U"", U"25122024", U"25/12/2024", 10, 10, 0},
        CasoTecla{"DataSeparadorPula", Data, U"", U"1/2/2024", U"1_/2_/2024", 10, 10, 0},
        CasoTecla{"SelecaoSubstituida", Anos, U"123", U"{All}9", U"9  ", 1, 2, 0},
        CasoTecla{"SelecaoRecusadaNaoApaga", Anos, U"123", U"{All}a", U"123", 0, 3, 1},
        CasoTecla{"SelecaoNaOperacao", Operacao, U"+ 12/345", U"{All}-", U"-   /   ", 2, 3, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Apagar, Tecla,
    testing::Values(
        CasoTecla{"DeleteNoCaret", Anos, U"123", U"{Home}{Del}", U" 23", 0, 1, 0},
        CasoTecla{"DeleteNaSelecaoPoupaFixos", Operacao, U"+ 12/345", U"{All}{Del}", U"    /   ", 0,
                  1, 0},
        CasoTecla{"DeleteNoFim", Anos, U"123", U"{End}{Del}", U"123", 3, 3, 0},
        CasoTecla{"BackspaceNoFim", Anos, U"123", U"{End}{BS}", U"12 ", 2, 3, 0},
        CasoTecla{"BackspaceNoInicio", Anos, U"123", U"{Home}{BS}", U"123", 0, 1, 0},
        CasoTecla{"BackspacePulaFixo", Operacao, U"+ 12/345", U"{@5}{BS}", U"+ 1 /345", 3, 4, 0},
        CasoTecla{"BackspaceAteOSinal", Operacao, U"+ 12/345", U"{@2}{BS}", U"  12/345", 0, 1, 0},
        CasoTecla{"BackspaceNaSelecao", Anos, U"123", U"{All}{BS}", U"   ", 0, 1, 0},
        CasoTecla{"CortaSelecao", Operacao, U"+ 12/345", U"{All}{Cut}", U"    /   ", 0, 1, 0},
        CasoTecla{"CortaCaret", Anos, U"123", U"{@1}{Cut}", U"1 3", 1, 2, 0},
        CasoTecla{"SomenteLeituraRecusaTudo", Anos, U"123", U"{Ro}{All}{Del}{BS}{Cut}{Paste:9}4",
                  U"123", 0, 3, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Mover, Tecla,
    testing::Values(
        CasoTecla{"HomeNoPrimeiro", Operacao, U"", U"{End}{Home}", U"    /   ", 0, 1, 0},
        CasoTecla{"DireitaPulaFixo", Operacao, U"", U"{Home}{R}", U"    /   ", 2, 3, 0},
        CasoTecla{"DireitaPulaBarra", Operacao, U"", U"{Home}{R}{R}{R}", U"    /   ", 5, 6, 0},
        CasoTecla{"DireitaNoUltimoVaiAoFim", Operacao, U"", U"{End}{L}{R}{R}", U"    /   ", 8, 8,
                  0},
        CasoTecla{"EsquerdaPulaBarra", Operacao, U"", U"{@5}{L}", U"    /   ", 3, 4, 0},
        CasoTecla{"EsquerdaNoPrimeiroFica", Operacao, U"", U"{Home}{L}", U"    /   ", 0, 1, 0},
        CasoTecla{"EsquerdaReduzSelecao", Anos, U"123", U"{All}{L}", U"123", 0, 1, 0},
        CasoTecla{"DireitaReduzSelecao", Anos, U"123", U"{All}{R}", U"123", 2, 3, 0},
        CasoTecla{"ShiftDireitaEstende", Anos, U"123", U"{Home}{SR}{SR}", U"123", 0, 3, 0},
        CasoTecla{"ShiftEsquerdaEstende", Anos, U"123", U"{End}{SL}{SL}", U"123", 1, 3, 0},
        CasoTecla{"ShiftHome", Anos, U"123", U"{@2}{SHome}", U"123", 0, 3, 0},
        CasoTecla{"CliqueEmFixoVaiAoLivre", Operacao, U"", U"{@4}", U"    /   ", 5, 6, 0},
        CasoTecla{"CliqueNoMeio", Operacao, U"", U"{#6}{Fix}", U"    /   ", 6, 7, 0},
        CasoTecla{"CaretInicioAntesDeSoltar", Operacao, U"", U"{#6}{Ini}{Fix}", U"    /   ", 0, 1,
                  0},
        CasoTecla{"CaretInicioSemCaractere", Operacao, U"", U"{@6}{Ini}", U"    /   ", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Colar, Tecla,
    testing::Values(
        CasoTecla{"Digitos", Anos, U"", U"{Paste:12}", U"12 ", 2, 3, 0},
        CasoTecla{"ExcessoCortado", Anos, U"", U"{Paste:1000}", U"100", 3, 3, 0},
        CasoTecla{"LetraRecusaTudo", Anos, U"", U"{Paste:1a}", U"   ", 0, 0, 1},
        CasoTecla{"Operacao", Operacao, U"", U"{Paste:+ 1/6}", U"+ 1 /6  ", 6, 7, 0},
        CasoTecla{"Data", Data, U"", U"{Paste:25/12/2024\n}", U"25/12/2024", 10, 10, 0},
        CasoTecla{"QuebraDeLinhaNoMeioRecusa", Anos, U"", U"{Paste:1\n2}", U"   ", 0, 0, 1},
        CasoTecla{"EspacoEsvazia", Anos, U"123", U"{Home}{Paste: 4}", U" 43", 2, 3, 0},
        CasoTecla{"SobreSelecao", Operacao, U"+ 12/345", U"{All}{Paste:x}", U"x   /   ", 2, 3, 0},
        CasoTecla{"Acentos", Erro, U"", U"{Paste:ação}", U"ação    ", 4, 5, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- Escape and the modified flag

TEST(Escape, RepoeOTextoPostoPeloPrograma) {
    TModeloMascara m(Anos);
    m.Define(U"12", U'/');
    Executa(m, U"{Home}9{Del}");
    EXPECT_TRUE(m.Modificado());
    EXPECT_TRUE(m.Escape());
    EXPECT_EQ(Utf8(m.TextoEdicao()), "12 ");
    EXPECT_FALSE(m.Modificado());
    EXPECT_FALSE(m.Escape()); // nothing left to undo: the key goes on to the window
}

TEST(Escape, RepoeOTextoDoGanhoDeFoco) {
    TModeloMascara m(Operacao);
    Executa(m, U"+1/6");
    m.GuardaTexto();
    Executa(m, U"{All}{Del}");
    EXPECT_TRUE(m.Escape());
    EXPECT_EQ(Utf8(m.TextoEdicao()), "+ 1 /6  ");
}

TEST(Escape, TextoDoProgramaLimpaAMarcaDeModificado) {
    TModeloMascara m(Anos);
    Executa(m, U"5");
    m.Limpa(U'/');
    EXPECT_FALSE(m.Modificado());
    EXPECT_FALSE(m.Escape());
    EXPECT_EQ(Utf8(m.TextoEdicao()), "   ");
}

TEST(Escape, TeclasRecusadasEMovimentosDeixamAMarcaLimpa) {
    TModeloMascara m(Anos);
    Executa(m, U"{Home}a{R}{L}{End}{BS}{Home}{BS}");
    // Backspace at the end blanked an already blank position: nothing changed.
    EXPECT_FALSE(m.Modificado());
}

} // namespace
