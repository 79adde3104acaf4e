#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace tq83rd::sim {

// Whatever is plugged into the far end of a serial cable. It has no clock of its own: the caller
// says what time it is, so the same device serves a fake PC and a real pseudo-terminal.
class SerialDevice {
public:
    virtual ~SerialDevice() = default;

    // Takes a byte that the PC has sent.
    virtual void receive(std::uint8_t byte, Duration now) = 0;
    // Gives the next byte for the PC, if one is due by now.
    virtual std::optional<std::uint8_t> transmit(Duration now) = 0;
    // When the next byte is due; nothing if the device has no more to say.
    [[nodiscard]] virtual std::optional<Duration> next_transmit_time() const = 0;
};

}  // namespace tq83rd::sim
