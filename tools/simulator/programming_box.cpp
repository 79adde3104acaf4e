/*
 * Plays the programming box and the pager in it, byte by byte and on a clock that the caller
 * supplies. receive() echoes a byte and passes it to take(), which gathers a packet, a password or
 * a data block according to awaiting_. A complete unit is answered through send(), which queues
 * bytes with the time each is due, and transmit() hands them out. packet_ keeps the last request
 * for the later stages of its exchange. Countdowns inject faults, and the log, blocks and
 * passwords record what happened.
 */
#include "simulator/programming_box.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

namespace tq83rd::sim {
namespace {

constexpr std::uint8_t WAKE_UP = 0xAA;
constexpr std::uint8_t ACK = 0x06;
constexpr std::uint8_t NAK = 0x15;
constexpr std::uint8_t ACCESS_GRANTED = 0xBB;
constexpr std::uint8_t TEST_ACK = '.';
constexpr std::size_t PASSWORD_SIZE = 10;

// The pager gives up an exchange that the PC has left alone for this long.
constexpr Duration PATIENCE = std::chrono::seconds(2);

// Addresses as the PC sends them; the offsets further down count from MEMORY_ADDRESS.
constexpr std::size_t CONTROL_ADDRESS = 0x0000;
constexpr std::size_t CLOCK_ADDRESS = 0x0080;
constexpr std::size_t MEMORY_ADDRESS = 0x0D00;
constexpr std::size_t KEYS_OFFSET = 504;
constexpr std::size_t KEYS_END = 552;
constexpr std::size_t FREQUENCY_OFFSET = 581;
constexpr std::size_t ADDRESS1_ATTRIBUTES_OFFSET = 675;
constexpr std::size_t ADDRESS1_FRAME_OFFSET = 691;

enum class Command : std::uint8_t {
    Query = 0x01,
    Write = 0x02,
    WriteRegister = 0x03,
    FirstWrite = 0x07,
    EnterTestMode = 0x09,
    QuickPage = 0x0A,
    ReceiverOn = 0x0B,
    Revision = 0x10,
    PageCount = 0x11,
    DefaultQuickPage = 0x12,
    Address1 = 0x13,
    OpenSession = '$',
    CloseSession = '%',
    ClearKeys = 0x26,
};

// The mode byte of a query says how much is asked for.
constexpr std::uint8_t QUERY_TYPE = 0x01;
constexpr std::uint8_t QUERY_INFORMATION = 0x03;

constexpr std::uint8_t TEST_EXIT = 0;
constexpr std::uint8_t TEST_RAM = 4;
constexpr std::uint8_t TEST_KEYS = 6;
constexpr std::uint8_t TEST_RECEIVER = 15;
constexpr std::uint8_t TEST_CHARACTER_ROM = 16;
constexpr std::uint8_t RECEIVER_TEST_EXIT = 16;

struct TestSwitch {
    std::uint8_t command;
    bool Pager::*output;
    bool on;
};

// Commands that merely switch an output: 8 turns the vibrator on and 7 turns it off.
// answer_test_command() looks them up here before it tries the others.
constexpr TestSwitch TEST_SWITCHES[] = {
    {7, &Pager::vibrator, false}, {8, &Pager::vibrator, true},    {9, &Pager::alert, false},
    {10, &Pager::alert, true},    {11, &Pager::backlight, false}, {12, &Pager::backlight, true},
    {14, &Pager::display, false},
};

Command command_of(const Packet& packet) {
    return static_cast<Command>(packet[1]);
}
std::size_t address_of(const Packet& packet) {
    // The high byte comes first: 0x0D and 0x00 give 0x0D00.
    return packet[2] * 256U + packet[3];
}
std::size_t length_of(const Packet& packet) {
    return packet[6] * 256U + packet[7];
}

std::string hex(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += DIGITS[byte / 16];
        text += DIGITS[byte % 16];
    }
    return text;
}

// A type '6' pager takes a zero among the scrambling keys to mean "keep this byte"; a byte is
// cleared by naming it in a mask.
void write_memory(Pager& pager, Command command, std::size_t offset, const Bytes& data) {
    for (const std::uint8_t byte : data) {
        const bool key = offset >= KEYS_OFFSET && offset < KEYS_END;
        if (command == Command::ClearKeys) {
            // Each bit set in the data is cleared in memory: 0x3C with the mask 0x0F becomes 0x30.
            // store() has checked the range beforehand.
            pager.memory[offset] &= static_cast<std::uint8_t>(~byte);
        } else if (pager.type != '6' || !key || byte != 0 || pager.unprogrammed()) {
            pager.memory[offset] = byte;
        }
        // A byte that was kept still uses up its place, so the rest of the block stays aligned.
        ++offset;
    }
}

}  // namespace

