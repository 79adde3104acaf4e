#pragma once

// The loaded configuration: everything the edit screens show and the encoder packs.
//
// A Yes/No setting is a bool. An int is the index into the setting's choice list unless its comment
// says otherwise; one decoded from a pager or a file may lie outside that list. The initial values
// only mean "nothing loaded": a pager's defaults come from decoding its default image.

#include <array>
#include <cstdint>
#include <string>

#include "codeplug/image.h"
#include "codeplug/pager_type.h"
#include "common/scrambler.h"

namespace tq83rd {

inline constexpr int ADDRESS_COUNT = 16;
inline constexpr int MESSAGE_CHARSET_COUNT = 4;
inline constexpr int IDENTITY_LENGTH = 10;  // serial number and inventory number
inline constexpr int GREETING_LENGTH = 20;

// The values of these three are their places in the choice lists; NotSet is the blank entry.
enum class YesNo { No, Yes, NotSet };
enum class AddressType { Individual, Group, NotSet };
enum class AlphaFormat { Ascii, Ideo, Thai, NotSet };

// AddressRecord::message_type, whose coding depends on the pager type:
//   '0'       0 DISABLED, 1 REGULAR, 2 SUPER
//   '5'       with `maildrop`: (0, no) PERSONAL, (1, yes) MAILDROP, (1, no) BOTH, (0, yes) DISABLED
//   '1', '6'  0 Personal, 1 Maildrop, 2 Personal and Maildrop, 3 Disabled
inline constexpr int MESSAGE_TYPE_PERSONAL = 0;
inline constexpr int MESSAGE_TYPE_MAILDROP = 1;
inline constexpr int MESSAGE_TYPE_SUPER = 2;
inline constexpr int MESSAGE_TYPE_BOTH = 2;
inline constexpr int MESSAGE_TYPE_DISABLED = 3;
inline constexpr int MESSAGE_TYPE_NOT_SET = 3;

// AddressRecord::topics_mode.
inline constexpr int TOPICS_NONE = 0;
inline constexpr int TOPICS_RECEIVE_ALL = 1;  // type '0'
inline constexpr int TOPICS_SELECT = 1;       // types '1' and '6'
inline constexpr int TOPICS_ALL = 2;          // type '1'
inline constexpr int TOPICS_RANGE = 2;        // type '6'
inline constexpr int TOPICS_NOT_SET = 4;

// The topic count that stands for "all topics", except on type '6' where it is a plain count.
inline constexpr int ALL_TOPICS = 128;

struct AddressRecord {
    std::string decimal_address;  // empty: not in use
    std::string frame;            // "000" to "127"
    std::string battery_cycle;    // "0" to "7"
    int message_type = MESSAGE_TYPE_NOT_SET;
    bool maildrop = false;  // types '1', '5' and '6'
    AddressType address_type = AddressType::NotSet;
    AlphaFormat alpha_format = AlphaFormat::NotSet;  // types '0' and '5'
    int charset_slot = 0;                            // types '1' and '6': into message_charsets
    YesNo priority = YesNo::NotSet;
    YesNo history = YesNo::No;
    YesNo alpha_ota = YesNo::No;
    std::string scramble_keys;  // six hexadecimal digits, or "xxxxxx" for none
    int line_width = 0;         // the pager's code: 0, 14, 15 or 20

    int topics_mode = TOPICS_NONE;
    int topic_count = 0;          // topics in the pool, or ALL_TOPICS
    int topic_blocks = 0;         // types '5' and '6': a range of topics, in units of 16
    int topics_limit = 0;         // the count byte as decoded, or ALL_TOPICS
    bool topics_enabled = false;  // type '6': the address has a topic list

    int step = 0;          // what a sequential run adds to an Individual address
    bool changed = false;  // address or keys edited since the read; decides a partial write

    bool operator==(const AddressRecord&) const = default;
};

using AddressTable = std::array<AddressRecord, ADDRESS_COUNT>;

inline constexpr int TOPIC_POOL_SIZE = 212;
inline constexpr int TOPIC_POOL_SIZE_TYPE1 = 168;
inline constexpr int TOPIC_POOL_SIZE_PATCHED = 129;  // type '0', R01.01, message preview off
inline constexpr std::uint8_t FREE_TOPIC_BYTE = 0x7F;

// The topic lists of all addresses, in address order from bytes[0] on, without gaps. Each list is
// as long as its AddressRecord::topic_count says.
struct TopicPool {
    std::array<std::uint8_t, TOPIC_POOL_SIZE> bytes{};
    int capacity = TOPIC_POOL_SIZE;

