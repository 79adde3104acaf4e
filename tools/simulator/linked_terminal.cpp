/*
 * Puts a simulated serial device behind a pseudo-terminal that other programs can open through a
 * symbolic link. LinkedTerminal makes the terminal and the link and takes the link away again.
 * serve() then moves bytes between the master side and the device, sleeping in poll() until input
 * arrives, the device's next byte is due or the stop descriptor becomes readable.
 */
#include "simulator/linked_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace tq83rd::sim {
namespace {

int open_raw_slave(int master) {
    checked(grantpt(master), "grantpt");
    checked(unlockpt(master), "unlockpt");
    const int slave = checked(open(ptsname(master), O_RDWR | O_NOCTTY), "open");
    termios line{};
    checked(tcgetattr(slave, &line), "tcgetattr");
    // Without raw mode the terminal would echo input and translate or act on some byte values,
    // which would spoil binary traffic.
    cfmakeraw(&line);
    checked(tcsetattr(slave, TCSANOW, &line), "tcsetattr");
    return slave;
}

Duration now() {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

int milliseconds_until(std::optional<Duration> time) {
    // poll() takes -1 as a wait without a time limit, which fits a device with nothing to send.
    if (!time) return -1;
    const Duration left = std::max(*time - now(), Duration::zero());
    // Rounding up keeps poll() from returning just before the byte is due and spinning: 2083
    // microseconds become 3 ms.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace

int checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

LinkedTerminal::LinkedTerminal(std::filesystem::path link)
    : link_(std::move(link)),
      master_(checked(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK), "posix_openpt")),
      slave_(open_raw_slave(master_.get())) {
    // If the link cannot be made, the constructor throws and the destructor does not run, so a
    // file already at that path is not unlinked.
    std::filesystem::create_symlink(ptsname(master_.get()), link_);
}

LinkedTerminal::~LinkedTerminal() {
    unlink(link_.c_str());
}

void serve(SerialDevice& device, int line, int stop, const std::function<void()>& after_round) {
    for (;;) {
        pollfd inputs[] = {{line, POLLIN, 0}, {stop, POLLIN, 0}};
        poll(inputs, std::size(inputs), milliseconds_until(device.next_transmit_time()));
        if (inputs[1].revents != 0) return;

        // The master is non-blocking, so read() fails once the input is used up and ends the loop.
        for (std::uint8_t byte = 0; read(line, &byte, 1) == 1;) device.receive(byte, now());
        while (const std::optional<std::uint8_t> byte = device.transmit(now())) {
            // A byte that nobody has room for is lost, as on a real line.
            if (write(line, &*byte, 1) < 0 && errno != EAGAIN) checked(-1, "write");
        }
        after_round();
    }
}

}  // namespace tq83rd::sim
