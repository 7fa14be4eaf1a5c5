#include "lancador_windows.h"

#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace vereda {
namespace {

// One call of the shell's launcher as it arrived; nullopt for a null pointer.
struct Chamada {
    void* Janela;
    std::optional<std::wstring> Verbo, Arquivo, Parametros, Diretorio;
    int Mostra;
};

std::vector<Chamada> chamadas;

std::optional<std::wstring> Texto(const wchar_t* texto) {
    return texto ? std::optional<std::wstring>(texto) : std::nullopt;
}

void Registra(void* janela, const wchar_t* verbo, const wchar_t* arquivo, const wchar_t* parametros,
              const wchar_t* diretorio, int mostra) {
    chamadas.push_back(
        {janela, Texto(verbo), Texto(arquivo), Texto(parametros), Texto(diretorio), mostra});
}

class Lancador : public testing::Test {
protected:
    void SetUp() override {
        chamadas.clear();
        DefineExecutaShell(Registra);
    }
    void TearDown() override { DefineExecutaShell(nullptr); }
};

// What the windows ask for: the help viewer on the help file, the mail message and the
// web page, with the program's own addresses.
const std::string Manual = "C:\\Arquivos de Programas\\Vereda\\bin\\help";
const std::string Correio = "mailto:autor@vereda.example.org?subject=Contato com o autor&body=";
const std::string Site = "https://vereda.example.org/";
void* const Janela = reinterpret_cast<void*>(0x1234);

TEST_F(Lancador, AjudaAbreOManualAoLadoDoPrograma) {
    LancaPedido({Janela, "open", "hh.exe", "vereda.chm", "", SW_SHOWNORMAL}, Manual);
    ASSERT_EQ(chamadas.size(), 1u);
    const Chamada& c = chamadas[0];
    EXPECT_EQ(c.Janela, Janela);
    EXPECT_EQ(c.Verbo, L"open");
    EXPECT_EQ(c.Arquivo, L"file:///C:/Arquivos%20de%20Programas/Vereda/bin/help/index.html");
    EXPECT_EQ(c.Parametros, std::nullopt); // a document takes no parameters
    EXPECT_EQ(c.Diretorio, std::nullopt);  // the current directory
    EXPECT_EQ(c.Mostra, SW_SHOWNORMAL);
}

TEST_F(Lancador, AjudaReconheceONomeEmQualquerCaixa) {
    LancaPedido({nullptr, "open", "HH.EXE", "Vereda.CHM", "", SW_SHOWNORMAL}, Manual);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].Arquivo,
              L"file:///C:/Arquivos%20de%20Programas/Vereda/bin/help/index.html");
}

// The call is wide: a folder's accented letters reach the shell as themselves.
TEST_F(Lancador, AjudaNumaPastaComAcentos) {
    LancaPedido({Janela, "open", "hh.exe", "vereda.chm", "", SW_SHOWNORMAL},
                "C:\\Usuários\\João\\Vereda\\help");
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].Arquivo, L"file:///C:/Usu\u00E1rios/Jo\u00E3o/Vereda/help/index.html");
}

// F1 in a field asks for its section of the manual, in hh.exe's topic syntax.
TEST_F(Lancador, AjudaDeUmCampoAbreASecao) {
    LancaPedido({Janela, "open", "hh.exe", "vereda.chm::/index.html#calendario", "", SW_SHOWNORMAL},
                Manual);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].Arquivo,
              L"file:///C:/Arquivos%20de%20Programas/Vereda/bin/help/index.html#calendario");
    for (const char* estranho : {"vereda.chm::/outra.html", "vereda.chm::/index.html#a b",
                                 "vereda.chm::/index.html#", "vereda.chmx"})
        EXPECT_FALSE(EhPedidoAjuda("hh.exe", estranho)) << estranho;
}

TEST_F(Lancador, AjudaSemManualNaoChamaOShell) {
    LancaPedido({Janela, "open", "hh.exe", "vereda.chm", "", SW_SHOWNORMAL}, "");
    EXPECT_TRUE(chamadas.empty());
}

TEST_F(Lancador, CorreioVaiComOAssuntoCodificado) {
    LancaPedido({nullptr, "open", Correio, "", "", SW_SHOWNORMAL}, Manual);
    ASSERT_EQ(chamadas.size(), 1u);
    const Chamada& c = chamadas[0];
    EXPECT_EQ(c.Janela, nullptr);
    EXPECT_EQ(c.Verbo, L"open");
    EXPECT_EQ(c.Arquivo,
              L"mailto:autor@vereda.example.org?subject=Contato%20com%20o%20autor&body=");
    EXPECT_EQ(c.Parametros, std::nullopt);
    EXPECT_EQ(c.Diretorio, std::nullopt);
    EXPECT_EQ(c.Mostra, SW_SHOWNORMAL);
}

