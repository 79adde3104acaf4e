/*
 * Writes the settings into the codeplug image, for a pager or for a stored file. It first changes
 * the settings themselves to what will really be stored, then prepares the bytes that no setting
 * owns, and then lets each encoding step overwrite its own places. The image is updated in place,
 * not built from nothing, so bytes that no step touches keep what the pager or file had there.
 * Later steps overrule earlier ones, which makes their order part of the result. The caller's
 * settings and image are both changed afterwards.
 */
#include "codeplug/encoder.h"

#include <algorithm>

#include "codeplug/address_rules.h"
#include "codeplug/byte_map.h"
#include "codeplug/codeword.h"
#include "codeplug/default_image.h"
#include "codeplug/frequency.h"
#include "codeplug/presets.h"
#include "codeplug/topic_budget.h"
#include "codeplug/topic_pool.h"
#include "common/revision.h"
#include "common/scrambler.h"
#include "common/text.h"

namespace tq83rd {
namespace {

using namespace byte_map;

// One byte at an offset counted from the start of the image.
struct FixedByte {
    std::size_t offset;
    std::uint8_t value;
};

// What the pager expects in every image, and in the image of a synthesized receiver.
constexpr FixedByte CONSTANT_BYTES[] = {{2, 0x29}, {3, 0x26}, {4, 0x29},
                                        {270, 1},  {271, 0},  {765, 0x40}};
// Written for a synthesized receiver alone; a crystal one leaves these offsets as it finds them.
constexpr FixedByte SYNTHESIZED_BYTES[] = {
    {648, 100}, {649, 2},   {650, 3},  {655, 0},   {656, 0},  {657, 0},   {658, 0},  {659, 39},
    {660, 39},  {661, 245}, {666, 30}, {671, 113}, {672, 25}, {714, 171}, {715, 18}, {716, 68},
};

// The carried bytes that a reset to defaults also resets in the pager.
constexpr Region PRESET_BYTES[] = {{52, 1},  {66, 1},         {575, 1},
                                   {580, 1}, bytes(586, 674), bytes(710, 716)};

constexpr std::string_view GRAPHIC_START_INTERNATIONAL = "00030000";
constexpr std::string_view GRAPHIC_START_TRADITIONAL = "00003E80";
constexpr std::string_view GRAPHIC_START_SIMPLIFIED = "000041C0";

// Language codes that a type '6' pager must be told about in advance.
constexpr int RIGHT_TO_LEFT_LANGUAGES[] = {4, 11};
// The languages that run from right to left, 4 and 11, are listed here too, so an address that
// uses one raises both flags in charset_summary.
constexpr int EIGHT_BIT_LANGUAGES[] = {1, 2, 4, 6, 7, 8, 9, 11};

constexpr int LAST_BATTERY_CYCLE = 7;

bool contains(std::span<const int> codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

void write_fixed(CodeplugImage& image, std::span<const FixedByte> fixed) {
    for (const auto& [offset, value] : fixed) image[offset] = value;
}

// Two digits a byte, from the left. A missing digit counts as 0.
void write_hex(CodeplugImage& image, Region place, std::string_view text) {
    // In a field of three bytes "12AB" becomes 12 AB 00. An empty text clears the field, which
    // callers use to store "none", and digits beyond the field are not read.
    const std::string digits = pad_with_spaces(text, 2 * place.size);
    for (std::size_t i = 0; i < place.size; ++i) {
        place.in(image)[i] = static_cast<std::uint8_t>(parse_hex_digit(digits[2 * i]) << 4 |
                                                       parse_hex_digit(digits[2 * i + 1]));
    }
}

int number_of(int value) {
    return value;
}

// Together with the overload above, this lets one visitor take its number from a bool, an int or a
// text.
int number_of(const std::string& text) {
    return parse_short(text);
}

// A one-bit option is set by any value but 0, as the pager reads it; only the bit it owns changes.
int stored_value(const CodeTable* codes, int bits_mask, int value) {
    // The inverted table is recognised by its address, and 0 gives 1 while anything else gives 0.
    // Without a table a setting of 2 gives 1, although its lowest bit alone would be 0.
    if (bits_mask == 1 && codes == &INVERTED) return value == 0 ? 1 : 0;
    if (bits_mask == 1 && codes == nullptr) return value != 0 ? 1 : 0;
    return codes ? codes->to_code(value) : value;
}

// The visitor that stores one table of the byte map.
auto field_writer(CodeplugImage& image) {
    // The counterpart of the decoder's field_reader, run over the same kind of tables. The image
    // is captured by reference and must outlive the visitor.
    return [&image](const auto& group, const auto& fields) {
        for (const auto& field : fields) {
            const int value = std::visit(
                [&group](auto setting) { return number_of(group.*setting); }, field.setting);
            field.place.write(image, stored_value(field.codes, field.place.mask, value));
        }
    };
}

// The pager finds a list by adding up the counts before it, so the pool may hold no list that the
// count bytes leave out.
void drop_undeclared_topics(Settings& settings, int index) {
    AddressRecord& record = settings.address_table[static_cast<std::size_t>(index)];
    // With no mode chosen, both sources of the type '6' count byte are cleared, so
    // topic_count_byte gives 0. This precedes the test below, which then finds the list
    // undeclared.
    if (settings.pager_type == PagerType::Type6 && record.topics_mode == TOPICS_NOT_SET) {
        record.topics_enabled = false;
        record.topic_blocks = 0;
    }
    // Type '6' declares a list by its enabled flag, type '1' by its mode. A type '1' address that
    // takes all topics therefore loses any list it still had.
    const bool declared = settings.pager_type == PagerType::Type6
                              ? record.topics_enabled
                              : record.topics_mode == TOPICS_SELECT;
    if (!declared) delete_all_topics(settings, index);
}

void normalise_addresses(Settings& settings) {
    for (int index = 0; index < ADDRESS_COUNT; ++index) {
        // Types '0' and '5' keep their lists untouched here.
        if (is_international(settings.pager_type)) drop_undeclared_topics(settings, index);

        AddressRecord& record = settings.address_table[static_cast<std::size_t>(index)];
        // Six letters x are no hex number, so they become zeros before write_hex has to parse
        // them.
        if (record.scramble_keys == "xxxxxx" || record.scramble_keys == "XXXXXX") {
            record.scramble_keys = "000000";
        }
        // The encoder sets these bits for Yes alone, so an unset choice is stored as No. Changing
        // the setting too keeps it equal to the image.
        if (record.history == YesNo::NotSet) record.history = YesNo::No;
        if (record.alpha_ota == YesNo::NotSet) record.alpha_ota = YesNo::No;
        // Whatever its record says, a placeholder has the longest cycle and address 1's frame.
        if (holds_placeholder(record)) {
            record.battery_cycle = std::to_string(LAST_BATTERY_CYCLE);
            record.frame = settings.address_table[0].frame;
        }
    }
}

// Brings the settings in line with what the pager will get.
void normalise(Settings& settings) {
    // The padding is done before encode_identity scrambles the passwords, so the spaces are
    // scrambled along with the text.
    for (const auto& field : PASSWORD_FIELDS) {
        std::string& password = settings.security.*field.setting;
        password = pad_with_spaces(password, field.place.size);
    }
    MiscSettings& misc = settings.misc;
    misc.pager_serial_number = pad_with_spaces(misc.pager_serial_number, SERIAL_NUMBER.size);
    misc.inventory_number = pad_with_spaces(misc.inventory_number, INVENTORY_NUMBER.size);

    // These two options depend on the character ROM: the first is kept for Thai alone, the second
    // is dropped for the standard ROM. They are reset in the settings before anything is written,
    // so the caller sees the change.
    if (settings.cgrom_kind != CgromKind::Thai) settings.features.ascii_default = 0;
    if (settings.cgrom_kind == CgromKind::Standard) {
        settings.features.ideo_numeric_canned = IDEO_CANNED_NONE;
    }
    // For these types the clock code is worked out anew from the frequency and receiver IC,
    // whatever was decoded or chosen. It must be settled before encode_receiver stores it and
    // apply_controller_patches relies on it. Other types keep the code they have.
    if (has_large_image(settings.pager_type)) {
        ReceiverSettings& receiver = settings.receiver;
        receiver.reference_clock_code =
            choose_reference_clock(parse_frequency(receiver.frequency_text), settings.pager_type,
                                   receiver.receiver_ic_type);
    }
    normalise_addresses(settings);
    // Dropping a list above may leave no address with one, and the pager is told whether any has.
    update_topics_flag(settings);
}

// Chooses what the bytes that no setting owns will hold.
void prepare_image(Settings& settings, EncodeFor destination) {
    CodeplugImage& image = settings.codeplug_image;
    // This replaces the whole image, so it has to precede every write below. The reference taken
    // above still holds, as it names the member and not its contents.
    if (settings.pager_unprogrammed) load_default_image(settings);
    // Takes the listed ranges from the default image and leaves the rest of the current image
    // alone. Encoding for a file keeps the request pending.
    if (settings.reload_preset_bytes) {
        const CodeplugImage defaults = read_default_codeplug(settings.pager_type);
        for (const Region& place : PRESET_BYTES) place.write(image, place.in(defaults));
        // The reload is meant for the next pager, whose own image will replace this one.
        if (destination == EncodeFor::Pager) settings.reload_preset_bytes = false;
    }
    // Comes after the defaults and presets, so that neither can bring other values back, and
    // before the encoding steps, whose own writes stand.
    for (const std::size_t offset : CLEARED_BYTES) image[offset] = 0;
    write_fixed(image, CONSTANT_BYTES);
}

// Types '0' and '5' share a family code, so the type character is what tells them apart.
std::string_view family_code(PagerType type) {
    if (type == PagerType::Type6) return "WJ1";
    return type == PagerType::Type1 ? "WJ0" : "QD0";
}

void encode_identity(const Settings& settings, CodeplugImage& image) {
    // A pager is given its serial number once, for life. Its type goes in every time: a write
    // that broke off leaves 0xFF there, and a stored file is known by it.
    TYPE_CHARACTER.write(image, static_cast<int>(settings.pager_type));
    if (settings.pager_unprogrammed) SERIAL_NUMBER.write(image, settings.misc.pager_serial_number);
    FAMILY_CODE.write(image, family_code(settings.pager_type));
    INVENTORY_NUMBER.write(image, settings.misc.inventory_number);
    // The decoder shows these two as the version stored in the pager.
    VERSION_MAJOR.write(image, PROGRAM_VERSION_MAJOR);
    VERSION_MINOR.write(image, PROGRAM_VERSION_MINOR);

    // The passwords have already been padded to their field by normalise.
    for (const auto& field : PASSWORD_FIELDS) {
        field.place.write(image, scramble_text(settings.security.*field.setting));
    }
    DOWNLOAD_PASSWORD_LEVEL.write(image, settings.security.download_password_enabled ? 3 : 0);
}

void encode_alerts(const AlertSettings& alert, CodeplugImage& image) {
    // When the alert is not custom, the image gets default notes while the notes in the settings
    // stay. The decoder takes a field of default notes as not custom, so the flag survives a round
    // trip.
    if (alert.pleasing_alert_custom) {
        PLEASING_ALERT_NOTES.write(image, alert.pleasing_alert_notes);
    } else {
        std::ranges::fill(PLEASING_ALERT_NOTES.in(image), DEFAULT_ALERT_NOTE);
    }
    // "1" and "30" make 90 seconds. The division drops a remainder smaller than one unit, so a
    // time between two units is rounded down.
    const int seconds =
        60 * parse_short(alert.reacquire_minutes) + parse_short(alert.reacquire_seconds);
    REACQUIRE_TIME.write(image, seconds / REACQUIRE_UNIT_SECONDS);
}

// A text shorter than the field ends in a zero byte.
void write_greeting(CodeplugImage& image, const std::string& text) {
    // The size leaves out the closing zero: "HELLO" stores 5 and writes six bytes. A text that
    // fills the field has no room for the zero, and the size alone marks its end.
    GREETING_SIZE.write(image, static_cast<int>(std::min(text.size(), GREETING.size)));
    GREETING.write(image, text + '\0');
}

// Tells a type '6' pager which of its texts run from right to left or need all eight bits.
int charset_summary(const Settings& settings) {
    constexpr int MENUS_RIGHT_TO_LEFT = 0x10;
    constexpr int ANY_EIGHT_BIT = 0x40;
    constexpr int ANY_RIGHT_TO_LEFT = 0x80;
    // Settings hold a choice, while the lists above hold pager codes, so the choice is translated
    // before it is looked up.
    const auto language_of = [&settings](int slot) {
        return LANGUAGE6_CODES.to_code(
            settings.prompts.message_charsets[static_cast<std::size_t>(slot)]);
    };

    int summary = 0;
    // Each slot has a bit of its own, in use or not. Slots 0 to 3 give 0x01 to 0x08; a slot 4
    // would collide with MENUS_RIGHT_TO_LEFT.
    for (int slot = 0; slot < MESSAGE_CHARSET_COUNT; ++slot) {
        if (contains(RIGHT_TO_LEFT_LANGUAGES, language_of(slot))) summary |= 1 << slot;
    }
    for (const AddressRecord& record : settings.address_table) {
        // The two general flags follow the addresses in use, not the slots. If one such address
        // uses slot 1 and that slot holds language 4, the summary is 0x02, 0x80 and 0x40 together,
        // or 0xC2.
        if (!is_in_use(record)) continue;
        const int language = language_of(record.charset_slot);
        if (contains(RIGHT_TO_LEFT_LANGUAGES, language)) summary |= ANY_RIGHT_TO_LEFT;
        if (contains(EIGHT_BIT_LANGUAGES, language)) summary |= ANY_EIGHT_BIT;
    }
    // Menus from right to left also raise the general flag, even when no address needs it, which
    // turns 0xC2 into 0xD2. They do not raise the eight-bit flag.
    if (contains(RIGHT_TO_LEFT_LANGUAGES,
                 prompt_language_code(PagerType::Type6, settings.prompts.power_up_prompt))) {
        summary |= MENUS_RIGHT_TO_LEFT | ANY_RIGHT_TO_LEFT;
    }
    return summary;
}

// Types '1' and '6'.
void encode_prompt_and_languages(const Settings& settings, CodeplugImage& image) {
    const PagerType type = settings.pager_type;
    const PromptSettings& prompts = settings.prompts;
    PROMPT_CODE.write(image, prompt_codes(type).to_code(prompts.power_up_prompt));
    CGROM_CODE.write(image, 6);
    CGROM_OPTIONS.write(image, 0);

    copy_power_up_prompt_records(image, type, prompts.power_up_prompt);
    // write_greeting supplies the text and its zero, so the field is filled with spaces first to
    // keep an older, longer text from showing behind a shorter one.
    std::ranges::fill(GREETING.in(image), ' ');
    write_greeting(image, trim_leading_spaces(trim_trailing_spaces(prompts.custom_prompt_text)));

    // The address serves as a yes or no here: one digit other than 0 means graphics, and the fixed
    // address is then stored in place of the one in the settings. Otherwise the field is cleared.
    const bool has_graphics =
        std::ranges::any_of(settings.more_features.graphic_start_address,
                            [](char digit) { return parse_hex_digit(digit); });
    write_hex(image, GRAPHIC_START, has_graphics ? GRAPHIC_START_INTERNATIONAL : "");

    std::ranges::transform(prompts.message_charsets, MESSAGE_LANGUAGES.in(image).begin(),
                           [type](int choice) { return language_codes(type).to_code(choice); });
    // The menu language is not a setting of its own but follows from the power-up prompt.
    MENU_LANGUAGE.write(image, prompt_language_code(type, prompts.power_up_prompt));
    CHARSET_SUMMARY.write(image, type == PagerType::Type6 ? charset_summary(settings) : 0);
}

void encode_character_rom(const Settings& settings, CodeplugImage& image) {
    // The third code goes into the byte that holds the summary of flags on a type '6' pager; here
    // it is a language code.
    const auto write_codes = [&image](int rom, int menu_language, int message_language) {
        CGROM_CODE.write(image, rom);
        MENU_LANGUAGE.write(image, menu_language);
        CHARSET_SUMMARY.write(image, message_language);
    };
    switch (settings.cgrom_kind) {
        case CgromKind::Traditional:
            write_codes(1, 15, 14);
            write_hex(image, GRAPHIC_START, GRAPHIC_START_TRADITIONAL);
            break;
        // The codes are the same as for the traditional ROM, and the start of the graphics is what
        // differs.
        case CgromKind::Simplified:
            write_codes(1, 15, 14);
            write_hex(image, GRAPHIC_START, GRAPHIC_START_SIMPLIFIED);
            break;
        // This ROM has no fixed start for its graphics, so the one in the settings is stored.
        case CgromKind::Thai:
            write_codes(2, 15, 15);
            write_hex(image, GRAPHIC_START, settings.more_features.graphic_start_address);
            break;
        case CgromKind::Unsupported:  // its languages are unknown, so they stay as they are
            break;
        // The start of the graphics is not written in this case and stays as the image has it.
        default:
            write_codes(0, 0, 0);
    }
}

// Types '0' and '5'.
void encode_charset_and_greeting(const Settings& settings, CodeplugImage& image) {
    const int charset = settings.prompts.charset_choice;
    PROMPT_CODE.write(image, CHARSET_CODES.to_code(charset));
    FOREIGN_MENUS.write(image, is_foreign_charset(charset));
    // The preset goes in before the greeting, so that the text from the settings stands wherever
    // both write.
    apply_prompt_preset(image, settings.pager_type, charset);
    write_greeting(image, settings.prompts.greeting_text);
    encode_character_rom(settings, image);

    // Without an ideographic ROM both ends are cleared. The decoder reads such a range as regular
    // canned messages turned off, unless the ROM is Thai, which has its own marker.
    const bool has_range = is_ideographic(settings.cgrom_kind);
    write_hex(image, CANNED_START, has_range ? settings.features.canned_start_address : "");
    write_hex(image, CANNED_END, has_range ? settings.features.canned_end_address : "");
}

void encode_texts(const Settings& settings, CodeplugImage& image) {
    if (is_international(settings.pager_type)) {
        encode_prompt_and_languages(settings, image);
    } else {
        encode_charset_and_greeting(settings, image);
    }
    const bool thai_canned =
        settings.cgrom_kind == CgromKind::Thai && settings.features.regular_canned_messages;
    // Written for every type. The decoder compares with THAI_CANNED_ON, so 0xFF reads as off.
    THAI_CANNED.write(image, thai_canned ? THAI_CANNED_ON : 0xFF);
}

void encode_receiver(const Settings& settings, CodeplugImage& image) {
    const ReceiverSettings& receiver = settings.receiver;
    const bool synthesized = receiver.receiver_type == ReceiverType::Synthesized;
    const bool alternate_ic = receiver.receiver_ic_type == 1;
    // IC types other than 0 and 1 are possible, and the crystal branch below treats them
    // differently.
    const bool known_ic = receiver.receiver_ic_type == 0 || alternate_ic;
    const Frequency frequency = parse_frequency(receiver.frequency_text);

    // Three bytes, the highest first, each keeping the low eight bits of its element: 9999999 is
    // 0x98967F and is stored as 98 96 7F.
    FREQUENCY.write(image, std::array{frequency >> 16, frequency >> 8, frequency});
    reference_clock(settings.pager_type).write(image, receiver.reference_clock_code);
    SYNTHESIZED.write(image, synthesized);
    SYNTHESIZED_BAND.write(image, synthesized);
    // A synthesized receiver is marked like the alternate IC, whichever IC type is set.
    ALTERNATE_RECEIVER_IC.write(image, alternate_ic || synthesized);
    RECEIVER_IC_CODE.write(image, alternate_ic || synthesized ? 2 : 3);
    // The early return leaves the synthesizer's words and fixed bytes as they were, and with
    // SYNTHESIZED at 0 the decoder does not look at the words.
    if (!synthesized) {
        // A crystal receiver with an IC of another kind keeps the code it was built with.
        if (known_ic) RECEIVER_CODE.write(image, alternate_ic ? 8 : 2);
        return;
    }
    RECEIVER_CODE.write(image, receiver.receiver_ic_type == 0 ? 137 : 140);
    // The decoder prefers these words to the plain frequency, so both have to be derived from the
    // same number.
    SYNTHESIZER_WORDS.write(image, compute_synthesizer_words(frequency));
    // Bit 4 between these two is the pager's own.
    SYNTHESIZER_MODE_HIGH.write(image, 0b111);
    SYNTHESIZER_MODE_LOW.write(image, 0b0100);
    write_fixed(image, SYNTHESIZED_BYTES);
}

void encode_market_options(const Settings& settings, CodeplugImage& image, EncodeFor destination) {
    // These types have no market table to write, so the three options are cleared one by one and
    // the rest is skipped.
    if (!has_large_image(settings.pager_type)) {
        for (const Bits& place : {PRICE_ALERT, SEARCH_STRING, PRESS_AND_HOLD_READ}) {
            place.write(image, 0);
        }
        return;
    }
    visit_market_fields(settings, field_writer(image));
    // Follows the table, so the 0 stands whatever the table may have put there.
    REFERENCE_CLOCK_RANGE.write(image, 0);
    // On this firmware the option is withheld from the pager, while a stored file and the settings
    // keep the user's choice.
    if (settings.firmware == Firmware::R0200 && destination == EncodeFor::Pager) {
        PRESS_AND_HOLD_READ.write(image, 0);
    }
    std::ranges::fill(padding(settings.pager_type).in(image), 0xFF);
}

// A list is stored as its length plus one.
int topic_count_byte(PagerType type, const AddressRecord& record) {
    // The reverse of decode_topic_count. With the added one, a list of 4 topics is stored as 5 and
    // an empty list as 1, which keeps it apart from 0, no topics at all.
    switch (type) {
        case PagerType::Type1:
            if (record.topics_mode == TOPICS_ALL) return ALL_TOPICS;
            return record.topics_mode == TOPICS_SELECT ? record.topic_count + 1 : 0;
        case PagerType::Type5:
            return record.topic_blocks;
        // Enabled topics are counted as a list and anything else as blocks; the flag that tells
        // them apart is stored by encode_address_record.
        case PagerType::Type6:
            return record.topics_enabled ? record.topic_count + 1 : record.topic_blocks;
        default:
            // For type '0' both 0 and ALL_TOPICS are stored unchanged, so an empty list and no
            // list look the same.
            if (record.topic_count == 0 || record.topic_count == ALL_TOPICS) {
                return record.topic_count;
            }
            return record.topic_count + 1;
    }
}

int character_set_code(const Settings& settings, const AddressRecord& record) {
    if (is_international(settings.pager_type)) return record.charset_slot;
    switch (record.alpha_format) {
        case AlphaFormat::Ideo:
            return 1;
        case AlphaFormat::Thai:
            // The Thai format has the code 1 on its own ROM and 2 on another.
            return settings.cgrom_kind == CgromKind::Thai ? 1 : 2;
        default:
            return 0;
    }
}

// Everything but the address itself.
void encode_address_record(const Settings& settings, std::size_t index, CodeplugImage& image) {
    const PagerType type = settings.pager_type;
    const AddressRecord& record = settings.address_table[index];
    const AddressPlaces places = address_places(type, index);

    places.alpha_ota.write(image, record.alpha_ota == YesNo::Yes);
    places.history.write(image, record.history == YesNo::Yes);
    places.topic_count.write(image, topic_count_byte(type, record));
    write_hex(image, places.scramble_keys, record.scramble_keys);
    places.line_width.write(image, record.line_width);
    // The topics flag is written for type '6' alone, as the decoder reads it, and the maildrop bit
    // below likewise depends on the type.
    if (type == PagerType::Type6) places.topics_enabled.write(image, record.topics_enabled);
    if (has_maildrop_bit(type)) places.maildrop.write(image, record.maildrop);
    places.frame.write(image, parse_short(record.frame));

    places.character_set.write(image, character_set_code(settings, record));
    places.receives_maildrop.write(image, record.message_type == MESSAGE_TYPE_MAILDROP ||
                                              record.message_type == MESSAGE_TYPE_SUPER);
    // Unlike the options above, an unset value counts as set here: anything but Individual is a
    // group, and anything but No is a priority address. The block for empty addresses below
    // therefore has to clear the group bit again.
    places.group.write(image, record.address_type != AddressType::Individual);
    places.priority.write(image, record.priority != YesNo::No);
    places.battery_cycle.write(image, parse_short(record.battery_cycle));
    // An empty address still gets a defined record, written over the general one. It is no group,
    // has battery cycle 7, and is marked as priority among the personal addresses or as receiving
    // maildrop beyond them. The second half of a long address is treated this way too. Address 1
    // is exempt.
    if (index > 0 && record.decimal_address.empty()) {
        places.group.write(image, 0);
        places.battery_cycle.write(image, LAST_BATTERY_CYCLE);
        (index < PERSONAL_ADDRESS_COUNT ? places.priority : places.receives_maildrop)
            .write(image, 1);
    }
}

// An address that the pager could not use leaves the pair as it is.
void encode_address_pair(const Settings& settings, std::size_t first, CodeplugImage& image) {
    const std::uint32_t address = address_value(settings.address_table[first].decimal_address);
    const AddressClass address_class = classify_pager_address(address);
    // An address of 0 stops the write for the first pair alone. In a later pair an empty first
    // address may go on, so that an address the user removed is removed from the image as well.
    if (address_class == AddressClass::Invalid || (address == 0 && first == 0)) return;

    const std::uint32_t second = address_value(settings.address_table[first + 1].decimal_address);
    // A long address supplies both words, and whatever the second record holds is then ignored.
    // Otherwise each record supplies its own word.
    const std::array words = address_class == AddressClass::Long
                                 ? long_codewords(address)
                                 : std::array{short_codeword(address), short_codeword(second)};
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i].store(address_places(settings.pager_type, first + i).codeword.in(image));
    }
}

void encode_addresses(const Settings& settings, CodeplugImage& image) {
    for (std::size_t index = 0; index < ADDRESS_COUNT; ++index) {
        encode_address_record(settings, index, image);
        // Runs at 0, 2, 4 and so on, and stores the words of that address and the next.
        if (index % 2 == 0) encode_address_pair(settings, index, image);
    }
    // The whole pool is stored together with the counts just written. They agree for types '1' and
    // '6' because normalise has deleted the lists that no count declares.
    topic_pool(settings.pager_type).write(image, settings.topic_pool.bytes);
    if (has_large_image(settings.pager_type)) {
        // Relies on the flag that normalise brought up to date after dropping lists. Other types
        // with the large image get 0.
        const bool in_use =
            settings.pager_type == PagerType::Type6 && settings.any_address_topics_enabled;
        TOPIC_LISTS.write(image, in_use ? TOPIC_LISTS_IN_USE : 0);
    }
}

}  // namespace

void encode_codeplug(Settings& settings, EncodeFor destination) {
    // Must precede the rest, because the steps below store the settings as they find them and do
    // not check them again.
    normalise(settings);
    // The base has to be in place before the first setting is written: for an unprogrammed pager
    // this replaces the whole image and would wipe earlier writes.
    prepare_image(settings, destination);

    CodeplugImage& image = settings.codeplug_image;
    // The tables go first: the steps after them overrule some of their bits for some pagers.
    visit_common_fields(settings, field_writer(image));
    encode_identity(settings, image);
    encode_alerts(settings.alert, image);
    encode_texts(settings, image);
    encode_receiver(settings, image);
    encode_market_options(settings, image, destination);
    encode_addresses(settings, image);
    apply_controller_patches(settings);
}

}  // namespace tq83rd
