// The More Features screen.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "codeplug/checks.h"
#include "codeplug/topic_pool.h"
#include "common/text.h"
#include "editors/edit_screens.h"
#include "editors/form.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr std::string_view SUFFIX_CHOICES[] = {"Space", "Dash "};
constexpr std::string_view PRICE_ICON_CHOICES[] = {"RMB", "US$", "HK$"};
constexpr std::string_view READ_KEY_CHOICES[] = {"FREEZE", "SCROLL"};

constexpr int PRICE_ICONS_OFFERED = 2;
constexpr int HIGHEST_CONTRAST = 255;
constexpr int HIGHEST_QUICK_SCROLL = 31;

// Places in the table of fields.
constexpr int BATTERY_HIGH_FIELD = 1;
constexpr int QUICK_SCROLL_FIELD = 6;
constexpr int CONTRAST_FIELD = 9;
constexpr int TAB_LENGTH_FIELD = 10;
constexpr int PREVIEW_FIELD = 14;
constexpr int SCROLL_SPEED_FIELD = 18;
constexpr int SEARCH_LOW_FIELD = 19;
constexpr int SEARCH_LENGTH_FIELD = 21;
constexpr int FIRST_OPEN_FIELD = 24;

struct Range {
    int low;
    int high;

    [[nodiscard]] constexpr bool holds(int value) const { return low <= value && value <= high; }
};

constexpr Range ASCII_TAB_LENGTHS{18, 156};
constexpr Range WIDE_TAB_LENGTHS{32, 144};
constexpr Range BATTERY_LEVELS{0, std::size(BATTERY_LEVEL_CHOICES) - 1};
constexpr Range SCROLL_SPEEDS{0, 255};
constexpr Range SEARCH_CHARACTERS{32, 94};
constexpr Range SEARCH_DIGITS{'0', '9'};
constexpr Range SEARCH_LENGTHS{1, 255};
constexpr Range HOURS{0, 23};
constexpr Range MINUTES{0, 59};

bool has_wide_characters(const Settings& settings) {
    return std::ranges::any_of(settings.address_table, [](const AddressRecord& record) {
        return !record.decimal_address.empty() && record.alpha_format != AlphaFormat::Ascii;
    });
}

Range tab_length_limits(const Settings& settings) {
    return has_wide_characters(settings) ? WIDE_TAB_LENGTHS : ASCII_TAB_LENGTHS;
}

bool tab_length_is_valid(const Settings& settings) {
    const int length = parse_short(settings.more_features.tab_length);
    return length == 0 || tab_length_limits(settings).holds(length);
}

bool searches_digits_only(const Settings& settings) {
    return settings.pager_type == PagerType::Type6 && !check_common_alpha_charset(settings);
}

// Numbers in neighbouring fields that have to keep an order among themselves.
template <typename Group>
struct OrderedFields {
    struct Member {
        int Group::*value;
        Range range;
    };

    int first_field;
    std::vector<Member> members;
    bool (*in_order)(const Group&);

    [[nodiscard]] std::optional<int> field_out_of_range(const Group& group) const {
        for (int index = 0; index < std::ssize(members); ++index) {
            if (!members[index].range.holds(group.*members[index].value))
                return first_field + index;
        }
        return std::nullopt;
    }

    // The cursor cannot move while the order is wrong, so it must not be left on a field that
    // cannot put it right. When no single field can, each refusal offers the next one.
    [[nodiscard]] int field_to_correct(const Group& group, int cursor) const {
        const int count = static_cast<int>(members.size());
        const int current = cursor - first_field;
        const bool among_them = current >= 0 && current < count;
        if (among_them && can_restore_order(group, members[current])) return cursor;
        for (int index = 0; index < count; ++index) {
            if (can_restore_order(group, members[index])) return first_field + index;
        }
        return first_field + (among_them ? neighbour(current, Move::Next, count) : 0);
    }

    [[nodiscard]] bool can_restore_order(Group trial, const Member& member) const {
        for (int value = member.range.low; value <= member.range.high; ++value) {
            trial.*member.value = value;
            if (in_order(trial)) return true;
        }
        return false;
    }
};

OrderedFields<MoreFeatureSettings> battery_levels() {
    return {BATTERY_HIGH_FIELD,
            {{&MoreFeatureSettings::battery_level_high, BATTERY_LEVELS},
             {&MoreFeatureSettings::battery_level_medium, BATTERY_LEVELS},
             {&MoreFeatureSettings::battery_level_low, BATTERY_LEVELS}},
            [](const MoreFeatureSettings& more) {
                return more.battery_level_low < more.battery_level_medium &&
                       more.battery_level_medium < more.battery_level_high;
            }};
}

