#pragma once

#include "editors/edit_context.h"

namespace tq83rd {

// In the order of PgDn.
enum class UpdateScreen {
    MiscInfo,
    CodePage1,
    CodePage2,
    CodePage3,
    CodePage4,
    Prompts,
    Alert,
    PasswordOta,
    Features,
    MoreFeatures,
    Program,
    Save,
    Print,
    Leave,
};

inline constexpr int CODE_PAGE_COUNT = 4;

// Pages count from 0.
constexpr UpdateScreen code_page_screen(int page) {
    return static_cast<UpdateScreen>(static_cast<int>(UpdateScreen::CodePage1) + page);
}

constexpr bool is_code_page(UpdateScreen screen) {
    return screen >= UpdateScreen::CodePage1 && screen <= UpdateScreen::CodePage4;
}

// Draws nothing outside sequential mode.
void draw_sequential_banner(const EditContext& context, UpdateScreen screen);

// The empty frame of a screen from MiscInfo to MoreFeatures: tag, key captions and banner.
void draw_edit_frame(const EditContext& context, UpdateScreen screen);

}  // namespace tq83rd
