/*
 * Prints the fake PC's screen to parallel and serial printers and compares the bytes that arrive.
 * The port name in the configuration selects the printer, and the PrintOptions-like flags passed
 * to print_screen() add the form feeds and the date line.
 */
#include "ui/page_printer.h"

#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

std::string blank_rows(int count) {
    std::string rows;
    while (count-- > 0) rows += std::string(80, ' ') + "\r\n";
    return rows;
}

TEST(PagePrinter, SendsTheWorkAreaWithoutFrameOrControlCharacters) {
    FakePc pc;
    pc.ui.config.printer_port = "PRN2:";
    pc.ui.put({5, 1}, "above");
    // The bar falls in column 0 and the BEL in column 2; both come out as blanks, while the line
    // character C4 is kept.
    pc.ui.put({6, 0}, "|A\x07\xC4");
    pc.ui.put({20, 78}, "Z|below");

    EXPECT_EQ(PrintJob(pc.ui).print_screen({true, true, true}), PrintResult::Printed);
    // Rows 6 to 20 are sent: this one, 13 blank ones and the last. The s suffix keeps the zero
    // byte after the time inside the string.
    EXPECT_EQ(pc.prn[1].printed, "\f\r\n\r\n 7-03-1999 14:05:09\0\r\n A \xC4"s +
                                     std::string(76, ' ') + "\r\n" + blank_rows(13) +
                                     std::string(78, ' ') + "Z \r\n\r\n\f");
    EXPECT_EQ(pc.time, 0ms);
}

TEST(PagePrinter, UnknownPortIsTheFirstParallelPrinter) {
    FakePc pc;
    pc.ui.config.printer_port = "LPT9:";
    EXPECT_EQ(PrintJob(pc.ui).print_screen({}), PrintResult::Printed);
    // Fifteen rows of 80 characters and a line end make 1230 bytes; two line ends before them and
    // one after add 6.
    EXPECT_EQ(pc.prn[0].printed.size(), 1236U);
}

TEST(PagePrinter, SerialPrinterIsPacedAndStopsOnEscOnly) {
    FakePc pc;
    pc.port_count = 3;
    pc.ui.config.printer_port = "COM3:";
    pc.ui.config.download_port = {"COM1:", "9600", "Even", "7", "2"};
    pc.press_after(100ms, 'x').press_after(5ms * 83, KEY_ESC);

    EXPECT_EQ(PrintJob(pc.ui).print_screen({.form_feed_after = true}), PrintResult::Stopped);
    // The x changes nothing. Esc cuts the second row after three characters, yet the line ends and
    // the form feed still follow.
    EXPECT_EQ(pc.com[2].sent, "\r\n\r\n" + blank_rows(1) + "   \r\n\r\n\f");
    EXPECT_EQ(pc.com[2].line, (LineSettings{9600, 'E', 7, 2}));
    EXPECT_FALSE(pc.com[2].is_open);
}

}  // namespace
}  // namespace tq83rd
