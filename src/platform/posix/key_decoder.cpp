#include "platform/posix/key_decoder.h"

#include <algorithm>
#include <bit>

#include "platform/posix/glyphs.h"

namespace tq83rd {
namespace {

constexpr char ESCAPE = '\x1B';
constexpr Keystroke ESCAPE_KEY{.ascii = ESCAPE};
constexpr Keystroke INVALID_KEY{};
constexpr std::uint8_t SCAN_F10 = 68;
constexpr std::uint8_t SCAN_ALT_F10 = 113;

struct SpecialKey {
    std::uint8_t scan_code;
    std::string_view sequences[4];  // each follows an Esc
};

constexpr SpecialKey SPECIAL_KEYS[] = {
    {15, {"[Z", "\t"}},                // Shift+Tab
    {59, {"OP", "[11~", "[[A"}},       // F1
    {60, {"OQ", "[12~", "[[B"}},       // F2
    {61, {"OR", "[13~", "[[C"}},       // F3
    {62, {"OS", "[14~", "[[D"}},       // F4
    {63, {"[15~", "[[E"}},             // F5
    {64, {"[17~"}},                    // F6
    {65, {"[18~"}},                    // F7
    {66, {"[19~"}},                    // F8
    {67, {"[20~"}},                    // F9
    {SCAN_F10, {"[21~"}},              // F10
    {71, {"[H", "OH", "[1~", "[7~"}},  // Home
    {72, {"[A", "OA"}},                // Up
    {73, {"[5~"}},                     // PgUp
    {75, {"[D", "OD"}},                // Left
    {77, {"[C", "OC"}},                // Right
    {79, {"[F", "OF", "[4~", "[8~"}},  // End
    {80, {"[B", "OB"}},                // Down
    {81, {"[6~"}},                     // PgDn
    {82, {"[2~"}},                     // Ins
    {83, {"[3~"}},                     // Del
    {SCAN_ALT_F10, {"[21;3~"}},        // Alt+F10
};

// Scan codes count along the rows of the keyboard.
struct LetterRow {
    std::uint8_t first_scan_code;
    std::string_view letters;
};
constexpr LetterRow LETTER_ROWS[] = {{16, "qwertyuiop"}, {30, "asdfghjkl"}, {44, "zxcvbnm"}};

Keystroke key_after_escape(std::string_view sequence) {
    for (const SpecialKey& key : SPECIAL_KEYS) {
        if (std::ranges::count(key.sequences, sequence) > 0) return {.scan_code = key.scan_code};
    }
    if (sequence.size() != 1) return INVALID_KEY;
    const bool capital = sequence[0] >= 'A' && sequence[0] <= 'Z';
    const char letter = capital ? static_cast<char>(sequence[0] - 'A' + 'a') : sequence[0];
    for (const LetterRow& row : LETTER_ROWS) {
        const std::size_t index = row.letters.find(letter);
        if (index == std::string_view::npos) continue;
        return {.scan_code = static_cast<std::uint8_t>(row.first_scan_code + index)};
    }
    return INVALID_KEY;
}

// One character in UTF-8.
std::optional<DecodedKey> decode_character(std::string_view bytes) {
    const auto first = static_cast<std::uint8_t>(bytes[0]);
    if (first == 0x7F) return DecodedKey{{.ascii = '\b'}, 1};
    if (first == '\n') return DecodedKey{{.ascii = '\r'}, 1};  // Enter, typed before we started
    if (first < 0x80) return DecodedKey{{.ascii = first}, 1};

    const auto length = static_cast<std::size_t>(std::countl_one(first));
    if (length < 2 || length > 4) return DecodedKey{INVALID_KEY, 1};
    wchar_t glyph = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size()) return std::nullopt;
        if ((bytes[i] & 0xC0) != 0x80) return DecodedKey{INVALID_KEY, i};
        glyph = glyph << 6 | (bytes[i] & 0x3F);
    }
    return DecodedKey{{.ascii = extended_character_of(glyph).value_or(0)}, length};
}

// Of what follows an Esc; nothing while it is unfinished.
std::optional<std::size_t> sequence_length(std::string_view bytes) {
    if (bytes[0] == '[' || bytes[0] == 'O') {
        // Parameters, then one final byte. The Linux console doubles the bracket for F1 to F5.
        for (std::size_t i = bytes.starts_with("[[") ? 2 : 1; i < bytes.size(); ++i) {
            if (bytes[i] == ESCAPE) return i;
            if (bytes[i] < 0x20 || bytes[i] > 0x3F) return i + 1;
        }
        return std::nullopt;
    }
    if (bytes[0] == ']') {
        // A report from the terminal, ended by a bell or by Esc and a backslash.
        for (std::size_t i = 1; i < bytes.size(); ++i) {
            if (bytes[i] == '\a' || (bytes[i] == '\\' && bytes[i - 1] == ESCAPE)) return i + 1;
        }
        return std::nullopt;
    }
    const auto character = decode_character(bytes);
    return character ? std::optional(character->length) : std::nullopt;
}

// Some terminals send Alt with a special key as an Esc before that key's own sequence.
std::optional<DecodedKey> decode_double_escape(std::string_view bytes, bool more_may_follow) {
    if (bytes.size() == 2 && more_may_follow) return std::nullopt;
    if (bytes.size() == 2 || (bytes[2] != '[' && bytes[2] != 'O')) return DecodedKey{ESCAPE_KEY, 1};
    const auto inner = decode_key(bytes.substr(1), more_may_follow);
    if (!inner) return std::nullopt;
    const bool is_f10 = inner->key.scan_code == SCAN_F10;
    return DecodedKey{is_f10 ? Keystroke{.scan_code = SCAN_ALT_F10} : INVALID_KEY,
                      inner->length + 1};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_follow) {
    if (bytes.empty()) return std::nullopt;
    if (bytes[0] != ESCAPE) {
        const auto character = decode_character(bytes);
        if (character || more_may_follow) return character;
        return DecodedKey{INVALID_KEY, bytes.size()};
    }

    const std::string_view rest = bytes.substr(1);
    if (rest.starts_with(ESCAPE)) return decode_double_escape(bytes, more_may_follow);
    const auto length = rest.empty() ? std::nullopt : sequence_length(rest);
    if (!length && more_may_follow) return std::nullopt;
    if (rest.empty()) return DecodedKey{ESCAPE_KEY, 1};
    const std::string_view sequence = rest.substr(0, length.value_or(rest.size()));
    return DecodedKey{key_after_escape(sequence), sequence.size() + 1};
}

}  // namespace tq83rd
