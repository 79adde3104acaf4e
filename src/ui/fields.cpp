#include "ui/fields.h"

#include <algorithm>
#include <cctype>

#include "common/text.h"
#include "ui/frame.h"

namespace tq83rd {
namespace {

constexpr int FREQUENCY_WIDTH = 8;
constexpr int FREQUENCY_POINT = 3;
constexpr int ENTRY_WIDTH = 10;
constexpr Position ENTRY_AT{13, 35};

Position offset(Position at, int columns) {
    return {at.row, at.column + columns};
}

class VisibleCursor {
public:
    explicit VisibleCursor(Screen& screen) : screen_(screen) { screen_.show_cursor(true); }
    ~VisibleCursor() { screen_.show_cursor(false); }
    VisibleCursor(const VisibleCursor&) = delete;
    VisibleCursor& operator=(const VisibleCursor&) = delete;

private:
    Screen& screen_;
};

class LineEditor {
public:
    enum class Kind { Text, NewPassword };

    LineEditor(Ui& ui, const TextField& field, Kind kind, std::string_view text)
        : ui_(ui),
          field_(field),
          kind_(kind),
          text_(trim_trailing_spaces(text)),
          end_(std::min(static_cast<int>(text_.size()), field.width)) {
        text_ = pad_with_spaces(text_, field.width);
    }

    FieldResult run(std::string& result) {
        const VisibleCursor cursor(ui_.screen);
        if (kind_ == Kind::NewPassword) {
            ui_.put(field_.at, std::string(end_, '.'), Style::Edit);
        } else {
            ui_.put(field_.at, field_.concealed ? "******" : text_, Style::Edit);
        }
        KeyCode key = 0;
        do {
            ui_.screen.set_cursor(offset(field_.at, cursor_));
            key = ui_.read_key();
        } while (handle(key));

        text_.resize(field_.width);
        if (field_.visible) ui_.put(field_.at, text_);
        result = trim_trailing_spaces(text_);
        return {key, changed_};
    }

private:
    // False when the key ends the field.
    bool handle(KeyCode key) {
        switch (key) {
            case KEY_TAB:
            case KEY_ENTER:
            case KEY_ESC:
                return false;
            case KEY_LEFT:
                cursor_ = std::max(cursor_ - 1, 0);
                return true;
            case KEY_RIGHT:
                cursor_ = std::min({cursor_ + 1, end_, field_.width - 1});
                return true;
            case KEY_BACKSPACE:
                if (field_.edit_keys && !start_afresh() && cursor_ > 0) erase(--cursor_);
                return true;
            case KEY_DEL:
                if (field_.edit_keys && !start_afresh()) erase(cursor_);
                return true;
            default:
                return !is_extended_key(key) && handle_character(key);
        }
    }

    bool handle_character(KeyCode key) {
        const char character = static_cast<char>(key);
        if (!field_.allowed.empty() && field_.allowed.find(character) == std::string_view::npos) {
            if (key == KEY_SPACE || !is_printable(key)) return false;
            if (kind_ == Kind::Text || std::isalnum(key) != 0) ui_.screen.bell();
        } else if (!is_printable(key)) {
            ui_.screen.bell();
        } else {
            start_afresh();
            overwrite(field_.upper ? to_upper({&character, 1}).front() : character);
        }
        return true;
    }

    // A new password taken up again is typed anew from its first edit: overtyping it would keep
    // the unseen tail of what it held. True when that edit has been used up in emptying it.
    bool start_afresh() {
        if (kind_ != Kind::NewPassword || changed_ || end_ == 0) return false;
        ui_.put(field_.at, std::string(end_, ' '));
        text_.assign(field_.width, ' ');
        end_ = 0;
        cursor_ = 0;
        changed_ = true;
        return true;
    }

    void overwrite(char character) {
        text_[cursor_] = character;
        draw(cursor_);
        if (kind_ == Kind::Text || cursor_ == end_) end_ = std::min(end_ + 1, field_.width);
        cursor_ = std::min(cursor_ + 1, field_.width - 1);
        note_change();
    }

