#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tq83rd {

// In units of 100 Hz, the last digit of a frequency text. Whole numbers keep every channel exact.
using Frequency = std::int64_t;

struct FrequencyRange {
    Frequency low;
    Frequency high;

    constexpr bool holds(Frequency frequency) const {
        return low <= frequency && frequency <= high;
    }
};

using KitRangeList = std::span<const FrequencyRange>;

[[nodiscard]] bool find_in_range_list(KitRangeList list, Frequency frequency);

// The constants of one synthesized receiver board.
struct ReceiverKit {
    std::string_view name;  // also names the kit's help topic
    FrequencyRange band;
    Frequency offset;
    int factor;
    // The synthesizer steps by its 300 kHz reference divided by one of these.
    int reference_divider;
    int alternate_reference_divider;
    KitRangeList list_a;  // refused
    KitRangeList list_b;  // refused
    KitRangeList list_c;  // tuned with the smaller prescaler
    KitRangeList list_d;  // tuned with the alternate step
};

// The kit that pagers are built with.
[[nodiscard]] const ReceiverKit& current_kit();

}  // namespace tq83rd
