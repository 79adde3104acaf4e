#pragma once

#include "setup/install_settings.h"
#include "ui/ui.h"

namespace tq83rd {

// True when the user asks to install, with a drive and paths that can work; false after Esc.
[[nodiscard]] bool edit_install_form(Ui& ui, InstallSettings& settings);

}  // namespace tq83rd
