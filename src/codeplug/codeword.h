#pragma once

// The form in which the pager stores an address: one 21-bit word for a short address, and both
// words of a pair for a long one.

#include <array>
#include <cstdint>
#include <span>

namespace tq83rd {

// Three bytes, the lowest first. The top two bits of the last tell short from long.
struct Codeword {
    std::uint32_t value = 0;
    std::uint8_t marker = 0;

    [[nodiscard]] static Codeword load(std::span<const std::uint8_t> bytes);
    void store(std::span<std::uint8_t> bytes) const;

    [[nodiscard]] bool is_empty() const;
    [[nodiscard]] bool is_long() const;
};

// Address 0 gives the empty word.
[[nodiscard]] Codeword short_codeword(std::uint32_t address);
[[nodiscard]] std::array<Codeword, 2> long_codewords(std::uint32_t address);

// Damaged words can give any number; it is for the caller to classify it.
[[nodiscard]] std::uint32_t short_address(Codeword word);
[[nodiscard]] std::uint32_t long_address(Codeword first, Codeword second);

}  // namespace tq83rd
