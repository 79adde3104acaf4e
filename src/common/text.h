#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Texts are bytes of the PC's character set. A blank is 0x20 and nothing else.
namespace tq83rd {

// A longer text is not cut.
[[nodiscard]] std::string pad_with_spaces(std::string_view text, std::size_t width);
[[nodiscard]] std::string trim_trailing_spaces(std::string_view text);
[[nodiscard]] std::string trim_leading_spaces(std::string_view text);
[[nodiscard]] std::string remove_spaces(std::string_view text);
// Strips the leading zeros, then adds as many as the width needs.
[[nodiscard]] std::string zero_pad_to_width(std::string_view digits, std::size_t width);
// Keeps the characters 0x20 to 0x7E among the first 256.
[[nodiscard]] std::string strip_control_chars(std::string_view text);
[[nodiscard]] std::string to_upper(std::string_view text);

[[nodiscard]] constexpr bool is_printable(int character) {
    return character >= 0x20 && character <= 0x7E;
}

// Below 0x20, and 0x7F. The bytes from 0x80 up are characters of the PC's set.
[[nodiscard]] constexpr bool is_control_char(unsigned char character) {
    return character < 0x20 || character == 0x7F;
}

// Splits at LF and drops a CR before it. The last line needs no line end.
[[nodiscard]] std::vector<std::string> split_lines(std::string_view text);

// Leading white space, one sign, then digits up to the first other character; 0 without any.
[[nodiscard]] std::int64_t parse_decimal(std::string_view text);
// As parse_decimal, reduced to 16 bits.
[[nodiscard]] int parse_short(std::string_view text);
// 0 for a character that is no hexadecimal digit.
[[nodiscard]] int parse_hex_digit(char digit);
// The value's lowest digits, in upper case.
[[nodiscard]] std::string format_hex(std::uint32_t value, std::size_t digits);
// Zero-padded to at least the width.
[[nodiscard]] std::string format_decimal(std::uint64_t value, std::size_t width);

}  // namespace tq83rd
