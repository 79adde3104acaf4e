#pragma once

#include "platform/machine.h"

namespace tq83rd {

// TQ83RD from start-up to shut-down. The exit code is 0, or the low byte of the key or message
// code that stopped it.
[[nodiscard]] int run_program(Machine& machine);

}  // namespace tq83rd
