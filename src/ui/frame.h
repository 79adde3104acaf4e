#pragma once

#include "common/revision.h"
#include "ui/ui.h"

namespace tq83rd {

constexpr std::string_view PROGRAM_TITLE = "QUARNELL Pager Programming Software";
constexpr std::string_view PRODUCT_FAMILY = "PRODUCT FAMILY 83R (VANT) Orvessa";

// In the prompt pane: the first of two prompt lines, and the line for passing notices.
constexpr Position PROMPT_AT{1, 41};
constexpr Position NOTICE_AT{4, 41};

// Clears the screen and draws the two panes and the work area, which ends in row `bottom`.
void draw_frame_lines(Ui& ui, int bottom);
// Clears the screen and draws the frame, the screen's tag and the captions of its function keys.
void draw_screen_frame(Ui& ui, std::string_view tag, std::initializer_list<Label> captions = {});

void flash_invalid_key(Ui& ui);
void show_revision(Ui& ui);
// What every screen does with a key that it has no use for: F1 opens the help topic, Alt+V shows
// the revision, and any other key is invalid.
void handle_common_key(Ui& ui, KeyCode key, std::string_view help_topic);

}  // namespace tq83rd
