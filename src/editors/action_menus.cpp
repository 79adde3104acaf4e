/*
 * Three function-key menus are described as constants, and one loop draws whichever it is given,
 * reads a key and runs the action stored for F4 or F5. The action works on the EditContext handed
 * in, and afterwards the loop redraws the menu and waits again. A leaving key goes back to the
 * caller as the return value. A new menu needs only another constant and a small entry function.
 */
#include "editors/action_menus.h"

#include <algorithm>

#include "archive/archive.h"
#include "editors/edit_frame.h"
#include "editors/programming.h"
#include "editors/report.h"
#include "ui/frame.h"

namespace tq83rd {
namespace {

constexpr KeyCode LEAVING_KEYS[] = {KEY_ESC, KEY_F7, KEY_F8, KEY_F10, KEY_PGUP, KEY_PGDN};

struct Action {
    std::string_view line;
    Label caption[2];
    void (*run)(EditContext&) = nullptr;
};

// An F5 that is not filled in keeps the bare text "F5", empty captions and a null run, and
// run_menu then treats the key as a common one. F4 is called without such a test, so each menu
// must give it an action.
struct ActionMenu {
    UpdateScreen screen;
    std::string_view tag;
    std::string_view help;
    std::string_view hint = "PgUp or PgDn to other menu.";
    Action f4;
    Action f5{"F5"};
};

// The result is dropped to fit Action::run, as the menu stays open either way.
void save(EditContext& context) {
    save_configuration(context.ui, context.ui.config.archive_path, context.settings);
}

// Declared early because PROGRAM_MENU holds its address and its body draws PROGRAM_MENU.
void save_then_program(EditContext& context);

constexpr ActionMenu PROGRAM_MENU{
    .screen = UpdateScreen::Program,
    .tag = "Main:Program:          PROGRAM Menu",
    .help = "PROGRAM.HLP",
    .f4 = {"F4   - PROGRAM pager ( Pager must be ON & inserted in interface box )",
           {{{23, 24}, "PROGRAM"}, {{24, 25}, "PAGER"}},
           validate_and_program_pager},
    .f5 = {"F5   - SAVE CONFIG then PROGRAM pager",
           {{{23, 33}, "SAVE &"}, {{24, 32}, "PROGRAM"}},
           save_then_program},
};

constexpr ActionMenu SAVE_MENU{
    .screen = UpdateScreen::Save,
    .tag = "Main:Program:          SAVE Menu",
    .help = "SAVECP.HLP",
    .f4 = {"F4   - SAVE this pager configuration to disk",
           {{{23, 25}, "SAVE"}, {{24, 23}, "TO DISK"}},
           save},
};

constexpr ActionMenu PRINT_MENU{
    .screen = UpdateScreen::Print,
    .tag = "Main:Program:          PRINT Menu",
    .help = "PRINT.HLP",
    .hint = "PgUp or PgDn to other Menu.",
    .f4 = {"F4   - PRINT pager configuration",
           {{{23, 25}, "PRINT"}, {{24, 24}, "CONFIG"}},
           print_configuration_report},
};

void draw_menu(const EditContext& context, const ActionMenu& menu) {
    Ui& ui = context.ui;
    draw_screen_frame(ui, menu.tag,
                      {{{23, 48}, "PREVIOUS"},
                       {{24, 50}, "MENU"},
                       {{23, 59}, "NEXT"},
                       {{24, 59}, "MENU"},
                       {{24, 72}, "TO MAIN"}});
    ui.put_labels(menu.f4.caption, Style::Heading);
    ui.put_labels(menu.f5.caption, Style::Heading);
    ui.put_lines(PROMPT_AT, {"Select key F1 - F10.", menu.hint}, Style::Help);
    ui.put_lines({8, 10}, {"F1   - HELP", "F2", "F3", menu.f4.line, menu.f5.line, "F6",
                           "F7   - Return to previous menu", "F8   - Skip to next menu", "F9",
                           "F10  - EXIT to Main Menu"});
    draw_sequential_banner(context, menu.screen);
}

void save_then_program(EditContext& context) {
    draw_menu(context, SAVE_MENU);
    // A failed save ends here, so the pager is not programmed with a configuration that did not
    // reach the disk.
    if (!save_configuration(context.ui, context.ui.config.archive_path, context.settings)) return;
    draw_menu(context, PROGRAM_MENU);
    validate_and_program_pager(context);
}

KeyCode run_menu(EditContext& context, const ActionMenu& menu) {
    for (;;) {
        // Drawn anew on each pass, since an action or a help screen may have painted over it.
        draw_menu(context, menu);
        const KeyCode key = context.ui.read_key();
        if (std::ranges::count(LEAVING_KEYS, key) > 0) return key;
        if (key == KEY_F4) {
            menu.f4.run(context);
        } else if (key == KEY_F5 && menu.f5.run != nullptr) {
            menu.f5.run(context);
        } else {
            handle_common_key(context.ui, key, menu.help);
        }
    }
}

}  // namespace

KeyCode run_program_menu(EditContext& context) {
    return run_menu(context, PROGRAM_MENU);
}

KeyCode run_save_menu(EditContext& context) {
    return run_menu(context, SAVE_MENU);
}

KeyCode run_print_menu(EditContext& context) {
    return run_menu(context, PRINT_MENU);
}

}  // namespace tq83rd
