#pragma once

// On types '5' and '6', personal messages and ranges of topics compete for the same memory.

#include "codeplug/settings.h"
#include "ui/ui.h"

namespace tq83rd {

inline constexpr int LEAST_LARGE_PAGER_MEMORY_CHOICE = 1;  // 10K

// When the topics do not fit, sets the largest Total Personal Memory beside which they do, or else
// the least, and tells the user. Returns whether that has made room for them.
bool lower_personal_memory_to_fit(Ui& ui, Settings& settings);

// True, after telling the user, when not even the least personal memory leaves room for the topics.
[[nodiscard]] bool refuse_excess_topics(Ui& ui, Settings& settings);

}  // namespace tq83rd
