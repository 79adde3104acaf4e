#include "codeplug/checks.h"

#include <algorithm>
#include <set>

#include "codeplug/address_rules.h"
#include "common/text.h"

namespace tq83rd {
namespace {

constexpr std::size_t CANNED_ADDRESS_DIGITS = 4;

// Places in the language list of type '6'.
constexpr int ARABIC_CHARSET = 1;
constexpr int HEBREW_CHARSET = 11;

struct CannedRange {
    int low;
    int high;
};

CannedRange canned_range(CgromKind kind) {
    return kind == CgromKind::Traditional ? CannedRange{0x3321, 0x3F7E}
                                          : CannedRange{0x7821, 0x7D47};
}

// Missing digits count as trailing zeros, as they do for the encoder.
int canned_address_value(std::string text) {
    text.resize(CANNED_ADDRESS_DIGITS, '0');
    int value = 0;
    for (const char digit : text) value = value * 16 + parse_hex_digit(digit);
    return value;
}

}  // namespace

bool has_maildrop_address(const AddressTable& table) {
    return std::ranges::any_of(table, receives_maildrop);
}

bool check_first_address_types(const AddressTable& table) {
    return std::any_of(table.begin(), table.begin() + 4, [](const AddressRecord& record) {
        return record.address_type != AddressType::NotSet;
    });
}

std::string canned_range_low(CgromKind kind) {
    return format_hex(canned_range(kind).low, CANNED_ADDRESS_DIGITS);
}

std::string canned_range_high(CgromKind kind) {
    return format_hex(canned_range(kind).high, CANNED_ADDRESS_DIGITS);
}

bool check_canned_message_range(const FeatureSettings& features, CgromKind kind) {
    const auto in_range = [range = canned_range(kind)](const std::string& text) {
        const int address = canned_address_value(text);
        return range.low <= address && address <= range.high;
    };
    return in_range(features.canned_start_address) && in_range(features.canned_end_address);
}

bool check_common_alpha_charset(const Settings& settings) {
    std::set<int> charsets;
    for (const AddressRecord& record : settings.address_table) {
        if (is_in_use(record))
            charsets.insert(settings.prompts.message_charsets[record.charset_slot]);
    }
    return charsets.size() <= 1 && !charsets.contains(ARABIC_CHARSET) &&
           !charsets.contains(HEBREW_CHARSET);
}

}  // namespace tq83rd
