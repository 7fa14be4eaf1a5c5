#include "prescricao_memoria.h"

namespace vereda {

namespace {

bool MesmaData(const std::optional<std::chrono::year_month_day>& a,
               const std::optional<std::chrono::year_month_day>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool MesmoMarco(const TMarco& a, const TMarco& b) {
    return a.Tipo == b.Tipo && a.Data == b.Data && a.Anos == b.Anos && a.Meses == b.Meses &&
           a.Dias == b.Dias;
}

bool MesmosMarcos(const std::vector<TMarco>& a, const std::vector<TMarco>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!MesmoMarco(a[i], b[i]))
            return false;
    return true;
}

} // namespace

std::vector<std::string> TPrescricaoMemoria::Linhas(int&) const {
    return DetalhesPrescricao(Entrada, Resultado, Hoje);
}

std::vector<std::string_view> TPrescricaoMemoria::Convencoes() const {
    return TextosPermanentes<RegrasPrescricao>();
}

// The day of the calculation is no input: the same inputs typed again on another day replace
// the cálculo with today's comparison.
bool TPrescricaoMemoria::MesmaEntrada(const TPrescricaoMemoria& outro) const {
    const TPrescricao& a = Entrada;
    const TPrescricao& b = outro.Entrada;
    return a.Anos == b.Anos && a.Meses == b.Meses && a.Dias == b.Dias &&
           a.Pretensao == b.Pretensao && a.Art115 == b.Art115 && a.Reincidente == b.Reincidente &&
           a.DataDoFato == b.DataDoFato && MesmaData(a.TermoInicial, b.TermoInicial) &&
           MesmosMarcos(a.Marcos, b.Marcos);
}

TPrescricaoMemoria ItemDaPrescricao(const TPrescricao& entrada,
                                    std::optional<std::chrono::year_month_day> hoje) {
    return {{}, entrada, hoje, CalculaPrescricao(entrada)};
}

} // namespace vereda
