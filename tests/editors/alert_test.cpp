/*
 * Drives the alert option screen through a scripted PC and checks what is painted, where the
 * cursor can go, which messages appear and which settings and codeplug bytes result. A test
 * changes the settings, queues keys and expectations on the fake PC, and then lets run() play the
 * queue against the screen. run() returns the key that left the screen, or 0 when the keys ran out
 * with the screen still open. The settings belong to the fixture, so edits made in one run are
 * still there for the next run of the same test.
 */
#include "editors/option_screen_test.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Supplies the screen under test to the shared option-screen fixture and names the two places that
// the tests visit repeatedly. Both helpers count key presses from the first or last field, so
// adding, removing or reordering fields on the screen means recounting them.
class AlertScreen : public OptionScreenTest {
protected:
    AlertScreen() : OptionScreenTest(edit_alert_screen) {}

    // Counts back from Alarm Always Audible, the last field; the minutes and seconds of Timeout
    // for Reacq. take one press each. The count holds only while an out of range time is set: with
    // NONE the cursor passes over Enable OOR Alert, and ten presses would go one field too far.
    FakePc& go_to_out_of_range_time() { return pc.press(KEY_END).press(KEY_UP, 10); }
    // Five tabs lead from Disable All Alerts to Programmable Pleasing Alert, where Space switches
    // from Default to a custom tune and opens the note editor. A tune that is custom already opens
    // the editor on arrival, so this helper is meant for the default state.
    FakePc& open_notes() { return pc.press(KEY_TAB, 5).press(KEY_SPACE); }

    // Refers into the fixture's settings, so a test can prepare a value before run() and read the
    // edited one after it without copying anything.
    AlertSettings& alert = settings.alert;
};

TEST_F(AlertScreen, ShowsEveryFieldInItsPlace) {
    EXPECT_EQ(picture(), R"(
|  Disable All Alerts          No          Text Zoom                  Yes      |
|  Alert Frequency             3.2 KHz     Auto Alarm Turn On         Yes      |
|  Alert Duration              12 sec      Quiet Time                 Yes      |
|  User Changeable Alert Mode  Yes         MailDrop Startup Alert     No       |
|  User Selectable Alerts      Yes         Vibrator                   Yes      |
|  Programmable Pleasing Alert Default     Out of Range Time          4 min    |
|  Reminder Alert Interval     2 min       Enable OOR Alert           No       |
|  Reminder Alert Timeout      30 min      Power Up Search Time       1 min    |
|  Enable MailDrop Alert       No          Timeout for Reacq.  40 Min    0 Sec |
|  Manual Alert Reset          No          Display Slot/Message #     Slot #   |
|  Low Battery Alert           No          Chirp With Vibrate         No       |
|  Date Dot Separator          No          Function 4 Repeat Period   2 sec    |
|  Internat'l Date (DD/MM/YY)  No          Function 4 Tone Pulse      1/8 sec  |
|  Show Time Stamp             Yes         Key Click                  No       |
|                                          Alarm Always Audible       Yes      |
)");
    EXPECT_THAT(pc.screen(), Shows(4, 1, "Main:Alert;"));
}

