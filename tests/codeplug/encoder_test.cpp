#include "codeplug/encoder.h"

#include <functional>

#include "codec_support.h"
#include "codeplug/topic_pool.h"

namespace tq83rd {
namespace {

using enum PagerType;

const std::string TYPE0_SHORT_PATCH =
    "586: 01; 588: F6 0D 32 C4 02 26 07 F6 0D 00 C4 08 27 06 CC 82 42 BD A7 C1 39;";
const std::string TYPE0_LONG_PATCH =
    "50: 0A; 586: 01; 588: 0F 12 96 08 1A D6 9B C1 33 22 14 D7 8A 0E BD 0E A1 F6 05 5B BD 6F 0C 12"
    " 96 08 04 C6 FF D7 9B 0E 7E 0E B2; 417: CE 00 91 3C D6 8A 37 C6 02 BD E1 17 C6 07 7E 83 5B DE"
    " DE 8C 82 34 26 3A CE 81 BD BC 05 6E 27 32 FF 05 6E BD 75 6E BD 74 BE BD 75 24 FC 0D F9 26 05"
    " FC 0D FB 27 05 C6 01 7E 5A 86 CE 00 01 3C CE 00 27 3C CE 58 1E 3C CE 00 02 3C BD 82 7C 38 38"
    " 38 38 39;";
const std::string TYPE1_PATCH =
    "502: 01; 456: 26 26 BD 8D 61 DE 94 E6 00 4F C4 0F C3 0F 2C 8F 1F 00 80 14 BD 8D 61 BD 8D 61 BD"
    " 8D 61 BD 8D 61 DE 94 E6 00 CA 10 E7 00 38 DF 94 39; 588: D6 C7 C1 05 26 16 F6 04 DA C1 18 24"
    " 0F 86 11 3D C3 05 A5 DE 94 3C 8F EE 09 7E 0E C8 39;";
const std::string TYPE5_PATCH =
    "588: 7E 0E C0 7E 0E 5A; 448: CE 00 28 3C CE 5F C0 3C D6 D5 C4 40 26 0E CC 07 C0 BD EB F8 CE 00"
    " D5 1C 00 40 20 12 D6 81 D1 51 27 0A D7 51 CC 07 C0 BD EC 7B 20 02 38 38 BD 0E 20 39; 288: DE"
    " DE 8C D6 CA 27 05 8C D6 D1 26 2C D6 8A CE 03 34 3A 1F 00 40 22 1D 00 40 CE 03 6E 3A 3A EC 00"
    " 05 05 C3 20 02 37 36 BD EB 17 38 C4 F7 37 8F BD EA 4F 14 D5 04 BD B2 17 39; 346: 86 71 91 2F"
    " 27 1C 0F 15 2E 40 C6 9D 5A 26 FD C6 1C D7 2E 97 2F 14 2E 80 86 27 4A 26 FD C6 CE D7 2E 0E "
    "39;";
const std::string TYPE6_PATCH = "501: 01; 588: F6 07 E7 C4 1A 27 03 14 D6 80 39;";

TEST(Encoder, GivesEachTypeAndFirmwareItsWholeImage) {
    const std::string plain = "51: 60; 500: 34; 572: 00 00;";
    const std::string international =
        "51: 66; 500: 34; 572: 00 00; 238: 20 20 20 20 20 20 20 20 20 20 20;"
        "646: 02; 667: 08; 765: 44;";
    const std::string type6 = international + "7: 31; 768: 1C;";
    struct Case {
        PagerType type;
        Firmware firmware;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {Type0, Firmware::Other, "588: AA; 622: AA AA", plain + "623: AA"},
        {Type0, Firmware::R0101, "609: AA", plain + TYPE0_SHORT_PATCH + "609: AA"},
        {Type0, Firmware::R0101, "54: 5F", plain + TYPE0_LONG_PATCH + "54: 5F"},
        {Type1, Firmware::R0300, "", international + TYPE1_PATCH + "55: 17"},
        {Type5, Firmware::Other, "501: 01 01 01; 586: 04 3A", plain + TYPE5_PATCH},
        {Type5, Firmware::R0200, "", plain + TYPE5_PATCH + "501: 01; 586: 04"},
        {Type6, Firmware::Other, "503: AA; 587: 3A", type6 + "503: AA; 587: 3A"},
        {Type6, Firmware::R0401, "", type6 + TYPE6_PATCH},
        {Type6, Firmware::R0402, "", type6 + TYPE6_PATCH},
    };
    for (const Case& c : cases) {
        Settings settings = decoded_default(c.type, c.before);
        settings.firmware = c.firmware;
        EXPECT_EQ(changes(edited(read_default_codeplug(c.type), c.after), encoded(settings)), "")
            << "case " << &c - cases;
    }
}

TEST(Encoder, WorkedExamplesHoldOnEveryType) {
    for (const PagerType type : ALL_PAGER_TYPES) {
        Settings settings = decoded_default(type);
        settings.security.ota_programming = true;
        settings.security.download_password_enabled = true;
        settings.tuning.clock_second_adjust = 11;  // "-3"
        settings.receiver.frequency_text = "152.5800";
        AddressTable& table = settings.address_table;
        table[0].decimal_address = "002101249";
        table[0].scramble_keys = "xxxxxx";
        table[2].decimal_address = "0000001";
        table[3].decimal_address.clear();
        table[4].decimal_address = "2029604";
        table[4].battery_cycle = "3";
        const CodeplugImage image = encoded(settings);

        SCOPED_TRACE(std::string(1, static_cast<char>(type)));
        EXPECT_EQ(hex_at(image, 0), "00");
        EXPECT_EQ(hex_at(image, 38), "03");
        EXPECT_EQ(hex_at(image, 500), "34");
        EXPECT_EQ(hex_at(image, 504, 3), "00 00 00");
        EXPECT_EQ(hex_at(image, 578), "FD");
        EXPECT_EQ(hex_at(image, 581, 3), "17 48 28");
        EXPECT_EQ(image[679] & 7, 7);
        EXPECT_EQ(hex_at(image, 717, 15), "01 00 C0 FE FF DF 01 80 80 00 00 00 24 78 9F");
        if (has_large_image(type)) {
            const auto fill = static_cast<std::ptrdiff_t>(type == Type6 ? 994 : 943);
            EXPECT_NE(image[fill - 1], 0xFF);
            EXPECT_TRUE(std::all_of(image.begin() + fill, image.end(),
                                    [](std::uint8_t byte) { return byte == 0xFF; }));
        }

        const AddressTable read = decoded(type, image).address_table;
        EXPECT_EQ(read[0].decimal_address, "002101249");
        EXPECT_EQ(read[2].decimal_address, "0000001");
        EXPECT_EQ(read[4].battery_cycle, "7");
    }
}

struct Change {
    PagerType type;
    std::function<void(Settings&)> edit;
    std::string bytes;  // all that differ from the encoded defaults
};

void expect_changes(std::initializer_list<Change> cases, CgromKind rom = CgromKind::Standard) {
    for (const Change& c : cases) {
        Settings settings = decoded_default(c.type, "", rom);
        const CodeplugImage before = encoded(settings);
        c.edit(settings);
        EXPECT_EQ(changes(before, encoded(settings)), c.bytes);
    }
}

TEST(Encoder, StoresOptionsInTheirOwnBytes) {
    expect_changes({
        {Type0, [](auto& s) { s.security.ota_programming = true; }, "0: 00"},
        {Type0, [](auto& s) { s.security.download_password_enabled = true; }, "38: 03"},
        {Type0, [](auto& s) { s.security.download_password = "A"; }, "18: 35"},
        {Type0, [](auto& s) { s.misc.inventory_number = "12345678"; }, "48: 20 20"},
        {Type0, [](auto& s) { s.misc.pager_serial_number = "OTHER"; }, ""},
        {Type0, [](auto& s) { s.misc.operating_mode = OPERATING_MODE_DEAF; }, "54: DD"},
        {Type0, [](auto& s) { s.alert.disable_all_alerts = true; }, "54: DB"},
        {Type0, [](auto& s) { s.alert.reminder_interval = 6; }, "61: 71"},
        {Type0, [](auto& s) { s.features.hex_error_threshold = 2; }, "579: F8"},
        {Type0, [](auto& s) { s.alert.reacquire_seconds = "45"; }, "708: A3"},
        {Type0, [](auto& s) { s.alert.pleasing_alert_notes[2] = 1; }, ""},
        {Type0, [](auto& s) { s.tuning.clock_second_adjust = 11; }, "578: FD"},
        {Type0, [](auto& s) { s.receiver.reference_clock_code = 2; }, "59: 06"},
        {Type5, [](auto& s) { s.receiver.reference_clock_code = 2; }, ""},
        {Type0, [](auto& s) { s.market.price_alert = true; }, ""},
        {Type5, [](auto& s) { s.market.first_close_hour = 12; }, "779: 0C"},
        {Type5, [](auto& s) { s.market.price_alert_icon = 1; }, "767: F9"},
        {Type1, [](auto& s) { s.features.power_up_prompt_scroll = true; }, ""},
    });
}

TEST(Encoder, StoresTheReceiver) {
    const auto synthesized = [](Settings& s) {
        s.receiver = {ReceiverType::Synthesized, 1, "929.8825"};
    };
    expect_changes({
        {Type0, [](auto& s) { s.receiver.frequency_text = "152.0150"; }, "582: 32 16"},
        {Type0, [](auto& s) { s.receiver.receiver_ic_type = 1; },
         "52: 09; 646: 02; 667: 08; 765: 44"},
        // An IC of another kind sets the flag; a crystal receiver keeps its code for it.
        {Type0, [](auto& s) { s.receiver.receiver_ic_type = 2; }, "52: 09"},
        {Type0,
         [](auto& s) {
             s.receiver = {ReceiverType::Synthesized, 2, "929.8825"};
         },
         "38: 04; 52: 09; 581: 8D E3 89; 646: 02 E4 64 02 03; 652: 2B 48 19; 659: 27 27 F5; "
         "667: 8C; 672: 19; 765: 4C"},
        {Type0, synthesized,
         "38: 04; 52: 09; 581: 8D E3 89; 646: 02 E4 64 02 03; 652: 2B 48 19; 659: 27 27 F5; "
         "667: 8C; 672: 19; 765: 4C"},
        // 900 kHz from a harmonic of the best clock is a spur of this IC, so the next best is used.
        {Type5, [](auto& s) { s.receiver.receiver_ic_type = 1; },
         "52: 09; 347: 73; 646: 02; 667: 08; 765: 44; 768: 1C"},
    });
}

TEST(Encoder, StoresPromptsAndLanguages) {
    expect_changes({
        {Type0, [](auto& s) { s.prompts.greeting_text = "HI"; }, "221: 02; 229: 48 49 00"},
        {Type1, [](auto& s) { s.prompts.custom_prompt_text = "  QUARNE "; },
         "221: 06; 235: 00 20 20"},
        {Type1, [](auto& s) { s.prompts.power_up_prompt = 11; }, "50: 2C; 572: 01"},
        {Type1, [](auto& s) { s.prompts.message_charsets[3] = 1; }, "555: 1B"},
        {Type6, [](auto& s) { s.prompts.power_up_prompt = 10; }, "50: 6C; 572: 0B 90"},
        {Type6, [](auto& s) { s.prompts.message_charsets[2] = 1; }, "554: 04; 573: 04"},
        {Type6, [](auto& s) { s.prompts.message_charsets[0] = 11; }, "552: 0B; 573: C1"},
        {Type6, [](auto& s) { s.prompts.message_charsets[0] = 14; }, "552: 01; 573: 40"},
        {Type6, [](auto& s) { s.more_features.graphic_start_address = "0000A000"; }, ""},
        {Type6, [](auto& s) { s.more_features.graphic_start_address = "00000000"; }, "250: 00"},
    });
}

TEST(Encoder, FollowsTheCharacterRom) {
    Settings settings = decoded_default(Type0, "56: D3; 57: 78; 552: 33 21 3F 7E");
    settings.more_features.graphic_start_address = "1234ABCD";
    settings.address_table[0].alpha_format = AlphaFormat::Thai;
    const CodeplugImage standard = encoded(settings);
    EXPECT_EQ(hex_at(standard, 56, 2), "D2 60");

    const std::pair<CgromKind, std::string> cases[] = {
        {CgromKind::Traditional, "51: 61; 57: 78; 552: 33 21 3F 7E; 572: 0F 0E"},
        {CgromKind::Simplified, "51: 61; 57: 78; 251: 41 C0; 552: 33 21 3F 7E; 572: 0F 0E"},
        {CgromKind::Thai, "51: 62; 56: D3 78; 249: 12 34 AB CD; 572: 0F 0F 10; 675: 4C"},
        {CgromKind::European, "57: 78"},
        {CgromKind::Unsupported, "57: 78; 572: 0F 0E"},
    };
    for (const auto& [kind, bytes] : cases) {
        settings.cgrom_kind = kind;
        EXPECT_EQ(changes(standard, encoded(settings)), bytes);
    }
    expect_changes({{Type5, [](auto& s) { s.prompts.charset_choice = 3; }, "50: 0C; 57: 62"}},
                   CgromKind::Thai);
}

TEST(Encoder, LongestGreetingLeavesTheNextByteAlone) {
    Settings settings = decoded_default(Type5, "249: 12");
    settings.prompts.greeting_text = std::string(20, 'A');
    const CodeplugImage image = encoded(settings);
    EXPECT_EQ(hex_at(image, 221), "14");
    EXPECT_EQ(hex_at(image, 248, 2), "41 12");
}

TEST(Encoder, StoresAddresses) {
    const auto address = [](std::size_t index, const char* text) {
        return [=](Settings& s) { s.address_table[index].decimal_address = text; };
    };
    const auto sixteenth = [](Settings& s) {
        s.address_table[15] = {.decimal_address = "1933312",
                               .frame = "127",
                               .battery_cycle = "3",
                               .message_type = MESSAGE_TYPE_PERSONAL,
                               .address_type = AddressType::Group,
                               .alpha_format = AlphaFormat::Ideo,
                               .priority = YesNo::No,
                               .history = YesNo::Yes,
                               .alpha_ota = YesNo::Yes,
                               .scramble_keys = "0A1b2C",
                               .line_width = 14,
                               .topic_blocks = 5};
    };
    expect_changes({
        {Type0, address(0, "0000001"), "717: 01 80 80"},
        {Type0, address(0, "002101249"), "717: 01 00 C0 FE FF DF"},
        {Type0, address(0, "1933313"), ""},
        {Type0, address(0, ""), ""},
        {Type0, address(0, "2029600"), "675: 0F; 717: 20 78 9F"},
        {Type0, address(4, "2029604"), "679: 1F; 695: 11; 729: 24 78 9F"},
        {Type6, address(2, ""), "677: 2F; 723: 00 00 00"},
        {Type5, sixteenth,
         "268: 80; 287: 05; 549: 0A 1B 2C; 571: 0E; 576: 80; 690: 53; 706: 7F; 764: 9E"},
    });
}

TEST(Encoder, StoresTopicsByType) {
    const auto list = [](Settings& s) {
        s.address_table[0].topics_mode = s.pager_type == Type0 ? TOPICS_NONE : TOPICS_SELECT;
        s.address_table[0].topics_enabled = s.any_address_topics_enabled = s.pager_type == Type6;
        ASSERT_EQ(store_topic(s, 0, 0, 5), MessageCode::None);
        ASSERT_EQ(store_topic(s, 0, 1, 128), MessageCode::None);
    };
    expect_changes({
        {Type0, list, "272: 03; 288: 05 81 00"},
        {Type1, list, "272: 03; 288: 05 81 00"},
        {Type6, list, "59: 06; 272: 03; 288: 05 81 00; 556: 54"},
        {Type0, [](auto& s) { s.address_table[1].topic_count = ALL_TOPICS; }, "273: 80"},
        {Type1, [](auto& s) { s.address_table[1].topics_mode = TOPICS_ALL; }, "273: 80"},
        {Type6, [](auto& s) { s.address_table[1].topic_blocks = 2; }, "273: 02"},
    });
}

TEST(Encoder, TopicsModeNotSetIsNoneAndShiftsNoLaterList) {
    for (const PagerType type : {Type1, Type6}) {
        Settings settings = decoded_default(type, "272: 00 02 02; 288: 0A 14; 557: D4 D4");
        settings.address_table[1].topics_mode = TOPICS_NOT_SET;
        const CodeplugImage image = encoded(settings);
        EXPECT_EQ(hex_at(image, 272, 3), "00 00 02");
        EXPECT_EQ(hex_at(image, 288, 2), "14 7F");
    }
    // With that list gone no address has one, and the pager must not be told otherwise.
    Settings type6 = decoded_default(Type6, "272: 00 02; 288: 0A; 557: D4");
    type6.address_table[1].topics_mode = TOPICS_NOT_SET;
    EXPECT_EQ(hex_at(encoded(type6), 59), "04");
}

TEST(Encoder, BlankPagerGetsTheDefaultImageItsIdentityAndItsTopics) {
    Settings settings = decoded_default(Type1, "1: FF; 66: AA; 272: 02 80; 288: 0A");
    settings.pager_unprogrammed = true;
    settings.misc.pager_serial_number = "AB1";
    encode_codeplug(settings, EncodeFor::Pager);

    const CodeplugImage& image = settings.codeplug_image;
    EXPECT_EQ(changes(encoded(decoded_default(Type1)), image), "28: 41 42 31; 272: 02 80; 288: 0A");
    EXPECT_EQ(settings.address_table[1].topics_mode, TOPICS_ALL);
    for (const AddressRecord& record : settings.address_table) EXPECT_TRUE(record.changed);
}

TEST(Encoder, NeverWritesAPatchOverTopics) {
    // 126 topics, and three or four more for the second address.
    Settings settings = decoded_default(Type0, "54: 5F; 272: 7F 04; 416: 01 02; 588: 0F 12");
    settings.firmware = Firmware::R0101;
    settings.topic_pool.capacity = TOPIC_POOL_SIZE_PATCHED;
    EXPECT_FALSE(topics_displace_controller_patch(settings));
    EXPECT_EQ(hex_at(encoded(settings), 416, 2), "01 CE");

    ++settings.address_table[1].topic_count;
    EXPECT_TRUE(topics_displace_controller_patch(settings));
    const CodeplugImage image = encoded(settings, EncodeFor::Archive);
    EXPECT_EQ(hex_at(image, 416, 2), "01 02");
    EXPECT_EQ(hex_at(image, 50), "08");
    EXPECT_EQ(hex_at(image, 586, 4), "00 25 00 00");
}

TEST(Encoder, ReloadOfPresetBytesOutlastsASaveButNotAPagerOrADecode) {
    const CodeplugImage tuned =
        edited(read_default_codeplug(Type6), "66: AA; 253: AA; 575: AA; 674: AA; 710: AA");
    Settings settings = decoded(Type6, tuned);
    settings.reload_preset_bytes = true;
    encode_codeplug(settings, EncodeFor::Archive);

    Settings retrieved = settings;
    EXPECT_EQ(decode_codeplug(retrieved), DecodeResult::Complete);
    EXPECT_FALSE(retrieved.reload_preset_bytes);

    settings.codeplug_image = tuned;
    encode_codeplug(settings, EncodeFor::Pager);
    EXPECT_EQ(changes(encoded(decoded_default(Type6)), settings.codeplug_image), "253: AA");
    EXPECT_FALSE(settings.reload_preset_bytes);
}

TEST(Encoder, ReadKeyOptionIsStoredButNotGivenToR0200) {
    Settings settings = decoded_default(Type5, "55: DF");
    EXPECT_EQ(hex_at(encoded(settings), 55), "DF");
    settings.firmware = Firmware::R0200;
    EXPECT_EQ(hex_at(encoded(settings, EncodeFor::Pager), 55), "D7");
    EXPECT_EQ(hex_at(encoded(settings, EncodeFor::Archive), 55), "DF");
}

TEST(Encoder, LeavesTheSettingsAsThePagerGetsThem) {
    Settings settings = decoded_default(Type6);
    settings.security.download_password = "AB";
    settings.features.ideo_numeric_canned = IDEO_CANNED_EXTENDED;
    settings.address_table[0].scramble_keys = "xxxxxx";
    settings.address_table[0].frame = "099";
    settings.address_table[0].history = YesNo::NotSet;
    settings.address_table[1].battery_cycle = "4";
    encode_codeplug(settings, EncodeFor::Pager);

    EXPECT_EQ(settings.security.download_password, "AB        ");
    EXPECT_EQ(settings.features.ideo_numeric_canned, IDEO_CANNED_NONE);
    EXPECT_EQ(settings.address_table[0].scramble_keys, "000000");
    EXPECT_EQ(settings.address_table[0].history, YesNo::No);
    EXPECT_EQ(settings.address_table[1].battery_cycle, "7");
    EXPECT_EQ(settings.address_table[1].frame, "099");
}

}  // namespace
}  // namespace tq83rd
