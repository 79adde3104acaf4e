#include "editors/hardware_tuned.h"

#include <tuple>

#include "common/text.h"
#include "link/transfer.h"
#include "ui/fields.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr Position CLOCK_AT{6, 31};
constexpr TextField CONTRAST_FIELD{.at = {7, 31}, .width = 3, .allowed = DECIMAL_DIGIT_CHARS};
constexpr int MAX_CONTRAST = 255;

enum class Item { Clock, Contrast };

void draw_adjust_hardware_screen(Ui& ui, const TuningSettings& tuning) {
    draw_screen_frame(ui, "Main:Service:AdjustHardwareTuned;",
                      {{{23, 9}, "PROGRAM"}, {{24, 9}, "PAGER"}, {{24, 74}, "ABORT"}});
    ui.put_lines({6, 2}, {"Clock Second Adjustment", "Display Contrast Value"});
    ui.put(CLOCK_AT, choice_text(CLOCK_ADJUST_CHOICES, tuning.clock_second_adjust));
    ui.put(CONTRAST_FIELD.at, tuning.display_contrast);
}

KeyCode edit_item(Ui& ui, Item item, TuningSettings& tuning) {
    if (item == Item::Clock) {
        ui.put(PROMPT_AT, "Use SPACE Bar to select.       ", Style::Help);
        return cycle_choice(ui, CLOCK_AT, CLOCK_ADJUST_CHOICES, tuning.clock_second_adjust);
    }
    ui.put(PROMPT_AT, "Enter Decimal value: 0-255   ", Style::Help);
    return edit_text_field(ui, CONTRAST_FIELD, tuning.display_contrast).key;
}

bool contrast_too_high(const TuningSettings& tuning) {
    return parse_short(tuning.display_contrast) > MAX_CONTRAST;
}

bool confirm_programming(Ui& ui, const TuningSettings& tuning) {
    if (tuning.display_contrast.empty() || contrast_too_high(tuning)) {
        show_message(ui, MessageCode::InvalidContrast);
        return false;
    }
    return confirm(ui, MessageCode::ConfirmHardwareTuning);
}

// True when the user has asked for the values to be programmed.
bool edit_values(Ui& ui, TuningSettings& tuning) {
    for (Item item = Item::Clock;;) {
        switch (const KeyCode key = edit_item(ui, item, tuning)) {
            case KEY_TAB:
            case KEY_ENTER:
            case KEY_DOWN:
            case KEY_SHIFT_TAB:
            case KEY_UP:
                item = item == Item::Clock ? Item::Contrast : Item::Clock;
                break;
            case KEY_HOME:
                item = Item::Clock;
                break;
            case KEY_END:
                item = Item::Contrast;
                break;
            case KEY_SPACE:
                if (contrast_too_high(tuning)) flash_invalid_key(ui);
                break;
            case KEY_F2:
                if (confirm_programming(ui, tuning)) return true;
                break;
            case KEY_ESC:
            case KEY_F10:
                return false;
            default:
                handle_common_key(ui, key,
                                  item == Item::Clock ? "CLOCKSECOND.HLP" : "LCDCONTROL.HLP");
        }
    }
}

}  // namespace

void edit_hardware_tuned_screen(Ui& ui, Settings& settings) {
    TuningSettings tuning = settings.tuning;
    draw_adjust_hardware_screen(ui, tuning);
    if (!edit_values(ui, tuning)) return;
    settings.tuning = tuning;
    std::ignore = program_pager(ui, settings);
}

}  // namespace tq83rd
