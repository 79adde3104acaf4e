#pragma once

#include "codeplug/settings.h"
#include "ui/ui.h"

namespace tq83rd {

// Edits the values that are tuned to one particular pager. A confirmed F2 keeps them and programs
// the pager with the whole configuration; Esc and F10 drop them.
void edit_hardware_tuned_screen(Ui& ui, Settings& settings);

}  // namespace tq83rd
