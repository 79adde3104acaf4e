/*
 * Keeps a grid of character cells in memory and shows it on a POSIX terminal through curses. The
 * setters change the stored state and raise changed_; flush() does the drawing, and does nothing
 * while changed_ is false. A draw passes each cell through render() and ends in refresh(), or puts
 * up a notice when the window is too small. The constructor has to start curses before it can ask
 * for capabilities or colours, and the destructor draws what is pending before it hands the
 * terminal back.
 */
#include "platform/posix/terminal_display.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/posix/glyphs.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace tq83rd {
namespace {

constexpr int MINIMUM_ROWS = SCREEN_ROWS - 1;
constexpr int BACKGROUND_COUNT = 8;
constexpr int BRIGHT = 8;
constexpr int LIGHT_GRAY = 7;
// Indexed by PC colour number. The PC counts blue as 1 and red as 4, curses the other way round,
// so the numbers cannot be passed on as they are.
constexpr short COLORS_IN_PC_ORDER[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The "C" locale means that nobody chose one, not that the terminal is limited to ASCII.
void choose_character_encoding() {
    const char* const name = std::setlocale(LC_CTYPE, "");
    if (name == nullptr || std::string_view(name) == "C") std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Empty when the terminal lacks it.
std::string capability(const char* name) {
    const char* const sequence = tigetstr(name);
    std::string text = sequence != nullptr ? sequence : "";
    return text.substr(0, text.find("$<"));  // a delay, which is not to be sent
}

// Pair 0 cannot be changed, so it falls to light grey on black.
short color_pair(int foreground, int background, int color_count) {
    // With 16 colours, 7 on 0 gives 0 * 16 + (7 ^ 7) = 0, and 15 on 1 gives 16 + 8 = 24. The XOR
    // only reorders the foregrounds, so two of them never share a pair; with 8 colours, 15 folds
    // onto 7.
    return static_cast<short>(background * color_count + ((foreground % color_count) ^ LIGHT_GRAY));
}

// Gives the number of foreground colours that can be shown.
int set_up_colors() {
    const char* const no_color = std::getenv("NO_COLOR");
    if ((no_color != nullptr && *no_color != '\0') || !has_colors() || start_color() == ERR) {
        return 0;
    }
    // Each foreground needs a pair with each background, so 16 colours take 128 pairs. A terminal
    // with 256 colours but 64 pairs is used with 8.
    const auto offers = [](int n) { return COLORS >= n && COLOR_PAIRS >= n * BACKGROUND_COUNT; };
    const int count = offers(16) ? 16 : offers(8) ? 8 : 0;
    for (int background = 0; background < BACKGROUND_COUNT; ++background) {
        for (int foreground = 0; foreground < count; ++foreground) {
            const int ink = COLORS_IN_PC_ORDER[foreground % BRIGHT] | (foreground & BRIGHT);
            init_pair(color_pair(foreground, background, count), static_cast<short>(ink),
                      COLORS_IN_PC_ORDER[background]);
        }
    }
    return count;
}

// Attribute 0x17 splits into foreground 7 and background 1; the top bit is dropped, so 0x97 looks
// the same.
cchar_t render(Cell cell, int color_count) {
    const int foreground = cell.attribute % 16;
    const int background = cell.attribute / 16 % BACKGROUND_COUNT;
    wchar_t text[] = {glyph_of(cell.character), L'\0'};
    // With fewer than 16 colours the pair has lost the brightness, and bold stands in for it.
    attr_t style = foreground >= BRIGHT && color_count < 16 ? A_BOLD : A_NORMAL;
    short pair = 0;
    if (color_count > 0) {
        pair = color_pair(foreground, background, color_count);
    } else if (foreground % BRIGHT == 0 && background == LIGHT_GRAY) {
        style |= A_REVERSE;
    } else if (cell.attribute == 0) {
        // Black on black is meant to be unseen; without colours only a blank can achieve that.
        text[0] = L' ';
    }
    cchar_t rendered{};
    setcchar(&rendered, text, style, pair, nullptr);
    return rendered;
}

// 0xB3 to 0xDA are the line-drawing characters of the PC character set. The cast keeps such codes
// positive where the character type is signed.
bool is_blank_or_line(Cell cell) {
    const auto code = static_cast<std::uint8_t>(cell.character);
    return code == ' ' || (code >= 0xB3 && code <= 0xDA);
}

void paint_size_notice() {
    mvaddstr(0, 0, "Please enlarge this window to at least 80 columns by 24 rows.");
    curs_set(0);
}

}  // namespace

TerminalDisplay::TerminalDisplay() {
    // Read before newterm() changes the modes, so the guard gets those the user had.
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0 || isatty(STDOUT_FILENO) == 0) {
        throw std::runtime_error("this program must be run in a terminal");
    }
    choose_character_encoding();
    use_env(false);  // LINES and COLUMNS go stale; the window knows its size
    use_tioctl(true);
    // Unlike initscr(), newterm() reports failure instead of ending the process. The locale and
    // the two settings above must come first, and tigetstr() works only afterwards.
    const bool known = newterm(nullptr, stdout, stdin) != nullptr;
    if (!known || capability("cup").empty()) {
        if (known) endwin();
        throw std::runtime_error("TERM does not name a terminal that can show a full screen");
    }
    crash_guard_.emplace(
        modes, capability("sgr0") + capability("op") + capability("cnorm") + capability("rmcup"));
    raw();
    noecho();
    nonl();
    // Otherwise curses breaks off a refresh when input is waiting.
    typeahead(-1);
    color_count_ = set_up_colors();
}

TerminalDisplay::~TerminalDisplay() {
    // What the program gave back; a terminal without a second screen goes on showing it.
    flush();
    endwin();
}

int TerminalDisplay::video_mode() const {
    return color_count_ > 0 ? COLOR_VIDEO_MODE : MONOCHROME_VIDEO_MODE;
}

// Like set_cell(), throws std::out_of_range for a position outside the grid.
Cell TerminalDisplay::cell(Position at) const {
    return cells_.at(at.row).at(at.column);
}

void TerminalDisplay::set_cell(Position at, Cell cell) {
    cells_.at(at.row).at(at.column) = cell;
    changed_ = true;
}

void TerminalDisplay::set_cursor(Position at) {
    cursor_ = at;
    changed_ = true;
}

void TerminalDisplay::show_cursor(bool visible) {
    cursor_visible_ = visible;
    changed_ = true;
}

void TerminalDisplay::bell() {
    beep();
}

void TerminalDisplay::flush() {
    if (!std::exchange(changed_, false)) return;
    // Blanks only the curses buffer; refresh() then sends just the differences.
    erase();
    if (window_is_large_enough()) {
        paint_cells();
    } else {
        paint_size_notice();
    }
    refresh();
}

void TerminalDisplay::resize() {
    winsize size{};
    // This also updates LINES and COLS, on which the size check and the choice of rows rest.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) resize_term(size.ws_row, size.ws_col);
    clearok(curscr, true);
    changed_ = true;
}

bool TerminalDisplay::window_is_large_enough() const {
    return LINES >= MINIMUM_ROWS && COLS >= SCREEN_COLUMNS;
}

int TerminalDisplay::row_to_leave_out() const {
    // A row number that the painting loop never reaches: nothing is left out.
    if (LINES >= SCREEN_ROWS) return SCREEN_ROWS;
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        if (std::ranges::all_of(cells_[row], is_blank_or_line)) return row;
    }
    return 0;
}

void TerminalDisplay::paint_cells() const {
    const int left_out = row_to_leave_out();
    // Rows below the missing one move up: without row 0, row 5 is painted at 4.
    const auto window_row = [left_out](int row) { return row > left_out ? row - 1 : row; };
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        if (row == left_out) continue;
        std::array<cchar_t, SCREEN_COLUMNS> line{};
        std::ranges::transform(cells_[row], line.begin(),
                               [this](Cell cell) { return render(cell, color_count_); });
        mvadd_wchnstr(window_row(row), 0, line.data(), SCREEN_COLUMNS);
    }
    // Comes after the painting, as refresh() leaves the cursor where the last move put it. The
    // size notice hides the cursor, so its visibility is set again each time.
    move(window_row(cursor_.row), cursor_.column);
    curs_set(cursor_visible_ ? 1 : 0);
}

}  // namespace tq83rd
