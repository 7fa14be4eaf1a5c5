#pragma once
// Inputs that CalculaExecucao refuses, each with the message it must give and the field it
// must point at, checked alike whether the fault is in the sentences or in the events.

#include "execucao/execucao.h"

#include <gtest/gtest.h>

#include <span>

namespace vereda {

struct TRecusaExecucao {
    TExecucao entrada;
    const char* erro;
    TFalhaExecucao falha;
};

inline void ConfereRecusas(std::span<const TRecusaExecucao> casos) {
    for (const TRecusaExecucao& c : casos) {
        const TResultadoExecucao r = CalculaExecucao(c.entrada);
        EXPECT_FALSE(r.Sucesso) << c.erro;
        EXPECT_EQ(r.Erro, c.erro);
        EXPECT_EQ(r.Falha.Campo, c.falha.Campo) << c.erro;
        EXPECT_EQ(r.Falha.Indice, c.falha.Indice) << c.erro;
    }
}

} // namespace vereda