TEST_F(AlertScreen, ShowsTheFrameAndTheDefaultsOfEachPagerType) {
    // Sequential mode adds the text on the fourth row of the frame. No key is queued, so run()
    // just paints the screen and comes back.
    context.sequential_mode = true;
    run();
    EXPECT_EQ("\n" + pc.screen().picture(0, 5), R"(
+--------------------------------------+---------------------------------------+
|QUARNELL Pager Programming Software   | Use SPACE Bar to select.              |
|PRODUCT FAMILY 83R (VANT) Orvessa     | PgUp & PgDn to other menu.            |
|                                      |                                       |
|Main:Alert;                           | Sequential Programming Mode           |
+--------------------------------------+---------------------------------------+
)");
    EXPECT_EQ("\n" + pc.screen().picture(21, 24), R"(
+------------------------------------------------------------------------------+
  F1      F2      F3      F4      F5      F6       F7       F8     F9      F10
 HELP    PROGRAM CODE   PROMPT          PASSWD          FEATURES  SET TO   EXIT
       SEQUENTIAL                        OTA                     DEFAULTS
)");
    // Differs from the picture in ShowsEveryFieldInItsPlace in one value: Out of Range Time is
    // NONE instead of 4 min.
    const std::string small_pagers = R"(
|  Disable All Alerts          No          Text Zoom                  Yes      |
|  Alert Frequency             3.2 KHz     Auto Alarm Turn On         Yes      |
|  Alert Duration              12 sec      Quiet Time                 Yes      |
|  User Changeable Alert Mode  Yes         MailDrop Startup Alert     No       |
|  User Selectable Alerts      Yes         Vibrator                   Yes      |
|  Programmable Pleasing Alert Default     Out of Range Time          NONE     |
|  Reminder Alert Interval     2 min       Enable OOR Alert           No       |
|  Reminder Alert Timeout      30 min      Power Up Search Time       1 min    |
|  Enable MailDrop Alert       No          Timeout for Reacq.  40 Min    0 Sec |
|  Manual Alert Reset          No          Display Slot/Message #     Slot #   |
|  Low Battery Alert           No          Chirp With Vibrate         No       |
|  Date Dot Separator          No          Function 4 Repeat Period   2 sec    |
|  Internat'l Date (DD/MM/YY)  No          Function 4 Tone Pulse      1/8 sec  |
|  Show Time Stamp             Yes         Key Click                  No       |
|                                          Alarm Always Audible       Yes      |
)";
    for (const PagerType type : {PagerType::Type0, PagerType::Type1}) {
        load(type);
        EXPECT_EQ(picture(), small_pagers);
    }
    load(PagerType::Type6);  // which has a maildrop address
    EXPECT_EQ(picture(), R"(
|  Disable All Alerts          No          Text Zoom                  Yes      |
|  Alert Frequency             3.2 KHz     Auto Alarm Turn On         Yes      |
|  Alert Duration              12 sec      Quiet Time                 Yes      |
|  User Changeable Alert Mode  Yes         MailDrop Startup Alert     No       |
|  User Selectable Alerts      Yes         Vibrator                   Yes      |
|  Programmable Pleasing Alert Default     Out of Range Time          4 min    |
|  Reminder Alert Interval     2 min       Enable OOR Alert           No       |
|  Reminder Alert Timeout      30 min      Power Up Search Time       1 min    |
|  Enable MailDrop Alert       Yes         Timeout for Reacq.  40 Min    0 Sec |
|  Manual Alert Reset          No          Display Slot/Message #     Slot #   |
|  Low Battery Alert           No          Chirp With Vibrate         No       |
|  Date Dot Separator          No          Function 4 Repeat Period   2 sec    |
|  Internat'l Date (DD/MM/YY)  No          Function 4 Tone Pulse      1/8 sec  |
|  Show Time Stamp             Yes         Key Click                  No       |
|                                          Alarm Always Audible       Yes      |
)");
}

