// For outside code that includes the engine by this path, with -I. from the project root.
#pragma once
#include "cabimento/cabimento.h"
