#include "ui/screen.h"

#include <algorithm>

namespace tq83rd {
namespace {

void for_each_cell(Rect area, auto visit) {
    for (int row = std::max(area.top, 0); row <= std::min(area.bottom, WHOLE_SCREEN.bottom);
         ++row) {
        const int last = std::min(area.right, WHOLE_SCREEN.right);
        for (int column = std::max(area.left, 0); column <= last; ++column) {
            visit(Position{row, column});
        }
    }
}

}  // namespace

void Screen::put_text(Position at, std::string_view text, Attribute attribute) {
    for (const char character : text) {
        put_char(at, character, attribute);
        ++at.column;
    }
}

void Screen::put_char(Position at, char character, Attribute attribute) {
    const int offset = at.row * SCREEN_COLUMNS + at.column;
    if (offset < 0 || offset >= SCREEN_ROWS * SCREEN_COLUMNS) return;
    display_.set_cell({offset / SCREEN_COLUMNS, offset % SCREEN_COLUMNS}, {character, attribute});
}

void Screen::fill(Rect area, char character, Attribute attribute) {
    for_each_cell(area, [&](Position at) { display_.set_cell(at, {character, attribute}); });
}

void Screen::recolor_rect(Rect area, Attribute attribute) {
    for_each_cell(area, [&](Position at) { put_char(at, cell(at).character, attribute); });
}

void Screen::draw_popup_box(Rect area, Attribute attribute) {
    const auto [top, left, bottom, right] = area;
    fill(area, '\xCD', attribute);
    fill({top + 1, left, bottom - 1, right}, '\xBA', attribute);
    clear_window({top + 1, left + 1, bottom - 1, right - 1}, attribute);
    put_char({top, left}, '\xC9', attribute);
    put_char({top, right}, '\xBB', attribute);
    put_char({bottom, left}, '\xC8', attribute);
    put_char({bottom, right}, '\xBC', attribute);
}

SavedArea::SavedArea(Screen& screen, Rect area) : screen_(screen), area_(area) {
    for_each_cell(area_, [&](Position at) { cells_[at.row][at.column] = screen_.cell(at); });
    screen_.clear_window(area_, 0);
}

SavedArea::~SavedArea() {
    for_each_cell(area_, [&](Position at) {
        const Cell saved = cells_[at.row][at.column];
        screen_.put_char(at, saved.character, saved.attribute);
    });
}

Rect center_box(int rows, int columns) {
    const int top = std::max((SCREEN_ROWS - rows) / 2 - 1, 0);
    const int left = std::max((SCREEN_COLUMNS - columns) / 2 - 2, 0);
    return {top, left, std::min(top + rows + 1, WHOLE_SCREEN.bottom),
            std::min(left + columns + 3, WHOLE_SCREEN.right)};
}

int get_centered_column(std::size_t length) {
    return (SCREEN_COLUMNS - static_cast<int>(length)) / 2;
}

}  // namespace tq83rd
