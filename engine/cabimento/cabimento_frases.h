// Sentences that more than one of the cabimento's texts write. Internal to the engine.
#pragma once

#include <string_view>

namespace vereda {

// Every answer and the rules carry it: the verdicts weigh only the Código Penal, the CPP,
// the LCP and the Leis 9.099/95 and 11.340/2006.
inline constexpr std::string_view AvisoLeisEspeciais =
    "Vedações de leis especiais não são consideradas nesta versão; confira-as à parte: entre "
    "elas, art. 90-A Lei 9.099/95 (Justiça Militar), art. 44 Lei 11.343/2006 (sursis no "
    "tráfico), art. 291, § 1º, CTB (transação) e art. 226, § 1º, Lei 8.069/90 (crimes contra "
    "criança ou adolescente).";

// The notes beside a measure that cabe em tese.
inline constexpr std::string_view NotaPrestacaoDe = "prestação de serviços à comunidade de ";
inline constexpr std::string_view NotaPrestacaoFim =
    " (pena mínima diminuída de dois terços a um terço, art. 28-A, III, CPP)";
inline constexpr std::string_view NotaPeriodoSuspensao =
    "período de prova de 2 a 4 anos (art. 89 Lei 9.099/95)";
inline constexpr std::string_view NotaSubstituicaoAteUmAno =
    "pena até 1 ano: multa ou uma restritiva de direitos (art. 44, § 2º, CP)";
inline constexpr std::string_view NotaSubstituicaoAcimaDeUmAno =
    "pena acima de 1 ano: uma restritiva de direitos e multa, ou duas restritivas de direitos "
    "(art. 44, § 2º, CP)";
inline constexpr std::string_view NotaMariaDaPenha =
    "vedadas a cesta básica, outras prestações pecuniárias e a multa isolada (art. 17 Lei "
    "11.340/2006)";
inline constexpr std::string_view NotaPrestacaoSeisMeses =
    "prestação de serviços à comunidade só na pena acima de 6 meses (art. 46 CP)";
inline constexpr std::string_view NotaPeriodoSursis = "período de prova de 2 a 4 anos (art. 77 CP)";
inline constexpr std::string_view NotaPeriodoSursisEspecial =
    "período de prova de 4 a 6 anos (art. 77, § 2º, CP)";
inline constexpr std::string_view NotaPeriodoContravencao =
    "período de prova de 1 a 3 anos (art. 11 LCP)";
inline constexpr std::string_view NotaSoAMulta =
    "a condenação anterior só a multa não impede (art. 77, § 1º, CP)";
inline constexpr std::string_view RegimeSumula269 =
    "fechado; semiaberto se favoráveis as circunstâncias judiciais (Súmula 269 STJ)";

} // namespace vereda
