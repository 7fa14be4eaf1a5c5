#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "shell.h"
#include "shell_desktop.h"

using namespace vereda;

namespace {

// Puts a recorder in place of the system's launcher for one test.
struct ComRegistrador {
    TShellRegistrador registrador;
    ComRegistrador() { DefineShell(&registrador); }
    ~ComRegistrador() { DefineShell(nullptr); }
};

} // namespace

TEST(Registrador, GuardaCadaPedidoComoFoiFeito) {
    ComRegistrador r;
    auto* dono = reinterpret_cast<QWidget*>(0x1234);
    Shell().ShellExecuteA(dono, "open", "hh.exe", "vereda.chm", "", MostraNormal);
    Shell().ShellExecuteA(nullptr, "", "https://a.b/", "p", "d", 0);
    ASSERT_EQ(r.registrador.Pedidos.size(), 2u);
    const auto Texto = [](const TShellRegistrador::TPedido& p) {
        return QStringList{p.Verbo, p.Arquivo, p.Parametros, p.Diretorio};
    };
    const auto& a = r.registrador.Pedidos[0];
    EXPECT_EQ(a.Dono, dono);
    EXPECT_EQ(Texto(a), (QStringList{"open", "hh.exe", "vereda.chm", ""}));
    EXPECT_EQ(a.Mostra, MostraNormal);
    const auto& b = r.registrador.Pedidos[1];
    EXPECT_EQ(b.Dono, nullptr);
    EXPECT_EQ(Texto(b), (QStringList{"", "https://a.b/", "p", "d"}));
    EXPECT_EQ(b.Mostra, 0);
}

TEST(Shell, DesktopPorPadraoEDeVoltaDepoisDoRegistrador) {
    EXPECT_NE(dynamic_cast<TShellDesktop*>(&Shell()), nullptr);
    {
        ComRegistrador r;
        EXPECT_EQ(&Shell(), &r.registrador);
    }
    EXPECT_NE(dynamic_cast<TShellDesktop*>(&Shell()), nullptr);
}

TEST(Ajuda, PedidoDoVisualizadorAbreUmaPaginaQueExiste) {
#ifndef VEREDA_AJUDA_FONTES
    GTEST_SKIP() << "a release build finds only an installed manual";
#endif
    for (const char* arquivo : {"hh.exe", "HH.EXE"}) {
        const QUrl destino = DestinoDoPedido(arquivo, "vereda.chm");
        ASSERT_TRUE(destino.isLocalFile()) << arquivo;
        const QFileInfo pagina(destino.toLocalFile());
        EXPECT_TRUE(pagina.isFile()) << qPrintable(pagina.filePath());
        EXPECT_EQ(pagina.fileName(), "index.html");
        EXPECT_EQ(pagina.absoluteFilePath(), CaminhoAjuda());
    }
}

// A topic of the compiled help, as the help viewer takes it ("vereda.chm::/index.html#anchor"),
// opens the manual's page at that section; the file alone opens it at the top.
TEST(Ajuda, TopicoDoArquivoDeAjudaAbreASecaoDaPagina) {
#ifndef VEREDA_AJUDA_FONTES
    GTEST_SKIP() << "a release build finds only an installed manual";
#endif
    const struct {
        const char* parametros;
        const char* secao;
    } casos[] = {
        {"vereda.chm", ""},
        {"vereda.chm::/index.html#calendario", "calendario"},
        {"VEREDA.CHM::/index.html#campos", "campos"},
        {"vereda.chm::/index.html", ""},
    };
    for (const auto& c : casos) {
        const QUrl destino = DestinoDoPedido("hh.exe", c.parametros);
        ASSERT_TRUE(destino.isLocalFile()) << c.parametros;
        EXPECT_EQ(destino.toLocalFile(), CaminhoAjuda()) << c.parametros;
        EXPECT_EQ(destino.fragment(), c.secao) << c.parametros;
        EXPECT_EQ(destino.hasFragment(), *c.secao != 0) << c.parametros;
    }
    EXPECT_TRUE(DestinoDoPedido("hh.exe", "vereda.chm::/index.html#calendario")
                    .toString()
                    .endsWith("index.html#calendario"));
}

TEST(Ajuda, InstaladaAoLadoDoProgramaVemAntesDaDasFontes) {
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(raiz.path()).mkpath("share/help/pt_BR/vereda"));
    const QString instalada = raiz.filePath("share/help/pt_BR/vereda/index.html");
    QFile f(instalada);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(CaminhoAjuda(raiz.filePath("bin")), QFileInfo(instalada).absoluteFilePath());

    // Without an installed copy a development build uses the sources' manual, and a
    // release build has none.
    ASSERT_TRUE(QFile::remove(instalada));
    const QString fontes = CaminhoAjuda(raiz.filePath("bin"));
