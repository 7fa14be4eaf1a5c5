// For outside code that includes the engine by its old path, with -I. from the project root.
#pragma once
#include "sentenca/calculo.h"
