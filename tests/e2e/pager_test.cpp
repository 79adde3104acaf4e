#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "common/text.h"
#include "e2e/workstation.h"

namespace tq83rd {
namespace {

using testing::HasSubstr;

constexpr int PROGRESS_ROW = 16;

// Watches the transfer box until the text appears. At rest the bar has one look; moving, two more.
testing::AssertionResult progress_moves_until(const Terminal& terminal, std::string_view text) {
    std::set<std::string> looks;
    const bool arrived = eventually([&] {
        const std::string screen = terminal.screen_with_colors();
        if (screen.find("Transfer in Progress") != std::string::npos) {
            looks.insert(split_lines(screen).at(PROGRESS_ROW));
        }
        return screen.find(text) != std::string::npos;
    });
    if (arrived && looks.size() >= 3) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the bar had " << looks.size() << " looks\n"
                                       << terminal.screen();
}

testing::AssertionResult reads_protected_pager(const Terminal& terminal) {
    terminal.press("F3");
    if (auto prompt = terminal.shows("for Inventory 1234567890"); !prompt) return prompt;
    terminal.type("secret\r");
    return progress_moves_until(terminal, "Main:Misc Info;");
}

// Takes as long as it does at the bench, since the pauses that a pager needs are real here.
TEST(PagerOnASerialPort, IsReadProgrammedAndReadBackByAFreshProgram) {
    const Workstation workstation;
    workstation.install();
    const Terminal pager = workstation.start_pager("6 password=SECRET");
    ASSERT_TRUE(workstation.com1_is_present());
    const auto open_tuning = [](const Terminal& terminal) {
        terminal.press("F10");
        if (auto menu = terminal.shows("Main;"); !menu) return menu;
        terminal.press("F2 F3 F2");
        return terminal.shows("Display Contrast Value");
    };
    {
        const Terminal terminal = workstation.start_program();
        ASSERT_TRUE(reaches_main_menu(terminal));
        ASSERT_TRUE(reads_protected_pager(terminal));
        EXPECT_THAT(terminal.screen(), HasSubstr("SN00000001"));

        ASSERT_TRUE(open_tuning(terminal));
        terminal.press("End 1 2 3 F2 F2");
        ASSERT_TRUE(terminal.shows("Please Enter Password"));
        terminal.type("secret\r");
        ASSERT_TRUE(progress_moves_until(terminal, "SEND PAGE COUNT"));
    }
    const Terminal terminal = workstation.start_program();
    ASSERT_TRUE(reaches_main_menu(terminal));
    ASSERT_TRUE(reads_protected_pager(terminal));
    ASSERT_TRUE(open_tuning(terminal));
    EXPECT_TRUE(terminal.shows("Display Contrast Value       123"));
}

// Gone, or waiting only to be reaped.
bool has_ended(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    return !std::getline(status, line) || line.find(") Z ") != std::string::npos;
}

TEST(PagerOnASerialPort, IsCompletelyProgrammedWhenTheTerminalClosesDuringAWrite) {
    const Workstation workstation;
    workstation.install();
    const Terminal pager = workstation.start_pager("1");
    ASSERT_TRUE(workstation.com1_is_present());
    {
        const Terminal terminal = workstation.start_program();
        ASSERT_TRUE(reaches_main_menu(terminal));
        ASSERT_TRUE(reads_pager(terminal));
        terminal.type("HUP0000001");
        terminal.press("PgDn");
        ASSERT_TRUE(terminal.shows("Main:Code Page 1;"));
        terminal.type("1357913\t");
        ASSERT_TRUE(terminal.shows("E1357913"));
        terminal.press("F2");
        // The type byte becomes FF: the pager is of no use until the last block restores it.
        ASSERT_TRUE(pager.shows("00 02 0D 01 00 00 00 01", TRANSFER_PATIENCE));
        const pid_t program = terminal.process();
        terminal.close();
        ASSERT_TRUE(pager.shows("08 02 00 80 00 00 00 07", TRANSFER_PATIENCE));
        EXPECT_TRUE(eventually([&] { return has_ended(program); }));
    }
    const Terminal terminal = workstation.start_program();
    ASSERT_TRUE(reaches_main_menu(terminal));
    ASSERT_TRUE(reads_pager(terminal));
    EXPECT_THAT(terminal.screen(), HasSubstr("Inventory Control No.       HUP0000001"));
    terminal.press("PgDn");
    EXPECT_TRUE(terminal.shows("E1357913"));
}

TEST(PagerOnASerialPort, IsNotRespondingWhileItsAdapterIsOutAndProgrammedOnceItIsBack) {
    const Workstation workstation;
    workstation.install();
    const Terminal pager = workstation.start_pager("5");
    ASSERT_TRUE(workstation.com1_is_present());
    const Terminal terminal = workstation.start_program();
    ASSERT_TRUE(reaches_main_menu(terminal));
    ASSERT_TRUE(reads_pager(terminal));
    terminal.press("F2");
    ASSERT_TRUE(pager.shows("18 02 0D 00 00 00 04 00", TRANSFER_PATIENCE));  // the whole image
    pager.close();
    ASSERT_TRUE(terminal.shows("Pager is not responding."));
    ASSERT_TRUE(workstation.com1_is_present(false));

    const Terminal again = workstation.start_pager("5");
    ASSERT_TRUE(workstation.com1_is_present());
    terminal.press("F2");
    ASSERT_TRUE(again.shows("18 02 0D 00 00 00 04 00", TRANSFER_PATIENCE));
    ASSERT_TRUE(again.shows("08 02 00 80 00 00 00 07", TRANSFER_PATIENCE));
    EXPECT_TRUE(terminal.shows("Main;", TRANSFER_PATIENCE));
}

}  // namespace
}  // namespace tq83rd
