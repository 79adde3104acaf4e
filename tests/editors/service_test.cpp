/*
 * Plays scripted keys and screen expectations against the Service menu on a fake PC whose first
 * serial port leads to a simulated box with a pager in it. A test queues its script on pc, run()
 * then plays it, and the checks that follow read the box's log, the pager's state and the
 * settings. Whatever must change or be checked halfway through the script is queued with then().
 * HardwareTunedTest adds a pager that has been read beforehand.
 */
#include "editors/service.h"

#include "link/transfer.h"
#include "simulator/programming_box.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr auto ENTER_TEST_MODE = "00 09 0D 00 00 00 03 00";
constexpr auto NOT_RESPONDING = "Pager is not responding.";
constexpr auto TUNING_WARNING = "DO NOT adjust these values unless properly equipped.";

class ServiceTest : public testing::Test {
protected:
    ServiceTest() { pc.com[0].device = &box; }

    // Runs the script, which must end on the Service menu.
    void run() {
        // Added behind the test's own keys, so a script that leaves a window open or a message
        // unanswered fails here.
        pc.expect(Shows(4, 1, "Main:Service; ")).press(KEY_F10);
        EXPECT_TRUE(pc.run([this] { run_service_menu(pc.ui, settings); })) << pc.screen();
        EXPECT_FALSE(pc.com[0].is_open);
    }

    sim::ProgrammingBox box{sim::pager('1')};
    FakePc pc;
    Settings settings;
};

TEST_F(ServiceTest, EachKeySendsItsRequestAndShowsTheAnswerWithoutLoadingAnything) {
    struct Case {
        KeyCode key;
        const char* packet;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {KEY_F4, "00 13 0D 00 00 00 04 00", {"= 152.5800", "= 5", "= 117"}},
        {KEY_F6, "00 0A 0D 00 00 00 04 00", {"Pager is in Quick Page Mode."}},
        {KEY_F7, "00 12 0D 00 00 00 04 00", {"Pager is in Default Quick Page Mode."}},
        {KEY_F8, "00 0B 0D 00 00 00 04 00", {"Pager is in Receiver Always ON Mode."}},
        {KEY_F9, "00 11 0D 00 00 00 04 00", {"4660"}},
    };
    // The script never types this password, so these requests must be answered without it. The
    // frequency bytes read as one number: 0x174828 is 1525800, shown as 152.5800. The page count
    // 0x1234 is 4660.
    box.insert(sim::pager('6')
                   .with_password("SECRET")
                   .with_bytes(581, {0x17, 0x48, 0x28})
                   .with_bytes(675, {0x2D})
                   .with_bytes(691, {117}));
    box.pager().page_count = 0x1234;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.packet);
        // The box serves all the cases, so its log is emptied to hold the current request alone.
        box.clear_records();
        pc.press(each.key);
        for (const char* text : each.shown) pc.expect(ShowsText(text));
        pc.press(KEY_SPACE);
        run();
        EXPECT_THAT(box.log(), ElementsAre("wake", each.packet));
        EXPECT_TRUE(settings == Settings{});
    }
}

TEST_F(ServiceTest, F2IsInvalid) {
    pc.press(KEY_F2);
    run();
    EXPECT_EQ(pc.times_shown("Invalid Key"), 1);
    EXPECT_THAT(box.log(), IsEmpty());
}

TEST_F(ServiceTest, TestModeDoesNotOpenWithoutAPager) {
    box.fall_silent_after(0);
    pc.press(KEY_F5).press(KEY_ESC);
    run();
    EXPECT_EQ(pc.times_shown(NOT_RESPONDING), 1);
    EXPECT_EQ(pc.times_shown("Main:Service:TestMode;"), 0);
}

