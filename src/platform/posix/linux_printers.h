#pragma once

#include <filesystem>

#include "platform/machine.h"
#include "platform/posix/waiting.h"

namespace tq83rd {

// The devices, FIFOs or files behind "prn1" and "prn2" in the machine directory.
class LinuxPrinters final : public Printers {
public:
    LinuxPrinters(std::filesystem::path machine_directory, Console& console)
        : machine_directory_(std::move(machine_directory)), console_(console) {}

    [[nodiscard]] std::unique_ptr<Printer> open(int index) override;

private:
    std::filesystem::path machine_directory_;
    Console& console_;
};

}  // namespace tq83rd
