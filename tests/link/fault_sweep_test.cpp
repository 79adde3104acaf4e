// Every transfer, broken off at every byte and refused at every block.

#include "link/link_bench.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;

// case_name() uses these values as an index, so its list of names must keep this order.
enum class State { Open, Protected, Blank };

// A bench with a user who deals with whatever comes up.
struct AttendedBench : LinkBench {
    AttendedBench(const sim::Pager& pager, const Settings& loaded) : LinkBench(pager) {
        settings = loaded;
        attend();
    }
    // Each step of attend() queues the next, so one is still waiting after the last transfer. It
    // holds a pointer to this bench and must go before the bench does.
    ~AttendedBench() { pc.drop_script(); }

    // Queues one step that looks at the screen, answers the box it finds and queues itself again.
    // This way the user can deal with any number of boxes in any order, which a fixed script could
    // not.
    void attend() {
        pc.then([this] {
            const std::string picture = pc.screen().picture(4, 15);
            const auto shows = [&](const char* text) { return picture.find(text) != picture.npos; };
            if (shows("Password;") || shows("SerialNo;")) {
                pc.type("SECRET").press(KEY_ENTER);
            } else if (shows("Pager is unprogrammed")) {
                pc.press(KEY_ENTER);
            } else {
                // Any box other than the password, serial number and unprogrammed ones counts as a
                // failure. The box is repaired before the key is pressed, so that a retry meets a
                // working line. From the second failure on the answer is Esc, which keeps a
                // transfer that goes on failing from being retried for ever.
                ++failures_shown;
                box.recover();
                pc.press(failures_shown == 1 ? first_answer : KEY_ESC);
            }
            attend();
        });
    }

    KeyCode first_answer = KEY_ESC;
    int failures_shown = 0;
};

class FaultSweep : public testing::TestWithParam<std::tuple<char, State>> {
protected:
    // Does one undisturbed read and one programming, and keeps their results, byte counts, blocks
    // and times as the yardstick for the broken runs. The byte counts also set how far the sweeps
    // go.
    void SetUp() override {
        const auto [type, state] = GetParam();
        // Offset 504 holds the scramble keys, three bytes to an address, so these are the keys of
        // the first two. Values other than zero make lost keys show up when memories are compared.
        pager_ = sim::pager(type).with_bytes(504, {1, 2, 3, 4, 5, 6});
        if (state == State::Protected) pager_ = pager_.with_password("SECRET");
        if (state == State::Blank) pager_ = pager_.blank();

        AttendedBench bench(pager_, {});
        ASSERT_EQ(bench.read(), MessageCode::None);
        read_ = bench.settings;
        // Must be taken before program(), because run() clears the box's records at the start of
        // each transfer.
        read_bytes_ = bench.box.bytes_sent();
        read_time_ = bench.pc.time;

        bench.settings.misc.inventory_number = "EDITED";
        bench.settings.address_table[0].decimal_address = "0001000";
        bench.settings.address_table[0].scramble_keys = "AB00EF";
        bench.settings.address_table[0].changed = true;
        edited_ = bench.settings;
        ASSERT_EQ(bench.program(), MessageCode::None);
        programmed_ = bench.box.pager().memory;
        blocks_ = bench.box.blocks();
        program_bytes_ = bench.box.bytes_sent();
        // The clock of the PC runs on through both transfers, so the share of the read is taken
        // off.
        program_time_ = bench.pc.time - read_time_;
    }

    // Success must mean that the pager holds the complete reference image and has its clock set. A
    // failure must leave the edits in place for another try; what the pager then holds is not
    // judged here.
    void expect_honest_result(const AttendedBench& bench, MessageCode result) const {
        if (result == MessageCode::None) {
            EXPECT_EQ(bench.box.pager().memory, programmed_);
            EXPECT_FALSE(bench.box.pager().clock.empty());
        } else {
            EXPECT_TRUE(bench.settings == edited_);
        }
    }

    // The longest limit, and the pauses of starting one session over.
    static constexpr Duration LONGEST_DELAY = 90s + 2s;

    sim::Pager pager_;
    Settings read_;
    Settings edited_;
    sim::Bytes programmed_;
    std::vector<sim::Block> blocks_;
    std::size_t read_bytes_ = 0;
    std::size_t program_bytes_ = 0;
    Duration read_time_{};
    Duration program_time_{};
};

