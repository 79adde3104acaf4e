/*
 * Lets the user change the archive path, software password, ports and colours. The screens work
 * directly on ui.config and hold a copy of it to go back to; a successful save replaces that copy.
 * In both, a loop lets the current field handle the input and then looks at the key that ended it,
 * which may move to another field, save, ask for help or leave. Saving writes the whole of
 * ui.config, so changes kept from the other screen go into the file too.
 */
#include "shell/setup_screens.h"

#include <algorithm>
#include <vector>

#include "common/directory.h"
#include "common/text.h"
#include "editors/password_dialog.h"
#include "ui/fields.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr std::string_view PRINTER_PORT_CHOICES[] = {"PRN1:", "PRN2:", "COM1:", "COM2:"};
// The position in the list is the colour number. All names are padded to 12 characters, so a short
// one wipes a longer one shown before it.
constexpr std::string_view COLOR_NAME_CHOICES[] = {
    "Black       ", "Blue        ", "Green       ", "Cyan        ", "Red         ", "Magenta     ",
    "Brown       ", "Lite Gray   ", "Dark Gray   ", "Lite Blue   ", "Lite Green  ", "Lite Cyan   ",
    "Lite Red    ", "Lite Magenta", "Yellow      ", "White       "};

// Moves round a column of fields. False for a key that is no move.
bool move_between_fields(KeyCode key, int& field, int count) {
    // Wraps at both ends. With 4 fields, going down from 3 gives (3 + 1) % 4 = 0, and going up
    // from 0 gives (0 + 4 - 1) % 4 = 3; adding count keeps the number from turning negative.
    if (key == KEY_TAB || key == KEY_ENTER || key == KEY_DOWN) {
        field = (field + 1) % count;
    } else if (key == KEY_SHIFT_TAB || key == KEY_UP) {
        field = (field + count - 1) % count;
    } else if (key == KEY_HOME || key == KEY_END) {
        field = key == KEY_HOME ? 0 : count - 1;
    } else {
        return false;
    }
    return true;
}

// `undo` is what Esc goes back to.
void save_setup(Ui& ui, ProgramSettings& undo) {
    if (show_message(ui, MessageCode::ConfirmSaveSetup) != KEY_F8) return;
    const MessageCode result = write_configuration_file(ui.machine.disks, ui.config);
    // Only a successful write moves the point that Esc returns to.
    if (result == MessageCode::None) undo = ui.config;
    show_message(ui, result);
}

class CommScreen {
public:
    explicit CommScreen(Ui& ui)
        : ui_(ui), config_(ui.config), undo_(ui.config), typed_path_(ui.config.archive_path) {}

    void run() {
        // Covers the whole screen and gives back the menu on every way out, which is why
        // run_setup_menu does not redraw after this screen.
        const SavedArea beneath(ui_.screen, WHOLE_SCREEN);
        draw_setup_comm_screen();
        for (;;) {
            const Field& field = FIELDS[current_];
            ui_.put({1, 40}, field.prompt, Style::Help);
            // The field's method does the editing and gives the key that ended it. Only Esc and
            // F10 get past this line, and both must then pass the check of the ports.
            if (!handle_setup_comm_key((this->*field.edit)({field.row, VALUE_COLUMN}))) continue;
            if (!ports_clash()) return;
            show_message(ui_, MessageCode::PortsMustDiffer);
            // Puts the user on the field that can resolve the clash; the screen cannot be left
            // until the ports differ.
            current_ = COM_PORT_FIELD;
        }
    }

private:
    struct Field {
        int row;
        std::string_view prompt;
        std::string_view help;
        KeyCode (CommScreen::*edit)(Position);
    };

    static constexpr int VALUE_COLUMN = 18;
    // Index into FIELDS, so it must change when a field is put in before the port.
    static constexpr int COM_PORT_FIELD = 2;
    static constexpr std::string_view HIDDEN_PASSWORD = "**********";

    void draw_setup_comm_screen() {
        draw_screen_frame(ui_, "Main:Setup:Comm;", {{{23, 59}, "SAVE"}, {{24, 57}, "DEFAULTS"}});
        ui_.put_lines({6, 2}, {"Arch Path", "SW Password", "", "Download Port Settings:"});
        ui_.put_lines({10, 3}, {"Com Port", "Bit Rate", "Parity", "Data Bits", "Stop Bits"});
        ui_.put({16, 2}, "Printer Port");
        const PortSettings& line = config_.download_port;
        // The empty strings keep the values level with their labels: counting from row 6, the port
        // is the fifth entry and lands on row 10, the printer port the eleventh and lands on row
        // 16. Bit rate, parity, data bits and stop bits are shown here but have no field to edit
        // them.
        ui_.put_lines({6, VALUE_COLUMN},
                      {config_.archive_path, HIDDEN_PASSWORD, "", "", line.port, line.bit_rate,
                       line.parity, line.data_bits, line.stop_bits, "", config_.printer_port});
    }

