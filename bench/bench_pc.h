#pragma once

#include <array>
#include <deque>
#include <filesystem>

#include "platform/machine.h"
#include "platform/posix/drives.h"
#include "platform/posix/linux_clock.h"
#include "platform/posix/linux_disks.h"
#include "platform/posix/linux_serial.h"
#include "platform/posix/waiting.h"
#include "ui/ui.h"

namespace tq83rd::bench {

// The real clock, which also adds up the pauses that the program asks for.
class CountingClock final : public Clock {
public:
    explicit CountingClock(Console& console) : clock_(console) {}

    [[nodiscard]] Duration now() const override { return clock_.now(); }
    void sleep(Duration time) override {
        paused_ += time;
        clock_.sleep(time);
    }
    [[nodiscard]] DateTime local_time() const override { return clock_.local_time(); }

    [[nodiscard]] Duration paused() const { return paused_; }

private:
    LinuxClock clock_;
    Duration paused_{};
};

// The Linux clock, serial ports and disks of a machine directory, with a screen in memory and keys
// given in advance, so that only the program's own work and waits are timed.
class BenchPc : Display, Keyboard, Console, Printers, Speaker {
public:
    explicit BenchPc(const std::filesystem::path& machine_directory)
        : serial_(machine_directory, *this), disks_(Drives(machine_directory, machine_directory)) {}

    void press(KeyCode key) { keys_.push_back(key); }
    [[nodiscard]] Duration paused() const { return clock_.paused(); }

private:
    [[nodiscard]] int video_mode() const override { return COLOR_VIDEO_MODE; }
    [[nodiscard]] Cell cell(Position at) const override { return cells_.at(index(at)); }
    void set_cell(Position at, Cell cell) override { cells_.at(index(at)) = cell; }
    [[nodiscard]] Position cursor() const override { return cursor_; }
    void set_cursor(Position at) override { cursor_ = at; }
    void show_cursor(bool) override {}
    void bell() override {}

    // A key that was not given in advance will never come.
    Keystroke read() override {
        const std::optional<Keystroke> key = poll();
        if (!key) throw InputClosed{};
        return *key;
    }
    std::optional<Keystroke> poll() override {
        if (keys_.empty()) return std::nullopt;
        const KeyCode key = keys_.front();
        keys_.pop_front();
        if (key < 256) return Keystroke{0, static_cast<std::uint8_t>(key)};
        return Keystroke{static_cast<std::uint8_t>(key - 256), 0};
    }

    void flush() override {}
    [[nodiscard]] bool key_waiting() override { return false; }
    [[nodiscard]] int key_descriptor() const override { return -1; }

    // Nothing here prints.
    [[nodiscard]] std::unique_ptr<Printer> open(int) override { return nullptr; }
    void play(int, Duration time) override { clock_.sleep(time); }

    static std::size_t index(Position at) {
        return static_cast<std::size_t>(at.row * SCREEN_COLUMNS + at.column);
    }

    std::array<Cell, SCREEN_ROWS * SCREEN_COLUMNS> cells_{};
    Position cursor_;
    std::deque<KeyCode> keys_;
    CountingClock clock_{*this};
    LinuxSerialPorts serial_;
    LinuxDisks disks_;

public:
    Machine machine{*this, *this, clock_, serial_, *this, *this, disks_, {}};
    Ui ui{machine};
};

}  // namespace tq83rd::bench
