#include "common/config_file.h"

#include <algorithm>
#include <vector>

#include "common/scrambler.h"
#include "common/text.h"

namespace tq83rd {
namespace {

constexpr std::size_t MAX_FILE_SIZE = 1 << 20;
constexpr std::size_t REQUIRED_LINES = 8;
constexpr std::size_t LINE_COUNT = 16;

// Lines, counted from 0.
constexpr std::size_t PASSWORD_LINE = 1;
constexpr std::size_t COLOR_LINE = 8;
constexpr std::size_t SECOND_PASSWORD_LINE = 9;
constexpr std::size_t NUMBER_LINE = 15;

// Calls visit(line, field, width) for each line that is a plain text.
void for_each_text_line(auto& settings, auto visit) {
    visit(0, settings.archive_path, ARCHIVE_PATH_WIDTH);
    visit(2, settings.download_port.port, 5);
    visit(3, settings.download_port.bit_rate, 5);
    visit(4, settings.download_port.parity, 4);
    visit(5, settings.download_port.data_bits, 1);
    visit(6, settings.download_port.stop_bits, 1);
    visit(7, settings.printer_port, 5);
    visit(10, settings.controller_port.port, 19);
    visit(11, settings.controller_port.bit_rate, 19);
    visit(12, settings.controller_port.parity, 19);
    visit(13, settings.controller_port.data_bits, 19);
    visit(14, settings.controller_port.stop_bits, 19);
}

// Never trimmed: a blank is a symbol like any other in the scrambled form.
std::string parse_password(std::string_view line) {
    return pad_with_spaces(unscramble_text(line.substr(0, PASSWORD_LENGTH)), PASSWORD_LENGTH);
}

std::string format_password(std::string_view password) {
    return scramble_text(pad_with_spaces(password, PASSWORD_LENGTH));
}

std::optional<std::vector<std::string>> configuration_lines(std::string_view contents) {
    std::vector<std::string> lines = split_lines(contents);
    if (lines.size() < REQUIRED_LINES) return std::nullopt;
    lines.resize(LINE_COUNT);
    return lines;
}

std::string join_lines(const std::vector<std::string>& lines) {
    std::string contents;
    for (const std::string& line : lines) contents += line + "\r\n";
    return contents;
}

std::string read_contents(Disks& disks) {
    return disks.read_file(CONFIG_FILE_NAME, MAX_FILE_SIZE).value_or("");
}

bool write_contents(Disks& disks, std::string_view contents) {
    return disks.replace_file(CONFIG_FILE_NAME, contents, {}) == WriteResult::Written;
}

}  // namespace

LineSettings line_settings(const PortSettings& settings) {
    return {.bit_rate = parse_decimal(settings.bit_rate),
            .parity = settings.parity.empty() ? ' ' : settings.parity.front(),
            .data_bits = parse_short(settings.data_bits),
            .stop_bits = parse_short(settings.stop_bits)};
}

int serial_port_index(const PortSettings& settings) {
    return settings.port.size() > 3 ? settings.port[3] - '1' : -1;
}

int count_serial_ports(const SerialPorts& ports) {
    return std::clamp(ports.count(), 1, 4);
}

std::optional<ProgramSettings> parse_configuration(std::string_view contents, int video_mode) {
    const auto found = configuration_lines(contents);
    if (!found) return std::nullopt;
    const std::vector<std::string>& lines = *found;

    ProgramSettings settings;
    for_each_text_line(settings, [&](std::size_t line, std::string& field, std::size_t width) {
        field = trim_trailing_spaces(lines[line].substr(0, width));
    });
    settings.software_password = parse_password(lines[PASSWORD_LINE]);
    settings.colors = parse_color_text(lines[COLOR_LINE], video_mode);
    settings.second_password = parse_password(lines[SECOND_PASSWORD_LINE]);
    settings.line16_value = static_cast<std::uint32_t>(parse_decimal(lines[NUMBER_LINE]));
    return settings;
}

std::string format_configuration(const ProgramSettings& settings) {
    std::vector<std::string> lines(LINE_COUNT);
    for_each_text_line(settings, [&](std::size_t line, const std::string& field, std::size_t) {
        lines[line] = trim_trailing_spaces(field);
    });
    lines[PASSWORD_LINE] = format_password(settings.software_password);
    lines[COLOR_LINE] = format_color_text(settings.colors);
    lines[SECOND_PASSWORD_LINE] = format_password(settings.second_password);
    lines[NUMBER_LINE] = std::to_string(settings.line16_value);
    return join_lines(lines);
}

std::optional<ProgramSettings> read_configuration_file(Disks& disks, int video_mode) {
    return parse_configuration(read_contents(disks), video_mode);
}

MessageCode write_configuration_file(Disks& disks, const ProgramSettings& settings) {
    return write_contents(disks, format_configuration(settings)) ? MessageCode::None
                                                                 : MessageCode::FileOpenError;
}

MessageCode store_software_password(Disks& disks, std::string_view password) {
    auto lines = configuration_lines(read_contents(disks));
    if (!lines) return MessageCode::NotInstalled;
    (*lines)[PASSWORD_LINE] = format_password(password);
    return write_contents(disks, join_lines(*lines)) ? MessageCode::None
                                                     : MessageCode::NotInstalled;
}

}  // namespace tq83rd
