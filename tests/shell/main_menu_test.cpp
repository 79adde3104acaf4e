#include "shell/main_menu.h"

#include "simulator/programming_box.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

TEST(MainMenu, F7ShowsAFailureOnceAndACancelNotAtAll) {
    sim::ProgrammingBox box(sim::pager('1').with_password("SECRET"));
    FakePc pc;
    pc.press(KEY_F7).expect(ShowsText("Pager is not responding.")).press(KEY_ESC);
    pc.then([&] { pc.com[0].device = &box; });
    pc.press(KEY_F7).expect(Shows(4, 1, "Password;")).press({KEY_ESC, KEY_ALT_F10});
    run_main_menu(pc.ui);
    EXPECT_EQ(pc.times_shown("Pager is not responding."), 1);
    EXPECT_EQ(pc.times_shown("Wrong Password"), 0);
}

TEST(MainMenu, F7ProgramsWhatItReadWithLinesCutTo20) {
    sim::ProgrammingBox box(sim::pager('0').with_bytes(556, {26}));
    FakePc pc;
    pc.com[0].device = &box;
    pc.press(KEY_F7).expect(Shows(4, 1, "Main; ")).press(KEY_ALT_F10);
    run_main_menu(pc.ui);
    EXPECT_EQ(box.log().at(5), "4E 01 0D 00 00 00 03 00");
    EXPECT_EQ(box.log().at(13), "46 01 0D 00 00 00 03 00");
    EXPECT_EQ(box.pager().memory.at(556), 20);
    EXPECT_FALSE(box.pager().clock.empty());
    EXPECT_EQ(pc.times_shown("Main:Misc Info;"), 0);
}

TEST(MainMenu, AFailedReadAfterABlankPagerOpensNoEditScreen) {
    sim::ProgrammingBox box(sim::pager('1').blank());
    FakePc pc;
    pc.com[0].device = &box;
    pc.press(KEY_F3).expect(ShowsText("Pager is unprogrammed")).press(KEY_ENTER);
    pc.expect(Shows(4, 1, "Main:Misc Info;")).press(KEY_F10);
    pc.then([&] { pc.com[0].device = nullptr; });
    pc.press({KEY_F3, KEY_ESC}).expect(Shows(4, 1, "Main;")).press(KEY_ALT_F10);
    run_main_menu(pc.ui);
}

}  // namespace
}  // namespace tq83rd
