#pragma once

#include "common/message_code.h"
#include "ui/ui.h"

namespace tq83rd {

// Puts the attached pager in test mode and sends it the commands that the user picks, until the
// user leaves. Returns at once, with the failure shown, when the pager does not enter test mode;
// the screen is then as it was.
[[nodiscard]] MessageCode run_test_mode(Ui& ui);

}  // namespace tq83rd
