#pragma once

// An edit screen is a table of fields and a few named rules. run_form() is the one loop that
// paints, edits and moves through such a table.
//
// A form refers to the settings it edits, so it is built for one visit of its screen.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codeplug/settings.h"
#include "common/keys.h"
#include "editors/edit_context.h"
#include "ui/fields.h"

namespace tq83rd {

inline constexpr std::string_view SELECT_PROMPT = "Use SPACE Bar to select.";
inline constexpr std::string_view PAGING_HINT = "PgUp & PgDn to other menu.";

// How one value is shown and changed.
struct FieldEditor {
    std::function<std::string()> text;  // may be left out when Form::paint draws the value
    std::function<KeyCode(Ui&, Position)> edit;
};

// Steps through the list, or only through its first `offered` entries. A value among the others
// becomes entry 0 when the cursor arrives; one outside the list is kept until Space changes it.
[[nodiscard]] FieldEditor choice(std::function<int()> get, std::function<void(int)> set,
                                 ChoiceList list, int offered = 0);

template <typename Value>
[[nodiscard]] FieldEditor choice(Value& value, ChoiceList list, int offered = 0) {
    return choice([&value] { return static_cast<int>(value); },
                  [&value](int index) { value = static_cast<Value>(index); }, list, offered);
}

[[nodiscard]] FieldEditor yes_no(bool& value);
[[nodiscard]] FieldEditor yes_no(YesNo& value);  // NotSet becomes No when the cursor arrives

enum class Letters { UpperCase, AsTyped };

[[nodiscard]] FieldEditor text_entry(std::string& value, std::string_view allowed, int width,
                                     Letters letters = Letters::UpperCase);

// Edited as digits without leading zeros, and painted with at least `painted_digits`.
[[nodiscard]] FieldEditor number_entry(int& value, int width, int painted_digits = 1);

// What a field's rule is told when its editor has returned and the value is stored.
struct Edit {
    const Settings& before;  // to see what changed, or to refuse the change
    KeyCode key;
    bool stay = false;  // set to drop the key and edit the field again
};

using Condition = std::function<bool()>;  // left out: always true

struct Field {
    std::string_view label;  // on the value's row
    Position at;
    std::string_view help;
    FieldEditor editor;
    std::string prompt{SELECT_PROMPT};
    std::string_view hint = PAGING_HINT;
    Condition present;   // false: neither painted nor visited
    Condition editable;  // false: painted, but the cursor passes over it
    std::function<void(Edit&)> after_edit;
};

// For a table that is written one column at a time.
[[nodiscard]] std::vector<Field> join(std::vector<Field> first, const std::vector<Field>& second);

enum class Move { Next, Previous, First, Last, Left, Right };

// Fields are named by their index in the table. Every rule may be left out.
struct Form {
    std::vector<Field> fields;
    int label_column = 4;
    int right_label_column = 0;  // for values in the right half of the screen

    // Keys that leave other screens but are invalid on this one.
    std::vector<KeyCode> refused_keys;

    // Paints what the table does not, after the prompt lines and the values.
    std::function<void(int field)> paint;

    // Runs before the first edit, and may choose another field for it.
    std::function<void(int& field)> on_entry;

    // Sees each key first, and returns true when nothing more is to be done with it.
    std::function<bool(KeyCode key, int field)> on_key;

    // Where a move leads; neighbour() by default. When the cursor has to pass over the field it
    // names, it is asked again from there, and when that leads nowhere the cursor stays.
    std::function<int(int field, Move move)> target;
    std::function<void(int field, Move move)> after_move;

    // A guard that refuses shows its own message, and may put the cursor on the field at fault.
    // F9 leaves without asking, so that the defaults can always be reached.
    std::function<bool(int& field)> may_move;
    std::function<bool(KeyCode key, int& field)> may_leave;

    bool has_columns = false;  // Left and Right are moves, not invalid keys
    bool f7_leaves = false;
};

// The plain order of `count` fields, wrapping round at both ends.
[[nodiscard]] int neighbour(int field, Move move, int count);

// Paints the labels and the values into a frame that is already there.
void paint_form(Ui& ui, const Form& form);

// Edits a painted form from its first field on, and returns the key that left it: Esc, F2 to F6,
// F8 to F10, PgUp or PgDn.
KeyCode run_form(const EditContext& context, const Form& form);

}  // namespace tq83rd
