#pragma once

#include "ui/ui.h"

namespace tq83rd {

// Runs until the user leaves the program. The loaded configuration lives here.
void run_main_menu(Ui& ui);

}  // namespace tq83rd
