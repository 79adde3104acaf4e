#include "editors/code_page/rows.h"

#include <algorithm>

#include "codeplug/address_rules.h"
#include "codeplug/checks.h"
#include "common/text.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr int FRAME_DIGITS = 3;
constexpr int SCRAMBLE_KEY_DIGITS = 6;
constexpr char DIGITS_PROMPT[] = "Enter digits.";

// A choice whose "not set" is the value after its last entry, and is edited as the first.
template <typename Value>
FieldEditor choice_once_set(Value& value, ChoiceList list) {
    return {[&value, list] { return choice_text(list, static_cast<int>(value)); },
            [&value, list](Ui& ui, Position at) {
                if (value == Value::NotSet) value = Value{};
                return choice(value, list).edit(ui, at);
            }};
}

Field digits_field(std::string_view label, std::string_view help, std::string& text, int width) {
    const auto edit = [&text, help, width](Ui& ui, Position at) {
        std::string typed = text;
        const FieldResult result =
            edit_address_text(ui, {at, width, DECIMAL_DIGIT_CHARS}, help, typed);
        // Cut to the field's width, an over-long address from a pager would become somebody else's.
        if (result.changed) text = typed;
        return result.key;
    };
    return {.label = label,
            .help = help,
            .editor = {[&text] { return text; }, edit},
            .prompt = DIGITS_PROMPT};
}

void check_address_frame(const AddressColumn& column) {
    AddressRecord& record = column.record;
    if (holds_placeholder(record)) return;

    const std::string derived = derived_frame(column.settings.address_table, column.index);
    if (parse_short(record.frame) > HIGHEST_FRAME) {
        show_message(column.ui, MessageCode::InvalidFrame);
        record.frame = derived;
    } else if (record.frame != derived && ask_yes_no(column.ui, MessageCode::AskDerivedFrame)) {
        record.frame = derived;
    }
}

void check_battery_cycle(const AddressColumn& column) {
    if (holds_placeholder(column.record)) return;

    std::string& cycle = column.record.battery_cycle;
    if (cycle.empty() || cycle.front() < '0' || cycle.front() > '7') {
        show_message(column.ui, MessageCode::InvalidBatteryCycle);
        cycle = DEFAULT_BATTERY_CYCLE;
    } else if (cycle != DEFAULT_BATTERY_CYCLE &&
               ask_yes_no(column.ui, MessageCode::AskDefaultBatteryCycle)) {
        cycle = DEFAULT_BATTERY_CYCLE;
    }
}

// What follows from giving a column another valid address.
void adopt_new_address(const AddressColumn& column, bool was_in_use) {
    AddressTable& table = column.settings.address_table;
    AddressRecord& record = column.record;
    if (holds_placeholder(record) || (!was_in_use && column.index >= ADDRESSES_PER_PAGE)) {
        map_choice_to_message_type(record, MessageTypeChoice::Maildrop);
    }
    record.changed = true;

    derive_address_frame(table, column.index);
    if (column.index == 0) {
        for (int other = 1; other < ADDRESS_COUNT; ++other) {
            align_frame_to_first_address(table, other);
        }
    }
    normalize_address_record(column.settings, column.index);
    if (is_international(column.settings.pager_type)) update_maildrop_flag(record);
    if (classify_record(table, column.index) == AddressClass::Long) {
        reset_address_record(column.settings, column.index + 1);
    }
}

void apply_address_rule(const AddressColumn& column, Edit& edit) {
    const AddressClass address_class = classify_record(column.settings.address_table, column.index);
    const bool is_zero = address_class == AddressClass::Zero;
    if (address_class == AddressClass::Invalid || (is_zero && column.index == 0)) {
        show_message(column.ui, MessageCode::InvalidAddress);
        edit.stay = true;
        return;
    }
    if (is_zero) {
        reset_address_record(column.settings, column.index);
        return;
    }

    std::string& text = column.record.decimal_address;
    text = zero_pad_to_width(
        text, address_class == AddressClass::Long ? LONG_ADDRESS_DIGITS : SHORT_ADDRESS_DIGITS);
    const AddressRecord& before = column.before(edit);
    if (address_value(text) != address_value(before.decimal_address)) {
        adopt_new_address(column, is_in_use(before));
    }
    check_address_frame(column);
}

Field decimal_address_field(const AddressColumn& column) {
    Field field = digits_field("Decimal Address", "ADDRESS.HLP", column.record.decimal_address,
                               LONG_ADDRESS_DIGITS);
    field.prompt = "Enter pager code.";
    field.after_edit = [column](Edit& edit) { apply_address_rule(column, edit); };
    return field;
}

