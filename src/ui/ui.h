#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "common/config_file.h"
#include "common/keys.h"
#include "platform/machine.h"
#include "ui/screen.h"

namespace tq83rd {

// What a text is for, which decides its colours. On a monochrome adapter Edit, Message and
// PopupCaption are reverse video and all others plain.
enum class Style {
    // On the screen's background:
    Text,
    Status,
    Heading,
    Help,
    Highlight,
    Warning,
    Outline,
    // On the pop-up background:
    Edit,     // highlight colour: the field being edited
    Message,  // warning colour: the message box
    PopupText,
    PopupHighlight,
    PopupWarning,
    PopupCaption,
};

struct Label {
    Position at;
    std::string_view text;
};

// The workstation as every screen sees it: the machine, its screen and its setup.
struct Ui {
    explicit Ui(Machine& pc);

    [[nodiscard]] bool monochrome() const;
    [[nodiscard]] Attribute attribute(Style style) const;

    void put(Position at, std::string_view text, Style style = Style::Text);
    void put_labels(std::span<const Label> labels, Style style = Style::Text);
    void put_labels(std::initializer_list<Label> labels, Style style = Style::Text);
    // One text per row, downwards from `first`.
    void put_lines(Position first, std::initializer_list<std::string_view> lines,
                   Style style = Style::Text);

    // Waits for a key; throws InputClosed when none can come.
    KeyCode read_key();
    // Takes a key that is already waiting.
    [[nodiscard]] std::optional<KeyCode> poll_key();

    Machine& machine;
    Screen screen;
    ProgramSettings config;
};

[[nodiscard]] constexpr Attribute make_attribute(int background, int foreground) {
    return static_cast<Attribute>(background * 16 + foreground);
}

}  // namespace tq83rd
