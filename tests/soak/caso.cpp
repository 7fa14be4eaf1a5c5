#include "sessao.h"

#include <QDir>
#include <QTemporaryDir>

#include "caso/arquivo_caso.h"
#include "caso/sessao_caso.h"
#include "principal/calendario.h"
#include "principal/janela_principal.h"

namespace soak {

// Written as the program writes a case, opened by a second main window with its own calendar
// as `vereda FILE` would; that window, never shown, must write the same file back.
std::string TSessao::SalvaEAbreOCaso() {
    static QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("soak.vereda"));
    const std::string escrito = vereda::EscreveCaso(CasoDaSessao(*form1));
    if (!GravaArquivoCaso(arquivo, escrito).isEmpty()) {
        problemas.push_back("o caso não foi gravado em " + Texto(arquivo));
        return "caso: não gravado";
    }
    TForm1 outra;
    TForm3 calendario(outra.Calculo);
    outra.LigaJanelas(nullptr, &calendario);
    {
        TSessaoCaso sessao(outra, QString());
        if (!sessao.AbreArquivo(arquivo))
            problemas.push_back("o caso gravado foi recusado ao abrir: " +
                                vereda::LeCaso(escrito).Erro);
    }
    const std::string reaberto = vereda::EscreveCaso(CasoDaSessao(outra));
    if (reaberto != escrito)
        problemas.push_back("o caso aberto em outra janela escreve outro arquivo:\n" + escrito +
                            "\n---\n" + reaberto);
    if (outra.Memoria.TextoPlano() != form1->Memoria.TextoPlano())
        problemas.push_back("o caso aberto em outra janela tem outra memória");
    ++casosAbertos;
    return "caso: salvo e aberto em outra janela";
}

} // namespace soak