TEST_F(AlertScreen, EachFieldReachesItsOwnBytes) {
    settings.cgrom_kind = CgromKind::Traditional;
    // Gives Enable MailDrop Alert, the ninth entry, an address to apply to. In
    // SkipsFieldsThatDependOnSomethingTurnedOff, where no address is made a maildrop, the cursor
    // passes over that field.
    settings.address_table[0].message_type = MESSAGE_TYPE_MAILDROP;
    // One entry per field in cursor order, with the keys typed there and the bytes that change, as
    // a decimal offset and hex values. The sixth entry needs two spaces: the first opens the note
    // editor and the second raises the first note from E9 to EA. Byte 708 holds the reacquisition
    // time in quarter minutes: 30 minutes give 120, or 78 hex, and 45 seconds on top of the
    // default 40 minutes give 163, or A3 hex. That second value also shows that an entry does not
    // build on the one before it.
    expect_entries({
        {" ", "50: 09 41; 54: 5B C0; 60: A2 00 00"},
        {" ", "585: 72"},
        {" ", "60: E0"},
        {" ", "55: D3"},
        {" ", "55: D5"},
        {"  ", "68: EA"},
        {" ", "61: 17"},
        {" ", "62: 00"},
        {" ", "55: D6"},
        {" ", "60: E3"},
        {" ", "60: E6"},
        {" ", "56: DA"},
        {" ", "57: E0"},
        {" ", "57: 20"},
        {" ", "54: 4F"},
        {" ", "57: 40"},
        {" ", "55: C7"},
        {" ", "585: 79"},
        {" ", "60: A2"},
        {" ", "709: 17"},
        {" ", "60: EA"},
        {" ", "707: 81"},
        {"30", "708: 78"},
        {"45", "708: A3"},
        {" ", "51: A1"},
        {" ", "60: F2"},
        {" ", "60: 42"},
        {" ", "60: C2"},
        {" ", "51: 71"},
        {" ", "51: 41"},
    });
}

TEST_F(AlertScreen, SkipsFieldsThatDependOnSomethingTurnedOff) {
    settings.features.allow_off = false;
    alert.user_changeable_alert_mode = false;
    alert.user_selectable_alerts = false;
    // An interval of 0 makes the reminder timeout meaningless, so the cursor passes over the
    // timeout and it drops to 0 as well.
    alert.reminder_interval = 0;
    alert.out_of_range_time = 0;
    // The dependent values start out turned on, or different from their defaults, so that the
    // checks after the loop can tell a value that was reset from one that was never touched.
    alert.oor_alert = true;
    alert.maildrop_startup_alert = true;
    alert.pleasing_alert_custom = true;
    alert.pleasing_alert_notes.fill(1);
    // Moving forwards and backwards must pass over the same fields. The expected list is in screen
    // order for both keys.
    for (const KeyCode key : {KEY_TAB, KEY_UP}) {
        EXPECT_THAT(skipped_by(key),
                    ElementsAre("Programmable Pleasing Alert", "Reminder Alert Timeout",
                                "Enable MailDrop Alert", "Auto Alarm Turn On",
                                "MailDrop Startup Alert", "Vibrator", "Enable OOR Alert"));
    }
    // Fields that cannot be reached do not keep stale values: the switches go off, the reminder
    // timeout goes to 0 and the notes return to the default E9.
    EXPECT_FALSE(alert.oor_alert || alert.maildrop_startup_alert || alert.pleasing_alert_custom);
    EXPECT_EQ(alert.reminder_timeout, 0);
    EXPECT_THAT(alert.pleasing_alert_notes, Each(0xE9));
}

TEST_F(AlertScreen, DisablingAllAlertsLeavesOnlyTheOtherFields) {
    // Space turns Disable All Alerts on, and the Vibrator on row 10 changes from Yes to No with
    // it, without the cursor going there.
    pc.press(KEY_SPACE).expect(Shows(10, 70, "No "));
    // Timeout for Reacq. appears twice because its minutes and seconds are separate cursor stops
    // under one label. The last label is the starting field, which shows that Tab wraps around.
    for (const char* label :
         {"Date Dot Separator", "Internat'l Date (DD/MM/YY)", "Show Time Stamp", "Text Zoom",
          "Auto Alarm Turn On", "Out of Range Time", "Power Up Search Time", "Timeout for Reacq.",
          "Timeout for Reacq.", "Display Slot/Message #", "Disable All Alerts"}) {
        pc.press(KEY_TAB);
        expect_cursor_on(label);
    }
    // End goes to the last field that can still be reached. The five fields below Display
    // Slot/Message # are out of use here.
    pc.press(KEY_END);
    run();
    EXPECT_EQ(cursor_label(), "Display Slot/Message #");
}