TEST_F(ServiceTest, EveryTestLineSendsItsCommandAndBeeps) {
    box.pager().ram_test_result = 'F';
    pc.press(KEY_F5).expect(Shows(4, 1, "Main:Service:TestMode;"));
    // The highlight starts on row 6, Exit Test Mode, so Down comes before F3, and nine rounds end
    // on row 15.
    for (int line = 1; line <= 9; ++line) pc.press({KEY_DOWN, KEY_F3});
    // The RAM result on row 7 must still be there after eight more commands. Tab and Enter each
    // move down one row, passing over row 16, the receiver connect test, which would open a
    // selection of its own.
    pc.expect(Shows(7, 27, "F ")).press({KEY_TAB, KEY_ENTER, KEY_F3});
    pc.press({KEY_DOWN, KEY_F3});  // round to Exit Test Mode
    run();
    EXPECT_THAT(box.log(), ElementsAre("wake", ENTER_TEST_MODE, "test 04", "test 06", "test 07",
                                       "test 08", "test 09", "test 0A", "test 0B", "test 0C",
                                       "test 0E", "test 10", "test 00"));
    // Nine rounds, the ROM line and Exit: 9 + 1 + 1 beeps.
    EXPECT_EQ(pc.bells, 11);
}

TEST_F(ServiceTest, TheHighlightWrapsUpwardsAndEscEndsThePagersTestMode) {
    pc.press({KEY_F5, KEY_UP}).then([this] {
        EXPECT_EQ(pc.screen().attribute(6, 2), pc.ui.attribute(Style::Text));
        EXPECT_EQ(pc.screen().attribute(17, 22), pc.ui.attribute(Style::Edit));
        EXPECT_EQ(pc.screen().attribute(17, 23), pc.ui.attribute(Style::Text));
    });
    pc.press(KEY_ESC);
    run();
    EXPECT_THAT(box.log(), ElementsAre("wake", ENTER_TEST_MODE, "test 00"));
}

TEST_F(ServiceTest, KeyAndCharacterRomRepliesAreDecoded) {
    // 5 has two bits set, hence several keys; 1 and 128 have one. The longest text comes first, so
    // the padding of the later ones to 13 columns must wipe it out.
    const std::pair<std::uint8_t, const char*> keys[] = {
        {5, "MULTIPLE KEYS"}, {0, "NONE         "}, {1, "FUNCTION KEY "}, {128, "UP KEY       "}};
    // 0x01 is not printable, so both bytes appear in hex, even though 0x3A alone is a colon.
    // Printable text is padded to the same four columns.
    const std::pair<const char*, const char*> roms[] = {{"\x3A\x01", "3A01"}, {"T1", "T1  "}};

    pc.press({KEY_F5, KEY_DOWN, KEY_DOWN});
    for (const auto& key : keys) {
        // Set when the script gets here; assigned directly in the loop, 128 would already be in
        // place for every F3.
        pc.then([this, key] { box.pager().keys_held = key.first; });
        pc.press(KEY_F3).expect(Shows(8, 27, key.second));
    }
    // From row 8 up to 7 and 6, then round to 17, the character ROM line.
    pc.press(KEY_SHIFT_TAB, 3);
    for (const auto& rom : roms) {
        pc.then([this, rom] { box.pager().character_rom = rom.first; });
        pc.press(KEY_F3).expect(Shows(17, 27, rom.second));
    }
    pc.press(KEY_F10);
    run();
}

TEST_F(ServiceTest, AnUnacknowledgedCommandBlanksItsReplyUnlessItIsRetried) {
    const auto spoil_acknowledgement = [this] { box.corrupt_sent_byte(1, '?'); };
    pc.press({KEY_F5, KEY_DOWN, KEY_DOWN}).then(spoil_acknowledgement);
    // F2 repeats the command, and the reply arrives. The second spoiled command is given up with
    // Esc, which must clear the NONE left by the first.
    pc.press({KEY_F3, KEY_F2}).expect(Shows(8, 27, "NONE")).then(spoil_acknowledgement);
    pc.press({KEY_F3, KEY_ESC}).expect(Shows(8, 27, "             ")).press(KEY_ESC);
    run();
    EXPECT_EQ(pc.times_shown("No acknowledge received."), 2);
}

