#include "codeplug/receiver_kit.h"

#include <algorithm>

namespace tq83rd {
namespace {

constexpr FrequencyRange OFF_STEP_CHANNELS[] = {{929'8825, 929'8825}};

constexpr ReceiverKit kit_for_929_mhz(std::string_view name) {
    return {.name = name,
            .band = {929'0000, 932'0000},
            .offset = 44'9625,
            .factor = 4,
            .reference_divider = 96,
            .alternate_reference_divider = 90,
            .list_d = OFF_STEP_CHANNELS};
}

constexpr ReceiverKit RECEIVER_KITS[] = {kit_for_929_mhz("TKC5260B"), kit_for_929_mhz("TKD5277C")};

}  // namespace

bool find_in_range_list(KitRangeList list, Frequency frequency) {
    return std::ranges::any_of(
        list, [frequency](const FrequencyRange& range) { return range.holds(frequency); });
}

const ReceiverKit& current_kit() {
    return RECEIVER_KITS[0];
}

}  // namespace tq83rd
