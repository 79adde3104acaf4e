/*
 * Edits the installer's text fields and choice lists in place, one key at a time. The text editor
 * redraws the field, reads a key and passes it to apply_key() until that refuses one, which then
 * goes back to the caller to act on. Changes stay in the caller's variable whichever key ends the
 * field.
 */
#include "setup/install_fields.h"

#include <algorithm>

#include "common/text.h"

namespace tq83rd {
namespace {

bool always_ends_field(KeyCode key) {
    return key == KEY_TAB || key == KEY_ENTER || key == KEY_ESC || key == KEY_CTRL_BREAK ||
           is_extended_key(key);
}

// False when the key ends the field instead.
bool apply_key(Ui& ui, const InstallTextField& field, KeyCode key, std::string& text,
               std::size_t& cursor) {
    // The cursor may stand beyond the text, where erase() would throw; at the very end it removes
    // nothing.
    const auto erase_at_cursor = [&] { text.erase(std::min(cursor, text.size()), 1); };
    // Stops on the last column, so further typing there replaces the last character. The width
    // must be at least 1.
    const auto advance = [&] { cursor = std::min(cursor + 1, field.width - 1); };
    const auto character = static_cast<char>(key);

    if (key == KEY_LEFT || key == KEY_BACKSPACE) {
        if (cursor == 0) return true;
        --cursor;
        if (key == KEY_BACKSPACE) erase_at_cursor();
    } else if (key == KEY_DEL) {
        erase_at_cursor();
    } else if (key == KEY_RIGHT) {
        // The order of these tests matters. The editing keys come before the keys that end a
        // field, and those come before the allowed characters, because an empty allowed list would
        // accept Tab and Enter as text.
        advance();
    } else if (always_ends_field(key)) {  // NOLINT(bugprone-branch-clone): before any typing
        return false;
    } else if (field.allowed.empty() || field.allowed.find(character) != std::string_view::npos) {
        // Fills the gap when the cursor has moved past the end: "AB" with the cursor at 4 and x
        // typed becomes "AB  X".
        text = pad_with_spaces(text, cursor + 1);
        text.replace(cursor, 1, to_upper({&character, 1}));
        advance();
    } else if (is_printable(key)) {
        ui.screen.bell();
    } else {
        return false;
    }
    return true;
}

}  // namespace

void show_install_text_field(Ui& ui, const InstallTextField& field, std::string_view text,
                             Style style) {
    // One dot for each character: the length shows, the content does not.
    const std::string dots(text.size(), '.');
    ui.put(field.at, pad_with_spaces(field.visible ? text : dots, field.width), style);
}

KeyCode edit_install_text_field(Ui& ui, const InstallTextField& field, std::string& text) {
    ui.screen.show_cursor(true);
    std::size_t cursor = 0;
    KeyCode key = 0;
    do {
        show_install_text_field(ui, field, text, Style::Edit);
        ui.screen.set_cursor({field.at.row, field.at.column + static_cast<int>(cursor)});
        key = ui.read_key();
    } while (apply_key(ui, field, key, text, cursor));

    text = trim_trailing_spaces(text);
    show_install_text_field(ui, field, text);
    ui.screen.show_cursor(false);
    return key;
}

// The list must not be empty. A corrected index is stored even if Space is not pressed; with four
// entries, Space steps from 3 back to 0.
KeyCode cycle_install_choice(Ui& ui, Position at, ChoiceList list, int& index) {
    // Fewer ports than when the entry was chosen: start again at the first.
    if (index < 0 || index >= std::ssize(list)) index = 0;
    ui.put(at, list[index], Style::Edit);
    const KeyCode key = ui.read_key();
    if (key == KEY_SPACE) index = (index + 1) % static_cast<int>(list.size());
    ui.put(at, list[index]);
    return key;
}

}  // namespace tq83rd
