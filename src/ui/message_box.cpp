#include "ui/message_box.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/text.h"
#include "ui/message_table.h"

namespace tq83rd {
namespace {

constexpr std::size_t MESSAGE_LINE_COUNT = 15;

// Allocates nothing, since it also reports that memory has run out.
KeyCode draw_message_box(Ui& ui, std::string_view text, PromptKind prompt = PROMPT_ANY_KEY) {
    std::array<std::string_view, MESSAGE_LINE_COUNT> lines;
    int count = 0;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.at(count++) = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    lines.at(count++) = prompt;

    const std::size_t width = std::ranges::max(lines, {}, &std::string_view::size).size();
    const Rect area = center_box(count, static_cast<int>(width));
    const Popup box(ui.screen, area, ui.attribute(Style::Message));
    for (int i = 0; i < count; ++i) {
        ui.put({area.top + 1 + i, get_centered_column(lines[i].size())}, lines[i], Style::Message);
    }
    ui.screen.bell();
    return ui.read_key();
}

KeyCode show_with_values(Ui& ui, MessageCode code, std::initializer_list<std::string> values) {
    const Message& message = find_message(code);
    std::string text(message.lines);
    for (const std::string& value : values) text.replace(text.find("{}"), 2, value);
    return draw_message_box(ui, text, message.prompt);
}

}  // namespace

KeyCode show_message(Ui& ui, MessageCode code) {
    if (code == MessageCode::None) return 0;
    if (code == MessageCode::TooLittleMemory) return -1;  // the start-up warning has said it all
    const Message& message = find_message(code);
    return draw_message_box(ui, message.lines, message.prompt);
}

bool confirm(Ui& ui, MessageCode code) {
    return show_message(ui, code) == KEY_F2;
}

bool ask_yes_no(Ui& ui, MessageCode code) {
    return is_yes_key(show_message(ui, code));
}

KeyCode show_wrong_password(Ui& ui, int tries_left) {
    constexpr int TRIES_NOT_COUNTED = 8;
    if (tries_left == TRIES_NOT_COUNTED) return show_message(ui, MessageCode::WrongPassword);
    std::string count = std::to_string(tries_left);
    if (count.size() < 2) count.insert(0, " ");
    std::string text(find_message(MessageCode::WrongPassword).lines);
    text.insert(text.find('\n') + 1, "You have " + count + " times left\n");
    return draw_message_box(ui, text);
}

KeyCode show_address1_information(Ui& ui, std::uint32_t frequency, char battery_cycle, int frame) {
    return show_with_values(
        ui, MessageCode::Address1Information,
        {format_decimal(frequency / 10000, 3), format_decimal(frequency % 10000, 4),
         strip_control_chars({&battery_cycle, 1}), std::to_string(frame)});
}

KeyCode show_page_count(Ui& ui, int count) {
    return show_with_values(ui, MessageCode::PageCount, {std::to_string(count)});
}

KeyCode show_topic_count_too_large(Ui& ui, int free_topics) {
    if (free_topics != 0) {
        return show_with_values(ui, MessageCode::TopicCountTooLarge, {std::to_string(free_topics)});
    }
    return draw_message_box(
        ui,
        "ERROR: There are no available topics in this address now. Please reduce\n"
        "the topic numbers in other addresses then you can input value here.\n\n");
}

KeyCode show_invalid_search_character(Ui& ui, bool digits_only) {
    if (!digits_only) return show_message(ui, MessageCode::InvalidSearchCharacter);
    return draw_message_box(ui,
                            "ERROR: The input value should be from 48 to 57.\n"
                            "Please input the valid value.\n\n");
}

KeyCode show_personal_memory_too_large(Ui& ui, std::string_view largest_size, bool topics_fit) {
    std::string size = trim_leading_spaces(trim_trailing_spaces(largest_size));
    if (!topics_fit) size += ".\nThe topics do not fit even then. Please reduce the No. of Topics";
    return show_with_values(ui, MessageCode::PersonalMemoryTooLarge, {size});
}

MessageCode map_serial_error(SerialError error) {
    constexpr std::pair<SerialError, MessageCode> CODES[] = {
        {SerialError::General, MessageCode::SerialGeneralError},
        {SerialError::InvalidPort, MessageCode::SerialInvalidPort},
        {SerialError::InUse, MessageCode::SerialPortInUse},
        {SerialError::NoMemory, MessageCode::SerialOutOfMemory},
        {SerialError::NotInitialized, MessageCode::SerialNotInitialized},
        {SerialError::InvalidArgument, MessageCode::SerialInvalidArgument},
        {SerialError::NoUart, MessageCode::SerialNoUart},
        {SerialError::IllegalBitRate, MessageCode::SerialIllegalBitRate},
        {SerialError::IllegalParity, MessageCode::SerialIllegalParity},
        {SerialError::IllegalDataBits, MessageCode::SerialIllegalDataBits},
        {SerialError::IllegalStopBits, MessageCode::SerialIllegalStopBits},
    };
    for (const auto& [known, code] : CODES) {
        if (known == error) return code;
    }
    return MessageCode::PortOpenFailed;
}

}  // namespace tq83rd
