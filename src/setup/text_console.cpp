/*
 * Writes text cell by cell, keeping its own position in at_ and moving the visible cursor only
 * after the whole string. A newline or a full row leads to the next row, and on the last one the
 * text above moves up instead.
 */
#include "setup/text_console.h"

#include "ui/borrowed_screen.h"

namespace tq83rd {
namespace {

constexpr int LAST_ROW = SCREEN_ROWS - 1;

}  // namespace

TextConsole::TextConsole(Screen& screen) : screen_(screen) {
    screen_.clear_window(WHOLE_SCREEN, CONSOLE_ATTRIBUTE);
    screen_.set_cursor(at_);
}

void TextConsole::print(std::string_view text) {
    for (const char character : text) {
        if (character == '\a') {
            screen_.bell();
        } else if (character == '\n') {
            start_new_line();
        } else {
            screen_.put_char(at_, character, CONSOLE_ATTRIBUTE);
            if (++at_.column == SCREEN_COLUMNS) start_new_line();
        }
    }
    screen_.set_cursor(at_);
}

void TextConsole::start_new_line() {
    at_.column = 0;
    if (at_.row < LAST_ROW) {
        ++at_.row;
        return;
    }
    // Goes from top to bottom, so that each row is read before it is overwritten. Row 0 is lost.
    for (int row = 0; row < LAST_ROW; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            screen_.put_char({row, column}, screen_.cell({row + 1, column}).character,
                             CONSOLE_ATTRIBUTE);
        }
    }
    screen_.clear_window({LAST_ROW, 0, LAST_ROW, SCREEN_COLUMNS - 1}, CONSOLE_ATTRIBUTE);
}

}  // namespace tq83rd
