/*
 * Plays whole sessions with the installer on a simulated PC and checks the screen, the disks and
 * the recorded installation afterwards. A test prepares the disks, then queues keys, expectations
 * and callbacks, and last calls setup(), which runs the installer against that script. Files and
 * faults therefore have to be in place before setup(). The Installer tests follow complete runs
 * and the ways in which they stop. The InstallForm tests let the script end while the form is
 * still open, and so expect no exit code.
 */
#include "setup/installer.h"

#include "common/scrambler.h"
#include "common/text.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

// Lies in the default program directory, so a test that looks here must leave the directory field
// of the form alone.
constexpr std::string_view CONFIG_PATH = "C:\\TQ83RD\\TQ83RD.FIL";
// As the program saves it after Setup:Comm.
constexpr std::string_view WORKSTATION =
    "D:\\ARC\r\nL0QIGZHR0V\r\nCOM2:\r\n9600\r\nEven\r\n7\r\n2\r\nPRN2:\r\n"
    "0E010A0A0F0F0A0106\r\n9FTB4ZHR0V\r\n600\r\n1\r\n1\r\n210\r\n0\r\n7\r\n";

// A PC with the diskette in A: and an empty C:.
struct NewPc : FakePc {
    // Drops the disks that FakePc starts with, so whatever is found on C: was put there by the
    // test or by the installer.
    explicit NewPc(int mode = COLOR_VIDEO_MODE) : FakePc(mode) {
        disks.clear();
        disks.add_directory("C:\\");
        disks.add_file("A:\\SETUP.EXE", "installer", true);
        disks.add_file("A:\\TQ83RD.EXE", "program", true);
        disks.add_file("A:\\TQ83RD.HLP", "help");
        disks.space['A'].total_bytes = 2847 * 512;
        disks.working_directory = "A:\\";
    }

    // One Enter passes the opening screen and one the backup notice, which leaves the cursor on
    // the drive, the first field of the form.
    FakePc& open_form() { return press(KEY_ENTER, 2); }
    // F10 takes the form as it stands and Enter answers the disk prompt. Keys queued after this go
    // to the questions about existing directories, to disk errors and to the closing pause, in
    // that order.
    FakePc& accept_defaults() { return open_form().press({KEY_F10, KEY_ENTER}); }

    // The exit code; nothing when the installer still waits after the script.
    std::optional<int> setup() {
        // Assigned inside the lambda, so a run that is cut off leaves it empty and cannot pass for
        // exit code 0.
        std::optional<int> code;
        run([&] { code = run_installer(machine); });
        return code;
    }

    // Looks at the root of C:, so it fails as soon as the program directory exists. It means
    // something only in a test that puts nothing on C: itself.
    bool nothing_installed() { return disks.list_directory("C:\\").value().empty(); }
};

TEST(Installer, InstallsTheDefaultsAndGivesTheScreenBack) {
    NewPc pc;
    pc.ui.put({3, 0}, "A:\\>setup");
    pc.ui.screen.set_cursor({4, 0});
    const ScreenImage before = pc.screen();
    pc.accept_defaults()
        .expect(AllOf(Shows(0, 0, "Creating directory C:\\TQ83RD "),
                      Shows(1, 0, "Creating directory C:\\TQ83RD\\ARC"),
                      Shows(3, 0, "Copying files..."),
                      Shows(5, 0, "The Pager Programming Software setup is complete.")))
        .press(KEY_SPACE);
    EXPECT_EQ(pc.setup(), 0);

    // A password left blank is stored as ten blanks, scrambled, and the file holds it in its
    // second and tenth lines.
    const std::string blanks = scramble_text("          ");
    EXPECT_EQ(pc.disks.file(CONFIG_PATH),
              "C:\\TQ83RD\\ARC\r\n" + blanks +
                  "\r\nCOM1:\r\n4800\r\nNone\r\n8\r\n1\r\nPRN1:\r\n0A0A0A0A0F0F0A0106\r\n" +
                  blanks + "\r\n600\r\n1\r\n1\r\n210\r\n0\r\n0\r\n");
    EXPECT_EQ(pc.disks.file("C:\\TQ83RD\\TQ83RD.EXE"), "program");
    EXPECT_EQ(pc.disks.file("C:\\TQ83RD\\TQ83RD.HLP"), "help");
    // The diskette has two files marked executable, SETUP.EXE and TQ83RD.EXE, and the mark has to
    // survive the copy without spreading to the help file.
    EXPECT_THAT(pc.disks.list_directory("C:\\TQ83RD").value(),
                Contains(Field(&DirectoryEntry::executable, true)).Times(2));
    EXPECT_EQ(pc.disks.recorded_installation, "C:\\TQ83RD");
    EXPECT_EQ(pc.bells, 2);
    EXPECT_EQ(pc.times_shown("kept"), 0);
    EXPECT_EQ(pc.screen(), before);
    // Checked apart from the image, because the cursor is expected one row above where it was set:
    // row 3, not 4.
    EXPECT_EQ(pc.screen().cursor, (Position{3, 0}));
    EXPECT_TRUE(pc.screen().cursor_visible);
}

