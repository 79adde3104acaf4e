/*
 * Runs the edit screens as a state machine: it opens the current screen, takes the key that ended
 * it and turns that key into the next screen, until the result is Leave. Moves to a neighbour are
 * arithmetic on the UpdateScreen values, so their declared order is part of the logic. Some keys
 * also do work on the way, such as programming the pager or loading defaults, before they name the
 * next screen.
 */
#include "editors/sequencer.h"

#include "codeplug/default_image.h"
#include "editors/action_menus.h"
#include "editors/edit_screens.h"
#include "editors/programming.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

using enum UpdateScreen;

constexpr std::string_view DEFAULT_FREQUENCY = "152.5800";

// The result is not checked, so the ends are handled by the caller: PgUp stays on MiscInfo, and F8
// and PgDn on Print go to after_print_menu instead.
UpdateScreen step(UpdateScreen screen, int distance) {
    return static_cast<UpdateScreen>(static_cast<int>(screen) + distance);
}

KeyCode open_screen(EditContext& context, UpdateScreen screen) {
    switch (screen) {
        case MiscInfo:
            return edit_misc_info_screen(context);
        case Prompts:
            return edit_prompts_screen(context);
        case Alert:
            return edit_alert_screen(context);
        case PasswordOta:
            return edit_password_ota_screen(context);
        case Features:
            return edit_features_screen(context);
        case MoreFeatures:
            return edit_more_features_screen(context);
        case Program:
            return run_program_menu(context);
        case Save:
            return run_save_menu(context);
        case Print:
            return run_print_menu(context);
        default:
            // The code pages share one editor, which takes an index from 0: CodePage1 passes 0.
            // Leave does not get here, as the loop ends on it first.
            return edit_code_page(context, static_cast<int>(screen) - static_cast<int>(CodePage1));
    }
}

// What identifies this particular pager survives the reset.
void reset_to_defaults(Settings& settings) {
    // The copy has to be taken before the reset, because three fields are put back from it
    // afterwards. The frequency is not among them; it gets a fixed text.
    const Settings kept = settings;
    reset_codeplug_to_defaults(settings);
    settings.misc.pager_serial_number = kept.misc.pager_serial_number;
    settings.misc.inventory_number = kept.misc.inventory_number;
    settings.receiver.reference_clock_code = kept.receiver.reference_clock_code;
    settings.receiver.frequency_text = DEFAULT_FREQUENCY;
    settings.reload_preset_bytes = true;
}

UpdateScreen offer_defaults(EditContext& context, UpdateScreen screen) {
    // A refusal reopens the screen the user was on; after a reset the round starts again at the
    // first screen.
    if (!confirm(context.ui, MessageCode::ConfirmDefaults)) return screen;
    reset_to_defaults(context.settings);
    return MiscInfo;
}

// A sequential run goes on at the addresses, which show what the next pager will get.
UpdateScreen program_from(EditContext& context, UpdateScreen screen) {
    if (is_code_page(screen)) return Leave;  // it has programmed the pager itself
    if (context.sequential_mode) {
        validate_and_program_pager(context);
        return CodePage1;
    }
    program_pager(context);
    return Leave;
}

// Outside a sequential run both keys leave. Within one both go back to MiscInfo, but only PgDn
// first skips to the next pager.
UpdateScreen after_print_menu(EditContext& context, KeyCode key) {
    if (!context.sequential_mode) return Leave;
    if (key == KEY_PGDN) skip_to_next_pager(context);
    return MiscInfo;
}

UpdateScreen dispatch_update_key(EditContext& context, KeyCode key, UpdateScreen screen) {
    // Must come before the switch, where both keys would step one past Print.
    if (screen == Print && (key == KEY_F8 || key == KEY_PGDN))
        return after_print_menu(context, key);
    // F7 goes back only from More Features and the three menus.
    const bool goes_back = screen == MoreFeatures || screen >= Program;
    // F4 is the key that opens Prompts, so it is turned down on that screen. Returning the same
    // screen makes the loop open it again.
    if ((screen == Prompts && key == KEY_F4) || (key == KEY_F7 && !goes_back)) {
        flash_invalid_key(context.ui);
        return screen;
    }
    switch (key) {
        case KEY_F2:
            return program_from(context, screen);
        case KEY_F3:
            // Cycles through the code pages: CodePage4 wraps round to CodePage1, and any other
            // kind of screen also leads to CodePage1.
            return is_code_page(screen) && screen != CodePage4 ? step(screen, 1) : CodePage1;
        case KEY_F4:
            return Prompts;
        case KEY_F5:
            return Alert;
        case KEY_F6:
            return PasswordOta;
        case KEY_F7:
            // Program is the exception and names Features as its target; the other screens that
            // get here go to the one just before them.
            return screen == Program ? Features : step(screen, -1);
        case KEY_F8:
            // On Features and on the menus F8 moves one screen on; from anywhere else it jumps to
            // Features. Print has been dealt with above.
            return screen == Features || screen >= Program ? step(screen, 1) : Features;
        case KEY_F9:
            return offer_defaults(context, screen);
        case KEY_PGDN:
            return step(screen, 1);
        case KEY_PGUP:
            return screen == MiscInfo ? screen : step(screen, -1);
        case KEY_ESC:
        case KEY_F10:
            return Leave;
        default:
            return screen;
    }
}

}  // namespace

void run_update_screens(EditContext& context) {
    for (UpdateScreen screen = MiscInfo; screen != Leave;) {
        screen = dispatch_update_key(context, open_screen(context, screen), screen);
    }
}

}  // namespace tq83rd