    KeyCode edit_path(Position at) {
        const KeyCode key =
            edit_text_field(ui_, {.at = at, .width = ARCHIVE_PATH_WIDTH}, typed_path_).key;
        typed_path_ = remove_spaces(typed_path_);
        // On F10 the typed text is not taken over. show_path puts the configured path back, and
        // handle_setup_comm_key then checks that one.
        if (key != KEY_F10 && accept_directory(typed_path_)) config_.archive_path = typed_path_;
        show_path();
        return key;
    }

    // The field shows the path that a save would store, so a refused one does not linger there.
    void show_path() {
        typed_path_ = config_.archive_path;
        ui_.put({FIELDS[0].row, VALUE_COLUMN}, pad_with_spaces(typed_path_, ARCHIVE_PATH_WIDTH));
    }

    KeyCode edit_password(Position at) {
        // The same ten asterisks stand for any password, so its length is not given away.
        ui_.put(at, HIDDEN_PASSWORD, Style::Edit);
        const KeyCode key = ui_.read_key();
        ui_.put(at, HIDDEN_PASSWORD);
        // The key is still returned afterwards, but handle_setup_comm_key ignores it, so the user
        // stays on this field.
        if (key == KEY_ALT_P) {
            change_password_dialog(
                ui_, PasswordKind::Software,
                [this](const std::string& password) { return store_password(password); });
        }
        return key;
    }

    // The new password holds for this run even when the file cannot be written.
    bool store_password(const std::string& password) {
        config_.software_password = password;
        const MessageCode result = store_software_password(ui_.machine.disks, password);
        show_message(ui_, result);
        return result == MessageCode::None;
    }

    KeyCode edit_com_port(Position at) {
        // Only as many names are offered as the machine has serial ports.
        const int count = count_serial_ports(ui_.machine.serial);
        return cycle_port(at, ChoiceList(COM_PORT_CHOICES).first(count),
                          config_.download_port.port);
    }

    KeyCode edit_printer_port(Position at) {
        return cycle_port(at, PRINTER_PORT_CHOICES, config_.printer_port);
    }

    // A port that is not on offer stays until the user steps away from it.
    KeyCode cycle_port(Position at, ChoiceList offered, std::string& port) {
        // The choices are padded and the stored name is trimmed, so it is padded to the same width
        // before the search.
        const std::string shown = pad_with_spaces(port, offered.front().size());
        std::vector<std::string_view> list(offered.begin(), offered.end());
        int index = static_cast<int>(std::ranges::find(list, shown) - list.begin());
        // find gives the end for an unknown port, so index is already the place where it is
        // appended: with four choices, it becomes entry 4. The entry is a view of shown, which
        // must live as long as the list. The next call builds the list from the port stored below,
        // so an abandoned name is no longer offered.
        if (index == std::ssize(list)) list.emplace_back(shown);
        const KeyCode key = cycle_choice(ui_, at, list, index);
        port = trim_trailing_spaces(list[index]);
        return key;
    }

    // True when the key leaves the screen.
    bool handle_setup_comm_key(KeyCode key) {
        if (key == KEY_ESC) {
            // Just the path and the ports go back. The password stays, because store_password has
            // tried to write it on its own.
            config_.archive_path = undo_.archive_path;
            config_.download_port = undo_.download_port;
            config_.printer_port = undo_.printer_port;
        } else if (key == KEY_F10) {
            if (!accept_directory(config_.archive_path)) take_back_stored_path();
        } else if (key == KEY_F8) {
            // Space and Alt-P have been dealt with by the field's own method, so they must not
            // reach the move or the common keys.
            save();
        } else if (key != KEY_SPACE && key != KEY_ALT_P &&
                   !move_between_fields(key, current_, std::size(FIELDS))) {
            handle_common_key(ui_, key, FIELDS[current_].help);
        }
        return key == KEY_ESC || key == KEY_F10;
    }

    void save() {
        if (accept_directory(config_.archive_path)) return save_setup(ui_, undo_);
        // A refused path is emptied, on the screen too, and nothing is written to the file.
        config_.archive_path.clear();
        show_path();
    }

    void take_back_stored_path() {
        // Used when the user leaves with a path that is refused: the one in the file takes its
        // place. If the file cannot be read, the path stays as it is.
        const auto stored =
            read_configuration_file(ui_.machine.disks, ui_.machine.display.video_mode());
        if (stored) config_.archive_path = stored->archive_path;
    }

    bool accept_directory(std::string_view path) {
        if (check_directory_exists(ui_.machine.disks, path)) return true;
        show_message(ui_, MessageCode::InvalidArchivePath);
        return false;
    }

    [[nodiscard]] bool ports_clash() const {
        // With fewer than two serial ports there is no other port to choose, so sharing one is
        // allowed.
        return count_serial_ports(ui_.machine.serial) >= 2 &&
               config_.download_port.port == config_.controller_port.port;
    }

