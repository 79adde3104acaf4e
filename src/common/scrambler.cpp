#include "common/scrambler.h"

namespace tq83rd {
namespace {

// Files and pagers written with one order can be read with that order only: never change it.
constexpr std::string_view PASSWORD_SCRAMBLE_TABLE = "K7QD2XM 9FTB4ZHR0VNC6JYE1SLW8GPA5UI3O";
constexpr int SYMBOL_COUNT = PASSWORD_SCRAMBLE_TABLE.size();

// Moves the symbol at position i by i + 1 places. A foreign character counts as place -1.
std::string shift_symbols(std::string_view text, int direction) {
    std::string result;
    int distance = 0;
    for (const char character : text) {
        distance = (distance + 1) % SYMBOL_COUNT;
        const std::size_t found = PASSWORD_SCRAMBLE_TABLE.find(character);
        const int place = found == std::string_view::npos ? -1 : static_cast<int>(found);
        const int shifted = place + direction * distance + 2 * SYMBOL_COUNT;
        result += PASSWORD_SCRAMBLE_TABLE[shifted % SYMBOL_COUNT];
    }
    return result;
}

}  // namespace

std::string scramble_text(std::string_view plain) {
    return shift_symbols(plain, 1);
}

std::string unscramble_text(std::string_view scrambled) {
    return shift_symbols(scrambled, -1);
}

}  // namespace tq83rd
