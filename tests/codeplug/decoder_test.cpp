#include "codeplug/decoder.h"

#include "codec_support.h"
#include "codeplug/topic_pool.h"

namespace tq83rd {
namespace {

using enum PagerType;

TEST(Decoder, TurnsCodesIntoChoicesAndTexts) {
    const Settings settings = decoded_default(
        Type5, "56: 12 70; 61: 10; 70: E8; 500: 35; 552: 01 23 3F 7E; 578: FD; 707: 81 A1 17");
    EXPECT_EQ(settings.features.function_menu_display, 0);
    EXPECT_EQ(settings.features.ideo_numeric_canned, IDEO_CANNED_EXTENDED);
    EXPECT_TRUE(settings.features.regular_canned_messages);
    EXPECT_EQ(settings.features.canned_start_address, "0123");
    EXPECT_EQ(settings.features.canned_end_address, "3f7e");
    EXPECT_EQ(settings.alert.reminder_interval, 0);
    EXPECT_TRUE(settings.alert.pleasing_alert_custom);
    EXPECT_EQ(settings.alert.power_up_search_time, 1);
    EXPECT_EQ(settings.alert.reacquire_minutes, "40");
    EXPECT_EQ(settings.alert.reacquire_seconds, "15");
    EXPECT_EQ(settings.alert.out_of_range_time, 2);
    EXPECT_EQ(settings.tuning.clock_second_adjust, 11);
    EXPECT_EQ(settings.tuning.display_contrast, "207");
    EXPECT_EQ(settings.more_features.graphic_start_address, "00003E80");
    EXPECT_EQ(settings.receiver.reference_clock_code, 26);
    EXPECT_EQ(settings.pager_stored_version_major, 3);
    EXPECT_EQ(settings.pager_stored_version_minor, 5);

    const AlertSettings alert = decoded_default(Type5, "708: 00").alert;
    EXPECT_FALSE(alert.pleasing_alert_custom);
    EXPECT_EQ(alert.reacquire_minutes + alert.reacquire_seconds, " 0 0");
}

TEST(Decoder, FollowsTheCharacterRom) {
    EXPECT_EQ(decoded_default(Type5, "", CgromKind::Simplified).prompts.charset_choice, 2);

    const Settings thai = decoded_default(Type5, "552: 01; 675: 4C", CgromKind::Thai);
    EXPECT_FALSE(thai.features.regular_canned_messages);
    EXPECT_EQ(thai.address_table[0].alpha_format, AlphaFormat::Thai);
    EXPECT_TRUE(
        decoded_default(Type5, "574: 10", CgromKind::Thai).features.regular_canned_messages);
}

TEST(Decoder, LongAddressTakesBothRecordsOfItsPair) {
    const AddressTable table = decoded_default(Type6, "717: 01 00 C0 FE FF DF").address_table;
    EXPECT_EQ(table[0].decimal_address, "002101249");
    EXPECT_EQ(table[1].decimal_address + table[1].frame + table[1].battery_cycle, "");
    EXPECT_EQ(table[1].message_type, MESSAGE_TYPE_NOT_SET);
    EXPECT_EQ(table[1].priority, YesNo::NotSet);
    EXPECT_EQ(table[1].address_type, AddressType::NotSet);
}

TEST(Decoder, OnlyTheFirstAddressCannotBeEmpty) {
    const AddressTable table = decoded_default(Type0, "717: 00 00 00; 726: 01 80 80").address_table;
    EXPECT_EQ(table[0].decimal_address, "4294934528");
    EXPECT_EQ(table[2].decimal_address, "");
    EXPECT_EQ(table[2].alpha_format, AlphaFormat::Ascii);
    EXPECT_EQ(table[3].decimal_address, "0000001");
    EXPECT_EQ(table[4].alpha_format, AlphaFormat::NotSet);
}

TEST(Decoder, MessageTypeDependsOnThePagerType) {
    const std::tuple<PagerType, std::string, int> cases[] = {
        {Type0, "675: 2C", MESSAGE_TYPE_MAILDROP},
        {Type0, "675: 2C; 272: 80", MESSAGE_TYPE_SUPER},
        {Type5, "675: 2C; 272: 02", MESSAGE_TYPE_MAILDROP},
        {Type1, "", MESSAGE_TYPE_PERSONAL},
        {Type1, "675: 2C; 556: 94", MESSAGE_TYPE_MAILDROP},
        {Type6, "675: 2C", MESSAGE_TYPE_BOTH},
        {Type6, "556: 94", MESSAGE_TYPE_DISABLED},
    };
    for (const auto& [type, bytes, message_type] : cases) {
        EXPECT_EQ(decoded_default(type, bytes).address_table[0].message_type, message_type)
            << bytes;
    }
}

TEST(Decoder, Type6RangesTakeNoBytesOfThePool) {
    Settings settings = decoded_default(Type6, "272: 02 04 03; 288: 0A 0B 0C 14 15; 556: 94 D4 D4");
    EXPECT_EQ(settings.address_table[0].topics_mode, TOPICS_RANGE);
    EXPECT_EQ(settings.address_table[0].topic_blocks, 2);
    EXPECT_TRUE(settings.any_address_topics_enabled);

    delete_all_topics(settings, 1);
    EXPECT_EQ(load_topic_list(settings, 2), (std::vector{20, 21}));
}

TEST(Decoder, Type1TopicsAreDeletedOnlyWhenTheyCannotFit) {
    EXPECT_EQ(used_topic_bytes(decoded_default(Type1, "272: 65 45 80")), 168);

    Settings settings{.pager_type = Type1,
                      .codeplug_image = edited(read_default_codeplug(Type1), "272: 65 46 80")};
    settings.codeplug_image[288] = 1;
    EXPECT_EQ(decode_codeplug(settings), DecodeResult::TopicsDeleted);
    EXPECT_EQ(hex_at(encoded(settings), 272, 3), "01 01 80");
    EXPECT_EQ(hex_at(encoded(settings), 288), "7F");
}

TEST(Decoder, KeepsNothingOfThePreviousConfiguration) {
    Settings settings = decoded_default(Type0, "552: 78 21; 675: 4C", CgromKind::Simplified);
    settings.receiver.last_clock.frequency_text = "152.5800";
    settings.topic_pool.capacity = TOPIC_POOL_SIZE_PATCHED;
    settings.pager_type = Type6;
    settings.codeplug_image = edited(read_default_codeplug(Type6), "272: D5; 499: 09; 556: 54");
    ASSERT_EQ(decode_codeplug(settings), DecodeResult::Complete);

    EXPECT_EQ(settings.prompts.charset_choice, CHARSET_ENGLISH);
    EXPECT_FALSE(settings.features.regular_canned_messages);
    EXPECT_EQ(settings.address_table[0].alpha_format, AlphaFormat::Ascii);
    EXPECT_EQ(settings.receiver.last_clock, ClockInputs{});
    EXPECT_EQ(load_topic_list(settings, 0).at(211), 9);
}

TEST(Decoder, DamagedValuesGiveWayToSafeOnes) {
    const std::string damage =
        "39: 15; 50: FC; 221: FF; 237: 41 41 41 41 41 41 41 41 41 41 41 41 41 41; 266: FF; "
        "552: 05 FF; 585: 77; 765: 48";
    for (const auto& [type, us_english] : {std::pair{Type1, 0}, std::pair{Type6, 28}}) {
        const Settings settings = decoded_default(type, damage);
        EXPECT_EQ(settings.prompts.power_up_prompt, us_english);
        EXPECT_EQ(settings.prompts.message_charsets, (std::array{0, 0, 0, 0}));
        EXPECT_EQ(settings.prompts.custom_prompt_text, "QUARNELLAAAAAAAAAAAA");
        EXPECT_EQ(settings.receiver.frequency_text, "152.5800");
        EXPECT_EQ(settings.more_features.quick_scroll_list, "99");
        EXPECT_EQ(settings.alert.alert_frequency, 7);
        EXPECT_EQ(settings.misc.personal_memory_size, 21);
    }
    EXPECT_EQ(decoded_default(Type0, "581: FF FF FF").receiver.frequency_text, "999.9999");
    EXPECT_EQ(decoded_default(Type0, "272: 7F 7F").address_table[1].topic_count, 86);
}

}  // namespace
}  // namespace tq83rd
