#include "codeplug/frequency.h"

#include <gtest/gtest.h>

namespace tq83rd {
namespace {

TEST(Frequency, TextIsConvertedExactly) {
    EXPECT_EQ(parse_frequency("152.0150"), 1520150);
    EXPECT_EQ(parse_frequency(" 44.9625"), 449625);
    EXPECT_EQ(parse_frequency("152.5"), 1525000);
    EXPECT_EQ(parse_frequency(""), 0);
    EXPECT_EQ(format_frequency(1520075), "152.0075");
    EXPECT_EQ(format_frequency(0), "000.0000");
}

TEST(Frequency, EachBandHasItsRaster) {
    for (const char* channel :
         {"152.0000", "152.0050", "152.0075", "152.5800", "167.9950", "174.0000", "275.0125",
          "285.0000", "319.0000", "330.9875", "929.0000", "929.0025", "929.8825", "932.0000"}) {
        EXPECT_EQ(check_frequency_raster(parse_frequency(channel)), MessageCode::None) << channel;
    }
    for (const char* other : {"151.9950", "152.0060", "152.0125", "174.0050", "250.0000",
                              "275.0050", "331.0125", "929.0060", "932.0125"}) {
        EXPECT_EQ(check_frequency_raster(parse_frequency(other)),
                  MessageCode::FrequencyNotSynthesizable)
            << other;
    }
}

TEST(Frequency, TheKitRefusesWhatItCannotTune) {
    const std::pair<Frequency, MessageCode> cases[] = {
        {929'0000, MessageCode::None},
        {932'0000, MessageCode::None},
        {929'8825, MessageCode::None},
        {930'0100, MessageCode::FrequencyOffRaster},
        {928'9999, MessageCode::FrequencyOffRaster},
        {928'9875, MessageCode::FrequencyOutOfBand},
        {932'0125, MessageCode::FrequencyOutOfBand},
    };
    for (const auto& [frequency, expected] : cases) {
        EXPECT_EQ(validate_frequency(frequency), expected) << frequency;
    }

    const FrequencyRange ranges[] = {{930'0000, 930'5000}, {931'0000, 931'0000}};
    ReceiverKit kit = current_kit();
    kit.list_a = KitRangeList(ranges).first(1);
    kit.list_b = ranges;
    EXPECT_EQ(validate_frequency(930'5000, kit), MessageCode::FrequencyNotAllowed);
    EXPECT_EQ(validate_frequency(931'0000, kit), MessageCode::FrequencyNotAllowedSeeHelp);
}

TEST(Frequency, SynthesizerWords) {
    EXPECT_EQ(compute_synthesizer_words(930'0000), (SynthesizerWords{0x02, 0x6C, 0x08, 0xA3}));
    EXPECT_EQ(compute_synthesizer_words(929'8825), (SynthesizerWords{0x00, 0x2B, 0x48, 0x19}));
    EXPECT_EQ(format_frequency_from_synthesizer({0x00, 0x2B, 0x48, 0x19}), "929.8825");
    for (Frequency channel = 929'0000; channel <= 932'0000; channel += 125) {
        EXPECT_EQ(format_frequency_from_synthesizer(compute_synthesizer_words(channel)),
                  format_frequency(channel));
    }

    EXPECT_EQ(format_frequency_from_synthesizer({0x02, 0x60, 0x08, 0xA3}), std::nullopt);  // R = 0
    EXPECT_EQ(format_frequency_from_synthesizer({0x03, 0xE0, 0x3F, 0xFF}), std::nullopt);  // R = 1
}

TEST(Frequency, TheReferenceClockKeepsItsHarmonicsAway) {
    EXPECT_EQ(choose_reference_clock(152'5800, PagerType::Type0, 0), 0);
    EXPECT_EQ(choose_reference_clock(152'0640, PagerType::Type1, 0), 1);

    // The nearest harmonics lie 170.4, 900.0, 175.2 and 823.2 kHz away. 900 is within 10 of 910.
    EXPECT_EQ(choose_reference_clock(152'5800, PagerType::Type5, 0), 26);
    EXPECT_EQ(choose_reference_clock(152'5800, PagerType::Type6, 1), 28);
}

}  // namespace
}  // namespace tq83rd
