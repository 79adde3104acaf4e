#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "support/scratch_directory.h"

namespace tq83rd {

// The text as one word of a shell command.
[[nodiscard]] std::string shell_quoted(std::string_view text);
// Runs a shell command and gives what it printed.
std::string shell_output(const std::string& command);
// Long enough for anything but a transfer, whose pauses alone may take a minute.
inline constexpr std::chrono::seconds PATIENCE{40};
inline constexpr std::chrono::seconds TRANSFER_PATIENCE{150};

// False when the condition did not come true in many times the time it should need.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::seconds patience = PATIENCE);

struct TerminalOptions {
    std::string environment;  // such as "TERM=linux LANG=C"
    int columns = 80;
    int rows = 25;
};

// A real program in a real terminal: a tmux server of its own, which ends with this object.
class Terminal {
public:
    Terminal(const std::filesystem::path& machine, const std::filesystem::path& directory,
             const std::string& command, const TerminalOptions& options = {});
    ~Terminal();

    // Keys by their tmux names, such as "F10 Enter M-v".
    void press(const std::string& keys) const;
    // Sends the bytes as they are.
    void type(std::string_view bytes) const;
    void resize(int columns, int rows) const;

    [[nodiscard]] std::string screen() const;
    [[nodiscard]] std::string screen_with_colors() const;
    // These wait.
    [[nodiscard]] testing::AssertionResult shows(std::string_view text,
                                                 std::chrono::seconds patience = PATIENCE) const;
    [[nodiscard]] testing::AssertionResult stops_showing(
        std::string_view text, std::chrono::seconds patience = PATIENCE) const;
    [[nodiscard]] std::optional<int> exit_code() const;

    [[nodiscard]] pid_t process() const;
    // Takes the terminal away, as closing its window does: the program in it is hung up.
    void close() const;
    // After the program has ended: whether modes, screen and cursor are as they were before it.
    [[nodiscard]] bool is_restored() const;

private:
    std::string tmux(const std::string& arguments) const;

    ScratchDirectory notes_;
};

}  // namespace tq83rd