// With Esc the read must fail and leave empty settings, with F2 it must end exactly as an
// undisturbed one. Byte 0 is a box that never says anything. The sweep stops at the first byte
// that fails, since its neighbours would mostly repeat the message.
TEST_P(FaultSweep, SilenceWhileReading) {
    for (std::size_t byte = 0; byte < read_bytes_ && !HasFailure(); ++byte) {
        for (const KeyCode key : {KEY_ESC, KEY_F2}) {
            SCOPED_TRACE(testing::Message() << "byte " << byte << ", key " << key);
            AttendedBench bench(pager_, {});
            bench.first_answer = key;
            bench.box.fall_silent_after(byte);
            const bool retried = key == KEY_F2;
            EXPECT_EQ(bench.read(), retried ? MessageCode::None : MessageCode::PagerNotResponding);
            EXPECT_TRUE(bench.settings == (retried ? read_ : Settings{}));
            EXPECT_EQ(bench.failures_shown, 1);
            EXPECT_LE(bench.pc.time, read_time_ + LONGEST_DELAY);
        }
    }
}

TEST_P(FaultSweep, SilenceWhileProgramming) {
    for (std::size_t byte = 0; byte < program_bytes_ && !HasFailure(); ++byte) {
        for (const KeyCode key : {KEY_ESC, KEY_F2}) {
            SCOPED_TRACE(testing::Message() << "byte " << byte << ", key " << key);
            AttendedBench bench(pager_, edited_);
            bench.first_answer = key;
            bench.box.fall_silent_after(byte);
            const MessageCode result = bench.program();
            // A retry has to succeed. Esc may end either way, depending on where the silence fell,
            // and expect_honest_result() then checks that a reported success is a true one.
            EXPECT_TRUE(result == MessageCode::None ||
                        (result == MessageCode::PagerNotResponding && key == KEY_ESC));
            expect_honest_result(bench, result);
            EXPECT_EQ(bench.failures_shown, 1);
            EXPECT_LE(bench.pc.time, program_time_ + LONGEST_DELAY);
            // Whatever a break left in a programmed pager, programming it again makes it whole. A
            // blank pager may already hold its first image, and then takes the next one otherwise.
            if (result != MessageCode::None && std::get<State>(GetParam()) != State::Blank) {
                EXPECT_EQ(bench.program(), MessageCode::None);
                EXPECT_EQ(bench.box.pager().memory, programmed_);
            }
        }
    }
}

TEST_P(FaultSweep, RefusedBlocks) {
    // One byte written to 0x0D01, which is offset 1 of the pager's memory, where its type is kept.
    // A refusal of this block is passed over without a box, and the programming still has to end
    // with the complete image: the later block of 504 bytes from 0x0D00 covers the same byte
    // again.
    constexpr sim::Packet TYPE_BYTE{0x00, 0x02, 0x0D, 0x01, 0x00, 0x00, 0x00, 0x01};
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        SCOPED_TRACE(block);
        AttendedBench bench(pager_, edited_);
        bench.box.refuse_block(block);
        const bool judged = blocks_[block].packet != TYPE_BYTE;
        const MessageCode result = bench.program();
        EXPECT_EQ(result, judged ? MessageCode::BadChecksum : MessageCode::None);
        EXPECT_EQ(bench.failures_shown, judged ? 1 : 0);
        // A judged refusal ends the transfer at that block: with block 2 refused, three blocks
        // have been sent.
        EXPECT_EQ(bench.box.blocks().size(), judged ? block + 1 : blocks_.size());
        expect_honest_result(bench, result);
    }
}

std::string case_name(const testing::TestParamInfo<FaultSweep::ParamType>& info) {
    constexpr const char* STATES[] = {"Open", "Protected", "Blank"};
    const auto [type, state] = info.param;
    return std::string("Type") + type + STATES[static_cast<int>(state)];
}

INSTANTIATE_TEST_SUITE_P(Link, FaultSweep,
                         testing::Combine(testing::Values('0', '1', '5', '6'),
                                          testing::Values(State::Open, State::Protected,
                                                          State::Blank)),
                         case_name);

}  // namespace
}  // namespace tq83rd
