/*
 * Plays scripted keys on the Password/OTA screen and on the dialog that it opens for a new
 * password, and checks the text, the messages and the stored passwords. The dialog is opened by
 * switching an item on or by Alt+P; F8 compares the two entries and saves them if they agree,
 * while Esc or F10 gives them up. Closing the last dialog returns to the screen, so a script needs
 * one more key to leave. The queued keys take effect when run() plays them.
 */
#include "editors/option_screen_test.h"

namespace tq83rd {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

constexpr auto DOWNLOAD_TITLE = "CHANGING DOWNLOAD PASSWORD";
constexpr auto INDIVIDUAL_TITLE = "CHANGING INDIVIDUAL OTA PASSWORD";
constexpr auto GROUP_TITLE = "CHANGING GROUP OTA PASSWORD";
constexpr auto MISMATCH = "does not";
constexpr auto RECORD_IT = "Please record your password.";

class PasswordOtaScreen : public OptionScreenTest {
protected:
    // The three stored passwords differ from each other and are padded to ten characters, as the
    // screen stores them, so a test can tell which one was replaced.
    PasswordOtaScreen() : OptionScreenTest(edit_password_ota_screen) {
        security.download_password = "OLDPASSWD ";
        security.individual_ota_password = "OLDINDIV  ";
        security.group_ota_password = "OLDGROUP  ";
    }

    // New and Verify, then F8 and the key that dismisses the reminder.
    FakePc& save(const std::string& entry, const std::string& verify) {
        // Stops at F8, so the caller queues the check and the key for the box that follows, be it
        // the reminder or the mismatch. The first entry goes to the field under the cursor, which
        // after a mismatch can be Verify.
        return pc.type(entry).press(KEY_TAB).type(verify).press(KEY_F8);
    }

    FakePc& switch_on_download_password() {
        // This is set at once, while the Space is only queued. The helper therefore has to begin a
        // script, when the screen has just opened with the cursor on this item.
        security.download_password_enabled = false;
        return pc.press(KEY_SPACE).expect(ShowsText(DOWNLOAD_TITLE));
    }

