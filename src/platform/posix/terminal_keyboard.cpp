/*
 * Turns bytes from standard input into keystrokes and acts on signals that were set aside for it.
 * read() repeats poll(), which calls flush() to handle signals and redraw, then key_waiting() to
 * decode input into keys_. Once closed_ is set it stays set, and read() then throws InputClosed.
 */
#include "platform/posix/terminal_keyboard.h"

#include <cerrno>

#include "platform/posix/key_decoder.h"

namespace tq83rd {
namespace {

// How long the rest of a sequence may take before its Esc counts as the Esc key.
constexpr std::chrono::milliseconds ESCAPE_DELAY{40};

}  // namespace

Keystroke TerminalKeyboard::read() {
    for (;;) {
        const std::optional<Keystroke> key = poll();
        if (closed_) throw InputClosed{};
        if (!key) {
            // The signal descriptor has to be in the list: wait_for_events() resumes after an
            // interruption, so a resize would otherwise go unnoticed until the next key.
            pollfd events[] = {{STDIN_FILENO, POLLIN}, {signals_.descriptor(), POLLIN}};
            wait_for_events(events, std::nullopt);
        } else if (display_.window_is_large_enough()) {
            return *key;  // behind the size notice it would answer a question nobody has seen
        }
    }
}

std::optional<Keystroke> TerminalKeyboard::poll() {
    flush();
    if (!key_waiting()) return std::nullopt;
    const Keystroke key = keys_.front();
    keys_.pop_front();
    return key;
}

void TerminalKeyboard::flush() {
    const DeferredSignals::Received received = signals_.take();
    if (received.end) closed_ = true;
    if (received.resize) display_.resize();
    display_.flush();
}

bool TerminalKeyboard::key_waiting() {
    std::string bytes;
    // A deadline of now takes what is there without waiting.
    bool more_may_follow = receive(bytes, monotonic_time());
    while (!bytes.empty()) {
        if (const auto decoded = decode_key(bytes, more_may_follow)) {
            keys_.push_back(decoded->key);
            bytes.erase(0, decoded->length);
        } else {
            // The bytes so far are the start of a longer sequence. If nothing follows in time,
            // decode_key() is told so on the next round and can settle for a lone Esc.
            more_may_follow = receive(bytes, monotonic_time() + ESCAPE_DELAY);
        }
    }
    return !keys_.empty();
}

int TerminalKeyboard::key_descriptor() const {
    return closed_ ? -1 : STDIN_FILENO;
}

bool TerminalKeyboard::receive(std::string& bytes, Duration deadline) {
    pollfd input[] = {{STDIN_FILENO, POLLIN}};
    if (closed_ || !wait_for_events(input, deadline)) return false;
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count > 0) {
        bytes.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        // End of input or a lasting error; an interrupted or empty read leaves the input open.
        closed_ = true;
    }
    return count > 0;
}

}  // namespace tq83rd