TEST_F(ServiceTest, TheReceiverConnectTestSendsLineMasksAndEndsOnlyWithExit) {
    pc.press({KEY_F5, KEY_UP, KEY_UP, KEY_F3}).expect(Shows(1, 41, "Use SPACE Bar to select.  "));
    // Nine steps from 0 select mask 9, bits 0 and 3, hence two line names. Esc and F10 before F3
    // must not leave the selection.
    pc.press(KEY_SPACE, 9).press({KEY_ESC, KEY_F10, KEY_F3}).expect(Shows(16, 25, "ACLK, A2 "));
    // Ten steps back from 9 pass 0 and wrap to Exit, which is logged as test 10; the pager's lines
    // stay at 9.
    pc.press(KEY_ALT_B, 10).press(KEY_F3).expect(Shows(1, 41, "Use ARROW keys to move cursor."));
    pc.press(KEY_ESC);
    run();
    EXPECT_THAT(box.log(),
                ElementsAre("wake", ENTER_TEST_MODE, "test 0F", "test 09", "test 10", "test 00"));
    EXPECT_EQ(box.pager().receiver_lines, 9);
    EXPECT_EQ(box.pager().mode, sim::Mode::Normal);
}

TEST_F(ServiceTest, TheReceiverConnectTestDoesNotStartAfterAFailure) {
    pc.press({KEY_F5, KEY_UP, KEY_UP}).then([this] { box.fall_silent_after(0); });
    // The box recovers before the message is answered, so that the last Esc can still end test
    // mode normally.
    pc.press(KEY_F3).expect(ShowsText(NOT_RESPONDING)).then([this] { box.recover(); });
    pc.press(KEY_ESC).expect(Not(ShowsText("Set All LOW"))).press(KEY_ESC);
    run();
}

class HardwareTunedTest : public ServiceTest {
protected:
    // Reading first gives the settings the values +2 and 100. The log is then cleared so that
    // tests can check that nothing was sent, and each test starts with the warning on screen.
    void SetUp() override {
        box.insert(sim::pager('1').with_bytes(578, {2}).with_bytes(67, {100}));
        ASSERT_EQ(read_pager(pc.ui, settings), MessageCode::None);
        box.clear_records();
        pc.press(KEY_F3).expect(ShowsText(TUNING_WARNING));
    }
};

TEST_F(HardwareTunedTest, OpensOnlyWhenTheWarningIsConfirmed) {
    pc.press(KEY_ENTER);
    run();
}

TEST_F(HardwareTunedTest, AConfirmedF2ProgramsBothValues) {
    pc.press(KEY_F2).expect(AllOf(Shows(6, 31, "+2"), Shows(7, 31, "100")));
    pc.press(KEY_SPACE, 9).press(KEY_END).type("255");
    // The first F2 is declined with Esc. The log is checked at this point because the confirmed F2
    // below fills it.
    pc.press({KEY_F2, KEY_ESC}).then([this] { EXPECT_THAT(box.log(), IsEmpty()); });
    pc.press({KEY_F2, KEY_F2});
    run();
    // Nine Space presses led from +2 to -3, stored in two's complement: 256 - 3 = 253 = 0xFD.
    EXPECT_EQ(box.pager().memory[578], 0xFD);  // -3 seconds
    EXPECT_EQ(box.pager().memory[67], 255);
}

TEST_F(HardwareTunedTest, AnIllegalContrastBlocksF2AndAbortingDropsBothValues) {
    const Settings before = settings;
    const auto refusal = ShowsText("Contrast value can only be set to values");
    pc.press({KEY_F2, KEY_SPACE, KEY_DOWN}).type("256 ");
    // 256 is one more than a byte holds. The second refusal is for what three Del presses leave in
    // the field.
    pc.press(KEY_F2).expect(refusal).press(KEY_F2);
    pc.press(KEY_DEL, 3).press(KEY_F2).expect(refusal).press(KEY_F2);
    pc.press(KEY_F10);
    run();
    EXPECT_EQ(pc.times_shown("Invalid Key"), 1);
    // Space had already changed the first value, so F10 has to drop that too.
    EXPECT_TRUE(settings == before);
    EXPECT_THAT(box.log(), IsEmpty());
}

}  // namespace
}  // namespace tq83rd
