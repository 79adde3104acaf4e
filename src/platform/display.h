#pragma once

#include <cstdint>

namespace tq83rd {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;
constexpr int MONOCHROME_VIDEO_MODE = 7;
constexpr int COLOR_VIDEO_MODE = 3;

// Background x 16 + foreground, in the PC's colour order.
using Attribute = std::uint8_t;

struct Position {
    int row = 0;
    int column = 0;
    bool operator==(const Position&) const = default;
};

struct Cell {
    char character = ' ';  // in the PC's character set
    Attribute attribute = 7;
    bool operator==(const Cell&) const = default;
};

// The 80x25 text screen. Positions are on the screen. What is written becomes visible at the
// next wait of the keyboard, the clock, the speaker or a serial port.
class Display {
public:
    virtual ~Display() = default;

    [[nodiscard]] virtual int video_mode() const = 0;
    [[nodiscard]] virtual Cell cell(Position at) const = 0;
    virtual void set_cell(Position at, Cell cell) = 0;
    [[nodiscard]] virtual Position cursor() const = 0;
    virtual void set_cursor(Position at) = 0;
    virtual void show_cursor(bool visible) = 0;
    virtual void bell() = 0;
};

}  // namespace tq83rd
