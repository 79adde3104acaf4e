#pragma once

#include "platform/machine.h"

namespace tq83rd {

// The whole of SETUP. The exit code is 0 after a complete installation, and 1 otherwise.
[[nodiscard]] int run_installer(Machine& machine);

}  // namespace tq83rd
