/*
 * Switches the attached pager to test mode, lets the user pick commands from a list, sends them
 * and shows what comes back beside the line. A table ties each label to its help file, command
 * byte and kind of reply. The index into that table is also the cursor and, added to FIRST_ROW,
 * the screen row. Both ways out of the key loop send the exit command, so that the pager is told
 * that testing is over.
 */
#include "editors/test_mode.h"

#include <algorithm>
#include <tuple>

#include "common/text.h"
#include "link/service.h"
#include "ui/fields.h"
#include "ui/frame.h"

namespace tq83rd {
namespace {

constexpr std::uint8_t EXIT_COMMAND = 0;
constexpr std::uint8_t RECEIVER_CONNECT_COMMAND = 15;

// A command that is merely acknowledged can leave out the reply mode, and then nothing is written
// in the reply column.
struct TestLine {
    std::string_view label;
    std::string_view help;
    std::uint8_t command;
    TestReplyMode reply = TestReplyMode::Acknowledgement;
};

// The order of the rows is the order on the screen and that of the cursor. The exit and receiver
// lines are recognised by their command byte, not by their place, so rows may be moved.
constexpr TestLine TEST_LINES[] = {
    {"Exit Test Mode", "EXITTEST.HLP", EXIT_COMMAND},
    {"RAM Test Pattern", "RAMTEST.HLP", 4, TestReplyMode::RamTest},
    {"Key Test", "KEYTEST.HLP", 6, TestReplyMode::KeyTest},
    {"Vibrator Off", "VIBOFF.HLP", 7},
    {"Vibrator On", "VIBON.HLP", 8},
    {"Alert Off", "ALERTOFF.HLP", 9},
    {"Alert On", "ALERTON.HLP", 10},
    {"Backlight Off", "LIGHTOFF.HLP", 11},
    {"Backlight On", "LIGHTON.HLP", 12},
    {"Deactivate Display", "DISPLAYOFF.HLP", 14},
    {"Receiver Connect Test", "RXCVLINES.HLP", RECEIVER_CONNECT_COMMAND},
    {"Send CGROM ID", "CGROMID.HLP", 16, TestReplyMode::CgromId},
};
constexpr int LINE_COUNT = std::ssize(TEST_LINES);

constexpr int FIRST_ROW = 6;
constexpr int LABEL_COLUMN = 2;
constexpr int LABEL_END_COLUMN = 22;
constexpr int RECEIVER_LINES_COLUMN = 25;
constexpr int REPLY_COLUMN = 27;
// As wide as the longest key name, "MULTIPLE KEYS", so that a padded reply wipes whatever stood
// there before.
constexpr std::size_t REPLY_WIDTH = 13;
constexpr std::string_view MOVE_PROMPT = "Use ARROW keys to move cursor.";

// The index is the byte that is sent: a mask of the lines to set, or 16 to end the test.
constexpr std::string_view RECEIVER_LINE_CHOICES[] = {
    "Set All LOW  ", "ACLK         ", "A0           ", "ACLK, A0     ", "A1           ",
    "ACLK, A1     ", "A0,A1        ", "ACLK, A0, A1 ", "A2           ", "ACLK, A2     ",
    "A0, A2       ", "ACLK, A0, A2 ", "A1, A2       ", "ACLK, A1, A2 ", "A0, A1, A2   ",
    "ACLK,A0,A1,A2", "    EXIT     "};
// The sixteen masks take 0 to 15, with ACLK as 1, A0 as 2, A1 as 4 and A2 as 8: index 10 is 2 + 8,
// A0 and A2. The exit is the first value beyond them. Reordering the texts would change what is
// sent.
constexpr int RECEIVER_EXIT_CHOICE = 16;

struct PagerKey {
    std::uint8_t mask;
    std::string_view name;
};

constexpr PagerKey PAGER_KEYS[] = {
    {0, "NONE"},       {1, "FUNCTION KEY"}, {4, "READ KEY"}, {16, "LEFT KEY"},
    {32, "RIGHT KEY"}, {64, "DOWN KEY"},    {128, "UP KEY"},
};

// Only an exact match gives a name: 4 is "READ KEY", but 5, the function and read keys together,
// has no row and gives "MULTIPLE KEYS".
std::string describe_keys(std::uint8_t mask) {
    const auto* const key = std::ranges::find(PAGER_KEYS, mask, &PagerKey::mask);
    return std::string(key != std::end(PAGER_KEYS) ? key->name : "MULTIPLE KEYS");
}

// The first byte alone decides the form. 'T' and '1' are shown as "T1", whereas 0x41, which is not
// one of the letters, makes both bytes appear in hex.
std::string describe_cgrom(std::uint8_t first, std::uint8_t second) {
    constexpr std::string_view KNOWN_LETTERS = "PTVHK";
    if (KNOWN_LETTERS.find(static_cast<char>(first)) == std::string_view::npos) {
        return format_hex(first, 2) + format_hex(second, 2);
    }
    return {static_cast<char>(first), static_cast<char>(second)};
}

// Byte 0 is the acknowledgement, which send_test_command has already checked, so the text is made
// from byte 1 on.
std::string describe_reply(TestReplyMode mode, const TestReply& reply) {
    switch (mode) {
        case TestReplyMode::RamTest:
            // A zero byte gives an empty text, and the padding then leaves the field blank.
            return reply[1] != 0 ? std::string{static_cast<char>(reply[1])} : "";
        case TestReplyMode::KeyTest:
            return describe_keys(reply[1]);
        case TestReplyMode::CgromId:
            return describe_cgrom(reply[1], reply[2]);
        case TestReplyMode::Acknowledgement:
            break;
    }
    return {};
}

void draw_test_mode_screen(Ui& ui) {
    draw_screen_frame(ui, "Main:Service:TestMode;", {{{23, 17}, "SEND"}, {{24, 16}, "COMMAND"}});
    ui.put(PROMPT_AT, MOVE_PROMPT, Style::Help);
    int row = FIRST_ROW;
    for (const TestLine& line : TEST_LINES) ui.put({row++, LABEL_COLUMN}, line.label);
}

void recolor_line(Ui& ui, int index, Style style) {
    const int row = FIRST_ROW + index;
    ui.screen.recolor_rect({row, LABEL_COLUMN, row, LABEL_END_COLUMN}, ui.attribute(style));
}

// The outcome is dropped, so the caller goes on whether or not the pager answered.
void send_plain_command(Ui& ui, int command) {
    std::ignore =
        send_test_command(ui, static_cast<std::uint8_t>(command), TestReplyMode::Acknowledgement);
}

// The pager now takes every byte for a line mask, so Esc must not leave: only EXIT tells it that
// the test is over.
void run_receiver_connect_test(Ui& ui, int row) {
    // The trailing blanks wipe the end of the move prompt, which has 30 characters against 24
    // here.
    ui.put(PROMPT_AT, "Use SPACE Bar to select.        ", Style::Help);
    for (int choice = 0;;) {
        const Position at{row, RECEIVER_LINES_COLUMN};
        // Every key but F3 just opens the field again. The choice lives outside the round, so the
        // next pick starts from the last one.
        if (cycle_choice(ui, at, RECEIVER_LINE_CHOICES, choice) != KEY_F3) continue;
        send_plain_command(ui, choice);
        // No bell here, since run_test_item rings it after the return.
        if (choice == RECEIVER_EXIT_CHOICE) break;
        ui.screen.bell();
    }
    ui.put(PROMPT_AT, MOVE_PROMPT, Style::Help);
}

void run_test_item(Ui& ui, int index) {
    const TestLine& line = TEST_LINES[index];
    const int row = FIRST_ROW + index;
    const std::optional<TestReply> reply = send_test_command(ui, line.command, line.reply);
    if (line.reply != TestReplyMode::Acknowledgement) {
        // A failure blanks the field, or an earlier reply would pass for this one's.
        const std::string text = reply ? describe_reply(line.reply, *reply) : "";
        ui.put({row, REPLY_COLUMN}, pad_with_spaces(text, REPLY_WIDTH));
    }
    // Without the acknowledgement the pager may still be reading commands, and then the bytes
    // would mean something else: 16, EXIT here, is the command for "Send CGROM ID".
    if (reply && line.command == RECEIVER_CONNECT_COMMAND) run_receiver_connect_test(ui, row);
    ui.screen.bell();
}

int move_line(Ui& ui, int index, int step) {
    recolor_line(ui, index, Style::Text);
    return (index + step + LINE_COUNT) % LINE_COUNT;
}

}  // namespace

MessageCode run_test_mode(Ui& ui) {
    // Nothing may be drawn before this has succeeded, as the caller repaints its menu only when
    // None comes back.
    if (const MessageCode failure = run_service_operation(ui, ServiceOperation::EnterTestMode);
        failure != MessageCode::None) {
        return failure;
    }
    draw_test_mode_screen(ui);
    for (int index = 0;;) {
        recolor_line(ui, index, Style::Edit);
        switch (const KeyCode key = ui.read_key()) {
            case KEY_TAB:
            case KEY_ENTER:
            case KEY_DOWN:
                index = move_line(ui, index, 1);
                break;
            case KEY_SHIFT_TAB:
            case KEY_UP:
                index = move_line(ui, index, -1);
                break;
            case KEY_F3:
                run_test_item(ui, index);
                // Picking the exit line leaves the screen even if the command went unacknowledged.
                if (TEST_LINES[index].command == EXIT_COMMAND) return MessageCode::None;
                break;
            case KEY_ESC:
            case KEY_F10:
                send_plain_command(ui, EXIT_COMMAND);
                return MessageCode::None;
            default:
                handle_common_key(ui, key, TEST_LINES[index].help);
        }
    }
}

}  // namespace tq83rd