    void erase(int position) {
        end_ = std::max(end_ - 1, position);
        for (int i = position; i < end_; ++i) {
            text_[i] = text_[i + 1];
            draw(i);
        }
        text_[end_] = ' ';
        if (field_.zero_fill) text_[field_.width - 1] = '0';
        ui_.put(offset(field_.at, end_), field_.zero_fill ? "0" : " ",
                kind_ == Kind::Text ? Style::Edit : Style::Text);
        if (field_.zero_fill) end_ = field_.width;
        note_change();
    }

    void draw(int position) {
        ui_.screen.put_char(offset(field_.at, position), field_.visible ? text_[position] : '.',
                            ui_.attribute(Style::Edit));
    }

    void note_change() {
        if (field_.concealed && !changed_) ui_.put(field_.at, text_, Style::Edit);
        changed_ = true;
    }

    Ui& ui_;
    const TextField& field_;
    Kind kind_;
    std::string text_;
    int end_;  // how many characters count as text
    int cursor_ = 0;
    bool changed_ = false;
};

int step_over_point(int position, int step) {
    position = std::clamp(position + step, 0, FREQUENCY_WIDTH - 1);
    return position == FREQUENCY_POINT ? position + step : position;
}

Entry enter_text(Ui& ui, std::string_view allowed, bool visible) {
    std::string text;
    const TextField field{
        .at = ENTRY_AT, .width = ENTRY_WIDTH, .allowed = allowed, .visible = visible};
    const KeyCode key = edit_text_field(ui, field, text).key;
    return {key, pad_with_spaces(text, ENTRY_WIDTH)};
}

}  // namespace

FieldResult edit_text_field(Ui& ui, const TextField& field, std::string& text) {
    return LineEditor(ui, field, LineEditor::Kind::Text, text).run(text);
}

KeyCode edit_text_field_masked(Ui& ui, const TextField& field, std::string& text) {
    return LineEditor(ui, field, LineEditor::Kind::NewPassword, text).run(text).key;
}

KeyCode cycle_choice(Ui& ui, Position at, ChoiceList list, int& index) {
    ui.put(at, choice_text(list, index), Style::Edit);
    KeyCode key = ui.read_key();
    if (key == KEY_SPACE || key == KEY_ALT_B) {
        const int count = static_cast<int>(list.size());
        if (index < 0 || index >= count) {
            index = key == KEY_SPACE ? 0 : count - 1;
        } else {
            index = (index + (key == KEY_SPACE ? 1 : count - 1)) % count;
        }
        key = KEY_SPACE;
    }
    ui.put(at, choice_text(list, index));
    return key;
}

KeyCode edit_frequency_field(Ui& ui, Position at, std::string& text) {
    const VisibleCursor visible_cursor(ui.screen);
    text.resize(FREQUENCY_WIDTH, ' ');
    for (int cursor = 0;;) {
        ui.put(at, text, Style::Edit);
        ui.screen.set_cursor(offset(at, cursor));
        const KeyCode key = ui.read_key();
        if (key == KEY_LEFT || key == KEY_RIGHT) {
            cursor = step_over_point(cursor, key == KEY_LEFT ? -1 : 1);
        } else if (key >= '0' && key <= '9') {
            text[cursor] = static_cast<char>(key);
            cursor = step_over_point(cursor, 1);
        } else if (is_printable(key)) {
            ui.screen.bell();
        } else {
            text[FREQUENCY_POINT] = '.';
            ui.put(at, text);
            text = trim_trailing_spaces(text);
            return key;
        }
    }
}

Entry enter_password(Ui& ui, std::string_view inventory) {
    draw_screen_frame(ui, "Password;");
    ui.put({10, 30}, "Please Enter Password");
    const std::string number = trim_leading_spaces(trim_trailing_spaces(inventory));
    if (!number.empty()) {
        const std::string line = "for Inventory " + number;
        ui.put({11, SCREEN_COLUMNS / 2 - static_cast<int>(line.size()) / 2}, line);
    }
    ui.put(PROMPT_AT, "Enter characters. (A..Z, 0..9, SPACE)", Style::Help);
    return enter_text(ui, PASSWORD_CHARS, false);
}

Entry enter_serial_number(Ui& ui) {
    draw_screen_frame(ui, "SerialNo;");
    ui.put({11, 33}, "Enter Serial #");
    ui.put(PROMPT_AT, "Enter Serial Number", Style::Help);
    return enter_text(ui, ANY_CHARS, true);
}

}  // namespace tq83rd