TEST(Installer, StoresWhatTheFormSaysAndNeverShowsThePassword) {
    NewPc pc;
    pc.disks.add_directory("D:\\");
    // Drive A is refused, so the d after it counts. The program path is put in capitals and loses
    // its trailing blanks, and ten Del empty the archive path. One space then moves the first port
    // to COM2:, and three move the printer port from PRN1: to COM2:.
    pc.open_form().type("ad\t").type("a&b\\c;d  \t").press(KEY_DEL, 10).type("\t \t   \tse-cret7");
    // Seven dots for SECRET7; the blank after them shows that the refused hyphen took up no cell.
    pc.expect(Shows(21, 43, "....... ")).press(KEY_F10).press(KEY_ENTER, 2);
    EXPECT_EQ(pc.setup(), 0);

    const auto lines = split_lines(pc.disks.file("D:\\A&B\\C;D\\TQ83RD.FIL").value());
    // An emptied archive path is stored as the root of the chosen drive, here D:\.
    EXPECT_THAT((std::vector{lines[0], lines[2], lines[7]}), ElementsAre("D:\\", "COM2:", "COM2:"));
    // Padded with three blanks to the fixed length of ten.
    EXPECT_EQ(unscramble_text(lines[1]), "SECRET7   ");
    EXPECT_EQ(lines[9], lines[1]);
    EXPECT_EQ(pc.disks.recorded_installation, "D:\\A&B\\C;D");
    EXPECT_EQ(pc.times_shown("SECRET"), 0);
    EXPECT_EQ(pc.bells, 4);  // drive A, the hyphen, and two at the end
}

