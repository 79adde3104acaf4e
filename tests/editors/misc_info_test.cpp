/*
 * Tests the misc info screen by queueing keys and checks on a fake PC, playing them through
 * edit_misc_info_screen, and then comparing the screen, the settings or the encoded bytes. The
 * cases cover the receiver type that follows from the frequency, the personal memory size limited
 * by maildrop topics, and the work done on leaving. The cursor stops on rows 7, 8, 13, 14 and 18
 * for inventory number, operating mode, IC type, frequency and personal memory, and the tab counts
 * in the scripts rely on that.
 */
#include "codeplug/codec_support.h"
#include "editors/edit_screens.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

constexpr int VALUE_COLUMN = 32;

class MiscInfoScreen : public testing::Test {
protected:
    // Assigns into the object that context was built on, so context stays usable after a load.
    void load(PagerType type) { settings = decoded_default(type); }

    // Plays the script. Gives the key that left the screen, or 0 when it is still open.
    KeyCode run() {
        KeyCode key = 0;
        pc.run([&] { key = edit_misc_info_screen(context); });
        return key;
    }

    // The row of the value being edited, or 0.
    int cursor_row() const {
        // Finds the cursor by colour: the first row whose value column has the edit style. The
        // range takes in all rows that hold values.
        for (int row = 6; row <= 20; ++row) {
            if (pc.screen().attribute(row, VALUE_COLUMN) == pc.ui.attribute(Style::Edit))
                return row;
        }
        return 0;
    }

    // The check is queued and runs when the script gets this far, long after this call has
    // returned, which is why row is captured by value. Returning pc lets the next keys be chained
    // on.
    FakePc& expect_cursor_on(int row) {
        return pc.then([this, row] { EXPECT_EQ(cursor_row(), row); });
    }

    // Plays the queued script before reading rows 6 to 19. The leading line break matches the one
    // at the start of the raw strings in the tests.
    std::string picture() {
        run();
        return "\n" + pc.screen().picture(6, 19);
    }

    FakePc pc;
    Settings settings = decoded_default(PagerType::Type5);
    // Declared last because it is built from pc.ui and settings, and members are initialised in
    // order of declaration.
    EditContext context{pc.ui, settings};
};

TEST_F(MiscInfoScreen, ShowsTheSerialNumberOutsideASequentialRun) {
    settings.misc.pager_serial_number = "SN00000001";
    EXPECT_EQ(picture(), R"(
|   Serial No.                  SN00000001                                     |
|   Inventory Control No.       1234567890                                     |
|   Operating Mode              Standard                                       |
|                                                                              |
|                                                                              |
|   Receiver Information                                                       |
|   Receiver Type               Crystal                                        |
|   Rcvr IC Type                SPIRAN                                         |
|   Frequency                   152.5800                                       |
|                                                                              |
|                                                                              |
|   Memory Partition                                                           |
|   Total Personal Memory      [  10K ]                                        |
|   Total Maildrop Memory      [ 473K ]                                        |
)");
    EXPECT_THAT(pc.screen(), Shows(4, 1, "Main:Misc Info;"));
    EXPECT_THAT(pc.screen(), Shows(1, 41, "Enter A - Z, 0 - 9, or spaces."));
    EXPECT_THAT(pc.screen(), Shows(24, 9, "PAGER"));
}

TEST_F(MiscInfoScreen, InASequentialRunTheSerialNumberMakesWayForTheBanner) {
    load(PagerType::Type0);
    settings.misc.pager_serial_number = "SN00000001";
    settings.receiver.receiver_type = ReceiverType::Synthesized;
    settings.receiver.frequency_text = "929.5000";
    settings.misc.personal_memory_size = 20;
    // Sequential mode blanks row 6, where the serial number would be, and changes the status text
    // from PAGER to SEQUENTIAL.
    context.sequential_mode = true;
    EXPECT_EQ(picture(), R"(
|                                                                              |
|   Inventory Control No.       1234567890                                     |
|   Operating Mode              Standard                                       |
|                                                                              |
|                                                                              |
|   Receiver Information                                                       |
|   Receiver Type               Synthesized                                    |
|   Rcvr IC Type                TALO                                           |
|   Frequency                   929.5000                                       |
|                                                                              |
|                                                                              |
|   Memory Partition                                                           |
|   Total Personal Memory      [  20K ]                                        |
|   Total Maildrop Memory      [ 102K ]                                        |
)");
    EXPECT_THAT(pc.screen(), Shows(4, 41, "Sequential Programming Mode"));
    EXPECT_THAT(pc.screen(), Shows(24, 7, "SEQUENTIAL"));
}

