#include "ui/ui.h"

namespace tq83rd {
namespace {

constexpr Attribute MONOCHROME_PLAIN = 0x07;
constexpr Attribute MONOCHROME_REVERSE = 0x70;

KeyCode key_code(Keystroke key) {
    if (key.ascii != 0) return key.ascii;
    return key.scan_code != 0 ? EXTENDED_KEY_BASE + key.scan_code : KEY_CTRL_BREAK;
}

int foreground(const ColorScheme& colors, Style style) {
    switch (style) {
        case Style::Status:
            return colors.status;
        case Style::Heading:
            return colors.heading;
        case Style::Help:
            return colors.help;
        case Style::Outline:
            return colors.outline;
        case Style::Highlight:
        case Style::Edit:
        case Style::PopupHighlight:
            return colors.highlight;
        case Style::Warning:
        case Style::Message:
        case Style::PopupWarning:
            return colors.warning;
        case Style::PopupCaption:
            return colors.popup_caption;
        case Style::Text:
        case Style::PopupText:
            break;
    }
    return colors.text;
}

}  // namespace

Ui::Ui(Machine& pc) : machine(pc), screen(pc.display) {
    config.colors = default_colors(pc.display.video_mode());
}

bool Ui::monochrome() const {
    return machine.display.video_mode() == MONOCHROME_VIDEO_MODE;
}

Attribute Ui::attribute(Style style) const {
    if (monochrome()) {
        const bool reverse =
            style == Style::Edit || style == Style::Message || style == Style::PopupCaption;
        return reverse ? MONOCHROME_REVERSE : MONOCHROME_PLAIN;
    }
    const ColorScheme& colors = config.colors;
    return make_attribute(style >= Style::Edit ? colors.popup_background : colors.background,
                          foreground(colors, style));
}

void Ui::put(Position at, std::string_view text, Style style) {
    screen.put_text(at, text, attribute(style));
}

void Ui::put_labels(std::span<const Label> labels, Style style) {
    for (const Label& label : labels) put(label.at, label.text, style);
}

void Ui::put_labels(std::initializer_list<Label> labels, Style style) {
    put_labels(std::span(labels.begin(), labels.size()), style);
}

void Ui::put_lines(Position first, std::initializer_list<std::string_view> lines, Style style) {
    for (const std::string_view line : lines) {
        put(first, line, style);
        ++first.row;
    }
}

KeyCode Ui::read_key() {
    return key_code(machine.keyboard.read());
}

std::optional<KeyCode> Ui::poll_key() {
    const std::optional<Keystroke> key = machine.keyboard.poll();
    if (!key) return std::nullopt;
    return key_code(*key);
}

}  // namespace tq83rd
