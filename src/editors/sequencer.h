#pragma once

#include "editors/edit_context.h"

namespace tq83rd {

// Opens one edit screen after another, from Misc Info on, until the user returns to the main menu.
void run_update_screens(EditContext& context);

}  // namespace tq83rd
