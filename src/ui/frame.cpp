#include "ui/frame.h"

#include "ui/help.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;

struct Stroke {
    Rect area;
    char character;
};

constexpr Label FRAME_TEXTS[] = {
    {{1, 1}, PROGRAM_TITLE}, {{2, 1}, PRODUCT_FAMILY}, {{22, 2}, "F1"},  {{22, 10}, "F2"},
    {{22, 18}, "F3"},        {{22, 26}, "F4"},         {{22, 34}, "F5"}, {{22, 42}, "F6"},
    {{22, 51}, "F7"},        {{22, 60}, "F8"},         {{22, 67}, "F9"}, {{22, 75}, "F10"},
    {{23, 1}, "HELP"},       {{23, 75}, "EXIT"},
};

// A notice may cover the banner of sequential mode, which has to come back.
Rect notice_area(std::string_view notice) {
    const int right = NOTICE_AT.column + static_cast<int>(notice.size()) - 1;
    return {NOTICE_AT.row, NOTICE_AT.column, NOTICE_AT.row, right};
}

}  // namespace

void draw_frame_lines(Ui& ui, int bottom) {
    // Later strokes cover earlier ones.
    const Stroke strokes[] = {
        {{0, 1, 0, 78}, '\xCD'},
        {{5, 1, 5, 78}, '\xCD'},
        {{bottom, 1, bottom, 78}, '\xC4'},
        {{1, 0, bottom, 0}, '\xBA'},
        {{1, 39, 4, 39}, '\xBA'},
        {{1, 79, bottom, 79}, '\xBA'},
        {{0, 0, 0, 0}, '\xC9'},
        {{0, 39, 0, 39}, '\xCB'},
        {{0, 79, 0, 79}, '\xBB'},
        {{5, 0, 5, 0}, '\xCC'},
        {{5, 39, 5, 39}, '\xCA'},
        {{5, 79, 5, 79}, '\xB9'},
        {{bottom, 0, bottom, 0}, '\xD3'},
        {{bottom, 79, bottom, 79}, '\xBD'},
    };
    ui.screen.clear_window(WHOLE_SCREEN, ui.attribute(Style::Text));
    for (const Stroke& stroke : strokes) {
        ui.screen.fill(stroke.area, stroke.character, ui.attribute(Style::Outline));
    }
}

void draw_screen_frame(Ui& ui, std::string_view tag, std::initializer_list<Label> captions) {
    draw_frame_lines(ui, 21);
    ui.put_labels(FRAME_TEXTS, Style::Heading);
    ui.put_labels(captions, Style::Heading);
    ui.put({4, 1}, tag, Style::Status);
}

void flash_invalid_key(Ui& ui) {
    constexpr std::string_view NOTICE = "Invalid Key";
    const SavedArea beneath(ui.screen, notice_area(NOTICE));
    ui.put(NOTICE_AT, NOTICE, Style::Warning);
    ui.screen.bell();
    ui.machine.clock.sleep(200ms);
}

void show_revision(Ui& ui) {
    const SavedArea beneath(ui.screen, notice_area(PROGRAM_REVISION));
    ui.put(NOTICE_AT, PROGRAM_REVISION, Style::PopupHighlight);
    ui.machine.clock.sleep(1s);
}

void handle_common_key(Ui& ui, KeyCode key, std::string_view help_topic) {
    if (key == KEY_F1) {
        show_help_topic(ui, help_topic);
    } else if (key == KEY_ALT_V) {
        show_revision(ui);
    } else {
        flash_invalid_key(ui);
    }
}

}  // namespace tq83rd
