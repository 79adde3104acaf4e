#pragma once

#include <algorithm>

#include "ui/screen.h"

namespace tq83rd {

// Of plain text, such as the operating system writes.
constexpr Attribute CONSOLE_ATTRIBUTE = 7;

// Clears the screen, and gives it back as it was found with the cursor one row up.
class BorrowedScreen {
public:
    explicit BorrowedScreen(Screen& screen)
        : screen_(screen), cursor_(screen.cursor()), contents_(screen, WHOLE_SCREEN) {
        screen_.clear_window(WHOLE_SCREEN, CONSOLE_ATTRIBUTE);
        screen_.show_cursor(false);
    }
    ~BorrowedScreen() {
        screen_.show_cursor(true);
        screen_.set_cursor({std::max(cursor_.row - 1, 0), cursor_.column});
    }
    BorrowedScreen(const BorrowedScreen&) = delete;
    BorrowedScreen& operator=(const BorrowedScreen&) = delete;

private:
    Screen& screen_;
    Position cursor_;
    SavedArea contents_;
};

}  // namespace tq83rd
