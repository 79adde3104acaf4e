// Serves a simulated pager on a pseudo-terminal until it is interrupted.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "simulator/programming_box.h"

namespace tq83rd::sim {
namespace {

constexpr std::string_view USAGE =
    "usage: simulated_pager PORT TYPE [CONDITION] [PROPERTY=VALUE]...\n"
    "  PORT       the link to make, such as ~/.local/share/tq83rd/com1\n"
    "  TYPE       0, 1, 5 or 6\n"
    "  CONDITION  blank, disabled or bad\n"
    "  PROPERTY   password (SECRET), firmware (R0402), revision (R0301) or rom (T1)\n";

constexpr Duration BYTE_TIME_AT_4800{2083};

std::optional<Pager> apply_option(const Pager& base, std::string_view option) {
    if (option == "blank") return base.blank();
    if (option == "disabled") return base.with_condition(Condition::DownloadDisabled);
    if (option == "bad") return base.with_condition(Condition::Bad);

    const std::size_t equals = option.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = option.substr(0, equals);
    const std::string value(option.substr(equals + 1));
    if (name == "password" && value.size() <= 10) return base.with_password(value);
    if (name == "firmware" && value.size() == 5) return base.with_firmware(" " + value);
    if (name == "revision" && value.size() == 5) return base.with_revision(" " + value);
    if (name == "rom" && value.size() == 2) return base.with_character_rom(value);
    return std::nullopt;
}

std::optional<Pager> describe_pager(const std::vector<std::string_view>& arguments) {
    if (arguments.size() < 2 || arguments[1].size() != 1) return std::nullopt;
    std::optional<Pager> result = pager(arguments[1][0]);
    for (std::size_t i = 2; result && i < arguments.size(); ++i) {
        result = apply_option(*result, arguments[i]);
    }
    return result;
}

int checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number_); }

    [[nodiscard]] int get() const { return number_; }

private:
    int number_;
};

// A pseudo-terminal with a symbolic link to it. An existing file is never replaced: it may be the
// link to a real port.
class LinkedTerminal {
public:
    explicit LinkedTerminal(std::filesystem::path link)
        : link_(std::move(link)),
          master_(checked(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK), "posix_openpt")),
          slave_(open_raw_slave(master_.get())) {
        std::filesystem::create_symlink(ptsname(master_.get()), link_);
    }
    ~LinkedTerminal() { unlink(link_.c_str()); }

    [[nodiscard]] int descriptor() const { return master_.get(); }

private:
    static int open_raw_slave(int master) {
        checked(grantpt(master), "grantpt");
        checked(unlockpt(master), "unlockpt");
        const int slave = checked(open(ptsname(master), O_RDWR | O_NOCTTY), "open");
        termios line{};
        checked(tcgetattr(slave, &line), "tcgetattr");
        cfmakeraw(&line);
        checked(tcsetattr(slave, TCSANOW, &line), "tcsetattr");
        return slave;
    }

    std::filesystem::path link_;
    Descriptor master_;
    Descriptor slave_;  // held open, or the line would hang up whenever the program closes it
};

// Turns the signals that end the program into input, so that the link is removed on the way out.
int open_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&signals, number);
    checked(sigprocmask(SIG_BLOCK, &signals, nullptr), "sigprocmask");
    return checked(signalfd(-1, &signals, 0), "signalfd");
}

Duration now() {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

int milliseconds_until(std::optional<Duration> time) {
    if (!time) return -1;
    const Duration left = std::max(*time - now(), Duration::zero());
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void serve(ProgrammingBox& box, int line, int stop) {
    std::size_t printed = 0;
    for (;;) {
        pollfd inputs[] = {{line, POLLIN, 0}, {stop, POLLIN, 0}};
        poll(inputs, std::size(inputs), milliseconds_until(box.next_transmit_time()));
        if (inputs[1].revents != 0) return;

        for (std::uint8_t byte = 0; read(line, &byte, 1) == 1;) box.receive(byte, now());
        while (const std::optional<std::uint8_t> byte = box.transmit(now())) {
            // A byte that nobody has room for is lost, as on a real line.
            if (write(line, &*byte, 1) < 0 && errno != EAGAIN) checked(-1, "write");
        }
        while (printed < box.log().size()) std::cout << box.log()[printed++] << std::endl;
    }
}

int run(const std::vector<std::string_view>& arguments) {
    const std::optional<Pager> described = describe_pager(arguments);
    if (!described) {
        std::cerr << USAGE;
        return 2;
    }
    ProgrammingBox box(*described);
    box.set_byte_time(BYTE_TIME_AT_4800);
    const Descriptor stop(open_stop_signals());
    const LinkedTerminal terminal(arguments[0]);
    serve(box, terminal.descriptor(), stop.get());
    return 0;
}

}  // namespace
}  // namespace tq83rd::sim

int main(int argc, char** argv) {
    try {
        return tq83rd::sim::run({argv + 1, argv + argc});
    } catch (const std::system_error& error) {
        std::cerr << "simulated_pager: " << error.what() << '\n';
        return 1;
    }
}
