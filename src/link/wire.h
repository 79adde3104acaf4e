#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/message_code.h"
#include "platform/serial.h"
#include "ui/ui.h"

namespace tq83rd {

// The unit of every pause and limit of the protocol.
using Hundredths = std::chrono::duration<int, std::centi>;

using Bytes = std::vector<std::uint8_t>;

// For packets, passwords, sums and short replies.
inline constexpr Hundredths SHORT_LIMIT{500};
// Before the reply to a service operation or a test command.
inline constexpr Hundredths SERVICE_PAUSE{100};

// The download port for the length of one session, and the blocks that go over it.
//
// Like a stream, it remembers its first failure and then sends, receives and pauses no more, so an
// exchange can be written step by step and judged once at its end.
class Wire {
public:
    // A port that cannot be opened is the first failure.
    explicit Wire(Ui& ui);
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    [[nodiscard]] bool ok() const { return failure_ == MessageCode::None; }
    [[nodiscard]] MessageCode failure() const { return failure_; }
    // An earlier failure stands.
    void fail(MessageCode failure);
    // Replaces an earlier failure.
    void overrule(MessageCode failure) { failure_ = failure; }
    // Shows the failure. True, with the failure forgotten and the port opened afresh, when the user
    // asks for another try.
    [[nodiscard]] bool offer_retry();

    void pause(Hundredths time);
    // Drops whatever is still on its way in either direction.
    void discard_pending();
    // Calls the pager until it answers, and gives the answer.
    [[nodiscard]] std::uint8_t wake_pager();

    // Waits for the echo of each byte. A limit covers the whole block.
    void send_block(std::span<const std::uint8_t> block, Hundredths limit = SHORT_LIMIT);
    void send_byte(std::uint8_t byte, Hundredths limit = SHORT_LIMIT);
    // Always gives `count` bytes; those that never came are 0.
    [[nodiscard]] Bytes receive_block(std::size_t count, Hundredths limit = SHORT_LIMIT);
    [[nodiscard]] std::uint8_t receive_byte(Hundredths limit = SHORT_LIMIT);

private:
    [[nodiscard]] OpenedPort open_port() const;
    [[nodiscard]] Duration time_left(Duration deadline) const;
    [[nodiscard]] Duration deadline_after(Hundredths limit) const;

    Ui& ui_;
    std::unique_ptr<SerialPort> port_;
    MessageCode failure_ = MessageCode::None;
};

}  // namespace tq83rd
