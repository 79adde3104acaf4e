#pragma once

// Questions about a configuration that several screens and the transfer ask.

#include <string>

#include "codeplug/settings.h"

namespace tq83rd {

[[nodiscard]] bool has_maildrop_address(const AddressTable& table);

// True when one of addresses 1 to 4 has its address type set.
[[nodiscard]] bool check_first_address_types(const AddressTable& table);

// The addresses between which a character ROM keeps canned messages, as four hexadecimal digits.
[[nodiscard]] std::string canned_range_low(CgromKind kind);
[[nodiscard]] std::string canned_range_high(CgromKind kind);

// True when both canned-message addresses lie in that range, in either order.
[[nodiscard]] bool check_canned_message_range(const FeatureSettings& features, CgromKind kind);

// True when the addresses in use share one message character set, and it runs left to right.
[[nodiscard]] bool check_common_alpha_charset(const Settings& settings);

}  // namespace tq83rd