    bool operator==(const TopicPool&) const = default;
};

struct MiscSettings {
    std::string pager_serial_number;
    std::string inventory_number;
    int operating_mode = 0;        // OPERATING_MODE_*
    int personal_memory_size = 0;  // in K

    bool operator==(const MiscSettings&) const = default;
};

inline constexpr int OPERATING_MODE_STANDARD = 0;
inline constexpr int OPERATING_MODE_DEAF = 1;

enum class ReceiverType { Crystal, Synthesized };

// What reference_clock_code was last computed for.
struct ClockInputs {
    std::string frequency_text;
    int receiver_ic_type = 0;
    ReceiverType receiver_type = ReceiverType::Crystal;

    bool operator==(const ClockInputs&) const = default;
};

struct ReceiverSettings {
    ReceiverType receiver_type = ReceiverType::Crystal;
    int receiver_ic_type = 0;
    std::string frequency_text;    // MHz, as in "152.5800"
    int reference_clock_code = 0;  // the pager's code
    ClockInputs last_clock;        // forgotten by every decode

    bool operator==(const ReceiverSettings&) const = default;
};

inline constexpr int PLEASING_ALERT_NOTE_COUNT = 16;
inline constexpr std::uint8_t DEFAULT_ALERT_NOTE = 0xE9;

// Each note has its tone in bits 4-0 and its volume in bits 7-5.
using AlertNotes = std::array<std::uint8_t, PLEASING_ALERT_NOTE_COUNT>;

struct AlertSettings {
    bool disable_all_alerts = false;
    int alert_frequency = 0;
    int alert_duration = 0;
    bool user_changeable_alert_mode = false;
    bool user_selectable_alerts = false;
    bool pleasing_alert_custom = false;
    AlertNotes pleasing_alert_notes{};
    int reminder_interval = 0;
    int reminder_timeout = 0;
    bool maildrop_alert = false;
    bool manual_alert_reset = false;
    bool low_battery_alert = false;
    bool date_dot_separator = false;
    bool international_date = false;
    bool show_time_stamp = false;
    bool text_zoom = false;
    bool auto_alarm_turn_on = false;
    bool quiet_time = false;
    bool maildrop_startup_alert = false;
    bool vibrator = false;
    int out_of_range_time = 0;
    bool oor_alert = false;
    int power_up_search_time = 0;
    std::string reacquire_minutes;
    std::string reacquire_seconds;
    int display_slot_message = 0;
    bool chirp_with_vibrate = false;
    int function_key4_repeat_period = 0;
    int function_key4_tone_pulse = 0;
    bool key_click = false;
    bool alarm_always_audible = false;

    bool operator==(const AlertSettings&) const = default;
};

// FeatureSettings::ideo_numeric_canned.
inline constexpr int IDEO_CANNED_NONE = 0;
inline constexpr int IDEO_CANNED_TWO_DIGITS = 1;
inline constexpr int IDEO_CANNED_EXTENDED = 2;

struct FeatureSettings {
    bool retain_errored_numeric = false;
    bool retain_errored_non_numeric = false;
    bool retain_transparent = false;
    bool retain_better_maildrop = false;
    bool power_up_prompt_scroll = false;
    bool print_cr_with_lf = false;
    bool duplicate_detection = false;
    bool source_independent_duplication = false;
    int sequential_lockout_period = 0;
    bool truncated_message_indicator = false;
    bool errored_data_indication = false;
    bool message_continue_indicator = false;
    int ascii_default = 0;
    int read_timeout = 0;
    int fast_scroll_time = 0;
    bool allow_off = false;
    int function_menu_display = 0;
    bool auto_backlight_disabled = false;
    bool ignore_cr = false;
    bool memory_retention = false;
    bool delete_all = false;
    bool decoding_14bit = false;
    int ideo_numeric_canned = IDEO_CANNED_NONE;
    bool regular_canned_messages = false;
    std::string canned_start_address;  // four hexadecimal digits
    std::string canned_end_address;
    bool retain_errored_vantsuite = false;
    bool use_checksum_for_errors = false;
    int alpha_error_threshold = 0;
    int hex_error_threshold = 0;

