#pragma once

// The fixed maps between the index of a choice and the code that the pager stores for it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "codeplug/pager_type.h"

namespace tq83rd {

// One list of codes serves both directions. Whatever is not in it becomes the fallback choice.
class CodeTable {
public:
    constexpr CodeTable(std::span<const int> codes, int fallback_choice = 0)
        : codes_(codes), fallback_choice_(fallback_choice) {}

    [[nodiscard]] constexpr int size() const { return static_cast<int>(codes_.size()); }

    [[nodiscard]] constexpr int valid_choice(int choice) const {
        return choice >= 0 && choice < size() ? choice : fallback_choice_;
    }

    [[nodiscard]] constexpr int to_code(int choice) const {
        return codes_[static_cast<std::size_t>(valid_choice(choice))];
    }

    [[nodiscard]] constexpr int to_choice(int code) const {
        return valid_choice(
            static_cast<int>(std::find(codes_.begin(), codes_.end(), code) - codes_.begin()));
    }

private:
    std::span<const int> codes_;
    int fallback_choice_;
};

template <int... Codes>
inline constexpr std::array CODE_LIST{Codes...};

// Periods in units of 8 seconds.
inline constexpr CodeTable REMINDER_PERIODS{CODE_LIST<0, 15, 23, 30, 38, 75, 113, 225>};
inline constexpr CodeTable LOCKOUT_PERIODS{CODE_LIST<0, 1, 2, 4, 8, 12, 15, 23, 30, 38>};
inline constexpr CodeTable READ_TIMEOUT_PERIODS{CODE_LIST<2, 4, 8, 38>, 1};

// In eighths of a second.
inline constexpr CodeTable FAST_SCROLL_PERIODS{CODE_LIST<4, 8, 16, 24, 32, 48, 64, 80, 240>, 4};

// In K.
inline constexpr CodeTable MEMORY_SIZES{
    CODE_LIST<6, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 116>, 2};

// Seconds as a signed byte: 0, +1 to +8, -1 to -8.
inline constexpr CodeTable CLOCK_ADJUST_CODES{
    CODE_LIST<0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9, 0xF8>};

// Code 2, the only one left out, also means Extended.
inline constexpr CodeTable IDEO_CANNED_CODES{CODE_LIST<0, 1, 3>, 2};

inline constexpr CodeTable CHARSET_CODES{CODE_LIST<2, 0, 1, 3>};
inline constexpr CodeTable FUNCTION_MENU_CODES{CODE_LIST<1, 2, 3>};
inline constexpr CodeTable OUT_OF_RANGE_CODES{CODE_LIST<0, 15, 23, 31>};
inline constexpr CodeTable SEARCH_TIME_CODES{CODE_LIST<33, 129>};

// Prompts and languages fall back to US English.
inline constexpr CodeTable PROMPT1_CODES{
    CODE_LIST<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15>};
inline constexpr CodeTable PROMPT6_CODES{
    CODE_LIST<18, 19, 20, 21, 1, 2, 22, 3, 4, 5, 27, 28, 6, 7, 23, 24, 16, 8, 9, 10, 25, 11, 12, 13,
              14, 26, 17, 15, 0>,
    28};
inline constexpr CodeTable LANGUAGE1_CODES{
    CODE_LIST<0, 27, 21, 19, 2, 26, 8, 9, 3, 23, 1, 24, 22, 20, 25>};
inline constexpr CodeTable LANGUAGE6_CODES{
    CODE_LIST<0, 4, 27, 21, 19, 2, 26, 6, 7, 8, 9, 11, 3, 23, 1, 24, 22, 20, 25>};

// The language code of each prompt code. Type '1' has the first sixteen prompts.
inline constexpr CodeTable PROMPT_LANGUAGE_CODES{
    CODE_LIST<0, 27, 19, 22, 21, 19, 26, 8, 27, 3, 23, 1, 24, 22, 20, 9, 8, 25, 4, 9, 21, 6, 8, 23,
              24, 6, 7, 11, 6>};

constexpr const CodeTable& prompt_codes(PagerType type) {
    return type == PagerType::Type6 ? PROMPT6_CODES : PROMPT1_CODES;
}

constexpr const CodeTable& language_codes(PagerType type) {
    return type == PagerType::Type6 ? LANGUAGE6_CODES : LANGUAGE1_CODES;
}

constexpr int prompt_language_code(PagerType type, int power_up_prompt) {
    return PROMPT_LANGUAGE_CODES.to_code(prompt_codes(type).to_code(power_up_prompt));
}

// The message character set, as a choice, that a power-up prompt selects.
constexpr int prompt_language(PagerType type, int power_up_prompt) {
    return language_codes(type).to_choice(prompt_language_code(type, power_up_prompt));
}

}  // namespace tq83rd
