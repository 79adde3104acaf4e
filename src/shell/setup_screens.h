#pragma once

#include "ui/ui.h"

namespace tq83rd {

// The Setup menu with its communication and colour screens. Changes to ui.config take effect at
// once; F8 writes them to the configuration file, and Esc takes back those made since the screen
// was entered or last saved.
void run_setup_menu(Ui& ui);

}  // namespace tq83rd
