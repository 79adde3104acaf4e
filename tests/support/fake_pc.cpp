/*
 * Plays the user, the screen, the clock and the ports of a PC within a single thread. Waiting for
 * a key advances the script, while serial reads, pauses and tones move the time forward at once.
 * Keys with a set time are kept apart from the script, so that polling can find them when the
 * clock has reached them. When a wait finds the script used up, an exception unwinds the program
 * back to run().
 */
#include "support/fake_pc.h"

#include <algorithm>
#include <utility>

namespace tq83rd {
namespace {

Keystroke keystroke(KeyCode key) {
    if (!is_extended_key(key)) return {.ascii = static_cast<std::uint8_t>(key)};
    return {.scan_code = static_cast<std::uint8_t>(key - EXTENDED_KEY_BASE)};
}

class Paper final : public Printer {
public:
    // The printer counts as busy for as long as this object lives, and must outlive it.
    explicit Paper(FakePrinter& printer) : printer_(printer) { printer_.is_open = true; }
    ~Paper() override { printer_.is_open = false; }

    bool write(std::string_view bytes) override {
        if (printer_.write_fails) return false;
        printer_.printed += bytes;
        return true;
    }

private:
    FakePrinter& printer_;
};

}  // namespace

class FakePc::Port : public SerialPort {
public:
    Port(FakePc& pc, FakeComPort& com) : pc_(pc), com_(com) { com_.is_open = true; }
    ~Port() override { com_.is_open = false; }

    // Jumps to the next byte if it is due by the deadline, otherwise to the deadline itself. The
    // device is asked for its next time first, so nothing is taken from it too early.
    std::optional<std::uint8_t> read(Duration limit, Wake wake) override {
        Duration deadline = pc_.time + std::max(limit, Duration{});
        if (wake == Wake::OnByteOrKey && !pc_.timed_keys_.empty()) {
            // A timed key shortens the wait but stays queued for poll(). At 10 s with a limit of 5
            // s, a key set for 12 s ends the wait at 12 s; one set for 8 s ends it at 10 s, since
            // time must not run backwards.
            deadline = std::clamp(pc_.timed_keys_.begin()->first, pc_.time, deadline);
        }
        const auto due = com_.device != nullptr ? com_.device->next_transmit_time() : std::nullopt;
        if (!due || *due > deadline) {
            pc_.time = deadline;
            return std::nullopt;
        }
        pc_.time = std::max(pc_.time, *due);
        return com_.device->transmit(pc_.time);
    }

    bool write(std::uint8_t byte) override {
        if (com_.write_fails) return false;
        com_.sent += static_cast<char>(byte);
        if (com_.device != nullptr) com_.device->receive(byte, pc_.time);
        return true;
    }

    void discard_output() override {}  // every byte leaves at once

private:
    FakePc& pc_;
    FakeComPort& com_;
};

FakePc::~FakePc() {
    EXPECT_EQ(script_.size(), 0U) << "steps of the script were never reached" << screen();
}

FakePc& FakePc::press(KeyCode key, int times) {
    script_.insert(script_.end(), times, key);
    return *this;
}

FakePc& FakePc::press(std::initializer_list<KeyCode> keys) {
    script_.insert(script_.end(), keys.begin(), keys.end());
    return *this;
}

FakePc& FakePc::type(std::string_view text) {
    // Through unsigned char, since a character above 0x7F could otherwise become a negative key
    // code.
    for (const unsigned char character : text) press(character);
    return *this;
}

FakePc& FakePc::then(std::function<void()> action) {
    script_.emplace_back(std::move(action));
    return *this;
}

FakePc& FakePc::expect(const testing::Matcher<const ScreenImage&>& matcher) {
    // The matcher runs when the script reaches this step, so it sees the screen on which the
    // program waits for its next key.
    return then([this, matcher] { EXPECT_THAT(image_, matcher); });
}

FakePc& FakePc::press_after(Duration delay, KeyCode key) {
    timed_keys_.emplace(time + delay, key);
    return *this;
}

// Only InputClosed is caught; any other exception reaches the test.
bool FakePc::run(const std::function<void()>& code) {
    frozen_.reset();
    try {
        code();
        return true;
    } catch (const InputClosed&) {
        return false;
    }
}

// Counts screens, not occurrences. Rows are joined without a break, so a text may match across the
// end of a row.
int FakePc::times_shown(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        shown_, [&](const std::string& shown) { return shown.find(text) != std::string::npos; }));
}

void FakePc::record_screen() {
    // Only a screen painted since the last record is kept; a loop of pauses over an unchanged
    // screen counts once.
    if (!std::exchange(repainted_, false)) return;
    char* character = shown_.emplace_back(SCREEN_ROWS * SCREEN_COLUMNS, ' ').data();
    for (const auto& row : image_.cells) {
        for (const Cell& shown : row) *character++ = shown.character;
    }
}

Cell FakePc::cell(Position at) const {
    return image_.cells.at(at.row).at(at.column);
}

void FakePc::set_cell(Position at, Cell cell) {
    image_.cells.at(at.row).at(at.column) = cell;
    repainted_ = true;
}

// A timed key that is due goes before the script. Otherwise actions run in order until a key turns
// up.
Keystroke FakePc::read() {
    frozen_.reset();
    record_screen();
    if (const auto waiting = poll()) return *waiting;
    while (!script_.empty()) {
        // Taken off the queue before it runs, because an action may itself add to the script or
        // drop it.
        const auto step = std::move(script_.front());
        script_.pop_front();
        if (const KeyCode* key = std::get_if<KeyCode>(&step)) return keystroke(*key);
        std::get<1>(step)();
    }
    // Kept before the exception, as the unwinding program may still repaint the screen.
    frozen_ = image_;
    throw InputClosed{};
}

std::optional<Keystroke> FakePc::poll() {
    if (timed_keys_.empty() || timed_keys_.begin()->first > time) return std::nullopt;
    return keystroke(timed_keys_.extract(timed_keys_.begin()).mapped());
}

void FakePc::sleep(Duration pause) {
    record_screen();
    time += pause;
}

OpenedPort FakePc::open(int index, const LineSettings& line) {
    if (index < 0 || index >= std::ssize(com)) return {nullptr, SerialError::InvalidPort};
    FakeComPort& port = com.at(index);
    if (port.error != SerialError::None) return {nullptr, port.error};
    if (port.is_open) return {nullptr, SerialError::InUse};
    ++port.times_opened;
    port.line = line;
    return {std::make_unique<Port>(*this, port)};
}

std::unique_ptr<Printer> FakePc::open(int index) {
    FakePrinter& printer = prn.at(index);
    // A printer that is still held by an earlier print is busy.
    if (!printer.ready || printer.is_open) return nullptr;
    ++printer.times_opened;
    return std::make_unique<Paper>(printer);
}

void FakePc::play(int hertz, Duration length) {
    tones.push_back({hertz, length});
    // A tone takes up its full length, so timed keys can fall due during it.
    sleep(length);
}

std::vector<KeyCode> keystrokes(
    std::initializer_list<std::variant<std::string_view, KeyCode>> parts) {
    std::vector<KeyCode> keys;
    for (const auto& part : parts) {
        if (const auto* text = std::get_if<std::string_view>(&part)) {
            for (const unsigned char character : *text) keys.push_back(character);
        } else {
            keys.push_back(std::get<KeyCode>(part));
        }
    }
    return keys;
}

}  // namespace tq83rd
