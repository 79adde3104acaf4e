// Serves a simulated pager on a pseudo-terminal until it is interrupted.

#include <signal.h>
#include <sys/signalfd.h>

#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "simulator/linked_terminal.h"
#include "simulator/programming_box.h"

namespace tq83rd::sim {
namespace {

constexpr std::string_view USAGE =
    "usage: simulated_pager PORT TYPE [CONDITION] [PROPERTY=VALUE]...\n"
    "  PORT       the link to make, such as ~/.local/share/tq83rd/com1\n"
    "  TYPE       0, 1, 5 or 6\n"
    "  CONDITION  blank, disabled or bad\n"
    "  PROPERTY   password (SECRET), firmware (R0402), revision (R0301) or rom (T1)\n";

// In microseconds: ten bits at 4800 bits a second take 10 / 4800 s, or about 2083.
constexpr Duration BYTE_TIME_AT_4800{2083};

std::optional<Pager> apply_option(const Pager& base, std::string_view option) {
    if (option == "blank") return base.blank();
    if (option == "disabled") return base.with_condition(Condition::DownloadDisabled);
    if (option == "bad") return base.with_condition(Condition::Bad);

    // The first equals sign splits the option, so a value may contain more of them: password=A=B
    // sets A=B.
    const std::size_t equals = option.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = option.substr(0, equals);
    const std::string value(option.substr(equals + 1));
    if (name == "password" && value.size() <= 10) return base.with_password(value);
    // The leading blank brings the five characters up to the six that the pager's field holds.
    if (name == "firmware" && value.size() == 5) return base.with_firmware(" " + value);
    if (name == "revision" && value.size() == 5) return base.with_revision(" " + value);
    if (name == "rom" && value.size() == 2) return base.with_character_rom(value);
    return std::nullopt;
}

std::optional<Pager> describe_pager(const std::vector<std::string_view>& arguments) {
    if (arguments.size() < 2 || arguments[1].size() != 1) return std::nullopt;
    // An empty result stands for a wrong command line and ends the loop. Options apply from left
    // to right, each to the outcome of the one before, so a blank after a password erases that
    // password.
    std::optional<Pager> result = pager(arguments[1][0]);
    for (std::size_t i = 2; result && i < arguments.size(); ++i) {
        result = apply_option(*result, arguments[i]);
    }
    return result;
}

// Turns the signals that end the program into input, so that the link is removed on the way out.
int open_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&signals, number);
    // The signals have to be blocked, or their default action would end the process before
    // signalfd could report them, and no destructor would run.
    checked(sigprocmask(SIG_BLOCK, &signals, nullptr), "sigprocmask");
    return checked(signalfd(-1, &signals, 0), "signalfd");
}

int run(const std::vector<std::string_view>& arguments) {
    const std::optional<Pager> described = describe_pager(arguments);
    if (!described) {
        std::cerr << USAGE;
        return 2;
    }
    ProgrammingBox box(*described);
    box.set_byte_time(BYTE_TIME_AT_4800);
    // The signals are caught before the link exists, so that none can end the program in between
    // and leave the link behind. On return the terminal goes first, then this descriptor.
    const FileDescriptor stop(open_stop_signals());
    const LinkedTerminal terminal(arguments[0]);
    std::size_t printed = 0;
    // printed remembers how much of the log is already out, so each round writes just the new
    // entries. std::endl flushes them at once, even into a pipe.
    serve(box, terminal.descriptor(), stop.get(), [&] {
        while (printed < box.log().size()) std::cout << box.log()[printed++] << std::endl;
    });
    return 0;
}

}  // namespace
}  // namespace tq83rd::sim

int main(int argc, char** argv) {
    try {
        // Status 0 follows a stop signal, 2 a wrong command line and 1 a failed system call.
        // Catching the exception here also unwinds run(), which removes the link.
        return tq83rd::sim::run({argv + 1, argv + argc});
    } catch (const std::system_error& error) {
        std::cerr << "simulated_pager: " << error.what() << '\n';
        return 1;
    }
}
