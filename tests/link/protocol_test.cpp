// What goes over the wire, and when.

#include <tuple>

#include "link/link_bench.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;
using sim::Bytes;
using sim::pager;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The log has one entry for each wake-up and each packet. In the packets that touch the pager's
// memory, the third and fourth bytes are the address and the last two the length. The memory
// begins at 0x0D00, so FIX_UP writes one byte at 0x0F4B - 0x0D00 = 0x24B, which is offset 587.
// Lengths 03 00 and 04 00 are the whole 768 or 1024 bytes.
constexpr char WAKE[] = "wake";
constexpr char TYPE_768[] = "01 01 0D 00 00 00 03 00";
constexpr char TYPE_1024[] = "01 01 0D 00 00 00 04 00";
constexpr char INFO_768[] = "03 01 0D 00 00 00 03 00";
constexpr char INFO_1024[] = "03 01 0D 00 00 00 04 00";
constexpr char CONTROL[] = "00 03 00 00 00 00 00 01";
constexpr char OPEN[] = "00 24 0D 00 00 00 04 00";
constexpr char CLOSE[] = "18 25 0D 00 00 00 04 00";
constexpr char CLOSE_UNCHANGED[] = "00 25 0D 00 00 00 04 00";
constexpr char READ_F_768[] = "46 01 0D 00 00 00 03 00";
constexpr char READ_F_1024[] = "46 01 0D 00 00 00 04 00";
constexpr char REVISION_768[] = "10 10 0D 00 00 00 03 00";
constexpr char FIX_UP[] = "00 02 0F 4B 00 00 00 01";
constexpr char CLOCK[] = "08 02 00 80 00 00 00 07";

using Log = std::vector<std::string>;

