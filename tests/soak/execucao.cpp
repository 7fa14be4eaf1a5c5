// The soak's visit to the execução: opened with Ctrl+E, the data-base typed key by key, rows
// and events sometimes added, a choice sometimes changed, Enter, then closed; the answer
// checked against the engine's for the fields as they stand.

#include "sessao.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

#include "comum/maskedit.h"
#include "execucao/execucao_janela.h"
#include "execucao/execucao_linhas.h"
#include "execucao/execucao_texto.h"
#include "principal/janela_principal.h"

namespace soak {

namespace {

// The inputs as the fields hold them, read through the same helpers as the window.
vereda::TExecucao Entrada(const TFormExecucao& j) {
    vereda::TExecucao e;
    e.DataBase = LeData(j.DataBase);
    e.Detracao = LeNumero(j.Detracao);
    e.Remicao = LeNumero(j.Remicao);
    e.Regime = static_cast<vereda::TRegime>(j.Regime->currentIndex());
    if (!DataEmBranco(j.Requisitos))
        e.RequisitosProgressao1 = LeData(j.Requisitos);
    e.LimiteAnos = j.Limite->currentIndex() == 1 ? 30 : 40;
    for (const TLinhaCondenacao* linha : j.Condenacoes)
        e.Condenacoes.push_back(linha->Le());
    for (const TLinhaEvento* linha : j.Eventos)
        e.Eventos.push_back(linha->Le());
    e.Divisao = vereda::OpcoesDivisao().at(std::size_t(j.Divisao->currentIndex())).Divisao;
    return e;
}

} // namespace

std::string TSessao::AgeNaExecucao() {
    ++aberturasExecucao;
    // The window keeps what it held: ANOS fills the first row only while it is empty.
    const TFormExecucao* antes = form1->Ferramenta<TFormExecucao>();
    const bool vazia =
        !antes || std::all_of(antes->Condenacoes.front()->Pena.begin(),
                              antes->Condenacoes.front()->Pena.end(), [](const TMaskEdit* campo) {
                                  return campo->Text().trimmed().isEmpty();
                              });
    const QString anos = antes ? antes->Condenacoes.front()->Pena[0]->Text() : QString();
    CtrlNaPrincipal(Qt::Key_E);
    auto* janela = form1->Ferramenta<TFormExecucao>();
    if (!Aberta(janela))
        return "execução: Ctrl+E não abriu a janela";
    const QString esperado = vazia ? form1->MaskEdit1->Text() : anos;
    if (janela->Condenacoes.front()->Pena[0]->Text() != esperado ||
        QApplication::focusWidget() != janela->DataBase)
        Anota("execução: a 1ª condenação não veio de ANOS (ou não ficou como estava), ou o foco "
              "não está na data-base");

    // A date as typed: mostly real, now and then impossible or blank.
    const QString data = Um<QString>(
        {"01012025", "31122019", "29022024", "31022025", "00000000", "15061990", "", "01019999"});
    QTest::keyClick(janela->DataBase, Qt::Key_Delete);
    QTest::keyClicks(janela->DataBase, data);
    std::string feito = "execução: data-base '" + Texto(data) + "'";
    if (janela->Condenacoes.size() < 4 && Sorteia(3) == 0) {
        QTest::mouseClick(janela->BotaoAcrescentar, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(Sorteia(40)));
        feito += ", nova condenação";
    } else if (janela->Condenacoes.size() > 1 && Sorteia(3) == 0) {
        QTest::mouseClick(janela->BotaoRetirar, Qt::LeftButton);
        feito += ", retira condenação";
    }
    if (Sorteia(3) == 0) {
        QComboBox* escolha = janela->Condenacoes.back()->Progressao;
        for (int n = Sorteia(6); n > 0; --n)
            QTest::keyClick(escolha, Qt::Key_Down);
        feito += ", progressão '" + Texto(escolha->currentText().left(6)) + "'";
    }
    if (janela->Eventos.size() < 3 && Sorteia(4) == 0) {
        QTest::mouseClick(janela->BotaoAcrescentarEvento, Qt::LeftButton);
        TLinhaEvento* evento = janela->Eventos.back();
        if (Sorteia(2))
            QTest::keyClick(evento->Tipo, Qt::Key_Down); // a fuga
        const QString quando = Um<QString>({"10062025", "01012026", "01012010", "31022025"});
        QTest::keyClicks(evento->Data, quando);
        QTest::keyClicks(evento->Recaptura, Um<QString>({"20062025", "05012026", ""}));
        feito += ", evento '" + Texto(quando) + "'";
    } else if (!janela->Eventos.isEmpty() && Sorteia(3) == 0) {
        QTest::mouseClick(janela->BotaoRetirarEvento, Qt::LeftButton);
        feito += ", retira evento";
    }
    janela->DataBase->setFocus();
    QTest::keyClick(janela->DataBase, Qt::Key_Return);

    const vereda::TExecucao e = Entrada(*janela);
    const vereda::TResultadoExecucao r = vereda::CalculaExecucao(e);
    const QString area = QGuiApplication::clipboard()->text();
    areaAnterior = area;
    if (r.Sucesso) {
        ++respostasExecucao;
        std::optional<std::chrono::year_month_day> posicao;
        if (!DataEmBranco(janela->Posicao))
            posicao = LeData(janela->Posicao);
        QStringList linhas;
        for (const std::string& linha : vereda::LinhasExecucao(e, r, posicao))
            linhas << QString::fromStdString(linha);
        const QString esperado = linhas.join('\n');
        if (janela->Resultado->toPlainText() != esperado || area != esperado)
            Anota("execução: mostrou '" + Texto(janela->Resultado->toPlainText()) +
                  "', o motor dá '" + Texto(esperado) + "'");
    } else {
        const QString mensagem = QString::fromStdString(r.Erro);
        if (janela->LinhaStatus()->currentMessage() != mensagem || area != mensagem ||
            !janela->Resultado->toPlainText().isEmpty())
            Anota("execução: recusa '" + Texto(janela->LinhaStatus()->currentMessage()) +
                  "', o motor dá '" + r.Erro + "'");
    }
    Fecha(janela, janela->BotaoFechar, "execução");
    return feito + ", Enter, fecha";
}

} // namespace soak