#ifdef VEREDA_AJUDA_FONTES
    EXPECT_TRUE(QFileInfo(fontes).isFile());
    EXPECT_FALSE(fontes.startsWith(raiz.path()));
#else
    EXPECT_TRUE(fontes.isEmpty());
#endif
}

TEST(Correio, AssuntoChegaInteiroECorpoVazioNoFim) {
    const QString pedido = "mailto:autor@vereda.example.org?subject=Contato com o autor&body=";
    const QUrl url = DestinoDoPedido(pedido, "");
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "autor@vereda.example.org");
    const QUrlQuery consulta(url);
    EXPECT_EQ(consulta.queryItemValue("subject", QUrl::FullyDecoded), "Contato com o autor");
    EXPECT_TRUE(consulta.hasQueryItem("body"));
    EXPECT_EQ(consulta.queryItemValue("body"), "");
    const QString texto = url.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(texto.endsWith("&body=")) << qPrintable(texto);
    EXPECT_TRUE(texto.contains("Contato%20com%20o%20autor")) << qPrintable(texto);
    EXPECT_EQ(url.toString(QUrl::FullyDecoded), pedido);
}

TEST(Enderecos, PaginasDaWebVaoAoNavegador) {
    for (const char* endereco :
         {"https://vereda.example.org/", "http://vereda.example.org/a?b=c"}) {
        const QUrl url = DestinoDoPedido(endereco, "");
        EXPECT_EQ(url, QUrl(endereco)) << endereco;
    }
}

// The backend opens documents, never programs or local files of someone's choosing.
TEST(Enderecos, OutrosPedidosSaoIgnorados) {
    const struct {
        const char* arquivo;
        const char* parametros;
    } casos[] = {
        {"hh.exe", "outro.chm"},
        {"hh.exe", ""},
        {"calc.exe", ""},
        {"/bin/sh", "-c id"},
        {"sh -c id", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"ftp://a.b/", ""},
        {"", ""},
        {"mailto", ""},
        {"vereda.chm", ""},
        {"hh.exe", "vereda.chm::/outra.html#campos"},
        {"hh.exe", "vereda.chm::/../index.html"},
        {"hh.exe", "vereda.chm::/index.html#a b"},
        {"hh.exe", "vereda.chm::/index.html#x\"y"},
        {"hh.exe", "outro.chm::/index.html#campos"},
        {"hh.exe", "vereda.chm::index.html#campos"},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(DestinoDoPedido(c.arquivo, c.parametros).isEmpty())
            << c.arquivo << " " << c.parametros;
}

// The desktop's answer reaches the program: a request it drops, and a help request where
// nothing can open pages (this test program has no desktop at all, as a desktop without a
// browser), are both answered false; the recorder answers what it is told.
TEST(Shell, RespondeSeAlgumProgramaTomouOPedido) {
    TShellDesktop desktop;
    EXPECT_FALSE(desktop.ShellExecuteA(nullptr, "open", "calc.exe", "", "", MostraNormal));
#ifdef VEREDA_AJUDA_FONTES
    EXPECT_FALSE(desktop.ShellExecuteA(nullptr, "open", "hh.exe", "vereda.chm", "", MostraNormal));
#endif
    ComRegistrador r;
    EXPECT_TRUE(Shell().ShellExecuteA(nullptr, "open", "hh.exe", "vereda.chm", "", MostraNormal));
    r.registrador.Aceita = false;
    EXPECT_FALSE(Shell().ShellExecuteA(nullptr, "open", "hh.exe", "vereda.chm", "", MostraNormal));
    EXPECT_EQ(r.registrador.Pedidos.size(), 2u);
}

TEST(AjudaContexto, SemArquivoNaoMostraNada) {
    ComRegistrador r;
    DefineArquivoAjuda("");
    for (int contexto : {0, 1, 6, 8, 11})
        EXPECT_FALSE(PedeAjudaContexto(contexto));
    EXPECT_TRUE(r.registrador.Pedidos.empty());
}

TEST(AjudaContexto, ComArquivoAbreOVisualizador) {
    ComRegistrador r;
    DefineArquivoAjuda("vereda.chm");
    EXPECT_TRUE(PedeAjudaContexto(1));
    DefineArquivoAjuda("");
    ASSERT_EQ(r.registrador.Pedidos.size(), 1u);
    const auto& p = r.registrador.Pedidos[0];
    EXPECT_EQ(p.Arquivo, "hh.exe");
    EXPECT_EQ(p.Parametros, "vereda.chm");
    EXPECT_EQ(p.Verbo, "open");
    EXPECT_EQ(p.Mostra, MostraNormal);
}
