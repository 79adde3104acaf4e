#pragma once

#include <filesystem>
#include <map>

#include "platform/machine.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/waiting.h"

namespace tq83rd {

// The devices, FIFOs or files behind "prn1" and "prn2" in the machine directory.
class LinuxPrinters final : public Printers {
public:
    LinuxPrinters(std::filesystem::path machine_directory, Console& console)
        : machine_directory_(std::move(machine_directory)), console_(console) {}

    [[nodiscard]] bool ready(int index) override;
    [[nodiscard]] bool write(int index, std::string_view bytes) override;

private:
    std::filesystem::path machine_directory_;
    Console& console_;
    // Kept open, or the reader of a FIFO would see its end after the first line.
    std::map<int, FileDescriptor> printers_;
};

}  // namespace tq83rd
