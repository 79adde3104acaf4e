#include "common/text.h"
#include "editors/edit_screens.h"
#include "editors/form.h"
#include "editors/password_dialog.h"

namespace tq83rd {
namespace {

enum Item { DownloadPassword, OtaProgramming, SilentOta, ItemCount };

constexpr std::string_view DOWNLOAD_PASSWORD_CHOICES[] = {"None    ", "Maximum "};
constexpr std::string_view OTA_PASSWORD_HINT = "ALT-P to change IND./GROUP OTA password";

void change_password(Ui& ui, PasswordKind kind, std::string& password) {
    change_password_dialog(ui, kind, [&](const std::string& entered) {
        password = entered;
        return true;
    });
}

// A protection asks for its password when it is switched on, and on Alt+P while it is on.
bool wants_password(const Settings& settings, const Edit& edit, bool SecuritySettings::*enabled) {
    return settings.security.*enabled &&
           (!(edit.before.security.*enabled) || edit.key == KEY_ALT_P);
}

void after_download_password(EditContext& context, const Edit& edit) {
    if (wants_password(context.settings, edit, &SecuritySettings::download_password_enabled)) {
        change_password(context.ui, PasswordKind::Download,
                        context.settings.security.download_password);
    }
}

bool silent_ota_applies(const Settings& settings) {
    return settings.alert.disable_all_alerts || settings.security.ota_programming;
}

void clear_needless_silent_ota(Settings& settings) {
    if (!silent_ota_applies(settings)) settings.security.silent_ota = false;
}

void silence_ota_with_alerts(Settings& settings) {
    if (settings.alert.disable_all_alerts) settings.security.silent_ota = true;
}

void after_ota_programming(EditContext& context, const Edit& edit) {
    SecuritySettings& security = context.settings.security;
    if (wants_password(context.settings, edit, &SecuritySettings::ota_programming)) {
        change_password(context.ui, PasswordKind::IndividualOta, security.individual_ota_password);
        change_password(context.ui, PasswordKind::GroupOta, security.group_ota_password);
    }
    clear_needless_silent_ota(context.settings);
}

int move_target(Settings& settings, int item, Move move) {
    const int target = neighbour(item, move, ItemCount);
    if (target == SilentOta) {
        silence_ota_with_alerts(settings);
        clear_needless_silent_ota(settings);
    }
    return target;
}

void show_password_hint(Ui& ui, const SecuritySettings& security, int item) {
    std::string_view hint;
    if (item == DownloadPassword && security.download_password_enabled) {
        hint = "ALT-P to change download password.";
    } else if (item == OtaProgramming && security.ota_programming) {
        hint = OTA_PASSWORD_HINT;
    }
    ui.put({3, 40}, pad_with_spaces(hint, OTA_PASSWORD_HINT.size()), Style::Help);
}

Form password_ota_form(EditContext& context) {
    Settings& settings = context.settings;
    SecuritySettings& security = settings.security;
    Form form;
    form.fields = {
        {.label = "Enable Download Password",
         .at = {8, 30},
         .help = "SECURITY.HLP",
         .editor = choice(security.download_password_enabled, DOWNLOAD_PASSWORD_CHOICES),
         .after_edit = [&](Edit& edit) { after_download_password(context, edit); }},
        {.label = "Enable OTA Programming",
         .at = {11, 30},
         .help = "RFPROG.HLP",
         .editor = yes_no(security.ota_programming),
         .after_edit = [&](Edit& edit) { after_ota_programming(context, edit); }},
        {.label = "Silent OTA Programming",
         .at = {12, 30},
         .help = "RFSILENT.HLP",
         .editor = yes_no(security.silent_ota),
         .editable = [&] { return silent_ota_applies(settings); }},
    };
    form.refused_keys = {KEY_F6};
    form.paint = [&](int item) { show_password_hint(context.ui, security, item); };
    form.on_key = [](KeyCode key, int) { return key == KEY_END || key == KEY_ALT_P; };
    form.target = [&](int item, Move move) { return move_target(settings, item, move); };
    return form;
}

}  // namespace

void paint_password_ota_screen(EditContext& context) {
    draw_edit_frame(context, UpdateScreen::PasswordOta);
    paint_form(context.ui, password_ota_form(context));
}

KeyCode edit_password_ota_screen(EditContext& context) {
    paint_password_ota_screen(context);
    const KeyCode key = run_form(context, password_ota_form(context));
    silence_ota_with_alerts(context.settings);
    return key;
}

}  // namespace tq83rd
