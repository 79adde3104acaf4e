#include <algorithm>

#include "codeplug/codec_support.h"
#include "editors/sequencer.h"
#include "link/transfer.h"
#include "simulator/programming_box.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

std::vector<KeyCode> join(std::vector<KeyCode> first, const std::vector<KeyCode>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CodeplugImage image_of(const sim::Bytes& memory) {
    CodeplugImage image{};
    std::ranges::copy(memory, image.begin());
    return image;
}

struct Visit {
    char type;
    std::vector<KeyCode> keys;  // from Misc Info
};

// What the pager holds after these keys and F2.
CodeplugImage programmed(const Visit& visit) {
    sim::ProgrammingBox box{sim::pager(visit.type)};
    FakePc pc;
    pc.com[0].device = &box;
    Settings settings;
    EXPECT_EQ(read_pager(pc.ui, settings), MessageCode::None);
    box.clear_records();
    for (const KeyCode key : visit.keys) pc.press(key);
    pc.press(KEY_F2);
    EditContext context{pc.ui, settings};
    EXPECT_TRUE(pc.run([&] { run_update_screens(context); })) << pc.screen();
    EXPECT_FALSE(box.log().empty());
    return image_of(box.pager().memory);
}

// A value edited on each screen and programmed with F2 from there is what the pager then holds.
TEST(OptionScreens, AnEditedValueReachesThePager) {
    const std::vector<KeyCode> new_password = {'S', 'E', 'C', 'R', 'E', 'T',    KEY_TAB,  'S',
                                               'E', 'C', 'R', 'E', 'T', KEY_F8, KEY_ENTER};
    const struct {
        Visit visit;
        std::vector<KeyCode> edit;
        std::string changed_bytes;
    } cases[] = {
        {{'6', {KEY_F4, KEY_TAB}}, {'H', 'I'}, "229: 48 49"},
        {{'5', {KEY_F5}}, {KEY_SPACE}, "50: 09 40; 54: 5B C0; 60: A2 00 00"},
        {{'5', {KEY_F6}},
         join(std::vector{KEY_SPACE}, new_password),
         "18: 4C 53 59 43 38 30; 38: 03"},
        {{'5', {KEY_F8}}, {KEY_SPACE}, "58: FB"},
        {{'5', {KEY_F8, KEY_F8, KEY_TAB}}, {KEY_SPACE}, "584: A8"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.changed_bytes);
        Visit edited = each.visit;
        edited.keys.insert(edited.keys.end(), each.edit.begin(), each.edit.end());
        EXPECT_EQ(changes(programmed(each.visit), programmed(edited)), each.changed_bytes);
    }
}

// The pager must take the password as typed: moving about the dialog keeps both entries, a
// mismatch keeps them for another look, and an entry taken up again holds only what is typed
// from there, without the unseen tail of a longer password.
TEST(OptionScreens, ThePagerTakesThePasswordAsTyped) {
    const struct {
        std::vector<KeyCode> keys;  // in the dialog, up to the F8 that saves
        int mismatches;
        const char* password;
        const char* refused;
    } cases[] = {
        {keystrokes({"secret", KEY_ENTER, "secret", KEY_ENTER, KEY_ENTER, KEY_F8}), 0, "SECRET",
         ""},
        {keystrokes({"secret", KEY_TAB, "secret", KEY_TAB, KEY_TAB, KEY_F8}), 0, "SECRET", ""},
        {keystrokes({"secret", KEY_DOWN, "secret", KEY_SHIFT_TAB, KEY_UP, KEY_F8}), 0, "SECRET",
         ""},
        {keystrokes({"secret", KEY_END, "secret", KEY_HOME, KEY_END, KEY_HOME, KEY_F8}), 0,
         "SECRET", ""},
        {keystrokes({"secret", KEY_TAB, "secret", KEY_F1, KEY_TAB, KEY_F8}), 0, "SECRET", ""},
        {keystrokes({"secret", KEY_TAB, "secret", KEY_ALT_V, KEY_TAB, KEY_F8}), 0, "SECRET", ""},
        {keystrokes({"secret", KEY_TAB, "secret", KEY_F3, KEY_TAB, KEY_F8}), 0, "SECRET", ""},
        // Cursor keys and a refused character are no edit.
        {keystrokes(
             {"secret", KEY_TAB, "secret", KEY_TAB, KEY_RIGHT, KEY_LEFT, '!', KEY_TAB, KEY_F8}),
         0, "SECRET", ""},
        // After a mismatch F8 refuses again until an entry is typed anew.
        {keystrokes(
             {"secret", KEY_TAB, "secrxt", KEY_F8, KEY_ENTER, KEY_F8, KEY_ENTER, "secret", KEY_F8}),
         2, "SECRET", ""},
        {keystrokes({"longpass", KEY_TAB, "longpass", KEY_SHIFT_TAB, "ab", KEY_TAB, "ab", KEY_F8}),
         0, "AB", "ABNGPASS"},
        {keystrokes({"longpass", KEY_TAB, "longpass", KEY_HOME, KEY_RIGHT, KEY_BACKSPACE, "ab",
                     KEY_END, KEY_RIGHT, KEY_DEL, "ab", KEY_F8}),
         0, "AB", "LONGPASS"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.keys));
        sim::ProgrammingBox box{sim::pager('5')};
        FakePc pc;
        pc.com[0].device = &box;
        Settings settings;
        ASSERT_EQ(read_pager(pc.ui, settings), MessageCode::None);
        pc.press({KEY_F6, KEY_SPACE});
        for (const KeyCode key : each.keys) pc.press(key);
        pc.expect(ShowsText("Please record your password.")).press(KEY_ENTER).press(KEY_F2);
        EditContext context{pc.ui, settings};
        ASSERT_TRUE(pc.run([&] { run_update_screens(context); })) << pc.screen();
        EXPECT_EQ(pc.times_shown("does not"), each.mismatches);

        for (const std::string typed : {each.refused, each.password}) {
            Settings read;
            MessageCode result = MessageCode::None;
            pc.type(typed).press(KEY_ENTER).press(KEY_ENTER);
            pc.run([&] { result = read_pager(pc.ui, read); });
            EXPECT_EQ(result == MessageCode::None, typed == each.password) << typed;
            pc.drop_script();
        }
    }
}

// Prompts keeps a set that the pager's ROM lacks, so programming still asks before it drops it.
TEST(OptionScreens, ProgrammingStillSeesASetThatTheRomLacks) {
    const struct {
        sim::Pager pager;
        int charset;
    } cases[] = {
        {sim::pager('0'), CHARSET_THAI},
        {sim::pager('5').with_character_rom("T1"), CHARSET_TRADITIONAL},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.charset);
        sim::ProgrammingBox box{each.pager};
        FakePc pc;
        pc.com[0].device = &box;
        Settings settings;
        ASSERT_EQ(read_pager(pc.ui, settings), MessageCode::None);
        settings.prompts.charset_choice = each.charset;
        settings.prompts.greeting_text = "MYGREETING";
        pc.press({KEY_F4, KEY_PGDN, KEY_PGUP, KEY_F2});
        pc.expect(ShowsText("Pager does not have a required CGROM")).press(KEY_ESC);
        EditContext context{pc.ui, settings};
        ASSERT_TRUE(pc.run([&] { run_update_screens(context); })) << pc.screen();
        EXPECT_TRUE(box.pager().memory == each.pager.memory) << "the pager was programmed";
        EXPECT_EQ(settings.prompts.charset_choice, each.charset);
        EXPECT_EQ(settings.prompts.greeting_text, "MYGREETING");
    }
}

}  // namespace
}  // namespace tq83rd