    static constexpr std::string_view SELECT_PROMPT = "Use SPACE Bar to select.         ";
    // The order is the one in which the keys move. The path must stay first, as show_path takes
    // its row from entry 0, and the rows must agree with draw_setup_comm_screen. The spaces that
    // end the prompts wipe what is left of the one before.
    static constexpr Field FIELDS[] = {
        {6, "Enter Drive and Path ( ex: C: ) ", "ARCHIVEP.HLP", &CommScreen::edit_path},
        {7, "ALT-P to change SW password.       ", "SWPASSWD.HLP", &CommScreen::edit_password},
        {10, SELECT_PROMPT, "COMPORT.HLP", &CommScreen::edit_com_port},
        {16, SELECT_PROMPT, "PRTPORT.HLP", &CommScreen::edit_printer_port},
    };

    Ui& ui_;
    ProgramSettings& config_;
    ProgramSettings undo_;
    std::string typed_path_;
    int current_ = 0;
};

constexpr int FIRST_COLOR_ROW = 9;
constexpr int COLOR_NAME_COLUMN = 40;

// Each line is written in the colour it names, so the user sees the effect.
void draw_setup_color_screen(Ui& ui) {
    // Matched with STORED_COLORS by position. A label left out would still compile and show as an
    // empty line.
    constexpr std::array<std::string_view, STORED_COLORS.size()> LABELS{
        "Text",           "Status",     "Heading",         "Help", "Highlight", "Warning Message",
        "Screen Outline", "Background", "Popup Background"};
    constexpr int LIGHT_GREEN = 10;

    draw_screen_frame(ui, "Main:Setup:Color;",
                      {{{23, 32}, "SET TO"},
                       {{24, 31}, "DEFAULTS"},
                       {{23, 59}, "SAVE"},
                       {{24, 56}, "SELECTIONS"}});
    ui.put_lines(PROMPT_AT, {"Use ARROW keys to move,", "    SPACE Bar to select."}, Style::Help);
    const ColorScheme& colors = ui.config.colors;
    for (int item = 0; item < std::ssize(LABELS); ++item) {
        const auto member = STORED_COLORS[item].member;
        const bool is_popup = member == &ColorScheme::popup_background;
        int foreground = colors.*member;
        // Written in its own colour, the background line could not be seen, so it gets a fixed
        // one. The popup background is shown by its label, while its name is written in the
        // highlight colour.
        if (member == &ColorScheme::background) foreground = LIGHT_GREEN;
        if (is_popup) foreground = colors.highlight;
        const Attribute attribute = make_attribute(colors.background, foreground);
        const int row = FIRST_COLOR_ROW + item;
        ui.screen.put_text({row, 17}, LABELS[item],
                           is_popup ? ui.attribute(Style::PopupHighlight) : attribute);
        ui.screen.put_text({row, COLOR_NAME_COLUMN}, COLOR_NAME_CHOICES[colors.*member], attribute);
    }
}

void edit_setup_color_screen(Ui& ui) {
    ProgramSettings undo = ui.config;
    ColorScheme& colors = ui.config.colors;
    for (int item = 0;;) {
        // Drawn anew for every key, because one changed colour can affect every line.
        draw_setup_color_screen(ui);
        const StoredColor& color = STORED_COLORS[item];
        const KeyCode key =
            cycle_choice(ui, {FIRST_COLOR_ROW + item, COLOR_NAME_COLUMN},
                         ChoiceList(COLOR_NAME_CHOICES).first(color.count), colors.*color.member);
        // Comes after cycle_choice, so it also takes back a change made in the call that Esc has
        // just ended.
        if (key == KEY_ESC) colors = undo.colors;
        if (key == KEY_ESC || key == KEY_F10) return;
        if (key == KEY_F5) {
            colors = default_colors(ui.machine.display.video_mode());
        } else if (key == KEY_F8) {
            save_setup(ui, undo);
        } else if (key != KEY_SPACE && !move_between_fields(key, item, STORED_COLORS.size())) {
            handle_common_key(ui, key, "COLOR.HLP");
        }
    }
}

void draw_setup_menu(Ui& ui) {
    draw_screen_frame(ui, "Main:Setup;", {{{23, 17}, "COMM"}, {{23, 49}, "COLOR"}});
    ui.put(PROMPT_AT, "Select key F1 - F10", Style::Help);
    ui.put_lines({8, 10}, {"F1   - HELP", "F2", "F3   - Communication Setup", "F4", "F5", "F6",
                           "F7   - Color Configuration", "F8", "F9", "F10  - EXIT"});
}

}  // namespace

void run_setup_menu(Ui& ui) {
    // Without colours to set, the menu would have a single entry.
    if (ui.monochrome()) return CommScreen(ui).run();

    draw_setup_menu(ui);
    for (KeyCode key = ui.read_key(); key != KEY_ESC && key != KEY_F10; key = ui.read_key()) {
        if (key == KEY_F3) {
            CommScreen(ui).run();
        } else if (key == KEY_F7) {
            edit_setup_color_screen(ui);
            // The colour screen leaves its own picture behind, and the menu must appear in the new
            // colours.
            draw_setup_menu(ui);
        } else {
            handle_common_key(ui, key, "SETUP.HLP");
        }
    }
}

}  // namespace tq83rd
