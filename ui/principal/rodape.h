#pragma once
// The promotional line that each calculation draws into the main window's status bar:
// which of the nine lines, and which text and background colours.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace vereda {

// Nine lines, each 53 to 94 characters with 6 to 17 leading blanks, so that it stands
// roughly centred in the bar. The last one invites the user to the program's site.
extern const std::array<std::string_view, 9> LinhasRodape;

// One draw of 0..n-1 from a linear congruential generator: the seed advances to
// seed * 134775813 + 1 (mod 2^32) and the draw is the upper half of seed * n.
std::uint32_t Sorteia(std::uint32_t& semente, std::uint32_t n);

struct TSorteioRodape {
    std::uint32_t Linha;    // 0..8, into LinhasRodape
    std::uint32_t CorTexto; // 0 black, 1 blue, 2 red
    std::uint32_t CorFundo; // 0 silver, 1 white, 2 window background, 3 menu background
};

// Three draws, each on a generator freshly seeded from the clock.
TSorteioRodape SorteiaRodape(const std::function<std::uint32_t()>& relogio);

// The low 32 bits of the high-resolution clock.
std::uint32_t SementeDoRelogio();

} // namespace vereda
