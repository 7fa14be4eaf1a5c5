// The stable names the file gives each enum value: the reader and the writer take them from
// these tables alone, so a value renamed in the engine cannot change what a file means.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "caso.h"

namespace vereda::nomes {

template <class E, std::size_t N> using TTabela = std::array<std::pair<E, std::string_view>, N>;

inline constexpr TTabela<TRegime, 3> Regimes{{{TRegime::Fechado, "fechado"},
                                              {TRegime::Semiaberto, "semiaberto"},
                                              {TRegime::Aberto, "aberto"}}};
inline constexpr TTabela<TVedacao, 7> Vedacoes{
    {{TVedacao::PelaFracao, "pela-fracao"},
     {TVedacao::Art83V, "art83-v"},
     {TVedacao::Art112VIa, "art112-vi-a"},
     {TVedacao::Art112VIA, "art112-vi-A"},
     {TVedacao::Art112VIII, "art112-viii"},
     {TVedacao::Art44Lei11343, "art44-lei11343"},
     {TVedacao::Art112VIIILei15358, "art112-viii-lei15358"}}};
inline constexpr TTabela<TTipoEvento, 2> TiposEvento{
    {{TTipoEvento::FaltaGrave, "falta-grave"}, {TTipoEvento::Fuga, "fuga"}}};
inline constexpr TTabela<TDivisao, 4> Divisoes{
    {{TDivisao::PelosRequisitos, "pelos-requisitos"},
     {TDivisao::PelosRestantes, "pelos-restantes"},
     {TDivisao::MaisGravePrimeiro, "mais-grave-primeiro"},
     {TDivisao::NaOrdem, "na-ordem"}}};
inline constexpr TTabela<TPretensao, 3> Pretensoes{{{TPretensao::Abstrata, "abstrata"},
                                                    {TPretensao::Retroativa, "retroativa"},
                                                    {TPretensao::Executoria, "executoria"}}};
inline constexpr TTabela<TTipoMarco, 8> TiposMarco{
    {{TTipoMarco::Recebimento, "recebimento"},
     {TTipoMarco::Pronuncia, "pronuncia"},
     {TTipoMarco::ConfirmacaoDaPronuncia, "confirmacao-da-pronuncia"},
     {TTipoMarco::Condenacao, "condenacao"},
     {TTipoMarco::CumprimentoDaPena, "cumprimento-da-pena"},
     {TTipoMarco::Reincidencia, "reincidencia"},
     {TTipoMarco::TransitoEmJulgado, "transito-em-julgado"},
     {TTipoMarco::Fuga, "fuga"}}};
inline constexpr TTabela<TTipoCausa, 2> TiposCausa{
    {{TTipoCausa::Aumento, "aumento"}, {TTipoCausa::Diminuicao, "diminuicao"}}};
inline constexpr TTabela<TConcurso, 4> Concursos{{{TConcurso::Nenhum, "nenhum"},
                                                  {TConcurso::Material, "material"},
                                                  {TConcurso::Formal, "formal"},
                                                  {TConcurso::Continuado, "continuado"}}};
inline constexpr TTabela<TReincidenciaCabimento, 4> Reincidencias{
    {{TReincidenciaCabimento::Nenhuma, "nenhuma"},
     {TReincidenciaCabimento::NaoDolosa, "nao-dolosa"},
     {TReincidenciaCabimento::Dolosa, "dolosa"},
     {TReincidenciaCabimento::DolosaMesmoCrime, "dolosa-mesmo-crime"}}};
inline constexpr TTabela<TEspecie, 3> Especies{{{TEspecie::Reclusao, "reclusao"},
                                                {TEspecie::Detencao, "detencao"},
                                                {TEspecie::PrisaoSimples, "prisao-simples"}}};
inline constexpr TTabela<TFracaoNoConcurso, 2> FracoesNoConcurso{
    {{TFracaoNoConcurso::UmSexto, "um-sexto"},
     {TFracaoNoConcurso::PeloNumeroDeCrimes, "pelo-numero-de-crimes"}}};
inline constexpr TTabela<TJuizadoNoConcurso, 2> JuizadosNoConcurso{
    {{TJuizadoNoConcurso::SomaOuExasperacao, "soma-ou-exasperacao"},
     {TJuizadoNoConcurso::CadaInfracao, "cada-infracao"}}};
inline constexpr TTabela<TCausasDeAumento, 2> CausasDeAumento{
    {{TCausasDeAumento::Todas, "todas"}, {TCausasDeAumento::SoAMaior, "so-a-maior"}}};
inline constexpr TTabela<TMultaAlternativaNoConcurso, 2> MultasNoConcurso{
    {{TMultaAlternativaNoConcurso::SoCrimeUnico, "so-crime-unico"},
     {TMultaAlternativaNoConcurso::TambemNoConcurso, "tambem-no-concurso"}}};
inline constexpr TTabela<TNatureza, 6> Naturezas{
    {{TNatureza::Comum, "comum"},
     {TNatureza::Hediondo, "hediondo"},
     {TNatureza::Feminicidio, "feminicidio"},
     {TNatureza::AssociacaoTrafico, "associacao-trafico"},
     {TNatureza::Milicia, "milicia"},
     {TNatureza::EstadoDemocratico, "estado-democratico"}}};
inline constexpr TTabela<TReincidencia, 3> ReincidenciasPerfil{
    {{TReincidencia::Primario, "primario"},
     {TReincidencia::Generico, "generico"},
     {TReincidencia::Especifico, "especifico"}}};
inline constexpr TTabela<TAntecedentes, 2> Antecedentes{
    {{TAntecedentes::Bons, "bons"}, {TAntecedentes::Maus, "maus"}}};

// The kinds of memória item, in the order of TEntradaItem.
inline constexpr std::array<std::string_view, 6> TiposItem{"calculo",  "termino",    "inverso",
                                                           "execucao", "prescricao", "cabimento"};

template <class E, std::size_t N> constexpr std::string_view Nome(const TTabela<E, N>& t, E e) {
    for (const auto& [valor, nome] : t)
        if (valor == e)
            return nome;
    return t[0].second;
}

} // namespace vereda::nomes
