// The Alert screen.

#include <array>
#include <vector>

#include "codeplug/checks.h"
#include "common/text.h"
#include "editors/edit_screens.h"
#include "editors/form.h"
#include "editors/pleasing_alert.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

// The stored setting is the place in this table, so the order must match OUT_OF_RANGE_QUARTERS and
// the constants below: 0 is no time and 1 is 4 minutes. The texts have one width, so a shorter
// choice covers a longer one.
constexpr std::string_view OUT_OF_RANGE_CHOICES[] = {"NONE ", "4 min", "6 min", "8 min"};
constexpr std::string_view SEARCH_TIME_CHOICES[] = {"1 min", "4 min"};
constexpr std::string_view SLOT_DISPLAY_CHOICES[] = {"None  ", "Slot #", "Msg. #"};

constexpr int REMINDER_NONE = 0;
constexpr int OUT_OF_RANGE_NONE = 0;
constexpr int OUT_OF_RANGE_4_MIN = 1;
constexpr int REPEAT_PERIOD_1_SEC = 0;
constexpr int TONE_PULSE_SIXTEENTH = 0;

// The pager counts the reacquisition timeout in quarters of a minute.
constexpr int SECONDS_PER_QUARTER = 15;
// In quarters as well: 60 minutes and 0 seconds give 4 * 60 = 240, the longest that passes, while
// 60:15 gives 241.
constexpr int LONGEST_REACQUISITION = 240;
// The shortest reacquisition time for each choice, in quarters: 6 minutes is place 2 and needs 4 *
// 6 = 24. Place 0 demands nothing.
constexpr std::array OUT_OF_RANGE_QUARTERS{0, 16, 24, 32};
constexpr std::string_view REACQUISITION_HELP = "MISSFRAME.HLP";

// Places in the table of fields.
constexpr int PLEASING_ALERT_FIELD = 5;
// Places count through the left column and then the right. The left one has 14 fields, 0 to 13, so
// the eleventh on the right is 14 + 10 = 24. Adding or moving a field means correcting these three
// constants.
constexpr int SLOT_DISPLAY_FIELD = 24;
constexpr int FIELD_COUNT = 30;

bool is_deaf(const Settings& settings) {
    return settings.misc.operating_mode == OPERATING_MODE_DEAF;
}

bool is_audible(const Settings& settings) {
    return !settings.alert.disable_all_alerts && !is_deaf(settings);
}

// Leaves reminder_timeout, maildrop_startup_alert and the custom tune alone, because the later
// rules in apply_alert_rules clear them once the settings they hang on are off.
void turn_off_all_alerts(AlertSettings& alert) {
    alert.user_changeable_alert_mode = false;
    alert.user_selectable_alerts = false;
    alert.reminder_interval = REMINDER_NONE;
    alert.maildrop_alert = false;
    alert.manual_alert_reset = false;
    alert.low_battery_alert = false;
    alert.quiet_time = false;
    alert.vibrator = false;
    alert.oor_alert = false;
    alert.chirp_with_vibrate = false;
    alert.key_click = false;
    alert.alarm_always_audible = false;
}

// Sets the vibrator rather than keeping its value, and does not touch the reminder, maildrop or
// out-of-range alerts.
void vibrate_only(AlertSettings& alert) {
    alert.user_changeable_alert_mode = false;
    alert.manual_alert_reset = false;
    alert.vibrator = true;
    alert.chirp_with_vibrate = false;
    alert.key_click = false;
    alert.alarm_always_audible = false;
}

// The order matters: Deaf mode keeps its vibrator even with all alerts disabled, and the later
// rules follow up what the earlier ones turned off.
void apply_alert_rules(Settings& settings) {
    AlertSettings& alert = settings.alert;
    if (alert.disable_all_alerts) {
        turn_off_all_alerts(alert);
        // The rules only turn this on; enabling the alerts again does not put the old value back.
        settings.security.silent_ota = true;
    }
    if (is_deaf(settings)) vibrate_only(alert);
    if (!has_maildrop_address(settings.address_table)) alert.maildrop_alert = false;
    // Must follow the line above: losing the last maildrop address clears both alerts in one pass.
    if (!alert.maildrop_alert) alert.maildrop_startup_alert = false;
    if (alert.reminder_interval == REMINDER_NONE) alert.reminder_timeout = REMINDER_NONE;
    if (alert.out_of_range_time == OUT_OF_RANGE_NONE) alert.oor_alert = false;
    if (!alert.user_selectable_alerts) {
        alert.pleasing_alert_custom = false;
        // The notes are overwritten, not just hidden, so a tune the user entered is gone once
        // selectable alerts are turned off.
        alert.pleasing_alert_notes.fill(DEFAULT_ALERT_NOTE);
    }
    // With this period another tone pulse does not last: it is set back each time the rules run.
    if (alert.function_key4_repeat_period == REPEAT_PERIOD_1_SEC) {
        alert.function_key4_tone_pulse = TONE_PULSE_SIXTEENTH;
    }
}

