/*
 * Shows the main menu and turns function keys into pager transfers, editing, retrieval from disk
 * and setup. One Settings object lives as long as the menu and goes to each command that needs a
 * configuration, so what one command loaded is there for the next. The menu is redrawn after the
 * commands of run_command, while reading and programming in one go leaves it standing.
 */
#include "shell/main_menu.h"

#include "archive/archive.h"
#include "codeplug/address_rules.h"
#include "editors/sequencer.h"
#include "editors/service.h"
#include "link/transfer.h"
#include "shell/setup_screens.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

void draw_main_menu(Ui& ui) {
    draw_screen_frame(ui, "Main;",
                      {{{23, 7}, "SERVICE"},
                       {{23, 17}, "READ"},
                       {{24, 15}, "A PAGER"},
                       {{23, 31}, "PROGRAM"},
                       {{24, 31}, "SINGLE"},
                       {{23, 40}, "PROGRAM"},
                       {{24, 38}, "SEQUENTIAL"},
                       {{23, 49}, "READ &"},
                       {{24, 49}, "PROGRAM"},
                       {{23, 57}, "RETRIEVE"},
                       {{24, 57}, "FROM DISK"},
                       {{23, 66}, "SETUP"},
                       {{24, 74}, "TO DOS"}});
    ui.put(PROMPT_AT, "Select key F1 - F10", Style::Help);
    ui.put_lines({8, 10},
                 {
                     "F1   - HELP",
                     "F2   - SERVICE",
                     "F3   - READ a pager (Pager must be ON and inserted in interface box)",
                     "",
                     "F5   - PROGRAM a single pager",
                     "F6   - PROGRAM sequential pagers",
                     "F7   - READ and PROGRAM a pager",
                     "F8   - RETRIEVE a stored pager configuration from disk",
                     "F9   - SETUP computer configuration",
                     "F10  - EXIT pager programming software, return to DOS",
                 });
}

void edit_configuration(Ui& ui, Settings& settings, bool sequential_mode = false) {
    EditContext context{ui, settings, sequential_mode};
    run_update_screens(context);
}

void read_and_program_pager(Ui& ui, Settings& settings) {
    // A failed read must end here, or the pager would be programmed with settings that did not
    // come from it.
    if (read_pager(ui, settings) != MessageCode::None) return;
    // Done between the two transfers, so that program_pager gets the clamped table.
    clamp_line_widths(settings.address_table);
    static_cast<void>(program_pager(ui, settings));  // a failure has been shown; nothing follows
}

// False for a key that starts nothing.
bool run_command(Ui& ui, Settings& settings, KeyCode key) {
    // True asks the caller to redraw the menu; it does not mean that the command succeeded. A
    // failed read gives true as well.
    switch (key) {
        case KEY_F2:
            run_service_menu(ui, settings);
            return true;
        case KEY_F3:
            if (read_pager(ui, settings) == MessageCode::None) edit_configuration(ui, settings);
            return true;
        case KEY_F5:
        case KEY_F6:
            // With a configuration loaded, || skips read_pager and the editor opens on what is
            // there. With none, the pager is read first, and a failure leaves the editor closed.
            if (settings.pager_type != PagerType::None ||
                read_pager(ui, settings) == MessageCode::None) {
                edit_configuration(ui, settings, key == KEY_F6);
            }
            return true;
        case KEY_F8:
            if (retrieve_configuration(ui, ui.config.archive_path, settings)) {
                edit_configuration(ui, settings);
            }
            return true;
        case KEY_F9:
            run_setup_menu(ui);
            return true;
        default:
            return false;
    }
}

}  // namespace

void run_main_menu(Ui& ui) {
    Settings settings;
    draw_main_menu(ui);
    // Alt-F10 leaves at once, whereas Esc and F10 first ask and need an F10 as the answer.
    for (KeyCode key = ui.read_key(); key != KEY_ALT_F10; key = ui.read_key()) {
        if (key == KEY_ESC || key == KEY_F10) {
            if (show_message(ui, MessageCode::ConfirmExit) == KEY_F10) return;
        } else if (key == KEY_F7) {
            // Every box and prompt of the two transfers gives back what it covered.
            read_and_program_pager(ui, settings);
        } else if (run_command(ui, settings, key)) {
            draw_main_menu(ui);
        } else {
            handle_common_key(ui, key, "MAIN.HLP");
        }
    }
}

}  // namespace tq83rd