TEST(Installer, InstallingAgainKeepsTheWorkstationsSettingsAndReplacesThePrograms) {
    NewPc pc;
    // The name as the host happens to spell it.
    pc.disks.add_file("C:\\TQ83RD\\tq83rd.fil", WORKSTATION);
    pc.disks.add_file("C:\\TQ83RD\\TQ83RD.EXE", "old program", true);
    pc.disks.add_file("C:\\TQ83RD\\TQ83RD.HLP", "old help");
    // Has to stay on the diskette: copied along with the other files, it would overwrite the
    // workstation's settings.
    pc.disks.add_file("A:\\TQ83RD.FIL", "stray");
    pc.disks.add_file("C:\\TQ83RD\\ARC\\SHOP.CFG", "stored");
    // The archive directory exists because SHOP.CFG lies in it, so there are two questions. The n
    // to the second one must stop the run before the old program is replaced.
    pc.accept_defaults().type("y").type("n");
    EXPECT_EQ(pc.setup(), 1);
    EXPECT_EQ(pc.disks.file(CONFIG_PATH), WORKSTATION);
    EXPECT_EQ(pc.disks.file("C:\\TQ83RD\\TQ83RD.EXE"), "old program");
    EXPECT_FALSE(pc.disks.recorded_installation);

    // The same disks once more, with both directories accepted, one answer in each letter case.
    pc.accept_defaults().type("yY");
    pc.expect(AllOf(Shows(1, 0, "Directory C:\\TQ83RD\\ARC already exists. Is it OK? [Y:N] Y"),
                    Shows(5, 0, "The Pager Programming Software setup is complete."),
                    Shows(6, 0,
                          "The existing configuration file C:\\TQ83RD\\TQ83RD.FIL has been "
                          "kept."),
                    Shows(7, 0, "Press any key to continue.")))
        .type(" ");
    EXPECT_EQ(pc.setup(), 0);
    EXPECT_EQ(pc.disks.file(CONFIG_PATH), WORKSTATION);
    EXPECT_EQ(pc.disks.file("C:\\TQ83RD\\TQ83RD.EXE"), "program");
    EXPECT_EQ(pc.disks.file("C:\\TQ83RD\\TQ83RD.HLP"), "help");
    EXPECT_EQ(pc.disks.file("C:\\TQ83RD\\ARC\\SHOP.CFG"), "stored");
    EXPECT_EQ(pc.disks.recorded_installation, "C:\\TQ83RD");
    EXPECT_FALSE(pc.disks.file("C:\\TQ83RD.FIL"));
    EXPECT_EQ(pc.disks.file("A:\\TQ83RD.FIL"), "stray");
}

TEST(Installer, AConfigurationThatCannotBeKeptStopsTheInstallation) {
    // How the file is in the way, the answers to the directory question and the disk error, and
    // what the installer says.
    const std::tuple<std::function<void(NewPc&)>, const char*, const char*> cases[] = {
        {[](NewPc& pc) { pc.disks.add_directory(CONFIG_PATH); }, "y",
         "cannot write C:\\TQ83RD\\TQ83RD.FIL (it is not a file)"},
        {[](NewPc& pc) { pc.disks.add_fifo(CONFIG_PATH); }, "y",
         "cannot write C:\\TQ83RD\\TQ83RD.FIL (it is not a file)"},
        // Kept, the program would refuse it and send the technician back to SETUP.
        {[](NewPc& pc) { pc.disks.add_file(CONFIG_PATH, ""); }, "y",
         "cannot read C:\\TQ83RD\\TQ83RD.FIL (it is not a configuration file)"},
        {[](NewPc& pc) { pc.disks.add_file(CONFIG_PATH, "C:\\ARC\r\n\r\nCOM1:\r\n4800\r\n"); }, "y",
         "cannot read C:\\TQ83RD\\TQ83RD.FIL (it is not a configuration file)"},
        {[](NewPc& pc) {
             pc.disks.add_file(CONFIG_PATH, WORKSTATION);
             pc.disks.fault = [](std::string_view operation, const std::string& path) {
                 // Other reads go on working, so nothing but the configuration file can cause the
                 // failure.
                 const bool fails = operation == "read" && path == CONFIG_PATH;
                 return fails ? std::optional(CriticalError{11, 'C'}) : std::nullopt;
             };
         },
         "yi", "cannot read C:\\TQ83RD\\TQ83RD.FIL"},
    };
    for (const auto& [prepare, answers, text] : cases) {
        NewPc pc;
        prepare(pc);
        const std::optional<std::string> before = pc.disks.file(CONFIG_PATH);
        pc.accept_defaults().type(answers).expect(ShowsText(text)).type(" ");
        EXPECT_EQ(pc.setup(), 1) << text;
        EXPECT_EQ(pc.times_shown("complete"), 0) << text;
        // The program is still absent, which shows that the configuration file is examined before
        // the program is copied.
        EXPECT_FALSE(pc.disks.file("C:\\TQ83RD\\TQ83RD.EXE")) << text;
        EXPECT_EQ(pc.disks.file(CONFIG_PATH), before) << text;
    }
}

