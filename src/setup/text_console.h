#pragma once

#include <string_view>

#include "ui/screen.h"

namespace tq83rd {

// Plain text that runs down the screen and scrolls at its foot. It starts on a cleared screen.
class TextConsole {
public:
    explicit TextConsole(Screen& screen);

    // '\n' starts a new line and '\a' rings the bell.
    void print(std::string_view text);

private:
    void start_new_line();

    Screen& screen_;
    Position at_;
};

}  // namespace tq83rd
