#include "common/colors.h"

#include "common/text.h"
#include "platform/display.h"

namespace tq83rd {

ColorScheme default_colors(int video_mode) {
    if (video_mode == MONOCHROME_VIDEO_MODE) return {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    return {};
}

ColorScheme parse_color_text(std::string_view text, int video_mode) {
    ColorScheme colors = default_colors(video_mode);
    if (text.size() != 2 * STORED_COLORS.size()) return colors;
    for (const StoredColor& color : STORED_COLORS) {
        colors.*color.member =
            (parse_hex_digit(text[0]) * 16 + parse_hex_digit(text[1])) % color.count;
        text.remove_prefix(2);
    }
    return colors;
}

std::string format_color_text(const ColorScheme& colors) {
    std::string text;
    for (const StoredColor& color : STORED_COLORS) text += format_hex(colors.*color.member, 2);
    return text;
}

}  // namespace tq83rd
