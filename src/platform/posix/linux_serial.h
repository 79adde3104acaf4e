/*
 * Counts and opens serial ports; each opened port keeps the same console reference, so the console
 * must outlive the ports as well as this object.
 */
#pragma once

#include <filesystem>

#include "platform/posix/waiting.h"
#include "platform/serial.h"

namespace tq83rd {

// The devices behind "com1" to "com4" in the machine directory.
class LinuxSerialPorts final : public SerialPorts {
public:
    LinuxSerialPorts(std::filesystem::path machine_directory, Console& console)
        : machine_directory_(std::move(machine_directory)), console_(console) {}

    [[nodiscard]] int count() const override;
    [[nodiscard]] OpenedPort open(int index, const LineSettings& line) override;

private:
    // Indexes start at 0 and names at 1, so index 0 is com1.
    [[nodiscard]] std::filesystem::path device_path(int index) const;

    std::filesystem::path machine_directory_;
    Console& console_;
};

}  // namespace tq83rd
