/*
 * Turns the raw bytes of a codeplug image into editable settings, by the pager type and character
 * ROM that the caller has already set. decode_codeplug clears what an earlier decode left, then
 * passes the same image and settings through one step after another. Plain options come from the
 * byte map's tables through one shared visitor, while texts, receiver, addresses and topics have
 * code of their own. Addresses go before the topic pool, because the pool step works on the counts
 * that the address step read. Numbers too large for their field are clamped or cut.
 */
#include "codeplug/decoder.h"

#include <algorithm>
#include <cctype>

#include "codeplug/address_class.h"
#include "codeplug/byte_map.h"
#include "codeplug/codeword.h"
#include "codeplug/frequency.h"
#include "codeplug/topic_budget.h"
#include "codeplug/topic_pool.h"
#include "common/scrambler.h"
#include "common/text.h"

namespace tq83rd {
namespace {

using namespace byte_map;

constexpr std::size_t FRAME_DIGITS = 3;

// The most that their fields can show.
constexpr Frequency HIGHEST_FREQUENCY = 9999999;
constexpr std::string_view LONGEST_QUICK_SCROLL_LIST = "99";

// A zero byte ends a text early.
std::string read_text(std::span<const std::uint8_t> bytes) {
    // With no zero in the field, find returns its end and the whole field becomes the text.
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

// Of four bytes at most, the highest first.
std::uint32_t read_number(std::span<const std::uint8_t> bytes) {
    // The bytes 01 02 03 give 0x010203. A fifth byte would shift the first one out of the 32 bits.
    std::uint32_t number = 0;
    for (const std::uint8_t next : bytes) number = number << 8 | next;
    return number;
}

std::string read_hex(std::span<const std::uint8_t> bytes) {
    return format_hex(read_number(bytes), 2 * bytes.size());
}

YesNo read_yes_no(const CodeplugImage& image, Bits place) {
    return place.read(image) != 0 ? YesNo::Yes : YesNo::No;
}

// The three overloads match the member types that the tables point to, so that field_reader can
// store a number without knowing which kind of setting it has.
void assign(bool& setting, int value) {
    setting = value != 0;
}

void assign(int& setting, int value) {
    setting = value;
}

void assign(std::string& setting, int value) {
    setting = std::to_string(value);
}

// The visitor that loads one table of the byte map.
auto field_reader(const CodeplugImage& image) {
    // The image is captured by reference and must outlive the visitor. Each field holds a pointer
    // to a member of the group, and visiting it picks the fitting overload of assign.
    return [&image](auto& group, const auto& fields) {
        for (const auto& field : fields) {
            const int stored = field.place.read(image);
            // A field without a code table stores its value as it stands.
            const int value = field.codes ? field.codes->to_choice(stored) : stored;
            std::visit([&group, value](auto setting) { assign(group.*setting, value); },
                       field.setting);
        }
    };
}

// Starting afresh keeps the previous configuration out of the settings that this type lacks.
Settings without_decoded_values(const Settings& old) {
    // Whatever is not named here starts from its default. The image is carried over because it is
    // the input of the decoding that follows.
    Settings fresh{.pager_type = old.pager_type,
                   .cgrom_kind = old.cgrom_kind,
                   .firmware = old.firmware,
                   .pager_unprogrammed = old.pager_unprogrammed,
                   .codeplug_image = old.codeplug_image};
    // This flag and the changed marks below sit inside nested groups that the initializer leaves
    // at their defaults, so they are copied one by one.
    fresh.prompts.charset_follows_prompt = old.prompts.charset_follows_prompt;
    for (std::size_t index = 0; index < ADDRESS_COUNT; ++index) {
        fresh.address_table[index].changed = old.address_table[index].changed;
    }
    return fresh;
}

void decode_tables(const CodeplugImage& image, Settings& settings) {
    visit_common_fields(settings, field_reader(image));
    visit_market_fields(settings, field_reader(image));
    std::string& quick_scroll_list = settings.more_features.quick_scroll_list;
    // Compares lengths, not values: a stored 120 arrives as "120", three characters, and becomes
    // "99", while "7" and "42" stay.
    if (quick_scroll_list.size() > LONGEST_QUICK_SCROLL_LIST.size()) {
        quick_scroll_list = LONGEST_QUICK_SCROLL_LIST;
    }
}

void decode_identity(const CodeplugImage& image, Settings& settings) {
    settings.misc.pager_serial_number = read_text(SERIAL_NUMBER.in(image));
    settings.misc.inventory_number = read_text(INVENTORY_NUMBER.in(image));
    settings.pager_stored_version_major = VERSION_MAJOR.read(image);
    settings.pager_stored_version_minor = VERSION_MINOR.read(image);

    // The closing zero is looked for in the scrambled bytes, before they are unscrambled.
    for (const auto& field : PASSWORD_FIELDS) {
        settings.security.*field.setting = unscramble_text(read_text(field.place.in(image)));
    }
    // Any level but 0 counts as enabled. The level itself is not kept: the encoder writes 3 for an
    // enabled password, so a stored 1 comes back as 3.
    settings.security.download_password_enabled = DOWNLOAD_PASSWORD_LEVEL.read(image) != 0;
}

void decode_alerts(const CodeplugImage& image, AlertSettings& alert) {
    std::ranges::copy(PLEASING_ALERT_NOTES.in(image), alert.pleasing_alert_notes.begin());
    // No byte says whether the alert is custom, so it is derived: one note that differs from the
    // default is enough. A custom alert made of default notes alone therefore reads as not custom.
    alert.pleasing_alert_custom = std::ranges::any_of(
        alert.pleasing_alert_notes, [](std::uint8_t note) { return note != DEFAULT_ALERT_NOTE; });

    // A zero is shown as a space and a 0. A total of 90 seconds gives "1" and "30", and 60 seconds
    // give "1" and " 0".
    const auto time_text = [](int value) { return value == 0 ? " 0" : std::to_string(value); };
    const int seconds = REACQUIRE_TIME.read(image) * REACQUIRE_UNIT_SECONDS;
    alert.reacquire_minutes = time_text(seconds / 60);
    alert.reacquire_seconds = time_text(seconds % 60);
}

std::string read_greeting(const CodeplugImage& image) {
    const auto size = static_cast<std::size_t>(GREETING_SIZE.read(image));
    // The size byte may claim more than the field holds, and first() must not be asked for more
    // than there is. A zero byte inside the claimed size still ends the text sooner.
    return read_text(GREETING.in(image).first(std::min(size, GREETING.size)));
}

// Types '1' and '6'.
void decode_prompt_and_languages(const CodeplugImage& image, Settings& settings) {
    const PagerType type = settings.pager_type;
    PromptSettings& prompts = settings.prompts;
    prompts.power_up_prompt = prompt_codes(type).to_choice(PROMPT_CODE.read(image));
    prompts.custom_prompt_text = read_greeting(image);
    std::ranges::transform(MESSAGE_LANGUAGES.in(image), prompts.message_charsets.begin(),
                           [type](int code) { return language_codes(type).to_choice(code); });
    // The range of canned messages is not read from the image for these types, so it gets a fixed
    // text.
    settings.features.canned_start_address = "0000";
    settings.features.canned_end_address = "0000";
}

std::string read_canned_address(const CodeplugImage& image, Region place) {
    std::string digits = read_hex(place.in(image));
    for (char& digit : digits) digit = static_cast<char>(std::tolower(digit));
    return digits;
}

// Types '0' and '5'.
void decode_charset_and_greeting(const CodeplugImage& image, Settings& settings) {
    // With the simplified ROM the character set follows from the ROM, and the stored code is
    // ignored.
    settings.prompts.charset_choice = settings.cgrom_kind == CgromKind::Simplified
                                          ? CHARSET_SIMPLIFIED
                                          : CHARSET_CODES.to_choice(PROMPT_CODE.read(image));
    settings.prompts.greeting_text = read_greeting(image);

    FeatureSettings& features = settings.features;
    features.canned_start_address = read_canned_address(image, CANNED_START);
    features.canned_end_address = read_canned_address(image, CANNED_END);
    // A Thai ROM has a marker byte of its own. With the others the range decides: 0000 to 0000
    // means off, and one end that is not zero means on.
    features.regular_canned_messages =
        settings.cgrom_kind == CgromKind::Thai
            ? THAI_CANNED.read(image) == THAI_CANNED_ON
            : read_number(CANNED_START.in(image)) != 0 || read_number(CANNED_END.in(image)) != 0;
}

void decode_texts(const CodeplugImage& image, Settings& settings) {
    settings.more_features.graphic_start_address = read_hex(GRAPHIC_START.in(image));
    if (is_international(settings.pager_type)) {
        decode_prompt_and_languages(image, settings);
    } else {
        decode_charset_and_greeting(image, settings);
    }
}

void decode_receiver(const CodeplugImage& image, Settings& settings) {
    ReceiverSettings& receiver = settings.receiver;
    receiver.reference_clock_code = reference_clock(settings.pager_type).read(image);

    const auto frequency = static_cast<Frequency>(read_number(FREQUENCY.in(image)));
    // Bytes of 0xFF would read as 16777215, which is too long for the field and becomes 9999999.
    receiver.frequency_text = format_frequency(std::min(frequency, HIGHEST_FREQUENCY));
    if (SYNTHESIZED.read(image) != 0) {
        receiver.receiver_type = ReceiverType::Synthesized;
        // For a synthesized receiver the words take precedence over the stored number. If they
        // yield no frequency, the text set above stays, so that text has to be set first.
        SynthesizerWords words;
        std::ranges::copy(SYNTHESIZER_WORDS.in(image), words.begin());
        receiver.frequency_text =
            format_frequency_from_synthesizer(words).value_or(receiver.frequency_text);
    }
}

// A list is stored as its length plus one. Type '6' needs topics_enabled to be decoded first.
void decode_topic_count(PagerType type, int stored, AddressRecord& record) {
    // A stored 5 is a list of 4 topics and a stored 1 an empty list. The lower bound keeps a
    // stored 0 from giving a length of -1.
    const int list_length = std::max(stored - 1, 0);
    // The raw byte is kept as well, since message_type_of and delete_excess_type1_topics judge by
    // it later.
    record.topics_limit = stored;
    switch (type) {
        case PagerType::Type1:
            if (stored == ALL_TOPICS) {
                record.topics_mode = TOPICS_ALL;
            } else if (stored != 0) {
                record.topics_mode = TOPICS_SELECT;
                record.topic_count = list_length;
            }
            break;
        case PagerType::Type5:
            record.topic_blocks = stored;
            break;
        case PagerType::Type6:
            // The same byte has two meanings here: a stored 6 is a list of 5 topics when topics
            // are enabled, and otherwise 6 blocks.
            if (record.topics_enabled) {
                record.topics_mode = TOPICS_SELECT;
                record.topic_count = list_length;
            } else if (stored != 0) {
                record.topics_mode = TOPICS_RANGE;
                record.topic_blocks = stored;
            }
            break;
        default:
            // A type '0' list shows in its count alone; the mode merely tells ALL_TOPICS from the
            // rest.
            record.topics_mode = stored == ALL_TOPICS ? TOPICS_RECEIVE_ALL : TOPICS_NONE;
            record.topic_count = stored == ALL_TOPICS ? ALL_TOPICS : list_length;
    }
}

int message_type_of(PagerType type, bool receives_maildrop, const AddressRecord& record) {
    if (is_international(type)) {
        // Two bits give four types. With receives_maildrop set, the maildrop bit chooses between
        // maildrop and both; without it, between disabled and personal.
        if (receives_maildrop) return record.maildrop ? MESSAGE_TYPE_MAILDROP : MESSAGE_TYPE_BOTH;
        return record.maildrop ? MESSAGE_TYPE_DISABLED : MESSAGE_TYPE_PERSONAL;
    }
    if (!receives_maildrop) return MESSAGE_TYPE_PERSONAL;
    // Only its topics tell a type '0' SUPER address from a REGULAR one.
    return type != PagerType::Type5 && record.topics_limit != 0 ? MESSAGE_TYPE_SUPER
                                                                : MESSAGE_TYPE_MAILDROP;
}

// Everything but the address itself.
void decode_address_record(const CodeplugImage& image, std::size_t index, Settings& settings) {
    const PagerType type = settings.pager_type;
    AddressRecord& record = settings.address_table[index];
    const AddressPlaces places = address_places(type, index);

    record.alpha_ota = read_yes_no(image, places.alpha_ota);
    record.history = read_yes_no(image, places.history);
    record.scramble_keys = read_hex(places.scramble_keys.in(image));
    record.line_width = places.line_width.read(image);
    // The place is read for type '6' alone, and the value has to be there before
    // decode_topic_count runs.
    record.topics_enabled = type == PagerType::Type6 && places.topics_enabled.read(image) != 0;
    record.maildrop = has_maildrop_bit(type) && places.maildrop.read(image) != 0;
    decode_topic_count(type, places.topic_count.read(image), record);
    record.frame = format_decimal(places.frame.read(image), FRAME_DIGITS);

    record.alpha_format = AlphaFormat::Ascii;
    if (is_international(type)) {
        // This is a slot number, not a language: the language is found in message_charsets under
        // that slot.
        record.charset_slot = places.character_set.read(image);
    } else if (places.character_set.read(image) != 0) {
        record.alpha_format =
            settings.cgrom_kind == CgromKind::Thai ? AlphaFormat::Thai : AlphaFormat::Ideo;
    }
    // Needs the maildrop bit and topics_limit, which the lines above have filled in.
    record.message_type = message_type_of(type, places.receives_maildrop.read(image) != 0, record);
    record.address_type =
        places.group.read(image) != 0 ? AddressType::Group : AddressType::Individual;
    record.priority = read_yes_no(image, places.priority);
    record.battery_cycle = std::to_string(places.battery_cycle.read(image));
}

// Blanks what decode_address_record has just filled in for an address that does not exist. The
// decimal address is already empty, because the settings started afresh.
void mark_unused(AddressRecord& record, std::size_t index) {
    record.frame.clear();
    record.battery_cycle.clear();
    record.message_type = MESSAGE_TYPE_NOT_SET;
    record.priority = YesNo::NotSet;
    record.address_type = AddressType::NotSet;
    if (index >= PERSONAL_ADDRESS_COUNT) record.alpha_format = AlphaFormat::NotSet;
}

void decode_address_pair(const CodeplugImage& image, std::size_t first, Settings& settings) {
    const auto word_at = [&](std::size_t index) {
        return Codeword::load(address_places(settings.pager_type, index).codeword.in(image));
    };
    AddressTable& table = settings.address_table;
    // A long address takes both codewords of the pair. It is shown in the first record, and the
    // second has no address of its own.
    if (word_at(first).is_long()) {
        table[first].decimal_address =
            format_decimal(long_address(word_at(first), word_at(first + 1)), LONG_ADDRESS_DIGITS);
        mark_unused(table[first + 1], first + 1);
        return;
    }
    for (const std::size_t index : {first, first + 1}) {
        // Address 1 is never unused: an empty word shows as an invalid address, to be corrected.
        if (index > 0 && word_at(index).is_empty()) {
            mark_unused(table[index], index);
        } else {
            table[index].decimal_address =
                format_decimal(short_address(word_at(index)), SHORT_ADDRESS_DIGITS);
        }
    }
}

void decode_addresses(const CodeplugImage& image, Settings& settings) {
    for (std::size_t index = 0; index < ADDRESS_COUNT; ++index) {
        decode_address_record(image, index, settings);
    }
    // The pairs need a loop of their own: mark_unused may blank the second record of a pair, and
    // decoding that record afterwards would fill it again. ADDRESS_COUNT must be even, since each
    // pass also reads first + 1.
    for (std::size_t first = 0; first < ADDRESS_COUNT; first += 2) {
        decode_address_pair(image, first, settings);
    }
    update_topics_flag(settings);
}

// Type '1': the lists of all addresses go when together they cannot fit.
bool delete_excess_type1_topics(AddressTable& table) {
    int total = 0;
    for (const AddressRecord& record : table) {
        // A record that takes all topics names none, so it uses no room in the pool.
        if (record.topics_limit < ALL_TOPICS) total += record.topic_count;
    }
    if (total <= TOPIC_POOL_SIZE_TYPE1) return false;
    for (AddressRecord& record : table) {
        if (record.topics_limit >= ALL_TOPICS) continue;
        // A limit of 1 is the stored form of an empty list. The topics mode stays as it was
        // decoded.
        record.topics_limit = 1;
        record.topic_count = 0;
    }
    return true;
}

DecodeResult decode_topic_pool(const CodeplugImage& image, Settings& settings) {
    TopicPool& pool = settings.topic_pool;
    // Bytes that the image does not supply stay marked free. When the lists are deleted below, the
    // pool stays wholly free, in step with counts of 0.
    pool.bytes.fill(FREE_TOPIC_BYTE);
    if (settings.pager_type == PagerType::Type1) {
        pool.capacity = TOPIC_POOL_SIZE_TYPE1;
        if (delete_excess_type1_topics(settings.address_table)) return DecodeResult::TopicsDeleted;
    }
    std::ranges::copy(topic_pool(settings.pager_type).in(image), pool.bytes.begin());
    // The counts come from bytes that may not agree with the pool, so they are cut once both have
    // been read.
    cut_topic_counts_to_pool(settings);
    return DecodeResult::Complete;
}

}  // namespace

DecodeResult decode_codeplug(Settings& settings) {
    // Has to come first: several steps set a field in some cases only and rely on its default in
    // the others, as decode_topic_count does with a stored 0.
    settings = without_decoded_values(settings);
    const CodeplugImage& image = settings.codeplug_image;
    decode_tables(image, settings);
    decode_identity(image, settings);
    decode_alerts(image, settings.alert);
    decode_texts(image, settings);
    decode_receiver(image, settings);
    decode_addresses(image, settings);
    return decode_topic_pool(image, settings);
}

}  // namespace tq83rd