// 3 minutes and 45 seconds give 4 * 3 + 45 / 15 = 15. The division drops a remainder, so 50
// seconds count as 45 here and check_reacquire_time tests for whole quarters itself. An empty
// entry counts as 0.
int reacquisition_quarters(const AlertSettings& alert) {
    return 4 * parse_short(alert.reacquire_minutes) +
           parse_short(alert.reacquire_seconds) / SECONDS_PER_QUARTER;
}

// With 6 minutes chosen, 5:45 gives 23 quarters and is too short, while 6:00 gives 24 and passes.
// A stored choice outside 0 to 3 makes at() throw.
bool reacquisition_too_short(const AlertSettings& alert) {
    return reacquisition_quarters(alert) < OUT_OF_RANGE_QUARTERS.at(alert.out_of_range_time);
}

// Puts back a combination that passes both checks: 40:00 is 160 quarters, under the limit of 240,
// and without an out-of-range time there is no minimum. The OOR alert goes too, as it needs that
// time.
void refuse_reacquisition_time(const EditContext& context, MessageCode reason) {
    show_message(context.ui, reason);
    AlertSettings& alert = context.settings.alert;
    alert.out_of_range_time = OUT_OF_RANGE_NONE;
    alert.oor_alert = false;
    alert.reacquire_minutes = "40";
    alert.reacquire_seconds = "00";
}

void check_out_of_range_time(const EditContext& context, const Edit& edit) {
    AlertSettings& alert = context.settings.alert;
    // Compared with the value before the edit, so the question comes only when a time is given up,
    // not when NONE was there already.
    const bool turned_off = alert.out_of_range_time == OUT_OF_RANGE_NONE &&
                            edit.before.alert.out_of_range_time != OUT_OF_RANGE_NONE;
    if (turned_off && context.settings.pager_type == PagerType::Type5 &&
        !ask_yes_no(context.ui, MessageCode::AskNoOutOfRangeTime)) {
        alert.out_of_range_time = OUT_OF_RANGE_4_MIN;
    }
    // Runs after the question because a refusal there has just put 4 minutes back, which needs 16
    // quarters.
    if (reacquisition_too_short(alert)) {
        refuse_reacquisition_time(context, MessageCode::InvalidOutOfRangeTime);
    }
}

void check_reacquire_time(const EditContext& context, Edit& edit) {
    // Help that was asked for comes before any complaint about the value.
    if (edit.key == KEY_F1) {
        show_help_topic(context.ui, REACQUISITION_HELP);
        // Keeps the cursor on the field, but the value is still checked below.
        edit.stay = true;
    }
    const AlertSettings& alert = context.settings.alert;
    const int seconds = parse_short(alert.reacquire_seconds);
    // Each test catches something the others miss: 20 seconds are no whole quarter, 60 are four
    // quarters but belong in the minutes, and the last two hold the sum between the out-of-range
    // time and 60 minutes. The pair is judged whichever of the two fields was edited.
    if (seconds % SECONDS_PER_QUARTER != 0 || seconds >= 60 || reacquisition_too_short(alert) ||
        reacquisition_quarters(alert) > LONGEST_REACQUISITION) {
        refuse_reacquisition_time(context, MessageCode::InvalidReacquisitionTime);
    }
}

bool check_reminder_times(const EditContext& context) {
    const AlertSettings& alert = context.settings.alert;
    // Both values are places in REMINDER_CHOICES, so this compares positions and relies on that
    // table running from short to long. Equal values pass, and so does no timeout at all.
    if (alert.reminder_timeout == REMINDER_NONE ||
        alert.reminder_timeout >= alert.reminder_interval) {
        return true;
    }
    show_message(context.ui, MessageCode::ReminderIntervalTooLong);
    return false;
}

// Reached both from a change of the choice and from a move, so the test for a custom tune sits
// here and the standard one opens nothing.
void edit_custom_tune(const EditContext& context) {
    AlertSettings& alert = context.settings.alert;
    if (alert.pleasing_alert_custom)
        edit_pleasing_alert_notes(context.ui, alert.pleasing_alert_notes);
}

