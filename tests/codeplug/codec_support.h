#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "codeplug/decoder.h"
#include "codeplug/default_image.h"
#include "codeplug/encoder.h"
#include "common/text.h"

namespace tq83rd {

inline constexpr PagerType ALL_PAGER_TYPES[] = {PagerType::Type0, PagerType::Type1,
                                                PagerType::Type5, PagerType::Type6};

// Bytes are written as "61 0F".
inline std::string hex_at(const CodeplugImage& image, std::size_t offset, std::size_t count = 1) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += (i > 0 ? " " : "") + format_hex(image.at(offset + i), 2);
    }
    return text;
}

// `edits` reads like "51: 60; 572: 00 00".
inline CodeplugImage edited(CodeplugImage image, const std::string& edits) {
    std::istringstream all(edits);
    for (std::string edit; std::getline(all, edit, ';');) {
        std::istringstream words(edit);
        std::size_t offset = 0;
        char colon = 0;
        words >> offset >> colon >> std::hex;
        for (int value = 0; words >> value;) image.at(offset++) = static_cast<std::uint8_t>(value);
    }
    return image;
}

// The bytes of `after` that differ from `before`, in the form that `edited` takes.
inline std::string changes(const CodeplugImage& before, const CodeplugImage& after) {
    std::string text;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i]) continue;
        if (i == 0 || before[i - 1] == after[i - 1]) {
            text += (text.empty() ? "" : "; ") + std::to_string(i) + ":";
        }
        text += " " + hex_at(after, i);
    }
    return text;
}

inline Settings decoded(PagerType type, const CodeplugImage& image,
                        CgromKind cgrom_kind = CgromKind::Standard) {
    Settings settings{.pager_type = type, .cgrom_kind = cgrom_kind, .codeplug_image = image};
    EXPECT_EQ(decode_codeplug(settings), DecodeResult::Complete);
    return settings;
}

// The type's default image with some bytes changed, decoded.
inline Settings decoded_default(PagerType type, const std::string& edits = "",
                                CgromKind cgrom_kind = CgromKind::Standard) {
    return decoded(type, edited(read_default_codeplug(type), edits), cgrom_kind);
}

inline CodeplugImage encoded(Settings settings, EncodeFor destination = EncodeFor::Pager) {
    encode_codeplug(settings, destination);
    return settings.codeplug_image;
}

}  // namespace tq83rd
