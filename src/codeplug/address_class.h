#pragma once

#include <cstdint>
#include <string_view>

namespace tq83rd {

inline constexpr std::size_t SHORT_ADDRESS_DIGITS = 7;
inline constexpr std::size_t LONG_ADDRESS_DIGITS = 9;
inline constexpr std::uint32_t FIRST_PLACEHOLDER_ADDRESS = 2'029'600;

enum class AddressClass { Short, Long, Invalid, Zero };

// A long address takes two records, so only the first record of a pair can hold one.
enum class LongAddresses { Allowed, Refused };

[[nodiscard]] AddressClass classify_pager_address(
    std::uint32_t address, LongAddresses long_addresses = LongAddresses::Allowed);
[[nodiscard]] AddressClass classify_pager_address(
    std::string_view decimal_address, LongAddresses long_addresses = LongAddresses::Allowed);

// The value of an address text: 0 when it is empty, the largest value when it overflows.
[[nodiscard]] std::uint32_t address_value(std::string_view decimal_address);

// 2029600 to 2029615, which hold the place of an address to be assigned later.
[[nodiscard]] bool is_placeholder_address(std::uint32_t address);
// The one that belongs to a record, counting from 0.
[[nodiscard]] std::uint32_t placeholder_address(int index);

// The address `step` further on, wrapping round within the block that `address` lies in.
[[nodiscard]] std::uint32_t advance_address(std::uint32_t address, std::uint32_t step);

}  // namespace tq83rd
