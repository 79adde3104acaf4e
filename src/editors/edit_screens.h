#pragma once

// The edit screens. Each edit function paints its screen, runs it and returns the key that left
// it. The sequencer programs the pager when that key is F2; only the code pages do so themselves.
// Each paint function draws the whole screen with its values, as the printed report needs it.

#include "common/keys.h"
#include "editors/edit_context.h"
#include "editors/edit_frame.h"

namespace tq83rd {

KeyCode edit_misc_info_screen(EditContext& context);

KeyCode edit_code_page(EditContext& context, int page);
void paint_code_page(EditContext& context, int page);

KeyCode edit_prompts_screen(EditContext& context);
void paint_prompts_screen(EditContext& context);

KeyCode edit_alert_screen(EditContext& context);
void paint_alert_screen(EditContext& context);

KeyCode edit_password_ota_screen(EditContext& context);
void paint_password_ota_screen(EditContext& context);

KeyCode edit_features_screen(EditContext& context);
void paint_features_screen(EditContext& context);

KeyCode edit_more_features_screen(EditContext& context);
void paint_more_features_screen(EditContext& context);

}  // namespace tq83rd