TEST_F(MiscInfoScreen, EachItemReachesItsOwnBytes) {
    // Tabs are counted from the inventory number, the first field. Typing b7 there stores 42 37,
    // the ASCII codes of B and 7, so letters are raised to upper case. Bytes 347 and 768 change
    // with the IC type as well as with the frequency.
    const struct {
        int tabs;
        std::string typed;
        std::string changed_bytes;
    } entries[] = {
        {0, "b7", "40: 42 37"},
        {1, " ", "54: 5D"},
        {2, " ", "52: 09; 347: 73; 646: 02; 667: 08; 765: 44; 768: 1C"},
        {3, "158", "347: 73; 581: 18 32 88; 768: 1C"},
        {4, " ", "39: 14"},
    };
    for (const auto& entry : entries) {
        // A new PC and new settings for each entry keep earlier edits out of the comparison. The
        // fixture's own settings are never edited here and serve as the baseline.
        FakePc user;
        Settings edited = decoded_default(PagerType::Type5);
        EditContext visit{user.ui, edited};
        user.press(KEY_TAB, entry.tabs).type(entry.typed).press(KEY_F10);
        KeyCode key = 0;
        EXPECT_TRUE(user.run([&] { key = edit_misc_info_screen(visit); }));
        EXPECT_EQ(key, KEY_F10);
        EXPECT_EQ(changes(encoded(settings), encoded(edited)), entry.changed_bytes)
            << "after " << entry.tabs << " tabs";
    }
}

TEST_F(MiscInfoScreen, AFrequencyFrom900MHzOnNeedsASynthesizedReceiver) {
    const auto enter_frequency = [&](const char* text) {
        // Home comes first so that three tabs reach the frequency wherever the last entry left the
        // cursor.
        pc.press(KEY_HOME).press(KEY_TAB, 3).type(text).press(KEY_ENTER);
    };
    // The crystal receiver takes 899.9999 without a question, so this is the text that must return
    // when the change for 929.5000 is declined.
    enter_frequency("899.9999");
    enter_frequency("929.5000");
    pc.expect(ShowsText("change")).press(KEY_ESC);  // declined: the old text is back
    expect_cursor_on(14).expect(Shows(14, VALUE_COLUMN, "899.9999"));
    pc.press(KEY_HOME).press(KEY_TAB, 3).type("929.5000").press(KEY_ENTER);
    pc.expect(ShowsText("change")).press(KEY_F2);
    expect_cursor_on(18).expect(Shows(12, VALUE_COLUMN, "Synthesized"));
    // The trailing spaces prove that the end of the longer name SPIRAN has been wiped.
    pc.expect(Shows(13, VALUE_COLUMN, "TALO   "));
    // The IC type of a synthesized receiver is not edited.
    pc.press({KEY_HOME, KEY_TAB, KEY_TAB});
    // Two tabs from Home now go from row 7 to 8 to 14, passing the IC type on row 13, and
    // Shift-Tab goes straight back to 8.
    expect_cursor_on(14).press(KEY_SHIFT_TAB);
    expect_cursor_on(8).press(KEY_F10);
    EXPECT_EQ(run(), KEY_F10);
    EXPECT_EQ(settings.receiver.receiver_type, ReceiverType::Synthesized);
    EXPECT_EQ(settings.receiver.frequency_text, "929.5000");
    EXPECT_EQ(settings.receiver.receiver_ic_type, 1);
}

TEST_F(MiscInfoScreen, AFrequencyOutOfTheKitsBandIsRefused) {
    // F2 agrees to the receiver change, but the frequency is then refused. Both are undone: the
    // old frequency is back and the receiver is still Crystal.
    pc.press(KEY_TAB, 3).type("900.0000").press(KEY_ENTER).press(KEY_F2);
    pc.expect(ShowsText("ERROR")).press(KEY_ENTER);
    expect_cursor_on(14).expect(Shows(14, VALUE_COLUMN, "152.5800")).press(KEY_F10);
    EXPECT_EQ(run(), KEY_F10);
    EXPECT_EQ(settings.receiver.receiver_type, ReceiverType::Crystal);
}

