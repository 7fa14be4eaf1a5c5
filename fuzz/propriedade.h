#pragma once
// What the fuzz targets share: a failed property stops the run at once with a line saying
// which one, and the input is cut into texts the same way by every target.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

// A property that does not hold aborts, so that libFuzzer keeps the input as a crash.
#define CONFERE(condicao)                                                                          \
    do {                                                                                           \
        if (!(condicao)) {                                                                         \
            std::fprintf(stderr, "propriedade falhou: %s (%s:%d)\n", #condicao, __FILE__,          \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Texts are separated by a backslash and any character other than a backslash (a doubled
// backslash is one backslash), so seeds are written one text per line, each line but the
// last ending in a backslash.
inline std::string ProximoTexto(FuzzedDataProvider& dados, std::size_t maximo = 4096) {
    return dados.ConsumeRandomLengthString(maximo);
}