TEST_F(AlertScreen, DeafModeVibratesEvenWithAllAlertsDisabled) {
    settings.misc.operating_mode = OPERATING_MODE_DEAF;
    alert.vibrator = false;
    // Set to true beforehand so that the clearing is visible. Manual Alert Reset is cleared too,
    // although it is not among the fields passed over.
    alert.manual_alert_reset = alert.key_click = alert.chirp_with_vibrate = true;
    EXPECT_THAT(skipped_by(KEY_DOWN),
                ElementsAre("User Changeable Alert Mode", "User Selectable Alerts",
                            "Programmable Pleasing Alert", "Enable MailDrop Alert",
                            "MailDrop Startup Alert", "Vibrator", "Chirp With Vibrate",
                            "Function 4 Repeat Period", "Function 4 Tone Pulse", "Key Click",
                            "Alarm Always Audible"));
    EXPECT_FALSE(alert.manual_alert_reset || alert.key_click || alert.chirp_with_vibrate ||
                 alert.alarm_always_audible);
    // Turns on Disable All Alerts, which switches the vibrator off in
    // DisablingAllAlertsLeavesOnlyTheOtherFields; in deaf mode it must end up on.
    pc.press(KEY_SPACE);
    run();
    EXPECT_TRUE(alert.vibrator);
}

TEST_F(AlertScreen, ReminderIntervalAboveItsTimeoutBlocksEveryExitButF9) {
    alert.reminder_interval = 5;
    alert.reminder_timeout = 4;
    // The message keeps the screen open, so the three keys and the F9 after them are all played in
    // a single run().
    for (const KeyCode key : {KEY_ESC, KEY_F2, KEY_PGDN}) {
        pc.press(key).expect(ShowsText("greater than Reminder Alert Timeout.")).press(KEY_ENTER);
    }
    pc.press(KEY_F9);
    EXPECT_EQ(run(), KEY_F9);
    // The two limits of the rule: a timeout of 0 is exempt from the comparison, and an interval
    // equal to its timeout, 5 and 5, is allowed.
    for (const int timeout : {0, 5}) {
        alert.reminder_timeout = timeout;
        pc.press(KEY_F2);
        EXPECT_EQ(run(), KEY_F2);
    }
}

TEST_F(AlertScreen, F5AndF7AreInvalidAndLeaveTheBannerWhole) {
    context.sequential_mode = true;
    pc.press({KEY_F5, KEY_F7});
    // Neither key leaves the screen, so run() ends with 0 when the keys are used up.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(pc.times_shown("Invalid Key"), 2);
    EXPECT_THAT(pc.screen(), Shows(4, 41, "Sequential Programming Mode"));
}

TEST_F(AlertScreen, ReacquisitionTimeLiesBetweenOutOfRangeTimeAndAnHour) {
    // Seconds must be 0, 15, 30 or 45, and the total may reach 60:00 but not 60:15. The lower
    // limit is inclusive as well: for the out of range setting 3, which requires 8 minutes, 7:45
    // is refused and 8:00 accepted. Empty minutes count as zero, which is enough when no out of
    // range time is set.
    const struct {
        int out_of_range_time;
        std::string minutes;
        std::string seconds;
        bool valid;
    } cases[] = {
        {1, "60", "0", true},   {1, "60", "15", false}, {1, "70", "0", false},
        {1, "10", "20", false}, {1, "10", "60", false}, {0, "", "45", true},
        {3, "7", "45", false},  {3, "8", "0", true},
    };
    for (const auto& time : cases) {
        SCOPED_TRACE(time.minutes + ":" + time.seconds);
        alert.out_of_range_time = time.out_of_range_time;
        alert.reacquire_minutes = time.minutes;
        alert.reacquire_seconds = time.seconds;
        // Six presses up from the last field reach the seconds, and the seventh moves on to the
        // minutes. The time is checked on that move, so a message has to be dismissed before the
        // minutes show their prompt.
        pc.press(KEY_END).press(KEY_UP, 6).expect(Shows(1, 41, "Enter 0, 15, 30, or 45  "));
        pc.press(KEY_UP);
        if (!time.valid) pc.expect(ShowsText("Invalid Timeout for Reacq.")).press(KEY_ENTER);
        pc.expect(Shows(1, 41, "Enter 0 - 60  "));
        run();
        // A refused time is not merely rejected: the out of range time goes to none and the
        // timeout returns to 40 minutes and 00 seconds.
        EXPECT_EQ(alert.out_of_range_time, time.valid ? time.out_of_range_time : 0);
        EXPECT_EQ(trim_trailing_spaces(alert.reacquire_minutes), time.valid ? time.minutes : "40");
        EXPECT_EQ(alert.reacquire_seconds, time.valid ? time.seconds : "00");
    }
}