// The installation recorded before, on D:, stays the one to start.
TEST(Installer, AnInstallationThatIsNotCompletedLeavesTheRecordAsItWas) {
    // Esc and a refused directory end the run at once, while a reported failure waits for one more
    // key; hence the space that closes some of the scripts.
    const std::pair<const char*, std::function<void(NewPc&)>> stops[] = {
        {"Esc on the backup notice",
         [](NewPc& pc) {
             pc.press({KEY_ENTER, KEY_ESC});
         }},
        {"Esc on the form", [](NewPc& pc) { pc.open_form().press(KEY_ESC); }},
        {"Esc on the disk prompt",
         [](NewPc& pc) {
             pc.open_form().press({KEY_F10, KEY_ESC});
         }},
        {"a refused program directory",
         [](NewPc& pc) {
             pc.disks.add_directory("C:\\TQ83RD");
             pc.accept_defaults().type("n");
         }},
        {"a refused archive directory",
         [](NewPc& pc) {
             pc.disks.add_directory("C:\\TQ83RD\\ARC");
             pc.accept_defaults().type("yn");
         }},
        {"too little space",
         [](NewPc& pc) {
             // One kilobyte less than the 400K that the installer asks for.
             pc.disks.space['C'].free_bytes = 399 * 1024;
             pc.accept_defaults().type(" ");
         }},
        {"a file named as the program directory",
         [](NewPc& pc) {
             pc.disks.add_file("C:\\TQ83RD", "");
             pc.accept_defaults().type(" ");
         }},
        {"a configuration file that cannot be kept",
         [](NewPc& pc) {
             pc.disks.add_directory(CONFIG_PATH);
             pc.accept_defaults().type("y ");
         }},
        {"a diskette that cannot be read",
         [](NewPc& pc) {
             pc.disks.fault = [](std::string_view operation, const std::string& path) {
                 const bool fails = operation == "read" && path == "A:\\TQ83RD.HLP";
                 return fails ? std::optional(CriticalError{11, 'A'}) : std::nullopt;
             };
             pc.accept_defaults().type("i ");
         }},
        {"a disk that fills up",
         [](NewPc& pc) {
             // Other files are still written, so the disk fills up in the middle of the copying.
             // The record must not have been changed by then.
             pc.disks.write_result = [](const std::string& path) {
                 return path == "C:\\TQ83RD\\TQ83RD.HLP" ? WriteResult::DiskFull
                                                         : WriteResult::Written;
             };
             pc.accept_defaults().type(" ");
         }},
        {"a record that cannot be written",
         [](NewPc& pc) {
             // The copying succeeds here, yet the run counts as failed, because the installation
             // on D: is still the one that would be started.
             pc.disks.recording_fails = true;
             pc.accept_defaults()
                 .expect(ShowsText(
                     "Setup failed: cannot record C:\\TQ83RD as the installation to start"))
                 .type(" ");
         }},
    };
    for (const auto& [stop, prepare] : stops) {
        NewPc pc;
        // Set before the run, so that a record erased or replaced too early is noticed at the end.
        pc.disks.recorded_installation = "D:\\TQ83RD";
        prepare(pc);
        EXPECT_EQ(pc.setup(), 1) << stop;
        EXPECT_EQ(pc.times_shown("complete"), 0) << stop;
        EXPECT_EQ(pc.disks.recorded_installation, "D:\\TQ83RD") << stop;
    }
}

TEST(Installer, RunsOnlyFromTheRootOfItsDiskette) {
    for (const char* directory : {"C:\\", "A:\\SUB", "B:\\"}) {
        NewPc pc;
        pc.disks.add_file("C:\\SETUP.EXE", "");
        pc.disks.add_file("A:\\SUB\\SETUP.EXE", "");
        pc.disks.add_directory("B:\\");
        pc.disks.working_directory = directory;
        pc.type(" ").expect(Shows(12, 5, "You must run SETUP from the floppy")).type(" ");
        EXPECT_EQ(pc.setup(), 1) << directory;
    }
}

