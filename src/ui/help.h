#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace tq83rd {

constexpr std::string_view HELP_FILE_NAME = "TQ83RD.HLP";

// The lines between the key's ".INDEX" line and the next one.
[[nodiscard]] std::optional<std::vector<std::string>> find_help_topic(std::string_view help_file,
                                                                      std::string_view key);

// Shows the topic until the user leaves it, then restores screen and cursor.
void show_help_topic(Ui& ui, std::string_view key);

}  // namespace tq83rd
