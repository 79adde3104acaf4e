#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/clock.h"

namespace tq83rd {

enum class SerialError {
    None = 0,
    General = -1,
    InvalidPort = -2,
    InUse = -3,
    NoMemory = -5,
    NotInitialized = -6,
    InvalidArgument = -7,
    NoUart = -14,
    IllegalBitRate = -25,
    IllegalParity = -26,
    IllegalDataBits = -27,
    IllegalStopBits = -28,
};

struct LineSettings {
    long bit_rate = 4800;
    char parity = 'N';  // 'N', 'E' or 'O'
    int data_bits = 8;
    int stop_bits = 1;
    bool operator==(const LineSettings&) const = default;
};

// What ends a wait for a serial byte before its time is up.
enum class Wake { OnByte, OnByteOrKey };

// An open port. The destructor sends what is still queued and closes it.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // The next byte, at once when it arrives; nothing when the limit (which may be 0) passes
    // first or, if asked for, a key is waiting. The key is left for the keyboard to hand out.
    [[nodiscard]] virtual std::optional<std::uint8_t> read(Duration limit, Wake wake) = 0;
    // False when the device did not take the byte.
    virtual bool write(std::uint8_t byte) = 0;
    virtual void discard_output() = 0;
};

struct OpenedPort {
    std::unique_ptr<SerialPort> port;  // null on failure
    SerialError error = SerialError::None;
};

class SerialPorts {
public:
    virtual ~SerialPorts() = default;

    // The number of the highest port present; 0 without any.
    [[nodiscard]] virtual int count() const = 0;
    // Index 0 is COM1.
    [[nodiscard]] virtual OpenedPort open(int index, const LineSettings& line) = 0;
};

}  // namespace tq83rd
