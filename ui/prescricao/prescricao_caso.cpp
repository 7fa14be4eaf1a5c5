// The prescrição's inputs in a case file: the pena, the pretensão, the two marks, the dates
// and the marcos with their kinds, a fuga's with the pena that remained.

#include "prescricao_janela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <algorithm>

#include "caso/caso.h"
#include "comum/campos_caso.h"
#include "comum/maskedit.h"

namespace {

bool TemDigito(const TMaskEdit* campo) {
    const QString texto = campo->Text();
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

bool EmBranco(const TLinhaPena& linha) {
    return std::none_of(linha.begin(), linha.end(), TemDigito);
}

int IndiceDaPretensao(vereda::TPretensao pretensao) {
    for (std::size_t i = 0; i < std::size(vereda::Pretensoes); ++i)
        if (vereda::Pretensoes[i].Valor == pretensao)
            return int(i);
    return 0;
}

} // namespace

// The rows up to the last one that holds anything a new window's would not: a date, a pena
// restante, or another kind than the one it first offers.
void TFormPrescricao::GuardaNoCaso(vereda::TJanelasCaso& janelas) const {
    vereda::TPrescricaoCaso p;
    p.Pena = PenaDoCaso(Pena);
    p.Pretensao = PretensaoEscolhida();
    p.Art115 = Art115->isChecked();
    p.Reincidente = Reincidente->isChecked();
    p.DataDoFato = DataDoCaso(DataDoFato);
    p.TermoInicial = DataDoCaso(TermoInicial);
    int linhas = 0;
    for (int i = 0; i < MaximoMarcos; ++i)
        if (TemDigito(Marcos[i]) || Tipos[i]->currentIndex() != TipoInicialDaLinha(i) ||
            (TipoDaLinha(i) == vereda::TTipoMarco::Fuga && !EmBranco(Restos[i])))
            linhas = i + 1;
    for (int i = 0; i < linhas; ++i) {
        vereda::TMarcoCaso m{TipoDaLinha(i), DataDoCaso(Marcos[i]), {}};
        if (m.Tipo == vereda::TTipoMarco::Fuga)
            m.Resto = PenaDoCaso(Restos[i]);
        p.Marcos.push_back(m);
    }
    janelas.Prescricao = p;
}

void TFormPrescricao::RestauraDoCaso(const vereda::TJanelasCaso& janelas) {
    const vereda::TPrescricaoCaso p = janelas.Prescricao.value_or(vereda::TPrescricaoCaso{});
    PoePenaDoCaso(Pena, p.Pena);
    Pretensao->setCurrentIndex(IndiceDaPretensao(p.Pretensao));
    OfereceTipos(); // every row back to the kind it first offers
    Art115->setChecked(p.Art115);
    Reincidente->setChecked(p.Reincidente);
    PoeDataDoCaso(DataDoFato, p.DataDoFato);
    PoeDataDoCaso(TermoInicial, p.TermoInicial);
    const std::span<const vereda::TTipoMarco> tipos = TiposOferecidos();
    for (int i = 0; i < MaximoMarcos; ++i) {
        const bool guardado = std::size_t(i) < p.Marcos.size();
        const vereda::TMarcoCaso m = guardado ? p.Marcos[std::size_t(i)] : vereda::TMarcoCaso{};
        if (guardado) {
            const auto tipo = std::find(tipos.begin(), tipos.end(), m.Tipo);
            if (tipo != tipos.end())
                Tipos[i]->setCurrentIndex(int(tipo - tipos.begin()));
        }
        PoeDataDoCaso(Marcos[i], m.Data);
        PoePenaDoCaso(Restos[i], m.Resto);
    }
    AtualizaAvisos();
    Resultado->clear();
    LinhaStatus()->clearMessage();
}
