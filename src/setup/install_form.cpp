/*
 * Runs the installer's form, on which the user sets the drive, paths, ports and password.
 * edit_install_form() loops: it redraws the values, lets edit_field() edit the current field, and
 * gives the key that ended it to handle_install_form_key(), which picks the next field or reports
 * that the form is to be left. Esc leaves at once, while F10 does so only after the drive and both
 * paths pass their checks. Edits go straight into the caller's settings, so they remain after Esc
 * too.
 */
#include "setup/install_form.h"

#include <algorithm>

#include "common/scrambler.h"
#include "common/text.h"
#include "setup/install_fields.h"
#include "setup/install_screens.h"

namespace tq83rd {
namespace {

// The order is that of Tab and the arrow keys, and the values also index PROMPTS. Password has to
// stay last, as FIELD_COUNT and the End key rely on it.
enum Field { Drive, ProgramPath, ArchivePath, ComPort, PrinterPort, Password };
constexpr int FIELD_COUNT = Password + 1;

// The prompts share one place on the screen; the trailing blanks wipe out the end of a longer one
// drawn before.
constexpr std::string_view PATH_PROMPT = "Enter Drive and Path ( ex: C: ).  ";
constexpr std::string_view CHOICE_PROMPT = "Use SPACE BAR to select.           ";
constexpr std::string_view PROMPTS[FIELD_COUNT] = {
    "Enter Drive character.             ", PATH_PROMPT, PATH_PROMPT, CHOICE_PROMPT, CHOICE_PROMPT,
    "Enter password [A..Z, 0..9, SPACE].",
};
constexpr Attribute PROMPT_ATTRIBUTE = 0x17;

constexpr std::size_t PATH_WIDTH = 40;
// Both cases are listed because the test against this list comes before the change to upper case.
constexpr InstallTextField DRIVE_FIELD{
    {13, 32}, 1, "cdefghijklmnopqrstuvwxyzCDEFGHIJKLMNOPQRSTUVWXYZ"};
// The path fields begin at column 35, right behind the three characters of the root shown at 32.
// They list no allowed characters, so even control characters get in, and find_path_fault() has to
// catch them.
constexpr InstallTextField PROGRAM_PATH_FIELD{{15, 35}, PATH_WIDTH};
constexpr InstallTextField ARCHIVE_PATH_FIELD{{16, 35}, PATH_WIDTH};
constexpr Position COM_PORT_AT{18, 32};
constexpr Position PRINTER_PORT_AT{19, 32};
constexpr InstallTextField PASSWORD_FIELD{
    .at = {21, 43}, .width = PASSWORD_LENGTH, .allowed = PASSWORD_CHARS, .visible = false};

constexpr Label FORM_TEXTS[] = {
    {{6, 3}, "The Quarnell SETUP program will install the Pager Programming Software"},
    {{7, 3}, "on your system by creating the necessary directory on your Destination"},
    {{8, 3}, "drive and copying the program file and the help file from the Quarnell"},
    {{9, 3}, "Source drive to your Destination drive. If at any point you want to exit"},
    {{10, 3}, "the Setup Program, you can do so by pressing the ESCAPE key."},
    {{12, 4}, "Quarnell Source Drive"},
    {{12, 54}, "( For reference only )"},
    {{13, 4}, "Your Destination Drive"},
    {{15, 4}, "TQ83RD.EXE Program Path"},
    {{16, 4}, "Archive Files Path"},
    {{18, 4}, "Com Port"},
    {{19, 4}, "Printer Port"},
    {{21, 4}, "Product Family 83RD Software Password"},
    {{21, 54}, "( Leave blank for none )"},
};

void draw_install_form(Ui& ui) {
    draw_install_frame(ui);
    ui.put_labels(FORM_TEXTS);
    const Attribute key_bar = ui.monochrome() ? 0x70 : 0x47;
    ui.screen.clear_window({22, 1, 23, 78}, key_bar);
    ui.screen.put_text({23, 25}, "F10 - Done        ESCAPE - Abort", key_bar);
}

// An emptied drive becomes one blank, so the root in front of the paths keeps its width of three.
std::string drive_letter(const InstallSettings& settings) {
    return pad_with_spaces(settings.destination_drive, 1);
}

// Redrawn on each round of the form, since a new drive letter also changes the root shown before
// both paths.
void show_install_values(Ui& ui, const InstallSettings& settings) {
    const std::string root = drive_letter(settings) + ":\\";
    ui.put({12, 32}, {&settings.source_drive, 1});
    show_install_text_field(ui, DRIVE_FIELD, settings.destination_drive);
    ui.put_lines({15, 32}, {root, root});
    show_install_text_field(ui, PROGRAM_PATH_FIELD, settings.program_path);
    show_install_text_field(ui, ARCHIVE_PATH_FIELD, settings.archive_path);
    ui.put(COM_PORT_AT, COM_PORT_CHOICES[settings.com_port]);
    ui.put(PRINTER_PORT_AT, INSTALL_PRINTER_CHOICES[settings.printer_port]);
    show_install_text_field(ui, PASSWORD_FIELD, settings.password);
}

KeyCode edit_field(Ui& ui, Field field, InstallSettings& settings) {
    // Counted afresh for each edit. If the list has become shorter than the stored index,
    // cycle_install_choice() goes back to the first entry.
    const int ports = count_serial_ports(ui.machine.serial);
    switch (field) {
        case Drive:
            return edit_install_text_field(ui, DRIVE_FIELD, settings.destination_drive);
        case ProgramPath:
            return edit_install_text_field(ui, PROGRAM_PATH_FIELD, settings.program_path);
        case ArchivePath:
            return edit_install_text_field(ui, ARCHIVE_PATH_FIELD, settings.archive_path);
        case ComPort:
            return cycle_install_choice(ui, COM_PORT_AT, ChoiceList(COM_PORT_CHOICES).first(ports),
                                        settings.com_port);
        case PrinterPort:
            return cycle_install_choice(
                ui, PRINTER_PORT_AT,
                ChoiceList(INSTALL_PRINTER_CHOICES).first(PARALLEL_PRINTER_COUNT + ports),
                settings.printer_port);
        case Password:
            break;
    }
    return edit_install_text_field(ui, PASSWORD_FIELD, settings.password);
}

void show_install_prompt(Ui& ui, Field field) {
    ui.screen.put_text({1, 41}, PROMPTS[field], PROMPT_ATTRIBUTE);
}

// Moves to the field the key asks for. True when the key leaves the form: Esc or F10.
bool handle_install_form_key(KeyCode key, Field& field) {
    switch (key) {
        case KEY_TAB:
        case KEY_ENTER:
        case KEY_DOWN:
            // Wraps from Password to Drive: (5 + 1) % 6 = 0.
            field = static_cast<Field>((field + 1) % FIELD_COUNT);
            break;
        case KEY_SHIFT_TAB:
        case KEY_UP:
            // Adding FIELD_COUNT first keeps the value from going negative: from Drive, (0 + 6 -
            // 1) % 6 = 5, which is Password.
            field = static_cast<Field>((field + FIELD_COUNT - 1) % FIELD_COUNT);
            break;
        case KEY_HOME:
            field = Drive;
            break;
        case KEY_END:
            field = Password;
            break;
        default:
            // Other keys, such as the Space that cycled a choice, leave the field as it is, so the
            // form goes on editing it.
            return key == KEY_ESC || key == KEY_F10;
    }
    return false;
}

void show_form_error(Ui& ui, std::initializer_list<Label> reason) {
    // Named so that the popup lives until the key has been read.
    const Popup box(ui.screen, {10, 20, 15, 60}, ui.attribute(Style::PopupWarning));
    ui.screen.bell();
    ui.put_labels({{{11, 37}, "ERROR!!"}, {{14, 27}, "Press any key to continue."}},
                  Style::PopupWarning);
    ui.put_labels(reason, Style::PopupWarning);
    ui.read_key();
}

bool check_destination_drive(Ui& ui, const InstallSettings& settings) {
    // The empty drive is ruled out first; it would turn the root into ":\". For C the directory
    // listed is "C:\".
    if (!settings.destination_drive.empty() &&
        ui.machine.disks.list_directory(settings.on_destination(""))) {
        return true;
    }
    show_form_error(ui, {{{12, 28}, drive_letter(settings) + ": is not a valid drive"}});
    return false;
}

// What makes the path unusable, in words for the error box.
std::optional<std::string_view> find_path_fault(std::string path) {
    // on_destination() puts the drive in front, so a second one inside the path cannot work. An
    // empty path passes all these tests and means the root.
    if (path.find(':') != std::string::npos) return "Leave out the drive and its colon";
    if (path.find_first_of("*?") != std::string::npos) return "It must not contain * or ?";
    if (std::ranges::any_of(path, is_control_char)) return "It contains a control character";
    // Works on the function's own copy; the user's slashes stay in the settings.
    std::ranges::replace(path, '/', '\\');
    // The added separators let one search find ".." at the start, in the middle or at the end:
    // "TQ83RD/.." becomes "\TQ83RD\..\" and is refused, while "A..B" passes.
    if (('\\' + path + '\\').find("\\..\\") != std::string::npos) return "It must not contain ..";
    return std::nullopt;
}

bool check_path(Ui& ui, std::string_view name, const std::string& path) {
    const std::optional<std::string_view> fault = find_path_fault(path);
    if (!fault) return true;
    const std::string heading = "The " + std::string(name) + " path is not valid";
    show_form_error(ui, {{{12, get_centered_column(heading.size())}, heading},
                         {{13, get_centered_column(fault->size())}, *fault}});
    return false;
}

}  // namespace

bool edit_install_form(Ui& ui, InstallSettings& settings) {
    draw_install_form(ui);
    for (Field field = Drive;;) {
        show_install_values(ui, settings);
        show_install_prompt(ui, field);
        const KeyCode key = edit_field(ui, field, settings);
        if (!handle_install_form_key(key, field)) continue;
        if (key == KEY_ESC) return false;
        // The checks stop at the first failure, so one error box appears at a time. The loop then
        // returns to the field where F10 was pressed.
        if (check_destination_drive(ui, settings) &&
            check_path(ui, "program", settings.program_path) &&
            check_path(ui, "archive", settings.archive_path)) {
            return true;
        }
    }
}

}  // namespace tq83rd
