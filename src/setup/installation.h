#pragma once

#include "setup/install_settings.h"
#include "ui/ui.h"

namespace tq83rd {

// Creates the directories, writes the configuration file and copies the diskette, reporting in
// plain text. True only when all of it was done.
[[nodiscard]] bool install_package(Ui& ui, const InstallSettings& settings);

}  // namespace tq83rd
