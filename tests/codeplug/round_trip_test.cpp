#include <random>

#include "codec_support.h"
#include "codeplug/address_rules.h"
#include "codeplug/byte_map.h"
#include "codeplug/frequency.h"
#include "codeplug/topic_budget.h"
#include "codeplug/topic_pool.h"

namespace tq83rd {
namespace {

using enum PagerType;

// Makes configurations such as the edit screens could.
class Generator {
public:
    explicit Generator(unsigned seed) : engine_(seed) {}

    Settings configuration(PagerType type) {
        Settings settings = decoded_default(type, "", character_rom(type));
        settings.firmware = static_cast<Firmware>(number(0, 5));
        const auto randomise = [this](auto& group, const auto& fields) {
            for (const auto& field : fields) {
                const int value =
                    number(0, field.codes ? field.codes->size() - 1 : field.place.mask);
                std::visit([&](auto setting) { set(group.*setting, value); }, field.setting);
            }
        };
        byte_map::visit_common_fields(settings, randomise);
        byte_map::visit_market_fields(settings, randomise);
        settings.more_features.quick_scroll_list = std::to_string(number(0, 31));
        fill_texts(settings);
        fill_receiver(settings.receiver);
        for (int index = 0; index < ADDRESS_COUNT; ++index) fill_address(settings, index);
        update_topics_flag(settings);
        return settings;
    }

    CodeplugImage noise() {
        CodeplugImage image;
        for (std::uint8_t& byte : image) byte = static_cast<std::uint8_t>(engine_());
        return image;
    }

    // Every kind of ROM on every type, though types '1' and '6' are made with the European one.
    CgromKind character_rom(PagerType) {
        constexpr CgromKind KINDS[] = {CgromKind::Standard,   CgromKind::Traditional,
                                       CgromKind::Simplified, CgromKind::Thai,
                                       CgromKind::European,   CgromKind::Unsupported};
        return KINDS[number(0, std::size(KINDS) - 1)];
    }

private:
    static void set(bool& setting, int value) { setting = value != 0; }
    static void set(int& setting, int value) { setting = value; }
    static void set(std::string& setting, int value) { setting = std::to_string(value); }