std::vector<std::string> charset_slot_names(const Settings& settings) {
    const ChoiceList languages = settings.pager_type == PagerType::Type6
                                     ? ChoiceList(LANGUAGE_CHOICES_6)
                                     : ChoiceList(LANGUAGE_CHOICES_1);
    std::vector<std::string> names;
    for (const int language : settings.prompts.message_charsets) {
        names.push_back('[' + std::to_string(names.size() + 1) + "] " +
                        choice_text(languages, language));
    }
    return names;
}

Field message_charset_field(const AddressColumn& column) {
    const auto limit_search_to_digits = [&settings = column.settings](Edit&) {
        if (check_common_alpha_charset(settings)) return;
        settings.market.search_low_char = '0';
        settings.market.search_high_char = '9';
    };
    return {.label = "Message CharSet",
            .help = "MSGCHARS.HLP",
            .editor = computed_choice(column.record.charset_slot,
                                      [column] { return charset_slot_names(column.settings); }),
            .after_edit = limit_search_to_digits};
}

// Beside ASCII a pager has either Thai or ideographs, as its character ROM decides.
Field alpha_format_field(const AddressColumn& column) {
    const auto fit_to_rom = [column](Edit&) {
        AlphaFormat& format = column.record.alpha_format;
        if (column.settings.cgrom_kind == CgromKind::Thai) {
            if (format == AlphaFormat::Ideo) format = AlphaFormat::Thai;
        } else if (format == AlphaFormat::Thai) {
            format = AlphaFormat::Ascii;
        }
    };
    return {.label = "Alpha Format",
            .help = "ALPHVECT.HLP",
            .editor = choice_once_set(column.record.alpha_format, ALPHA_FORMAT_CHOICES),
            .after_edit = fit_to_rom};
}

Field priority_field(const AddressColumn& column) {
    FieldEditor editor = yes_no(column.record.priority);
    // The cursor can reach this field of address 2 sideways, without visiting the address.
    if (column.index == 1) {
        editor.edit = [column, edit = editor.edit](Ui& ui, Position at) {
            const AddressTable& table = column.settings.address_table;
            if (classify_record(table, column.index) == AddressClass::Invalid) {
                show_message(ui, MessageCode::InvalidAddress);
            }
            return edit(ui, at);
        };
    }
    return {.label = "Priority", .help = "PRIORITY.HLP", .editor = editor};
}

Field history_field(const AddressColumn& column) {
    const auto retain_better_maildrop = [column](Edit& edit) {
        if (column.record.history == YesNo::Yes && column.before(edit).history != YesNo::Yes) {
            column.settings.features.retain_better_maildrop = true;
        }
    };
    return {.label = "History",
            .help = "HISTORY.HLP",
            .editor = yes_no(column.record.history),
            .after_edit = retain_better_maildrop};
}

Field frame_field(const AddressColumn& column) {
    Field field = digits_field("Frame", "FRAME.HLP", column.record.frame, FRAME_DIGITS);
    field.after_edit = [column](Edit&) {
        column.record.frame = zero_pad_to_width(column.record.frame, FRAME_DIGITS);
        check_address_frame(column);
    };
    return field;
}

Field battery_cycle_field(const AddressColumn& column) {
    Field field = digits_field("Battery Cycle", "COLLAPSE.HLP", column.record.battery_cycle, 1);
    field.after_edit = [column](Edit&) { check_battery_cycle(column); };
    return field;
}

bool switches_scrambling_off(std::string_view keys) {
    return keys == "xxxxxx" || keys == "XXXXXX";
}

// Keys that came out of a pager are never shown.
std::string scramble_keys_text(const AddressColumn& column) {
    const AddressRecord& record = column.record;
    if (column.index > 0 && record.priority == YesNo::NotSet) return "";
    if (!record.changed) return "******";
    const std::string& keys = record.scramble_keys;
    return switches_scrambling_off(keys) || keys == "000000" ? "XXXXXX" : keys;
}

Field scramble_keys_field(const AddressColumn& column) {
    constexpr std::string_view HELP = "SCRAMKEY.HLP";
    const auto edit_keys = [&record = column.record, help = HELP](Ui& ui, Position at) {
        const TextField field{.at = at,
                              .width = SCRAMBLE_KEY_DIGITS,
                              .allowed = SCRAMBLE_KEY_CHARS,
                              .zero_fill = true,
                              .concealed = !record.changed};
        const FieldResult result = edit_address_text(ui, field, help, record.scramble_keys);
        record.changed = record.changed || result.changed;
        return result.key;
    };
    const auto refuse_stray_x = [column](Edit& edit) {
        const std::string& keys = column.record.scramble_keys;
        edit.stay = !switches_scrambling_off(keys) && keys.find_first_of("xX") != std::string::npos;
        if (edit.stay) show_message(column.ui, MessageCode::InvalidScrambleKeys);
    };
    return {.label = "Scrambling Keys",
            .help = HELP,
            .editor = {[column] { return scramble_keys_text(column); }, edit_keys},
            .prompt = "Enter HEX - Valid Range: 00 - FFFFFF",
            .hint = "Enter xxxxxx to disable Scramble Keys",
            .after_edit = refuse_stray_x};
}

