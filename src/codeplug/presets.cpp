#include "codeplug/presets.h"

#include <algorithm>
#include <array>
#include <vector>

#include "codeplug/byte_map.h"
#include "codeplug/code_tables.h"
#include "codeplug/default_image.h"
#include "common/text.h"

// The pager's menus for each character set and power-up prompt. No translated menus are at hand, so
// every entry holds the menus and greeting of its pager type's default image. Real tables replace
// the three functions that fill them; nothing else needs to change.

namespace tq83rd {
namespace {

template <const byte_map::Region& Place>
using Block = std::array<std::uint8_t, Place.size>;

struct CharsetPreset {
    Block<byte_map::MENU_BLOCK_A> menu_a;
    Block<byte_map::MENU_BLOCK_B> menu_b;
    std::string greeting;
};

struct PromptRecord {
    Block<byte_map::MENU_BLOCK_A> menu_a;
    std::string text;
};

struct PromptTail {
    Block<byte_map::PROMPT_TAIL_FRONT> front;
    Block<byte_map::PROMPT_TAIL_BACK> back;
};

template <const byte_map::Region& Place>
Block<Place> default_block(PagerType type) {
    const CodeplugImage image = read_default_codeplug(type);
    Block<Place> block;
    std::ranges::copy(Place.in(image), block.begin());
    return block;
}

CharsetPreset english_preset(PagerType type) {
    return {default_block<byte_map::MENU_BLOCK_A>(type),
            default_block<byte_map::MENU_BLOCK_B>(type), std::string(DEFAULT_GREETING)};
}

// Traditional, simplified, Thai.
std::vector<CharsetPreset> charset_presets() {
    return std::vector(3, english_preset(PagerType::Type5));
}

// In the order of the type's list of prompts.
std::vector<PromptRecord> prompt_records(PagerType type) {
    return std::vector(static_cast<std::size_t>(prompt_codes(type).size()),
                       PromptRecord{default_block<byte_map::MENU_BLOCK_A>(type),
                                    pad_with_spaces(DEFAULT_GREETING, GREETING_LENGTH)});
}

std::vector<PromptTail> type6_prompt_tails() {
    return std::vector(static_cast<std::size_t>(PROMPT6_CODES.size()),
                       PromptTail{default_block<byte_map::PROMPT_TAIL_FRONT>(PagerType::Type6),
                                  default_block<byte_map::PROMPT_TAIL_BACK>(PagerType::Type6)});
}

CharsetPreset foreign_preset(int charset_choice) {
    return charset_presets()[static_cast<std::size_t>(charset_choice - CHARSET_TRADITIONAL)];
}

std::size_t prompt_index(PagerType type, int power_up_prompt) {
    return static_cast<std::size_t>(prompt_codes(type).valid_choice(power_up_prompt));
}

}  // namespace

std::string preset_greeting(int charset_choice) {
    return is_foreign_charset(charset_choice) ? foreign_preset(charset_choice).greeting
                                              : std::string(DEFAULT_GREETING);
}

std::string power_up_prompt_text(PagerType type, int power_up_prompt) {
    return prompt_records(type)[prompt_index(type, power_up_prompt)].text;
}

void apply_prompt_preset(CodeplugImage& image, PagerType type, int charset_choice) {
    const bool foreign = is_foreign_charset(charset_choice);
    if (!foreign && charset_choice != CHARSET_ENGLISH) return;
    const CharsetPreset preset = foreign ? foreign_preset(charset_choice) : english_preset(type);
    byte_map::MENU_BLOCK_A.write(image, preset.menu_a);
    byte_map::MENU_BLOCK_B.write(image, preset.menu_b);
}

void copy_power_up_prompt_records(CodeplugImage& image, PagerType type, int power_up_prompt) {
    const std::size_t index = prompt_index(type, power_up_prompt);
    byte_map::MENU_BLOCK_A.write(image, prompt_records(type)[index].menu_a);
    if (type == PagerType::Type6) {
        const PromptTail tail = type6_prompt_tails()[index];
        byte_map::PROMPT_TAIL_FRONT.write(image, tail.front);
        byte_map::PROMPT_TAIL_BACK.write(image, tail.back);
    }
}

}  // namespace tq83rd
