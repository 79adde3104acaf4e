#pragma once

#include <chrono>

namespace tq83rd {

using Duration = std::chrono::microseconds;

struct DateTime {
    int year = 1980;
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int weekday = 0;  // 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    // Time since some fixed moment; setting the wall clock does not move it.
    [[nodiscard]] virtual Duration now() const = 0;
    // Sleeps for the whole time; keys pressed meanwhile stay waiting.
    virtual void sleep(Duration time) = 0;
    [[nodiscard]] virtual DateTime local_time() const = 0;
};

}  // namespace tq83rd
