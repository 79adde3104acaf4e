/*
 * Opens serial devices in raw mode and moves single bytes through them while the console stays
 * attended. An open first checks the settings, then claims the device, and only then changes its
 * modes, so a refused request leaves the line as it was. The port object takes over the descriptor
 * and the earlier modes, and its destructor puts those modes back. Reads wait on the device and,
 * if asked, on the keyboard, up to a deadline.
 */
#include "platform/posix/linux_serial.h"

#include <fcntl.h>
#include <linux/major.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include <cerrno>
#include <string>

#include "platform/posix/file_descriptor.h"

namespace tq83rd {
namespace {

constexpr int MAX_PORTS = 4;
constexpr std::chrono::seconds WRITE_PATIENCE{5};

struct BitRate {
    long bits_per_second;
    speed_t speed;
};
constexpr BitRate BIT_RATES[] = {
    {110, B110},     {150, B150},     {300, B300},     {600, B600},
    {1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};
constexpr int FEWEST_DATA_BITS = 5;
// Indexed by data bits less five: 7 data bits pick entry 2, which is CS7.
constexpr tcflag_t CHARACTER_SIZES[] = {CS5, CS6, CS7, CS8};

std::optional<speed_t> speed_of(long bits_per_second) {
    for (const BitRate& rate : BIT_RATES) {
        if (rate.bits_per_second == bits_per_second) return rate.speed;
    }
    return std::nullopt;
}

// Must pass before raw_modes is called, which uses the bit rate and data bits unchecked. When
// several settings are wrong, the first test that fails decides the error.
SerialError check_line(const LineSettings& line) {
    if (!speed_of(line.bit_rate)) return SerialError::IllegalBitRate;
    if (line.parity != 'N' && line.parity != 'E' && line.parity != 'O') {
        return SerialError::IllegalParity;
    }
    if (line.data_bits < FEWEST_DATA_BITS || line.data_bits > 8) {
        return SerialError::IllegalDataBits;
    }
    if (line.stop_bits != 1 && line.stop_bits != 2) return SerialError::IllegalStopBits;
    return SerialError::None;
}

// Opening a terminal device gives EBUSY when another process has claimed it with TIOCEXCL, as
// LinuxSerialPort does.
SerialError error_of_open(int error_number) {
    switch (error_number) {
        case EBUSY:
            return SerialError::InUse;
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case EIO:
            return SerialError::NoUart;
        default:
            return SerialError::General;
    }
}

bool is_pseudo_terminal(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && major(status.st_rdev) == UNIX98_PTY_SLAVE_MAJOR;
}

termios raw_modes(termios modes, const LineSettings& line) {
    // Clearing these flags turns off echo, line editing, signal characters, newline translation
    // and software flow control, so each byte passes unchanged.
    modes.c_iflag = IGNBRK;
    modes.c_oflag = 0;
    modes.c_lflag = 0;
    // CLOCAL ignores the carrier line, so a port without a modem works. HUPCL keeps the device's
    // earlier setting for whether closing it drops the modem lines.
    modes.c_cflag = (modes.c_cflag & HUPCL) | CLOCAL | CREAD |
                    CHARACTER_SIZES[line.data_bits - FEWEST_DATA_BITS];
    if (line.parity != 'N') modes.c_cflag |= PARENB;
    if (line.parity == 'O') modes.c_cflag |= PARODD;
    if (line.stop_bits == 2) modes.c_cflag |= CSTOPB;
    // With a minimum of one byte, an idle non-blocking read fails with EAGAIN. A minimum of zero
    // could make it return 0, which read would take for an unplugged adapter.
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    cfsetspeed(&modes, speed_of(line.bit_rate).value());
    return modes;
}

class LinuxSerialPort final : public SerialPort {
public:
    LinuxSerialPort(FileDescriptor device, const termios& earlier_modes, Console& console)
        : device_(std::move(device)), earlier_modes_(earlier_modes), console_(console) {
        ioctl(device_.get(), TIOCEXCL);  // keeps out programs that do not ask for the lock
        const int lines = TIOCM_DTR | TIOCM_RTS;
        ioctl(device_.get(), TIOCMBIS, &lines);  // not every device has them
        // Drops input that arrived before the port was opened, so the first read does not return
        // stale bytes.
        tcflush(device_.get(), TCIFLUSH);
    }

    ~LinuxSerialPort() override {
        // Queued bytes must leave before the modes change, or they would go out at the wrong speed
        // or framing. The descriptor is still open here, because members are destroyed after this
        // body.
        tcdrain(device_.get());
        tcsetattr(device_.get(), TCSANOW, &earlier_modes_);
        ioctl(device_.get(), TIOCNXCL);
    }

    std::optional<std::uint8_t> read(Duration limit, Wake wake) override {
        // The device is read before the deadline is tested, so a limit of zero still picks up a
        // byte that is already waiting.
        const Duration deadline = monotonic_time() + limit;
        const bool watch_keys = wake == Wake::OnByteOrKey;
        for (;;) {
            std::uint8_t byte = 0;
            const ssize_t count = ::read(device_.get(), &byte, 1);
            if (count == 1) return byte;
            // An unplugged adapter is always "ready", so it must be left out of the wait.
            const bool unplugged = count == 0 || errno != EAGAIN;
            // Reached only when no byte was there, so pending screen output is written before the
            // wait and does not delay a steady stream of input.
            console_.flush();
            if (monotonic_time() >= deadline || (watch_keys && console_.key_waiting())) {
                return std::nullopt;
            }
            // poll skips negative descriptors. With the adapter unplugged, the wait thus rests on
            // the deadline and the keys instead of spinning.
            pollfd events[] = {{unplugged ? -1 : device_.get(), POLLIN},
                               {watch_keys ? console_.key_descriptor() : -1, POLLIN}};
            wait_for_events(events, deadline);
        }
    }

    bool write(std::uint8_t byte) override {
        const auto character = static_cast<char>(byte);
        return write_to_device(device_.get(), {&character, 1}, WRITE_PATIENCE, console_);
    }

    // Drops what is queued but not yet sent, which also spares the destructor from waiting for it
    // in tcdrain.
    void discard_output() override { tcflush(device_.get(), TCOFLUSH); }

private:
    FileDescriptor device_;
    termios earlier_modes_;
    Console& console_;
};

}  // namespace

// Gives the highest port number present, not a tally: with com3 alone the answer is 3, so gaps
// below it are included.
int LinuxSerialPorts::count() const {
    // The link counts even while its adapter is unplugged.
    for (int number = MAX_PORTS; number > 0; --number) {
        std::error_code error;
        if (exists(symlink_status(device_path(number - 1), error))) return number;
    }
    return 0;
}

OpenedPort LinuxSerialPorts::open(int index, const LineSettings& line) {
    if (index < 0 || index >= MAX_PORTS) return {.error = SerialError::InvalidPort};
    if (const SerialError error = check_line(line); error != SerialError::None) {
        return {.error = error};
    }
    const std::filesystem::path path = device_path(index);
    // O_NONBLOCK keeps the open from waiting for a carrier and lets read return at once; O_NOCTTY
    // keeps the line from becoming the controlling terminal.
    FileDescriptor device(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device.is_open()) return {.error = error_of_open(errno)};
    termios earlier_modes{};
    // This fails for anything that is not a terminal device, so an ordinary file under the port's
    // name is reported as NoUart.
    if (tcgetattr(device.get(), &earlier_modes) != 0) return {.error = SerialError::NoUart};
    // Taken before any mode is changed, so a port that another program has locked is not
    // disturbed. Closing the descriptor releases the lock.
    if (flock(device.get(), LOCK_EX | LOCK_NB) != 0) return {.error = SerialError::InUse};

    // A pseudo-terminal carries whole bytes and refuses any other framing.
    const termios modes = raw_modes(earlier_modes, is_pseudo_terminal(device.get())
                                                       ? LineSettings{.bit_rate = line.bit_rate}
                                                       : line);
    if (tcsetattr(device.get(), TCSANOW, &modes) != 0) {
        // No port object exists yet whose destructor would restore the modes, so a refused change
        // is undone here.
        tcsetattr(device.get(), TCSANOW, &earlier_modes);
        return {.error = SerialError::InvalidArgument};
    }
    return {.port = std::make_unique<LinuxSerialPort>(std::move(device), earlier_modes, console_)};
}

std::filesystem::path LinuxSerialPorts::device_path(int index) const {
    return machine_directory_ / ("com" + std::to_string(index + 1));
}

}  // namespace tq83rd
