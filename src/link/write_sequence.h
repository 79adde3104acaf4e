#pragma once

#include "codeplug/settings.h"
#include "common/message_code.h"
#include "link/session.h"

namespace tq83rd {

// Writes the encoded image in the way that the pager's type and state call for, then sets its
// clock. The link must have read that pager.
[[nodiscard]] MessageCode write_codeplug(Ui& ui, PagerLink& link, const Settings& settings);

}  // namespace tq83rd
