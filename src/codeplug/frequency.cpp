#include "codeplug/frequency.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <tuple>
#include <vector>

#include "common/text.h"

namespace tq83rd {
namespace {

constexpr Frequency ONE_MHZ = 1'0000;
constexpr std::int64_t HZ_PER_UNIT = 100;
constexpr std::size_t WHOLE_DIGITS = 3;
constexpr std::size_t FRACTION_DIGITS = 4;

// The channels of a band lie a whole number of spacings from the base.
struct Raster {
    FrequencyRange band;
    Frequency base;
    Frequency spacing;
};

constexpr Raster RASTERS[] = {
    {{152'0000, 174'0000}, 17'9000, 50},   {{152'0075, 152'0075}, 152'0075, 1},
    {{275'0000, 285'0000}, 17'9000, 125},  {{319'0000, 331'0000}, 17'9000, 125},
    {{929'0000, 932'0000}, 929'0025, 400}, {{929'0000, 932'0000}, 44'9625, 125},
};

constexpr Frequency SYNTHESIZER_CHANNEL_SPACING = 125;
constexpr Frequency SYNTHESIZER_REFERENCE = 3000;
constexpr int PRESCALER = 32;
constexpr int SMALL_PRESCALER = 24;

constexpr int A_SHIFT = 21;
constexpr int R_SHIFT = 13;
constexpr std::uint32_t A_MASK = 0x1F;
constexpr std::uint32_t R_MASK = 0xFF;
constexpr std::uint32_t N_MASK = 0x1FFF;

struct ReferenceClock {
    int code;
    std::int64_t hz;
};

constexpr ReferenceClock SMALL_IMAGE_CLOCKS[] = {{0, 921'600}, {1, 960'000}, {2, 998'400}};
constexpr ReferenceClock LARGE_IMAGE_CLOCKS[] = {
    {25, 1'881'600}, {26, 1'920'000}, {27, 1'958'400}, {28, 1'996'800}};

constexpr std::int64_t SPUR_HZ = 280'000;
constexpr std::int64_t SPUR_HZ_IC_TYPE_1 = 910'000;
constexpr std::int64_t SPUR_MARGIN_HZ = 10'000;

// The harmonic of a clock that lies nearest to the receive frequency.
struct Harmonic {
    std::int64_t distance_hz;
    std::int64_t order;
    int clock_code;
};

// The clocks' nearest harmonics, the most distant first.
std::vector<Harmonic> rank_harmonics(std::int64_t hz, std::span<const ReferenceClock> clocks) {
    std::vector<Harmonic> harmonics;
    for (const ReferenceClock& clock : clocks) {
        const std::int64_t order = hz / clock.hz + (2 * (hz % clock.hz) > clock.hz ? 1 : 0);
        harmonics.push_back({std::abs(hz - order * clock.hz), order, clock.code});
    }
    std::ranges::stable_sort(harmonics, [](const Harmonic& a, const Harmonic& b) {
        return std::tie(a.distance_hz, a.order) > std::tie(b.distance_hz, b.order);
    });
    return harmonics;
}

std::int64_t divide_to_nearest(std::int64_t dividend, std::int64_t divisor) {
    return (2 * dividend + divisor) / (2 * divisor);
}

}  // namespace

Frequency parse_frequency(std::string_view text) {
    const std::size_t point = text.find('.');
    Frequency frequency = parse_decimal(text.substr(0, point)) * ONE_MHZ;
    if (point == std::string_view::npos) return frequency;

    Frequency weight = ONE_MHZ;
    for (const char digit : text.substr(point + 1, FRACTION_DIGITS)) {
        if (digit < '0' || digit > '9') break;
        weight /= 10;
        frequency += (digit - '0') * weight;
    }
    return frequency;
}

std::string format_frequency(Frequency frequency) {
    return format_decimal(frequency / ONE_MHZ, WHOLE_DIGITS) + '.' +
           format_decimal(frequency % ONE_MHZ, FRACTION_DIGITS);
}

MessageCode check_frequency_raster(Frequency frequency) {
    const bool is_channel = std::ranges::any_of(RASTERS, [frequency](const Raster& raster) {
        return raster.band.holds(frequency) && (frequency - raster.base) % raster.spacing == 0;
    });
    return is_channel ? MessageCode::None : MessageCode::FrequencyNotSynthesizable;
}

MessageCode validate_frequency(Frequency frequency, const ReceiverKit& kit) {
    const bool on_step =
        frequency % SYNTHESIZER_CHANNEL_SPACING == 0 || find_in_range_list(kit.list_d, frequency);
    if (!on_step) return MessageCode::FrequencyOffRaster;
    if (!kit.band.holds(frequency)) return MessageCode::FrequencyOutOfBand;
    if (find_in_range_list(kit.list_a, frequency)) return MessageCode::FrequencyNotAllowed;
    if (find_in_range_list(kit.list_b, frequency)) return MessageCode::FrequencyNotAllowedSeeHelp;
    return MessageCode::None;
}

int choose_reference_clock(Frequency frequency, PagerType type, int receiver_ic_type) {
    const std::int64_t hz = frequency * HZ_PER_UNIT;
    if (!has_large_image(type)) return rank_harmonics(hz, SMALL_IMAGE_CLOCKS).front().clock_code;

    const std::vector<Harmonic> harmonics = rank_harmonics(hz, LARGE_IMAGE_CLOCKS);
    const std::int64_t spur_hz = receiver_ic_type == 1 ? SPUR_HZ_IC_TYPE_1 : SPUR_HZ;
    for (const Harmonic& harmonic : harmonics) {
        if (std::abs(harmonic.distance_hz - spur_hz) > SPUR_MARGIN_HZ) return harmonic.clock_code;
    }
    return harmonics.front().clock_code;
}

SynthesizerWords compute_synthesizer_words(Frequency frequency, const ReceiverKit& kit) {
    const std::uint32_t prescaler =
        find_in_range_list(kit.list_c, frequency) ? SMALL_PRESCALER : PRESCALER;
    const std::uint32_t r = find_in_range_list(kit.list_d, frequency)
                                ? kit.alternate_reference_divider
                                : kit.reference_divider;
    const auto steps = static_cast<std::uint32_t>(
        divide_to_nearest((frequency - kit.offset) * r, SYNTHESIZER_REFERENCE * kit.factor));
    const std::uint32_t n = steps / prescaler - 1;
    const std::uint32_t a = steps % prescaler;

    const std::uint32_t packed = a << A_SHIFT | r << R_SHIFT | (n & N_MASK);
    return {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
            static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)};
}

std::optional<std::string> format_frequency_from_synthesizer(const SynthesizerWords& words,
                                                             const ReceiverKit& kit) {
    std::uint32_t packed = 0;
    for (const std::uint8_t byte : words) packed = packed << 8 | byte;
    const std::int64_t a = packed >> A_SHIFT & A_MASK;
    const std::int64_t r = packed >> R_SHIFT & R_MASK;
    const std::int64_t n = packed & N_MASK;
    if (r == 0) return std::nullopt;

    const std::int64_t steps = PRESCALER * (n + 1) + a;
    const Frequency frequency =
        kit.offset + divide_to_nearest(steps * SYNTHESIZER_REFERENCE * kit.factor, r);
    if (frequency >= 1000 * ONE_MHZ) return std::nullopt;

    std::string text = format_frequency(frequency);
    if (text.front() == '0') text.front() = ' ';
    return text;
}

}  // namespace tq83rd
