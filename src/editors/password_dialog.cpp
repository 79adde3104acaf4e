#include "editors/password_dialog.h"

#include <array>

#include "common/scrambler.h"
#include "common/text.h"
#include "ui/fields.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr Rect BOX{6, 10, 19, 67};
constexpr Rect CAPTION_BAR{20, 10, 21, 67};

// By PasswordKind.
constexpr Label TITLES[] = {
    {{7, 26}, "CHANGING DOWNLOAD PASSWORD"},
    {{7, 21}, "CHANGING INDIVIDUAL OTA PASSWORD"},
    {{8, 26}, "CHANGING GROUP OTA PASSWORD"},
    {{8, 26}, "CHANGING SOFTWARE PASSWORD"},
};

enum DialogField { New, Verify };
constexpr Position FIELD_AT[] = {{14, 30}, {18, 30}};

using Entries = std::array<std::string, std::size(FIELD_AT)>;

void draw_dialog(Ui& ui, PasswordKind kind) {
    const Attribute attribute = ui.attribute(Style::PopupText);
    ui.screen.draw_popup_box(BOX, attribute);
    if (kind == PasswordKind::GroupOta) ui.screen.draw_popup_box({7, 23, 9, 55}, attribute);
    ui.put_labels(
        {TITLES[static_cast<int>(kind)], {{14, 12}, "New Password"}, {{18, 12}, "Verify Password"}},
        Style::PopupText);

    ui.screen.clear_window(CAPTION_BAR, ui.attribute(Style::PopupCaption));
    ui.put_labels({{{20, 26}, "\x18"},
                   {{20, 30}, "\x19"},
                   {{20, 37}, "F8"},
                   {{21, 36}, "Save"},
                   {{20, 56}, "F10"},
                   {{21, 56}, "Exit"}},
                  Style::PopupCaption);
}

// Moves between the two entries until F8, Esc or F10, and returns whether it was F8. The field
// is left on the one where the dialog was closed.
bool type_entries(Ui& ui, Entries& entries, DialogField& field) {
    for (;;) {
        for (const Position at : FIELD_AT) ui.put(at, std::string(PASSWORD_LENGTH, ' '));
        const TextField entry{.at = FIELD_AT[field],
                              .width = PASSWORD_LENGTH,
                              .allowed = PASSWORD_CHARS,
                              .visible = false};
        switch (edit_text_field_masked(ui, entry, entries[field])) {
            case KEY_TAB:
            case KEY_ENTER:
            case KEY_DOWN:
            case KEY_SHIFT_TAB:
            case KEY_UP:
                field = field == New ? Verify : New;
                break;
            case KEY_HOME:
                field = New;
                break;
            case KEY_END:
                field = Verify;
                break;
            case KEY_F8:
                return true;
            case KEY_ESC:
            case KEY_F10:
                return false;
            case KEY_ALT_V:
                show_revision(ui);
                break;
            case KEY_F1:
                break;
            default:
                flash_invalid_key(ui);
        }
    }
}

void show_record_password_notice(Ui& ui) {
    const Popup box(ui.screen, {11, 22, 15, 58}, ui.attribute(Style::PopupWarning));
    ui.put_labels(
        {{{12, 27}, "Please record your password."}, {{14, 28}, "Press any key to continue"}},
        Style::PopupWarning);
    ui.read_key();
}

}  // namespace

void change_password_dialog(Ui& ui, PasswordKind kind,
                            const std::function<bool(const std::string&)>& store) {
    const SavedArea beneath(ui.screen, {BOX.top, BOX.left, CAPTION_BAR.bottom, BOX.right});
    draw_dialog(ui, kind);
    // A mismatch keeps both entries as typed, so F8 refuses again until one is typed anew.
    Entries entries;
    for (DialogField field = New;;) {
        if (!type_entries(ui, entries, field)) return;
        if (entries[New] == entries[Verify]) {
            if (store(pad_with_spaces(entries[New], PASSWORD_LENGTH))) {
                show_record_password_notice(ui);
            }
            return;
        }
        show_message(ui, MessageCode::PasswordMismatch);
    }
}

}  // namespace tq83rd