// The pager's codes for the two widths, and their places in the lists.
constexpr int NARROW_LINE = 15;
constexpr int NARROW_LINE_NON_ASCII = 14;
constexpr int WIDE_LINE = 20;
enum LineWidthChoice { Narrow, Wide, NoWidth };

int get_line_width_choice(const AddressRecord& record) {
    if (record.line_width == 0) return NoWidth;
    return record.line_width == NARROW_LINE || record.line_width == NARROW_LINE_NON_ASCII ? Narrow
                                                                                          : Wide;
}

int map_choice_to_line_width(int choice, AlphaFormat format) {
    if (choice == NoWidth) return 0;
    if (choice == Wide) return WIDE_LINE;
    return format == AlphaFormat::Ideo || format == AlphaFormat::Thai ? NARROW_LINE_NON_ASCII
                                                                      : NARROW_LINE;
}

ChoiceList line_width_choices(const AddressColumn& column) {
    const AlphaFormat format = column.record.alpha_format;
    if (format == AlphaFormat::Ideo) return LINE_WIDTH_IDEO_CHOICES;
    if (format == AlphaFormat::Thai && column.settings.cgrom_kind == CgromKind::Thai) {
        return LINE_WIDTH_THAI_CHOICES;
    }
    return LINE_WIDTH_ASCII_CHOICES;
}

Field line_width_field(const AddressColumn& column) {
    const auto text = [column] {
        return choice_text(line_width_choices(column), get_line_width_choice(column.record));
    };
    const auto edit = [column](Ui& ui, Position at) {
        // A width that is not set stays so until Space sets one.
        int index = get_line_width_choice(column.record);
        const KeyCode key = cycle_choice(ui, at, line_width_choices(column), index);
        column.record.line_width = map_choice_to_line_width(index, column.record.alpha_format);
        return key;
    };
    return {.label = "Line Width", .help = "LINEWDTH.HLP", .editor = {text, edit}};
}

}  // namespace

Field address_field(const AddressColumn& column, AddressRow row) {
    switch (row) {
        case AddressRow::DecimalAddress:
            return decimal_address_field(column);
        case AddressRow::CharacterSet:
            return is_international(column.settings.pager_type) ? message_charset_field(column)
                                                                : alpha_format_field(column);
        case AddressRow::Priority:
            return priority_field(column);
        case AddressRow::Topics:
            return topics_field(column);
        case AddressRow::MessageType:
            return message_type_field(column);
        case AddressRow::History:
            return history_field(column);
        case AddressRow::AddressType:
            return {.label = "Address Type",
                    .help = "ADD_TYPE.HLP",
                    .editor = choice_once_set(column.record.address_type, ADDRESS_TYPE_CHOICES)};
        case AddressRow::Frame:
            return frame_field(column);
        case AddressRow::BatteryCycle:
            return battery_cycle_field(column);
        case AddressRow::AlphaOta:
            return {.label = "Alpha OTA",
                    .help = "ALPHAOTA.HLP",
                    .editor = yes_no(column.record.alpha_ota)};
        case AddressRow::ScramblingKeys:
            return scramble_keys_field(column);
        case AddressRow::LineWidth:
            break;
    }
    return line_width_field(column);
}

FieldResult edit_address_text(Ui& ui, const TextField& field, std::string_view help,
                              std::string& text) {
    FieldResult result = edit_text_field(ui, field, text);
    if (result.key == KEY_F1) {
        show_help_topic(ui, help);
        result.key = KEY_SPACE;
    }
    return result;
}

FieldEditor computed_choice(int& value, std::function<std::vector<std::string>()> entries) {
    const auto with_list = [entries = std::move(entries)](auto use) {
        const std::vector<std::string> texts = entries();
        return use(std::vector<std::string_view>(texts.begin(), texts.end()));
    };
    return {
        [&value, with_list] {
            return with_list([&](ChoiceList list) { return choice_text(list, value); });
        },
        [&value, with_list](Ui& ui, Position at) {
            return with_list([&](ChoiceList list) { return cycle_choice(ui, at, list, value); });
        }};
}

}  // namespace tq83rd
