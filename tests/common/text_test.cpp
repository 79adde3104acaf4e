#include "common/text.h"

#include <gmock/gmock.h>

#include "common/scrambler.h"

namespace tq83rd {
namespace {

TEST(Text, PaddingNeverCutsAndOnlyBlanksAreTrimmed) {
    EXPECT_EQ(pad_with_spaces("ABC", 6), "ABC   ");
    EXPECT_EQ(pad_with_spaces("ABCDEFG", 6), "ABCDEFG");
    EXPECT_EQ(trim_trailing_spaces("   "), "");
    EXPECT_EQ(trim_trailing_spaces(" A\t "), " A\t");
    EXPECT_EQ(zero_pad_to_width("0", 3), "000");
    EXPECT_EQ(zero_pad_to_width("001234", 3), "1234");
    EXPECT_EQ(strip_control_chars("A\tB\x7F\xFF C"), "AB C");
}

TEST(Text, NumbersStopAtTheFirstOtherCharacter) {
    EXPECT_EQ(parse_short(" -12x3"), -12);
    EXPECT_EQ(parse_short("65537"), 1);
    EXPECT_EQ(parse_short(""), 0);
    EXPECT_EQ(parse_hex_digit('b'), 11);
    EXPECT_EQ(parse_hex_digit('g'), 0);
}

TEST(Scrambler, KeepsTheOrderThatStoredPasswordsRelyOn) {
    EXPECT_EQ(scramble_text("          "), "9FTB4ZHR0V");
    EXPECT_EQ(scramble_text("OOO"), "K7Q");
    EXPECT_EQ(scramble_text("aa"), "K7");
    EXPECT_EQ(unscramble_text("aa"), "3I");
}

TEST(Scrambler, EverySymbolComesBackAtEveryPosition) {
    for (const char symbol : std::string(" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        const std::string plain(37, symbol);
        EXPECT_EQ(unscramble_text(scramble_text(plain)), plain);
    }
}

}  // namespace
}  // namespace tq83rd
