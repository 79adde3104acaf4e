#pragma once

#include <string>

#include "ui/choices.h"
#include "ui/ui.h"

// The field editors. Each takes keys until one arrives that it has no use for, and returns it.
namespace tq83rd {

constexpr std::string_view PASSWORD_CHARS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
constexpr std::string_view DECIMAL_DIGIT_CHARS = "0123456789";
constexpr std::string_view HEX_DIGIT_CHARS = "0123456789ABCDEFabcdef";
constexpr std::string_view SCRAMBLE_KEY_CHARS = "xX0123456789ABCDEFabcdef";
constexpr std::string_view GREETING_CHARS =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";
// Any printable character. Unlike GREETING_CHARS, a control character does not end the field.
constexpr std::string_view ANY_CHARS;

struct TextField {
    Position at;
    int width = 0;
    std::string_view allowed = ANY_CHARS;
    bool upper = true;
    bool visible = true;    // otherwise each typed character shows as '.'
    bool edit_keys = true;  // Backspace and Del
    // For scrambling keys: deleting fills up with '0', and when `concealed` too, "******" stands
    // in for the text until the first change.
    bool zero_fill = false;
    bool concealed = false;
};

struct FieldResult {
    KeyCode key = 0;
    bool changed = false;  // something was typed or deleted
};

// Typing overwrites. The text comes back cut to the width and without trailing blanks.
FieldResult edit_text_field(Ui& ui, const TextField& field, std::string& text);
// For new passwords: shows one dot per character and nothing of the rest of the field. The first
// key that edits empties it, so that text taken up again is replaced rather than typed over.
KeyCode edit_text_field_masked(Ui& ui, const TextField& field, std::string& text);

// Takes one key. Space steps forward and Alt+B back, and both are returned as Space. An index
// outside the list shows as blanks and is kept until a step: Space goes to the first entry and
// Alt+B to the last.
KeyCode cycle_choice(Ui& ui, Position at, ChoiceList list, int& index);

// Three digits, a point and four digits.
KeyCode edit_frequency_field(Ui& ui, Position at, std::string& text);

struct Entry {
    KeyCode key = 0;
    std::string text;  // upper case, padded to ten characters
};

// Full-screen prompts. They leave their screen up: a caller that wants its own back holds a
// SavedArea. The inventory number, unless blank, tells the user which pager is asking.
[[nodiscard]] Entry enter_password(Ui& ui, std::string_view inventory = {});
[[nodiscard]] Entry enter_serial_number(Ui& ui);

}  // namespace tq83rd
