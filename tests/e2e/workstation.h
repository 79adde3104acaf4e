#pragma once

#include "common/config_file.h"
#include "e2e/terminal.h"

namespace tq83rd {

// A machine directory with the diskette of this build in A: and an empty C:.
class Workstation {
public:
    Workstation() {
        std::filesystem::create_directory_symlink(BUILD_DIR "/dist", machine / "a");
        create_directory(machine / "c");
    }

    // Does what SETUP does, without its screens.
    void install(const ProgramSettings& settings = {},
                 const std::string& directory = "c/TQ83RD") const {
        machine.write(directory + "/TQ83RD.FIL", format_configuration(settings));
        copy(machine / "a/TQ83RD.EXE", machine / directory);
        copy(machine / "a/TQ83RD.HLP", machine / directory);
        machine.write("last-installation", (machine / directory).string() + "\n");
    }

    [[nodiscard]] Terminal start_setup(const TerminalOptions& options = {}) const {
        return {machine.path(), machine / "a", "./SETUP.EXE", options};
    }

    [[nodiscard]] Terminal start_program(const TerminalOptions& options = {}) const {
        return {machine.path(), machine / "c/TQ83RD", "./TQ83RD.EXE", options};
    }

    // Puts a simulated pager on COM1. The terminal shows what the pager is asked to do.
    [[nodiscard]] Terminal start_pager(const std::string& description) const {
        return {machine.path(), machine.path(),
                shell_quoted(BUILD_DIR "/simulated_pager") + " com1 " + description};
    }

    // Waits for the simulated pager's link to come, or to go.
    [[nodiscard]] bool com1_is_present(bool present = true) const {
        return eventually([&] { return exists(symlink_status(machine / "com1")) == present; });
    }

    ScratchDirectory machine;
};

// From the title screen.
[[nodiscard]] inline testing::AssertionResult reaches_main_menu(const Terminal& terminal) {
    if (auto title = terminal.shows("R03.04.00"); !title) return title;
    terminal.press("Space");
    return terminal.shows("Main;");
}

// F3 on the main menu, with an open pager in the box.
[[nodiscard]] inline testing::AssertionResult reads_pager(const Terminal& terminal) {
    terminal.press("F3");
    return terminal.shows("Main:Misc Info;", TRANSFER_PATIENCE);
}

}  // namespace tq83rd
