// Every kind of item the memory of calculations keeps: one entry per kind, each a struct
// beside its own engine that satisfies ItemMemoria (see item_memoria.h).
#pragma once

#include <variant>

#include "../cabimento/cabimento_memoria.h"
#include "../execucao/execucao_memoria.h"
#include "../prescricao/prescricao_memoria.h"
#include "../sentenca/calculo_memoria.h"
#include "../sentenca/inverso_memoria.h"
#include "../sentenca/termino_memoria.h"

namespace vereda {

using TItemMemoria = std::variant<TPassoMemoria, TTerminoMemoria, TInversoMemoria, TExecucaoMemoria,
                                  TPrescricaoMemoria, TCabimentoMemoria>;

} // namespace vereda
