#include "codeplug/sequential.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "codeplug/address_rules.h"
#include "common/text.h"

namespace tq83rd {
namespace {

using Addresses = std::vector<std::uint32_t>;

bool advances(const AddressRecord& record) {
    return record.address_type == AddressType::Individual && !holds_placeholder(record);
}

Addresses addresses_of_type(const AddressTable& table, AddressType type) {
    Addresses addresses;
    for (const AddressRecord& record : table) {
        if (record.address_type == type && !holds_placeholder(record)) {
            addresses.push_back(address_value(record.decimal_address));
        }
    }
    return addresses;
}

bool has_address_of_class(const AddressTable& table, AddressClass wanted) {
    for (int index = 0; index < ADDRESS_COUNT; ++index) {
        if (classify_record(table, index) == wanted && !holds_placeholder(table[index]))
            return true;
    }
    return false;
}

}  // namespace

bool mixes_short_and_long_addresses(const AddressTable& table) {
    return has_address_of_class(table, AddressClass::Short) &&
           has_address_of_class(table, AddressClass::Long);
}

bool individual_addresses_are_consecutive(const AddressTable& table) {
    const Addresses addresses = addresses_of_type(table, AddressType::Individual);
    const auto is_gap = [](std::uint32_t before, std::uint32_t after) {
        return after != before + 1;
    };
    return std::ranges::adjacent_find(addresses, is_gap) == addresses.end();
}

void store_sequential_step(AddressTable& table) {
    const Addresses current = addresses_of_type(table, AddressType::Individual);
    const Addresses groups = addresses_of_type(table, AddressType::Group);
    if (current.empty()) return;

    Addresses next = current;
    for (std::uint32_t& address : next) address += static_cast<std::uint32_t>(current.size());
    for (auto clash = std::ranges::find_first_of(next, groups); clash != next.end();
         clash = std::ranges::find_first_of(next, groups)) {
        std::iota(next.begin(), next.end(), *clash + 1);
    }

    const auto step = static_cast<std::uint16_t>(next.front() - current.front());
    for (AddressRecord& record : table) {
        if (advances(record)) record.step = step;
    }
}

void advance_sequential_addresses(AddressTable& table) {
    for (int index = 0; index < ADDRESS_COUNT; ++index) {
        AddressRecord& record = table[index];
        if (!is_in_use(record) || !advances(record)) continue;
        const std::uint32_t next =
            advance_address(address_value(record.decimal_address), record.step);
        record.decimal_address = format_decimal(next, SHORT_ADDRESS_DIGITS);
        derive_address_frame(table, index);
    }
}

void increment_inventory_number(std::string& inventory_number) {
    const std::string text = trim_trailing_spaces(inventory_number);
    // With no other character in the text, npos + 1 is 0.
    std::string prefix = text.substr(0, text.find_last_not_of("0123456789") + 1);
    const std::string digits = text.substr(prefix.size());

    std::string number = format_decimal(parse_decimal(digits) + 1, digits.size());
    if (number.size() > IDENTITY_LENGTH) {
        number = format_decimal(1, IDENTITY_LENGTH);
    } else if (number.size() > digits.size() && !prefix.empty()) {
        prefix.pop_back();
    }
    inventory_number = prefix + number;
}

}  // namespace tq83rd
