/*
 * Prints the configuration report to simulated parallel and serial printers and checks what
 * arrives, how Esc shortens it and how a fault ends it. The common part is in print(), which
 * selects the port, runs the report and checks that the screen comes back as it was and that no
 * parallel printer is left open.
 */
#include "editors/report.h"

#include "codeplug/default_image.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr auto SERIAL_PAGE_TIME = 6s;

class Report : public testing::Test {
protected:
    Report() {
        settings.pager_type = PagerType::Type6;
        reset_codeplug_to_defaults(settings);
    }

    void print(std::string_view port) {
        pc.ui.config.printer_port = port;
        // Something for the report to cover, so that a screen not put back afterwards differs from
        // the copy.
        pc.ui.put({3, 3}, "beneath");
        const ScreenImage before = pc.screen();
        EditContext context{pc.ui, settings};
        EXPECT_TRUE(pc.run([&] { print_configuration_report(context); }));
        EXPECT_EQ(pc.screen(), before);
        // Whichever way the report ended, the next print is a print of its own.
        for (const FakePrinter& printer : pc.prn) EXPECT_FALSE(printer.is_open) << port;
    }

    FakePc pc;
    Settings settings;
};

TEST_F(Report, ArrivesWholeOnAParallelAndOnASerialPrinter) {
    settings.prompts.custom_prompt_text = "Good morning";
    print("PRN1:");
    print("COM2:");

    const std::string& printed = pc.prn[0].printed;
    EXPECT_EQ(pc.prn[0].times_opened, 1);
    EXPECT_EQ(pc.com[1].sent, printed);
    EXPECT_EQ(printed.size(), 9 * 1236 + 4 * 22 + 2U);  // pages, date headers, form feeds
    // Each search starts where the last text was found, which proves the order too: the second
    // date has to come after ADDR 9.
    std::size_t at = 0;
    for (const std::string_view text :
         {"7-03-1999", "ADDR 1 ", "ADDR 5", "ADDR 9", "7-03-1999", "ADDR 13", "Allow Off",
          "Battery Gauge", "Disable All Alerts", "\f", "Good morning", "Download Password", "\f"}) {
        at = printed.find(text, at);
        ASSERT_NE(at, std::string::npos) << text;
    }
}

TEST_F(Report, EscEndsItOnSomePagesAndOnlyCutsOthersShort) {
    pc.press_after(SERIAL_PAGE_TIME + 5ms, KEY_ESC);     // Code Page 2
    pc.press_after(SERIAL_PAGE_TIME * 2 + 1s, KEY_ESC);  // Code Page 4
    print("COM1:");
    // ADDR 13 arrives although ADDR 5 does not, so the first Esc costs only the rest of its page.
    // After the second, Allow Off is never reached.
    EXPECT_THAT(pc.com[0].sent, testing::AllOf(Not(HasSubstr("ADDR 5")), HasSubstr("ADDR 13"),
                                               Not(HasSubstr("Allow Off"))));

    pc.press_after(0ms, KEY_ESC);  // Code Page 1
    print("PRN1:");
    EXPECT_THAT(pc.prn[0].printed, Not(HasSubstr("ADDR 5")));
}

TEST_F(Report, AFaultIsShownOnceAndEndsIt) {
    pc.prn[0].ready = false;
    pc.prn[1].write_fails = true;
    pc.com[0].error = SerialError::InUse;
    pc.com[1].write_fails = true;
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"PRN1:", "Printer is not ready."},
        {"PRN2:", "External Device Error"},
        {"COM1:", "Port is already opened and in use."},
        {"COM2:", "External Device Error"},
    };
    for (const auto& [port, message] : faults) {
        // One Enter answers one message. A second message would keep the report from ending, which
        // print() requires.
        pc.expect(ShowsText(message)).press(KEY_ENTER);
        print(port);
    }
    EXPECT_FALSE(pc.com[1].is_open);
}

}  // namespace
}  // namespace tq83rd