    SecuritySettings& security = settings.security;
};

TEST_F(PasswordOtaScreen, ShowsItsItemsAndTheDialog) {
    security.ota_programming = true;
    pc.press(KEY_TAB);
    run();
    EXPECT_EQ("\n" + pc.screen().picture(0, 12), R"(
+--------------------------------------+---------------------------------------+
|QUARNELL Pager Programming Software   | Use SPACE Bar to select.              |
|PRODUCT FAMILY 83R (VANT) Orvessa     | PgUp & PgDn to other menu.            |
|                                      |ALT-P to change IND./GROUP OTA password|
|Main:Password/OTA;                    |                                       |
+--------------------------------------+---------------------------------------+
|                                                                              |
|                                                                              |
|   Enable Download Password  None                                             |
|                                                                              |
|                                                                              |
|   Enable OTA Programming    Yes                                              |
|   Silent OTA Programming    No                                               |
)");
    EXPECT_EQ("\n" + pc.screen().picture(22, 24), R"(
  F1      F2      F3      F4      F5      F6       F7       F8     F9      F10
 HELP    PROGRAM CODE   PROMPT   ALERT                  FEATURES  SET TO   EXIT
         PAGER                                                   DEFAULTS
)");

    context.sequential_mode = true;
    switch_on_download_password().type("ab");
    run();
    EXPECT_EQ("\n" + pc.screen().picture(3, 21), R"(
|                                      |                                       |
|Main:Password/OTA;                    |Sequential Programming Mode            |
+--------------------------------------+---------------------------------------+
|         +--------------------------------------------------------+           |
|         |               CHANGING DOWNLOAD PASSWORD               |           |
|   Enable|                                                        |           |
|         |                                                        |           |
|         |                                                        |           |
|   Enable|                                                        |           |
|   Silent|                                                        |           |
|         |                                                        |           |
|         | New Password      ..                                   |           |
|         |                                                        |           |
|         |                                                        |           |
|         |                                                        |           |
|         | Verify Password                                        |           |
|         +--------------------------------------------------------+           |
|                         ?   ?      F8                 F10                    |
+---------                          Save                Exit        -----------+
)");
    EXPECT_THAT(pc.screen(), Shows(24, 7, "SEQUENTIAL"));
}

TEST_F(PasswordOtaScreen, IsTheSameForEveryPagerType) {
    for (const PagerType type : ALL_PAGER_TYPES) {
        load(type);
        // Eight rows of 80 characters, seven line breaks between them and the leading one make
        // 648, or 8 * 81, so the compared text has no break at the end.
        EXPECT_EQ(picture().substr(0, 8 * 81), R"(
|                                                                              |
|                                                                              |
|   Enable Download Password  None                                             |
|                                                                              |
|                                                                              |
|   Enable OTA Programming    No                                               |
|   Silent OTA Programming    No                                               |
|                                                                              |)")
            << static_cast<char>(type);
    }
}

TEST_F(PasswordOtaScreen, SwitchingTheDownloadPasswordOnAsksForOne) {
    // Esc closes only the dialog: the item stays on and the old password stays in place.
    switch_on_download_password().press(KEY_ESC).expect(Not(ShowsText(DOWNLOAD_TITLE)));
    pc.press(KEY_F10);
    EXPECT_EQ(run(), KEY_F10);
    EXPECT_TRUE(security.download_password_enabled);
    EXPECT_EQ(security.download_password, "OLDPASSWD ");

    // Alt+P asks again while it is on, and letters are taken as capitals.
    pc.press(KEY_ALT_P).expect(ShowsText(DOWNLOAD_TITLE));
    // The entries differ only in case and still agree.
    save("new1", "NEW1").expect(ShowsText(RECORD_IT)).press(KEY_SPACE);
    pc.expect(Not(ShowsText(DOWNLOAD_TITLE))).press(KEY_F10);
    run();
    EXPECT_EQ(security.download_password, "NEW1      ");

    // While it is off, Alt+P asks nothing.
    pc.press({KEY_SPACE, KEY_ALT_P}).expect(Not(ShowsText(DOWNLOAD_TITLE))).press(KEY_F10);
    run();
    EXPECT_FALSE(security.download_password_enabled);
}

TEST_F(PasswordOtaScreen, SwitchingOtaOnAsksForTheIndividualThenTheGroupPassword) {
    security.ota_programming = false;
    // F10 gives up the individual password without a change, but the group dialog still follows.
    pc.press({KEY_TAB, KEY_SPACE}).expect(ShowsText(INDIVIDUAL_TITLE)).press(KEY_F10);
    pc.expect(ShowsText(GROUP_TITLE));
    save("GROUP2", "GROUP2").press(KEY_ENTER).press(KEY_F10);
    run();
    EXPECT_TRUE(security.ota_programming);
    EXPECT_EQ(security.individual_ota_password, "OLDINDIV  ");
    EXPECT_EQ(security.group_ota_password, "GROUP2    ");
}

TEST_F(PasswordOtaScreen, EmptyEntriesStoreBlanks) {
    // Two untouched entries agree, so F8 saves ten blanks over the old password.
    switch_on_download_password().press(KEY_F8).press(KEY_ENTER).press(KEY_F10);
    run();
    EXPECT_EQ(security.download_password, "          ");
}

// Entries that were abandoned or refused must not be stored, nor spoil another dialog.
TEST_F(PasswordOtaScreen, EveryDialogStartsEmpty) {
    security.ota_programming = false;
    switch_on_download_password().type("LONGPASS").press(KEY_ESC);
    // The abandoned pair is not compared, and the refused entries are not typed over.
    pc.press(KEY_TAB).press(KEY_SPACE).expect(ShowsText(INDIVIDUAL_TITLE));
    save("LONGER", "X").expect(ShowsText(MISMATCH)).press(KEY_ENTER);
    // The cursor is still on Verify after the refusal. The first AB replaces X there, Tab goes
    // round to New, and the second AB replaces LONGER.
    save("AB", "AB").expect(ShowsText(RECORD_IT)).press(KEY_ENTER);
    pc.expect(ShowsText(GROUP_TITLE)).type("GROUP").press(KEY_ESC);
    pc.press(KEY_UP).press(KEY_ALT_P).expect(ShowsText(DOWNLOAD_TITLE));
    save("CD", "CD").expect(ShowsText(RECORD_IT)).press(KEY_ENTER);
    pc.press(KEY_F10);
    EXPECT_EQ(run(), KEY_F10);
    EXPECT_EQ(security.download_password, "CD        ");
    EXPECT_EQ(security.individual_ota_password, "AB        ");
    EXPECT_EQ(security.group_ota_password, "OLDGROUP  ");
    // The one refusal is LONGER against X, so neither the abandoned LONGPASS nor GROUP was
    // compared.
    EXPECT_EQ(pc.times_shown(MISMATCH), 1);
}

// Typing overwrites, so an entry that kept its earlier text would keep that text's unseen tail.
TEST_F(PasswordOtaScreen, AnEntryTakenUpAgainHoldsOnlyWhatIsTypedFromThere) {
    const struct {
        std::vector<KeyCode> keys;  // after LONGPASS in New, Tab, LONGPASS in Verify
        const char* stored;
    } cases[] = {
        {{KEY_SHIFT_TAB, 'A', 'B', KEY_TAB, 'A', 'B', KEY_F8}, "AB        "},
        {{KEY_HOME, 'A', 'B', KEY_END, 'A', 'B', KEY_F8}, "AB        "},
        // The untouched entry is kept, so the pair still has to agree.
        {{KEY_UP, 'A', 'B', KEY_F8, KEY_ENTER, 'C', 'D', KEY_TAB, 'C', 'D', KEY_F8}, "CD        "},
        // A key that keeps the cursor in the entry starts the editor again.
        {{'A', 'B', KEY_F1, 'A', 'B', KEY_UP, 'A', 'B', KEY_ALT_V, 'A', 'B', KEY_F8}, "AB        "},
        // Backspace and Del empty it too, wherever the cursor is.
        {{KEY_HOME, KEY_BACKSPACE, KEY_END, KEY_RIGHT, KEY_RIGHT, KEY_DEL, KEY_F8}, "          "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        switch_on_download_password().type("LONGPASS").press(KEY_TAB).type("LONGPASS");
        for (const KeyCode key : each.keys) pc.press(key);
        pc.expect(ShowsText(RECORD_IT)).press(KEY_ENTER).press(KEY_F10);
        EXPECT_EQ(run(), KEY_F10);
        EXPECT_EQ(security.download_password, each.stored);
        pc.drop_script();
    }
    // This counts over all the cases: the one refusal is AB against the untouched LONGPASS in the
    // third.
    EXPECT_EQ(pc.times_shown(MISMATCH), 1);
    // Coming back shows a dot for each character held, until the first key that edits.
    switch_on_download_password().type("LONGPASS").press(KEY_TAB).press(KEY_TAB);
    // The second Tab goes round to New, which shows eight dots for LONGPASS while Verify is blank.
    // X then leaves one dot, because the first edit drops the old text.
    pc.expect(AllOf(Shows(14, 30, "........  "), Shows(18, 30, "          "))).type("X");
    pc.expect(Shows(14, 30, ".         ")).press(KEY_ESC).press(KEY_F10);
    run();
}

// Moving about the dialog, help, the version and refused keys leave both entries as typed.
TEST_F(PasswordOtaScreen, MovingAboutChangesNeitherEntry) {
    const std::vector<KeyCode> cases[] = {
        {KEY_ENTER, KEY_ENTER},
        {KEY_TAB, KEY_TAB},
        {KEY_SHIFT_TAB, KEY_DOWN, KEY_UP},
        {KEY_HOME, KEY_END},
        {KEY_F1, KEY_TAB},
        {KEY_ALT_V, KEY_SHIFT_TAB},
        {KEY_F2, KEY_PGDN, KEY_UP},
        {KEY_TAB, KEY_LEFT, KEY_RIGHT, '!', KEY_TAB},
    };
    // The cursor starts on Verify in each case, and none of the keys edits. The count of 0 at the
    // end shows that F8 accepted both entries at the first try.
    for (const auto& keys : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        switch_on_download_password().type("secret").press(KEY_TAB).type("secret");
        for (const KeyCode key : keys) pc.press(key);
        pc.press(KEY_F8).expect(ShowsText(RECORD_IT)).press(KEY_ENTER).press(KEY_F10);
        EXPECT_EQ(run(), KEY_F10);
        EXPECT_EQ(security.download_password, "SECRET    ");
        pc.drop_script();
    }
    EXPECT_EQ(pc.times_shown(MISMATCH), 0);
}

TEST_F(PasswordOtaScreen, DialogKeys) {
    switch_on_download_password();
    pc.type("AB").press(KEY_DOWN).expect(Shows(14, 30, "          "));  // blanked before edits
    // Each return to a field replaces its text: New goes from AB to C to Z and Verify from A to B,
    // so F8 compares Z with B.
    pc.type("A").press(KEY_HOME).type("C").press(KEY_END).type("B").press(KEY_UP).type("Z");
    pc.press({KEY_F1, KEY_F2, KEY_PGDN}).press(KEY_F8).expect(ShowsText(MISMATCH));
    // Enter closes the message, the first F10 the dialog and the second the screen.
    pc.press(KEY_ENTER).press(KEY_F10).press(KEY_F10);
    run();
    // F2 and PgDn are the two refused keys; F1 is taken as help.
    EXPECT_EQ(pc.times_shown("Invalid Key"), 2);
    EXPECT_EQ(security.download_password, "OLDPASSWD ");
}

// After a mismatch both entries stay as typed and the cursor stays on the field where F8 was
// pressed, so F8 refuses again until one of them is typed anew.
TEST_F(PasswordOtaScreen, AMismatchKeepsBothEntries) {
    // End puts the cursor on Verify in row 18, Home on New in row 14.
    for (const auto& [key, row] : {std::pair{KEY_END, 18}, std::pair{KEY_HOME, 14}}) {
        switch_on_download_password().type("AB").press(KEY_TAB).type("AC").press(key);
        pc.press(KEY_F8).expect(ShowsText(MISMATCH)).press(KEY_ENTER);
        pc.then([this, row = row] {
            EXPECT_EQ(pc.screen().cursor, (Position{row, 30}));
            EXPECT_THAT(pc.screen(), Shows(row, 30, "..        "));
        });
        // Nothing was typed since the refusal, so F8 compares AB with AC again. Two refusals in
        // each of two rounds make the four counted below.
        pc.press(KEY_F8).expect(ShowsText(MISMATCH)).press(KEY_ENTER);
        pc.press(KEY_ESC).press(KEY_F10);
        EXPECT_EQ(run(), KEY_F10);
        EXPECT_EQ(security.download_password, "OLDPASSWD ");
    }
    EXPECT_EQ(pc.times_shown(MISMATCH), 4);

    switch_on_download_password().type("AB").press(KEY_TAB).type("AC").press(KEY_F8);
    // The cursor is on Verify, so the new AB replaces AC there and agrees with the AB kept in New.
    pc.expect(ShowsText(MISMATCH)).press(KEY_ENTER).type("AB").press(KEY_F8);
    pc.expect(ShowsText(RECORD_IT)).press(KEY_ENTER).press(KEY_F10);
    run();
    EXPECT_EQ(security.download_password, "AB        ");
    EXPECT_EQ(pc.times_shown(MISMATCH), 5);
}

// Silent OTA can be reached when OTA is on or all alerts are off. With neither, the cursor passes
// it by and a value of true is cleared; with the alerts off it turns on; with OTA on and the
// alerts working it keeps its value.
TEST_F(PasswordOtaScreen, SilentOtaFollowsTheAlertsAndOta) {
    const struct {
        bool alerts_disabled;
        bool ota;
        KeyCode key;
        int cursor_row;
        bool silent_before;
        bool silent;
    } cases[] = {
        {false, false, KEY_TAB, 8, true, false},         // from item 2 round to item 1
        {false, false, KEY_SHIFT_TAB, 11, true, false},  // from item 1 back to item 2
        {false, true, KEY_TAB, 12, false, false},
        {false, true, KEY_TAB, 12, true, true},
        {true, false, KEY_TAB, 12, false, true},
        {true, false, KEY_SHIFT_TAB, 12, false, true},
    };
    for (const auto& each : cases) {
        security.silent_ota = each.silent_before;
        security.ota_programming = each.ota;
        settings.alert.disable_all_alerts = each.alerts_disabled;
        // Tab is tried from item 2, so it needs one press to get there; Shift+Tab is tried from
        // item 1, where the screen opens.
        if (each.key == KEY_TAB) pc.press(KEY_TAB);
        pc.press(each.key);
        run();
        EXPECT_EQ(pc.screen().attribute(each.cursor_row, 30), pc.ui.attribute(Style::Edit));
        EXPECT_EQ(security.silent_ota, each.silent);
        pc.drop_script();
    }
    // Leaving with all alerts off silences OTA programming, even by F9.
    settings.alert.disable_all_alerts = true;
    security.silent_ota = false;
    pc.press(KEY_F9);
    EXPECT_EQ(run(), KEY_F9);
    EXPECT_TRUE(security.silent_ota);
}

TEST_F(PasswordOtaScreen, ScreenKeys) {
    // Each topic has one line of its own, so row 6 shows which one F1 opened: SECURITY.HLP for the
    // first item, RFPROG.HLP for the OTA item.
    pc.disks.add_file("TQ83RD.HLP", ".INDEX SECURITY.HLP\nsecurity\n.INDEX RFPROG.HLP\nrfprog\n");
    pc.press(KEY_F1).expect(Shows(6, 2, "security")).press(KEY_ESC);
    pc.press(KEY_TAB).press(KEY_F1).expect(Shows(6, 2, "rfprog")).press(KEY_ESC);
    for (const KeyCode key : {KEY_END, KEY_SPACE, KEY_F6, KEY_F7, KEY_LEFT}) {
        // The count goes on from run to run, so the earlier figure is subtracted. The help keys
        // queued above are played by the first run of this loop.
        const int flashes = pc.times_shown("Invalid Key");
        pc.press(key);
        // 0 means that the screen is still open: End and Space are taken, while F6, F7 and Left
        // flash the message.
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(pc.times_shown("Invalid Key") - flashes,
                  key == KEY_END || key == KEY_SPACE ? 0 : 1)
            << key;
    }
    for (const KeyCode key :
         {KEY_ESC, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F8, KEY_F9, KEY_F10, KEY_PGUP, KEY_PGDN}) {
        pc.press(key);
        EXPECT_EQ(run(), key);
    }
}

TEST_F(PasswordOtaScreen, EachFieldReachesItsOwnBytes) {
    // With OTA on, Silent OTA is a stop of its own, and the Space on the OTA item switches it off,
    // which asks for no password.
    security.ota_programming = true;
    expect_entries({{" ", "38: 03"}, {" ", "0: 80"}, {" ", "50: 09"}});
    security.download_password_enabled = false;
    // The copy is taken with the password switched off, so the change at 38 shows as well. SECRET
    // and four blanks replace OLDPASSWD and one blank; the tenth character is the same, so nine
    // bytes differ from 18 on.
    const Settings start = settings;
    switch_on_download_password();
    save("SECRET", "SECRET").press(KEY_ENTER).press(KEY_F10);
    run();
    EXPECT_EQ(changes(encoded(start), encoded(settings)), "18: 4C 53 59 43 38 30 48 52 30; 38: 03");
}

}  // namespace
}  // namespace tq83rd
