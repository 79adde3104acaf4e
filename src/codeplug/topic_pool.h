#pragma once

// The topic lists in Settings::topic_pool. `index` names an address record and `position` a topic
// of its list; both count from 0. Nothing is cached: every answer comes from the counts and bytes.

#include <vector>

#include "codeplug/settings.h"
#include "common/message_code.h"

namespace tq83rd {

inline constexpr int HIGHEST_TOPIC = 16'382;

// The longest list of one address. Except on type '6', one more would be stored as "all topics".
[[nodiscard]] int max_topics_per_address(PagerType type);

// How many topics the address has in the pool: none when its count means "all topics".
[[nodiscard]] int listed_topic_count(const Settings& settings, int index);

[[nodiscard]] std::vector<int> load_topic_list(const Settings& settings, int index);

[[nodiscard]] int used_topic_bytes(const Settings& settings);

// Negative when the capacity has been lowered below what is in use.
[[nodiscard]] int free_topic_bytes(const Settings& settings);

// Replaces the topic at `position`, or appends one when that lies past the end of the list.
// Zero, and a topic that is in the list already, change nothing and are no error.
[[nodiscard]] MessageCode store_topic(Settings& settings, int index, int position, int topic);

// A position past the end of the list changes nothing.
void delete_topic(Settings& settings, int index, int position);

// An address that receives all topics has no list, and goes on receiving them.
void delete_all_topics(Settings& settings, int index);

// Lowers counts that name more topics than the pool's capacity holds, as a damaged image can.
void cut_topic_counts_to_pool(Settings& settings);

}  // namespace tq83rd
