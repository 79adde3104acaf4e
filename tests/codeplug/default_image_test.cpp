#include "codeplug/default_image.h"

#include "codec_support.h"
#include "codeplug/code_tables.h"
#include "codeplug/presets.h"

namespace tq83rd {
namespace {

using enum PagerType;

std::string repeated(const std::string& byte, int count) {
    std::string text;
    while (count-- > 0) text += " " + byte;
    return text;
}

TEST(DefaultImage, DiffersByTypeOnlyWhereTheTypesDo) {
    const CodeplugImage base = read_default_codeplug(Type5);
    const std::string international =
        "5: 57 4A; 50: 00; 52: 09; 84: 00 01 4D CB; 249: 00 03 00 00; 575: 0C;";
    const std::string type0 =
        "1: 30; 54: DF 17; 267: 00; 709: 00; 766: 00 00; 560:" + repeated("00", 12);
    const std::pair<PagerType, std::string> cases[] = {
        {Type0, type0},
        {None, type0},
        {Type1, international + "1: 31; 267: 00; 709: 00"},
        {Type6, international + "1: 36; 767: 79; 823: D4; 557:" + repeated("94", 15) +
                    "; 676:" + repeated("3F", 15) + "; 692:" + repeated("11", 15) +
                    "; 828:" + repeated("20", 166) +
                    "; 720: 21 78 9F 22 78 9F 23 78 9F 24 78 9F 25 78 9F 26 78 9F 27 78 9F 28 78 9F"
                    " 29 78 9F 2A 78 9F 2B 78 9F 2C 78 9F 2D 78 9F 2E 78 9F 2F 78 9F"},
    };
    for (const auto& [type, edits] : cases) {
        EXPECT_EQ(changes(edited(base, edits), read_default_codeplug(type)), "") << edits;
    }
}

TEST(DefaultImage, ResetReplacesEverySettingAndMarksEveryAddress) {
    Settings settings = decoded_default(Type1, "272: 80; 40: 41");
    reset_codeplug_to_defaults(settings);

    EXPECT_EQ(settings.misc.inventory_number, "1234567890");
    EXPECT_EQ(settings.receiver.frequency_text, "152.5800");
    EXPECT_EQ(settings.prompts.custom_prompt_text, "QUARNELL");
    EXPECT_EQ(settings.security.download_password, "          ");
    EXPECT_EQ(settings.security.individual_ota_password, "          ");
    EXPECT_EQ(settings.security.group_ota_password, "          ");
    EXPECT_EQ(settings.address_table[0].decimal_address, "0037137");
    EXPECT_EQ(settings.address_table[0].topics_mode, TOPICS_NONE);
    for (const AddressRecord& record : settings.address_table) EXPECT_TRUE(record.changed);
}

TEST(DefaultImage, ResetGivesTheSimplifiedRomItsCharacterSetAndGreeting) {
    for (const PagerType type : {Type0, Type1, Type5, Type6}) {
        Settings settings{.pager_type = type, .cgrom_kind = CgromKind::Simplified};
        settings.prompts.greeting_text = "BEFORE";
        reset_codeplug_to_defaults(settings);
        EXPECT_EQ(settings.prompts.charset_choice, 2) << static_cast<char>(type);
        EXPECT_EQ(settings.prompts.greeting_text, "QUARNELL") << static_cast<char>(type);
    }
}

TEST(DefaultImage, Type6FillsItsOtherAddressesWithPlaceholders) {
    const AddressTable table = decoded_default(Type6).address_table;
    for (std::size_t index = 1; index < table.size(); ++index) {
        EXPECT_EQ(table[index].decimal_address, std::to_string(2029600 + index));
        EXPECT_EQ(table[index].frame, "017");
        EXPECT_EQ(table[index].battery_cycle, "7");
    }
}

TEST(Presets, ReplaceTheMenuBlocksAndNothingElse) {
    const std::string around = "83: AA; 229: AA; 783: AA; 943: AA;";
    const CodeplugImage expected = edited(read_default_codeplug(Type5), around);
    const CodeplugImage damaged = edited(expected, "84: AA; 228: AA; 784: AA; 942: AA");
    for (int charset = -1; charset <= 4; ++charset) {
        CodeplugImage image = damaged;
        apply_prompt_preset(image, Type5, charset);
        EXPECT_EQ(changes(charset < 0 || charset > 3 ? damaged : expected, image), "") << charset;
    }

    CodeplugImage image = edited(read_default_codeplug(Type6), "84: AA; 822: AA AA AA AA AA AA AA");
    copy_power_up_prompt_records(image, Type6, 3);
    EXPECT_EQ(changes(read_default_codeplug(Type6), image), "823: AA; 828: AA");
    EXPECT_EQ(power_up_prompt_text(Type6, 99), "QUARNELL            ");
    EXPECT_EQ(preset_greeting(CHARSET_THAI), "QUARNELL");
}

TEST(CodeTables, EachPromptSelectsItsLanguage) {
    const auto languages = [](PagerType type) {
        std::vector<int> choices;
        for (int prompt = 0; prompt < prompt_codes(type).size(); ++prompt) {
            choices.push_back(prompt_language(type, prompt));
        }
        return choices;
    };
    EXPECT_EQ(languages(Type1), (std::vector{0, 1, 3, 12, 2, 3, 5, 6, 1, 8, 9, 10, 11, 12, 13, 7}));
    EXPECT_EQ(languages(Type6),
              (std::vector{1,  10, 3, 7,  2,  4, 9,  16, 3,  4,  11, 7,  6,  9, 13,
                           15, 9,  2, 12, 13, 7, 14, 15, 16, 17, 8,  18, 10, 0}));
}

TEST(CodeTables, FallBackInBothDirections) {
    EXPECT_EQ(MEMORY_SIZES.to_choice(116), 12);
    EXPECT_EQ(MEMORY_SIZES.to_choice(21), 2);
    EXPECT_EQ(MEMORY_SIZES.to_code(13), 20);
    EXPECT_EQ(FAST_SCROLL_PERIODS.to_code(-1), 32);
    EXPECT_EQ(READ_TIMEOUT_PERIODS.to_choice(5), 1);
    EXPECT_EQ(REMINDER_PERIODS.to_choice(16), 0);
}

}  // namespace
}  // namespace tq83rd
