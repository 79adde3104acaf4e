#pragma once

// The Program, Save and Print menus that follow the edit screens. Each stays open after its action,
// whatever came of it, and returns the key that left it: Esc, F7, F8, F10, PgUp or PgDn.

#include "editors/edit_context.h"

namespace tq83rd {

KeyCode run_program_menu(EditContext& context);
KeyCode run_save_menu(EditContext& context);
KeyCode run_print_menu(EditContext& context);

}  // namespace tq83rd
