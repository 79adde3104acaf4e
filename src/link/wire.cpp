#include "link/wire.h"

#include <optional>
#include <utility>

#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr int PORT_COUNT = 4;

constexpr std::uint8_t WAKE_UP_BYTE = 0xAA;
constexpr Hundredths WAKE_UP_WINDOW{1000};
// One per window, so that the calls cannot stay out of step with a pager that listens in bursts.
constexpr Hundredths WAKE_UP_PACINGS[] = {Hundredths{22}, Hundredths{21}, Hundredths{20}};
constexpr Hundredths CLOSING_PAUSE{1};

// The two halves of the bar in the transfer box, which take turns while a long block passes.
class ProgressBar {
public:
    explicit ProgressBar(Ui& ui) : ui_(ui) {}
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    ~ProgressBar() {
        if (painted_) {
            paint(Style::PopupText, Style::PopupText);
        }
    }

    void advance_to(std::size_t position) {
        if (position % 200 == 50) {
            paint(Style::Text, Style::PopupText);
        } else if (position % 200 == 150) {
            paint(Style::PopupText, Style::Text);
        }
    }

private:
    void paint(Style left, Style right) {
        ui_.screen.recolor_rect({16, 25, 16, 38}, ui_.attribute(left));
        ui_.screen.recolor_rect({16, 39, 16, 53}, ui_.attribute(right));
        painted_ = true;
    }

    Ui& ui_;
    bool painted_ = false;
};

// A sent block moves the bar only this far.
constexpr std::size_t LAST_SENT_PROGRESS = 750;

int get_port_index(const PortSettings& settings) {
    const int index = serial_port_index(settings);
    return index >= 0 && index < PORT_COUNT ? index : 0;
}

}  // namespace

Wire::Wire(Ui& ui) : ui_(ui) {
    OpenedPort opened = open_port();
    port_ = std::move(opened.port);
    if (!port_) {
        fail(map_serial_error(opened.error));
    }
}

Wire::~Wire() {
    if (port_) {
        ui_.machine.clock.sleep(CLOSING_PAUSE);
    }
}

void Wire::fail(MessageCode failure) {
    if (ok()) {
        failure_ = failure;
    }
}

bool Wire::offer_retry() {
    const bool offers_retry =
        failure_ == MessageCode::PagerNotResponding || failure_ == MessageCode::NoAcknowledge;
    while (confirm(ui_, failure_) && offers_retry) {
        // An adapter that was pulled out and put back is a new device, which the port held so far
        // can never reach. While it is still out, the pager is still not responding.
        port_.reset();
        port_ = open_port().port;
        if (port_) {
            failure_ = MessageCode::None;
            break;
        }
    }
    return ok();
}

OpenedPort Wire::open_port() const {
    const PortSettings& settings = ui_.config.download_port;
    return ui_.machine.serial.open(get_port_index(settings), line_settings(settings));
}

void Wire::pause(Hundredths time) {
    if (ok()) {
        ui_.machine.clock.sleep(time);
    }
}

void Wire::discard_pending() {
    if (ok()) {
        port_->discard_output();
        while (port_->read(Duration::zero(), Wake::OnByte)) {
        }
    }
}

std::uint8_t Wire::wake_pager() {
    for (const Hundredths pacing : WAKE_UP_PACINGS) {
        const Duration deadline = deadline_after(WAKE_UP_WINDOW);
        while (ok() && time_left(deadline) >= Duration::zero()) {
            if (ui_.poll_key() == KEY_ESC && ui_.read_key() == KEY_ESC) {
                fail(MessageCode::EscapePressed);
                break;
            }
            const std::optional<std::uint8_t> byte = port_->read(Duration::zero(), Wake::OnByte);
            if (!byte) {
                port_->write(WAKE_UP_BYTE);
                pause(pacing);
            } else if (*byte != WAKE_UP_BYTE) {
                return *byte;
            }
        }
    }
    fail(MessageCode::PagerNotResponding);
    return 0;
}

void Wire::send_block(std::span<const std::uint8_t> block, Hundredths limit) {
    const Duration deadline = deadline_after(limit);
    ProgressBar progress(ui_);
    for (std::size_t index = 0; ok() && index < block.size(); ++index) {
        const Duration left = time_left(deadline);
        if (left < Duration::zero() || !port_->write(block[index]) ||
            !port_->read(left, Wake::OnByte)) {
            fail(MessageCode::PagerNotResponding);
        } else if (index <= LAST_SENT_PROGRESS) {
            progress.advance_to(index);
        }
    }
}

void Wire::send_byte(std::uint8_t byte, Hundredths limit) {
    send_block({&byte, 1}, limit);
}

Bytes Wire::receive_block(std::size_t count, Hundredths limit) {
    const Duration deadline = deadline_after(limit);
    ProgressBar progress(ui_);
    Bytes block;
    while (ok() && block.size() < count) {
        const Duration left = time_left(deadline);
        if (left <= Duration::zero()) {
            fail(MessageCode::PagerNotResponding);
        } else if (ui_.poll_key() == KEY_ESC) {
            fail(MessageCode::EscapePressed);
        } else if (const std::optional<std::uint8_t> byte = port_->read(left, Wake::OnByteOrKey)) {
            block.push_back(*byte);
            progress.advance_to(block.size());
        }
    }
    block.resize(count);
    return block;
}

std::uint8_t Wire::receive_byte(Hundredths limit) {
    return receive_block(1, limit).front();
}

Duration Wire::deadline_after(Hundredths limit) const {
    return ui_.machine.clock.now() + limit;
}

Duration Wire::time_left(Duration deadline) const {
    return deadline - ui_.machine.clock.now();
}

}  // namespace tq83rd
