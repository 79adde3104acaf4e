#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>

#include "e2e/workstation.h"
#include "platform/posix/file_descriptor.h"

namespace tq83rd {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class WorkingDay : public testing::Test, protected Workstation {
protected:
    // SETUP as it comes, to drive C:.
    [[nodiscard]] testing::AssertionResult set_up_the_workstation() const {
        const Terminal setup = start_setup();
        for (const auto& [screen, keys] : {std::pair{"Setup Program", "Enter Enter"},
                                           {"Archive Files Path", "F10"},
                                           {"disk is in source drive A:", "Enter"},
                                           {"setup is complete", "Enter"}}) {
            if (auto shown = setup.shows(screen); !shown) return shown;
            setup.press(keys);
        }
        if (setup.exit_code() != 0) return testing::AssertionFailure() << setup.screen();
        return testing::AssertionSuccess();
    }
};

// The printer is a FIFO with a spooler at its far end, which takes a print to be over when the
// program lets the FIFO go.
class Spooler {
public:
    explicit Spooler(const std::filesystem::path& fifo) {
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        paper_ = FileDescriptor(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    }

    // Takes what has come; true once something was printed and the printer was let go.
    [[nodiscard]] bool print_ended() {
        for (;;) {
            char buffer[4096];
            const ssize_t count = read(paper_.get(), buffer, sizeof buffer);
            if (count <= 0) return count == 0 && !printed.empty();
            printed.append(buffer, static_cast<std::size_t>(count));
        }
    }

    std::string printed;

private:
    FileDescriptor paper_;
};

// Starts a program transfer with the key and waits until its box has come and gone.
testing::AssertionResult programs(const Terminal& terminal, const std::string& key) {
    terminal.press(key);
    if (auto box = terminal.shows("Programming pager"); !box) return box;
    return terminal.stops_showing("Programming pager", TRANSFER_PATIENCE);
}

// Takes as long as the pauses of two programmings and a read add up to: about two minutes.
TEST_F(WorkingDay, InstallsReadsEditsSavesPrintsProgramsRetrievesAndServices) {
    ASSERT_TRUE(set_up_the_workstation());
    Spooler spooler(machine / "prn1");
    const Terminal pager = start_pager("1");
    ASSERT_TRUE(com1_is_present());
    const Terminal terminal = start_program();
    ASSERT_TRUE(reaches_main_menu(terminal));

    ASSERT_TRUE(reads_pager(terminal));
    EXPECT_THAT(terminal.screen(), HasSubstr("Inventory Control No.       1234567890"));
    terminal.type("DAY0000007");
    terminal.press("PgDn");
    ASSERT_TRUE(terminal.shows("Main:Code Page 1;"));
    terminal.type("1234567\t");
    ASSERT_TRUE(terminal.shows("E1234567"));

    terminal.press("-N 10 PgDn");
    ASSERT_TRUE(terminal.shows("SAVE Menu"));
    terminal.press("F4");
    ASSERT_TRUE(terminal.shows("Main:SaveToCP"));
    terminal.press("Enter");
    terminal.type("Morning round, van 7");
    terminal.press("F8");
    ASSERT_TRUE(terminal.shows("Pager information was saved successfully."));
    EXPECT_THAT(machine.read("c/TQ83RD/ARC/SN000000.01"), StartsWith("Morning round, van 7 "));
    terminal.press("Space PgDn");
    ASSERT_TRUE(terminal.shows("PRINT Menu"));

    terminal.press("F4");
    ASSERT_TRUE(eventually([&] { return spooler.print_ended(); }));
    // The report ends with the form feed after its last page; one more comes before Prompts.
    EXPECT_EQ(std::ranges::count(spooler.printed, '\f'), 2);
    EXPECT_THAT(spooler.printed, HasSubstr("\r\n Decimal Address 1234567 "));
    EXPECT_THAT(spooler.printed, HasSubstr("\r\n Frame           104 "));
    ASSERT_TRUE(terminal.shows("PRINT Menu"));

    terminal.press("F7 F7");
    ASSERT_TRUE(terminal.shows("PROGRAM Menu"));
    ASSERT_TRUE(programs(terminal, "F4"));
    EXPECT_THAT(terminal.screen(), HasSubstr("PROGRAM Menu"));
    // Only address 1 changed, so only its scrambling keys were written; the clock comes last.
    EXPECT_THAT(pager.screen(), HasSubstr("00 02 0E F8 00 00 00 03"));
    EXPECT_THAT(pager.screen(), Not(HasSubstr("00 02 0E FB")));
    EXPECT_THAT(pager.screen(), HasSubstr("08 02 00 80 00 00 00 07\n"));
    terminal.press("F10");
    ASSERT_TRUE(terminal.shows("Main;"));

    terminal.press("F8");
    ASSERT_TRUE(terminal.shows("Main:RetrieveCP"));
    terminal.press("Tab F3");
    ASSERT_TRUE(terminal.shows("║Morning round, van 7 "));
    terminal.press("F10 Enter");
    ASSERT_TRUE(terminal.shows("File Name :  SN000000.01"));
    terminal.press("Enter");
    ASSERT_TRUE(terminal.shows("Main:Misc Info;"));
    EXPECT_THAT(terminal.screen(), HasSubstr("Inventory Control No.       DAY0000007"));

    pager.close();
    ASSERT_TRUE(com1_is_present(false));
    const Terminal blank = start_pager("1 blank");
    ASSERT_TRUE(com1_is_present());
    terminal.press("F2");
    ASSERT_TRUE(terminal.shows("Pager is unprogrammed", TRANSFER_PATIENCE));
    terminal.press("Space");
    ASSERT_TRUE(terminal.shows("Enter Serial #"));
    terminal.type("SN00000002\r");
    ASSERT_TRUE(terminal.shows("Main;", TRANSFER_PATIENCE));
    // An unprogrammed pager takes the whole image at once.
    EXPECT_THAT(blank.screen(), HasSubstr("18 07 0D 00 00 00 03 00"));
    EXPECT_THAT(blank.screen(), HasSubstr("08 02 00 80 00 00 00 07\n"));

    terminal.press("F2");
    ASSERT_TRUE(terminal.shows("Main:Service;"));
    terminal.press("F4");
    // As the pager itself now tells it: the frame of the edited address 1.
    ASSERT_TRUE(terminal.shows("Frame = 104", TRANSFER_PATIENCE));
    terminal.press("Space F10");
    ASSERT_TRUE(terminal.shows("Main;"));
    terminal.press("F10");
    ASSERT_TRUE(terminal.shows("Press F10 to EXIT"));
    terminal.press("F10");
    EXPECT_EQ(terminal.exit_code(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

}  // namespace
}  // namespace tq83rd
