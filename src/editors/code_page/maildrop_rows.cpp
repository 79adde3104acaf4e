// The topics row and the message type row. Each pager type has its own pair, and within a pair
// either row corrects the other.

#include <algorithm>

#include "codeplug/address_rules.h"
#include "codeplug/topic_budget.h"
#include "codeplug/topic_pool.h"
#include "common/text.h"
#include "editors/code_page/rows.h"
#include "editors/code_page/topic_popups.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr std::string_view TOPICS_LABEL = "No. of Topics";
constexpr std::string_view MESSAGE_TYPE_LABEL = "Message Type";
constexpr std::string_view MESSAGE_TYPE_MENU_CHOICES[] = {"Personal    ", "Maildrop(MD)",
                                                          "Personal&MD ", "Disabled    "};

// A maildrop is sent to a group and keeps its history; a personal address does neither.
void follow_message_type(AddressRecord& record) {
    const bool is_maildrop = receives_maildrop(record);
    record.history = is_maildrop ? YesNo::Yes : YesNo::No;
    record.address_type = is_maildrop ? AddressType::Group : AddressType::Individual;
}

void apply_maildrop_defaults_but_for_address_type(const AddressColumn& column) {
    const AddressType address_type = column.record.address_type;
    apply_maildrop_defaults(column.settings, column.index);
    column.record.address_type = address_type;
}

// Types '0' and '5'.
void apply_message_type_rule(const AddressColumn& column, bool changed) {
    AddressRecord& record = column.record;
    if (changed) follow_message_type(record);
    if (changed && receives_maildrop(record))
        column.settings.features.retain_better_maildrop = true;
    if (record.message_type == MESSAGE_TYPE_PERSONAL) record.history = YesNo::No;
}

// Both lists of four message types have the two that receive maildrops in the middle, and an
// address with topics is offered only those.
KeyCode cycle_message_type(Ui& ui, Position at, ChoiceList list, bool has_topics, int& index) {
    if (!has_topics) return cycle_choice(ui, at, list, index);
    int offered = index == MESSAGE_TYPE_BOTH ? 1 : 0;
    const KeyCode key = cycle_choice(ui, at, list.subspan(MESSAGE_TYPE_MAILDROP, 2), offered);
    index = MESSAGE_TYPE_MAILDROP + offered;
    return key;
}

FieldEditor with_mode_set(AddressRecord& record, FieldEditor editor) {
    editor.edit = [&record, edit = editor.edit](Ui& ui, Position at) {
        if (record.topics_mode == TOPICS_NOT_SET) record.topics_mode = TOPICS_NONE;
        return edit(ui, at);
    };
    return editor;
}

// Type '0'

void apply_receive_all_rule(const AddressColumn& column, const Edit& edit) {
    AddressRecord& record = column.record;
    const bool switched_on = record.topics_mode == TOPICS_RECEIVE_ALL &&
                             column.before(edit).topics_mode != TOPICS_RECEIVE_ALL;
    if (switched_on && !ask_yes_no(column.ui, MessageCode::AskDeleteTopics)) {
        record.topics_mode = TOPICS_NONE;
    }
    if (record.topics_mode == TOPICS_RECEIVE_ALL) {
        delete_all_topics(column.settings, column.index);
        apply_maildrop_defaults_but_for_address_type(column);
    } else {
        record.topic_count = listed_topic_count(column.settings, column.index);
    }
}

Field receive_all_field(const AddressColumn& column) {
    return {
        .label = "Receive All",
        .help = "RXALL.HLP",
        .editor = with_mode_set(column.record, choice(column.record.topics_mode, YES_NO_CHOICES)),
        .after_edit = [column](Edit& edit) { apply_receive_all_rule(column, edit); }};
}

// The keys that, on leaving an address that is not SUPER, take its topics away.
bool key_drops_topics(KeyCode key, int index) {
    const int page = index / ADDRESSES_PER_PAGE;
    const int place = index % ADDRESSES_PER_PAGE;
    const bool is_rightmost = place == ADDRESSES_PER_PAGE - 1;
    if (key == KEY_LEFT) return place > 0 && index != ADDRESS_COUNT - 1;
    if (key == KEY_RIGHT) return !is_rightmost || page == 0 || index == ADDRESS_COUNT - 1;
    return key == KEY_UP || key == KEY_DOWN;
}