TEST_F(MiscInfoScreen, SmallPagersOfferThreeMemorySizesAndLargeOnesNot6K) {
    // Every case starts from 10K. On Type0 the space bar goes to 20K and then wraps to 6K. Alt-B
    // does not wrap: pressed twice on Type1 it ends on 6K, and on Type5 it stays at 10K, the
    // smallest size there.
    const struct {
        PagerType type;
        std::vector<KeyCode> keys;
        int size;
    } cases[] = {
        {PagerType::Type0, {KEY_SPACE}, 20},
        {PagerType::Type0, {KEY_SPACE, KEY_SPACE}, 6},
        {PagerType::Type1, {KEY_ALT_B, KEY_ALT_B}, 6},
        {PagerType::Type5, {KEY_ALT_B}, 10},
        {PagerType::Type6, {KEY_SPACE, KEY_SPACE}, 30},
    };
    for (const auto& test : cases) {
        FakePc user;
        Settings edited = decoded_default(test.type);
        edited.misc.personal_memory_size = 10;
        EditContext visit{user.ui, edited};
        user.press(KEY_END);
        for (const KeyCode key : test.keys) user.press(key);
        user.press(KEY_F10);
        EXPECT_TRUE(user.run([&] { edit_misc_info_screen(visit); }));
        EXPECT_EQ(edited.misc.personal_memory_size, test.size) << static_cast<char>(test.type);
    }
}

TEST_F(MiscInfoScreen, TooLargeAPersonalMemoryIsLoweredToTheLargestThatFits) {
    AddressRecord& address = settings.address_table[0];
    address.message_type = MESSAGE_TYPE_MAILDROP;
    address.topic_blocks = 200;
    // Eleven steps from the default 10K reach 116K. The size is not held against the 200 topic
    // blocks while it is being chosen, only when Tab leaves the field.
    pc.press(KEY_END).press(KEY_SPACE, 11).expect(Shows(18, VALUE_COLUMN - 1, "[ 116K ]"));
    pc.press(KEY_TAB).expect(ShowsText("The maximum value is 80K.")).press(KEY_ENTER);
    expect_cursor_on(18).expect(Shows(18, VALUE_COLUMN - 1, "[  80K ]"));
    // The lowered value passes the check, so this Tab moves on and wraps from the last field to
    // the first.
    pc.press(KEY_TAB);
    expect_cursor_on(7).press(KEY_F10);
    EXPECT_EQ(run(), KEY_F10);
    EXPECT_EQ(settings.misc.personal_memory_size, 80);
}

TEST_F(MiscInfoScreen, TopicsThatFitBesideNoMemorySizeRefuseOnlyF2) {
    AddressRecord& address = settings.address_table[0];
    address.message_type = MESSAGE_TYPE_MAILDROP;
    address.topic_blocks = 240;
    settings.misc.personal_memory_size = 30;
    // The size is checked on a move from another field too: the cursor is on row 7 here. With 240
    // blocks the limit is 10K, so 30K is lowered and the move to row 8 goes ahead.
    pc.press(KEY_TAB).expect(ShowsText("The maximum value is 10K.")).press(KEY_ENTER);
    // Even 10K does not fit beside these topics. F2 reports that and keeps the screen open, while
    // PgDn gives the same message and leaves once it is dismissed.
    expect_cursor_on(8).press(KEY_F2).expect(ShowsText("do not fit")).press(KEY_ENTER);
    expect_cursor_on(8).press(KEY_PGDN).expect(ShowsText("do not fit")).press(KEY_ENTER);
    EXPECT_EQ(run(), KEY_PGDN);
    EXPECT_EQ(settings.misc.personal_memory_size, 10);
}

TEST_F(MiscInfoScreen, LeavingComputesTheReferenceClockOnlyAfterAChange) {
    // Without a coprocessor the calculation ends in a message that waits for a key, which makes it
    // countable.
    pc.machine.system.has_coprocessor = false;
    pc.press(KEY_F10).expect(ShowsText("Done !!")).press(KEY_ENTER);
    pc.press(KEY_F10);
    pc.press(KEY_TAB, 3).type("158").press({KEY_ENTER, KEY_F10, KEY_ENTER});
    // The three visits share one script, each going on where the last one stopped. The first
    // calculates although nothing was typed, the second leaves at once, and the third calculates
    // again for the new frequency, so the message is shown twice.
    for (int visit = 0; visit < 3; ++visit) EXPECT_EQ(run(), KEY_F10);
    EXPECT_EQ(pc.bells, 4);
    EXPECT_EQ(pc.times_shown("Done !!"), 2);
}

TEST_F(MiscInfoScreen, LeavingInDeafModeTurnsTheVibratorOn) {
    // Both alert settings start opposite to what the mode requires, so the test sees each one
    // change.
    settings.alert.vibrator = false;
    settings.alert.manual_alert_reset = true;
    // Tab reaches the operating mode, and one space takes it from Standard to the deaf mode.
    pc.press(KEY_TAB).press(KEY_SPACE).press(KEY_PGDN);
    EXPECT_EQ(run(), KEY_PGDN);
    EXPECT_TRUE(settings.alert.vibrator);
    EXPECT_FALSE(settings.alert.manual_alert_reset);
}

}  // namespace
}  // namespace tq83rd
