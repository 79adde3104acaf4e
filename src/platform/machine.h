#pragma once

#include <memory>
#include <string_view>

#include "platform/clock.h"
#include "platform/disks.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/serial.h"

namespace tq83rd {

// A parallel printer, held for one print. Letting it go ends the print, so that a reader at the
// far end of a FIFO or a device sees where it ends.
class Printer {
public:
    virtual ~Printer() = default;

    [[nodiscard]] virtual bool write(std::string_view bytes) = 0;
};

// The parallel printers; index 0 is PRN1.
class Printers {
public:
    virtual ~Printers() = default;

    // Nothing when the printer is not ready.
    [[nodiscard]] virtual std::unique_ptr<Printer> open(int index) = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;

    // Sounds a square wave, or nothing for 0 Hz, and returns when the time is up.
    virtual void play(int hertz, Duration time) = 0;
};

struct SystemInfo {
    int dos_version = 500;  // major x 100 + minor
    int memory_kb = 640;
    bool has_coprocessor = true;
};

// The PC as the programs see it. Whoever builds it owns the devices.
struct Machine {
    Display& display;
    Keyboard& keyboard;
    Clock& clock;
    SerialPorts& serial;
    Printers& printers;
    Speaker& speaker;
    Disks& disks;
    SystemInfo system;
};

}  // namespace tq83rd
