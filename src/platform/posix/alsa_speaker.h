#pragma once

#include <memory>

#include "platform/machine.h"
#include "platform/posix/waiting.h"

namespace tq83rd {

// Plays on the default sound device. Without one, a note takes its time in silence.
class AlsaSpeaker final : public Speaker {
public:
    explicit AlsaSpeaker(Console& console);
    ~AlsaSpeaker() override;

    void play(int hertz, Duration time) override;

private:
    class Device;

    Console& console_;
    std::unique_ptr<Device> device_;  // opened by the first note
};

}  // namespace tq83rd
