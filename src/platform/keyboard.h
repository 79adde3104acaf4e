#pragma once

#include <cstdint>
#include <optional>

namespace tq83rd {

// A key as the BIOS reports it: a character, or an ASCII byte of 0 and a scan code.
// Both bytes 0 is a key without a meaning, such as Ctrl+Break or an unknown escape sequence.
struct Keystroke {
    std::uint8_t scan_code = 0;
    std::uint8_t ascii = 0;
    bool operator==(const Keystroke&) const = default;
};

// Thrown from a wait for a key when none will ever come: the terminal is gone or the program was
// told to end. It unwinds to main, which gives everything back.
struct InputClosed {};

class Keyboard {
public:
    virtual ~Keyboard() = default;

    // Waits for a key. Throws InputClosed.
    [[nodiscard]] virtual Keystroke read() = 0;
    // Takes a key that is already waiting. Never throws, so a transfer is never cut short.
    [[nodiscard]] virtual std::optional<Keystroke> poll() = 0;
};

}  // namespace tq83rd
