#pragma once

// On types '5' and '6', ranges of topics are kept in the memory that personal messages leave over.

#include "codeplug/settings.h"
#include "common/message_code.h"

namespace tq83rd {

inline constexpr int TOPICS_PER_BLOCK = 16;

// How many more topics fit, in whole blocks; negative when the memory is overdrawn.
[[nodiscard]] int get_free_topic_memory(const Settings& settings);

// For a type '6' configuration that has just been loaded: when the memory is overdrawn, cuts every
// range to one block and returns the warning to show.
[[nodiscard]] MessageCode check_topic_memory(Settings& settings);

// Brings any_address_topics_enabled up to date.
void update_topics_flag(Settings& settings);

}  // namespace tq83rd
