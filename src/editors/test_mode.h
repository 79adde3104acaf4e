#pragma once

#include "ui/ui.h"

namespace tq83rd {

// Puts the attached pager in test mode and sends it the commands that the user picks, until the
// user leaves. Returns at once, with the failure shown, when the pager does not enter test mode.
void run_test_mode(Ui& ui);

}  // namespace tq83rd