TEST(Installer, EscapeLeavesAtEveryStage) {
    for (const std::size_t stage : {1, 2, 3}) {
        NewPc pc;
        // F10 moves on from a stage: one press leads to the backup notice, two to the form and
        // three to the disk prompt.
        for (std::size_t i = 0; i < stage; ++i) pc.press(KEY_F10);
        pc.press(KEY_ESC);
        EXPECT_EQ(pc.setup(), 1);
        EXPECT_TRUE(pc.nothing_installed());
    }
}

TEST(Installer, WordsTheDiskPromptByTheKindOfDiskette) {
    // The wording does not follow from size alone: 2371 * 512 is 1,213,952 bytes and gets "disk
    // #1", while the smaller 713 * 1024, or 730,112 bytes, does not.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {2847 * 512, "disk is in source drive A:"},
        {713 * 1024, "disk is in source drive A:"},
        {2371 * 512, "disk #1 is in source drive"},
        {354 * 1024, "disk #1 is in source drive"},
    };
    for (const auto& [bytes, text] : cases) {
        NewPc pc;
        pc.disks.space['A'].total_bytes = bytes;
        pc.open_form().press(KEY_F10).expect(ShowsText(text)).press(KEY_ESC);
        EXPECT_EQ(pc.setup(), 1);
    }
}

TEST(Installer, ADiskErrorIsRetriedByAnyKeyAndADriveNotReadyAllowsOnlyEscape) {
    NewPc pc;
    // Fails whenever space is queried and is never lifted, so a retry meets the same error again.
    pc.disks.fault = [](std::string_view operation, const std::string&) {
        return operation == "space" ? std::optional(CriticalError{2, 'A'}) : std::nullopt;
    };
    // Esc would end the installer elsewhere, but on a disk error it is a key like the others: the
    // error is still shown after it.
    pc.press({KEY_ENTER, KEY_ESC}).expect(Shows(12, 22, "ERROR: Drive Not Ready on drive A:"));
    pc.then([&] { EXPECT_EQ(pc.screen().attribute(12, 22), 0x34); }).type("a");
    // Enter does not get past the notice about the drive; the Esc that follows does, and ends the
    // run with 1.
    pc.press({KEY_ENTER, KEY_F10, KEY_ENTER}).expect(Shows(8, 26, "Source drive A: is not ready."));
    pc.press(KEY_ESC);
    EXPECT_EQ(pc.setup(), 1);
}

TEST(Installer, Needs400KilobytesCountedIn64Bits) {
    // The first value is the exact minimum. The second, 2 to the power of 32, would be 0 if it
    // were cut to 32 bits, and the installer would then refuse an ample disk.
    for (const std::uint64_t free_bytes : {400ULL * 1024, 1ULL << 32}) {
        NewPc pc;
        pc.disks.space['C'].free_bytes = free_bytes;
        pc.accept_defaults().type(" ");
        EXPECT_EQ(pc.setup(), 0);
    }
    NewPc pc;
    // One byte short: 409,599 bytes divided by 1024 is rounded down to 399K, so the message does
    // not claim the 400K that are missing.
    pc.disks.space['C'].free_bytes = 400 * 1024 - 1;
    pc.accept_defaults().expect(Shows(2, 0, "You only have 399K bytes available")).type(" ");
    EXPECT_EQ(pc.setup(), 1);
    // Space is checked before the first directory is created, so a refusal leaves C: empty.
    EXPECT_TRUE(pc.nothing_installed());
}