Field maildrop_field(const AddressColumn& column) {
    int& message_type = column.record.message_type;
    const auto text = [&message_type] { return choice_text(MAILDROP_CHOICES, message_type); };
    const auto cycle = [&message_type](Ui& ui, Position at) {
        if (message_type == MESSAGE_TYPE_NOT_SET) message_type = MESSAGE_TYPE_PERSONAL;
        return cycle_choice(ui, at, MAILDROP_CHOICES, message_type);
    };
    const auto rule = [column, &message_type](Edit& edit) {
        apply_message_type_rule(column, message_type != column.before(edit).message_type);
        if (message_type != MESSAGE_TYPE_SUPER && key_drops_topics(edit.key, column.index)) {
            delete_all_topics(column.settings, column.index);
        }
    };
    return {.label = "Maildrop", .help = "MAIL.HLP", .editor = {text, cycle}, .after_edit = rule};
}

// Type '5'

void store_number_of_topics(const AddressColumn& column, int topics) {
    AddressRecord& record = column.record;
    record.topic_blocks = 0;
    record.topic_blocks = fit_topics_to_blocks(column.ui, column.settings, topics);
    if (record.topic_blocks > 0) apply_maildrop_defaults_but_for_address_type(column);
}

Field number_of_topics_field(const AddressColumn& column) {
    constexpr std::string_view HELP = "NO_OF_TOPICS.HLP";
    const auto digits = [&record = column.record] {
        return format_decimal(record.topic_blocks * TOPICS_PER_BLOCK, TOPIC_RANGE_DIGITS);
    };
    const auto text = [&record = column.record, digits] {
        return record.topics_mode == TOPICS_NOT_SET ? "" : digits();
    };
    const auto edit = [column, digits, help = HELP](Ui& ui, Position at) {
        std::string typed = digits();
        const TextField field{at, TOPIC_RANGE_DIGITS, DECIMAL_DIGIT_CHARS};
        const KeyCode key = edit_address_text(ui, field, help, typed).key;
        store_number_of_topics(column, parse_short(typed));
        return key;
    };
    return {.label = TOPICS_LABEL,
            .help = HELP,
            .editor = {text, edit},
            .prompt = "Enter decimal value."};
}

Field paired_message_type_field(const AddressColumn& column) {
    AddressRecord& record = column.record;
    const auto text = [&record] {
        return choice_text(MESSAGE_TYPE_CHOICES,
                           static_cast<int>(map_message_type_to_choice(record)));
    };
    const auto cycle = [&record](Ui& ui, Position at) {
        const MessageTypeChoice current = map_message_type_to_choice(record);
        int index = current == MessageTypeChoice::NotSet ? 0 : static_cast<int>(current);
        const KeyCode key =
            cycle_message_type(ui, at, MESSAGE_TYPE_CHOICES, record.topic_blocks > 0, index);
        map_choice_to_message_type(record, static_cast<MessageTypeChoice>(index));
        return key;
    };
    const auto rule = [column](Edit& edit) {
        apply_message_type_rule(column, map_message_type_to_choice(column.record) !=
                                            map_message_type_to_choice(column.before(edit)));
    };
    return {.label = MESSAGE_TYPE_LABEL,
            .help = "MESSAGE_TYPE.HLP",
            .editor = {text, cycle},
            .after_edit = rule};
}

// Types '1' and '6'

std::string counted_entry(std::string_view name, int count, std::size_t width) {
    std::string digits = std::to_string(count);
    digits.insert(0, width - std::min(width, digits.size()), ' ');
    return std::string(name) + '(' + digits + ')';
}

std::vector<std::string> topics_mode_names(const AddressColumn& column) {
    const AddressRecord& record = column.record;
    const std::string none = "None       ";
    if (column.settings.pager_type == PagerType::Type1) {
        return {none, counted_entry("Select", record.topic_count, 3), "All        "};
    }
    const int listed = record.topics_mode == TOPICS_SELECT ? record.topic_count : 0;
    const int blocks = record.topics_mode == TOPICS_RANGE ? record.topic_blocks : 0;
    return {none, counted_entry("Select", listed, 3),
            counted_entry("Range", blocks * TOPICS_PER_BLOCK, TOPIC_RANGE_DIGITS)};
}

void make_maildrop_if_it_has_topics(AddressRecord& record) {
    if (record.topics_mode == TOPICS_NONE || receives_maildrop(record)) return;
    map_choice_to_message_type(record, MessageTypeChoice::Maildrop);
    follow_message_type(record);
}

