/*
 * Turns the cells of a recorded screen into strings, either as raw characters for exact comparison
 * or as a readable picture for searches and failure messages.
 */
#include "support/screen_image.h"

#include "common/text.h"

namespace tq83rd {
namespace {

char plain_form(char character) {
    if (is_printable(character)) return character;
    if (character == '\xBA' || character == '\xB3') return '|';
    if (character == '\xCD' || character == '\xC4') return '-';
    // As a signed char the value would be negative and miss the range. Corners and junctions such
    // as 0xC9 become '+'; 0xDB lies outside and becomes '?'.
    const auto code = static_cast<unsigned char>(character);
    return code >= 0xB3 && code <= 0xDA ? '+' : '?';
}

}  // namespace

std::string ScreenImage::text(int row, int column, int length) const {
    std::string result;
    // Text is cut at the right edge, so the result may be shorter than asked for.
    for (int i = column; i < column + length && i < SCREEN_COLUMNS; ++i) {
        result += cells.at(row).at(i).character;
    }
    return result;
}

std::string ScreenImage::picture(int first_row, int last_row) const {
    std::string result;
    for (int row = first_row; row <= last_row; ++row) {
        for (const char character : trim_trailing_spaces(text(row)))
            result += plain_form(character);
        result += '\n';
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, const ScreenImage& image) {
    return out << '\n' << image.picture();
}

}  // namespace tq83rd
