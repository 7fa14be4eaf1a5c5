// The soak's visit to the execução: opened with Ctrl+E, the data-base typed key by key, rows
// and events sometimes added, a choice sometimes changed, a crime profile sometimes typed,
// Enter, then closed; the answer checked against the engine's for the fields as they stand,
// a profile's refusal at its row, and a profile's fractions in its row unless chosen by hand.

#include "sessao.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

#include <QCheckBox>

#include "comum/escolha_longa.h"
#include "comum/maskedit.h"
#include "execucao/area_crime.h"
#include "execucao/execucao_janela.h"
#include "execucao/execucao_linhas.h"
#include "execucao/execucao_texto.h"
#include "execucao/perfil_texto.h"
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
    // The first choice of the limit follows the dates of the facts; the others are by hand.
    std::vector<std::chrono::year_month_day> datas;
    for (const TLinhaCondenacao* linha : j.Condenacoes)
        datas.push_back(LeData(linha->Crime->DataDoFato));
    const int limite = j.Limite->currentIndex();
    e.LimiteAnos = vereda::LimiteArt75(datas, limite == 0   ? std::nullopt
                                              : limite == 1 ? std::optional<int>(40)
                                                            : std::optional<int>(30))
                       .Anos;
    for (const TLinhaCondenacao* linha : j.Condenacoes)
        e.Condenacoes.push_back(linha->Le());
    for (const TLinhaEvento* linha : j.Eventos)
        e.Eventos.push_back(linha->Le());
    e.Divisao = vereda::OpcoesDivisao().at(std::size_t(j.Divisao->currentIndex())).Divisao;
    return e;
}

// A row whose profile the engine answers shows its fractions, unless the row says they were
// chosen by hand.
std::string ConferePerfis(const TFormExecucao& j) {
    for (const TLinhaCondenacao* linha : j.Condenacoes) {
        const vereda::TPerfilDaCondenacao p = linha->PerfilLido();
        if (!p.ComNatureza || !linha->Crime->Completo())
            continue;
        const vereda::TFracoesDoCrime f = vereda::FracoesDoCrime(p.Perfil);
        // A rule that would be the unchecked art. 112, VI, is answered by both lists by hand,
        // and the row says whether it was.
        if (f.Campo == vereda::TCampoPerfil::IncisoVINaoConferido &&
            linha->Crime->Situacao->text().startsWith(QStringLiteral("À mão")) !=
                (p.ProgressaoAMao && p.LivramentoAMao))
            return "execução: " + Texto(linha->Nome()) + " sem regra conferida diz '" +
                   Texto(linha->Crime->Situacao->text()) + "'";
        if (!f.Sucesso)
            continue;
        const vereda::TCondenacao c = linha->Le();
        const bool progressao = c.Progressao.Num == f.FracaoProgressao.Num &&
                                c.Progressao.Den == f.FracaoProgressao.Den;
        const bool livramento =
            c.LivramentoVedado == f.LivramentoVedado &&
            (f.LivramentoVedado || (c.Livramento.Num == f.FracaoLivramento.Num &&
                                    c.Livramento.Den == f.FracaoLivramento.Den));
        if ((!progressao && !p.ProgressaoAMao) || (!livramento && !p.LivramentoAMao))
            return "execução: " + Texto(linha->Nome()) + " não tem as frações do perfil (" +
                   vereda::ResumoDoPerfil(f) + ") nem a marca da escolha à mão";
    }
    return "";
}

} // namespace

