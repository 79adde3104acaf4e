/*
 * Parses the raw input as a configuration, walks through the setup menu with it if it was
 * accepted, then shows the same bytes as the text of a help topic.
 */
#include "fuzz/fuzzing.h"
#include "shell/setup_screens.h"
#include "ui/help.h"

namespace tq83rd {

// The same bytes as a configuration file and as a help topic.
void fuzz(FuzzedDataProvider& input) {
    const std::string text = input.ConsumeRemainingBytesAsString();
    FakePc pc;
    if (const auto config = parse_configuration(text, COLOR_VIDEO_MODE)) {
        // What was accepted must survive being written out and parsed again; the password stands
        // in for the other fields.
        const auto again = parse_configuration(format_configuration(*config), COLOR_VIDEO_MODE);
        require(again && again->software_password == config->software_password);
        pc.ui.config = *config;
        pc.press({KEY_F7, KEY_ESC, KEY_F3, KEY_END, KEY_END, KEY_UP, KEY_SPACE, KEY_F8, KEY_F8});
        run_script(pc, [&] { run_setup_menu(pc.ui); });
    }
    pc.disks.add_file(HELP_FILE_NAME, ".INDEX A\n" + text);
    pc.press({KEY_DOWN, KEY_PGDN, KEY_UP, KEY_END, KEY_PGUP, KEY_HOME});
    run_script(pc, [&] { show_help_topic(pc.ui, "A"); });
}

}  // namespace tq83rd
