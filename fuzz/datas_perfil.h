// The days on which the crime profile's laws, its natureza's, the art. 75 limit's and the
// warnings' rules change, which a uniform day seldom hits: the profile's fuzz targets draw
// days a few either side of them.
#pragma once

#include <chrono>

#include <fuzzer/FuzzedDataProvider.h>

inline constexpr std::chrono::year_month_day MudancasDoPerfil[] = {
    std::chrono::year{1985} / 1 / 13,  std::chrono::year{1990} / 7 / 26,
    std::chrono::year{2006} / 10 / 8,  std::chrono::year{2007} / 3 / 29,
    std::chrono::year{2012} / 9 / 28,  std::chrono::year{2015} / 3 / 10,
    std::chrono::year{2018} / 12 / 20, std::chrono::year{2020} / 1 / 23,
    std::chrono::year{2021} / 12 / 1,  std::chrono::year{2024} / 4 / 11,
    std::chrono::year{2024} / 10 / 10, std::chrono::year{2026} / 3 / 25,
    std::chrono::year{2026} / 5 / 8,   std::chrono::year{2026} / 10 / 9,
};

inline std::chrono::year_month_day PertoDeUmaMudanca(FuzzedDataProvider& d) {
    using namespace std::chrono;
    const year_month_day mudanca = d.PickValueInArray(MudancasDoPerfil);
    return year_month_day{sys_days{mudanca} + days{d.ConsumeIntegralInRange(-3, 3)}};
}