// clang-format off
std::vector<Field> left_column(const EditContext& context) {
    Settings& settings = context.settings;
    AlertSettings& alert = settings.alert;
    // The conditions refer to the live settings and are worked out at each call, so a change in
    // one field frees or locks others at once. The settings must outlive the form.
    const Condition alerting = [&] { return !alert.disable_all_alerts; };
    const Condition audible = [&] { return is_audible(settings); };
    return {
        {.label = "Disable All Alerts", .at = {6, 31}, .help = "NOALERTS.HLP",
         .editor = yes_no(alert.disable_all_alerts)},
        {.label = "Alert Frequency", .at = {7, 31}, .help = "ALRTFREQ.HLP",
         .editor = choice(alert.alert_frequency, ALERT_FREQUENCY_CHOICES), .editable = alerting},
        {.label = "Alert Duration", .at = {8, 31}, .help = "ALRTDURA.HLP",
         .editor = choice(alert.alert_duration, ALERT_DURATION_CHOICES), .editable = alerting},
        {.label = "User Changeable Alert Mode", .at = {9, 31}, .help = "ALRTMODE.HLP",
         .editor = yes_no(alert.user_changeable_alert_mode), .editable = audible},
        {.label = "User Selectable Alerts", .at = {10, 31}, .help = "ALRTSELT.HLP",
         .editor = yes_no(alert.user_selectable_alerts), .editable = audible},
        {.label = "Programmable Pleasing Alert", .at = {11, 31}, .help = "ALRTPGM.HLP",
         .editor = choice(alert.pleasing_alert_custom, PLEASING_ALERT_CHOICES),
         .editable = [&] { return is_audible(settings) && alert.user_selectable_alerts; },
         .after_edit = [&](Edit& edit) {
             // Opens the editor only on a switch to the custom tune; edit_custom_tune looks at the
             // new value.
             if (!edit.before.alert.pleasing_alert_custom) edit_custom_tune(context);
         }},
        {.label = "Reminder Alert Interval", .at = {12, 31}, .help = "ALRTRMIV.HLP",
         .editor = choice(alert.reminder_interval, REMINDER_CHOICES), .editable = alerting},
        {.label = "Reminder Alert Timeout", .at = {13, 31}, .help = "ALRTRMTO.HLP",
         .editor = choice(alert.reminder_timeout, REMINDER_CHOICES),
         .editable = [&] {
             return !alert.disable_all_alerts && alert.reminder_interval != REMINDER_NONE;
         }},
        {.label = "Enable MailDrop Alert", .at = {14, 31}, .help = "ALRTMD.HLP",
         .editor = yes_no(alert.maildrop_alert),
         .editable = [&] {
             return !alert.disable_all_alerts && has_maildrop_address(settings.address_table);
         }},
        {.label = "Manual Alert Reset", .at = {15, 31}, .help = "MANRESET.HLP",
         .editor = yes_no(alert.manual_alert_reset), .editable = alerting},
        {.label = "Low Battery Alert", .at = {16, 31}, .help = "BATTALRT.HLP",
         .editor = yes_no(alert.low_battery_alert), .editable = alerting},
        {.label = "Date Dot Separator", .at = {17, 31}, .help = "DD_SEP.HLP",
         .editor = yes_no(alert.date_dot_separator)},
        {.label = "Internat'l Date (DD/MM/YY)", .at = {18, 31}, .help = "INTLDATE.HLP",
         .editor = yes_no(alert.international_date)},
        {.label = "Show Time Stamp", .at = {19, 31}, .help = "TIMESTMP.HLP",
         .editor = yes_no(alert.show_time_stamp)},
    };
}

