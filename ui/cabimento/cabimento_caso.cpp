// The cabimento's inputs in a case file: the crimes with their causas and marks, the
// concurso, the reincidência, the sentença when it is ticked, and the four readings.

#include "cabimento_janela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <algorithm>

#include "cabimento_linhas.h"
#include "caso/caso.h"
#include "comum/campos_caso.h"
#include "comum/maskedit.h"

namespace {

// A zero shows blank, as the fields read a blank.
void PoeValor(TMaskEdit* campo, std::int64_t valor) {
    PoeNumeroDoCaso(campo, valor ? std::optional<int>(int(valor)) : std::nullopt);
}

QString TextoDaFracao(const vereda::TFracao& f) {
    return QStringLiteral("%1/%2").arg(f.Num).arg(f.Den);
}

// A causa as the user writes it: "1/6", or the range "1/6 a 2/3".
QString TextoDaCausa(const vereda::TCausa& c) {
    const bool faixa = c.De.Num != c.Ate.Num || c.De.Den != c.Ate.Den;
    return TextoDaFracao(c.De) + (faixa ? QStringLiteral(" a ") + TextoDaFracao(c.Ate) : QString());
}

void PoeCrime(TLinhaCrime& linha, const vereda::TCrimeImputado& c) {
    const std::pair<TMaskEdit*, int> numeros[] = {
        {linha.Minima[0], c.MinAnos}, {linha.Minima[1], c.MinMeses}, {linha.Minima[2], c.MinDias},
        {linha.Maxima[0], c.MaxAnos}, {linha.Maxima[1], c.MaxMeses}, {linha.Maxima[2], c.MaxDias}};
    for (const auto& [campo, valor] : numeros)
        PoeValor(campo, valor);
    PoeNumeroDoCaso(linha.Quantidade,
                    c.Quantidade > 0 ? std::optional<int>(c.Quantidade) : std::nullopt);
    for (std::size_t k = 0; k < linha.Causas.size(); ++k) {
        const bool tem = k < c.Causas.size();
        const bool diminuicao = tem && c.Causas[k].Tipo == vereda::TTipoCausa::Diminuicao;
        linha.TiposDeCausa[k]->setCurrentIndex(diminuicao ? 1 : 0);
        linha.Causas[k]->setText(tem ? TextoDaCausa(c.Causas[k]) : QString());
    }
    const std::pair<QCheckBox*, bool> marcas[] = {
        {linha.Tentativa, c.Tentativa},
        {linha.Violencia, c.Violencia},
        {linha.Culposo, c.Culposo},
        {linha.MultaAlternativa, c.MultaAlternativa},
        {linha.Contravencao, c.Contravencao},
        {linha.MariaDaPenha, c.MariaDaPenha},
        {linha.ViolenciaDomesticaOuGenero, c.ViolenciaDomesticaOuGenero}};
    for (const auto& [marca, valor] : marcas)
        marca->setChecked(valor);
}

} // namespace

// The case holds what the engine reads. A blank "quantas vezes" is kept as 0 and comes back
// blank, refused as before.
void TFormCabimento::GuardaNoCaso(vereda::TJanelasCaso& janelas) const {
    vereda::TCasoCabimento caso = Le();
    for (vereda::TCrimeImputado& crime : caso.Crimes)
        crime.Quantidade = std::clamp(crime.Quantidade, 0, 999);
    janelas.Cabimento = caso;
}

void TFormCabimento::RestauraDoCaso(const vereda::TJanelasCaso& janelas) {
    const vereda::TCasoCabimento caso = janelas.Cabimento.value_or(vereda::TCasoCabimento{});
    qDeleteAll(Crimes);
    Crimes.clear();
    for (const vereda::TCrimeImputado& crime : caso.Crimes)
        PoeCrime(*CriaCrime(), crime);
    if (Crimes.isEmpty())
        CriaCrime(); // a new row, as the window is made
    DefineOrdemTab();
    Concurso->setCurrentIndex(int(caso.Concurso));
    Reincidencia->setCurrentIndex(int(caso.Reincidencia));
    CondenacaoSoAMulta->setChecked(caso.CondenacaoAnteriorSoAMulta);
    const vereda::TSentenca sentenca = caso.Sentenca.value_or(vereda::TSentenca{});
    ComSentenca->setChecked(caso.Sentenca.has_value());
    HabilitaSentenca(caso.Sentenca.has_value());
    PoeValor(PenaAplicada[0], sentenca.Anos);
    PoeValor(PenaAplicada[1], sentenca.Meses);
    PoeValor(PenaAplicada[2], sentenca.Dias);
    Especie->setCurrentIndex(int(sentenca.Especie));
    PoeValor(Detracao, sentenca.Detracao);
    const vereda::TLeiturasCabimento& l = caso.Leituras;
    const std::pair<vereda::TLeitura, bool> leituras[] = {
        {vereda::TLeitura::Fracao, l.Fracao == vereda::TFracaoNoConcurso::PeloNumeroDeCrimes},
        {vereda::TLeitura::Juizado, l.Juizado == vereda::TJuizadoNoConcurso::CadaInfracao},
        {vereda::TLeitura::Aumentos, l.Aumentos == vereda::TCausasDeAumento::SoAMaior},
        {vereda::TLeitura::MultaAlternativa,
         l.MultaAlternativa == vereda::TMultaAlternativaNoConcurso::TambemNoConcurso}};
    for (const auto& [leitura, outra] : leituras)
        Leituras[std::size_t(leitura)]->setCurrentIndex(outra ? 1 : 0);
    Resultado->clear();
    LinhaStatus()->clearMessage();
}