OrderedFields<MarketSettings> search_characters(Range range) {
    return {SEARCH_LOW_FIELD,
            {{&MarketSettings::search_low_char, range}, {&MarketSettings::search_high_char, range}},
            [](const MarketSettings& market) {
                return market.search_low_char < market.search_high_char;
            }};
}

OrderedFields<MarketSettings> market_times() {
    return {FIRST_OPEN_FIELD,
            {{&MarketSettings::first_open_hour, HOURS},
             {&MarketSettings::first_open_minute, MINUTES},
             {&MarketSettings::first_close_hour, HOURS},
             {&MarketSettings::first_close_minute, MINUTES},
             {&MarketSettings::second_open_hour, HOURS},
             {&MarketSettings::second_open_minute, MINUTES},
             {&MarketSettings::second_close_hour, HOURS},
             {&MarketSettings::second_close_minute, MINUTES}},
            [](const MarketSettings& market) {
                const int minutes[] = {60 * market.first_open_hour + market.first_open_minute,
                                       60 * market.first_close_hour + market.first_close_minute,
                                       60 * market.second_open_hour + market.second_open_minute,
                                       60 * market.second_close_hour + market.second_close_minute};
                return std::ranges::is_sorted(minutes);
            }};
}

struct Fault {
    MessageCode message;
    int field;
};

std::optional<Fault> find_market_fault(const Settings& settings, int cursor) {
    const MarketSettings& market = settings.market;
    if (!SCROLL_SPEEDS.holds(market.access_scroll_speed)) {
        return Fault{MessageCode::ValueNot0To255, SCROLL_SPEED_FIELD};
    }
    if (const auto field = search_characters(SEARCH_CHARACTERS).field_out_of_range(market)) {
        return Fault{MessageCode::InvalidSearchCharacter, *field};
    }
    const auto characters =
        search_characters(searches_digits_only(settings) ? SEARCH_DIGITS : SEARCH_CHARACTERS);
    if (!characters.in_order(market)) {
        return Fault{MessageCode::SearchCharactersReversed,
                     characters.field_to_correct(market, cursor)};
    }
    if (!SEARCH_LENGTHS.holds(market.search_length)) {
        return Fault{MessageCode::ValueNot1To255, SEARCH_LENGTH_FIELD};
    }
    const auto times = market_times();
    if (const auto field = times.field_out_of_range(market)) {
        return Fault{MessageCode::InvalidTime, *field};
    }
    if (!times.in_order(market)) {
        return Fault{MessageCode::InvalidMarketTimes, times.field_to_correct(market, cursor)};
    }
    return std::nullopt;
}

std::optional<Fault> find_fault(const Settings& settings, int cursor) {
    const MoreFeatureSettings& more = settings.more_features;
    const auto levels = battery_levels();
    if (more.battery_gauge && !levels.in_order(more)) {
        return Fault{MessageCode::InvalidBatteryLevel, levels.field_to_correct(more, cursor)};
    }
    const std::string& contrast = settings.tuning.display_contrast;
    if (contrast.empty() || parse_short(contrast) > HIGHEST_CONTRAST) {
        return Fault{MessageCode::InvalidContrast, CONTRAST_FIELD};
    }
    if (!tab_length_is_valid(settings))
        return Fault{MessageCode::TabLengthIgnored, TAB_LENGTH_FIELD};
    if (parse_short(more.quick_scroll_list) > HIGHEST_QUICK_SCROLL) {
        return Fault{MessageCode::InvalidQuickScroll, QUICK_SCROLL_FIELD};
    }
    if (!has_large_image(settings.pager_type)) return std::nullopt;
    return find_market_fault(settings, cursor);
}

// Reports the first fault on the screen, and puts the cursor where it can be corrected.
bool validate_more_features(const EditContext& context, int& cursor) {
    const std::optional<Fault> fault = find_fault(context.settings, cursor);
    if (!fault) return true;
    if (fault->message == MessageCode::InvalidSearchCharacter) {
        show_invalid_search_character(context.ui, searches_digits_only(context.settings));
    } else {
        show_message(context.ui, fault->message);
    }
    cursor = fault->field;
    return false;
}

// Without the preview, type '0' firmware R01.01 needs a patch that takes the end of the topic pool.
void apply_preview_rule(const EditContext& context) {
    Settings& settings = context.settings;
    bool& preview = settings.more_features.auto_message_preview;
    const bool patched =
        settings.pager_type == PagerType::Type0 && settings.firmware == Firmware::R0101;
    const int room = patched ? TOPIC_POOL_SIZE_PATCHED : settings.topic_pool.capacity;
    if (!preview && used_topic_bytes(settings) > room) {
        show_message(context.ui, MessageCode::TopicMemoryInsufficient);
        preview = true;
    }
    if (!patched) return;
    settings.topic_pool.capacity = preview ? TOPIC_POOL_SIZE : TOPIC_POOL_SIZE_PATCHED;
    if (!preview) {
        settings.features.memory_retention = true;
        settings.features.power_up_prompt_scroll = false;
    }
}

