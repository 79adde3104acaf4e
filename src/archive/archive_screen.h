#pragma once

// What the Save and the Retrieve screen share.

#include <string>

#include "archive/archive_format.h"
#include "ui/ui.h"

namespace tq83rd {

inline constexpr Position ARCHIVE_NAME_AT{9, 18};
inline constexpr int ARCHIVE_COMMENT_TOP = 11;
inline constexpr int ARCHIVE_COMMENT_BOTTOM = ARCHIVE_COMMENT_TOP + ARCHIVE_COMMENT_LINES - 1;

void draw_archive_file_screen(Ui& ui, std::string_view tag, std::initializer_list<Label> captions,
                              std::string_view archive_path);
void clear_archive_prompt(Ui& ui);
[[nodiscard]] KeyCode edit_archive_name(Ui& ui, std::string& name);

}  // namespace tq83rd
