/*
 * Asks the user for a pager password or a serial number, repeating the question until an entry is
 * confirmed or Esc or F10 cancels it. The screen is saved before the first question and put back
 * on return.
 */
#include "link/prompts.h"

#include "ui/fields.h"
#include "ui/frame.h"

namespace tq83rd {
namespace {

bool cancels(KeyCode key) {
    return key == KEY_ESC || key == KEY_F10;
}

}  // namespace

std::optional<std::string> prompt_for_pager_password(Ui& ui, std::string_view inventory) {
    const SavedArea beneath(ui.screen, WHOLE_SCREEN);
    while (true) {
        const Entry entry = enter_password(ui, inventory);
        if (cancels(entry.key)) {
            return std::nullopt;
        }
        // This test relies on the codes of F1 to F9 being consecutive. These keys do not confirm
        // the entry; they are handled and the question is put again.
        if (entry.key < KEY_F1 || entry.key > KEY_F9) {
            return entry.text;
        }
        handle_common_key(ui, entry.key, "ENTERPASSWORD.HLP");
    }
}

std::optional<std::string> prompt_for_serial_number(Ui& ui) {
    const SavedArea beneath(ui.screen, WHOLE_SCREEN);
    while (true) {
        const Entry entry = enter_serial_number(ui);
        if (cancels(entry.key)) {
            return std::nullopt;
        }
        // The number is written once and for all, so a stray key must not confirm it.
        if (!is_extended_key(entry.key)) {
            return entry.text;
        }
        flash_invalid_key(ui);
    }
}

}  // namespace tq83rd
