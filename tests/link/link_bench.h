#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "link/transfer.h"
#include "simulator/programming_box.h"
#include "support/fake_pc.h"

namespace tq83rd {

// A PC with a programming box on COM1, and a screen that no transfer may leave changed.
struct LinkBench {
    explicit LinkBench(sim::Pager pager) : box(std::move(pager)) {
        pc.com[0].device = &box;
        pc.ui.screen.fill(WHOLE_SCREEN, '#', 0x1E);
    }

    // Runs one piece of work and checks that it gave everything back.
    template <typename Work>
    auto run(Work work) {
        const ScreenImage before = pc.screen();
        decltype(work()) result{};
        box.clear_records();
        pc.bells = 0;
        EXPECT_TRUE(pc.run([&] { result = work(); })) << pc.screen();
        EXPECT_FALSE(pc.com[0].is_open);
        EXPECT_TRUE(pc.screen() == before) << pc.screen();
        return result;
    }

    MessageCode read() {
        return run([&] { return read_pager(pc.ui, settings); });
    }
    MessageCode program() {
        return run([&] { return program_pager(pc.ui, settings); });
    }

    // The next key answers a box with this text.
    LinkBench& answer(const std::string& text, KeyCode key = KEY_ENTER) {
        pc.expect(ShowsText(text)).press(key);
        return *this;
    }

    [[nodiscard]] sim::Bytes memory(std::size_t offset, std::size_t count) const {
        const std::uint8_t* first = &box.pager().memory.at(offset);
        return {first, first + count};
    }

    // Hundredths of a second from each entry of the box's log to the next, and then to now.
    [[nodiscard]] std::vector<long> gaps() const {
        std::vector<Duration> times = box.log_times();
        times.push_back(pc.time);
        std::vector<long> result;
        for (std::size_t i = 1; i < times.size(); ++i) {
            result.push_back((times[i] - times[i - 1]) / std::chrono::milliseconds(10));
        }
        return result;
    }

    sim::ProgrammingBox box;
    FakePc pc;
    Settings settings;
};

inline sim::Bytes bytes_of(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace tq83rd