// Stepping away from Select either deletes the list or is undone.
void confirm_loss_of_list(const AddressColumn& column) {
    AddressRecord& record = column.record;
    if (record.topics_mode == TOPICS_SELECT || record.topic_count == 0) return;
    if (ask_yes_no(column.ui, MessageCode::AskDeleteTopics)) {
        delete_all_topics(column.settings, column.index);
    } else {
        record.topics_mode = TOPICS_SELECT;
    }
}

void confirm_loss_of_range(const AddressColumn& column) {
    AddressRecord& record = column.record;
    if (record.topics_mode == TOPICS_RANGE || record.topic_blocks == 0) return;
    if (ask_yes_no(column.ui, MessageCode::AskDeleteTopics)) {
        record.topic_blocks = 0;
    } else {
        record.topics_mode = TOPICS_RANGE;
    }
}

void set_type6_topics_mode(const AddressColumn& column, int mode) {
    AddressRecord& record = column.record;
    record.topics_mode = mode;
    record.topic_blocks = mode == TOPICS_RANGE ? std::max(record.topic_blocks, 1) : 0;
    record.topics_enabled = mode == TOPICS_SELECT;
    update_topics_flag(column.settings);
}

bool fits_as_maildrop(Settings settings, int index) {
    settings.address_table[index].message_type = MESSAGE_TYPE_MAILDROP;
    return get_free_topic_memory(settings) >= 0;
}

void apply_type6_topics_rule(const AddressColumn& column) {
    confirm_loss_of_list(column);
    confirm_loss_of_range(column);
    set_type6_topics_mode(column, column.record.topics_mode);
    if (!fits_as_maildrop(column.settings, column.index)) {
        show_message(column.ui, MessageCode::TopicMemoryInsufficient);
        // A list is deleted only when the user has agreed to it.
        if (column.record.topic_count == 0) set_type6_topics_mode(column, TOPICS_NONE);
    }
    make_maildrop_if_it_has_topics(column.record);
}

void apply_type1_topics_rule(const AddressColumn& column) {
    make_maildrop_if_it_has_topics(column.record);
    confirm_loss_of_list(column);
}

Field topics_mode_field(const AddressColumn& column, std::string_view help,
                        void (*rule)(const AddressColumn&)) {
    const auto names = [column] { return topics_mode_names(column); };
    return {
        .label = TOPICS_LABEL,
        .help = help,
        .editor = with_mode_set(column.record, computed_choice(column.record.topics_mode, names)),
        .after_edit = [column, rule](Edit&) { rule(column); }};
}

Field menu_message_type_field(const AddressColumn& column, std::string_view help) {
    AddressRecord& record = column.record;
    const auto text = [&record] {
        return choice_text(MESSAGE_TYPE_MENU_CHOICES, record.message_type);
    };
    const auto cycle = [&record](Ui& ui, Position at) {
        return cycle_message_type(ui, at, MESSAGE_TYPE_MENU_CHOICES,
                                  record.topics_mode != TOPICS_NONE, record.message_type);
    };
    const auto rule = [column, &record](Edit& edit) {
        if (record.message_type != column.before(edit).message_type) follow_message_type(record);
        update_maildrop_flag(record);
    };
    return {.label = MESSAGE_TYPE_LABEL, .help = help, .editor = {text, cycle}, .after_edit = rule};
}

}  // namespace

Field topics_field(const AddressColumn& column) {
    switch (column.settings.pager_type) {
        case PagerType::Type1:
            return topics_mode_field(column, "NO_OF_TOPICS_PX.HLP", apply_type1_topics_rule);
        case PagerType::Type5:
            return number_of_topics_field(column);
        case PagerType::Type6:
            return topics_mode_field(column, "NO_OF_TOPICS_KZ.HLP", apply_type6_topics_rule);
        default:
            return receive_all_field(column);
    }
}

Field message_type_field(const AddressColumn& column) {
    switch (column.settings.pager_type) {
        case PagerType::Type1:
            return menu_message_type_field(column, "MESSAGE_TYPE_PX.HLP");
        case PagerType::Type5:
            return paired_message_type_field(column);
        case PagerType::Type6:
            return menu_message_type_field(column, "MESSAGE_TYPE_KZ.HLP");
        default:
            return maildrop_field(column);
    }
}

void update_maildrop_flag(AddressRecord& record) {
    record.maildrop = record.message_type == MESSAGE_TYPE_MAILDROP ||
                      record.message_type == MESSAGE_TYPE_DISABLED;
}

}  // namespace tq83rd