bool ProgrammingBox::Countdown::strikes() {
    // With left_ at 2, two calls return false and the third returns true. The reset then makes it
    // strike just once.
    if (!left_ || (*left_)-- > 0) return false;
    left_.reset();
    return true;
}

ProgrammingBox::ProgrammingBox(Pager pager) : pager_(std::move(pager)) {}

void ProgrammingBox::receive(std::uint8_t byte, Duration now) {
    if (silent_) return;
    // The time counts from the end of the last byte sent, echoes included. After two seconds a
    // half-finished packet, password or block is dropped and the new byte starts afresh.
    if (now - line_busy_until_ >= PATIENCE) end_exchange();
    now_ = now;

    // 0xAA may also occur inside a packet, a password or data, so it counts as a wake-up only
    // where none of these has begun.
    const bool between_packets =
        awaiting_ == Awaiting::WakeUp || (awaiting_ == Awaiting::Request && incoming_.empty());
    if (byte == WAKE_UP && between_packets) {
        wake_up();
        return;
    }
    // The echo is queued before take() can queue an answer, so the PC gets its own byte back
    // first. The echo may also be the byte at which the box falls silent, and then the byte is not
    // acted on.
    send(byte);
    if (!silent_) take(byte);
}

std::optional<std::uint8_t> ProgrammingBox::transmit(Duration now) {
    // Looking at the front is enough, since bytes are queued in the order they fall due.
    if (outgoing_.empty() || outgoing_.front().due > now) return std::nullopt;
    const std::uint8_t byte = outgoing_.front().byte;
    outgoing_.pop_front();
    return byte;
}

std::optional<Duration> ProgrammingBox::next_transmit_time() const {
    if (outgoing_.empty()) return std::nullopt;
    return outgoing_.front().due;
}

void ProgrammingBox::insert(Pager pager) {
    pager_ = std::move(pager);
    // The session has to be closed before end_exchange(), which would otherwise go on waiting for
    // a request instead of a wake-up.
    session_open_ = false;
    outgoing_.clear();
    end_exchange();
}

void ProgrammingBox::clear_records() {
    log_.clear();
    log_times_.clear();
    blocks_.clear();
    passwords_.clear();
    bytes_sent_ = 0;
}

void ProgrammingBox::corrupt_sent_byte(std::size_t count, std::uint8_t replacement) {
    sent_fault_.arm(count);
    replacement_byte_ = replacement;
}

void ProgrammingBox::refuse_block(std::size_t count, Refusal refusal) {
    block_fault_.arm(count);
    refusal_ = refusal;
}

void ProgrammingBox::swap_at_wake_up(std::size_t count, Pager replacement) {
    swap_.arm(count);
    replacement_pager_ = std::move(replacement);
}

void ProgrammingBox::recover() {
    silence_ = {};
    // The exchange is given up only if the box really had fallen silent; otherwise just the
    // pending countdown is disarmed.
    if (std::exchange(silent_, false)) end_exchange();
}

void ProgrammingBox::take(std::uint8_t byte) {
    // In the test modes a single byte is a whole command. A wake-up byte does not get this far, as
    // receive() takes it first, and so it leaves the test mode.
    if (pager_.mode == Mode::Test || pager_.mode == Mode::ReceiverConnectTest) {
        answer_test_command(byte);
        return;
    }
    switch (awaiting_) {
        case Awaiting::WakeUp:
            break;
        case Awaiting::Request:
            incoming_.push_back(byte);
            if (incoming_.size() == packet_.size()) answer_packet();
            break;
        case Awaiting::Password:
            incoming_.push_back(byte);
            if (incoming_.size() == PASSWORD_SIZE) check_password();
            break;
        case Awaiting::Data:
            incoming_.push_back(byte);
            if (length_of(packet_) == 1) {
                finish_block(true);  // a single byte comes without a sum
            } else if (incoming_.size() == length_of(packet_)) {
                // Set directly and not through await(), which would clear the data that the sum is
                // about to be checked against.
                awaiting_ = Awaiting::Sum;
            }
            break;
        case Awaiting::Sum:
            // The sum is taken modulo 256: 0xF0 and 0x20 add up to 272, so the byte has to be
            // 0x10.
            finish_block(std::accumulate(incoming_.begin(), incoming_.end(), 0) % 256 == byte);
            break;
    }
}