int move_from(PagerType type, int field, Move move, int count) {
    if (move == Move::Last) return PREVIEW_FIELD;
    const int next = neighbour(field, move, count);
    // On type '1' only End reaches the preview.
    return type == PagerType::Type1 && next == PREVIEW_FIELD ? neighbour(next, move, count) : next;
}

std::string tab_length_prompt(const Settings& settings) {
    const Range limits = tab_length_limits(settings);
    return "Enter Decimal value: 0, " + std::to_string(limits.low) + "-" +
           std::to_string(limits.high);
}

Field hour_field(std::string_view label, int row, int& hour) {
    return {.label = label,
            .at = {row, 70},
            .help = "MARKET_TIME.HLP",
            .editor = number_entry(hour, 2, 2),
            .prompt = "Enter value 0 - 23"};
}

Field minute_field(int row, int& minute) {
    return {.at = {row, 73},
            .help = "MARKET_TIME.HLP",
            .editor = number_entry(minute, 2, 2),
            .prompt = "Enter value 0 - 59"};
}

// clang-format off
std::vector<Field> left_column(const EditContext& context) {
    Settings& settings = context.settings;
    MoreFeatureSettings& more = settings.more_features;
    const Condition gauge_on = [&] { return more.battery_gauge; };
    const bool international = is_international(settings.pager_type);
    return {
        {.label = "Enable Battery Gauge", .at = {6, 32}, .help = "BATTGAUGE.HLP",
         .editor = yes_no(more.battery_gauge)},
        {.label = "Battery Gauge Level - High", .at = {7, 32}, .help = "BATTLEVEL.HLP",
         .editor = choice(more.battery_level_high, BATTERY_LEVEL_CHOICES), .editable = gauge_on},
        {.label = "Battery Gauge Level - Med", .at = {8, 32}, .help = "BATTLEVEL.HLP",
         .editor = choice(more.battery_level_medium, BATTERY_LEVEL_CHOICES), .editable = gauge_on},
        {.label = "Battery Gauge Level - Low", .at = {9, 32}, .help = "BATTLEVEL.HLP",
         .editor = choice(more.battery_level_low, BATTERY_LEVEL_CHOICES), .editable = gauge_on},
        {.label = "Manual Print", .at = {10, 32}, .help = "MANPRINT.HLP",
         .editor = yes_no(more.manual_print)},
        {.label = "Automatic Print", .at = {11, 32}, .help = "AUTOPRINT.HLP",
         .editor = yes_no(more.automatic_print)},
        {.label = "Quick Scroll List", .at = {12, 32}, .help = "QCK_SCROLL.HLP",
         .editor = text_entry(more.quick_scroll_list, DECIMAL_DIGIT_CHARS, 2),
         .prompt = "Enter decimal value: 0-31"},
        {.label = "Area Code Suffix", .at = {13, 32}, .help = "AREACODE.HLP",
         .editor = choice(more.area_code_suffix, SUFFIX_CHOICES)},
        {.label = "Exchange Suffix", .at = {14, 32}, .help = "XCHANGE.HLP",
         .editor = choice(more.exchange_suffix, SUFFIX_CHOICES)},
        {.label = "Display Contrast Value", .at = {15, 32}, .help = "LCDCONTROL.HLP",
         .editor = text_entry(settings.tuning.display_contrast, DECIMAL_DIGIT_CHARS, 3),
         .prompt = "Enter Decimal value: 0-255"},
        {.label = "Tab Character Length", .at = {16, 32}, .help = "TAB_LNGTH.HLP",
         .editor = text_entry(more.tab_length, DECIMAL_DIGIT_CHARS, 3),
         .prompt = tab_length_prompt(settings)},
        {.label = "Graphic Messages", .at = {17, 32}, .help = "GRPHX_MSG.HLP",
         .editor = yes_no(more.graphic_messages)},
        {.label = "Graphic Start Addr", .at = {18, 32},
         .help = international ? "GRPHX_STRT_ADDR_L.HLP" : "GRPHX_STRT_ADDR.HLP",
         .editor = text_entry(more.graphic_start_address, HEX_DIGIT_CHARS, 8),
         .prompt = "Enter HEX - VALID Range: 00 - FFFFFFFF"},
        {.label = "Disable SuperMD Blinking", .at = {19, 32}, .help = "DISABLE_SUPERMD_BLINK.HLP",
         .editor = yes_no(more.disable_supermd_blinking)},
        {.label = "Enable Auto Msg Preview", .at = {20, 32}, .help = "AUTO_MSG_PREVIEW.HLP",
         .editor = yes_no(more.auto_message_preview),
         .after_edit = [&](Edit&) { apply_preview_rule(context); }},
    };
}

