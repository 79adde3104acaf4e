#pragma once

#include <string>
#include <string_view>

namespace tq83rd {

constexpr std::size_t PASSWORD_LENGTH = 10;

// The form in which passwords are stored and sent: a substitution over blank, digits and capital
// letters that depends on the position. It keeps a password from being read at a glance; it is
// not encryption. Callers pad a password to PASSWORD_LENGTH first.
[[nodiscard]] std::string scramble_text(std::string_view plain);
[[nodiscard]] std::string unscramble_text(std::string_view scrambled);

}  // namespace tq83rd
