#pragma once

#include <deque>
#include <functional>
#include <variant>
#include <vector>

#include "simulator/serial_device.h"
#include "support/fake_disks.h"
#include "support/screen_image.h"
#include "ui/ui.h"

namespace tq83rd {

struct FakeComPort {
    sim::SerialDevice* device = nullptr;    // what is plugged in
    SerialError error = SerialError::None;  // what opening it comes to
    bool write_fails = false;
    // What the program did with it:
    bool is_open = false;
    int times_opened = 0;
    LineSettings line;
    std::string sent;
};

struct FakePrinter {
    bool ready = true;
    bool write_fails = false;
    // What the program did with it:
    bool is_open = false;
    int times_opened = 0;
    std::string printed;
};

struct Tone {
    int hertz = 0;
    Duration time{};
    bool operator==(const Tone&) const = default;
};

// A PC with a scripted user, a readable screen and a clock that jumps instead of waiting:
//
//     FakePc pc;
//     pc.press(KEY_F9).expect(Shows(4, 1, "Main:Setup;")).press(KEY_ESC);
//     EXPECT_TRUE(pc.run([&] { run_something(pc.ui); }));
class FakePc : Display, Keyboard, Clock, SerialPorts, Printers, Speaker {
public:
    explicit FakePc(int video_mode = COLOR_VIDEO_MODE) : video_mode_(video_mode) {}
    // Fails the test if a step of the script was never reached.
    ~FakePc() override;

    // The script. Each wait for a key runs it up to the next key; polling leaves it alone.
    FakePc& press(KeyCode key, int times = 1);
    FakePc& press(std::initializer_list<KeyCode> keys);
    FakePc& type(std::string_view text);
    FakePc& then(std::function<void()> action);
    FakePc& expect(const testing::Matcher<const ScreenImage&>& matcher);
    // A key pressed while the program is busy, so long after this call. Polling does see it.
    FakePc& press_after(Duration delay, KeyCode key);

    // True when the code returned; false when it was still waiting for a key after the script.
    bool run(const std::function<void()>& code);
    // The screen now or, after a run that was left waiting, as it was during that wait.
    [[nodiscard]] const ScreenImage& screen() const { return frozen_ ? *frozen_ : image_; }
    // How many of the screens the program waited on, for a key or in a pause, held the text.
    [[nodiscard]] int times_shown(std::string_view text) const;
    void drop_script() { script_.clear(); }

    Duration time{};
    DateTime date{1999, 7, 3, 6, 14, 5, 9};
    int bells = 0;
    std::vector<Tone> tones;
    int port_count = 2;
    std::array<FakeComPort, 4> com;
    std::array<FakePrinter, 2> prn;
    FakeDisks disks;

private:
    class Port;

    [[nodiscard]] int video_mode() const override { return video_mode_; }
    [[nodiscard]] Cell cell(Position at) const override;
    void set_cell(Position at, Cell cell) override;
    [[nodiscard]] Position cursor() const override { return image_.cursor; }
    void set_cursor(Position at) override { image_.cursor = at; }
    void show_cursor(bool visible) override { image_.cursor_visible = visible; }
    void bell() override { ++bells; }
    Keystroke read() override;
    std::optional<Keystroke> poll() override;
    [[nodiscard]] Duration now() const override { return time; }
    void sleep(Duration pause) override;
    [[nodiscard]] DateTime local_time() const override { return date; }
    [[nodiscard]] int count() const override { return port_count; }
    OpenedPort open(int index, const LineSettings& line) override;
    std::unique_ptr<Printer> open(int index) override;
    void play(int hertz, Duration length) override;

    void record_screen();

    int video_mode_;
    ScreenImage image_;
    std::optional<ScreenImage> frozen_;
    bool repainted_ = false;
    std::vector<std::string> shown_;
    std::deque<std::variant<KeyCode, std::function<void()>>> script_;
    std::multimap<Duration, KeyCode> timed_keys_;

public:
    // Last, since they are built from the rest.
    Machine machine{*this, *this, *this, *this, *this, *this, disks, {}};
    Ui ui{machine};
};

// Texts and keys in the order a user types and presses them, for tables of key paths:
// keystrokes({"secret", KEY_TAB, "secret", KEY_F8}).
[[nodiscard]] std::vector<KeyCode> keystrokes(
    std::initializer_list<std::variant<std::string_view, KeyCode>> parts);

}  // namespace tq83rd