std::vector<Field> market_column(Settings& settings) {
    MarketSettings& market = settings.market;
    int& low = market.search_low_char;
    int& high = market.search_high_char;
    const std::string search_prompt = check_common_alpha_charset(settings)
                                          ? "Enter decimal value: 32 - 94"
                                          : "Enter decimal value: 48 - 57";
    return {
        {.label = "Enable Price Alert", .at = {6, 70}, .help = "EN_PRICE_ALERT.HLP",
         .editor = yes_no(market.price_alert)},
        {.label = "Enable Search String", .at = {7, 70}, .help = "EN_SEARCH_STRING.HLP",
         .editor = yes_no(market.search_string)},
        {.label = "Only Update Quickview", .at = {8, 70}, .help = "ONLY_UPDATE_QV.HLP",
         .editor = yes_no(market.only_update_quickview)},
        {.label = "Access Scroll Speed", .at = {9, 70}, .help = "ACCESS_SCROLL_SPEED.HLP",
         .editor = number_entry(market.access_scroll_speed, 3),
         .prompt = "Enter decimal value: 0 - 255"},
        {.label = "Search String Lower Char.", .at = {10, 70}, .help = "SEARCH_STRING_LO_CHAR.HLP",
         .editor = number_entry(low, 2), .prompt = search_prompt, .after_edit = [&](Edit&) {
             if (searches_digits_only(settings)) low = std::max(low, SEARCH_DIGITS.low);
         }},
        {.label = "Search String Upper Char.", .at = {11, 70}, .help = "SEARCH_STRING_HI_CHAR.HLP",
         .editor = number_entry(high, 2), .prompt = search_prompt, .after_edit = [&](Edit&) {
             if (searches_digits_only(settings)) high = std::min(high, SEARCH_DIGITS.high);
         }},
        {.label = "Search String Length", .at = {12, 70}, .help = "SEARCH_STRING_RANGE.HLP",
         .editor = number_entry(market.search_length, 3), .prompt = "Enter decimal value: 1 - 255"},
        {.label = "Price Alert Icon", .at = {13, 70}, .help = "PRICE_ALERT_ICON.HLP",
         .editor = choice(market.price_alert_icon, PRICE_ICON_CHOICES, PRICE_ICONS_OFFERED)},
        {.label = "Press and Hold READ Key", .at = {14, 70}, .help = "PRESS_AND_HOLD_READ.HLP",
         .editor = choice(market.press_and_hold_read, READ_KEY_CHOICES)},
        hour_field("Market First Open Time", 16, market.first_open_hour),
        minute_field(16, market.first_open_minute),
        hour_field("Market First Close Time", 17, market.first_close_hour),
        minute_field(17, market.first_close_minute),
        hour_field("Market Second Open Time", 18, market.second_open_hour),
        minute_field(18, market.second_open_minute),
        hour_field("Market Second Close Time", 19, market.second_close_hour),
        minute_field(19, market.second_close_minute),
    };
}
// clang-format on

Form more_features_form(const EditContext& context) {
    const PagerType type = context.settings.pager_type;
    Form form{.fields = left_column(context), .right_label_column = 43};
    if (has_large_image(type)) {
        form.fields = join(form.fields, market_column(context.settings));
        form.paint = [&](int) { context.ui.put_lines({16, 72}, {":", ":", ":", ":"}); };
    }
    form.target = [type, count = static_cast<int>(form.fields.size())](int field, Move move) {
        return move_from(type, field, move, count);
    };
    form.on_entry = [&](int& field) { validate_more_features(context, field); };
    form.may_move = [&](int& field) { return validate_more_features(context, field); };
    form.may_leave = [&](KeyCode, int& field) { return validate_more_features(context, field); };
    return form;
}

}  // namespace

void paint_more_features_screen(EditContext& context) {
    draw_edit_frame(context, UpdateScreen::MoreFeatures);
    paint_form(context.ui, more_features_form(context));
}

KeyCode edit_more_features_screen(EditContext& context) {
    Settings& settings = context.settings;
    if (has_wide_characters(settings) && !tab_length_is_valid(settings)) {
        settings.more_features.tab_length = "036";
    }
    paint_more_features_screen(context);
    return run_form(context, more_features_form(context));
}

}  // namespace tq83rd