    int number(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool chance() { return number(0, 1) == 1; }
    YesNo yes_no() { return chance() ? YesNo::Yes : YesNo::No; }

    std::string text(int length) {
        std::string digits;
        while (length-- > 0) digits += format_hex(engine_(), 1);
        return digits;
    }

    void fill_texts(Settings& settings) {
        const PagerType type = settings.pager_type;
        settings.security.download_password = text(number(0, 10));
        settings.security.individual_ota_password = text(number(0, 10));
        settings.security.group_ota_password = text(number(0, 10));
        settings.security.download_password_enabled = chance();
        settings.misc.inventory_number = text(number(0, 10));
        settings.more_features.graphic_start_address = text(8);
        settings.features.canned_start_address = text(4);
        settings.features.canned_end_address = text(4);
        // Types '1' and '6' store no canned range, so theirs is never set.
        settings.features.regular_canned_messages = !is_international(type) && chance();
        settings.alert.pleasing_alert_custom = chance();
        settings.alert.pleasing_alert_notes.at(number(0, 15)) = 0x21;
        settings.alert.reacquire_minutes = std::to_string(number(0, 63));
        settings.alert.reacquire_seconds = std::to_string(15 * number(0, 3));

        PromptSettings& prompts = settings.prompts;
        // The set that the ROM holds, as the transfer chooses it.
        const int rom = static_cast<int>(settings.cgrom_kind);
        if (!is_international(type)) prompts.charset_choice = rom <= CHARSET_THAI ? rom : 0;
        prompts.greeting_text = prompts.custom_prompt_text = text(number(0, 20));
        prompts.power_up_prompt = number(0, prompt_codes(type).size() - 1);
        for (int& charset : prompts.message_charsets) {
            charset = number(0, language_codes(type).size() - 1);
        }
    }

    void fill_receiver(ReceiverSettings& receiver) {
        const bool synthesized = chance();
        receiver.receiver_type = synthesized ? ReceiverType::Synthesized : ReceiverType::Crystal;
        receiver.frequency_text = format_frequency(synthesized ? 9290000 + 125 * number(0, 240)
                                                               : 1520000 + 50 * number(0, 4400));
        receiver.reference_clock_code = number(0, 2);
    }

    void fill_address(Settings& settings, int index) {
        reset_address_record(settings, index);
        const bool follows_long =
            index % 2 == 1 &&
            classify_record(settings.address_table, index - 1) == AddressClass::Long;
        if (follows_long || (index > 0 && number(0, 3) == 0)) return;

        AddressRecord& record = settings.address_table.at(index);
        record.decimal_address = index % 2 == 0 && chance()
                                     ? format_decimal(number(2101249, 999999999), 9)
                                     : format_decimal(number(1, 1933312), 7);
        record.frame = format_decimal(number(0, 127), 3);
        record.battery_cycle = std::to_string(number(0, 7));
        record.message_type = number(0, 1);
        record.maildrop = chance();
        record.address_type = chance() ? AddressType::Group : AddressType::Individual;
        record.alpha_format = chance() ? AlphaFormat::Ideo : AlphaFormat::Ascii;
        record.charset_slot = number(0, 3);
        record.priority = yes_no();
        record.history = yes_no();
        record.alpha_ota = yes_no();
        record.scramble_keys = text(6);
        record.line_width = chance() ? 15 : 20;
        if (chance()) fill_topics(settings, index);
    }

    void fill_topics(Settings& settings, int index) {
        const PagerType type = settings.pager_type;
        AddressRecord& record = settings.address_table.at(index);
        if (type != Type5 && chance()) {
            if (type != Type0) record.topics_mode = TOPICS_SELECT;
            record.topics_enabled = type == Type6;
            for (int count = number(1, 40); count > 0; --count) {
                // A full pool refuses the topic, which is a case worth reaching.
                static_cast<void>(store_topic(settings, index, TOPIC_POOL_SIZE, number(1, 400)));
            }
        } else if (has_large_image(type)) {
            record.topics_mode = type == Type6 ? TOPICS_RANGE : TOPICS_NONE;
            record.topic_blocks = number(1, 200);
        } else if (type == Type1) {
            record.topics_mode = TOPICS_ALL;
        } else {
            record.topic_count = ALL_TOPICS;
        }
    }

    std::mt19937 engine_;
};

void expect_same_addresses(const Settings& sent, const Settings& read) {
    for (int index = 0; index < ADDRESS_COUNT; ++index) {
        const AddressRecord& before = sent.address_table.at(index);
        const AddressRecord& after = read.address_table.at(index);
        EXPECT_EQ(after.decimal_address, before.decimal_address);
        EXPECT_EQ(after.frame, before.frame);
        EXPECT_EQ(after.scramble_keys, before.scramble_keys);
        EXPECT_EQ(after.topic_blocks, before.topic_blocks);
        EXPECT_EQ(load_topic_list(read, index), load_topic_list(sent, index));
    }
}

TEST(RoundTrip, RandomConfigurationsComeBackAndEncodeAlike) {
    Generator generator(1);
    for (const PagerType type : ALL_PAGER_TYPES) {
        for (int round = 0; round < 150 && !HasFailure(); ++round) {
            SCOPED_TRACE(std::string(1, static_cast<char>(type)) + " " + std::to_string(round));
            Settings sent = generator.configuration(type);
            encode_codeplug(sent, EncodeFor::Pager);
            Settings read = decoded(type, sent.codeplug_image, sent.cgrom_kind);
            read.firmware = sent.firmware;

            EXPECT_EQ(changes(sent.codeplug_image, encoded(sent)), "");
            EXPECT_EQ(changes(sent.codeplug_image, encoded(read)), "");
            EXPECT_EQ(read.security, sent.security);
            EXPECT_EQ(read.misc, sent.misc);
            EXPECT_EQ(read.receiver, sent.receiver);
            EXPECT_EQ(read.tuning, sent.tuning);
            expect_same_addresses(sent, read);
        }
    }
}

// Catches two rows of the byte map that overlap, and a step of the encoder that undoes a row.
TEST(RoundTrip, FlippingOneOptionChangesOnlyItsOwnBits) {
    Generator generator(2);
    for (const PagerType type : ALL_PAGER_TYPES) {
        // With this ROM and firmware no option is forced, and none selects a patch.
        Settings base = generator.configuration(type);
        base.cgrom_kind = CgromKind::Thai;
        base.firmware = Firmware::Other;
        base.features.regular_canned_messages = false;
        encode_codeplug(base, EncodeFor::Pager);

        const auto flip_each = [&](const auto&, const auto& fields) {
            for (const auto& field : fields) {
                const byte_map::Bits& place = field.place;
                // The receiver IC also selects constants, and types '1' and '6' lack these options.
                const bool absent = is_international(type) && place.offset == 57 && place.shift < 5;
                if (place.offset == 52 || absent) continue;

                CodeplugImage flipped = base.codeplug_image;
                const int old = place.read(flipped);
                place.write(flipped, !field.codes
                                         ? old / 2 + (old == 0)
                                         : field.codes->to_code(!field.codes->to_choice(old)));
                Settings changed = decoded(type, flipped, base.cgrom_kind);
                changed.codeplug_image = base.codeplug_image;
                EXPECT_EQ(changes(flipped, encoded(changed)), "") << "byte " << place.offset;
            }
        };
        byte_map::visit_common_fields(base, flip_each);
        if (has_large_image(type)) byte_map::visit_market_fields(base, flip_each);
    }
}

TEST(RoundTrip, EveryChannelOfEveryBandSurvives) {
    Settings settings = decoded_default(Type0);
    int crystal_channels = 0;
    const FrequencyRange bands[] = {
        {1520000, 1740000}, {2750000, 2850000}, {3190000, 3310000}, {9290000, 9320000}};
    for (const FrequencyRange& band : bands) {
        const bool synthesized = band.low > 9000000;
        for (Frequency channel = band.low; channel <= band.high; channel += 25) {
            if (check_frequency_raster(channel) != MessageCode::None) continue;
            if (synthesized && validate_frequency(channel) != MessageCode::None) continue;
            crystal_channels += !synthesized;

            const std::string text = format_frequency(channel);
            settings.receiver = {synthesized ? ReceiverType::Synthesized : ReceiverType::Crystal, 1,
                                 text};
            encode_codeplug(settings, EncodeFor::Pager);
            ASSERT_EQ(decode_codeplug(settings), DecodeResult::Complete);
            ASSERT_EQ(settings.receiver.frequency_text, text);
        }
    }
    EXPECT_EQ(crystal_channels, 6164);
}

TEST(RoundTrip, AnyImageDecodesWithinBoundsAndEncodesAgain) {
    Generator generator(3);
    for (const PagerType type : ALL_PAGER_TYPES) {
        for (int round = 0; round < 300 && !HasFailure(); ++round) {
            Settings settings{.pager_type = type,
                              .cgrom_kind = generator.character_rom(type),
                              .firmware = assumed_firmware(type),
                              .codeplug_image = generator.noise()};
            static_cast<void>(decode_codeplug(settings));
            EXPECT_GE(free_topic_bytes(settings), 0);
            EXPECT_EQ(settings.receiver.frequency_text.size(), 8U);
            EXPECT_LE(settings.prompts.greeting_text.size(), 20U);
            EXPECT_LE(settings.prompts.custom_prompt_text.size(), 20U);

            encode_codeplug(settings, EncodeFor::Archive);
            EXPECT_EQ(changes(settings.codeplug_image, encoded(settings, EncodeFor::Archive)), "");
        }
    }
}

}  // namespace
}  // namespace tq83rd
