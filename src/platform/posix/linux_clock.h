/*
 * Tells the time and sleeps for the program; the console is held by reference, so it must outlive
 * the clock.
 */
#pragma once

#include "platform/clock.h"
#include "platform/posix/waiting.h"

namespace tq83rd {

class LinuxClock final : public Clock {
public:
    explicit LinuxClock(Console& console) : console_(console) {}

    [[nodiscard]] Duration now() const override;
    void sleep(Duration time) override;
    [[nodiscard]] DateTime local_time() const override;

private:
    Console& console_;
};

}  // namespace tq83rd