TEST_F(AlertScreen, OutOfRangeTimeAboveTheTimeoutResetsBoth) {
    alert.reacquire_minutes = "5";
    alert.oor_alert = true;
    // The fixture starts at 4 min, which fits within the 5 minutes set above; one Space selects a
    // longer time that does not.
    go_to_out_of_range_time().press(KEY_SPACE).expect(ShowsText("Invalid Out of Range Time"));
    pc.press(KEY_ENTER);
    run();
    EXPECT_THAT(pc.screen(), Shows(11, 70, "NONE "));
    EXPECT_THAT(pc.screen(), Shows(12, 70, "No "));
    EXPECT_THAT(pc.screen(), Shows(14, 63, "40 Min   00 Sec"));
}

TEST_F(AlertScreen, OnlyType5AsksBeforeDroppingTheOutOfRangeTime) {
    // Space on the highest setting, 3, wraps to none, and that is when the question appears. Only
    // y accepts none; n and Esc go on to the setting after it, 1.
    for (const KeyCode answer : {KeyCode{'y'}, KeyCode{'n'}, KEY_ESC}) {
        alert.out_of_range_time = 3;
        go_to_out_of_range_time().press(KEY_SPACE).expect(ShowsText("stock")).press(answer);
        run();
        EXPECT_EQ(alert.out_of_range_time, answer == 'y' ? 0 : 1);
    }
    settings.pager_type = PagerType::Type6;
    // The last answer, Esc, left the setting at 1, so Alt+B steps back to 0. No question is
    // expected, and the Esc that follows leaves the screen.
    go_to_out_of_range_time().press(KEY_ALT_B).press(KEY_ESC);
    EXPECT_EQ(run(), KEY_ESC);
    EXPECT_EQ(alert.out_of_range_time, 0);
}

TEST_F(AlertScreen, HelpOnTheTimeoutComesBeforeItsCheck) {
    pc.disks.add_file("TQ83RD.HLP", ".INDEX MISSFRAME.HLP\nAbout the timeout\n");
    // Seven presses up from the last field reach the minutes. 99 is above the limit of 60, but F1
    // must show the help before the entry is judged; the message waits until the help is closed.
    pc.press(KEY_END).press(KEY_UP, 7).type("99").press(KEY_F1);
    pc.expect(ShowsText("About the timeout")).press(KEY_ESC);
    pc.expect(ShowsText("Invalid Timeout for Reacq.")).press(KEY_ENTER);
    run();
    EXPECT_THAT(pc.screen(), Shows(1, 41, "Enter 0 - 60"));
}

TEST_F(AlertScreen, NoteEditorShowsTheTuneAndAnUnknownToneAsBlanks) {
    // The upper three bits of a note byte hold the volume and the lower five the tone. 78 hex is
    // volume 3 with tone 24, shown as 6400 Hz; 5F hex is volume 2 with tone 31, which has no
    // frequency to show, so that column stays blank. Indexes 1, 8 and 15 are notes 2, 9 and 16,
    // and notes 9 to 16 stand to the right of 1 to 8.
    alert.pleasing_alert_notes[1] = 0x00;
    alert.pleasing_alert_notes[8] = 0x78;
    alert.pleasing_alert_notes[15] = 0x5F;
    open_notes();
    run();
    EXPECT_THAT(pc.screen(), Shows(7, 26, "Programmable Pleasing Alert"));
    EXPECT_THAT(pc.screen(),
                Shows(9, 11, " NOTE  FREQUENCY   VOLUME   NOTE  FREQUENCY   VOLUME    "));
    EXPECT_THAT(pc.screen(),
                Shows(11, 11, "   1    1300 Hz      7       9      6400 Hz       3     "));
    EXPECT_THAT(pc.screen(),
                Shows(12, 11, "   2    OFF          0       10     1300 Hz       7     "));
    EXPECT_THAT(pc.screen(),
                Shows(18, 11, "   8    1300 Hz      7       16                   2     "));
    EXPECT_THAT(pc.screen(),
                Shows(20, 11, "    ALT-A    \x18    \x19     ESC     F1      F6      F10     "));
    EXPECT_THAT(pc.screen(),
                Shows(21, 11, "    Play               Abort   Help   Default   Done    "));
}

