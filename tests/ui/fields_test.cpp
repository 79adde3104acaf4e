/*
 * Runs the input fields and prompts against a scripted PC and compares the resulting text, the key
 * that ended the field, the bells and the screen. The keys are queued before the field is called,
 * since the call returns only when one of them ends it.
 */
#include "ui/fields.h"

#include "support/fake_pc.h"

namespace tq83rd {
namespace {

// Row 10, column 20, the place where the Shows matchers below look.
constexpr Position AT{10, 20};

// Typing overwrites: a fifth digit in a field of four replaces the last, giving "1235". A refused
// character rings the bell, while deleting backwards at the start is silent. Text longer than the
// field is cut even if no key edits it.
TEST(TextField, KeysEditTheTextOrEndTheField) {
    const TextField digits{.at = AT, .width = 4, .allowed = DECIMAL_DIGIT_CHARS};
    const TextField any{.at = AT, .width = 3};
    const struct {
        TextField field;
        std::string before;
        std::vector<KeyCode> keys;  // the last one ends the field
        std::string after;
        int bells;
    } cases[] = {
        {digits, "12", {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, '9', KEY_TAB}, "129", 0},
        {digits, "129", {KEY_RIGHT, KEY_BACKSPACE, KEY_BACKSPACE, KEY_F2}, "29", 0},
        {digits, "12", {'x', KEY_DEL, KEY_SPACE}, "2", 1},
        {digits, "", {'1', '2', '3', '4', '5', KEY_ENTER}, "1235", 0},
        {digits, "12", {'7', KEY_RIGHT, KEY_RIGHT, '8', KEY_UP}, "72 8", 0},
        {any, "ABCDEF", {KEY_TAB}, "ABC", 0},
        {any, "", {'a', KEY_CTRL_D, 0xE9, KEY_ESC}, "A", 2},
        {{.at = AT, .width = 3, .allowed = GREETING_CHARS, .upper = false},
         "",
         {'a', KEY_CTRL_D},
         "a",
         0},
        {{.at = AT, .width = 3, .edit_keys = false},
         "AB",
         {KEY_DEL, KEY_RIGHT, KEY_BACKSPACE, KEY_TAB},
         "AB",
         0},
    };
    for (const auto& test : cases) {
        // A fresh PC for each case also checks the keys: one left over fails in its destructor,
        // and one too few throws out of the field.
        FakePc pc;
        for (const KeyCode key : test.keys) pc.press(key);
        std::string text = test.before;
        EXPECT_EQ(edit_text_field(pc.ui, test.field, text).key, test.keys.back()) << test.after;
        EXPECT_EQ(text, test.after);
        EXPECT_EQ(pc.bells, test.bells) << test.after;
    }
}

TEST(TextField, ScramblingKeysShowOnlyOnceChangedAndFillWithZeros) {
    FakePc pc;
    // Moving the cursor leaves the stars in place. Deleting 'B' reveals the text and pulls "2C3"
    // left, and a zero fills the freed end.
    pc.press(KEY_RIGHT, 2).expect(Shows(10, 20, "******"));
    pc.press(KEY_DEL).expect(Shows(10, 20, "A12C30")).press(KEY_TAB);
    std::string text = "A1B2C3";
    const TextField field{.at = AT, .width = 6, .zero_fill = true, .concealed = true};
    EXPECT_TRUE(edit_text_field(pc.ui, field, text).changed);
    EXPECT_EQ(text, "A12C30");
}

TEST(TextField, ANewPasswordShowsOneDotPerCharacter) {
    FakePc pc;
    // The '!' is dropped without a bell and the backspace removes the 'c', so two dots remain.
    pc.type("ab!c").press(KEY_BACKSPACE).expect(Shows(10, 20, ".. ")).press(KEY_ENTER);
    std::string text;
    edit_text_field_masked(
        pc.ui, {.at = AT, .width = 10, .allowed = PASSWORD_CHARS, .visible = false}, text);
    EXPECT_EQ(text, "AB");
    EXPECT_EQ(pc.bells, 0);
}

TEST(ChoiceField, StepsBothWaysAndKeepsAValueOutsideItsList) {
    const struct {
        int before;
        KeyCode key;
        int after;
        const char* shown;
    } cases[] = {{2, KEY_SPACE, 0, "DISABLED"},
                 {0, KEY_ALT_B, 2, "SUPER   "},
                 {9, KEY_TAB, 9, "        "},
                 {9, KEY_SPACE, 0, "DISABLED"},
                 {9, KEY_ALT_B, 2, "SUPER   "}};
    for (const auto& test : cases) {
        FakePc pc;
        pc.press(test.key);
        int index = test.before;
        // Both stepping keys are reported as KEY_SPACE, so a caller need not tell the directions
        // apart.
        EXPECT_EQ(cycle_choice(pc.ui, AT, MAILDROP_CHOICES, index),
                  test.key == KEY_TAB ? KEY_TAB : KEY_SPACE);
        EXPECT_EQ(index, test.after);
        EXPECT_THAT(pc.screen(), Shows(10, 20, test.shown));
    }
}

TEST(FrequencyField, TheCursorJumpsOverThePoint) {
    FakePc pc;
    // Typing 1609 turns 152.5800 into 160.9800, with the point skipped before the 9, and 'x' rings
    // the bell. Two steps left cross the point back to the 0, which becomes 1.
    pc.type("1609x").press(KEY_LEFT, 2).type("1").press(KEY_BACKSPACE);
    std::string text = "152.5800";
    EXPECT_EQ(edit_frequency_field(pc.ui, AT, text), KEY_BACKSPACE);
    EXPECT_EQ(text, "161.9800");
    EXPECT_EQ(pc.bells, 1);
}

TEST(Prompts, APasswordIsHiddenAndASerialNumberIsNot) {
    FakePc pc;
    pc.type("ab1").expect(Shows(13, 35, "... ")).expect(Shows(11, 31, "for Inventory 12345"));
    pc.press(KEY_ENTER).type("ab-2").expect(Shows(13, 35, "AB-2")).press(KEY_ENTER);
    // The number is shown without its padding, whereas both prompts return their text padded to
    // ten characters.
    EXPECT_EQ(enter_password(pc.ui, " 12345    ").text, "AB1       ");
    EXPECT_EQ(enter_serial_number(pc.ui).text, "AB-2      ");
}

}  // namespace
}  // namespace tq83rd
