#include "codeplug/address_class.h"

#include <algorithm>
#include <limits>

#include "common/text.h"

namespace tq83rd {
namespace {

struct AddressBlock {
    std::uint32_t first;
    std::uint32_t last;

    bool holds(std::uint32_t address) const { return first <= address && address <= last; }
    std::uint32_t size() const { return last - first + 1; }
};

constexpr AddressBlock LOW_SHORT_BLOCK{1, 1'933'312};
constexpr AddressBlock HIGH_SHORT_BLOCK{2'009'088, 2'025'471};
constexpr AddressBlock PLACEHOLDER_BLOCK{FIRST_PLACEHOLDER_ADDRESS, 2'029'615};
constexpr AddressBlock LONG_BLOCK{2'101'249, 999'999'999};

}  // namespace

AddressClass classify_pager_address(std::uint32_t address, LongAddresses long_addresses) {
    if (address == 0) return AddressClass::Zero;
    if (LOW_SHORT_BLOCK.holds(address) || HIGH_SHORT_BLOCK.holds(address) ||
        PLACEHOLDER_BLOCK.holds(address)) {
        return AddressClass::Short;
    }
    if (LONG_BLOCK.holds(address) && long_addresses == LongAddresses::Allowed) {
        return AddressClass::Long;
    }
    return AddressClass::Invalid;
}

AddressClass classify_pager_address(std::string_view decimal_address,
                                    LongAddresses long_addresses) {
    return classify_pager_address(address_value(decimal_address), long_addresses);
}

std::uint32_t address_value(std::string_view decimal_address) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(
        parse_decimal(decimal_address), 0, std::numeric_limits<std::uint32_t>::max()));
}

bool is_placeholder_address(std::uint32_t address) {
    return PLACEHOLDER_BLOCK.holds(address);
}

std::uint32_t placeholder_address(int index) {
    return PLACEHOLDER_BLOCK.first + static_cast<std::uint32_t>(index);
}

std::uint32_t advance_address(std::uint32_t address, std::uint32_t step) {
    const std::uint32_t next = address + step;
    for (const AddressBlock& block : {LOW_SHORT_BLOCK, HIGH_SHORT_BLOCK, LONG_BLOCK}) {
        if (block.holds(address) && next > block.last) return next - block.size();
    }
    return next;
}

}  // namespace tq83rd
