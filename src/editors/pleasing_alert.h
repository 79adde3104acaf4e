#pragma once

#include "codeplug/settings.h"
#include "ui/ui.h"

namespace tq83rd {

// The pop-up in which the tune is composed and played on the PC's speaker. Closing it with Esc
// leaves the notes as they were.
void edit_pleasing_alert_notes(Ui& ui, AlertNotes& notes);

}  // namespace tq83rd
