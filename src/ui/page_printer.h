#pragma once

#include <memory>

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

// One print of one or more pages. A parallel printer is taken at the first page and let go when
// the print ends, whichever way, so that its pages arrive as one print and a reader of a FIFO or a
// device sees its end. A serial printer's port is opened for each page.
class PrintJob {
public:
    explicit PrintJob(Ui& ui) : ui_(ui) {}

    // Sends the work area of the screen to the configured printer, and shows what went wrong.
    [[nodiscard]] PrintResult print_screen(const PageLayout& layout);

private:
    Ui& ui_;
    std::unique_ptr<Printer> parallel_;
};

}  // namespace tq83rd
