/*
 * Runs the program from start-up to its exit code on a simulated PC. The tests follow the order of
 * the start: checks of the machine, configuration file, software password, title screen, main
 * menu. A run that is meant to succeed needs install() or an equivalent file first, then a key for
 * the title screen and one that leaves the menu. Several runs on one FakePc share its disks, and
 * each takes up the keys queued before it.
 */
#include "shell/program.h"

#include <new>

#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;

// Writes a configuration with default settings apart from the password. An empty password means
// that the program does not ask for one.
void install(FakePc& pc, const std::string& password = "") {
    pc.disks.add_file(CONFIG_FILE_NAME, format_configuration({.software_password = password}));
}

TEST(StartUp, WarnsAboutAnOldOrSmallMachine) {
    const struct {
        SystemInfo system;
        const char* warning;
        KeyCode answer;
        int exit_code;
    } cases[] = {
        {{320, 640}, "DOS version is not supported.", 'N', 245},
        {{320, 256}, "Too few RAM in the system.", KEY_F1, 244},
        {{330, 511}, "Too few RAM in the system.", 'y', 0},
    };
    for (const auto& test : cases) {
        FakePc pc;
        install(pc);
        pc.machine.system = test.system;
        pc.expect(Shows(1, 0, test.warning)).press(test.answer);
        // Of the three answers only y goes on, and then the title screen and the menu still have
        // to be left.
        if (test.exit_code == 0) pc.press({KEY_SPACE, KEY_ALT_F10});
        EXPECT_EQ(run_program(pc.machine), test.exit_code);
    }
}

TEST(StartUp, NeedsAConfigurationAndGivesTheScreenBack) {
    FakePc pc;
    pc.ui.put({3, 0}, "C:\\>TQ83RD");
    pc.ui.screen.set_cursor({4, 2});
    const ScreenImage before = pc.screen();
    pc.expect(ShowsText("will not operate unless installed")).press(KEY_ENTER);
    EXPECT_EQ(run_program(pc.machine), 221);
    EXPECT_EQ(pc.screen(), before);
    // One row above where it was set, in the same column.
    EXPECT_EQ(pc.screen().cursor, (Position{3, 2}));
    EXPECT_TRUE(pc.screen().cursor_visible);
}

TEST(StartUp, AllowsOneAttemptAtTheSoftwarePassword) {
    FakePc pc;
    install(pc, "ABC");
    pc.press(KEY_ESC);
    EXPECT_EQ(run_program(pc.machine), 27);
    // A wrong password ends the program after its message, with no second prompt, and the code
    // differs from the 27 for Esc.
    pc.type("abd\r").expect(ShowsText("Wrong Password")).press(KEY_ENTER);
    EXPECT_EQ(run_program(pc.machine), 255);
    // This Esc closes what F1 opened rather than the program, and the password typed in small
    // letters matches ABC.
    pc.press({KEY_F1, KEY_ESC}).type("abc\r").expect(ShowsText("R03.04.00"));
    pc.press({KEY_SPACE, KEY_ALT_F10});
    EXPECT_EQ(run_program(pc.machine), 0);
}

TEST(StartUp, TheTitleScreenIsInTheHeadingColour) {
    FakePc pc;
    ProgramSettings config;
    // Two different colours, so that a mix-up shows: 0x1E is background 1 with colour 14, whereas
    // the outline colour would give 0x1C.
    config.colors.heading = 14;
    config.colors.outline = 12;
    pc.disks.add_file(CONFIG_FILE_NAME, format_configuration(config));
    pc.expect(Shows(8, 22, "QUARNELL Pager Programming Software")).then([&] {
        for (const auto& [row, column] : {std::pair{5, 15}, {5, 64}, {12, 15}, {19, 64}, {8, 22}}) {
            EXPECT_EQ(pc.screen().attribute(row, column), 0x1E) << row << ',' << column;
        }
    });
    pc.press({KEY_SPACE, KEY_ALT_F10});
    EXPECT_EQ(run_program(pc.machine), 0);
}

TEST(StartUp, AFaultyDiskCanBeRetried) {
    FakePc pc;
    install(pc);
    std::optional<CriticalError> fault{{CriticalError::NOT_READY, 'C'}};
    // Reads the local variable at each call, whatever the operation, so clearing it from the
    // script repairs the disk between the error and the retry.
    pc.disks.fault = [&](auto, auto) { return fault; };
    // The r repeats the failed access, and the blank after it leaves the title screen.
    pc.expect(ShowsText("Drive Not Ready")).then([&] { fault.reset(); }).type("r ");
    pc.press(KEY_ALT_F10);
    EXPECT_EQ(run_program(pc.machine), 0);
}

TEST(Program, EndsWithAMessageWhenMemoryRunsOut) {
    FakePc pc;
    install(pc);
    // The exception is thrown while the setup menu waits for a key, so it has to travel out
    // through the nested menus to the handler that shows the message.
    pc.press({KEY_SPACE, KEY_F9}).then([] { throw std::bad_alloc(); });
    pc.expect(ShowsText("ERROR : Out of memory")).press(KEY_ENTER);
    EXPECT_EQ(run_program(pc.machine), 242);
}

TEST(MainMenu, IsPaintedAndAsksBeforeLeaving) {
    FakePc pc;
    install(pc);
    // Keys without a function on the menu come first: the picture must show no trace of their
    // message.
    pc.press({KEY_SPACE, KEY_F4, KEY_ALT_V, KEY_ESC, KEY_ENTER}).then([&] {
        // The added line break matches the one that follows the opening of the raw string.
        EXPECT_EQ('\n' + pc.screen().picture(), R"(
+--------------------------------------+---------------------------------------+
|QUARNELL Pager Programming Software   | Select key F1 - F10                   |
|PRODUCT FAMILY 83R (VANT) Orvessa     |                                       |
|                                      |                                       |
|Main;                                 |                                       |
+--------------------------------------+---------------------------------------+
|                                                                              |
|                                                                              |
|         F1   - HELP                                                          |
|         F2   - SERVICE                                                       |
|         F3   - READ a pager (Pager must be ON and inserted in interface box) |
|                                                                              |
|         F5   - PROGRAM a single pager                                        |
|         F6   - PROGRAM sequential pagers                                     |
|         F7   - READ and PROGRAM a pager                                      |
|         F8   - RETRIEVE a stored pager configuration from disk               |
|         F9   - SETUP computer configuration                                  |
|         F10  - EXIT pager programming software, return to DOS                |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
  F1      F2      F3      F4      F5      F6       F7       F8     F9      F10
 HELP  SERVICE   READ          PROGRAM  PROGRAM  READ &  RETRIEVE SETUP    EXIT
               A PAGER         SINGLE SEQUENTIAL PROGRAM FROM DISK        TO DOS
)");
    });
    // The first F10 asks whether to leave and the second confirms it.
    pc.press(KEY_F10, 2);
    EXPECT_EQ(run_program(pc.machine), 0);
    EXPECT_EQ(pc.times_shown("Invalid Key"), 1);
    // Compared exactly, so a longer pause for an invalid key, or an additional one, fails here.
    EXPECT_EQ(pc.time, 1200ms);
}

}  // namespace
}  // namespace tq83rd
