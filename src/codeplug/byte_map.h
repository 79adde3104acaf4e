#pragma once

// Where everything lies in the image. The encoder and the decoder both read this map; a byte or
// bit that is not in it is carried from one image to the next unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <variant>

#include "codeplug/code_tables.h"
#include "codeplug/settings.h"

namespace tq83rd::byte_map {

// A run of whole bytes.
struct Region {
    std::size_t offset;
    std::size_t size;

    [[nodiscard]] constexpr std::span<std::uint8_t> in(CodeplugImage& image) const {
        return std::span(image).subspan(offset, size);
    }
    [[nodiscard]] constexpr std::span<const std::uint8_t> in(const CodeplugImage& image) const {
        return std::span(image).subspan(offset, size);
    }

    // Stores as much of a text or a block of bytes as fits, from the region's start.
    template <typename Bytes>
    constexpr void write(CodeplugImage& image, const Bytes& source) const {
        std::copy_n(std::begin(source), std::min(size, std::size(source)), in(image).begin());
    }
};

constexpr Region bytes(std::size_t first, std::size_t last) {
    return {first, last - first + 1};
}

// A run of bits within one byte.
struct Bits {
    std::size_t offset;
    int shift;
    int mask;

    [[nodiscard]] constexpr int read(const CodeplugImage& image) const {
        return (image[offset] >> shift) & mask;
    }