    bool operator==(const FeatureSettings&) const = default;
};

struct MoreFeatureSettings {
    bool battery_gauge = false;
    int battery_level_high = 0;
    int battery_level_medium = 0;
    int battery_level_low = 0;
    bool manual_print = false;
    bool automatic_print = false;
    std::string quick_scroll_list;
    int area_code_suffix = 0;
    int exchange_suffix = 0;
    std::string tab_length;
    bool graphic_messages = false;
    std::string graphic_start_address;  // eight hexadecimal digits
    bool disable_supermd_blinking = false;
    bool auto_message_preview = false;

    bool operator==(const MoreFeatureSettings&) const = default;
};

// Types '5' and '6' only. The icon and the READ key are choices; the other ints are plain numbers.
struct MarketSettings {
    bool price_alert = false;
    bool search_string = false;
    bool only_update_quickview = false;
    int access_scroll_speed = 0;
    int search_low_char = 0;
    int search_high_char = 0;
    int search_length = 0;
    int price_alert_icon = 0;
    int press_and_hold_read = 0;
    int first_open_hour = 0;
    int first_open_minute = 0;
    int first_close_hour = 0;
    int first_close_minute = 0;
    int second_open_hour = 0;
    int second_open_minute = 0;
    int second_close_hour = 0;
    int second_close_minute = 0;

    bool operator==(const MarketSettings&) const = default;
};

// PromptSettings::charset_choice. Each set but English has the number of the CgromKind it needs.
inline constexpr int CHARSET_ENGLISH = 0;
inline constexpr int CHARSET_TRADITIONAL = 1;
inline constexpr int CHARSET_SIMPLIFIED = 2;
inline constexpr int CHARSET_THAI = 3;

struct PromptSettings {
    // Types '0' and '5'.
    int charset_choice = CHARSET_ENGLISH;
    std::string greeting_text;

    // Types '1' and '6', each of which has its own lists of prompts and languages.
    int power_up_prompt = 0;
    std::string custom_prompt_text;
    std::array<int, MESSAGE_CHARSET_COUNT> message_charsets{};
    // The editor's memory, kept from pager to pager: which sets have not been chosen by hand.
    std::array<bool, MESSAGE_CHARSET_COUNT> charset_follows_prompt{true, true, true, true};

    bool operator==(const PromptSettings&) const = default;
};

struct SecuritySettings {
    bool download_password_enabled = false;
    bool ota_programming = false;
    bool silent_ota = false;
    std::string download_password;
    std::string individual_ota_password;
    std::string group_ota_password;

    bool operator==(const SecuritySettings&) const = default;
};

struct TuningSettings {
    int clock_second_adjust = 0;
    std::string display_contrast;

    bool operator==(const TuningSettings&) const = default;
};

// Options that no screen shows. They travel with the configuration from one image to the next.
struct HiddenSettings {
    bool hidden_option_1 = false;
    bool hidden_option_2 = false;
    bool hidden_option_3 = false;
    int hidden_option_5 = 0;
    int hidden_option_6 = 0;

    bool operator==(const HiddenSettings&) const = default;
};

struct Settings {
    // The pager this configuration was read from or last encoded for. A transfer fills these in
    // from the attached pager, which has a type of its own, only at those two moments.
    PagerType pager_type = PagerType::None;
    CgromKind cgrom_kind = CgromKind::Standard;
    Firmware firmware = Firmware::Other;
    bool pager_unprogrammed = false;

    MiscSettings misc;
    ReceiverSettings receiver;
    AddressTable address_table;
    bool any_address_topics_enabled = false;  // type '6': kept by update_topics_flag
    TopicPool topic_pool;
    PromptSettings prompts;
    AlertSettings alert;
    SecuritySettings security;
    FeatureSettings features;
    MoreFeatureSettings more_features;
    MarketSettings market;
    TuningSettings tuning;
    HiddenSettings hidden;

    // The revision of the program that last encoded the image.
    int pager_stored_version_major = 0;
    int pager_stored_version_minor = 0;

    // The encoder writes over this, so the bytes that no setting owns are carried along.
    CodeplugImage codeplug_image{};
    // Set by a reset to defaults: the next pager programmed gets the default receiver bytes too.
    bool reload_preset_bytes = false;

    bool operator==(const Settings&) const = default;
};

}  // namespace tq83rd
