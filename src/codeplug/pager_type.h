#pragma once

#include <cstdint>

namespace tq83rd {

// The character by which a pager, an image and a stored file name the model.
enum class PagerType : std::uint8_t {
    Type0 = '0',
    Type1 = '1',
    Type5 = '5',
    Type6 = '6',
    None = 255,  // nothing is loaded; treated like Type0 wherever a type is needed
};

// The pager's character ROM. Stored files hold these numbers.
enum class CgromKind : std::uint8_t {
    Standard = 0,
    Traditional = 1,
    Simplified = 2,
    Thai = 3,
    European = 6,
    Unsupported = 99,
};

// The firmware revisions that are told apart, some because they need a controller patch.
enum class Firmware { Other, R0101, R0200, R0300, R0401, R0402 };

// Types '1' and '6' have power-up prompts and message character sets in place of a character ROM.
constexpr bool is_international(PagerType type) {
    return type == PagerType::Type1 || type == PagerType::Type6;
}

// Types '5' and '6' have the 1024-byte image, with its market and search options.
constexpr bool has_large_image(PagerType type) {
    return type == PagerType::Type5 || type == PagerType::Type6;
}

constexpr bool is_ideographic(CgromKind kind) {
    return kind == CgromKind::Traditional || kind == CgromKind::Simplified;
}

// The revision taken for granted until the pager has named its own, and for a stored file.
constexpr Firmware assumed_firmware(PagerType type) {
    switch (type) {
        case PagerType::Type0:
            return Firmware::R0101;
        case PagerType::Type1:
            return Firmware::R0300;
        case PagerType::Type6:
            return Firmware::R0402;
        default:
            return Firmware::Other;
    }
}

}  // namespace tq83rd
