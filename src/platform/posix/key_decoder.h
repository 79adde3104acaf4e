#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace tq83rd {

struct DecodedKey {
    Keystroke key;
    std::size_t length = 0;  // of its bytes
};

// The first key in what a terminal sent; nothing when the bytes are only the start of one. With
// `more_may_follow` false, whatever is there counts as a key: that is how a lone Esc is told from
// a sequence.
//
// This goes by the grammar of escape sequences rather than by terminfo, which cannot tell where a
// sequence that it does not list ends, and would type its tail into a field.
[[nodiscard]] std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_follow);

}  // namespace tq83rd
