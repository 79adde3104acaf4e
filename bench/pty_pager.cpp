#include "pty_pager.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/posix/waiting.h"

namespace tq83rd::bench {
namespace {

int checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

int open_master() {
    const int master = checked(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK), "posix_openpt");
    checked(grantpt(master), "grantpt");
    checked(unlockpt(master), "unlockpt");
    return master;
}

// Held open, or the line would hang up whenever the program closes it.
int open_raw_slave(int master) {
    const int slave = checked(open(ptsname(master), O_RDWR | O_NOCTTY), "open");
    termios modes{};
    checked(tcgetattr(slave, &modes), "tcgetattr");
    cfmakeraw(&modes);
    checked(tcsetattr(slave, TCSANOW, &modes), "tcsetattr");
    return slave;
}

int poll_timeout(std::optional<Duration> due) {
    if (!due) return -1;
    const Duration left = std::max(*due - monotonic_time(), Duration::zero());
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace

PtyPager::PtyPager(const std::filesystem::path& machine_directory, sim::Pager pager)
    : box_(std::move(pager)),
      link_(machine_directory / "com1"),
      master_(open_master()),
      slave_(open_raw_slave(master_)) {
    checked(pipe(stop_), "pipe");
    std::filesystem::remove(link_);
    std::filesystem::create_symlink(ptsname(master_), link_);
    server_ = std::thread([this] { serve(); });
}

PtyPager::~PtyPager() {
    const char stop = 0;
    (void)!write(stop_[1], &stop, 1);
    server_.join();
    std::filesystem::remove(link_);
    close(stop_[0]);
    close(stop_[1]);
    close(slave_);
    close(master_);
}

void PtyPager::serve() {
    for (;;) {
        pollfd events[] = {{master_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        poll(events, 2, poll_timeout(box_.next_transmit_time()));
        if (events[1].revents != 0) return;
        for (std::uint8_t byte = 0; read(master_, &byte, 1) == 1;) {
            box_.receive(byte, monotonic_time());
        }
        while (const std::optional<std::uint8_t> byte = box_.transmit(monotonic_time())) {
            (void)!write(master_, &*byte, 1);
        }
    }
}

}  // namespace tq83rd::bench
