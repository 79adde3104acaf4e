#pragma once

#include <string>
#include <string_view>

#include "ui/choices.h"

namespace tq83rd {

constexpr std::string_view INSTALL_PRINTER_CHOICES[] = {
    "PRN1:", "PRN2:", "COM1:", "COM2:", "COM3:", "COM4:"};
constexpr int PARALLEL_PRINTER_COUNT = 2;

// What the form asks for. The paths start at the destination drive's root.
struct InstallSettings {
    char source_drive = 'A';
    std::string destination_drive = "C";  // may be emptied on the form
    std::string program_path = "TQ83RD";
    std::string archive_path = "TQ83RD\\ARC";
    int com_port = 0;
    int printer_port = 0;
    std::string password;

    [[nodiscard]] std::string on_destination(std::string_view path) const {
        return destination_drive + ":\\" + std::string(path);
    }
};

}  // namespace tq83rd
