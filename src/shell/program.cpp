/*
 * Leads from the start-up checks through the password and the title screen to the main menu. Each
 * stage before the title gives a number, and the first that is not 0 ends the run and supplies the
 * exit code. The error hook and the borrowed screen are set up outside the try block, so they are
 * still in force while a shortage of memory is reported.
 */
#include "shell/program.h"

#include <new>

#include "common/text.h"
#include "shell/main_menu.h"
#include "ui/borrowed_screen.h"
#include "ui/critical_error.h"
#include "ui/fields.h"
#include "ui/frame.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr int MINIMUM_DOS_VERSION = 330;
constexpr int MINIMUM_MEMORY_KB = 512;

MessageCode check_dos_and_memory(Ui& ui) {
    const SystemInfo& system = ui.machine.system;
    const bool short_of_memory = system.memory_kb < MINIMUM_MEMORY_KB;
    // When both fall short, only the memory is reported: the texts and the code below test it
    // first.
    if (!short_of_memory && system.dos_version >= MINIMUM_DOS_VERSION) return MessageCode::None;

    ui.screen.put_text({0, 0}, "Warning!!!", CONSOLE_ATTRIBUTE);
    ui.screen.bell();
    ui.screen.put_text(
        {1, 0}, short_of_memory ? "Too few RAM in the system." : "DOS version is not supported.",
        CONSOLE_ATTRIBUTE);
    ui.screen.put_text({2, 0}, "Proceed? [Y/N] ", CONSOLE_ATTRIBUTE);
    if (is_yes_key(ui.read_key())) return MessageCode::None;
    return short_of_memory ? MessageCode::TooLittleMemory : MessageCode::DosTooOld;
}

int stop_with_message(Ui& ui, MessageCode code) {
    show_message(ui, code);
    return static_cast<int>(code);
}

// There is one attempt.
int ask_software_password(Ui& ui) {
    Entry entry = enter_password(ui);
    // Reading the help does not use up the attempt.
    while (entry.key == KEY_F1) {
        show_help_topic(ui, "SWPASSWD.HLP");
        entry = enter_password(ui);
    }
    // Passed on as a result other than 0, which makes start_and_run stop without a message.
    if (entry.key == KEY_ESC) return KEY_ESC;
    if (entry.text == ui.config.software_password) return 0;
    return stop_with_message(ui, MessageCode::WrongPassword);
}

int load_configuration(Ui& ui) {
    const auto config = read_configuration_file(ui.machine.disks, ui.machine.display.video_mode());
    if (!config) return stop_with_message(ui, MessageCode::NotInstalled);
    // Must come before the password question, which compares the entry with ui.config.
    ui.config = *config;
    // A password made of spaces only counts as none, so nothing is asked.
    return remove_spaces(config->software_password).empty() ? 0 : ask_software_password(ui);
}

void show_title_screen(Ui& ui) {
    constexpr std::pair<int, std::string_view> LINES[] = {
        {8, PROGRAM_TITLE},
        {10, PRODUCT_FAMILY},
        {12, PROGRAM_REVISION},
        {16, "Press any key to continue"},
    };
    ui.screen.clear_window(WHOLE_SCREEN, ui.attribute(Style::Text));
    ui.screen.draw_popup_box({5, 15, 19, 64}, ui.attribute(Style::Heading));
    for (const auto& [row, text] : LINES) {
        ui.put({row, get_centered_column(text.size())}, text, Style::Heading);
    }
    ui.read_key();
}

int start_and_run(Ui& ui) {
    if (const MessageCode refusal = check_dos_and_memory(ui); refusal != MessageCode::None) {
        return static_cast<int>(refusal);
    }
    if (const int result = load_configuration(ui); result != 0) return result;
    show_title_screen(ui);
    run_main_menu(ui);
    return 0;
}

}  // namespace

int run_program(Machine& machine) {
    Ui ui(machine);
    const CriticalErrorHook hook(ui);
    const BorrowedScreen screen(ui.screen);
    int result = 0;
    try {
        result = start_and_run(ui);
    } catch (const std::bad_alloc&) {
        // The locals of start_and_run are gone by now, and the memory they owned is free again
        // before the message is shown.
        ui.config.colors = default_colors(machine.display.video_mode());
        result = stop_with_message(ui, MessageCode::OutOfMemory);
    }
    // Keeps the result within 0 to 255: 0x1234 would become 0x34.
    return result & 0xFF;
}

}  // namespace tq83rd