void ProgrammingBox::wake_up() {
    // The exchange comes before the answer, so the type sent below is already that of the new
    // pager.
    if (swap_.strikes()) pager_ = replacement_pager_;
    // Whatever the pager was still saying is cut short.
    outgoing_.clear();
    // The dropped bytes no longer occupy the line, so the answer starts from now.
    line_busy_until_ = now_;
    session_open_ = false;
    pager_.mode = Mode::Normal;
    send(WAKE_UP);
    send(static_cast<std::uint8_t>(pager_.type));
    if (!silent_) record("wake");
    await(Awaiting::Request);
}

void ProgrammingBox::answer_packet() {
    // The copy has to come first, because end_exchange() empties incoming_.
    std::ranges::copy(incoming_, packet_.begin());
    record(hex(packet_));
    // Set before the answer, since report_status() may go on to wait for a password or data, and
    // that must not be overwritten.
    end_exchange();
    switch (command_of(packet_)) {
        case Command::Query:
            answer_query();
            break;
        case Command::Write:
        case Command::WriteRegister:
        case Command::FirstWrite:
        case Command::ClearKeys:
            report_status();
            break;
        case Command::Revision:
            send(ACK);
            send(pager_.revision);
            break;
        case Command::OpenSession:
        case Command::CloseSession:
            if (pager_.type != '6') break;
            session_open_ = command_of(packet_) == Command::OpenSession;
            send(ACK);
            // Called again because session_open_ has changed: an open session waits for the next
            // request, a closed one for a wake-up.
            end_exchange();
            break;
        default:
            answer_service_request();
    }
}

void ProgrammingBox::answer_query() {
    if (packet_[0] == QUERY_TYPE) return;  // the wake-up has answered it
    if (packet_[0] == QUERY_INFORMATION) {
        // Ten characters, ten more and the status letter: 21 bytes.
        send(pager_.serial_number() + pager_.inventory_number() + pager_.status());
        return;
    }
    send(pager_.character_rom);
    send("SIMULATED" + pager_.firmware);
    send(pager_.serial_number() + pager_.inventory_number());
    // Sends the status and, where access is free, the memory as well; a password may have to come
    // in between.
    report_status();
}

void ProgrammingBox::answer_service_request() {
    const auto enter = [this](Mode mode, std::uint8_t acknowledgement) {
        pager_.mode = mode;
        send(acknowledgement);
    };
    switch (command_of(packet_)) {
        case Command::EnterTestMode:
            return enter(Mode::Test, TEST_ACK);
        case Command::QuickPage:
            return enter(Mode::QuickPage, ACK);
        case Command::DefaultQuickPage:
            return enter(Mode::DefaultQuickPage, ACK);
        case Command::ReceiverOn:
            return enter(Mode::ReceiverOn, ACK);
        case Command::PageCount:
            send(ACK);
            // High byte first: 300 pages are sent as 1 and 44.
            send(static_cast<std::uint8_t>(pager_.page_count / 256));
            return send(static_cast<std::uint8_t>(pager_.page_count % 256));
        case Command::Address1:
            send(ACK);
            for (std::size_t i = 0; i < 3; ++i) send(pager_.memory.at(FREQUENCY_OFFSET + i));
            send(pager_.memory.at(ADDRESS1_ATTRIBUTES_OFFSET));
            return send(pager_.memory.at(ADDRESS1_FRAME_OFFSET));
        default:
            return send(NAK);
    }
}

void ProgrammingBox::answer_test_command(std::uint8_t command) {
    record("test " + hex({&command, 1}));
    const auto* const test_switch = std::ranges::find(TEST_SWITCHES, command, &TestSwitch::command);
    std::string reply(1, TEST_ACK);
    // This mode is tested first because its bytes mean something else: 16 leaves it here but asks
    // for the character ROM in Mode::Test, and 7 sets receiver lines instead of stopping the
    // vibrator.
    if (pager_.mode == Mode::ReceiverConnectTest) {
        if (command == RECEIVER_TEST_EXIT) {
            pager_.mode = Mode::Test;
        } else {
            pager_.receiver_lines = command;
        }
    } else if (test_switch != std::end(TEST_SWITCHES)) {
        pager_.*test_switch->output = test_switch->on;
    } else if (command == TEST_EXIT) {
        pager_.mode = Mode::Normal;
    } else if (command == TEST_RECEIVER) {
        pager_.mode = Mode::ReceiverConnectTest;
    } else if (command == TEST_RAM) {
        reply += pager_.ram_test_result;
    } else if (command == TEST_KEYS) {
        reply += static_cast<char>(pager_.keys_held);
    } else if (command == TEST_CHARACTER_ROM) {
        reply += pager_.character_rom;
    } else {
        // Replaces the acknowledgement, so an unknown command gets a single NAK.
        reply[0] = NAK;
    }
    send(reply);
}

