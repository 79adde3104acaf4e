/*
 * Takes over the screen, makes sure that SETUP was started from a diskette drive and collects the
 * settings from the user. install_package is reached only when the notice, the form and the
 * request for the source disk have all given true.
 */
#include "setup/installer.h"

#include <cstdlib>

#include "setup/install_form.h"
#include "setup/install_screens.h"
#include "setup/installation.h"
#include "ui/borrowed_screen.h"
#include "ui/critical_error.h"

namespace tq83rd {
namespace {

// The drive of the distribution diskette, when its root is the working directory.
std::optional<char> check_run_from_floppy(Disks& disks) {
    const std::optional<std::string> directory = disks.current_directory();
    // An empty optional differs from both strings, so a failed query ends here too and the
    // dereferences below have a value.
    if (directory != "A:\\" && directory != "B:\\") return std::nullopt;
    if (!disks.read_file(*directory + "SETUP.EXE", 0)) return std::nullopt;
    return directory->front();
}

bool ask_and_install(Ui& ui) {
    show_install_title(ui);
    const std::optional<char> source_drive = check_run_from_floppy(ui.machine.disks);
    if (!source_drive) {
        show_not_from_floppy(ui);
        return false;
    }
    const SourceDiskKind kind = get_source_disk_kind(ui.machine.disks, *source_drive);
    InstallSettings settings{.source_drive = *source_drive};
    return show_backup_notice(ui) && edit_install_form(ui, settings) &&
           ask_for_source_disk(ui, *source_drive, kind) && install_package(ui, settings);
}

}  // namespace

int run_installer(Machine& machine) {
    // Declared first because the hook and the borrowed screen refer to it; they are destroyed
    // before it, the screen first.
    Ui ui(machine);
    ui.config.colors = INSTALL_COLORS;
    const CriticalErrorHook hook(ui, CriticalErrorAction::Retry);
    const BorrowedScreen borrowed(ui.screen);
    return ask_and_install(ui) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace tq83rd
