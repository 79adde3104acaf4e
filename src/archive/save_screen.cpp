#include <algorithm>

#include "archive/archive.h"
#include "archive/archive_directory.h"
#include "archive/archive_screen.h"
#include "codeplug/address_rules.h"
#include "codeplug/encoder.h"
#include "common/text.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr std::string_view HELP_TOPIC = "SAVECP.HLP";
constexpr Rect COMMENT_AREA{ARCHIVE_COMMENT_TOP, 2, ARCHIVE_COMMENT_BOTTOM, 77};
constexpr int COMMENT_WIDTH = COMMENT_AREA.right - COMMENT_AREA.left + 1;

void draw_save_screen(Ui& ui, std::string_view archive_path) {
    draw_archive_file_screen(ui, "Main:SaveToCP", {{{23, 58}, "Save"}}, archive_path);
}

// The serial number 1234567890 gives 12345678.90.
std::string default_name(std::string_view serial_number) {
    std::string name = trim_trailing_spaces(serial_number);
    if (name.size() > ARCHIVE_BASE_NAME_LENGTH) name.insert(ARCHIVE_BASE_NAME_LENGTH, ".");
    return name;
}

KeyCode enter_name(Ui& ui, std::string& name) {
    clear_archive_prompt(ui);
    ui.put_lines(PROMPT_AT, {"Enter file name please.", "All spaces will be dropped."},
                 Style::Help);
    const KeyCode key = edit_archive_name(ui, name);
    name = remove_spaces(name);
    clear_archive_prompt(ui);
    return key;
}

// The comment's cursor counts cells from the top left, so that it runs on from row to row.
Position comment_position(int cursor) {
    return {COMMENT_AREA.top + cursor / COMMENT_WIDTH, COMMENT_AREA.left + cursor % COMMENT_WIDTH};
}

// Nothing for a key that has no meaning in the comment.
std::optional<int> move_comment_cursor(int cursor, KeyCode key) {
    constexpr int CELLS = COMMENT_WIDTH * ARCHIVE_COMMENT_LINES;
    const int below = cursor + COMMENT_WIDTH < CELLS ? cursor + COMMENT_WIDTH : cursor;
    if (is_printable(key) || key == KEY_RIGHT) return std::min(cursor + 1, CELLS - 1);
    if (key == KEY_BACKSPACE || key == KEY_LEFT) return std::max(cursor - 1, 0);
    if (key == KEY_UP) return cursor >= COMMENT_WIDTH ? cursor - COMMENT_WIDTH : cursor;
    if (key == KEY_DOWN) return below;
    if (key == KEY_ENTER) return below - cursor % COMMENT_WIDTH;
    return std::nullopt;
}

// The comment lives on the screen: what the user sees there is what is saved.
KeyCode enter_archive_comment(Ui& ui) {
    const Attribute attribute = ui.attribute(Style::Edit);
    ui.put({10, 33}, " Enter comment ", Style::Edit);
    ui.put_lines(PROMPT_AT, {"      Press F8 to save     ", "      F10 to abort         "},
                 Style::Edit);
    ui.screen.clear_window(COMMENT_AREA, attribute);

    for (int cursor = 0;;) {
        ui.screen.set_cursor(comment_position(cursor));
        ui.screen.show_cursor(true);
        const KeyCode key = ui.read_key();
        ui.screen.show_cursor(false);
        if (key == KEY_TAB || key == KEY_ESC || key == KEY_F8 || key == KEY_F10) return key;

        const std::optional<int> next = move_comment_cursor(cursor, key);
        if (!next) {
            handle_common_key(ui, key, HELP_TOPIC);
        } else if (is_printable(key)) {
            ui.screen.put_char(comment_position(cursor), static_cast<char>(key), attribute);
        } else if (key == KEY_BACKSPACE) {
            ui.screen.put_char(comment_position(*next), ' ', attribute);
        }
        cursor = next.value_or(cursor);
    }
}

ArchiveComment read_comment(const Screen& screen) {
    ArchiveComment comment;
    int cursor = 0;
    for (std::string& line : comment) {
        while (line.size() < COMMENT_WIDTH)
            line += screen.cell(comment_position(cursor++)).character;
    }
    return comment;
}

bool write_archive_file(Ui& ui, const ArchiveDirectory& directory, std::string_view name,
                        Settings& settings) {
    if (const MessageCode obstacle = directory.check_can_write(name);
        obstacle != MessageCode::None) {
        const bool confirmed = confirm(ui, obstacle);
        if (obstacle != MessageCode::ConfirmOverwrite || !confirmed) return false;
    }

    Settings encoded = settings;
    encode_codeplug(encoded, EncodeFor::Archive);
    const MessageCode code =
        directory.write(name, format_archive(read_comment(ui.screen), encoded.pager_type,
                                             encoded.cgrom_kind, encoded.codeplug_image));
    if (code != MessageCode::None) {
        show_message(ui, code);
        return false;
    }
    settings = std::move(encoded);
    show_message(ui, MessageCode::SavedSuccessfully);
    return true;
}

}  // namespace

bool save_configuration(Ui& ui, std::string_view archive_path, Settings& settings) {
    clamp_line_widths(settings.address_table);
    if (!verify_unique_addresses(settings.address_table)) {
        show_message(ui, MessageCode::DuplicateAddresses);
        return false;
    }

    const ArchiveDirectory directory(ui.machine.disks, archive_path);
    const SavedArea beneath(ui.screen, WHOLE_SCREEN);
    draw_save_screen(ui, archive_path);
    std::string name = default_name(settings.misc.pager_serial_number);
    for (bool in_comment = false;;) {
        const KeyCode key = in_comment ? enter_archive_comment(ui) : enter_name(ui, name);
        if (key == KEY_ESC || key == KEY_F10) return false;
        if (key == KEY_TAB || key == KEY_ENTER) {
            in_comment = !in_comment;
        } else if (key != KEY_F8) {
            handle_common_key(ui, key, HELP_TOPIC);
        } else if (write_archive_file(ui, directory, name, settings)) {
            return true;
        } else {
            draw_save_screen(ui, archive_path);
            in_comment = false;
        }
    }
}

}  // namespace tq83rd
