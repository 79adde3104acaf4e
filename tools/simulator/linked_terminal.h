#pragma once

#include <filesystem>
#include <functional>

#include "platform/posix/file_descriptor.h"
#include "simulator/serial_device.h"

// A simulated device on a real pseudo-terminal, for programs that open a serial port. Failures of
// the system throw std::system_error.
namespace tq83rd::sim {

// The result, unless it is negative: then the error in errno, thrown.
int checked(int result, const char* what);

// A pseudo-terminal with a symbolic link to it. An existing file is never replaced: it may be the
// link to a real port.
class LinkedTerminal {
public:
    explicit LinkedTerminal(std::filesystem::path link);
    LinkedTerminal(const LinkedTerminal&) = delete;
    LinkedTerminal& operator=(const LinkedTerminal&) = delete;
    ~LinkedTerminal();

    // The device's end of the line.
    [[nodiscard]] int descriptor() const { return master_.get(); }

private:
    std::filesystem::path link_;
    FileDescriptor master_;
    FileDescriptor slave_;  // held open, or the line would hang up whenever the program closes it
};

// Passes bytes between the line and the device, when the device has them due, until `stop`
// becomes readable. `after_round` runs after each exchange.
void serve(SerialDevice& device, int line, int stop, const std::function<void()>& after_round);

}  // namespace tq83rd::sim