// The letters of the subject become the percent-encoded bytes of their UTF-8 form, as a
// "mailto:" address wants, so the request is plain ASCII whatever the code page.
TEST_F(Lancador, CorreioComAssuntoAcentuado) {
    LancaPedido({nullptr, "open", "mailto:a@b.org?subject=Cálculo da pena: ação penal&body=", "",
                 "", SW_SHOWNORMAL},
                Manual);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].Arquivo,
              L"mailto:a@b.org?subject=C%C3%A1lculo%20da%20pena:%20a%C3%A7%C3%A3o%20penal&body=");
}

TEST_F(Lancador, SiteVaiComOVerboPadrao) {
    LancaPedido({nullptr, "", Site, "", "", SW_SHOWNORMAL}, Manual);
    ASSERT_EQ(chamadas.size(), 1u);
    const Chamada& c = chamadas[0];
    EXPECT_EQ(c.Janela, nullptr);
    EXPECT_EQ(c.Verbo, std::nullopt); // the shell's default verb
    EXPECT_EQ(c.Arquivo, L"https://vereda.example.org/");
    EXPECT_EQ(c.Parametros, std::nullopt);
    EXPECT_EQ(c.Diretorio, std::nullopt);
    EXPECT_EQ(c.Mostra, SW_SHOWNORMAL);
}

// The launcher never starts a program, nor opens a file that was not the manual.
TEST_F(Lancador, OutrosPedidosNaoChamamOShell) {
    const TPedidoShell pedidos[] = {
        {nullptr, "open", "hh.exe", "outro.chm", "", SW_SHOWNORMAL},
        {nullptr, "open", "hh.exe", "", "", SW_SHOWNORMAL},
        {nullptr, "open", "vereda.chm", "", "", SW_SHOWNORMAL},
        {nullptr, "open", "cmd.exe", "/c dir", "", SW_SHOWNORMAL},
        {nullptr, "open", "file:///C:/Windows/notepad.exe", "", "", SW_SHOWNORMAL},
        {nullptr, "open", "mailto", "", "", SW_SHOWNORMAL},
        {nullptr, "open", "", "", "", SW_SHOWNORMAL},
    };
    for (const TPedidoShell& pedido : pedidos)
        LancaPedido(pedido, Manual);
    EXPECT_TRUE(chamadas.empty());
}

TEST(EnderecoPagina, CaminhosDoWindows) {
    struct Caso {
        const char* dir;
        const char* endereco;
    };
    const Caso casos[] = {
        {"C:\\Vereda\\help", "file:///C:/Vereda/help/index.html"},
        {"C:\\Vereda\\help\\", "file:///C:/Vereda/help/index.html"},
        {"C:/Vereda/help", "file:///C:/Vereda/help/index.html"},
        {"\\\\servidor\\programas\\Vereda\\help",
         "file://servidor/programas/Vereda/help/index.html"},
        // Characters that would end the path in an address are escaped; letters stay.
        {"C:\\Usuários\\João\\Vereda 6 #1 100%\\help",
         "file:///C:/Usuários/João/Vereda%206%20%231%20100%25/help/index.html"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EnderecoPagina(c.dir, PaginaAjuda), c.endereco) << c.dir;
}

// A page with an anchor keeps it as the address's fragment.
TEST(EnderecoPagina, AncoraPassaInalterada) {
    EXPECT_EQ(EnderecoPagina("C:\\Vereda\\help", "index.html#calendario"),
              "file:///C:/Vereda/help/index.html#calendario");
}

TEST(CodificaEndereco, SoOQueNaoCabeNumEndereco) {
    struct Caso {
        const char* texto;
        const char* codificado;
    };
    const Caso casos[] = {
        {"https://vereda.example.org/", "https://vereda.example.org/"},
        {"mailto:a@b.org?subject=x%20y&body=", "mailto:a@b.org?subject=x%20y&body="},
        {"mailto:a@b.org?subject=\"x\" <y>", "mailto:a@b.org?subject=%22x%22%20%3Cy%3E"},
        {"mailto:a@b.org?subject=a\tb\nc", "mailto:a@b.org?subject=a%09b%0Ac"},
        {"mailto:a@b.org?subject={x}|^`\\", "mailto:a@b.org?subject=%7Bx%7D%7C%5E%60%5C"},
        {"mailto:a@b.org?subject=\xFF", "mailto:a@b.org?subject=%FF"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodificaEndereco(c.texto), c.codificado) << c.texto;
}

// The system's own conversion, as it runs on Windows.
TEST(ParaLargo, ConverteUtf8) {
    EXPECT_EQ(ParaLargo(""), L"");
    EXPECT_EQ(ParaLargo("open"), L"open");
    EXPECT_EQ(ParaLargo("Usuários\\João"), L"Usu\u00E1rios\\Jo\u00E3o");
    EXPECT_EQ(ParaLargo("€ 𝄞"), L"\u20AC \U0001D11E"); // beyond the code page; a surrogate pair
}

} // namespace
} // namespace vereda
