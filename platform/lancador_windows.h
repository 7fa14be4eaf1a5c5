#pragma once
// The part of the Windows launcher that talks to the system, free of the toolkit. It takes a
// request as the program makes it, in UTF-8, and turns it into one call of the shell's
// wide-character launcher (ShellExecuteW), so that any path or text reaches the system
// whole, whatever the ANSI code page. Like the Linux backend it opens only three kinds of
// request and never starts a program: the help viewer on the program's help file becomes
// the HTML manual, and "mailto:" and web addresses go to the mail program and browser.

#include <optional>
#include <string>
#include <string_view>

namespace vereda {

// A request as the program hands it over; empty texts stand for absent arguments.
struct TPedidoShell {
    void* Dono = nullptr; // the owner window's handle
    std::string Verbo, Arquivo, Parametros, Diretorio;
    int Mostra = 0;
};

// The arguments of ShellExecuteW; a null pointer is an absent argument (a null verb asks
// for the default verb). True when the shell took the request.
using TExecutaShell = bool (*)(void* janela, const wchar_t* verbo, const wchar_t* arquivo,
                               const wchar_t* parametros, const wchar_t* diretorio, int mostra);

// The launcher that LancaPedido calls: the system's unless a test put another in its
// place; nullptr restores the system's.
void DefineExecutaShell(TExecutaShell executa);

// The manual's page that a help request opens. A "#anchor" may follow the name: it is kept.
inline constexpr std::string_view PaginaAjuda = "index.html";

// Hands the request to the launcher, or drops it. dirManual is the directory of the
// manual's pages (UTF-8, Windows separators), empty when there is no manual, in which
// case a help request ends here. True when the launcher took the request.
bool LancaPedido(const TPedidoShell& pedido, std::string_view dirManual);

// The pieces, for tests.
bool EhPedidoAjuda(std::string_view arquivo, std::string_view parametros);
// The manual's page that a help request asks for: the help file alone is the top of the
// manual; a topic "vereda.chm::/index.html#section" (hh.exe's own syntax, which the windows
// use for F1 in a field) is that section. Empty for anything else.
std::optional<std::string> PaginaDoPedidoAjuda(std::string_view arquivo,
                                               std::string_view parametros);
bool EhEndereco(std::string_view arquivo);
// A "mailto:" or web address with every byte that RFC 3986 does not allow in an address
// (blanks, quotes, bytes of accented letters) percent-encoded; existing escapes are kept.
std::string CodificaEndereco(std::string_view endereco);
// The "file:" address of a page of the manual, the page's anchor included.
std::string EnderecoPagina(std::string_view dirManual, std::string_view pagina);
std::wstring ParaLargo(std::string_view utf8);

} // namespace vereda