TEST_F(AlertScreen, NotesSoundAfterEveryKeyAndKeepTheirVolume) {
    alert.pleasing_alert_notes[0] = 0x40;
    alert.pleasing_alert_notes[14] = 0xFF;
    // Each key sounds the note it was pressed on. Space raises note 1 from tone 0 to 1 and sounds
    // 345 Hz; Shift+Tab sounds it again while moving back to note 16. Alt+B lowers that note,
    // giving 1200 Hz, and Left repeats it while moving to note 15, whose unknown tone makes F10
    // sound 0. The second F10 leaves the alert screen.
    open_notes().press({KEY_SPACE, KEY_SHIFT_TAB, KEY_ALT_B, KEY_LEFT, KEY_F10, KEY_F10});
    EXPECT_EQ(run(), KEY_F10);
    EXPECT_THAT(pc.tones, ElementsAre(Tone{345, 50ms}, Tone{345, 50ms}, Tone{1200, 50ms},
                                      Tone{1200, 50ms}, Tone{0, 50ms}));
    // Changing a tone leaves the volume bits alone: 40 becomes 41 and E9 becomes E8, while the
    // unknown tone in FF is written back unchanged.
    EXPECT_EQ(hex_at(encoded(settings), 68, 16), "41 E9 E9 E9 E9 E9 E9 E9 E9 E9 E9 E9 E9 E9 FF E8");
}

TEST_F(AlertScreen, AltAPlaysTheWholeTuneInOrder) {
    alert.pleasing_alert_notes = {1, 0, 24};
    open_notes().press(KEY_ALT_A);
    run();
    // One tone for the key press itself, then the sixteen notes of the tune; the comparison below
    // therefore starts at the second tone.
    ASSERT_EQ(pc.tones.size(), 17U);
    EXPECT_THAT(std::vector(pc.tones.begin() + 1, pc.tones.begin() + 4),
                ElementsAre(Tone{345, 50ms}, Tone{0, 50ms}, Tone{6415, 50ms}));
}

TEST_F(AlertScreen, CustomTuneOpensOnArrivalAndEscDropsItsChanges) {
    alert.pleasing_alert_custom = true;
    alert.pleasing_alert_notes.fill(0x21);
    // No Space is needed to open the editor here. F6 and Space both alter the notes first, so Esc
    // has something to undo.
    pc.press(KEY_TAB, 5).expect(ShowsText("VOLUME")).press({KEY_F6, KEY_SPACE, KEY_ESC});
    pc.expect(Not(ShowsText("VOLUME"))).press(KEY_TAB);
    // Runs at this point of the key script. A check after run() would come too late, because the
    // second visit overwrites the notes.
    pc.then([&] { EXPECT_THAT(alert.pleasing_alert_notes, Each(0x21)); });
    // PgDn inside the editor does not leave the alert screen, so run() returns 0. The defaults set
    // by F6 are kept, and the tune still counts as custom although its notes equal the default.
    pc.press(KEY_UP).expect(ShowsText("VOLUME")).press({KEY_F6, KEY_PGDN});
    EXPECT_EQ(run(), 0);
    EXPECT_THAT(alert.pleasing_alert_notes, Each(0xE9));
    EXPECT_TRUE(alert.pleasing_alert_custom);
}

}  // namespace
}  // namespace tq83rd
