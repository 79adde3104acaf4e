/*
 * Holds a copy of the screen's cells and cursor, and provides the matchers with which tests look
 * for text at a fixed place or anywhere on it.
 */
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <ostream>
#include <string>

#include "platform/display.h"

namespace tq83rd {

// What the screen showed at one moment.
struct ScreenImage {
    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells{};
    Position cursor;
    bool cursor_visible = true;

    [[nodiscard]] std::string text(int row, int column = 0, int length = SCREEN_COLUMNS) const;
    [[nodiscard]] Attribute attribute(int row, int column) const {
        return cells.at(row).at(column).attribute;
    }
    // The rows as lines without trailing blanks, boxes drawn with | - and +.
    [[nodiscard]] std::string picture(int first_row = 0, int last_row = SCREEN_ROWS - 1) const;

    // The cursor is left out: two images that differ only there are equal.
    bool operator==(const ScreenImage& other) const { return cells == other.cells; }
};

std::ostream& operator<<(std::ostream& out, const ScreenImage& image);

// Compares raw characters, trailing blanks included, so "AB " also proves that nothing follows. A
// text reaching past the right edge cannot match.
MATCHER_P3(Shows, row, column, expected, "") {
    const std::string wanted(expected);
    return arg.text(row, column, static_cast<int>(wanted.size())) == wanted;
}

// Searches the picture, so box lines must be given as |, - and +, and blanks at the end of a row
// are not found.
MATCHER_P(ShowsText, expected, "") {
    return arg.picture().find(expected) != std::string::npos;
}

}  // namespace tq83rd
