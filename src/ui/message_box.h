#pragma once

#include <cstdint>

#include "common/message_code.h"
#include "ui/ui.h"

namespace tq83rd {

// Shows the message in a centred box, beeps, and returns the key that closed it. For
// MessageCode::None it shows nothing and returns 0.
KeyCode show_message(Ui& ui, MessageCode code);

// Whether the message was answered with F2, or with Y.
[[nodiscard]] bool confirm(Ui& ui, MessageCode code);
[[nodiscard]] bool ask_yes_no(Ui& ui, MessageCode code);

// The messages that quote a value. show_message gives WrongPassword without a count, and
// InvalidSearchCharacter with the range 32 to 94.
KeyCode show_wrong_password(Ui& ui, int tries_left);
// The frequency is in units of 100 Hz.
KeyCode show_address1_information(Ui& ui, std::uint32_t frequency, char battery_cycle, int frame);
KeyCode show_page_count(Ui& ui, int count);
KeyCode show_topic_count_too_large(Ui& ui, int free_topics);
KeyCode show_invalid_search_character(Ui& ui, bool digits_only);
// Unless the topics fit beside that size, it also says that they have to be reduced.
KeyCode show_personal_memory_too_large(Ui& ui, std::string_view largest_size, bool topics_fit);

[[nodiscard]] MessageCode map_serial_error(SerialError error);

}  // namespace tq83rd
