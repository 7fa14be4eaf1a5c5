#include "lancador_windows.h"

#include "windows_enxuto.h"
// shellapi.h needs the types of windows.h before it.
#include <shellapi.h>

#include <algorithm>

namespace vereda {
namespace {

// ShellExecuteW answers a value above 32 when it started something for the request; the
// program only tells the user that nothing could open it, and any other message comes from
// the system or from the program it starts.
bool ExecutaNoSistema(void* janela, const wchar_t* verbo, const wchar_t* arquivo,
                      const wchar_t* parametros, const wchar_t* diretorio, int mostra) {
    const HINSTANCE resposta =
        ::ShellExecuteW(static_cast<HWND>(janela), verbo, arquivo, parametros, diretorio, mostra);
    return reinterpret_cast<INT_PTR>(resposta) > 32;
}

TExecutaShell executaAtual = nullptr;

bool IgualSemCaixa(std::string_view a, std::string_view b) {
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return minuscula(x) == minuscula(y);
           });
}

bool ComecaSemCaixa(std::string_view texto, std::string_view prefixo) {
    return IgualSemCaixa(texto.substr(0, prefixo.size()), prefixo);
}

// The characters that RFC 3986 lets stand in an address, "%" of the escapes included.
bool CabeEmEndereco(unsigned char c) {
    constexpr std::string_view sinais = "-._~:/?#[]@!$&'()*+,;=%";
    const bool alfanumerico =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return alfanumerico || sinais.find(static_cast<char>(c)) != sinais.npos;
}

// In the path of a "file:" address "#", "?" and "%" would start an anchor, a query or an
// escape. Letters beyond ASCII stay as they are: the call is wide, so they reach the shell
// whole, while a percent-encoded letter in a file address is read in the ANSI code page by
// some Windows components and in UTF-8 by others.
bool CabeEmCaminho(unsigned char c) {
    return c >= 0x80 || (CabeEmEndereco(c) && c != '#' && c != '?' && c != '%');
}

std::string Codifica(std::string_view texto, bool (*cabe)(unsigned char)) {
    constexpr char hexa[] = "0123456789ABCDEF";
    std::string codificado;
    for (const char ch : texto) {
        const auto c = static_cast<unsigned char>(ch);
        if (cabe(c)) {
            codificado += ch;
            continue;
        }
        codificado += '%';
        codificado += hexa[c >> 4];
        codificado += hexa[c & 0xF];
    }
    return codificado;
}

const wchar_t* OuNulo(const std::wstring& texto) {
    return texto.empty() ? nullptr : texto.c_str();
}

bool Executa(void* dono, std::string_view verbo, std::string_view arquivo,
             std::string_view parametros, std::string_view diretorio, int mostra) {
    const std::wstring v = ParaLargo(verbo), a = ParaLargo(arquivo);
    const std::wstring p = ParaLargo(parametros), d = ParaLargo(diretorio);
    const TExecutaShell executa = executaAtual ? executaAtual : ExecutaNoSistema;
    return executa(dono, OuNulo(v), a.c_str(), OuNulo(p), OuNulo(d), mostra);
}

} // namespace

void DefineExecutaShell(TExecutaShell executa) {
    executaAtual = executa;
}

std::optional<std::string> PaginaDoPedidoAjuda(std::string_view arquivo,
                                               std::string_view parametros) {
    constexpr std::string_view arquivoAjuda = "vereda.chm";
    constexpr std::string_view topico = "::/index.html";
    if (!IgualSemCaixa(arquivo, "hh.exe") || !ComecaSemCaixa(parametros, arquivoAjuda))
        return std::nullopt;
    std::string_view resto = parametros.substr(arquivoAjuda.size());
    if (resto.empty())
        return std::string(PaginaAjuda);
    if (!ComecaSemCaixa(resto, topico))
        return std::nullopt;
    resto.remove_prefix(topico.size());
    if (resto.empty())
        return std::string(PaginaAjuda);
    // Only a plain anchor: nothing of the request may reach the address unchecked.
    const auto simples = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    };
    if (resto.size() < 2 || resto.front() != '#' ||
        !std::all_of(resto.begin() + 1, resto.end(), simples))
        return std::nullopt;
    return std::string(PaginaAjuda) + std::string(resto);
}

bool EhPedidoAjuda(std::string_view arquivo, std::string_view parametros) {
    return PaginaDoPedidoAjuda(arquivo, parametros).has_value();
}

bool EhEndereco(std::string_view arquivo) {
    for (const std::string_view esquema : {"mailto:", "http://", "https://"})
        if (ComecaSemCaixa(arquivo, esquema))
            return true;
    return false;
}

std::string CodificaEndereco(std::string_view endereco) {
    return Codifica(endereco, CabeEmEndereco);
}

std::string EnderecoPagina(std::string_view dirManual, std::string_view pagina) {
    const std::size_t cerquilha = std::min(pagina.find('#'), pagina.size());
    std::string caminho(dirManual);
    if (!caminho.empty() && caminho.back() != '\\' && caminho.back() != '/')
        caminho += '\\';
    caminho += pagina.substr(0, cerquilha);
    std::replace(caminho.begin(), caminho.end(), '\\', '/');
    // A drive path takes three slashes; a network path ("//servidor/pasta") brings its two.
    const std::string_view esquema = caminho.starts_with("//") ? "file:" : "file:///";
    return std::string(esquema) + Codifica(caminho, CabeEmCaminho) +
           std::string(pagina.substr(cerquilha));
}

std::wstring ParaLargo(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int tamanho = static_cast<int>(utf8.size());
    const int largos = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), tamanho, nullptr, 0);
    std::wstring texto(static_cast<std::size_t>(largos), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), tamanho, texto.data(), largos);
    return texto;
}

// The help file becomes the manual's entry page; its parameters belonged to the viewer.
// Addresses go as they were asked for, made safe for the handler's command line.
// Anything else is dropped: the launcher never starts a program.
bool LancaPedido(const TPedidoShell& pedido, std::string_view dirManual) {
    if (const auto pagina = PaginaDoPedidoAjuda(pedido.Arquivo, pedido.Parametros))
        return !dirManual.empty() &&
               Executa(pedido.Dono, pedido.Verbo, EnderecoPagina(dirManual, *pagina), {},
                       pedido.Diretorio, pedido.Mostra);
    return EhEndereco(pedido.Arquivo) &&
           Executa(pedido.Dono, pedido.Verbo, CodificaEndereco(pedido.Arquivo), pedido.Parametros,
                   pedido.Diretorio, pedido.Mostra);
}

} // namespace vereda