// Takes the first log by value, so the named pieces in exchanges() can be used again after being
// joined.
Log operator+(Log first, const Log& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

enum class State { Open, Protected, Blank };

// The packets expected from a read of such a pager and from the programming that follows it.
struct Exchange {
    char type;
    State state;
    Log read;
    Log program;
};

// Puts the expected logs together from phases that several cases share. The order of the pieces is
// the order on the wire, so a change in one phase is made here once and shows in each case that
// uses it.
std::vector<Exchange> exchanges() {
    const Log start_768 = {WAKE, INFO_768, WAKE, CONTROL};
    const Log start_1024 = {WAKE, INFO_1024, WAKE, CONTROL};
    const Log query_768 = {WAKE, TYPE_768};
    const Log query_1024 = {WAKE, TYPE_1024};
    const Log finish_768 = {WAKE, REVISION_768, WAKE, CLOCK};

    const Log read_768 = start_768 + Log{WAKE, "4E 01 0D 00 00 00 03 00"};
    // Programming with only the third address changed. After the type byte come the three key
    // bytes of that address at offset 510, then 216 bytes from offset 552 to the end at 768, then
    // the first 504 bytes. The 48 bytes between, 504 to 551, are the keys of the 16 addresses, and
    // those of unchanged addresses are not sent.
    const Log partial = query_768 + start_768 + Log{WAKE, READ_F_768,
                                                    WAKE, "00 02 0D 01 00 00 00 01",
                                                    WAKE, "00 02 0E FE 00 00 00 03",
                                                    WAKE, "00 02 0F 28 00 00 00 D8",
                                                    WAKE, "18 02 0D 00 00 00 01 F8"} +
                        finish_768;
    // A blank pager has nothing to keep, so its memory goes over in one packet and nothing is read
    // back first.
    const Log first_768 = query_768 + start_768 + Log{WAKE, "18 07 0D 00 00 00 03 00"} + finish_768;

    const Log read_5 = start_1024 + Log{WAKE, "4E 01 0D 00 00 00 04 00"};
    const Log program_5 = query_1024 + start_1024 +
                          Log{WAKE, READ_F_1024, WAKE, "18 02 0D 00 00 00 04 00", WAKE, CLOCK};
    const Log first_5 =
        query_1024 + start_1024 +
        Log{WAKE, "18 07 0D 00 00 00 04 00", WAKE, "10 10 0D 00 00 00 04 00", WAKE, CLOCK};

    // Type 6 works in a session: after OPEN, packets follow without a wake-up of their own until
    // it is closed.
    const Log start_6 = {WAKE, OPEN, INFO_1024};
    // A locked type 6 has its session closed and opened once more before the image is read.
    const Log reopen_6 = {CLOSE_UNCHANGED, WAKE, OPEN};
    // The image goes out whole, and the 48 key bytes from offset 504 follow in a packet of their
    // own.
    const Log write_6 = {OPEN,
                         "00 02 0D 00 00 00 04 00",
                         "00 26 0E F8 00 00 00 30",
                         "00 10 0D 00 00 00 04 00",
                         CLOSE,
                         WAKE,
                         CLOCK};
    return {
        {'0', State::Open, read_768, partial},
        {'0', State::Protected, read_768, partial},
        {'0', State::Blank, start_768, first_768},
        {'1', State::Open, read_768, partial},
        {'1', State::Protected, read_768, partial},
        {'1', State::Blank, start_768, first_768},
        {'5', State::Open, read_5, program_5},
        {'5', State::Protected, read_5, program_5},
        {'5', State::Blank, start_1024, first_5},
        {'6', State::Open, start_6 + Log{READ_F_1024, CLOSE_UNCHANGED},
         query_1024 + start_6 + Log{READ_F_1024} + write_6},
        {'6', State::Protected, start_6 + reopen_6 + Log{READ_F_1024, CLOSE_UNCHANGED},
         query_1024 + start_6 + reopen_6 + Log{READ_F_1024} + write_6},
        {'6', State::Blank, start_6 + Log{CLOSE_UNCHANGED},
         query_1024 + start_6 + Log{CLOSE_UNCHANGED, WAKE} + write_6},
    };
}

// Starts from the first record, which is known to be complete, and then gives the copy an address
// of its own, because duplicates are refused before a programming starts.
void edit_third_address(Settings& settings) {
    AddressRecord& record = settings.address_table[2];
    record = settings.address_table[0];
    record.decimal_address = "0001000";
    record.scramble_keys = "AB00EF";
    record.changed = true;
}

// Each case is read, edited and programmed on one bench, and both logs are compared packet by
// packet. The memory is then checked at the places where types and states differ.
TEST(Protocol, EveryTypeAndStateIsReadAndProgrammedWithTheRightPackets) {
    for (const Exchange& exchange : exchanges()) {
        SCOPED_TRACE(testing::Message() << exchange.type << static_cast<int>(exchange.state));
        const bool blank = exchange.state == State::Blank;
        const bool locked = exchange.state == State::Protected;
        // Nine bytes from 504 are the keys of the first three addresses, so both the edited and
        // the untouched ones have known values.
        const sim::Pager open = pager(exchange.type).with_bytes(504, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        LinkBench bench(blank ? open.blank() : locked ? open.with_password("SECRET") : open);
        const auto expect_prompt = [&] {
            // Typed in lower case, though the pager was locked with capitals; the entry must match
            // all the same.
            if (locked) bench.pc.expect(ShowsText("1234567890")).type("secret").press(KEY_ENTER);
            if (blank) bench.answer("Pager is unprogrammed");
        };

        expect_prompt();
        ASSERT_EQ(bench.read(), MessageCode::None);
        EXPECT_EQ(bench.box.log(), exchange.read);
        EXPECT_EQ(bench.settings.pager_type, static_cast<PagerType>(exchange.type));
        EXPECT_EQ(bench.settings.pager_unprogrammed, blank);
        // After reading a blank pager even the last address counts as changed, so the first
        // programming writes its keys too.
        EXPECT_EQ(bench.settings.address_table[15].changed, blank);
        EXPECT_EQ(bench.settings.address_table[0].decimal_address, "0037137");

        edit_third_address(bench.settings);
        bench.settings.address_table[0].scramble_keys = "000000";  // but not marked as changed
        bench.settings.misc.inventory_number = "NEW";
        // The script is used up by the transfer that it answers, so the prompts are queued again
        // for the programming.
        expect_prompt();
        // The serial number a blank pager is to get. It is stored in capitals and filled up to ten
        // places with blanks.
        if (blank) bench.pc.type("ab12").press(KEY_ENTER);
        ASSERT_EQ(bench.program(), MessageCode::None);
        EXPECT_EQ(bench.box.log(), exchange.program);

        EXPECT_EQ(bench.memory(1, 1), Bytes{static_cast<std::uint8_t>(exchange.type)});
        EXPECT_EQ(bench.memory(28, 10), bytes_of(blank ? "AB12      " : "SN00000001"));
        EXPECT_EQ(bench.memory(40, 10), bytes_of("NEW       "));
        // 1000 is 0x3E8, and the low byte E8 comes first.
        EXPECT_EQ(bench.memory(723, 3), (Bytes{0xE8, 0x83, 0x80}));
        EXPECT_EQ(bench.memory(510, 3), (Bytes{0xAB, 0x00, 0xEF}));
        // The zeros typed for the first address were not marked as changed. Types 0, 1 and 6
        // therefore keep the old keys 1, 2, 3, while type 5 and blank pagers take the whole image,
        // zeros included.
        const bool keeps_keys = !blank && exchange.type != '5';
        EXPECT_EQ(bench.memory(504, 3), (keeps_keys ? Bytes{1, 2, 3} : Bytes{0, 0, 0}));
        EXPECT_EQ(bench.box.pager().clock, (Bytes{14, 5, 3, 7, 99, 6, 9}));
    }
}

// The pager answers at once, so each gap is the sum of the program's pauses: 22 for a wake-up,
// 10 after a packet and after an acceptance, 20 between phases and 1 before the port is closed.
TEST(Protocol, PausesAreExact) {
    // For example, the 30 after the second packet is 10 for the packet and 20 between phases, and
    // the 40 after the control write has another 10 for its acceptance. The last number of a row
    // runs from the clock packet to the end of the transfer. Type 1 with this revision shows
    // eleven pairs of wake-up and packet, one more than the partial programming above.
    const struct {
        sim::Pager pager;
        std::vector<long> gaps;
    } cases[] = {
        {pager('1').with_revision(" R0300"), {22,  111, 22,  30, 22,  40, 22,  431, 22,  721, 22,
                                              771, 22,  871, 22, 821, 22, 211, 22,  621, 22,  221}},
        {pager('5'), {22, 111, 22, 30, 22, 40, 22, 431, 22, 621, 22, 221}},
        {pager('6'), {22, 111, 22, 30, 30, 21, 11, 21, 21, 11, 811, 22, 221}},
        {pager('0').blank(), {22, 111, 22, 30, 22, 421, 22, 1321, 22, 811, 22, 21}},
    };
    for (const auto& test : cases) {
        // The settings come from an ordinary pager of the same type, so that a blank one can be
        // put in its place for the programming.
        LinkBench bench(pager(test.pager.type));
        ASSERT_EQ(bench.read(), MessageCode::None);
        edit_third_address(bench.settings);
        bench.box.insert(test.pager);
        // One Enter for the notice that the pager is unprogrammed, one for the serial number.
        if (test.pager.unprogrammed()) bench.pc.press(KEY_ENTER, 2);
        ASSERT_EQ(bench.program(), MessageCode::None);
        EXPECT_EQ(bench.gaps(), test.gaps) << test.pager.type;
    }
}

// With nothing left to spare among the keys, the image goes over in a single packet, and the
// separate write of the type byte falls away.
TEST(Protocol, AllAddressesChangedMeansOneWrite) {
    LinkBench bench(pager('0'));
    ASSERT_EQ(bench.read(), MessageCode::None);
    for (AddressRecord& record : bench.settings.address_table) record.changed = true;
    ASSERT_EQ(bench.program(), MessageCode::None);
    EXPECT_THAT(bench.box.log(), Contains("18 02 0D 00 00 00 03 00"));
    EXPECT_THAT(bench.box.log(), Not(Contains("00 02 0D 01 00 00 00 01")));
}

// The byte at offset 587 depends on the type. This older firmware also gets its clock through
// another packet, with six bytes instead of seven.
TEST(Protocol, SingleBytesDependOnTypeRevisionAndFirmware) {
    for (const auto& [type, revision, fix_up] :
         {std::tuple{'1', " R0301", ':'}, {'6', " R0301", ':'}, {'0', " R0300", '%'}}) {
        LinkBench bench(pager(type).with_revision(revision).with_firmware(" R0100"));
        ASSERT_EQ(bench.read(), MessageCode::None);
        ASSERT_EQ(bench.program(), MessageCode::None);
        EXPECT_THAT(bench.box.log(), Contains(FIX_UP));
        EXPECT_EQ(bench.memory(587, 1), Bytes{static_cast<std::uint8_t>(fix_up)});
        EXPECT_EQ(bench.box.log().back(), "08 03 00 80 00 00 00 06");
        EXPECT_THAT(bench.box.pager().clock, ElementsAre(14, 5, 3, 7, 99, 6));
    }
    for (const auto& [type, control] : {std::pair{'0', 0x13}, {'5', 0x93}}) {
        LinkBench bench(pager(type));
        ASSERT_EQ(bench.read(), MessageCode::None);
        // The control byte is the first block that a read of these types sends.
        EXPECT_THAT(bench.box.blocks().at(0).data, ElementsAre(control));
    }
}

// The packets after the image meet a pager that already holds the new password. Eight tries left
// is the full count, so neither password was ever sent to a pager that did not hold it.
TEST(Protocol, ANewPasswordIsUsedAsSoonAsThePagerHoldsIt) {
    for (const char type : {'0', '5', '6'}) {
        LinkBench bench(pager(type).with_password("OLD").with_revision(" R0300"));
        // One entry for the read and one for the programming. The new password is never asked for.
        bench.pc.type("old").press(KEY_ENTER).type("old").press(KEY_ENTER);
        ASSERT_EQ(bench.read(), MessageCode::None);
        edit_third_address(bench.settings);
        bench.settings.security.download_password = "NEW";
        EXPECT_EQ(bench.program(), MessageCode::None);
        EXPECT_EQ(bench.box.pager().password_tries, 8);
    }
}

TEST(Protocol, TheWakeUpTriesThreePacingsAndNeedsTwoEscapes) {
    LinkBench bench(pager('0'));
    bench.pc.com[0].device = nullptr;
    // The x after the first Esc spoils the pair, so the wake-up runs through all its attempts.
    bench.pc.press_after(1s, KEY_ESC).press('x');
    // 46, 48 and 51 attempts at three pacings make 10.12 s, 10.08 s and 10.2 s, 30.4 s in all.
    bench.pc.then([&] { EXPECT_EQ(bench.pc.time, 46 * 220ms + 48 * 210ms + 51 * 200ms); });
    bench.answer("Pager is not responding.");
    EXPECT_EQ(bench.read(), MessageCode::PagerNotResponding);
    EXPECT_EQ(bench.pc.com[0].sent, std::string(46 + 48 + 51, '\xAA'));

    bench.pc.press_after(1s, KEY_ESC).press(KEY_ESC);
    bench.answer("Escape key is pressed.", KEY_F2);
    EXPECT_EQ(bench.read(), MessageCode::EscapePressed);
}

TEST(Protocol, ALimitCoversTheWholeBlock) {
    LinkBench bench(pager('5'));
    bench.box.set_byte_time(87ms);  // 1024 bytes in 89 s
    EXPECT_EQ(bench.read(), MessageCode::None);
    // 1024 bytes now take 91.1 s. Each byte still arrives promptly, so a limit that started afresh
    // with every byte would let this pass.
    bench.box.set_byte_time(89ms);
    bench.answer("Pager is not responding.");
    EXPECT_EQ(bench.read(), MessageCode::PagerNotResponding);
}

TEST(Protocol, OneEscapeEndsAReadWhoseProgressIsShown) {
    LinkBench bench(pager('6'));
    // The image of 1024 bytes takes over 10 s at this pace, so both keys fall while it is coming
    // in. The x is ignored, and unlike in the wake-up no second Esc is needed.
    bench.box.set_byte_time(10ms);
    bench.pc.press_after(3s, 'x').press_after(5s, KEY_ESC);
    bench.answer("Escape key is pressed.");
    EXPECT_EQ(bench.read(), MessageCode::EscapePressed);
    EXPECT_EQ(bench.pc.time, 5s + 2010ms);
    EXPECT_GT(bench.pc.times_shown("Reading pager"), 0);
}

// Notes the colours of the two halves of the progress bar whenever they change.
struct BarWatcher : sim::SerialDevice {
    // Takes the place of the box on COM1 and passes everything on to it. The port keeps a bare
    // pointer to the watcher, which must therefore live through the transfers it watches.
    explicit BarWatcher(LinkBench& watched) : bench(watched) { bench.pc.com[0].device = this; }

    void receive(std::uint8_t byte, Duration now) override { bench.box.receive(byte, now); }
    std::optional<Duration> next_transmit_time() const override {
        return bench.box.next_transmit_time();
    }
    std::optional<std::uint8_t> transmit(Duration now) override {
        const ScreenImage& screen = bench.pc.screen();
        // The left cell goes into the high byte: attributes 0x1A and 0x6A give 0x1A6A. A pair
        // equal to the last one is not noted again, so the list shows changes and not the time
        // between them.
        const int colours = screen.attribute(16, 38) << 8 | screen.attribute(16, 39);
        if (seen.empty() || seen.back() != colours) seen.push_back(colours);
        return bench.box.transmit(now);
    }

    LinkBench& bench;
    std::vector<int> seen;
};

TEST(Protocol, TheProgressBarMovesWhileReceivingAndSending) {
    LinkBench bench(pager('5'));
    ASSERT_EQ(bench.read(), MessageCode::None);
    // Attached after the read, so that the list holds the programming alone.
    BarWatcher watcher(bench);
    ASSERT_EQ(bench.program(), MessageCode::None);
    constexpr int LEFT = 0x1A6A;
    constexpr int RIGHT = 0x6A1A;
    EXPECT_THAT(watcher.seen, ElementsAre(0x1E1E, 0x6F6F, LEFT, RIGHT, LEFT, RIGHT, LEFT, RIGHT,
                                          LEFT, RIGHT, LEFT, RIGHT, 0x6A6A, LEFT, RIGHT, LEFT,
                                          RIGHT, LEFT, RIGHT, LEFT, RIGHT, 0x6A6A));
}

TEST(Protocol, TheDownloadPortIsUsedWithItsSettings) {
    LinkBench bench(pager('0'));
    // COM1 is left without a pager, so the read can only succeed over COM2.
    std::swap(bench.pc.com[0], bench.pc.com[1]);
    bench.pc.ui.config.download_port = {"COM2:", "9600", "Even", "7", "2"};
    EXPECT_EQ(bench.read(), MessageCode::None);
    EXPECT_EQ(bench.pc.com[1].line, (LineSettings{9600, 'E', 7, 2}));
}

}  // namespace
}  // namespace tq83rd
