#pragma once

#include <array>
#include <optional>

#include "platform/display.h"
#include "platform/posix/signals.h"

namespace tq83rd {

// Takes over the terminal on standard input and output, and gives it back as it was.
class TerminalDisplay final : public Display {
public:
    // Throws std::runtime_error without a terminal that can show a full screen.
    TerminalDisplay();
    ~TerminalDisplay() override;

    [[nodiscard]] int video_mode() const override;
    [[nodiscard]] Cell cell(Position at) const override;
    void set_cell(Position at, Cell cell) override;
    [[nodiscard]] Position cursor() const override { return cursor_; }
    void set_cursor(Position at) override;
    void show_cursor(bool visible) override;
    void bell() override;

    // Sends what has changed to the terminal.
    void flush();
    // Takes up the window's new size; the next flush repaints everything.
    void resize();
    // While it is not, a notice stands in place of the screen.
    [[nodiscard]] bool window_is_large_enough() const;

private:
    // A window of 24 rows goes without the first row that holds no text: as a rule, the top border.
    [[nodiscard]] int row_to_leave_out() const;
    void paint_cells() const;

    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells_{};
    Position cursor_;
    bool cursor_visible_ = true;
    bool changed_ = true;
    int color_count_ = 0;  // 0, 8 or 16
    std::optional<CrashGuard> crash_guard_;
};

}  // namespace tq83rd