TEST(Installer, NamesTheStepThatFailedAndDoesNotClaimSuccess) {
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"mkdir", "C:\\TQ83RD\\ARC", "cannot create directory C:\\TQ83RD\\ARC"},
        {"write", "C:\\TQ83RD\\TQ83RD.FIL", "cannot write C:\\TQ83RD\\TQ83RD.FIL"},
        {"list", "A:", "cannot read the files in A:\\"},
        {"read", "A:\\TQ83RD.HLP", "cannot read A:\\TQ83RD.HLP"},
        {"write", "C:\\TQ83RD\\TQ83RD.EXE", "cannot write C:\\TQ83RD\\TQ83RD.EXE"},
    };
    for (const auto& failing : cases) {
        NewPc pc;
        // Fails one operation on one path, and the i in the script gives up on it. The drive
        // letter is taken from path[0], which is reached only after the path has matched, so it is
        // never empty there.
        pc.disks.fault = [&](std::string_view operation, const std::string& path) {
            const bool fails = operation == std::get<0>(failing) && path == std::get<1>(failing);
            return fails ? std::optional(CriticalError{10, path[0]}) : std::nullopt;
        };
        pc.accept_defaults().type("i").expect(ShowsText(std::get<2>(failing))).type(" ");
        EXPECT_EQ(pc.setup(), 1);
        EXPECT_EQ(pc.times_shown("complete"), 0);
    }
}

TEST(Installer, AFileInTheWayOfADirectoryIsNamedAndNoCreationIsAnnounced) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"C:\\TQ83RD", "", 1},
        {"C:\\TQ83RD\\ARC", "y", 2},  // C:\TQ83RD comes with the file, and is accepted
    };
    for (const auto& [file, answer, row] : cases) {
        NewPc pc;
        pc.disks.add_file(file, "not a directory");
        // An empty answer queues no key: when the program directory itself is blocked, there is no
        // question before the message.
        pc.accept_defaults().type(answer).expect(
            Shows(row, 0,
                  std::string("Setup failed: cannot create directory ") + file +
                      " (a file has that name)"));
        pc.type(" ");
        EXPECT_EQ(pc.setup(), 1);
        // The obstacle has to be found before the announcement, or the screen would report a
        // creation that did not take place. The failure text does not count here, as it says
        // "cannot create directory".
        EXPECT_EQ(pc.times_shown("Creating directory"), 0) << file;
        EXPECT_EQ(pc.disks.file(file), "not a directory");
    }
}

TEST(Installer, TheConsoleScrollsUnderADeepPath) {
    NewPc pc;
    // A line is printed for each directory created, more than fit above the prompt, so the prompt
    // has to end up on row 23. The archive path also shows that / is taken as a separator.
    pc.open_form().type("\tA\\A\\A\\A\\A\\A\\A\\A\\A\\A\\A\\A\\A\\A\\A\tB/B/B/B/B/B/B/B");
    pc.press({KEY_F10, KEY_ENTER}).expect(Shows(23, 0, "Press any key to continue.")).type(" ");
    EXPECT_EQ(pc.setup(), 0);
}

TEST(InstallForm, RefusesADriveOrPathThatCannotWorkAndStaysOpen) {
    // Typed characters overwrite the default TQ83RD, so "..\\" gives ..\3RD and "C:" gives C:83RD.
    // The two blanks after "A/.." cover the R and D; without them the last part would be ..RD and
    // no longer a parent directory.
    const std::pair<const char*, const char*> cases[] = {
        {"e", "E: is not a valid drive"},
        {"\tC:", "Leave out the drive"},
        {"\t\tA*", "The archive path is not valid"},
        {"\t?", "must not contain * or ?"},
        {"\t\x01", "control character"},
        {"\t..\\", "must not contain .."},
        {"\tA/..  ", "must not contain .."},
    };
    for (const auto& [keys, text] : cases) {
        NewPc pc;
        pc.open_form().type(keys).press(KEY_F10).expect(ShowsText(text)).type(" ");
        // No exit code: after the message is dismissed, the form waits for a correction.
        EXPECT_EQ(pc.setup(), std::nullopt);
        EXPECT_THAT(pc.screen(), AllOf(ShowsText("F10 - Done"), Not(ShowsText("ERROR"))));
    }
    NewPc pc;
    // Del empties the drive field, and the message shows a blank where the letter would be.
    pc.open_form().press({KEY_DEL, KEY_F10}).expect(Shows(12, 28, " : is not a valid drive"));
    EXPECT_EQ(pc.setup(), std::nullopt);
}

