/*
 * Drives the main menu with scripted keys and a simulated programming box on the first serial
 * port. The box is plugged in or pulled out by assigning pc.com[0].device, also in the middle of a
 * script. The tests then check what was shown, what went over the line and what the pager's memory
 * holds. Scripts have to end with a key that leaves the menu, because run_main_menu returns only
 * then.
 */
#include "shell/main_menu.h"

#include "simulator/programming_box.h"
#include "support/fake_pc.h"
#include "ui/help.h"

namespace tq83rd {
namespace {

TEST(MainMenu, F7ShowsAFailureOnceAndACancelNotAtAll) {
    sim::ProgrammingBox box(sim::pager('1').with_password("SECRET"));
    FakePc pc;
    pc.press(KEY_F7).expect(ShowsText("Pager is not responding.")).press(KEY_ESC);
    // Up to here no device was connected, which is what made the first F7 fail.
    pc.then([&] { pc.com[0].device = &box; });
    pc.press(KEY_F7).expect(Shows(4, 1, "Password;")).press({KEY_ESC, KEY_ALT_F10});
    run_main_menu(pc.ui);
    // Once in total: the menu must not report the failure again after the reading step has done
    // so.
    EXPECT_EQ(pc.times_shown("Pager is not responding."), 1);
    EXPECT_EQ(pc.times_shown("Wrong Password"), 0);
}

TEST(MainMenu, F7ProgramsWhatItReadWithLinesCutTo20) {
    constexpr std::size_t FIRST_LINE_WIDTH = 556;
    sim::ProgrammingBox box(sim::pager('0').with_bytes(FIRST_LINE_WIDTH, {26}));
    FakePc pc;
    pc.com[0].device = &box;
    pc.press(KEY_F7).expect(Shows(4, 1, "Main; ")).press(KEY_ALT_F10);
    run_main_menu(pc.ui);
    // The read and the write of the same block differ in the first byte, 4E against 46. The
    // indexes count exchanges, so one more exchange before them would shift both.
    EXPECT_EQ(box.log().at(5), "4E 01 0D 00 00 00 03 00");
    EXPECT_EQ(box.log().at(13), "46 01 0D 00 00 00 03 00");
    EXPECT_EQ(box.pager().memory.at(FIRST_LINE_WIDTH), 20);
    EXPECT_FALSE(box.pager().clock.empty());
    // F7 goes straight from reading to programming, without the edit screen.
    EXPECT_EQ(pc.times_shown("Main:Misc Info;"), 0);
}

TEST(MainMenu, AFailedReadAfterABlankPagerOpensNoEditScreen) {
    sim::ProgrammingBox box(sim::pager('1').blank());
    FakePc pc;
    pc.com[0].device = &box;
    pc.press(KEY_F3).expect(ShowsText("Pager is unprogrammed")).press(KEY_ENTER);
    pc.expect(Shows(4, 1, "Main:Misc Info;")).press(KEY_F10);
    // The earlier result, a blank pager, opened the edit screen. It must not be left over for this
    // read, which fails.
    pc.then([&] { pc.com[0].device = nullptr; });
    pc.press({KEY_F3, KEY_ESC}).expect(Shows(4, 1, "Main;")).press(KEY_ALT_F10);
    run_main_menu(pc.ui);
}

TEST(MainMenu, OpensTheScreenOfEachKeyAndComesBack) {
    const struct {
        KeyCode key;
        const char* tag;
        KeyCode leave;
    } cases[] = {
        {KEY_F1, "HELP", KEY_ESC},
        {KEY_F2, "Main:Service;", KEY_F10},
        {KEY_F8, "Main:RetrieveCP", KEY_ESC},
        {KEY_F9, "Main:Setup;", KEY_F10},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.tag);
        FakePc pc;
        pc.disks.add_file(HELP_FILE_NAME, ".INDEX MAIN.HLP\nWhat the keys of the main menu do.\n");
        pc.disks.add_file("C:\\ARC\\ONE.CP", "");
        pc.ui.config.archive_path = "C:\\ARC";
        pc.press(test.key).expect(Shows(4, 1, test.tag)).press(test.leave);
        // "Main;" with its semicolon does not match tags such as "Main:Setup;", so this proves the
        // return to the menu.
        pc.expect(Shows(4, 1, "Main;")).press(KEY_ALT_F10);
        run_main_menu(pc.ui);
    }
}

TEST(MainMenu, ReadsForProgrammingOnlyWhenNothingIsLoaded) {
    sim::ProgrammingBox box(sim::pager('1'));
    FakePc pc;
    pc.com[0].device = &box;
    std::size_t exchanges = 0;
    pc.press(KEY_F5).expect(Shows(4, 1, "Main:Misc Info;")).expect(Shows(6, 4, "Serial No."));
    pc.then([&] { exchanges = box.log().size(); }).press(KEY_F10);
    pc.press(KEY_F6).expect(Shows(4, 41, "Sequential Programming Mode"));
    // Blanks stand where F5 shows the serial number, and the F5 after this brings it back.
    pc.expect(Shows(6, 4, "          ")).press(KEY_F10);
    pc.press(KEY_F5).expect(Shows(6, 4, "Serial No.")).press({KEY_F10, KEY_ALT_F10});
    run_main_menu(pc.ui);
    // Without this, the next comparison would also hold if no exchange had ever taken place.
    EXPECT_GT(exchanges, 0U);
    EXPECT_EQ(box.log().size(), exchanges);
}

}  // namespace
}  // namespace tq83rd
