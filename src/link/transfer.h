#pragma once

#include "codeplug/settings.h"
#include "common/message_code.h"
#include "ui/ui.h"

// Both transfers show whatever goes wrong themselves, once. Callers act on the result and never
// show it.
namespace tq83rd {

// Loads the attached pager's configuration, or the defaults of its type when it is unprogrammed,
// and gives None. A cancelled or wrong password gives WrongPassword and leaves the settings alone;
// any other failure unloads them.
[[nodiscard]] MessageCode read_pager(Ui& ui, Settings& settings);

// Writes the configuration to the attached pager. Gives None only when the pager took all of it;
// the settings then show what it was given. After a failure, a refusal or a declined warning they
// are as they were.
[[nodiscard]] MessageCode program_pager(Ui& ui, Settings& settings);

}  // namespace tq83rd
