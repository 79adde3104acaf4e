/*
 * Drives the features screen with scripted keys and checks the picture, the settings and the
 * encoded bytes that result. Keys and checks queued on pc do nothing until the script is played,
 * so a test queues its steps first and then looks at the settings. Most cases are about fields
 * that depend on other fields: the cursor has to pass a field that does not apply, and some values
 * are cleared or filled in along the way. What is shown and offered also depends on the pager type
 * and ROM kind given to load().
 */
#include "editors/option_screen_test.h"

namespace tq83rd {
namespace {

using testing::ElementsAre;

class FeaturesScreen : public OptionScreenTest {
protected:
    FeaturesScreen() : OptionScreenTest(edit_features_screen) {}

    // Writes the range straight into the settings without any check, so a test can also plant a
    // range that the screen itself would refuse.
    void set_canned_range(const std::string& start, const std::string& end) {
        features.regular_canned_messages = true;
        features.canned_start_address = start;
        features.canned_end_address = end;
    }

    std::string canned_range() const {
        return features.canned_start_address + "-" + features.canned_end_address;
    }

    // The base class part is built before this member, so settings already exists when the
    // reference is bound.
    FeatureSettings& features = settings.features;
};

// The expected text starts with a line break because the raw string opens just before its first
// row. With the Thai ROM an ASCII Default row appears and the canned message option is renamed.
TEST_F(FeaturesScreen, ShowsTheFieldsOfEachPagerTypeAndRom) {
    load(PagerType::Type5, CgromKind::Traditional);
    EXPECT_EQ(picture(), R"(
|   Retain Errored Numeric Msg  No          Allow Off                 Yes      |
|   Retain Errored Non-Num Msg  Yes         Function Menu Display     Both     |
|   Retain Errored Transparent  No          Auto Backlight Disabled   No       |
|   Retain Better MailDrop Msg  Yes         Ignore CR Characters      No       |
|   Power Up Prompt Scroll      No          Memory Retention          Yes      |
|   Print CR with LF Characters No          Delete All                Yes      |
|   Duplicate Message Detection Yes         14-Bit Decoding           No       |
|   Source Indep'nt Duplication No          Ideo Numeric Canned Msgs  None     |
|   Sequential Lockout Period   None        Regular Canned Messages   No       |
|   Truncated Message Indicator No          Canned Msgs Start Address 0000     |
|   Errored Data Indication     Yes         Canned Msgs End Address   0000     |
|   Message Continue Indicator  Yes         Retain Errored VANTSuite  Yes      |
|                                           Use Checksum for Errors   Yes      |
|   Read TimeOut                32 sec      Alpha/Num Error Threshold 2 bit    |
|   Fast Scroll Time            1/2 sec     Hex/Bin Error Threshold   1 bit    |
)");
    load(PagerType::Type0, CgromKind::Thai);
    EXPECT_EQ(picture(), R"(
|   Retain Errored Numeric Msg  No          Allow Off                 Yes      |
|   Retain Errored Non-Num Msg  Yes         Function Menu Display     Both     |
|   Retain Errored Transparent  No          Auto Backlight Disabled   No       |
|   Retain Better MailDrop Msg  Yes         Ignore CR Characters      No       |
|   Power Up Prompt Scroll      No          Memory Retention          Yes      |
|   Print CR with LF Characters No          Delete All                Yes      |
|   Duplicate Message Detection Yes         14-Bit Decoding           No       |
|   Source Indep'nt Duplication No          Ideo Numeric Canned Msgs  None     |
|   Sequential Lockout Period   None        Regular Thai Canned Msgs  No       |
|   Truncated Message Indicator No          Canned Msgs Start Address 0000     |
|   Errored Data Indication     Yes         Canned Msgs End Address   0000     |
|   Message Continue Indicator  Yes         Retain Errored VANTSuite  Yes      |
|   ASCII Default               Thai        Use Checksum for Errors   Yes      |
|   Read TimeOut                32 sec      Alpha/Num Error Threshold 2 bit    |
|   Fast Scroll Time            1/2 sec     Hex/Bin Error Threshold   1 bit    |
)");
    // Both types share one picture. Fields they lack, such as Power Up Prompt Scroll and 14-Bit
    // Decoding, leave blank cells, and the remaining fields keep their rows.
    for (const PagerType type : {PagerType::Type1, PagerType::Type6}) {
        load(type, CgromKind::European);
        EXPECT_EQ(picture(), R"(
|   Retain Errored Numeric Msg  No          Allow Off                 Yes      |
|   Retain Errored Non-Num Msg  Yes         Function Menu Display     Both     |
|   Retain Errored Transparent  No          Auto Backlight Disabled   No       |
|   Retain Better MailDrop Msg  Yes         Ignore CR Characters      No       |
|                                           Memory Retention          Yes      |
|   Print CR with LF Characters No          Delete All                Yes      |
|   Duplicate Message Detection Yes                                            |
|   Source Indep'nt Duplication No                                             |
|   Sequential Lockout Period   None                                           |
|   Truncated Message Indicator No                                             |
|   Errored Data Indication     Yes                                            |
|   Message Continue Indicator  Yes         Retain Errored VANTSuite  Yes      |
|                                           Use Checksum for Errors   Yes      |
|   Read TimeOut                32 sec      Alpha/Num Error Threshold 2 bit    |
|   Fast Scroll Time            1/2 sec     Hex/Bin Error Threshold   1 bit    |
)");
    }
}

TEST_F(FeaturesScreen, EachFieldReachesItsOwnBytes) {
    load(PagerType::Type5, CgromKind::Traditional);
    // Hex/Bin Error Threshold is passed over while this option is off, as the skip tests below
    // show, and the last entry needs to reach it.
    features.retain_transparent = true;
    set_canned_range("3321", "3F7E");
    // One entry per field, down the left column and then down the right: the text typed and the
    // bytes that differ afterwards. The 15th is Allow Off, which changes bytes at 54 and at 57.
    // The 23rd turns canned messages off and zeroes all four bytes from 552; the next two show
    // that the start address fills 552 and the end address 554.
    expect_entries({
        {" ", "58: FB"},        {" ", "58: CB"},           {" ", "580: 10"},
        {" ", "58: AB"},        {" ", "57: 61"},           {" ", "59: 0C"},
        {" ", "58: E9"},        {" ", "58: EF"},           {" ", "63: 01"},
        {" ", "56: D6"},        {" ", "56: C2"},           {" ", "56: D0"},
        {" ", "64: 08"},        {" ", "65: 08"},           {" ", "54: 5E C7; 57: 40"},
        {" ", "56: 52"},        {" ", "59: 84"},           {" ", "59: 14"},
        {" ", "58: EA"},        {" ", "54: 57"},           {" ", "57: 64"},
        {" ", "57: 68"},        {" ", "552: 00 00 00 00"}, {"3400", "552: 34 00"},
        {"3a00", "554: 3A 00"}, {" ", "579: C8"},          {" ", "579: E0"},
        {" ", "58: E3"},        {" ", "579: F8"},
    });
}

TEST_F(FeaturesScreen, SkipsDifferentFieldsForwardAndBackward) {
    load(PagerType::Type0, CgromKind::Thai);
    settings.more_features.auto_message_preview = false;
    // Turning detection off takes Source Indep'nt Duplication and Sequential Lockout Period out of
    // the cursor's path.
    features.duplicate_detection = false;
    EXPECT_THAT(
        skipped_by(KEY_TAB),
        ElementsAre("Power Up Prompt Scroll", "Source Indep'nt Duplication",
                    "Sequential Lockout Period", "Memory Retention", "Canned Msgs Start Address",
                    "Canned Msgs End Address", "Hex/Bin Error Threshold"));
    EXPECT_EQ(canned_range(), "0000-0000");

    load(PagerType::Type5);
    EXPECT_THAT(skipped_by(KEY_TAB), ElementsAre("Hex/Bin Error Threshold"));
    // Retain Better MailDrop Msg is a stop on the way forward but is passed on the way up, so the
    // two directions need separate expectations.
    EXPECT_THAT(skipped_by(KEY_UP),
                ElementsAre("Retain Better MailDrop Msg", "Hex/Bin Error Threshold"));
}

TEST_F(FeaturesScreen, SkipsTheErrorOptionsWhenNoErroredMessageIsKept) {
    for (const PagerType type : {PagerType::Type5, PagerType::Type6}) {
        for (const KeyCode key : {KEY_ENTER, KEY_SHIFT_TAB}) {
            // Loaded afresh for each key because the walk itself changes settings: it clears the
            // maildrop option.
            load(type, type == PagerType::Type6 ? CgromKind::European : CgromKind::Standard);
            // By default this is the only one of the three Retain Errored message options set to
            // Yes, so switching it off leaves no errored message kept.
            features.retain_errored_non_numeric = false;
            // ElementsAre compares order too. The same list serves a forward and a backward key,
            // so the names come in screen order and not in the order of travel.
            EXPECT_THAT(skipped_by(key),
                        ElementsAre("Retain Better MailDrop Msg", "Errored Data Indication",
                                    "Use Checksum for Errors", "Alpha/Num Error Threshold",
                                    "Hex/Bin Error Threshold"));
            EXPECT_FALSE(features.retain_better_maildrop);
        }
    }
}

// The third tab goes from Retain Errored Transparent straight to Truncated Message Indicator, and
// Up crosses the same gap in reverse. Passing the duplicate options also resets them: detection
// goes off and the lockout period of 3 becomes 0.
TEST_F(FeaturesScreen, WithoutAnAddressTheDuplicateOptionsAreSkippedAndCleared) {
    settings.address_table[0].address_type = AddressType::NotSet;
    features.retain_errored_non_numeric = false;
    features.sequential_lockout_period = 3;
    pc.press(KEY_TAB, 3);
    expect_cursor_on("Truncated Message Indicator").press(KEY_UP);
    expect_cursor_on("Retain Errored Transparent");
    run();
    EXPECT_FALSE(features.duplicate_detection);
    EXPECT_EQ(features.sequential_lockout_period, 0);
}

TEST_F(FeaturesScreen, EndGoesToTheLastFieldThatApplies) {
    pc.press(KEY_END);
    // The space turns off Retain Errored Non-Num Msg, the second field. The checksum and both
    // thresholds then no longer apply, so End stops earlier, on Retain Errored VANTSuite.
    expect_cursor_on("Alpha/Num Error Threshold").press({KEY_HOME, KEY_TAB, KEY_SPACE, KEY_END});
    expect_cursor_on("Retain Errored VANTSuite");
    // This space turns on Retain Errored Transparent, which makes the very last field apply.
    pc.press({KEY_HOME, KEY_TAB, KEY_TAB, KEY_SPACE, KEY_END});
    expect_cursor_on("Hex/Bin Error Threshold");
    run();
}

TEST_F(FeaturesScreen, AllowOffTakesEffectOnAMoveButNotOnF9) {
    features.allow_off = false;
    // F9 leaves without applying the consequences of allow_off being false, so quiet_time is still
    // on after the first run. The walk with Tab then clears it, together with auto_alarm_turn_on.
    pc.press({KEY_SPACE, KEY_F9});
    EXPECT_EQ(run(), KEY_F9);
    EXPECT_TRUE(settings.alert.quiet_time);
    EXPECT_THAT(skipped_by(KEY_TAB), ElementsAre("Memory Retention", "Hex/Bin Error Threshold"));
    EXPECT_FALSE(settings.alert.quiet_time || settings.alert.auto_alarm_turn_on);
}

TEST_F(FeaturesScreen, SimplifiedRomTurnsTwoDigitsIntoExtendedWithTheWholeRange) {
    load(PagerType::Type5, CgromKind::Simplified);
    // End lands on Alpha/Num Error Threshold. Four steps up are the checksum, VANTSuite, Regular
    // Canned Messages and then this field, since the two address fields are passed while canned
    // messages are off.
    pc.press(KEY_END).press(KEY_UP, 4);
    expect_cursor_on("Ideo Numeric Canned Msgs").press(KEY_SPACE).expect(Shows(13, 70, "Extended"));
    // With Extended chosen, Tab and Up both pass Regular Canned Messages and its two addresses.
    // The screen has set those itself: the option is on and the range is 7821-7D47.
    pc.press(KEY_TAB);
    expect_cursor_on("Retain Errored VANTSuite").press(KEY_UP);
    expect_cursor_on("Ideo Numeric Canned Msgs");
    run();
    EXPECT_TRUE(features.regular_canned_messages);
    EXPECT_EQ(canned_range(), "7821-7D47");
}

TEST_F(FeaturesScreen, TurningOnCannedMessagesOffersTheRomsRange) {
    for (const CgromKind kind : {CgromKind::Traditional, CgromKind::Thai}) {
        load(PagerType::Type0, kind);
        // Three steps up from the last field that applies is Regular Canned Messages, and the
        // space turns it on. The Thai ROM has no range to offer, so its addresses stay at 0000.
        pc.press(KEY_END).press(KEY_UP, 3).press(KEY_SPACE);
        run();
        EXPECT_EQ(canned_range(), kind == CgromKind::Thai ? "0000-0000" : "3321-3F7E");
    }
}

TEST_F(FeaturesScreen, InvalidCannedRangeIsReportedOnEntryAndBlocksLeaving) {
    load(PagerType::Type5, CgromKind::Traditional);
    // The end address is one past the last valid one, 3F7E.
    set_canned_range("3321", "3F7F");
    const auto complaint = ShowsText("Invalid Canned Message Address Range");
    // The complaint appears before any key is pressed. Enter dismisses it, F2 tries to leave and
    // brings it back, and the second Enter returns to the screen.
    pc.expect(complaint).press(KEY_ENTER).press(KEY_F2).expect(complaint).press(KEY_ENTER);
    // Canned messages are on here, so three steps up from the last field is the end address, not
    // the option as in the test above. Lower-case digits are accepted and stored in upper case.
    pc.press(KEY_END).press(KEY_UP, 3).expect(Shows(1, 41, "Enter HEX - Valid Range: 3321-3F7E"));
    pc.type("3f7e").press(KEY_F2);
    EXPECT_EQ(run(), KEY_F2);
    EXPECT_EQ(canned_range(), "3321-3F7E");
}

}  // namespace
}  // namespace tq83rd
