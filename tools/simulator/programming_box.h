#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "simulator/pager.h"
#include "simulator/serial_device.h"

namespace tq83rd::sim {

// Mode, command, address (2 bytes), two zeros, length (2 bytes).
using Packet = std::array<std::uint8_t, 8>;

// A data block as it arrived, stored or not.
struct Block {
    Packet packet;
    Bytes data;
    bool stored = false;
};

// Which of the two replies to a data block reports the failure first.
enum class Refusal { BadSum, Corrupted };

// The programming interface with a pager in it. It echoes every byte, speaks the pager's side of
// the protocol, records what it is sent and fails on demand.
class ProgrammingBox : public SerialDevice {
public:
    explicit ProgrammingBox(Pager pager);

    void receive(std::uint8_t byte, Duration now) override;
    std::optional<std::uint8_t> transmit(Duration now) override;
    [[nodiscard]] std::optional<Duration> next_transmit_time() const override;

    [[nodiscard]] Pager& pager() { return pager_; }
    [[nodiscard]] const Pager& pager() const { return pager_; }
    // Swaps the pager, which ends whatever exchange or session was under way.
    void insert(Pager pager);
    // How long a byte takes on the line; no time at all until this is called.
    void set_byte_time(Duration time) { byte_time_ = time; }

    // Every answered wake-up ("wake"), packet ("03 01 0D 00 00 00 03 00") and test command
    // ("test 04"), in order.
    [[nodiscard]] const std::vector<std::string>& log() const { return log_; }
    // When each entry of the log was complete.
    [[nodiscard]] const std::vector<Duration>& log_times() const { return log_times_; }
    // The control byte and the clock count as blocks too.
    [[nodiscard]] const std::vector<Block>& blocks() const { return blocks_; }
    [[nodiscard]] const std::vector<std::string>& passwords() const { return passwords_; }
    // Echoes included.
    [[nodiscard]] std::size_t bytes_sent() const { return bytes_sent_; }
    [[nodiscard]] bool session_open() const { return session_open_; }
    void clear_records();

    // Faults. Each strikes once, after `count` more of its kind have passed: 0 means the next.
    void fall_silent_after(std::size_t count) { silence_.arm(count); }  // bytes sent
    void corrupt_sent_byte(std::size_t count, std::uint8_t replacement);
    void refuse_block(std::size_t count, Refusal refusal = Refusal::BadSum);
    void swap_at_wake_up(std::size_t count, Pager replacement);
    // Ends a silence. The exchange that it broke off is forgotten.
    void recover();

private:
    class Countdown {
    public:
        void arm(std::size_t count) { left_ = count; }
        // Counts one event; true for the one that was waited for.
        bool strikes();

    private:
        std::optional<std::size_t> left_;
    };

    struct Outgoing {
        std::uint8_t byte;
        Duration due;
    };

    enum class Awaiting { WakeUp, Request, Password, Data, Sum };

    void take(std::uint8_t byte);
    void wake_up();
    void answer_packet();
    void answer_query();
    void answer_service_request();
    void answer_test_command(std::uint8_t command);
    void report_status();
    void check_password();
    void grant_access();
    void finish_block(bool sum_matches);
    bool store(const Bytes& data);
    void end_exchange();
    void await(Awaiting what);
    void record(std::string entry);
    void send(std::uint8_t byte);
    void send(std::string_view text);

    Pager pager_;
    Awaiting awaiting_ = Awaiting::WakeUp;
    bool session_open_ = false;
    Packet packet_{};
    Bytes incoming_;
    std::deque<Outgoing> outgoing_;
    Duration byte_time_{};
    Duration now_{};
    Duration line_busy_until_{};

    std::vector<std::string> log_;
    std::vector<Duration> log_times_;
    std::vector<Block> blocks_;
    std::vector<std::string> passwords_;
    std::size_t bytes_sent_ = 0;

    bool silent_ = false;
    Countdown silence_;
    Countdown sent_fault_;
    Countdown block_fault_;
    Countdown swap_;
    std::uint8_t replacement_byte_ = 0;
    Refusal refusal_ = Refusal::BadSum;
    Pager replacement_pager_;
};

}  // namespace tq83rd::sim
