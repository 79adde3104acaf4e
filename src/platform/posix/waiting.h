#pragma once

#include <poll.h>

#include <optional>
#include <span>
#include <string_view>

#include "platform/clock.h"

namespace tq83rd {

// What a device needs from the terminal while it keeps the user waiting.
class Console {
public:
    virtual ~Console() = default;

    // Makes visible what has been painted.
    virtual void flush() = 0;
    [[nodiscard]] virtual bool key_waiting() = 0;
    // Becomes readable when a key may have arrived; negative once none ever will.
    [[nodiscard]] virtual int key_descriptor() const = 0;
};

[[nodiscard]] Duration monotonic_time();

// Sleeps until one of the events happens (true) or the monotonic time reaches the deadline.
// Negative descriptors are passed over.
bool wait_for_events(std::span<pollfd> events, std::optional<Duration> deadline);
void sleep_until(Duration deadline);

// False when the device fails or takes nothing for as long as the patience lasts. The user sees
// what has been painted while the device keeps them waiting.
[[nodiscard]] bool write_to_device(int descriptor, std::string_view bytes, Duration patience,
                                   Console& console);

}  // namespace tq83rd
