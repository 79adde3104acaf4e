/*
 * Takes durations from the monotonic clock and dates from the wall clock, and sleeps to a deadline
 * after flushing the console.
 */
#include "platform/posix/linux_clock.h"

#include <algorithm>
#include <ctime>

namespace tq83rd {

Duration LinuxClock::now() const {
    return monotonic_time();
}

void LinuxClock::sleep(Duration time) {
    // Fixed before the flush, so time spent writing to the terminal comes out of the sleep instead
    // of lengthening it.
    const Duration deadline = now() + time;
    console_.flush();
    sleep_until(deadline);
}

DateTime LinuxClock::local_time() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .weekday = local.tm_wday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = std::min(local.tm_sec, 59)};  // a pager knows no leap second
}

}  // namespace tq83rd
