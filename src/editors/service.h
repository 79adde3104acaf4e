#pragma once

#include "codeplug/settings.h"
#include "ui/ui.h"

namespace tq83rd {

// Runs the Service menu until the user leaves it. Only Adjust Hardware Tuned touches the settings.
void run_service_menu(Ui& ui, Settings& settings);

}  // namespace tq83rd
