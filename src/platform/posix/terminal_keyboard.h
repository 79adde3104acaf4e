#pragma once

#include <deque>
#include <string>

#include "platform/keyboard.h"
#include "platform/posix/signals.h"
#include "platform/posix/terminal_display.h"
#include "platform/posix/waiting.h"

namespace tq83rd {

// Everything that comes from the terminal: keys, changes of size and the request to end.
class TerminalKeyboard final : public Keyboard, public Console {
public:
    TerminalKeyboard(TerminalDisplay& display, DeferredSignals& signals)
        : display_(display), signals_(signals) {}

    [[nodiscard]] Keystroke read() override;
    [[nodiscard]] std::optional<Keystroke> poll() override;

    void flush() override;
    [[nodiscard]] bool key_waiting() override;
    [[nodiscard]] int key_descriptor() const override;

private:
    // False when nothing came by the deadline.
    bool receive(std::string& bytes, Duration deadline);

    TerminalDisplay& display_;
    DeferredSignals& signals_;
    std::deque<Keystroke> keys_;
    bool closed_ = false;
};

}  // namespace tq83rd
