#pragma once

#include "ui/ui.h"

namespace tq83rd {

struct PageLayout {
    bool date_header = false;
    bool form_feed_before = false;
    bool form_feed_after = false;
};

enum class PrintResult {
    Printed,
    Stopped,  // by Esc, or because the parallel printer was not ready
    Failed,   // the port did not open or the printer refused a byte
};

// Sends the work area of the screen to the configured printer, and shows what went wrong.
[[nodiscard]] PrintResult print_screen(Ui& ui, const PageLayout& layout);

}  // namespace tq83rd
