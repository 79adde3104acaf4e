#include "codeplug/address_rules.h"

#include <algorithm>
#include <optional>
#include <set>

#include "codeplug/checks.h"
#include "codeplug/topic_budget.h"
#include "codeplug/topic_pool.h"
#include "common/text.h"

namespace tq83rd {
namespace {

constexpr int FIRST_MAILDROP_INDEX = 4;  // addresses 5 to 16 are maildrops unless told otherwise
constexpr int DEFAULT_LINE_WIDTH = 20;
constexpr std::uint32_t ADDRESSES_PER_FRAME = 16;
constexpr std::uint32_t MAX_SHARED_FRAME_OFFSET = 3;

std::uint32_t value_of(const AddressRecord& record) {
    return address_value(record.decimal_address);
}

std::string frame_of(std::uint32_t address) {
    return format_decimal(address / ADDRESSES_PER_FRAME % (HIGHEST_FRAME + 1), 3);
}

// How far the address lies above address 1, when it is near enough to share that frame.
std::optional<std::uint32_t> shared_frame_offset(const AddressTable& table, int index) {
    const std::uint32_t offset = value_of(table[index]) - value_of(table.front());
    if (offset > MAX_SHARED_FRAME_OFFSET) return std::nullopt;
    return offset;
}

void clear_topics(Settings& settings, int index) {
    delete_all_topics(settings, index);
    AddressRecord& record = settings.address_table[index];
    record.topics_mode = TOPICS_NONE;
    record.topic_count = 0;
    record.topic_blocks = 0;
    record.topics_limit = 0;
    record.topics_enabled = false;
    update_topics_flag(settings);
}

// On types '1' and '6' the code for "not set" is also that of Disabled. An address that was in use
// has an address type, which tells the two apart.
bool message_type_is_unset(const AddressRecord& record, PagerType type) {
    return record.message_type == MESSAGE_TYPE_NOT_SET &&
           (!is_international(type) || record.address_type == AddressType::NotSet);
}

void set_default_message_type(Settings& settings, int index) {
    AddressRecord& record = settings.address_table[index];
    const bool is_maildrop = index >= FIRST_MAILDROP_INDEX;
    if (is_maildrop && !has_maildrop_address(settings.address_table)) {
        settings.alert.maildrop_alert = true;
    }
    record.message_type = is_maildrop ? MESSAGE_TYPE_MAILDROP : MESSAGE_TYPE_PERSONAL;
    // Type '0' has no maildrop bit, so its flag is left as it is.
    if (settings.pager_type == PagerType::Type6) {
        record.maildrop = false;
    } else if (settings.pager_type == PagerType::Type1 || settings.pager_type == PagerType::Type5) {
        record.maildrop = is_maildrop;
    }
}

// The second record of a pair is free only behind a short address.
bool needs_address(const AddressTable& table, int index) {
    return index % 2 == 0 ||
           classify_pager_address(table[index - 1].decimal_address) == AddressClass::Short;
}

void give_placeholder(AddressTable& table, int index) {
    AddressRecord& record = table[index];
    record.decimal_address = std::to_string(placeholder_address(index));
    record.message_type = MESSAGE_TYPE_MAILDROP;
    record.maildrop = true;
    record.address_type = AddressType::Group;
    record.alpha_format = table[0].alpha_format;
    record.priority = YesNo::Yes;
    record.history = YesNo::No;
    record.alpha_ota = YesNo::No;
    record.scramble_keys = "000000";
    record.line_width = DEFAULT_LINE_WIDTH;
    record.topics_mode = TOPICS_NONE;
    record.topics_limit = 0;
}

}  // namespace

bool is_in_use(const AddressRecord& record) {
    return value_of(record) != 0;
}

bool holds_placeholder(const AddressRecord& record) {
    return is_placeholder_address(value_of(record));
}

bool receives_maildrop(const AddressRecord& record) {
    return record.message_type != MESSAGE_TYPE_PERSONAL &&
           record.message_type != MESSAGE_TYPE_DISABLED;
}

AddressClass classify_record(const AddressTable& table, int index) {
    return classify_pager_address(table[index].decimal_address,
                                  index % 2 == 0 ? LongAddresses::Allowed : LongAddresses::Refused);
}

bool has_invalid_address(const AddressTable& table) {
    return std::ranges::any_of(table, [](const AddressRecord& record) {
        return classify_pager_address(record.decimal_address) == AddressClass::Invalid;
    });
}

bool verify_unique_addresses(const AddressTable& table) {
    std::set<std::uint32_t> seen;
    for (const AddressRecord& record : table) {
        if (is_in_use(record) && !seen.insert(value_of(record)).second) return false;
    }
    return true;
}

bool has_blank_address(const AddressTable& table) {
    for (int index = 0; index < ADDRESS_COUNT; ++index) {
        if (table[index].decimal_address.empty() && needs_address(table, index)) return true;
    }
    return false;
}

void fill_blank_addresses(AddressTable& table) {
    for (int index = 0; index < ADDRESS_COUNT; ++index) {
        const bool vacant = table[index].decimal_address.empty() || holds_placeholder(table[index]);
        if (vacant && needs_address(table, index)) give_placeholder(table, index);
    }
}

void clamp_line_widths(AddressTable& table) {
    for (AddressRecord& record : table) {
        record.line_width = std::min(record.line_width, DEFAULT_LINE_WIDTH);
    }
}

void reset_address_record(Settings& settings, int index) {
    AddressRecord& record = settings.address_table[index];
    record.decimal_address.clear();
    record.frame.clear();
    record.battery_cycle.clear();
    record.alpha_format = AlphaFormat::NotSet;
    record.message_type = MESSAGE_TYPE_NOT_SET;
    record.maildrop = index >= FIRST_MAILDROP_INDEX && settings.pager_type != PagerType::Type6;
    record.history = YesNo::No;
    record.priority = YesNo::NotSet;
    record.address_type = AddressType::NotSet;
    clear_topics(settings, index);
}

void normalize_address_record(Settings& settings, int index) {
    AddressRecord& record = settings.address_table[index];
    if (record.alpha_format == AlphaFormat::NotSet) record.alpha_format = AlphaFormat::Ascii;
    if (record.priority == YesNo::NotSet) record.priority = YesNo::Yes;
    if (record.topics_mode == TOPICS_NOT_SET) clear_topics(settings, index);
    if (message_type_is_unset(record, settings.pager_type)) {
        set_default_message_type(settings, index);
    }
    if (record.address_type == AddressType::NotSet) {
        record.address_type = record.message_type == MESSAGE_TYPE_MAILDROP
                                  ? AddressType::Group
                                  : AddressType::Individual;
    }
    if (record.alpha_ota == YesNo::NotSet) record.alpha_ota = index == 0 ? YesNo::Yes : YesNo::No;
    if (record.history == YesNo::NotSet) record.history = YesNo::No;
    if (record.line_width == 0) record.line_width = DEFAULT_LINE_WIDTH;
    record.scramble_keys = "000000";
}

void apply_maildrop_defaults(Settings& settings, int index) {
    AddressRecord& record = settings.address_table[index];
    if (!has_large_image(settings.pager_type)) {
        record.message_type = MESSAGE_TYPE_SUPER;
    } else if (!receives_maildrop(record)) {
        map_choice_to_message_type(record, MessageTypeChoice::Maildrop);
    }
    record.address_type = AddressType::Group;
    record.topics_limit = ALL_TOPICS;
    if (!is_international(settings.pager_type)) record.topic_count = ALL_TOPICS;
}

void drop_duplicate_detection_without_addresses(Settings& settings) {
    if (check_first_address_types(settings.address_table)) return;
    settings.features.duplicate_detection = false;
    settings.features.source_independent_duplication = false;
    settings.features.sequential_lockout_period = 0;
}

std::string derived_frame(const AddressTable& table, int index) {
    return frame_of(value_of(shared_frame_offset(table, index) ? table.front() : table[index]));
}

void derive_address_frame(AddressTable& table, int index) {
    table[index].frame = frame_of(value_of(table[index]));
    table[index].battery_cycle = DEFAULT_BATTERY_CYCLE;
    align_frame_to_first_address(table, index);
}

void align_frame_to_first_address(AddressTable& table, int index) {
    if (shared_frame_offset(table, index) && table[index].address_type != AddressType::Group) {
        table[index].frame = derived_frame(table, index);
    }
}

std::string address_code_line(const AddressTable& table, int index) {
    const AddressRecord& record = table[index];
    if (record.decimal_address.empty() && record.battery_cycle.empty()) return "";

    const bool has_defaults =
        parse_short(record.frame) == parse_short(derived_frame(table, index)) &&
        record.address_type != AddressType::Group && record.battery_cycle == DEFAULT_BATTERY_CYCLE;
    const std::optional<std::uint32_t> offset = shared_frame_offset(table, index);
    const bool is_implied = has_defaults && offset;

    char letter = is_implied ? static_cast<char>('E' + *offset) : 'Y';
    if (has_defaults && !is_in_use(record)) letter = ' ';
    const std::string prefix = is_implied ? "" : record.frame + record.battery_cycle;
    return prefix + letter + record.decimal_address;
}

MessageTypeChoice map_message_type_to_choice(const AddressRecord& record) {
    switch (record.message_type) {
        case MESSAGE_TYPE_PERSONAL:
            return record.maildrop ? MessageTypeChoice::Disabled : MessageTypeChoice::Personal;
        case MESSAGE_TYPE_MAILDROP:
            return record.maildrop ? MessageTypeChoice::Maildrop : MessageTypeChoice::Both;
        case MESSAGE_TYPE_SUPER:
            return MessageTypeChoice::Maildrop;
        default:
            return MessageTypeChoice::NotSet;
    }
}

void map_choice_to_message_type(AddressRecord& record, MessageTypeChoice choice) {
    if (choice == MessageTypeChoice::NotSet) return;
    const bool receives =
        choice == MessageTypeChoice::Maildrop || choice == MessageTypeChoice::Both;
    record.message_type = receives ? MESSAGE_TYPE_MAILDROP : MESSAGE_TYPE_PERSONAL;
    record.maildrop =
        choice == MessageTypeChoice::Maildrop || choice == MessageTypeChoice::Disabled;
}

}  // namespace tq83rd