std::string TSessao::DigitaPerfil(TLinhaCondenacao* linha) {
    ++perfisExecucao;
    TAreaCrime* crime = linha->Crime;
    // A list hears letters typed in a quick run as one word: the arrows need no pause.
    // Half the time the profile is taken away, so that refused ones do not pile up.
    const int natureza = Sorteia(2) == 0 ? 0 : 1 + Sorteia(int(vereda::NomesNatureza().size()));
    const int reincidencia = Sorteia(3), antecedentes = Sorteia(2);
    QTest::keyClick(crime->Natureza, Qt::Key_Home);
    for (int i = 0; i < natureza; ++i)
        QTest::keyClick(crime->Natureza, Qt::Key_Down);
    for (auto [lista, n] :
         {std::pair{crime->Reincidencia, reincidencia}, {crime->Antecedentes, antecedentes}}) {
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < n; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
    }
    // Mostly real days, around the laws' changes; now and then impossible, before 1985,
    // after the day the law was checked, or half typed.
    const QString data =
        Sorteia(5) > 0
            ? Um<QString>({"10052015", "22012020", "23012020", "11102024", "01032019", "25072006",
                           "25022026", "28092012", "09102024", "30112021", "01122021", "24032026",
                           "25032026", "07052026", "08052026", "10102026", ""})
            : Um<QString>({"31022025", "01011984", "0101"});
    QTest::keyClick(crime->DataDoFato, Qt::Key_Delete);
    crime->DataDoFato->SelectAll();
    QTest::keyClick(crime->DataDoFato, Qt::Key_Delete);
    QTest::keyClicks(crime->DataDoFato, data);
    std::string feito = ", perfil " + std::to_string(natureza) + "/" +
                        std::to_string(reincidencia) + "/" + std::to_string(antecedentes) + " '" +
                        Texto(data) + "'";
    for (QCheckBox* marca :
         {crime->Violencia, crime->ResultadoMorte, crime->AnteriorComMorte, crime->Paragrafo3})
        if (marca->isEnabled() && Sorteia(3) == 0) {
            QTest::keyClick(marca, Qt::Key_Space);
            feito += " +" + Texto(marca->text().left(4));
        }
    if (Sorteia(5) == 0) { // the hand's own choice
        QTest::keyClick(linha->Progressao, Qt::Key_Down);
        feito += ", progressão à mão";
    }
    return feito;
}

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
    if (Sorteia(3) == 0)
        feito += DigitaPerfil(janela->Condenacoes[Sorteia(int(janela->Condenacoes.size()))]);
    if (Sorteia(8) == 0) {
        QTest::keyClick(janela->Limite, Sorteia(2) ? Qt::Key_Down : Qt::Key_Home);
        feito += ", limite '" + Texto(janela->Limite->currentText().left(10)) + "'";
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
    std::vector<vereda::TPerfilDaCondenacao> perfis;
    for (const TLinhaCondenacao* linha : janela->Condenacoes)
        perfis.push_back(linha->PerfilLido());
    Anota(ConferePerfis(*janela));
    const auto recusa = vereda::RecusaDosPerfis(perfis);
    const vereda::TResultadoExecucao r = vereda::CalculaExecucao(e);
    const QString area = QGuiApplication::clipboard()->text();
    areaAnterior = area;
    if (recusa) {
        const QString mensagem = QString::fromStdString(recusa->Erro);
        if (janela->LinhaStatus()->currentMessage() != mensagem || area != mensagem ||
            !janela->Resultado->toPlainText().isEmpty() ||
            QApplication::focusWidget() !=
                janela->Condenacoes[recusa->Indice]->CampoDaRecusa(recusa->Campo))
            Anota("execução: recusa do perfil '" + Texto(janela->LinhaStatus()->currentMessage()) +
                  "', o motor dá '" + recusa->Erro + "'");
    } else if (r.Sucesso) {
        ++respostasExecucao;
        std::optional<std::chrono::year_month_day> posicao;
        if (!DataEmBranco(janela->Posicao))
            posicao = LeData(janela->Posicao);
        QStringList linhas;
        for (const std::string& linha : vereda::RespostaExecucao(e, r, posicao, perfis))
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
    // The user takes the refused profile away, as one corrects the field the refusal points
    // at: refusals do not pile up over the visits.
    if (recusa) {
        TAreaCrime* crime = janela->Condenacoes[recusa->Indice]->Crime;
        QTest::keyClick(crime->Natureza, Qt::Key_Home);
        crime->DataDoFato->SelectAll();
        QTest::keyClick(crime->DataDoFato, Qt::Key_Delete);
        feito += ", perfil retirado";
    }
    Fecha(janela, janela->BotaoFechar, "execução");
    return feito + ", Enter, fecha";
}

} // namespace soak
