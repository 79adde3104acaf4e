#pragma once

// Storing the loaded configuration in the archive directory and getting it back. Both operations
// show their own messages and leave the screen as they found it.

#include <string_view>

#include "codeplug/settings.h"
#include "ui/ui.h"

namespace tq83rd {

// Runs the Save screen. True when a file was written; false when the user left without one, or
// when two addresses are alike.
bool save_configuration(Ui& ui, std::string_view archive_path, Settings& settings);

// Runs the Retrieve screen. True when a stored or a default configuration has been loaded;
// otherwise the settings are untouched.
[[nodiscard]] bool retrieve_configuration(Ui& ui, std::string_view archive_path,
                                          Settings& settings);

}  // namespace tq83rd
