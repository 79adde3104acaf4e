#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "e2e/workstation.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Program : public testing::Test, protected Workstation {};

// Changes whenever the process has run at all.
std::string scheduling_record(pid_t process) {
    return shell_output("cd /proc/" + std::to_string(process) +
                        " && grep ctxt_switches status && cut -d ' ' -f 14,15 stat");
}

TEST_F(Program, WillNotStartWithoutAConfigurationFile) {
    install();
    remove(machine / "c/TQ83RD/TQ83RD.FIL");
    const Terminal terminal = start_program();
    ASSERT_TRUE(terminal.shows("will not operate unless installed"));
    terminal.press("Space");
    EXPECT_EQ(terminal.exit_code(), 221);
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(Program, AsksOnceForTheSoftwarePassword) {
    install({.software_password = "SECRET"});
    const struct {
        const char* keys;
        int exit_code;
    } cases[] = {
        {"Escape", 27},
        {"s e c r e x Enter Space", 255},
        {"s e c r e t Enter Space M-F10", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.keys);
        const Terminal terminal = start_program();
        ASSERT_TRUE(terminal.shows("Password;"));
        terminal.press(test.keys);
        EXPECT_EQ(terminal.exit_code(), test.exit_code);
        EXPECT_TRUE(terminal.is_restored());
    }
}

TEST_F(Program, TheMainMenuAnswersKeysAndRestsInBetween) {
    install();
    const Terminal terminal = start_program();
    ASSERT_TRUE(reaches_main_menu(terminal));
    std::this_thread::sleep_for(500ms);
    const std::string record = scheduling_record(terminal.process());
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(scheduling_record(terminal.process()), record);

    terminal.press("-N 10 F4");  // one flash is too short to be sure of seeing it
    EXPECT_TRUE(terminal.shows("Invalid Key"));
    terminal.press("C-c C-z M-v M-v");
    EXPECT_TRUE(terminal.shows("R03.04.00"));
    terminal.press("F10 F10");
    EXPECT_EQ(terminal.exit_code(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(Program, DrawsItsBoxesOnEverySupportedTerminal) {
    install();
    for (const char* environment : {"TERM=xterm-256color LC_ALL=C.UTF-8", "TERM=screen LC_ALL=C",
                                    "TERM=tmux-256color LC_ALL=C", "TERM=linux LC_ALL=C"}) {
        SCOPED_TRACE(environment);
        const Terminal terminal = start_program({environment});
        ASSERT_TRUE(reaches_main_menu(terminal));
        EXPECT_THAT(terminal.screen(), StartsWith("╔═══"));
        EXPECT_THAT(terminal.screen_with_colors(), HasSubstr("\033[44m"));  // blue
        terminal.press("M-F10");
        EXPECT_EQ(terminal.exit_code(), 0);
        EXPECT_THAT(terminal.screen(), Not(HasSubstr("QUARNELL")));  // "linux" has one screen
    }
}

TEST_F(Program, UsesNoColourWhenAskedNotTo) {
    install();
    const Terminal terminal = start_program({"NO_COLOR=1"});
    ASSERT_TRUE(reaches_main_menu(terminal));
    EXPECT_THAT(terminal.screen_with_colors(), Not(HasSubstr("\033[4")));
}

TEST_F(Program, Fits24RowsAndWaitsInASmallerWindow) {
    install();
    const Terminal terminal = start_program({.rows = 24});
    ASSERT_TRUE(reaches_main_menu(terminal));
    EXPECT_THAT(terminal.screen(), StartsWith("║QUARNELL"));
    terminal.resize(70, 20);
    EXPECT_TRUE(terminal.shows("Please enlarge this window"));
    terminal.resize(100, 30);
    EXPECT_TRUE(terminal.shows("╔═══"));
    EXPECT_TRUE(terminal.shows("Main;"));
}

TEST_F(Program, GivesTheTerminalBackWhenEndedOrCrashing) {
    install();
    for (const auto& [signal, code] : {std::pair{SIGTERM, 1}, {SIGHUP, 1}, {SIGABRT, 134}}) {
        const Terminal terminal = start_program();
        ASSERT_TRUE(reaches_main_menu(terminal));
        kill(terminal.process(), signal);
        EXPECT_EQ(terminal.exit_code(), code);
        EXPECT_TRUE(terminal.is_restored()) << signal;
    }
}

TEST_F(Program, SaysSoWhenThereIsNoTerminal) {
    EXPECT_EQ(
        shell_output(shell_quoted(BUILD_DIR "/dist/TQ83RD.EXE") + " 2>&1 </dev/null; echo $?"),
        "TQ83RD.EXE: this program must be run in a terminal\n1\n");
}

}  // namespace
}  // namespace tq83rd