void ProgrammingBox::report_status() {
    const bool reading = command_of(packet_) == Command::Query;
    const bool control = !reading && address_of(packet_) == CONTROL_ADDRESS;
    // A write to the control address is answered as if the pager were open; a read still tells the
    // truth.
    const bool hides = control && pager_.condition == Condition::UnprogrammedUntilRead;
    const char status = hides ? 'N' : pager_.status();
    send(static_cast<std::uint8_t>(status));
    if (status == 'Y') {
        await(Awaiting::Password);
    } else if (status == 'N' || (status == 'U' && !reading && !control)) {
        grant_access();
    }
}

void ProgrammingBox::check_password() {
    passwords_.emplace_back(incoming_.begin(), incoming_.end());
    end_exchange();
    // Both sides are compared in scrambled form, so the PC has to send all ten characters
    // scrambled.
    if (passwords_.back() == pager_.scrambled_password()) {
        grant_access();
        return;
    }
    // From the usual 8 tries, the eighth wrong password disables the download. The answer is the
    // number left, and a right password does not restore any.
    if (--pager_.password_tries == 0) pager_.condition = Condition::DownloadDisabled;
    send(static_cast<std::uint8_t>(pager_.password_tries));
}

void ProgrammingBox::grant_access() {
    send(ACCESS_GRANTED);
    if (command_of(packet_) != Command::Query) {
        await(Awaiting::Data);
        return;
    }
    // A read yields the whole memory, whatever address and length the packet names, and no sum
    // follows.
    for (const std::uint8_t byte : pager_.memory) send(byte);
}

void ProgrammingBox::finish_block(bool sum_matches) {
    const bool refused = block_fault_.strikes();
    const bool sum_accepted = sum_matches && !(refused && refusal_ == Refusal::BadSum);
    // store() runs last, so a wrong sum or an injected refusal leaves the pager unchanged.
    const bool stored = sum_matches && !refused && store(incoming_);
    blocks_.push_back({packet_, incoming_, stored});
    // Two answers follow each block: one for the sum and one for the storing. A refusal other than
    // BadSum gives ACK and then NAK, a wrong sum gives NAK twice.
    send(sum_accepted ? ACK : NAK);
    send(stored ? ACK : NAK);
    end_exchange();
}

bool ProgrammingBox::store(const Bytes& data) {
    const std::size_t address = address_of(packet_);
    // Accepted without any effect on the pager.
    if (address == CONTROL_ADDRESS) return true;
    if (address == CLOCK_ADDRESS) {
        pager_.clock = data;
        return true;
    }
    // The whole block has to lie inside the memory, or nothing is written. With 768 bytes the end
    // is 0x1000, so 32 bytes at 0x0FF0 are turned down.
    if (address < MEMORY_ADDRESS || address + data.size() > MEMORY_ADDRESS + pager_.memory.size()) {
        return false;
    }
    write_memory(pager_, command_of(packet_), address - MEMORY_ADDRESS, data);
    // Only a block that covers the entire memory makes the pager programmed; smaller writes leave
    // its condition alone.
    if (data.size() == pager_.memory.size()) pager_.condition = Condition::Programmed;
    return true;
}

void ProgrammingBox::end_exchange() {
    await(session_open_ ? Awaiting::Request : Awaiting::WakeUp);
}

void ProgrammingBox::await(Awaiting what) {
    awaiting_ = what;
    incoming_.clear();
}

void ProgrammingBox::record(std::string entry) {
    log_.push_back(std::move(entry));
    log_times_.push_back(now_);
}

void ProgrammingBox::send(std::uint8_t byte) {
    // The countdown is asked once for each byte until it strikes. From then on the bytes are
    // dropped and not counted as sent.
    silent_ = silent_ || silence_.strikes();
    if (silent_) return;
    // Bytes follow each other without overlap. With a byte time of 2083 and an idle line at 10000,
    // two bytes fall due at 12083 and 14166.
    line_busy_until_ = std::max(line_busy_until_, now_) + byte_time_;
    outgoing_.push_back({sent_fault_.strikes() ? replacement_byte_ : byte, line_busy_until_});
    ++bytes_sent_;
}

void ProgrammingBox::send(std::string_view text) {
    for (const char character : text) send(static_cast<std::uint8_t>(character));
}

}  // namespace tq83rd::sim
