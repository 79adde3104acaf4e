#include <gmock/gmock.h>

#include "e2e/workstation.h"

namespace tq83rd {
namespace {

class Installation : public testing::Test, protected Workstation {};

TEST_F(Installation, TheInstalledProgramAcceptsThePasswordAndNoOther) {
    EXPECT_EQ(shell_output("ls -A " + shell_quoted(BUILD_DIR "/dist")),
              "SETUP.EXE\nTQ83RD.EXE\nTQ83RD.HLP\n");
    const Terminal setup = start_setup();
    ASSERT_TRUE(setup.shows("Setup Program"));
    setup.press("Enter Enter End");
    setup.type("open 7");
    ASSERT_TRUE(setup.shows("Password  ......"));
    setup.press("F10");
    ASSERT_TRUE(setup.shows("disk is in source drive A:"));
    setup.press("Enter");
    ASSERT_TRUE(setup.shows("setup is complete"));
    setup.press("Enter");
    ASSERT_EQ(setup.exit_code(), 0);
    EXPECT_TRUE(setup.is_restored());
    EXPECT_TRUE(is_directory(machine / "c/TQ83RD/ARC"));

    const Terminal refused = start_program();
    ASSERT_TRUE(refused.shows("Password"));
    refused.type("open 8\r");
    ASSERT_TRUE(refused.shows("Wrong Password"));
    refused.press("Space");
    EXPECT_EQ(refused.exit_code(), 255);

    const Terminal accepted = start_program();
    ASSERT_TRUE(accepted.shows("Password"));
    accepted.type("open 7\r");
    EXPECT_TRUE(reaches_main_menu(accepted));
}

}  // namespace
}  // namespace tq83rd
