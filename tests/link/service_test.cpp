/*
 * Drives the service operations and the single-byte test commands against the simulated box. Both
 * go through the bench's run(), so each call is also checked for a closed port and an unchanged
 * screen. The tests queue the answer to the box they expect before the call, and compare the log
 * of what was sent afterwards. A pager has to be put into test mode before test commands are sent
 * to it.
 */
#include "link/service.h"

#include "link/link_bench.h"

namespace tq83rd {
namespace {

using sim::pager;
using testing::ElementsAre;

struct ServiceBench : LinkBench {
    using LinkBench::LinkBench;

    MessageCode serve(ServiceOperation operation) {
        return run([&] { return run_service_operation(pc.ui, operation); });
    }
    std::optional<TestReply> test(std::uint8_t command, TestReplyMode mode) {
        return run([&] { return send_test_command(pc.ui, command, mode); });
    }
};

TEST(Service, EachOperationSendsItsPacketAndShowsTheAnswer) {
    using enum ServiceOperation;
    // Address1Information has three rows because a run looks for one text, while its answer shows
    // several values.
    const struct {
        ServiceOperation operation;
        const char* packet;
        const char* text;
    } cases[] = {
        {QuickPage, "00 0A 0D 00 00 00 04 00", "is in Quick Page Mode."},
        {DefaultQuickPage, "00 12 0D 00 00 00 04 00", "Default Quick Page Mode."},
        {ReceiverAlwaysOn, "00 0B 0D 00 00 00 04 00", "Receiver Always ON Mode."},
        {Address1Information, "00 13 0D 00 00 00 04 00", "Frequency = 929.8825"},
        {Address1Information, "00 13 0D 00 00 00 04 00", "Battery Cycle = 4"},
        {Address1Information, "00 13 0D 00 00 00 04 00", "Frame = 17"},
        {PageCount, "00 11 0D 00 00 00 04 00", "Page Received 40000"},
    };
    // The pager is locked, yet no password is queued: these operations must do with one wake-up
    // and one packet.
    ServiceBench bench(pager('6').with_password("SECRET").with_bytes(581, {0x8D, 0xE3, 0x89}));
    // Above 32767, so a count kept in a signed 16-bit number would show as -25536.
    bench.box.pager().page_count = 40000;
    for (const auto& test : cases) {
        bench.answer(test.text);
        EXPECT_EQ(bench.serve(test.operation), MessageCode::None);
        EXPECT_THAT(bench.box.log(), ElementsAre("wake", test.packet));
        EXPECT_THAT(bench.gaps(), ElementsAre(22, 111));
    }
}

TEST(Service, AMissingAcknowledgementCanBeRetried) {
    // Ten bytes come from the box before it: two in the wake-up and eight with the packet.
    constexpr std::size_t ACKNOWLEDGEMENT = 2 + 8;
    ServiceBench bench(pager('0'));
    bench.box.corrupt_sent_byte(ACKNOWLEDGEMENT, '?');
    bench.answer("Pager is not responding.");
    EXPECT_EQ(bench.serve(ServiceOperation::QuickPage), MessageCode::PagerNotResponding);

    // The fault strikes one byte and is then spent, so it is set again here, and the retry gets
    // its acknowledgement. The retry repeats the wake-up along with the packet.
    bench.box.corrupt_sent_byte(ACKNOWLEDGEMENT, '?');
    bench.answer("No acknowledge received.", KEY_F2);
    EXPECT_EQ(bench.serve(ServiceOperation::EnterTestMode), MessageCode::None);
    EXPECT_THAT(bench.box.log(),
                ElementsAre("wake", "00 09 0D 00 00 00 03 00", "wake", "00 09 0D 00 00 00 03 00"));
}

TEST(Service, ATestCommandGivesAReplyOnlyWhenItWasAcknowledged) {
    ServiceBench bench(pager('0').with_character_rom("T1"));
    ASSERT_EQ(bench.serve(ServiceOperation::EnterTestMode), MessageCode::None);
    EXPECT_EQ(bench.test(16, TestReplyMode::CgromId), (TestReply{'.', 'T', '1'}));

    // A test command has no wake-up and no eight-byte packet before its answer, so the
    // acknowledgement comes as early as byte 1.
    bench.box.corrupt_sent_byte(1, '?');
    bench.answer("No acknowledge received.", KEY_F2);
    EXPECT_EQ(bench.test(4, TestReplyMode::RamTest), (TestReply{'.', 'P', 0}));
    EXPECT_THAT(bench.box.log(), ElementsAre("test 04", "test 04"));
    EXPECT_GT(bench.pc.times_shown("Performing External RAM Test."), 0);

    bench.answer("No acknowledge received.");
    // An unacknowledged command gives no reply at all, which callers can tell from a reply whose
    // bytes are zero.
    EXPECT_EQ(bench.test(99, TestReplyMode::Acknowledgement), std::nullopt);

    bench.pc.com[0].error = SerialError::NoUart;
    bench.answer("No 8250 UART chip found.", KEY_F2);
    EXPECT_EQ(bench.test(8, TestReplyMode::Acknowledgement), std::nullopt);
}

}  // namespace
}  // namespace tq83rd
