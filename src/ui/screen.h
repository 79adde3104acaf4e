#pragma once

#include <array>
#include <string_view>

#include "platform/display.h"

namespace tq83rd {

// All four bounds are inclusive.
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const Rect&) const = default;
};

constexpr Rect WHOLE_SCREEN{0, 0, SCREEN_ROWS - 1, SCREEN_COLUMNS - 1};

// Painting on the text screen. Nothing is ever written outside it.
class Screen {
public:
    explicit Screen(Display& display) : display_(display) {}

    // A text that runs past the last column goes on in the next row.
    void put_text(Position at, std::string_view text, Attribute attribute);
    void put_char(Position at, char character, Attribute attribute);
    void fill(Rect area, char character, Attribute attribute);
    void clear_window(Rect area, Attribute attribute) { fill(area, ' ', attribute); }
    void recolor_rect(Rect area, Attribute attribute);
    // A double line around a blank interior.
    void draw_popup_box(Rect area, Attribute attribute);
    [[nodiscard]] Cell cell(Position at) const { return display_.cell(at); }

    [[nodiscard]] Position cursor() const { return display_.cursor(); }
    void set_cursor(Position at) { display_.set_cursor(at); }
    void show_cursor(bool visible) { display_.show_cursor(visible); }
    void bell() { display_.bell(); }

private:
    Display& display_;
};

// Blanks an area, and puts back what it showed when it goes out of scope. It needs no heap, so
// that even "Out of memory" can be shown.
class SavedArea {
public:
    SavedArea(Screen& screen, Rect area);
    ~SavedArea();
    SavedArea(const SavedArea&) = delete;
    SavedArea& operator=(const SavedArea&) = delete;

private:
    Screen& screen_;
    Rect area_;
    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells_;
};

// A box that restores what it covers.
class Popup {
public:
    Popup(Screen& screen, Rect area, Attribute attribute) : beneath_(screen, area) {
        screen.draw_popup_box(area, attribute);
    }

private:
    SavedArea beneath_;
};

// The frame of a centred box that holds so many lines of so many characters.
[[nodiscard]] Rect center_box(int rows, int columns);
[[nodiscard]] int get_centered_column(std::size_t length);

}  // namespace tq83rd
