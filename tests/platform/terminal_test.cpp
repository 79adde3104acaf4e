/*
 * Checks the two translations between a Unix terminal and DOS: decode_key() turns terminal input
 * into DOS key codes, and glyph_of() turns a byte into the character to display. The key tests
 * feed byte strings through keys_in() and compare plain numbers, first with sequences written out
 * here and then with those from the host's terminfo database. Others cover unknown and incomplete
 * input.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/posix/glyphs.h"
#include "platform/posix/key_decoder.h"

// Only for reading the terminal descriptions; it defines a macro for every capability.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace tq83rd {
namespace {

using testing::ElementsAre;

// What keys_in() yields for a key whose character and scan code are both 0.
constexpr int INVALID = 256;

// Characters as their code, other keys as 256 plus the scan code.
std::vector<int> keys_in(std::string_view bytes) {
    std::vector<int> keys;
    // The false says that no more input will follow, so an unfinished sequence is decoded as it
    // stands. The loop ends when nothing is left to decode.
    while (const auto decoded = decode_key(bytes, false)) {
        keys.push_back(decoded->key.ascii != 0 ? decoded->key.ascii : 256 + decoded->key.scan_code);
        bytes.remove_prefix(decoded->length);
    }
    return keys;
}

TEST(KeyDecoder, KnowsTheKeysOfEverySupportedTerminal) {
    // F1 has scan code 59 and so appears as 315. Delete and backspace bytes both become 8, and é
    // and £ arrive as UTF-8 but leave as their codes in code page 437.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"a\r\t \x04\x03\x7F\b", {97, 13, 9, 32, 4, 3, 8, 8}},
        {"\033OP\033OQ\033OR\033OS\033[15~", {315, 316, 317, 318, 319}},
        {"\033[[A\033[[B\033[[C\033[[D\033[[E", {315, 316, 317, 318, 319}},
        {"\033[17~\033[18~\033[19~\033[20~\033[21~", {320, 321, 322, 323, 324}},
        {"\033[A\033[D\033[C\033[B\033OA\033OD\033OC\033OB",
         {328, 331, 333, 336, 328, 331, 333, 336}},
        {"\033[H\033OH\033[1~\033[F\033OF\033[4~", {327, 327, 327, 335, 335, 335}},
        {"\033[5~\033[6~\033[3~\033[Z\033\t", {329, 337, 339, 271, 271}},
        {"\033p\033a\033v\033b\033V", {281, 286, 303, 304, 303}},
        {"\033[21;3~\033\033[21~", {369, 369}},
        {"\033\033\033", {27, 27, 27}},
        {"é£", {0x82, 0x9C}},
    };
    for (const auto& [bytes, keys] : cases) EXPECT_EQ(keys_in(bytes), keys);
}

// The sequences as the terminal descriptions give them, so that none is missed or mistyped here.
TEST(KeyDecoder, KnowsEveryKeyThatTheSupportedTerminalsDescribe) {
    const std::pair<const char*, int> capabilities[] = {
        {"kf1", 315},   {"kf2", 316},   {"kf3", 317}, {"kf4", 318},   {"kf5", 319},
        {"kf6", 320},   {"kf7", 321},   {"kf8", 322}, {"kf9", 323},   {"kf10", 324},
        {"khome", 327}, {"kcuu1", 328}, {"kpp", 329}, {"kcub1", 331}, {"kcuf1", 333},
        {"kend", 335},  {"kcud1", 336}, {"knp", 337}, {"kdch1", 339}, {"kcbt", 271},
        {"kbs", 8},     {"kf58", 369},
    };
    for (const char* terminal : {"xterm-256color", "tmux-256color", "screen", "linux"}) {
        int error = 0;
        ASSERT_EQ(setupterm(terminal, STDOUT_FILENO, &error), OK) << terminal;
        int described = 0;
        for (const auto& [name, key] : capabilities) {
            const char* const sequence = tigetstr(name);
            // tigetstr() returns null for a capability the terminal lacks and -1 for a name that
            // is not a string capability.
            if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
            ++described;
            EXPECT_THAT(keys_in(sequence), ElementsAre(key)) << terminal << ' ' << name;
            if (std::string_view(name) == "kf10") {  // with Alt, on some terminals
                EXPECT_THAT(keys_in(std::string("\033") + sequence), ElementsAre(369)) << terminal;
            }
        }
        // Of the 22 names at most one may be absent; without this check, skipped names could let
        // the test pass having tried almost nothing.
        EXPECT_GE(described, 21) << terminal;
        // Frees the description that setupterm() made current before the next one is loaded.
        del_curterm(cur_term);
    }
}

TEST(KeyDecoder, AnythingUnknownIsOneInvalidKeyAndTypesNothing) {
    for (const std::string bytes :
         {"\033[1;5C", "\033[24~", "\033[?62;22c", "\033O2P", "\0331", "\033\033[A", "\033é",
          "\033]11;rgb:0/0/0\033\\", "€", "\xC3"}) {
        // The added x must come out as itself: a sequence cut too short would type its remainder,
        // and one cut too long would swallow the x. The message leaves out the first byte, often
        // an Escape, which could disturb the terminal.
        EXPECT_THAT(keys_in(bytes + "x"), ElementsAre(INVALID, 'x')) << bytes.substr(1);
    }
    EXPECT_THAT(keys_in("\033[21"), ElementsAre(INVALID));
}

TEST(KeyDecoder, WaitsForTheRestOfASplitSequence) {
    for (const std::string_view key : {"\033[21;3~", "\033\033[21~", "\033[[A", "\033OP", "é"}) {
        // Every shorter beginning must give no key while more input may come, even a lone Escape,
        // which would otherwise count as a key.
        for (std::size_t length = 1; length < key.size(); ++length) {
            EXPECT_FALSE(decode_key(key.substr(0, length), true)) << key.substr(1) << length;
        }
        EXPECT_TRUE(decode_key(key, true));
    }
}

TEST(Glyphs, EveryByteIsShownAndNoneIsAControlCharacter) {
    std::set<wchar_t> glyphs;
    for (int code = 0; code < 256; ++code) {
        const wchar_t glyph = glyph_of(static_cast<char>(code));
        // Leaves out the control characters below 0x20 and from 0x7F to 0x9F, and also the
        // no-break space 0xA0.
        EXPECT_TRUE(glyph >= 0x20 && (glyph < 0x7F || glyph > 0xA0)) << code;
        glyphs.insert(glyph);
    }
    // Three codes share one blank, so 253 other glyphs plus that blank make 254, and no other two
    // codes look alike.
    EXPECT_EQ(glyphs.size(), 254U);  // 0x00, 0x20 and 0xFF are all blank
    EXPECT_EQ(glyph_of('\x1B'), L'←');
    EXPECT_EQ(glyph_of('\xC9'), L'╔');
}

}  // namespace
}  // namespace tq83rd
