#pragma once

#include <string>
#include <string_view>

#include "codeplug/settings.h"

namespace tq83rd {

inline constexpr std::string_view DEFAULT_GREETING = "QUARNELL";

constexpr bool is_foreign_charset(int charset_choice) {
    return charset_choice >= CHARSET_TRADITIONAL && charset_choice <= CHARSET_THAI;
}

// The greeting that goes with a character set (types '0' and '5'); DEFAULT_GREETING for English.
[[nodiscard]] std::string preset_greeting(int charset_choice);

// The power-up text that goes with a prompt (types '1' and '6'), padded to 20 characters.
[[nodiscard]] std::string power_up_prompt_text(PagerType type, int power_up_prompt);

// Puts the menu blocks of a character set into the image. An unknown set changes nothing.
void apply_prompt_preset(CodeplugImage& image, PagerType type, int charset_choice);

// Puts the menu blocks of a power-up prompt into the image of a type '1' or '6' pager.
void copy_power_up_prompt_records(CodeplugImage& image, PagerType type, int power_up_prompt);

}  // namespace tq83rd
