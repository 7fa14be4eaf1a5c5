// Character tests shared by the engine's readers of field texts. Internal to the engine.
#pragma once

#include <string>

namespace vereda {

// Only the ASCII digits: field texts are read byte by byte, whatever the locale.
constexpr bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

// Masked fields give every blank position as a space; the sentence calculation ignores them.
inline void RemoveEspacos(std::string& texto) {
    std::erase(texto, ' ');
}

} // namespace vereda
