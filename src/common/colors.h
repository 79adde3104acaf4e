#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tq83rd {

// PC colour numbers: 0 to 15, and 0 to 7 for the two backgrounds.
struct ColorScheme {
    int text = 10;
    int status = 10;
    int heading = 10;
    int help = 10;
    int highlight = 15;
    int warning = 15;
    int outline = 10;
    int background = 1;
    int popup_background = 6;
    int popup_caption = 10;  // neither stored nor set by the user
    bool operator==(const ColorScheme&) const = default;
};

struct StoredColor {
    int ColorScheme::*member;
    int count;  // how many colours it can be
};

// In the order of the configuration file and of the colour screen.
constexpr std::array<StoredColor, 9> STORED_COLORS{{
    {&ColorScheme::text, 16},
    {&ColorScheme::status, 16},
    {&ColorScheme::heading, 16},
    {&ColorScheme::help, 16},
    {&ColorScheme::highlight, 16},
    {&ColorScheme::warning, 16},
    {&ColorScheme::outline, 16},
    {&ColorScheme::background, 8},
    {&ColorScheme::popup_background, 8},
}};

[[nodiscard]] ColorScheme default_colors(int video_mode);
// A text that is not 18 characters long gives the defaults.
[[nodiscard]] ColorScheme parse_color_text(std::string_view text, int video_mode);
[[nodiscard]] std::string format_color_text(const ColorScheme& colors);

}  // namespace tq83rd