std::vector<Field> right_column(const EditContext& context) {
    Settings& settings = context.settings;
    AlertSettings& alert = settings.alert;
    const Condition audible = [&] { return is_audible(settings); };
    // Minutes and seconds share one check, because only the two together make the time.
    const auto check_timeout = [&](Edit& edit) { check_reacquire_time(context, edit); };
    return {
        {.label = "Text Zoom", .at = {6, 70}, .help = "TXT_ZOOM.HLP",
         .editor = yes_no(alert.text_zoom)},
        {.label = "Auto Alarm Turn On", .at = {7, 70}, .help = "AUTOALON.HLP",
         .editor = yes_no(alert.auto_alarm_turn_on),
         .editable = [&] { return settings.features.allow_off; }},
        {.label = "Quiet Time", .at = {8, 70}, .help = "Q_TIME.HLP",
         .editor = yes_no(alert.quiet_time), .editable = [&] { return !alert.disable_all_alerts; }},
        {.label = "MailDrop Startup Alert", .at = {9, 70}, .help = "MD_SRT_ALRT.HLP",
         .editor = yes_no(alert.maildrop_startup_alert),
         .editable = [&] {
             return has_maildrop_address(settings.address_table) && alert.maildrop_alert;
         }},
        {.label = "Vibrator", .at = {10, 70}, .help = "VIBRATOR.HLP",
         .editor = yes_no(alert.vibrator),
         .editable = [&] { return is_audible(settings) && alert.user_changeable_alert_mode; }},
        {.label = "Out of Range Time", .at = {11, 70}, .help = "OUTRANGE.HLP",
         .editor = choice(alert.out_of_range_time, OUT_OF_RANGE_CHOICES),
         .after_edit = [&](Edit& edit) { check_out_of_range_time(context, edit); }},
        {.label = "Enable OOR Alert", .at = {12, 70}, .help = "OORALRT.HLP",
         .editor = yes_no(alert.oor_alert), .editable = [&] {
             return !alert.disable_all_alerts && alert.out_of_range_time != OUT_OF_RANGE_NONE;
         }},
        {.label = "Power Up Search Time", .at = {13, 70}, .help = "VANTFRAME.HLP",
         .editor = choice(alert.power_up_search_time, SEARCH_TIME_CHOICES)},
        {.label = "Timeout for Reacq.", .at = {14, 63}, .help = REACQUISITION_HELP,
         .editor = text_entry(alert.reacquire_minutes, DECIMAL_DIGIT_CHARS, 2),
         .prompt = "Enter 0 - 60", .after_edit = check_timeout},
        {.at = {14, 72}, .help = REACQUISITION_HELP,
         .editor = text_entry(alert.reacquire_seconds, DECIMAL_DIGIT_CHARS, 2),
         .prompt = "Enter 0, 15, 30, or 45", .after_edit = check_timeout},
        {.label = "Display Slot/Message #", .at = {15, 70}, .help = "DSPSLTMSG.HLP",
         .editor = choice(alert.display_slot_message, SLOT_DISPLAY_CHOICES)},
        {.label = "Chirp With Vibrate", .at = {16, 70}, .help = "CHIRP_VIB.HLP",
         .editor = yes_no(alert.chirp_with_vibrate), .editable = audible},
        {.label = "Function 4 Repeat Period", .at = {17, 70}, .help = "STD4PULSE.HLP",
         .editor = choice(alert.function_key4_repeat_period, REPEAT_PERIOD_CHOICES),
         .editable = audible},
        {.label = "Function 4 Tone Pulse", .at = {18, 70}, .help = "STD4PULSE.HLP",
         .editor = choice(alert.function_key4_tone_pulse, TONE_PULSE_CHOICES), .editable = audible},
        {.label = "Key Click", .at = {19, 70}, .help = "KEYCLICK.HLP",
         .editor = yes_no(alert.key_click), .editable = audible},
        {.label = "Alarm Always Audible", .at = {20, 70}, .help = "ALWAYSAUD.HLP",
         .editor = yes_no(alert.alarm_always_audible), .editable = audible},
    };
}
// clang-format on

// The rules run on entry and after every change and move, so a field that depends on a setting
// which the rules turn off need not repeat their conditions.
Form alert_form(const EditContext& context) {
    Settings& settings = context.settings;
    Form form{.fields = join(left_column(context), right_column(context)),
              .label_column = 3,
              .right_label_column = 43,
              .refused_keys = {KEY_F5}};
    form.on_key = [&](KeyCode key, int) {
        if (key == KEY_SPACE) apply_alert_rules(settings);
        return false;
    };
    form.target = [&](int field, Move move) {
        // The five fields after this one can be edited only while the pager is audible, so this is
        // the last one within reach otherwise.
        if (move == Move::Last && !is_audible(settings)) return SLOT_DISPLAY_FIELD;
        return neighbour(field, move, FIELD_COUNT);
    };
    form.after_move = [&](int field, Move) {
        if (field == PLEASING_ALERT_FIELD) edit_custom_tune(context);
        apply_alert_rules(settings);
    };
    form.may_leave = [&](KeyCode, int&) { return check_reminder_times(context); };
    return form;
}

}  // namespace

// Builds a form of its own. It shows the settings as they stand, so edit_alert_screen applies the
// rules first and the user does not see values that are about to change.
void paint_alert_screen(EditContext& context) {
    draw_edit_frame(context, UpdateScreen::Alert);
    paint_form(context.ui, alert_form(context));
    context.ui.put_labels({{{14, 66}, "Min"}, {{14, 75}, "Sec"}});
}

KeyCode edit_alert_screen(EditContext& context) {
    apply_alert_rules(context.settings);
    paint_alert_screen(context);
    const KeyCode key = run_form(context, alert_form(context));
    apply_alert_rules(context.settings);  // also after F9, which leaves without the reminder check
    return key;
}

}  // namespace tq83rd
