// For outside code that includes it by this path, with -I. from the project root.
#pragma once
#include "execucao/perfil_crime.h"
