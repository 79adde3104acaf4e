#pragma once

#include "codeplug/settings.h"
#include "ui/ui.h"

namespace tq83rd {

// What every edit screen works on.
struct EditContext {
    Ui& ui;
    Settings& settings;
    bool sequential_mode = false;  // a run of pagers with consecutive addresses is being programmed
};

}  // namespace tq83rd
