#include "ui/help.h"

#include <algorithm>

#include "common/text.h"
#include "ui/frame.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MAX_FILE_SIZE = 65535;
constexpr std::size_t MAX_LINE_LENGTH = 255;
constexpr std::string_view TOPIC_MARKER = ".INDEX";

constexpr Rect PAGE_AREA{6, 2, 20, 78};
constexpr int PAGE_LINES = 15;
constexpr int PAGE_STEP = 11;
constexpr std::size_t PAGE_COLUMNS = 76;

// Of the control characters only the two arrows are drawn.
bool is_skipped(unsigned char character) {
    return character < 0x20 && character != 0x18 && character != 0x19;
}

void show_help_keys(Ui& ui) {
    const Popup box(ui.screen, {7, 16, 20, 64}, ui.attribute(Style::Help));
    ui.put({8, 33}, "Valid keys are", Style::Help);
    ui.put_lines(
        {10, 20},
        {"ESC, F10 : exit or move up one level", "HOME     : move to upper left most field",
         "END      : move to bottom right most field", "PgDn     : move to next screen/page",
         "PgUp     : move to previous screen/page", "Down     : move down one line/field",
         "Up       : move up one line/field", "SPACE Bar: toggle/scroll thru choices"},
        Style::Help);
    ui.put({19, 27}, "Press any key to continue", Style::Help);
    ui.read_key();
}

void show_help_missing(Ui& ui) {
    const Popup box(ui.screen, {11, 23, 14, 57}, ui.attribute(Style::Help));
    ui.screen.bell();
    ui.put_labels({{{12, 29}, "Help File not found!!!"}, {{13, 27}, "Press any key to continue."}},
                  Style::Help);
    ui.read_key();
}

class HelpViewer {
public:
    HelpViewer(Ui& ui, const std::vector<std::string>& lines)
        : ui_(ui), lines_(lines), count_(static_cast<int>(lines.size())) {}

    void run() {
        const SavedArea beneath(ui_.screen, WHOLE_SCREEN);
        draw_screen_frame(ui_, "HELP", {{{23, 1}, "    "}, {{23, 10}, "KEY"}, {{24, 10}, "HELP"}});
        paint_help_page(0);
        for (KeyCode key = ui_.read_key(); key != KEY_ESC && key != KEY_F10; key = ui_.read_key()) {
            handle(key);
        }
    }

private:
    // Scrolling counts from the line after the last one shown.
    void handle(KeyCode key) {
        const int page_top = next_ - PAGE_LINES;
        switch (key) {
            case KEY_HOME:
                return scroll_back(0);
            case KEY_UP:
                return scroll_back(page_top - 1);
            case KEY_PGUP:
                return scroll_back(page_top - PAGE_STEP);
            case KEY_DOWN:
                return scroll_on(page_top + 1, next_ >= count_);
            case KEY_PGDN:
                return scroll_on(page_top + PAGE_STEP, next_ >= count_);
            case KEY_END:
                scroll_on(count_ - PAGE_LINES + 1, false);
                at_bottom_ = true;
                return;
            case KEY_F2:
                return show_help_keys(ui_);
            case KEY_ALT_V:
                return show_revision(ui_);
            default:
                return flash_invalid_key(ui_);
        }
    }

    void scroll_back(int first) {
        if (at_top_) return flash_help_limit("Beginning of Help");
        at_top_ = first <= 0;
        at_bottom_ = false;
        paint_help_page(first);
    }

    void scroll_on(int first, bool last_line_shown) {
        at_bottom_ = at_bottom_ || last_line_shown;
        if (at_bottom_) return flash_help_limit("End of Help      ");
        at_top_ = false;
        paint_help_page(first);
    }

    void paint_help_page(int first) {
        ui_.screen.clear_window(PAGE_AREA, ui_.attribute(Style::Help));
        next_ = std::max(first, 0);
        for (int row = PAGE_AREA.top; row <= PAGE_AREA.bottom && next_ < count_; ++row) {
            std::string line = lines_[next_++];
            std::erase_if(line, is_skipped);
            ui_.put({row, PAGE_AREA.left}, line.substr(0, PAGE_COLUMNS), Style::Help);
        }
        ui_.screen.set_cursor({22, 77});
    }

    void flash_help_limit(std::string_view text) {
        ui_.screen.bell();
        ui_.put(NOTICE_AT, text);
        ui_.machine.clock.sleep(300ms);
        ui_.put(NOTICE_AT, std::string(19, ' '));
    }

    Ui& ui_;
    const std::vector<std::string>& lines_;
    int count_;
    int next_ = 0;
    bool at_top_ = true;
    bool at_bottom_ = false;
};

}  // namespace

std::optional<std::vector<std::string>> find_help_topic(std::string_view help_file,
                                                        std::string_view key) {
    std::vector<std::string> lines = split_lines(help_file);
    for (std::string& line : lines) line.resize(std::min(line.size(), MAX_LINE_LENGTH));
    const auto find_line = [&](auto from, std::string_view text) {
        return std::find_if(from, lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };

    const auto marker =
        find_line(lines.begin(), std::string(TOPIC_MARKER) + ' ' + std::string(key));
    if (marker == lines.end()) return std::nullopt;
    const auto end = find_line(marker + 1, TOPIC_MARKER);
    std::vector<std::string> topic(marker + 1, end);
    // The file's last line end opens one more, empty, line.
    if (end == lines.end() && help_file.ends_with('\n')) topic.emplace_back();
    return topic;
}

void show_help_topic(Ui& ui, std::string_view key) {
    const Position cursor = ui.screen.cursor();
    const auto file = ui.machine.disks.read_file(HELP_FILE_NAME, MAX_FILE_SIZE);
    if (const auto topic = find_help_topic(file.value_or(""), key)) {
        HelpViewer(ui, *topic).run();
    } else {
        show_help_missing(ui);
    }
    ui.screen.set_cursor(cursor);
}

}  // namespace tq83rd