    // A value too wide for the bits loses its top; it never spills into a neighbour.
    constexpr void write(CodeplugImage& image, int value) const {
        image[offset] = static_cast<std::uint8_t>((image[offset] & ~(mask << shift)) |
                                                  ((value & mask) << shift));
    }
};

constexpr Bits bits(std::size_t offset, int high, int low) {
    return {offset, low, (1 << (high - low + 1)) - 1};
}
constexpr Bits bit(std::size_t offset, int number) {
    return bits(offset, number, number);
}
constexpr Bits byte(std::size_t offset) {
    return bits(offset, 7, 0);
}

// A setting that is stored the same way on every pager. A text is stored as the number it spells;
// a choice with a code table as its code.
template <typename Group>
struct Field {
    std::variant<bool Group::*, int Group::*, std::string Group::*> setting;
    Bits place;
    const CodeTable* codes = nullptr;
};

// For the options that the pager stores as their opposite.
inline constexpr CodeTable INVERTED{CODE_LIST<1, 0>};

inline constexpr Field<SecuritySettings> SECURITY_FIELDS[] = {
    {&SecuritySettings::ota_programming, bit(0, 7), &INVERTED},
    {&SecuritySettings::silent_ota, bit(50, 0)},
};

inline constexpr Field<MiscSettings> MISC_FIELDS[] = {
    {&MiscSettings::personal_memory_size, byte(39)},
    {&MiscSettings::operating_mode, bit(54, 1), &INVERTED},
};

inline constexpr Field<ReceiverSettings> RECEIVER_FIELDS[] = {
    {&ReceiverSettings::receiver_ic_type, bit(52, 3)},
};

inline constexpr Field<AlertSettings> ALERT_FIELDS[] = {
    {&AlertSettings::display_slot_message, bits(51, 7, 6)},
    {&AlertSettings::alarm_always_audible, bit(51, 5)},
    {&AlertSettings::key_click, bit(51, 4)},
    {&AlertSettings::text_zoom, bit(54, 4)},
    {&AlertSettings::disable_all_alerts, bit(54, 2), &INVERTED},
    {&AlertSettings::quiet_time, bit(55, 4)},
    {&AlertSettings::user_changeable_alert_mode, bit(55, 2)},
    {&AlertSettings::user_selectable_alerts, bit(55, 1)},
    {&AlertSettings::maildrop_alert, bit(55, 0)},
    {&AlertSettings::date_dot_separator, bit(56, 3)},
    {&AlertSettings::international_date, bit(57, 7)},
    {&AlertSettings::show_time_stamp, bit(57, 6)},
    {&AlertSettings::auto_alarm_turn_on, bit(57, 5)},
    {&AlertSettings::function_key4_repeat_period, bit(60, 7)},
    {&AlertSettings::vibrator, bit(60, 6)},
    {&AlertSettings::function_key4_tone_pulse, bit(60, 5)},
    {&AlertSettings::chirp_with_vibrate, bit(60, 4)},
    {&AlertSettings::oor_alert, bit(60, 3)},
    {&AlertSettings::low_battery_alert, bit(60, 2)},
    {&AlertSettings::alert_duration, bit(60, 1)},
    {&AlertSettings::manual_alert_reset, bit(60, 0)},
    {&AlertSettings::reminder_interval, byte(61), &REMINDER_PERIODS},
    {&AlertSettings::reminder_timeout, byte(62), &REMINDER_PERIODS},
    {&AlertSettings::maildrop_startup_alert, bit(585, 3)},
    {&AlertSettings::alert_frequency, bits(585, 2, 0)},
    {&AlertSettings::power_up_search_time, byte(707), &SEARCH_TIME_CODES},
    {&AlertSettings::out_of_range_time, byte(709), &OUT_OF_RANGE_CODES},
};

inline constexpr Field<FeatureSettings> FEATURE_FIELDS[] = {
    {&FeatureSettings::delete_all, bit(54, 3)},
    {&FeatureSettings::allow_off, bit(54, 0)},
    {&FeatureSettings::function_menu_display, bits(56, 7, 6), &FUNCTION_MENU_CODES},
    {&FeatureSettings::errored_data_indication, bit(56, 4)},
    {&FeatureSettings::truncated_message_indicator, bit(56, 2)},
    {&FeatureSettings::message_continue_indicator, bit(56, 1)},
    {&FeatureSettings::ascii_default, bit(56, 0)},
    {&FeatureSettings::ideo_numeric_canned, bits(57, 4, 3), &IDEO_CANNED_CODES},
    {&FeatureSettings::decoding_14bit, bit(57, 2)},
    {&FeatureSettings::power_up_prompt_scroll, bit(57, 0)},
    {&FeatureSettings::retain_better_maildrop, bit(58, 6)},
    {&FeatureSettings::retain_errored_non_numeric, bit(58, 5)},
    {&FeatureSettings::retain_errored_numeric, bit(58, 4)},
    {&FeatureSettings::alpha_error_threshold, bit(58, 3)},
    {&FeatureSettings::source_independent_duplication, bit(58, 2)},
    {&FeatureSettings::duplicate_detection, bit(58, 1)},
    {&FeatureSettings::memory_retention, bit(58, 0)},
    {&FeatureSettings::auto_backlight_disabled, bit(59, 7)},
    {&FeatureSettings::ignore_cr, bit(59, 4)},
    {&FeatureSettings::print_cr_with_lf, bit(59, 3)},
    {&FeatureSettings::sequential_lockout_period, byte(63), &LOCKOUT_PERIODS},
    {&FeatureSettings::read_timeout, byte(64), &READ_TIMEOUT_PERIODS},
    {&FeatureSettings::fast_scroll_time, byte(65), &FAST_SCROLL_PERIODS},
    {&FeatureSettings::retain_errored_vantsuite, bit(579, 5)},
    {&FeatureSettings::hex_error_threshold, bit(579, 4)},
    {&FeatureSettings::use_checksum_for_errors, bit(579, 3)},
    {&FeatureSettings::retain_transparent, bit(580, 6)},
};

inline constexpr Field<MoreFeatureSettings> MORE_FEATURE_FIELDS[] = {
    {&MoreFeatureSettings::tab_length, byte(53)},
    {&MoreFeatureSettings::auto_message_preview, bit(54, 7)},
    {&MoreFeatureSettings::graphic_messages, bit(54, 6)},
    {&MoreFeatureSettings::manual_print, bit(54, 5)},
    {&MoreFeatureSettings::disable_supermd_blinking, bit(56, 5)},
    {&MoreFeatureSettings::automatic_print, bit(59, 6)},
    {&MoreFeatureSettings::battery_gauge, bit(59, 2)},
    {&MoreFeatureSettings::quick_scroll_list, byte(266)},
    {&MoreFeatureSettings::area_code_suffix, bit(579, 7)},
    {&MoreFeatureSettings::exchange_suffix, bit(579, 6)},
    {&MoreFeatureSettings::battery_level_high, bits(584, 7, 4)},
    {&MoreFeatureSettings::battery_level_medium, bits(584, 3, 0)},
    {&MoreFeatureSettings::battery_level_low, bits(585, 7, 4)},
};

inline constexpr Field<TuningSettings> TUNING_FIELDS[] = {
    {&TuningSettings::display_contrast, byte(67)},
    {&TuningSettings::clock_second_adjust, byte(578), &CLOCK_ADJUST_CODES},
};

inline constexpr Field<HiddenSettings> HIDDEN_FIELDS[] = {
    {&HiddenSettings::hidden_option_1, bit(55, 5)},
    {&HiddenSettings::hidden_option_2, bit(58, 7)},
    {&HiddenSettings::hidden_option_3, bit(59, 5)},
};

// Calls visit(group, table) for each group of settings that every pager type stores.
template <typename SettingsOrConst, typename Visit>
void visit_common_fields(SettingsOrConst& settings, Visit visit) {
    visit(settings.security, SECURITY_FIELDS);
    visit(settings.misc, MISC_FIELDS);
    visit(settings.receiver, RECEIVER_FIELDS);
    visit(settings.alert, ALERT_FIELDS);
    visit(settings.features, FEATURE_FIELDS);
    visit(settings.more_features, MORE_FEATURE_FIELDS);
    visit(settings.tuning, TUNING_FIELDS);
    visit(settings.hidden, HIDDEN_FIELDS);
}

inline constexpr Bits PRICE_ALERT = bit(55, 7);
inline constexpr Bits SEARCH_STRING = bit(55, 6);
inline constexpr Bits PRESS_AND_HOLD_READ = bit(55, 3);

inline constexpr Field<MarketSettings> MARKET_FIELDS[] = {
    {&MarketSettings::price_alert, PRICE_ALERT},
    {&MarketSettings::search_string, SEARCH_STRING},
    {&MarketSettings::press_and_hold_read, PRESS_AND_HOLD_READ},
    {&MarketSettings::access_scroll_speed, byte(766)},
    {&MarketSettings::only_update_quickview, bit(767, 7)},
    {&MarketSettings::price_alert_icon, bits(767, 2, 0)},
    {&MarketSettings::search_low_char, byte(772)},
    {&MarketSettings::search_high_char, byte(773)},
    {&MarketSettings::search_length, byte(774)},
    {&MarketSettings::first_open_hour, byte(775)},
    {&MarketSettings::first_open_minute, byte(776)},
    {&MarketSettings::second_open_hour, byte(777)},
    {&MarketSettings::second_open_minute, byte(778)},
    {&MarketSettings::first_close_hour, byte(779)},
    {&MarketSettings::first_close_minute, byte(780)},
    {&MarketSettings::second_close_hour, byte(781)},
    {&MarketSettings::second_close_minute, byte(782)},
};

inline constexpr Field<HiddenSettings> HIDDEN_MARKET_FIELDS[] = {
    {&HiddenSettings::hidden_option_5, byte(769)},
    {&HiddenSettings::hidden_option_6, byte(783)},
};

// The same for the groups that only types '5' and '6' store.
template <typename SettingsOrConst, typename Visit>
void visit_market_fields(SettingsOrConst& settings, Visit visit) {
    visit(settings.market, MARKET_FIELDS);
    visit(settings.hidden, HIDDEN_MARKET_FIELDS);
}

// Bytes whose unnamed bits are zero, not carried.
inline constexpr std::size_t CLEARED_BYTES[] = {0, 38, 50, 51};

// Identity and passwords.
inline constexpr Bits TYPE_CHARACTER = byte(1);
inline constexpr Region FAMILY_CODE = bytes(5, 7);
inline constexpr Region SERIAL_NUMBER = bytes(28, 37);
inline constexpr Bits DOWNLOAD_PASSWORD_LEVEL = bits(38, 1, 0);
inline constexpr Region INVENTORY_NUMBER = bytes(40, 49);
inline constexpr Bits VERSION_MAJOR = bits(500, 7, 4);
inline constexpr Bits VERSION_MINOR = bits(500, 3, 0);

struct PasswordField {
    std::string SecuritySettings::*setting;
    Region place;
};

inline constexpr PasswordField PASSWORD_FIELDS[] = {
    {&SecuritySettings::individual_ota_password, bytes(8, 17)},
    {&SecuritySettings::download_password, bytes(18, 27)},
    {&SecuritySettings::group_ota_password, bytes(256, 265)},
};

// Alerts.
inline constexpr Region PLEASING_ALERT_NOTES = bytes(68, 83);
inline constexpr Bits REACQUIRE_TIME = byte(708);
inline constexpr int REACQUIRE_UNIT_SECONDS = 15;

// Menus, prompts and character sets.
inline constexpr Bits PROMPT_CODE = bits(50, 7, 2);  // the character set on types '0' and '5'
inline constexpr Bits CGROM_CODE = bits(51, 2, 0);
inline constexpr Bits CGROM_OPTIONS = bits(57, 4, 0);  // zero on types '1' and '6'
inline constexpr Bits FOREIGN_MENUS = bit(57, 1);
inline constexpr Region MENU_BLOCK_A = bytes(84, 228);
inline constexpr Bits GREETING_SIZE = byte(221);  // inside menu block A
inline constexpr Region GREETING = bytes(229, 248);
inline constexpr Region GRAPHIC_START = bytes(249, 252);
inline constexpr Region MESSAGE_LANGUAGES = bytes(552, 555);  // types '1' and '6'
inline constexpr Region CANNED_START = bytes(552, 553);       // types '0' and '5'
inline constexpr Region CANNED_END = bytes(554, 555);
inline constexpr Bits MENU_LANGUAGE = byte(572);
inline constexpr Bits CHARSET_SUMMARY = byte(573);
inline constexpr Bits THAI_CANNED = byte(574);
inline constexpr int THAI_CANNED_ON = 16;
inline constexpr Region MENU_BLOCK_B = bytes(784, 942);
inline constexpr Region PROMPT_TAIL_FRONT = bytes(824, 827);  // type '6', inside menu block B
inline constexpr Region PROMPT_TAIL_BACK = bytes(784, 822);

// The receiver.
inline constexpr Bits SYNTHESIZED_BAND = bit(38, 2);
inline constexpr Region FREQUENCY = bytes(581, 583);  // in units of 100 Hz, big-endian
inline constexpr Bits RECEIVER_IC_CODE = byte(646);
inline constexpr Bits SYNTHESIZER_MODE_HIGH = bits(647, 7, 5);
inline constexpr Bits SYNTHESIZER_MODE_LOW = bits(647, 3, 0);
inline constexpr Region SYNTHESIZER_WORDS = bytes(651, 654);
inline constexpr Bits RECEIVER_CODE = byte(667);
inline constexpr Bits SYNTHESIZED = bit(765, 3);
inline constexpr Bits ALTERNATE_RECEIVER_IC = bit(765, 2);

constexpr Bits reference_clock(PagerType type) {
    return has_large_image(type) ? bits(768, 5, 0) : bits(59, 1, 0);
}

// Zero for every clock that these pagers can be given.
inline constexpr Bits REFERENCE_CLOCK_RANGE = bits(768, 7, 6);

// Types '5' and '6' use the small image's clock bits for this.
inline constexpr Bits TOPIC_LISTS = bits(59, 1, 0);
inline constexpr int TOPIC_LISTS_IN_USE = 0b10;

// Type '5' keeps no topic lists. Controller patches take the rest of the pool's area.
constexpr Region topic_pool(PagerType type) {
    switch (type) {
        case PagerType::Type5:
            return {288, 0};
        case PagerType::Type1:
            return {288, TOPIC_POOL_SIZE_TYPE1};
        default:
            return {288, TOPIC_POOL_SIZE};
    }
}

// The unused end of the large image, filled with 0xFF.
constexpr Region padding(PagerType type) {
    return bytes(type == PagerType::Type6 ? 994 : 943, LARGE_IMAGE_SIZE - 1);
}

// Where the values of one address lie.
struct AddressPlaces {
    Bits alpha_ota;
    Bits topic_count;
    Region scramble_keys;
    Bits line_width;
    Bits topics_enabled;  // type '6' only
    Bits maildrop;        // not type '0'
    Bits history;
    Bits character_set;  // the charset slot, or the alpha format on types '0' and '5'
    Bits receives_maildrop;
    Bits group;
    Bits priority;
    Bits battery_cycle;
    Bits frame;
    Region codeword;
};

constexpr bool has_maildrop_bit(PagerType type) {
    return is_international(type) || type == PagerType::Type5;
}

constexpr AddressPlaces address_places(PagerType type, std::size_t index) {
    const int bit_in_mask = static_cast<int>(index % 8);
    const std::size_t width = 556 + index;
    const std::size_t attributes = 675 + index;
    const int top_width_bit = type == PagerType::Type6 ? 5 : has_maildrop_bit(type) ? 6 : 7;
    return {
        .alpha_ota = bit(269 - index / 8, bit_in_mask),
        .topic_count = byte(272 + index),
        .scramble_keys = {504 + 3 * index, 3},
        .line_width = bits(width, top_width_bit, 0),
        .topics_enabled = bit(width, 6),
        .maildrop = bit(width, 7),
        .history = bit(577 - index / 8, bit_in_mask),
        .character_set = bits(attributes, 7, 6),
        .receives_maildrop = bit(attributes, 5),
        .group = bit(attributes, 4),
        .priority = bit(attributes, 3),
        .battery_cycle = bits(attributes, 2, 0),
        .frame = byte(691 + index),
        .codeword = {717 + 3 * index, 3},
    };
}

// Addresses 1 to 4 are personal ones unless told otherwise, the rest maildrop ones. The two kinds
// differ in what an empty slot holds.
inline constexpr std::size_t PERSONAL_ADDRESS_COUNT = 4;

}  // namespace tq83rd::byte_map
