#include "lancador_windows.h"

#include <gtest/gtest.h>

#include "windows_enxuto.h"

#include <optional>
#include <string>
#include <utility>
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

bool Registra(void* janela, const wchar_t* verbo, const wchar_t* arquivo, const wchar_t* parametros,
              const wchar_t* diretorio, int mostra) {
    chamadas.push_back(
        {janela, Texto(verbo), Texto(arquivo), Texto(parametros), Texto(diretorio), mostra});
    return true;
}

// A shell with nothing to open the request with (no browser, no mail program).
bool Recusa(void*, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, int) {
    return false;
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

// The call a request becomes: a document or an address, shown normally, with no parameters
// (a document takes none) and no directory (the current one).
Chamada Abre(void* janela, std::optional<std::wstring> verbo, std::wstring arquivo) {
    return {janela,       std::move(verbo), std::move(arquivo),
            std::nullopt, std::nullopt,     SW_SHOWNORMAL};
}

TEST_F(Lancador, CadaPedidoViraUmaChamada) {
    const std::wstring Pagina = L"file:///C:/Arquivos%20de%20Programas/Vereda/bin/help/index.html";
    struct Caso {
        const char* nome;
        TPedidoShell pedido;
        std::string dirManual;
        std::optional<Chamada> chamada; // nullopt: the shell is not called
    };
    const Caso casos[] = {
        {"ajuda: o manual ao lado do programa",
         {Janela, "open", "hh.exe", "vereda.chm", "", SW_SHOWNORMAL},
         Manual,
         Abre(Janela, L"open", Pagina)},
        {"ajuda: o nome em qualquer caixa",
         {nullptr, "open", "HH.EXE", "Vereda.CHM", "", SW_SHOWNORMAL},
         Manual,
         Abre(nullptr, L"open", Pagina)},
        // The call is wide: a folder's accented letters reach the shell as themselves.
        {"ajuda: numa pasta com acentos",
         {Janela, "open", "hh.exe", "vereda.chm", "", SW_SHOWNORMAL},
         "C:\\Usuários\\João\\Vereda\\help",
         Abre(Janela, L"open", L"file:///C:/Usu\u00E1rios/Jo\u00E3o/Vereda/help/index.html")},
        // F1 in a field asks for its section of the manual, in hh.exe's topic syntax.
        {"ajuda: a seção de um campo",
         {Janela, "open", "hh.exe", "vereda.chm::/index.html#calendario", "", SW_SHOWNORMAL},
         Manual,
         Abre(Janela, L"open", Pagina + L"#calendario")},
        {"ajuda: sem manual",
         {Janela, "open", "hh.exe", "vereda.chm", "", SW_SHOWNORMAL},
         "",
         std::nullopt},
        {"correio: o assunto codificado",
         {nullptr, "open", Correio, "", "", SW_SHOWNORMAL},
         Manual,
         Abre(nullptr, L"open",
              L"mailto:autor@vereda.example.org?subject=Contato%20com%20o%20autor&body=")},
        // The letters of the subject become the percent-encoded bytes of their UTF-8 form, as
        // a "mailto:" address wants, so the request is plain ASCII whatever the code page.
        {"correio: assunto acentuado",
         {nullptr, "open", "mailto:a@b.org?subject=Cálculo da pena: ação penal&body=", "", "",
          SW_SHOWNORMAL},
         Manual,
         Abre(nullptr, L"open",
              L"mailto:a@b.org?subject=C%C3%A1lculo%20da%20pena:%20a%C3%A7%C3%A3o%20penal&body=")},
        // An empty verb is the shell's default one.
        {"site: o verbo padrão",
         {nullptr, "", Site, "", "", SW_SHOWNORMAL},
         Manual,
         Abre(nullptr, std::nullopt, L"https://vereda.example.org/")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        chamadas.clear();
        EXPECT_EQ(LancaPedido(c.pedido, c.dirManual), c.chamada.has_value());
        if (!c.chamada) {
            EXPECT_TRUE(chamadas.empty());
            continue;
        }
        ASSERT_EQ(chamadas.size(), 1u);
        const Chamada& feita = chamadas[0];
        EXPECT_EQ(feita.Janela, c.chamada->Janela);
        EXPECT_EQ(feita.Verbo, c.chamada->Verbo);
        EXPECT_EQ(feita.Arquivo, c.chamada->Arquivo);
        EXPECT_EQ(feita.Parametros, c.chamada->Parametros);
        EXPECT_EQ(feita.Diretorio, c.chamada->Diretorio);
        EXPECT_EQ(feita.Mostra, c.chamada->Mostra);
    }
}

// Only the help file itself or a section of its index page is a help request.
TEST(EhPedidoAjuda, OutrasPaginasNao) {
    for (const char* estranho : {"vereda.chm::/outra.html", "vereda.chm::/index.html#a b",
                                 "vereda.chm::/index.html#", "vereda.chmx"})
        EXPECT_FALSE(EhPedidoAjuda("hh.exe", estranho)) << estranho;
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
        EXPECT_FALSE(LancaPedido(pedido, Manual));
    EXPECT_TRUE(chamadas.empty());
}

// The shell's refusal reaches the program, which then says that nothing opened the manual.
TEST_F(Lancador, RecusaDoShellChegaAoPrograma) {
    DefineExecutaShell(Recusa);
    EXPECT_FALSE(LancaPedido({Janela, "open", "hh.exe", "vereda.chm", "", SW_SHOWNORMAL}, Manual));
    EXPECT_FALSE(LancaPedido({nullptr, "", Site, "", "", SW_SHOWNORMAL}, Manual));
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
