#pragma once

#include "editors/edit_context.h"

namespace tq83rd {

// Prints the edit screens one after another, then restores the screen.
void print_configuration_report(EditContext& context);

}  // namespace tq83rd
