#include "editors/form.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "ui/frame.h"

namespace tq83rd {
namespace {

constexpr Position HINT_AT{PROMPT_AT.row + 1, PROMPT_AT.column};
constexpr std::size_t PROMPT_WIDTH = 38;

constexpr KeyCode LEAVING_KEYS[] = {KEY_ESC, KEY_F2, KEY_F3,  KEY_F4,   KEY_F5,  KEY_F6,
                                    KEY_F8,  KEY_F9, KEY_F10, KEY_PGUP, KEY_PGDN};

bool holds(const Condition& condition) {
    return !condition || condition();
}

bool takes_cursor(const Field& field) {
    return holds(field.present) && holds(field.editable);
}

void paint_values(Ui& ui, const Form& form) {
    for (const Field& field : form.fields) {
        if (field.editor.text && holds(field.present)) ui.put(field.at, field.editor.text());
    }
}

// One visit of a form.
class FormRun {
public:
    FormRun(const EditContext& context, const Form& form)
        : ui_(context.ui), settings_(context.settings), form_(form) {}

    KeyCode run() {
        if (form_.on_entry) {
            paint();
            form_.on_entry(current_);
        }
        for (;;) {
            paint();
            const std::optional<KeyCode> key = edit_field();
            paint();
            if (key && dispatch(*key)) {
                paint_values(ui_, form_);  // the exit rules may have corrected some
                return *key;
            }
        }
    }

private:
    const Field& field() const { return form_.fields[current_]; }

    void paint() {
        ui_.put(PROMPT_AT, pad_with_spaces(field().prompt, PROMPT_WIDTH), Style::Help);
        ui_.put(HINT_AT, pad_with_spaces(field().hint, PROMPT_WIDTH), Style::Help);
        paint_values(ui_, form_);
        if (form_.paint) form_.paint(current_);
    }

    // Gives no key when the field's rule has dropped it.
    std::optional<KeyCode> edit_field() {
        const Settings before = settings_;
        Edit edit{before, field().editor.edit(ui_, field().at)};
        if (field().after_edit) field().after_edit(edit);
        return edit.stay ? std::nullopt : std::optional(edit.key);
    }

    // Returns whether the key leaves the form.
    bool dispatch(KeyCode key) {
        if (form_.on_key && form_.on_key(key, current_)) return false;
        if (leaves(key)) return key == KEY_F9 || !form_.may_leave || form_.may_leave(key, current_);

        if (const std::optional<Move> move = move_of(key)) {
            if (!form_.may_move || form_.may_move(current_)) move_cursor(*move);
        } else if (key != KEY_SPACE) {
            handle_common_key(ui_, key, field().help);
        }
        return false;
    }

    bool leaves(KeyCode key) const {
        if (key == KEY_F7) return form_.f7_leaves;
        return std::ranges::count(LEAVING_KEYS, key) > 0 &&
               std::ranges::count(form_.refused_keys, key) == 0;
    }

    std::optional<Move> move_of(KeyCode key) const {
        if (key == KEY_TAB || key == KEY_ENTER || key == KEY_DOWN) return Move::Next;
        if (key == KEY_SHIFT_TAB || key == KEY_UP) return Move::Previous;
        if (key == KEY_HOME) return Move::First;
        if (key == KEY_END) return Move::Last;
        if (key == KEY_LEFT && form_.has_columns) return Move::Left;
        if (key == KEY_RIGHT && form_.has_columns) return Move::Right;
        return std::nullopt;
    }

    // A pass that has not stopped after as many steps as there are fields never will.
    void move_cursor(Move move) {
        const int count = static_cast<int>(form_.fields.size());
        int next = current_;
        for (int steps = 0; steps < count; ++steps) {
            next = form_.target ? form_.target(next, move) : neighbour(next, move, count);
            if (takes_cursor(form_.fields[next])) {
                current_ = next;
                break;
            }
        }
        if (form_.after_move) form_.after_move(current_, move);
    }

    Ui& ui_;
    const Settings& settings_;
    const Form& form_;
    int current_ = 0;
};

}  // namespace

FieldEditor choice(std::function<int()> get, std::function<void(int)> set, ChoiceList list,
                   int offered) {
    const ChoiceList on_offer = offered > 0 ? list.first(offered) : list;
    return {[list, get] { return choice_text(list, get()); },
            [list, on_offer, get = std::move(get), set = std::move(set)](Ui& ui, Position at) {
                int index = get();
                if (index >= std::ssize(on_offer) && index < std::ssize(list)) index = 0;
                const KeyCode key = cycle_choice(ui, at, on_offer, index);
                set(index);
                return key;
            }};
}

FieldEditor yes_no(bool& value) {
    return choice(value, YES_NO_CHOICES);
}

FieldEditor yes_no(YesNo& value) {
    FieldEditor editor = choice(value, YES_NO_CHOICES);
    editor.edit = [&value, edit = editor.edit](Ui& ui, Position at) {
        if (value == YesNo::NotSet) value = YesNo::No;
        return edit(ui, at);
    };
    return editor;
}

FieldEditor text_entry(std::string& value, std::string_view allowed, int width, Letters letters) {
    return {[&value, width] { return pad_with_spaces(value, width); },
            [&value, allowed, width, letters](Ui& ui, Position at) {
                const TextField field{at, width, allowed, letters == Letters::UpperCase};
                return edit_text_field(ui, field, value).key;
            }};
}

FieldEditor number_entry(int& value, int width, int painted_digits) {
    return {[&value, width, painted_digits] {
                return pad_with_spaces(format_decimal(value, painted_digits), width);
            },
            [&value, width](Ui& ui, Position at) {
                std::string digits = std::to_string(value);
                const FieldResult result =
                    edit_text_field(ui, {at, width, DECIMAL_DIGIT_CHARS}, digits);
                // A number too long for the field must not turn into another by being visited.
                if (result.changed) {
                    ui.put(at, std::string(std::to_string(value).size(), ' '));
                    value = parse_short(digits);
                }
                return result.key;
            }};
}

std::vector<Field> join(std::vector<Field> first, const std::vector<Field>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

int neighbour(int field, Move move, int count) {
    switch (move) {
        case Move::Next:
            return (field + 1) % count;
        case Move::Previous:
            return (field + count - 1) % count;
        case Move::First:
            return 0;
        case Move::Last:
            return count - 1;
        default:
            return field;
    }
}

void paint_form(Ui& ui, const Form& form) {
    for (const Field& field : form.fields) {
        if (!holds(field.present)) continue;
        const bool right_half = field.at.column >= SCREEN_COLUMNS / 2;
        ui.put({field.at.row, right_half ? form.right_label_column : form.label_column},
               field.label);
    }
    paint_values(ui, form);
    if (form.paint) form.paint(0);
}

KeyCode run_form(const EditContext& context, const Form& form) {
    return FormRun(context, form).run();
}

}  // namespace tq83rd
