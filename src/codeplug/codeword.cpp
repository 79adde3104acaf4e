#include "codeplug/codeword.h"

namespace tq83rd {
namespace {

constexpr std::uint32_t VALUE_MASK = 0x1FFFFF;
constexpr std::uint8_t MARKER_MASK = 0xE0;
constexpr std::uint8_t SHORT_MARKER = 0x80;
constexpr std::uint8_t LONG_MARKER = 0xC0;

constexpr std::uint32_t SHORT_OFFSET = 32768;
constexpr std::uint32_t LONG_BASE = 2068481;
constexpr int LONG_LOW_BITS = 15;

}  // namespace

Codeword Codeword::load(std::span<const std::uint8_t> bytes) {
    const auto all_bits = static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16);
    return {all_bits & VALUE_MASK, static_cast<std::uint8_t>(bytes[2] & MARKER_MASK)};
}

void Codeword::store(std::span<std::uint8_t> bytes) const {
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
    bytes[2] = static_cast<std::uint8_t>((value & VALUE_MASK) >> 16 | marker);
}

bool Codeword::is_empty() const {
    return marker == 0 && value >> 16 == 0;
}

bool Codeword::is_long() const {
    return (marker & LONG_MARKER) == LONG_MARKER;
}

Codeword short_codeword(std::uint32_t address) {
    return address == 0 ? Codeword{} : Codeword{address + SHORT_OFFSET, SHORT_MARKER};
}

std::array<Codeword, 2> long_codewords(std::uint32_t address) {
    const std::uint32_t distance = address - LONG_BASE;
    return {Codeword{distance % (1U << LONG_LOW_BITS) + 1, LONG_MARKER},
            Codeword{VALUE_MASK - (distance >> LONG_LOW_BITS), LONG_MARKER}};
}

std::uint32_t short_address(Codeword word) {
    return word.value - SHORT_OFFSET;
}

std::uint32_t long_address(Codeword first, Codeword second) {
    return ((VALUE_MASK - second.value) << LONG_LOW_BITS) + first.value - 1 + LONG_BASE;
}

}  // namespace tq83rd
