#pragma once

#include <string_view>

#include "platform/disks.h"

namespace tq83rd {

// An empty path is the working directory. An empty root directory counts as missing, since it
// has no "." entry to be found by.
[[nodiscard]] bool check_directory_exists(Disks& disks, std::string_view path);

}  // namespace tq83rd
