#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/colors.h"
#include "common/message_code.h"
#include "platform/disks.h"
#include "platform/serial.h"

namespace tq83rd {

constexpr std::string_view CONFIG_FILE_NAME = "TQ83RD.FIL";
constexpr std::size_t ARCHIVE_PATH_WIDTH = 45;

// Held as the texts of the configuration file.
struct PortSettings {
    std::string port = "COM1:";
    std::string bit_rate = "4800";
    std::string parity = "None";
    std::string data_bits = "8";
    std::string stop_bits = "1";
    bool operator==(const PortSettings&) const = default;
};

[[nodiscard]] LineSettings line_settings(const PortSettings& settings);
// 0 for "COM1:"; outside 0 to 3 when the text names no port.
[[nodiscard]] int serial_port_index(const PortSettings& settings);
// The number of ports the forms offer: 1 to 4.
[[nodiscard]] int count_serial_ports(const SerialPorts& ports);

// What the configuration file holds; the defaults are those of a new installation.
// Texts have no trailing blanks, but for the passwords, which are plain and ten characters long.
struct ProgramSettings {
    std::string archive_path;
    std::string software_password = "          ";  // all blanks: none
    PortSettings download_port;
    std::string printer_port = "PRN1:";
    ColorScheme colors;
    // The rest is only carried along.
    std::string second_password = "          ";
    PortSettings controller_port{"600", "1", "1", "210", "0"};
    std::uint32_t line16_value = 0;
    bool operator==(const ProgramSettings&) const = default;
};

// Nothing when one of the first eight lines is missing.
[[nodiscard]] std::optional<ProgramSettings> parse_configuration(std::string_view contents,
                                                                 int video_mode);
[[nodiscard]] std::string format_configuration(const ProgramSettings& settings);

// These work on the file in the working directory, and replace it whole or not at all.
[[nodiscard]] std::optional<ProgramSettings> read_configuration_file(Disks& disks, int video_mode);
[[nodiscard]] MessageCode write_configuration_file(Disks& disks, const ProgramSettings& settings);
// Changes the password line only: Setup changes that were not saved stay out of the file.
[[nodiscard]] MessageCode store_software_password(Disks& disks, std::string_view password);

}  // namespace tq83rd
