/*
 * Maps PC characters to the Unicode glyphs that show them, and typed glyphs back to the extended
 * range. Both directions share EXTENDED_GLYPHS, so its order is the character code.
 */
#include "platform/posix/glyphs.h"

#include <string_view>

namespace tq83rd {
namespace {

constexpr std::uint8_t HOUSE = 0x7F;
constexpr std::uint8_t FIRST_EXTENDED = 0x80;
constexpr std::uint8_t HARD_BLANK = 0xFF;

constexpr std::wstring_view CONTROL_GLYPHS = L" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::wstring_view EXTENDED_GLYPHS =
    L"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    L"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    L"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    L"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■";
static_assert(CONTROL_GLYPHS.size() == ' ');
// Ends at 0xFE, because 0xFF is handled apart as a blank.
static_assert(EXTENDED_GLYPHS.size() == HARD_BLANK - FIRST_EXTENDED);

}  // namespace

wchar_t glyph_of(char character) {
    const auto code = static_cast<std::uint8_t>(character);
    if (code < CONTROL_GLYPHS.size()) return CONTROL_GLYPHS[code];
    if (code == HOUSE) return L'⌂';
    if (code == HARD_BLANK) return L' ';
    return code < FIRST_EXTENDED ? code : EXTENDED_GLYPHS[code - FIRST_EXTENDED];
}

std::optional<std::uint8_t> extended_character_of(wchar_t glyph) {
    // 'é' stands at index 2 and gives 0x82. Plain ASCII is not in the table and gives nothing.
    const std::size_t index = EXTENDED_GLYPHS.find(glyph);
    if (index == std::wstring_view::npos) return std::nullopt;
    return static_cast<std::uint8_t>(FIRST_EXTENDED + index);
}

}  // namespace tq83rd
