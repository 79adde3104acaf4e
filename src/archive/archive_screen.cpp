#include "archive/archive_screen.h"

#include "archive/archive_directory.h"
#include "ui/fields.h"
#include "ui/frame.h"

namespace tq83rd {

void draw_archive_file_screen(Ui& ui, std::string_view tag, std::initializer_list<Label> captions,
                              std::string_view archive_path) {
    draw_screen_frame(ui, tag, captions);
    ui.put_labels({{{7, 5}, "Directory :"}, {{7, 18}, archive_path}, {{9, 5}, "File Name :"}});
}

void clear_archive_prompt(Ui& ui) {
    ui.screen.clear_window({PROMPT_AT.row, PROMPT_AT.column, PROMPT_AT.row + 1, 78},
                           ui.attribute(Style::Help));
}

KeyCode edit_archive_name(Ui& ui, std::string& name) {
    return edit_text_field(ui, {.at = ARCHIVE_NAME_AT, .width = ARCHIVE_NAME_LENGTH}, name).key;
}

}  // namespace tq83rd
