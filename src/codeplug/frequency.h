#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codeplug/pager_type.h"
#include "codeplug/receiver_kit.h"
#include "common/message_code.h"

namespace tq83rd {

// Between a Frequency and its text in MHz: 1525800 is "152.5800".
[[nodiscard]] Frequency parse_frequency(std::string_view text);
[[nodiscard]] std::string format_frequency(Frequency frequency);

// Whether the frequency is a channel of one of the bands.
[[nodiscard]] MessageCode check_frequency_raster(Frequency frequency);

// Whether a synthesized receiver built from the kit can be tuned to the frequency.
[[nodiscard]] MessageCode validate_frequency(Frequency frequency,
                                             const ReceiverKit& kit = current_kit());

// The code of the reference clock whose harmonics disturb the frequency least.
[[nodiscard]] int choose_reference_clock(Frequency frequency, PagerType type, int receiver_ic_type);

// The dividers A (5 bits), R (8 bits) and N (13 bits), packed high bit first after 6 spare bits.
using SynthesizerWords = std::array<std::uint8_t, 4>;

[[nodiscard]] SynthesizerWords compute_synthesizer_words(Frequency frequency,
                                                         const ReceiverKit& kit = current_kit());

// Nothing when the words name no frequency below 1000 MHz, as when R is 0.
[[nodiscard]] std::optional<std::string> format_frequency_from_synthesizer(
    const SynthesizerWords& words, const ReceiverKit& kit = current_kit());

}  // namespace tq83rd