TEST(InstallForm, EditsATextInPlace) {
    NewPc pc;
    // Backspace and Left do nothing in the first cell, so Del takes the T of TQ83RD.
    pc.open_form()
        .press({KEY_TAB, KEY_BACKSPACE, KEY_LEFT, KEY_DEL})
        .expect(Shows(15, 35, "Q83RD "));
    // Two steps right put the cursor on the 3, and Backspace removes the 8 before it.
    pc.press({KEY_RIGHT, KEY_RIGHT, KEY_BACKSPACE}).expect(Shows(15, 35, "Q3RD "));
    // From the second cell, five steps lead past the end of the text to the seventh cell; the gap
    // is filled with blanks.
    pc.press(KEY_RIGHT, 5).type("x").expect(Shows(15, 35, "Q3RD  X "));
    // The cursor stops at the last cell, column 74 for a field of 40 that starts at 35. Both
    // letters land there, so Z replaces Y.
    pc.press(KEY_RIGHT, 50).type("yz").expect(Shows(15, 73, " Z "));
    pc.press(KEY_DEL).expect(Shows(15, 73, "   "));
    // Neither key alters the text, and the next letter goes into the first cell, where P replaces
    // Q.
    pc.press({KEY_F2, KEY_CTRL_BREAK}).type("p").expect(Shows(15, 35, "P3RD  X "));
    EXPECT_EQ(pc.setup(), std::nullopt);
}

TEST(InstallForm, OffersThePortsThatThereAre) {
    NewPc pc;
    pc.port_count = 0;
    // Up wraps from the drive to the password, the last field, and Shift-Tab steps back to the
    // printer port. COM1: is offered even though no port was counted.
    pc.open_form().press({KEY_UP, KEY_SHIFT_TAB}).type("  ").expect(Shows(19, 32, "COM1:"));
    pc.press({KEY_SPACE, KEY_ALT_B}).expect(Shows(19, 32, "PRN1:"));
    pc.press({KEY_UP, KEY_SPACE}).expect(Shows(18, 32, "COM1:"));
    // The list follows the count while the form is open. Two spaces lead from COM3: back to COM1:,
    // so seven counted ports do not make a ring of seven.
    pc.then([&] { pc.port_count = 7; }).type("   ").expect(Shows(18, 32, "COM3:"));
    pc.type("  ").expect(Shows(18, 32, "COM1:"));
    // The port chosen has vanished by the time its field is entered again, and the field falls
    // back to COM1:.
    pc.type(" ").press(KEY_DOWN).then([&] { pc.port_count = 1; }).press(KEY_UP);
    pc.expect(Shows(18, 32, "COM1:"));
    pc.press(KEY_END).expect(Shows(1, 41, "Enter password"));
    pc.press(KEY_DOWN).expect(Shows(1, 41, "Enter Drive character."));
    EXPECT_EQ(pc.setup(), std::nullopt);
}

TEST(InstallForm, HasItsOwnColours) {
    // Text, frame, the field being edited, the key bar and the prompt.
    const std::pair<int, std::vector<int>> cases[] = {
        {COLOR_VIDEO_MODE, {0x17, 0x1E, 0x34, 0x47, 0x17}},
        {MONOCHROME_VIDEO_MODE, {0x07, 0x07, 0x70, 0x70, 0x17}},
    };
    for (const auto& [mode, expected] : cases) {
        NewPc pc(mode);
        // The colours are read inside the script, while the form is up; the lambda holds its own
        // copy of the expected values.
        pc.open_form().then([&pc, wanted = expected] {
            const ScreenImage& screen = pc.screen();
            EXPECT_EQ((std::vector<int>{screen.attribute(6, 3), screen.attribute(24, 0),
                                        screen.attribute(13, 32), screen.attribute(22, 1),
                                        screen.attribute(1, 41)}),
                      wanted);
        });
        EXPECT_EQ(pc.setup(), std::nullopt);
    }
}

}  // namespace
}  // namespace tq83rd
