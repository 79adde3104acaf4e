/*
 * Provides waits that are measured against an absolute monotonic time, and a device write built on
 * them. Because the deadline is absolute, an interrupted wait can resume without growing longer.
 */
#include "platform/posix/waiting.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tq83rd {
namespace {

timespec time_left(Duration deadline) {
    // A deadline already past becomes zero, since ppoll() rejects a negative time. 1500 ms left
    // gives 1 s and 500,000,000 ns.
    const Duration left = std::max(deadline - monotonic_time(), Duration::zero());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return {seconds.count(), std::chrono::nanoseconds(left - seconds).count()};
}

}  // namespace

Duration monotonic_time() {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

bool wait_for_events(std::span<pollfd> events, std::optional<Duration> deadline) {
    for (;;) {
        const timespec left = deadline ? time_left(*deadline) : timespec{};
        const int ready = ppoll(events.data(), events.size(), deadline ? &left : nullptr, nullptr);
        // Errors other than an interruption count as no event.
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

void sleep_until(Duration deadline) {
    wait_for_events({}, deadline);
}

bool write_to_device(int descriptor, std::string_view bytes, Duration patience, Console& console) {
    Duration deadline = monotonic_time() + patience;
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            // Patience runs from the last progress, so a slow device may take far longer in total.
            deadline = monotonic_time() + patience;
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
        console.flush();
        pollfd room[] = {{descriptor, POLLOUT}};
        // The clock is tested separately because a device can report room and still take nothing,
        // which would keep this loop going.
        if (monotonic_time() >= deadline || !wait_for_events(room, deadline)) return false;
    }
    return true;
}

}  // namespace tq83rd
