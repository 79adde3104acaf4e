/*
 * Carries out single operations on the attached pager and shows the outcome. Ordinary operations
 * are rows in a table and run through PagerLink, which wakes the pager, sends the packet and
 * offers retries. Test commands bypass it: a pager in test mode takes bare bytes, so they go
 * straight over a Wire with a retry loop of their own.
 */
#include "link/service.h"

#include <algorithm>

#include "link/session.h"
#include "link/wire.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr std::uint8_t ACKNOWLEDGED = 0x06;
constexpr std::uint8_t TEST_ACKNOWLEDGED = '.';

constexpr Rect PLEASE_WAIT_BOX{11, 24, 15, 56};

// Turns a fixed message into a reply handler, so that operations without data in their answer fit
// the same table column.
template <MessageCode notice>
void show_notice(Ui& ui, const Bytes&) {
    show_message(ui, notice);
}

// Bytes 1 to 3 are the frequency, high byte first: 1, 2, 3 give 0x010203, or 66051. The low three
// bits of byte 4 become a digit, so 0x0D is shown as '5'.
void show_address1_reply(Ui& ui, const Bytes& reply) {
    const auto frequency = static_cast<std::uint32_t>(reply[1] << 16 | reply[2] << 8 | reply[3]);
    show_address1_information(ui, frequency, static_cast<char>('0' + (reply[4] & 7)), reply[5]);
}

void show_page_count_reply(Ui& ui, const Bytes& reply) {
    // High byte first: 1 and 44 give 256 + 44 = 300.
    show_page_count(ui, reply[1] << 8 | reply[2]);
}

// The reply size includes the acknowledgement byte. The last two fields default to what every
// service but EnterTestMode uses.
struct Service {
    ServiceOperation key;
    Operation operation;
    std::size_t reply_size;
    void (*show_reply)(Ui&, const Bytes&);
    std::uint8_t acknowledgement = ACKNOWLEDGED;
    MessageCode unacknowledged = MessageCode::PagerNotResponding;
};

constexpr Service SERVICES[] = {
    {ServiceOperation::EnterTestMode, Operation::EnterTestMode, 1, show_notice<MessageCode::None>,
     TEST_ACKNOWLEDGED, MessageCode::NoAcknowledge},
    {ServiceOperation::QuickPage, Operation::QuickPage, 1, show_notice<MessageCode::QuickPageMode>},
    {ServiceOperation::DefaultQuickPage, Operation::DefaultQuickPage, 1,
     show_notice<MessageCode::DefaultQuickPageMode>},
    {ServiceOperation::ReceiverAlwaysOn, Operation::ReceiverAlwaysOn, 1,
     show_notice<MessageCode::ReceiverAlwaysOnMode>},
    {ServiceOperation::Address1Information, Operation::Address1Information, 6, show_address1_reply},
    {ServiceOperation::PageCount, Operation::PageCount, 3, show_page_count_reply},
};

// Counts the acknowledgement too, so 1 means that no data follows. No size may exceed the three
// bytes of a TestReply.
std::size_t reply_size(TestReplyMode mode) {
    switch (mode) {
        case TestReplyMode::RamTest:
        case TestReplyMode::KeyTest:
            return 2;
        case TestReplyMode::CgromId:
            return 3;
        default:
            return 1;
    }
}

}  // namespace

MessageCode run_service_operation(Ui& ui, ServiceOperation operation) {
    // The result is used unchecked, so every ServiceOperation needs a row.
    const Service& service = *std::ranges::find(SERVICES, operation, &Service::key);
    return PagerLink(ui).run_service(service.operation, [&](Wire& wire) {
        const Bytes reply = wire.receive_block(service.reply_size);
        if (reply[0] != service.acknowledgement) {
            wire.fail(service.unacknowledged);
        }
        // The handlers index into the reply, so they run only for one that arrived whole and was
        // acknowledged.
        if (wire.ok()) {
            service.show_reply(ui, reply);
        }
    });
}

std::optional<TestReply> send_test_command(Ui& ui, std::uint8_t command, TestReplyMode mode) {
    // Kept outside the loop so that a retry does not put up a second box; it lasts until the
    // function returns.
    std::optional<Popup> please_wait;
    Wire wire(ui);
    do {
        wire.send_byte(command);
        wire.pause(SERVICE_PAUSE);
        // Shown only after the command has gone out, and before the wait for the answer.
        if (wire.ok() && mode == TestReplyMode::RamTest && !please_wait) {
            please_wait.emplace(ui.screen, PLEASE_WAIT_BOX, ui.attribute(Style::Edit));
            ui.put_labels(
                {{{12, 26}, "Performing External RAM Test."}, {{14, 34}, "Please wait..."}},
                Style::Edit);
        }
        const Bytes received = wire.receive_block(reply_size(mode));
        if (wire.ok() && received[0] == TEST_ACKNOWLEDGED) {
            // Starts as zeros, so bytes that a shorter reply lacks stay 0.
            TestReply reply{};
            std::ranges::copy(received, reply.begin());
            return reply;
        }
        wire.fail(MessageCode::NoAcknowledge);
    } while (wire.offer_retry());
    return std::nullopt;
}

}  // namespace tq83rd
