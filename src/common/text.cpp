#include "common/text.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace tq83rd {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

char upper_case(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                : character;
}

std::string strip_leading(std::string_view text, char unwanted) {
    return std::string(text.substr(std::min(text.find_first_not_of(unwanted), text.size())));
}

}  // namespace

std::string pad_with_spaces(std::string_view text, std::size_t width) {
    std::string padded(text);
    padded.resize(std::max(width, text.size()), ' ');
    return padded;
}

std::string trim_trailing_spaces(std::string_view text) {
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string trim_leading_spaces(std::string_view text) {
    return strip_leading(text, ' ');
}

std::string remove_spaces(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::string zero_pad_to_width(std::string_view digits, std::size_t width) {
    const std::string stripped = strip_leading(digits, '0');
    return std::string(width - std::min(width, stripped.size()), '0') + stripped;
}

std::string strip_control_chars(std::string_view text) {
    std::string result;
    std::ranges::copy_if(text.substr(0, 256), std::back_inserter(result), is_printable);
    return result;
}

std::string to_upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper_case);
    return result;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::int64_t parse_decimal(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

int parse_short(std::string_view text) {
    return static_cast<std::int16_t>(parse_decimal(text));
}

int parse_hex_digit(char digit) {
    const std::size_t value = HEX_DIGITS.find(upper_case(digit));
    return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

std::string format_hex(std::uint32_t value, std::size_t digits) {
    std::string text(digits, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, value >>= 4) {
        *digit = HEX_DIGITS[value & 0xF];
    }
    return text;
}

std::string format_decimal(std::uint64_t value, std::size_t width) {
    return zero_pad_to_width(std::to_string(value), std::max<std::size_t>(width, 1));
}

}  // namespace tq83rd
