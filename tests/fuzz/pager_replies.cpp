/*
 * Runs a read or a programming against a simulated pager whose answers pass through a cable that
 * the fuzz input spoils. The input first picks the pager and the direction, and what is left of it
 * decides the faults during the transfer, so one input fixes the whole run. The message code
 * itself is not judged, only the port and the settings afterwards.
 */
#include "fuzz/fuzzing.h"
#include "link/transfer.h"
#include "simulator/programming_box.h"

namespace tq83rd {
namespace {

// A cable on which the input garbles and drops what the pager sends.
class NoisyCable : public sim::SerialDevice {
public:
    NoisyCable(sim::SerialDevice& device, FuzzedDataProvider& input)
        : device_(device), input_(input) {
        draw_distance();
    }

    void receive(std::uint8_t byte, Duration now) override { device_.receive(byte, now); }
    [[nodiscard]] std::optional<Duration> next_transmit_time() const override {
        return device_.next_transmit_time();
    }
    // Lets distance_ bytes through, then either swallows one, by handing on the device's next byte
    // or nothing if there is none, or replaces it. Once the input is used up the cable is perfect.
    std::optional<std::uint8_t> transmit(Duration now) override {
        auto byte = device_.transmit(now);
        if (!byte || input_.remaining_bytes() == 0 || distance_-- > 0) return byte;
        byte =
            input_.ConsumeBool() ? device_.transmit(now) : input_.ConsumeIntegral<std::uint8_t>();
        draw_distance();
        return byte;
    }

private:
    void draw_distance() {
        const int steps = input_.ConsumeIntegral<std::uint8_t>();
        // Squaring favours short gaps: a draw of 4 gives 0 and hits the very next byte, 100 gives
        // 500 and 255 gives 3251.
        distance_ = steps * steps / 20;
    }

    sim::SerialDevice& device_;
    FuzzedDataProvider& input_;
    int distance_ = 0;  // to the next fault
};

}  // namespace

// Whatever the pager answers, the port is closed afterwards and a failure keeps the user's edits.
void fuzz(FuzzedDataProvider& input) {
    const PagerType type = pick_pager_type(input);
    sim::Pager pager = sim::pager(static_cast<char>(type));
    if (input.ConsumeBool()) pager = input.ConsumeBool() ? pager.blank() : pager.with_password("A");
    const bool programming = input.ConsumeBool();
    sim::ProgrammingBox box(pager);
    NoisyCable cable(box, input);

    FakePc pc;
    pc.com[0].device = &cable;
    for (int i = 0; i < 3; ++i) pc.type("A\r").press(KEY_F2);
    const Settings before = default_settings(type);
    Settings settings = before;
    run_script(pc, [&] {
        const MessageCode result = (programming ? program_pager : read_pager)(pc.ui, settings);
        // A read may change the settings whatever its result, so the comparison binds only a
        // failed programming.
        require(!programming || result == MessageCode::None || settings == before);
    });
    require(!pc.com[0].is_open);
}

}  // namespace tq83rd
