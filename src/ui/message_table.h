#pragma once

#include <string_view>

#include "common/message_code.h"

namespace tq83rd {

// The last line of a message box.
using PromptKind = std::string_view;
constexpr PromptKind PROMPT_ANY_KEY = "Press any key to continue";
constexpr PromptKind PROMPT_ABORT = "any other key to abort";
constexpr PromptKind PROMPT_SAVE = "Press F8 to SAVE, any other key to abort";
constexpr PromptKind PROMPT_CONTINUE = "any other key to continue";
constexpr PromptKind PROMPT_YES_NO = "Y = YES     N = NO";

struct Message {
    MessageCode code;
    std::string_view lines;  // each ended by '\n'; "{}" stands for a value
    PromptKind prompt = PROMPT_ANY_KEY;
};

// A code without an entry gives the unexpected-error message.
[[nodiscard]] const Message& find_message(MessageCode code);

}  // namespace tq83rd
