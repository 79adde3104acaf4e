/*
 * Runs a program in a private tmux server and watches it through screen captures and small files.
 * The constructor writes two shell scripts into notes_: the outer one notes the terminal modes,
 * runs the inner one, then notes the modes again and last the exit code. Other methods turn their
 * arguments into tmux commands that go through shell_output, while the waiting ones poll with
 * eventually.
 */
#include "e2e/terminal.h"

#include <cstdio>
#include <thread>

#include "common/text.h"

namespace tq83rd {

using namespace std::chrono_literals;

// A quote inside the text closes the word, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'. Empty text gives '', still one word.
std::string shell_quoted(std::string_view text) {
    std::string word = "'";
    for (const char character : text) {
        word += character == '\'' ? "'\\''" : std::string(1, character);
    }
    return word + "'";
}

std::string shell_output(const std::string& command) {
    FILE* const pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string output;
    // The int keeps a byte of 0xFF apart from EOF.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    pclose(pipe);
    return output;
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tested before the clock, so it gets at least one try even with no patience.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Terminal::Terminal(const std::filesystem::path& machine, const std::filesystem::path& directory,
                   const std::string& command, const TerminalOptions& options) {
    const auto note = [this](const char* name) { return shell_quoted((notes_ / name).string()); };
    // The shell notes its own process number and then execs, so that number stays valid for the
    // command. The environment text goes in unquoted: values with spaces must arrive quoted.
    notes_.write("program", "echo $$ >" + note("pid") + "\nexec env -u NO_COLOR TQ83RD_MACHINE=" +
                                shell_quoted(machine.string()) + " " + options.environment + " " +
                                command + "\n");
    // The closing "cat" keeps the window, and what the program left in it, there to be looked at.
    notes_.write("window", "ulimit -c 0; stty -g >" + note("before") + "; sh " + note("program") +
                               "; code=$?; stty -g >" + note("after") + "; echo $code >" +
                               note("code") + "; cat\n");
    tmux("new-session -d -x " + std::to_string(options.columns) + " -y " +
         std::to_string(options.rows) + " -c " + shell_quoted(directory.string()) + " sh " +
         note("window"));
}

Terminal::~Terminal() {
    close();
}

// The shell splits the keys at spaces, so "F9 F3" is two keys and "-N 11 PgDn" passes a repeat
// count.
void Terminal::press(const std::string& keys) const {
    tmux("send-keys " + keys);
}

void Terminal::type(std::string_view bytes) const {
    std::string codes;
    // Unsigned, or bytes from 0x80 up could turn negative before formatting.
    for (const unsigned char byte : bytes) codes += " " + format_hex(byte, 2);
    tmux("send-keys -H" + codes);
}

void Terminal::resize(int columns, int rows) const {
    tmux("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string Terminal::screen() const {
    return tmux("capture-pane -p");
}

std::string Terminal::screen_with_colors() const {
    return tmux("capture-pane -p -e");
}

testing::AssertionResult Terminal::shows(std::string_view text,
                                         std::chrono::seconds patience) const {
    if (eventually([&] { return screen().find(text) != std::string::npos; }, patience)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the screen shows\n" << screen();
}

testing::AssertionResult Terminal::stops_showing(std::string_view text,
                                                 std::chrono::seconds patience) const {
    if (eventually([&] { return screen().find(text) == std::string::npos; }, patience)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the screen still shows\n" << screen();
}

std::optional<int> Terminal::exit_code() const {
    // The shell creates the file before echo fills it, so empty means not finished yet.
    if (!eventually([this] { return !notes_.read("code").empty(); })) return std::nullopt;
    return std::stoi(notes_.read("code"));
}

pid_t Terminal::process() const {
    return std::stoi(notes_.read("pid"));
}

void Terminal::close() const {
    // Also runs from the destructor after an explicit close, when no server is left to answer;
    // hence the silenced errors.
    tmux("kill-server 2>/dev/null");
}

bool Terminal::is_restored() const {
    // The modes are compared without waiting, so call exit_code first: "after" is written before
    // "code". "0 1" means the alternate screen is off and the cursor visible.
    return notes_.read("before") == notes_.read("after") && eventually([this] {
               return tmux("display-message -p '#{alternate_on} #{cursor_flag}'") == "0 1\n";
           });
}

std::string Terminal::tmux(const std::string& arguments) const {
    // Its own socket and an empty configuration keep the user's tmux sessions and settings out.
    return shell_output("tmux -u -f /dev/null -S " + shell_quoted((notes_ / "socket").string()) +
                        " " + arguments);
}

}  // namespace tq83rd
