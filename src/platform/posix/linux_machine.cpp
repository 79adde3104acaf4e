/*
 * Builds the machine's devices around one terminal, runs the program on them and turns exceptions
 * into an exit code. The keyboard doubles as the console that the clock, ports, printers and
 * speaker share.
 */
#include "platform/posix/linux_machine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/posix/alsa_speaker.h"
#include "platform/posix/linux_clock.h"
#include "platform/posix/linux_disks.h"
#include "platform/posix/linux_printers.h"
#include "platform/posix/linux_serial.h"
#include "platform/posix/terminal_keyboard.h"

namespace tq83rd {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both give an empty path, so callers test only for that.
fs::path path_from_environment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr ? value : "";
}

fs::path machine_directory() {
    if (fs::path chosen = path_from_environment("TQ83RD_MACHINE"); !chosen.empty()) return chosen;
    const fs::path data = path_from_environment("XDG_DATA_HOME");
    // With HOME=/home/user and no XDG_DATA_HOME this gives /home/user/.local/share/tq83rd. A
    // directory chosen by TQ83RD_MACHINE is used as it stands, with no name added.
    return (data.empty() ? path_from_environment("HOME") / ".local/share" : data) / "tq83rd";
}

int run_on_devices(const std::function<int(Machine&)>& program) {
    // A printer that goes away or a file that grows too large is a failed write, not the end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const fs::path directory = machine_directory();
    // The order matters because locals are destroyed in reverse: devices go before the keyboard
    // they refer to, and signals stay deferred until the display is gone.
    DeferredSignals signals;
    TerminalDisplay display;
    TerminalKeyboard keyboard(display, signals);
    LinuxClock clock(keyboard);
    LinuxSerialPorts serial(directory, keyboard);
    LinuxPrinters printers(directory, keyboard);
    AlsaSpeaker speaker(keyboard);
    LinuxDisks disks(Drives(directory, "."));
    Machine machine{display, keyboard, clock, serial, printers, speaker, disks};
    return program(machine);
}

}  // namespace

int run_on_linux(const std::function<int(Machine&)>& program) {
    try {
        return run_on_devices(program);
    } catch (const InputClosed&) {
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Unwinding has already destroyed the devices, so the message is printed after the
        // terminal was given back.
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tq83rd
