#pragma once

#include <functional>

#include "platform/machine.h"

namespace tq83rd {

// Runs the program on the terminal and the devices of the machine directory, gives the terminal
// back, and returns the program's exit code. The code is 1 when there is no terminal, which is
// said on standard error, or when the terminal went away or the program was told to end.
[[nodiscard]] int run_on_linux(const std::function<int(Machine&)>& program);

}  // namespace tq83rd
