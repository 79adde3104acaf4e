/*
 * Draws what the edit screens have in common: the tag, the captions of the function keys and the
 * banner of sequential mode. draw_edit_frame puts down the frame first, then the navigation
 * captions and the banner on top of it. The texts and columns depend on the screen and on
 * sequential mode, and no state is kept between calls.
 */
#include "editors/edit_frame.h"

#include "ui/frame.h"

namespace tq83rd {
namespace {

// Indexed by the value of UpdateScreen, so the order must match the enum from MiscInfo to
// MoreFeatures. The later values have no tag and must not reach draw_edit_frame.
constexpr std::string_view TAGS[] = {
    "Main:Misc Info;",   "Main:Code Page 1;",  "Main:Code Page 2;", "Main:Code Page 3;",
    "Main:Code Page 4;", "Main:Prompts;",      "Main:Alert;",       "Main:Password/OTA;",
    "Main:Features;",    "Main:MoreFeatures;",
};

void draw_caption(Ui& ui, std::initializer_list<Label> lines) {
    ui.put_labels(lines, Style::Heading);
}

// F3 to F8. A screen has no caption for the key that leads to itself.
void draw_navigation_captions(Ui& ui, UpdateScreen screen) {
    // The same key reads "NEXT CODE" on a code page, "CODE PAGE" on MiscInfo and plain "CODE"
    // elsewhere.
    if (is_code_page(screen)) {
        draw_caption(ui, {{{23, 17}, "NEXT"}, {{24, 17}, "CODE"}});
    } else {
        draw_caption(ui, {{{23, 17}, "CODE"}});
    }
    if (screen == UpdateScreen::MiscInfo) draw_caption(ui, {{{24, 17}, "PAGE"}});
    if (screen != UpdateScreen::Prompts) draw_caption(ui, {{{23, 24}, "PROMPT"}});
    if (screen != UpdateScreen::Alert) draw_caption(ui, {{{23, 33}, "ALERT"}});
    if (screen != UpdateScreen::PasswordOta) {
        draw_caption(ui, {{{23, 40}, "PASSWD"}, {{24, 41}, "OTA"}});
    }
    if (screen == UpdateScreen::Features) {
        draw_caption(ui, {{{23, 58}, "MORE"}, {{24, 56}, "FEATURES"}});
    } else {
        draw_caption(ui, {{{23, screen == UpdateScreen::MoreFeatures ? 57 : 56}, "FEATURES"}});
    }
}

// Gives the column of "DEFAULTS"; "SET TO" above it starts one column further right.
int defaults_caption_column(UpdateScreen screen) {
    if (screen == UpdateScreen::MiscInfo || is_code_page(screen)) return 64;
    return screen == UpdateScreen::MoreFeatures ? 66 : 65;
}

}  // namespace

void draw_sequential_banner(const EditContext& context, UpdateScreen screen) {
    if (!context.sequential_mode) return;
    Position at = NOTICE_AT;
    if (screen == UpdateScreen::Prompts || screen == UpdateScreen::PasswordOta) --at.column;
    context.ui.put(at, "Sequential Programming Mode", Style::PopupText);
}

void draw_edit_frame(const EditContext& context, UpdateScreen screen) {
    Ui& ui = context.ui;
    const Label pager{{24, 9}, "PAGER"};
    const Label sequential{{24, screen == UpdateScreen::MoreFeatures ? 6 : 7}, "SEQUENTIAL"};
    const int defaults_column = defaults_caption_column(screen);
    draw_screen_frame(ui, TAGS[static_cast<int>(screen)],
                      {{{23, 9}, "PROGRAM"},
                       context.sequential_mode ? sequential : pager,
                       {{23, defaults_column + 1}, "SET TO"},
                       {{24, defaults_column}, "DEFAULTS"}});
    draw_navigation_captions(ui, screen);
    draw_sequential_banner(context, screen);
}

}  // namespace tq83rd
