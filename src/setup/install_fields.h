#pragma once

#include <string>

#include "ui/fields.h"

// The installer's field editors. Each returns the key that ended it.
namespace tq83rd {

// Everything typed is stored in upper case.
struct InstallTextField {
    Position at;
    std::size_t width = 0;
    std::string_view allowed;  // when empty: every character, control characters included
    bool visible = true;       // otherwise each character shows as '.'
};

void show_install_text_field(Ui& ui, const InstallTextField& field, std::string_view text,
                             Style style = Style::Text);
// Typing overwrites. The text comes back without trailing blanks.
KeyCode edit_install_text_field(Ui& ui, const InstallTextField& field, std::string& text);

// Takes one key; Space steps to the next entry.
KeyCode cycle_install_choice(Ui& ui, Position at, ChoiceList list, int& index);

}  // namespace tq83rd
