#pragma once

#include "codeplug/settings.h"
#include "ui/ui.h"

namespace tq83rd {

inline constexpr int TOPIC_RANGE_DIGITS = 4;

// The "SuperMaildrop Topics" pop-up, for the list of one address. Esc undoes the whole visit.
void edit_maildrop_topics(Ui& ui, Settings& settings, int index);

// Type '6': the pop-up for the number of topics that a Range address keeps.
void edit_topics_range(Ui& ui, Settings& settings, int index);

// The blocks that a number of topics comes to in the memory now free. When the number has to be cut
// or rounded, the user is told.
[[nodiscard]] int fit_topics_to_blocks(Ui& ui, const Settings& settings, int topics);

}  // namespace tq83rd
