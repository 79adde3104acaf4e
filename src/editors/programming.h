#pragma once

#include "editors/edit_context.h"

namespace tq83rd {

// Programs the attached pager unless an address is invalid or repeated.
void validate_and_program_pager(EditContext& context);

// Programs the attached pager. In sequential mode the addresses are checked first, and they and
// the inventory number move on to the next pager's only when this one was programmed.
void program_pager(EditContext& context);

// Moves on to the next pager of a sequential run without programming this one.
void skip_to_next_pager(EditContext& context);

}  // namespace tq83rd
