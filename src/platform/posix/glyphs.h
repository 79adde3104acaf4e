#pragma once

#include <cstdint>
#include <optional>

namespace tq83rd {

// What the PC's screen shows for a character. Never a control character, so no byte from a pager
// or a file can steer the terminal.
[[nodiscard]] wchar_t glyph_of(char character);

// The PC character, 0x80 to 0xFE, that a typed letter or sign beyond ASCII stands for.
[[nodiscard]] std::optional<std::uint8_t> extended_character_of(wchar_t glyph);

}  // namespace tq83rd
