#include "prescricao_memoria.h"

#include <cstdio>

namespace vereda {

namespace {

std::string Data(const std::chrono::year_month_day& data) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(data.day()),
                  static_cast<unsigned>(data.month()), static_cast<int>(data.year()));
    return texto;
}

// "1º marco: 10/03/2024 — Recebimento da denúncia ou queixa (art. 117, I, CP)"; a marco
// without a kind (none was given) keeps its date alone.
std::vector<std::string> LinhasDosMarcos(const TPrescricao& p,
                                         const std::vector<TTipoMarco>& tipos) {
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i < p.Marcos.size(); ++i) {
        std::string linha = std::to_string(i + 1) + "º marco: " + Data(p.Marcos[i]);
        if (i < tipos.size())
            linha += " — " + std::string(RotuloDoMarco(tipos[i]));
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

bool MesmaData(const std::optional<std::chrono::year_month_day>& a,
               const std::optional<std::chrono::year_month_day>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

} // namespace

// The engine's "Marcos:" line lists the dates alone; here each marco gets a line with the
// kind the user chose, since the kind is what a reader checks against the record.
std::vector<std::string> TPrescricaoMemoria::Linhas(int&) const {
    std::vector<std::string> linhas;
    for (std::string& linha : DetalhesPrescricao(Entrada, Resultado)) {
        if (!Entrada.Marcos.empty() && linha.starts_with("Marcos:")) {
            for (std::string& marco : LinhasDosMarcos(Entrada, Tipos))
                linhas.push_back(std::move(marco));
            continue;
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

std::vector<std::string_view> TPrescricaoMemoria::Convencoes() const {
    return TextosPermanentes<RegrasPrescricao>();
}

bool TPrescricaoMemoria::MesmaEntrada(const TPrescricaoMemoria& outro) const {
    const TPrescricao& a = Entrada;
    const TPrescricao& b = outro.Entrada;
    return a.Anos == b.Anos && a.Meses == b.Meses && a.Dias == b.Dias &&
           a.Pretensao == b.Pretensao && a.Art115 == b.Art115 && a.Reincidente == b.Reincidente &&
           a.DataDoFato == b.DataDoFato && MesmaData(a.TermoInicial, b.TermoInicial) &&
           a.Marcos == b.Marcos && Tipos == outro.Tipos;
}

TPrescricaoMemoria ItemDaPrescricao(const TPrescricao& entrada, std::vector<TTipoMarco> tipos) {
    return {{}, entrada, std::move(tipos), CalculaPrescricao(entrada)};
}

} // namespace vereda
