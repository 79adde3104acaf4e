/*
 * Works through the setup menu's screens for communication and colours and compares two states:
 * the settings in memory, config, and those in the file, stored(). The fixture starts with both
 * equal. A test queues the keys for a screen up to the one that leaves it, then calls run(), which
 * adds the Esc for the menu and plays the script. F10 keeps changes in memory, two F8 write them
 * to the file, and Esc returns to what was last saved.
 */
#include "shell/setup_screens.h"

#include "support/fake_pc.h"

namespace tq83rd {
namespace {

struct SetupScreens : testing::Test {
    SetupScreens() {
        config.archive_path = "C:\\ARC";
        pc.disks.add_directory("C:\\ARC");
        pc.disks.add_file(CONFIG_FILE_NAME, format_configuration(config));
    }

    // The script has left the screen; this leaves the menu too.
    void run() {
        pc.press(KEY_ESC);
        run_setup_menu(pc.ui);
    }
    // Reads the file afresh, so it reflects what was really written; a file that cannot be read
    // makes value() throw.
    ProgramSettings stored() { return read_configuration_file(pc.disks, COLOR_VIDEO_MODE).value(); }

    FakePc pc;
    // Refers into pc and is initialised after it, in order of declaration, so it has to stay below
    // pc.
    ProgramSettings& config = pc.ui.config;
};

TEST_F(SetupScreens, EscGoesBackToWhatWasLastSaved) {
    // Two Tabs lead to the port, which is changed and saved with two F8. The printer port is
    // changed afterwards and not saved, so Esc takes back this change alone.
    pc.press({KEY_F3, KEY_TAB, KEY_TAB, KEY_SPACE, KEY_F8, KEY_F8, KEY_END, KEY_SPACE});
    pc.expect(Shows(10, 3, "Com Port       COM2:")).expect(Shows(16, 2, "Printer Port    PRN2:"));
    pc.press(KEY_ESC);
    run();
    EXPECT_EQ(config.download_port.port, "COM2:");
    EXPECT_EQ(config.printer_port, "PRN1:");
    EXPECT_EQ(stored(), config);
}

TEST_F(SetupScreens, OnlyAnExistingDirectoryBecomesTheArchivePath) {
    pc.disks.add_directory("C:\\MYDIR");
    pc.press(KEY_F3).type("c:\\nope\t").expect(ShowsText("Invalid archive path.")).press(KEY_ENTER);
    pc.then([&] { EXPECT_EQ(config.archive_path, "C:\\ARC"); });
    // Blanks are removed and letters put in capitals, which gives C:\MYDIR. "dropped" is typed
    // without leaving the field, so F10 discards it.
    pc.press(KEY_HOME).type("c:\\ my dir\t").press(KEY_HOME).type("dropped").press(KEY_F10);
    run();
    EXPECT_EQ(config.archive_path, "C:\\MYDIR");
    // F10 does not write the file, so the old path is still there.
    EXPECT_EQ(stored().archive_path, "C:\\ARC");
}

TEST_F(SetupScreens, AMissingArchiveDirectoryIsNeitherSavedNorKept) {
    const std::string_view invalid = "Invalid archive path.";
    config.archive_path = "C:\\GONE";
    // The path is refused on leaving the field and again on saving, and the field ends up blank.
    pc.press({KEY_F3, KEY_END}).expect(ShowsText(invalid)).press({KEY_ENTER, KEY_F8});
    pc.expect(ShowsText(invalid)).press(KEY_ENTER).expect(Shows(6, 16, std::string(47, ' ')));
    pc.press(KEY_F10);
    run();
    EXPECT_EQ(config.archive_path, "");
    EXPECT_EQ(stored().archive_path, "C:\\ARC");

    config.archive_path = "C:\\GONE";
    pc.press({KEY_F3, KEY_F10}).expect(ShowsText(invalid)).press(KEY_ENTER);
    run();
    // Leaving at once with F10 brings back the path that the file holds, instead of the empty one
    // above.
    EXPECT_EQ(config.archive_path, "C:\\ARC");
}

TEST_F(SetupScreens, TheArchivePathOnTheScreenIsTheOneThatF8Saves) {
    const auto path_cell = [](const std::string& path) {
        // Padded to the 45 cells of the field, so remains of a longer path would be noticed. The
        // path must not exceed 45 characters, or the unsigned subtraction wraps round.
        return Shows(6, 18, path + std::string(45 - path.size(), ' '));
    };
    pc.disks.add_directory("C:\\MYDIR");
    pc.press(KEY_F3).type("c:\\nope\t").press(KEY_ENTER).expect(path_cell("C:\\ARC"));
    pc.press(KEY_HOME).type("c:\\ my dir\t").expect(path_cell("C:\\MYDIR")).press(KEY_ESC);
    run();

    config.archive_path = "C:\\GONE";
    pc.press({KEY_F3, KEY_F8, KEY_ENTER, KEY_ENTER}).expect(path_cell(""));
    // An empty path can be saved, unlike one whose directory is missing.
    pc.press({KEY_F8, KEY_F8}).expect(path_cell("")).press(KEY_ESC);
    run();
    EXPECT_EQ(config.archive_path, "");
    EXPECT_EQ(stored().archive_path, "");
}

TEST_F(SetupScreens, ANewSoftwarePasswordIsWrittenAtOnceAndKeptByEsc) {
    for (const bool writable : {true, false}) {
        if (!writable)
            pc.disks.write_result = [](const std::string&) { return WriteResult::Failed; };
        pc.press({KEY_F3, KEY_TAB, KEY_ALT_P}).type("abc12\tabc12").press(KEY_F8);
        pc.expect(ShowsText(writable ? "Please record your password." : "unless installed"));
        pc.press({KEY_ENTER, KEY_ESC});
        run();
        EXPECT_EQ(config.software_password, "ABC12     ");
        // In the second round this is what the first one wrote: the failed write must leave the
        // file intact.
        EXPECT_EQ(stored().software_password, "ABC12     ");
        // Changes memory only, so the next round cannot pass on the password left over from this
        // one.
        config.software_password = "OLD       ";
    }
    EXPECT_EQ(pc.times_shown("Please record your password."), 1);
}

// The password in the file is the one typed, however the cursor went about the dialog.
TEST_F(SetupScreens, TheSoftwarePasswordIsTheOneTyped) {
    const struct {
        std::vector<KeyCode> keys;  // in the dialog, up to the F8 that saves
        int mismatches;
    } cases[] = {
        {keystrokes({"secret", KEY_ENTER, "secret", KEY_ENTER, KEY_ENTER, KEY_F8}), 0},
        {keystrokes({"secret", KEY_TAB, "secret", KEY_TAB, KEY_TAB, KEY_F8}), 0},
        // A mismatch is refused again by a second F8, until an entry is typed anew.
        {keystrokes(
             {"secret", KEY_TAB, "secrxt", KEY_F8, KEY_ENTER, KEY_F8, KEY_ENTER, "secret", KEY_F8}),
         2},
    };
    for (const auto& each : cases) {
        // The count runs on over the rounds, so each round is measured from its own start.
        const int mismatches = pc.times_shown("does not");
        config.software_password = "OLD       ";
        pc.press({KEY_F3, KEY_TAB, KEY_ALT_P});
        for (const KeyCode key : each.keys) pc.press(key);
        pc.expect(ShowsText("Please record your password.")).press({KEY_ENTER, KEY_ESC});
        run();
        EXPECT_EQ(stored().software_password, "SECRET    ");
        EXPECT_EQ(pc.times_shown("does not") - mismatches, each.mismatches);
        // Keys left over from one round would otherwise be played in the next.
        pc.drop_script();
    }
}

TEST_F(SetupScreens, APortThatIsNotOnOfferStaysUntilItIsChanged) {
    config.printer_port = "COM4:";
    pc.press({KEY_F3, KEY_END, KEY_TAB}).expect(Shows(16, 18, "COM4:"));
    // COM4: is not in the list, so the first space goes to its first entry, PRN1:.
    pc.press({KEY_END, KEY_SPACE, KEY_F10});
    run();
    EXPECT_EQ(config.printer_port, "PRN1:");

    pc.port_count = 1;
    pc.press({KEY_F3, KEY_TAB, KEY_TAB, KEY_SPACE, KEY_F10});
    run();
    EXPECT_EQ(config.download_port.port, "COM1:");
}

TEST_F(SetupScreens, TheDownloadPortMustDifferFromTheControllerPort) {
    config.controller_port.port = "COM1:";
    pc.press({KEY_F3, KEY_F10}).expect(ShowsText("ports must be different."));
    // The space works without any Tab, so the refusal has put the cursor on the download port.
    pc.press({KEY_ENTER, KEY_SPACE, KEY_F10});
    run();
    EXPECT_EQ(config.download_port.port, "COM2:");
}

TEST_F(SetupScreens, AFailedSaveIsShownAndDoesNotCountForEsc) {
    pc.disks.write_result = [](const std::string&) { return WriteResult::Failed; };
    pc.press({KEY_F7, KEY_SPACE, KEY_F8, KEY_F8}).expect(ShowsText("File not found/open error"));
    pc.press({KEY_ENTER, KEY_ESC});
    run();
    // Esc returns to the last successful save, here the default colours, and not to the attempt
    // that failed.
    EXPECT_EQ(config.colors, ColorScheme{});
}

TEST_F(SetupScreens, ColoursTakeEffectAtOnce) {
    // F5 undoes the change made by the space. Two Up wrap from the first colour to the eighth of
    // nine, and two Alt-B step it back from 1 through 0 to 7.
    pc.press({KEY_F7, KEY_SPACE, KEY_F5, KEY_UP, KEY_UP, KEY_ALT_B, KEY_ALT_B});
    pc.expect(Shows(16, 40, "Lite Gray")).press({KEY_F8, KEY_F8, KEY_F10});
    // Background 7 with colour 10, in force on the menu without a restart.
    pc.then([&] { EXPECT_EQ(pc.screen().attribute(8, 10), 0x7A); });
    run();
    EXPECT_EQ(format_color_text(stored().colors), "0A0A0A0A0F0F0A0706");
}

TEST(SetupMenu, IsSkippedOnAMonochromeAdapter) {
    FakePc pc(MONOCHROME_VIDEO_MODE);
    // The communication screen comes up without a menu before it, and the one F10 ends the whole
    // call.
    pc.expect(Shows(4, 1, "Main:Setup:Comm;")).press(KEY_F10);
    run_setup_menu(pc.ui);
}

}  // namespace
}  // namespace tq83rd
