// The execução's inputs in a case file: the fields, every condenação with its choices and its
// crime profile, every event, the reading chosen, "Posição em" and the remição dialog's numbers.

#include "execucao_janela.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "area_crime.h"
#include "caso/caso.h"
#include "caso/caso_memoria.h"
#include "comum/campos_caso.h"
#include "comum/maskedit.h"
#include "execucao/execucao_texto.h"
#include "execucao_linhas.h"

namespace {

vereda::TCondenacaoCaso CondenacaoDoCaso(const TLinhaCondenacao& linha) {
    const vereda::TCondenacao lida = linha.Le();
    vereda::TCondenacaoCaso c;
    c.Pena = PenaDoCaso(linha.Pena);
    c.Progressao = lida.Progressao;
    c.Livramento = lida.Livramento;
    c.LivramentoVedado = lida.LivramentoVedado;
    c.Vedacao = lida.Vedacao;
    c.OpcaoProgressao = std::max(0, linha.Progressao->currentIndex());
    c.OpcaoLivramento = std::max(0, linha.Livramento->currentIndex());
    // An area as a new row has it is left out of the file.
    const vereda::TPerfilCaso perfil = vereda::PerfilDoCaso(linha.Crime->Le());
    if (perfil != vereda::TPerfilCaso{})
        c.Perfil = perfil;
    const vereda::TEscolhaAMao semRegra = linha.EscolhidoSemRegra();
    c.ProgressaoAMao = semRegra.Progressao;
    c.LivramentoAMao = semRegra.Livramento;
    return c;
}

// The profile first, which fills the row as it did; then the choices as they stood, so that
// a hand choice that departed from the profile is marked again.
void PoeCondenacao(TLinhaCondenacao& linha, const vereda::TCondenacaoCaso& c) {
    PoePenaDoCaso(linha.Pena, c.Pena);
    linha.Crime->Define(vereda::PerfilDaCondenacao(c.Perfil.value_or(vereda::TPerfilCaso{})));
    vereda::TCondenacao escolhas;
    escolhas.Progressao = c.Progressao;
    escolhas.Livramento = c.Livramento;
    escolhas.LivramentoVedado = c.LivramentoVedado;
    escolhas.Vedacao = c.Vedacao;
    linha.DefineEscolhas(escolhas, c.OpcaoProgressao, c.OpcaoLivramento,
                         {c.ProgressaoAMao, c.LivramentoAMao});
}

vereda::TEventoCaso EventoDoCaso(const TLinhaEvento& linha) {
    vereda::TEventoCaso e;
    e.Tipo = linha.Tipo->currentIndex() == 1 ? vereda::TTipoEvento::Fuga
                                             : vereda::TTipoEvento::FaltaGrave;
    e.Data = DataDoCaso(linha.Data);
    if (e.Tipo == vereda::TTipoEvento::Fuga) // a falta's recaptura is closed to the user
        e.Recaptura = DataDoCaso(linha.Recaptura);
    e.RemicaoPerdida = NumeroDoCaso(linha.Perdida);
    return e;
}

void PoeEvento(TLinhaEvento& linha, const vereda::TEventoCaso& e) {
    linha.Tipo->setCurrentIndex(e.Tipo == vereda::TTipoEvento::Fuga ? 1 : 0);
    PoeDataDoCaso(linha.Data, e.Data);
    PoeDataDoCaso(linha.Recaptura, e.Recaptura);
    PoeNumeroDoCaso(linha.Perdida, e.RemicaoPerdida);
}

int IndiceDaDivisao(vereda::TDivisao divisao) {
    const auto& opcoes = vereda::OpcoesDivisao();
    for (std::size_t i = 0; i < opcoes.size(); ++i)
        if (opcoes[i].Divisao == divisao)
            return int(i);
    return 0;
}

} // namespace

void TFormExecucao::GuardaNoCaso(vereda::TJanelasCaso& janelas) const {
    vereda::TExecucaoCaso e;
    e.DataBase = DataDoCaso(DataBase);
    e.Detracao = NumeroDoCaso(Detracao);
    e.Remicao = NumeroDoCaso(Remicao);
    e.Regime = static_cast<vereda::TRegime>(std::max(0, Regime->currentIndex()));
    e.LimiteAnos = LimiteDoArt75().Anos;
    e.LimiteAMao = Limite->currentIndex() > 0;
    e.RequisitosProgressao1 = DataDoCaso(Requisitos);
    for (const TLinhaCondenacao* linha : Condenacoes)
        e.Condenacoes.push_back(CondenacaoDoCaso(*linha));
    for (const TLinhaEvento* linha : Eventos)
        e.Eventos.push_back(EventoDoCaso(*linha));
    e.Divisao =
        vereda::OpcoesDivisao().at(std::size_t(std::max(0, Divisao->currentIndex()))).Divisao;
    e.Posicao = DataDoCaso(Posicao);
    e.RemicaoInformada = remicaoInformada;
    janelas.Execucao = e;
}

// Without a part of its own the window is as just made: one empty condenação, no event, and
// today in "Posição em".
void TFormExecucao::RestauraDoCaso(const vereda::TJanelasCaso& janelas) {
    const vereda::TExecucaoCaso e = janelas.Execucao.value_or(vereda::TExecucaoCaso{});
    PoeDataDoCaso(DataBase, e.DataBase);
    PoeNumeroDoCaso(Detracao, e.Detracao);
    PoeNumeroDoCaso(Remicao, e.Remicao);
    Regime->setCurrentIndex(int(e.Regime));
    PoeDataDoCaso(Requisitos, e.RequisitosProgressao1);
    qDeleteAll(Condenacoes);
    Condenacoes.clear();
    qDeleteAll(Eventos);
    Eventos.clear();
    for (const vereda::TCondenacaoCaso& c : e.Condenacoes)
        PoeCondenacao(*CriaCondenacao(), c);
    if (Condenacoes.isEmpty())
        CriaCondenacao();
    for (const vereda::TEventoCaso& ev : e.Eventos)
        PoeEvento(*CriaEvento(), ev);
    DefineOrdemTab();
    AtualizaLimite();
    Limite->setCurrentIndex(!e.LimiteAMao ? 0 : e.LimiteAnos == 30 ? 2 : 1);
    Divisao->setCurrentIndex(IndiceDaDivisao(e.Divisao));
    if (janelas.Execucao)
        PoeDataDoCaso(Posicao, e.Posicao);
    else
        PoeDataDoCaso(Posicao, Hoje());
    remicaoInformada = e.RemicaoInformada;
    Resultado->clear();
    LinhaStatus()->clearMessage();
}
