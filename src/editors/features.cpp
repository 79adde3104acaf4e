// The Features screen.

#include <vector>

#include "codeplug/checks.h"
#include "editors/edit_screens.h"
#include "editors/form.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr std::string_view ASCII_DEFAULT_CHOICES[] = {"Thai     ", "English  "};

constexpr int LOCKOUT_NONE = 0;

// In the order of the table of fields.
enum Item : int {
    // The values double as field numbers of the form, so a field added to a column needs its item
    // at the same place here.
    RetainNumeric,
    RetainNonNumeric,
    RetainTransparent,
    BetterMaildrop,
    PromptScroll,
    PrintCr,
    DuplicateDetection,
    SourceIndependent,
    LockoutPeriod,
    TruncatedIndicator,
    ErroredIndication,
    ContinueIndicator,
    AsciiDefault,
    ReadTimeout,
    FastScroll,
    // The right column starts here, at 15, after the fifteen fields of the left one.
    AllowOff,
    FunctionMenu,
    AutoBacklight,
    IgnoreCr,
    MemoryRetention,
    DeleteAll,
    Decoding14Bit,
    IdeoCanned,
    RegularCanned,
    CannedStart,
    CannedEnd,
    RetainVantsuite,
    UseChecksum,
    AlphaThreshold,
    HexThreshold,
    ItemCount,
};

// Leaves out transparent messages, because the alpha threshold depends on these two alone.
bool retains_errored_text(const FeatureSettings& features) {
    return features.retain_errored_numeric || features.retain_errored_non_numeric;
}

bool retains_errored_messages(const FeatureSettings& features) {
    return retains_errored_text(features) || features.retain_transparent;
}

bool has_extended_canned(const FeatureSettings& features) {
    return features.ideo_numeric_canned == IDEO_CANNED_EXTENDED;
}

bool offers_better_maildrop(const Settings& settings) {
    return has_maildrop_address(settings.address_table) &&
           retains_errored_messages(settings.features);
}

bool offers_prompt_scroll(const Settings& settings) {
    return settings.more_features.auto_message_preview || settings.pager_type == PagerType::Type5;
}

// Allow Off is required in each case. Besides that, it takes either what the prompt scroll needs
// or an international pager.
bool offers_memory_retention(const Settings& settings) {
    return settings.features.allow_off &&
           (offers_prompt_scroll(settings) || is_international(settings.pager_type));
}

// The other two duplicate settings mean something only while detection is on, so they are reset
// with it. While it is on, nothing is touched.
void apply_duplicate_rule(FeatureSettings& features) {
    if (features.duplicate_detection) return;
    features.source_independent_duplication = false;
    features.sequential_lockout_period = LOCKOUT_NONE;
}

// Reaches into the alert settings: a pager that may not be switched off keeps neither the
// automatic turn-on nor the quiet time.
void apply_allow_off_rule(Settings& settings) {
    if (settings.features.allow_off) return;
    settings.alert.auto_alarm_turn_on = false;
    settings.alert.quiet_time = false;
}

// Four zeros in both fields stand for no range.
void clear_canned_range(FeatureSettings& features) {
    features.canned_start_address = "0000";
    features.canned_end_address = "0000";
}

// The Thai ROM has its canned messages in a fixed place, and takes no range.
void enable_canned_messages(Settings& settings) {
    settings.features.regular_canned_messages = true;
    if (settings.cgrom_kind == CgromKind::Thai) {
        clear_canned_range(settings.features);
    } else {
        // Starts with the widest range of this ROM and replaces whatever the two fields held
        // before.
        settings.features.canned_start_address = canned_range_low(settings.cgrom_kind);
        settings.features.canned_end_address = canned_range_high(settings.cgrom_kind);
    }
}

// False when the canned range is invalid, which the user has then been told.
bool apply_features_rules(const EditContext& context) {
    Settings& settings = context.settings;
    FeatureSettings& features = settings.features;
    apply_duplicate_rule(features);
    if (!retains_errored_messages(features)) features.retain_better_maildrop = false;
    // The canned rules are for the ideographic ROMs. For the others the range is neither changed
    // nor checked, and leaving is allowed.
    if (!is_ideographic(settings.cgrom_kind)) return true;

    // Extended canned messages bring the regular ones with them, over the full range, so a range
    // that was typed in gives way. Without canned messages the range is cleared, and so an old
    // invalid one cannot hold the user on the screen.
    if (has_extended_canned(features)) {
        enable_canned_messages(settings);
    } else if (!features.regular_canned_messages) {
        clear_canned_range(features);
    } else if (!check_canned_message_range(features, settings.cgrom_kind)) {
        show_message(context.ui, MessageCode::InvalidCannedRange);
        return false;
    }
    return true;
}

// The cursor does not skip the same items in both directions, and skipping an item may reset it.
// Each function below takes the item that a move arrives at, and gives the one to stop on.

Item skip_better_maildrop_forward(Settings& settings) {
    // Used when no errored messages are retained, so the better maildrop option has nothing to
    // work on and is turned off.
    FeatureSettings& features = settings.features;
    features.retain_better_maildrop = false;
    if (check_first_address_types(settings.address_table)) {
        return offers_prompt_scroll(settings) ? PromptScroll : PrintCr;
    }
    // The cursor jumps over the whole duplicate group here, so the group is switched off rather
    // than left on where the user does not pass it.
    features.duplicate_detection = false;
    apply_duplicate_rule(features);
    return TruncatedIndicator;
}

Item arrive_at_canned_forward(Settings& settings, Item item) {
    FeatureSettings& features = settings.features;
    // Moving down from Delete All on the standard ROM passes over all five items from 14-bit
    // decoding to the end of the range.
    if (settings.cgrom_kind == CgromKind::Standard) return RetainVantsuite;
    // With extended messages there is no choice left for the regular ones or the range. They are
    // set here and the cursor goes on below them.
    if (item == RegularCanned && has_extended_canned(features)) {
        enable_canned_messages(settings);
        return RetainVantsuite;
    }
    const bool canned = features.regular_canned_messages || has_extended_canned(features);
    // The range is open only with canned messages on and a ROM that takes a range. Otherwise both
    // addresses are cleared as the cursor passes them.
    if (item == CannedStart && (settings.cgrom_kind == CgromKind::Thai || !canned)) {
        clear_canned_range(features);
        return RetainVantsuite;
    }
    return item;
}

Item arrive_forward(Settings& settings, Item item) {
    FeatureSettings& features = settings.features;
    switch (item) {
        case BetterMaildrop:
            // Going down, it is enough that some kind of errored message is retained. Going up,
            // arrive_backward also asks for a maildrop address.
            return retains_errored_messages(features) ? item
                                                      : skip_better_maildrop_forward(settings);
        case PromptScroll:
            return offers_prompt_scroll(settings) ? item : PrintCr;
        case SourceIndependent:
            // Turning detection off and moving down arrives here, so the two settings that depend
            // on it are reset before the cursor goes past them.
            apply_duplicate_rule(features);
            return features.duplicate_detection ? item : TruncatedIndicator;
        case Decoding14Bit:
        case RegularCanned:
        case CannedStart:
            return arrive_at_canned_forward(settings, item);
        default:
            return item;
    }
}

Item arrive_at_prompt_scroll_backward(const Settings& settings) {
    if (is_international(settings.pager_type) && !retains_errored_messages(settings.features)) {
        return PromptScroll;
    }
    if (!offers_prompt_scroll(settings)) return BetterMaildrop;
    if (check_first_address_types(settings.address_table) || offers_better_maildrop(settings))
        return PromptScroll;
    return RetainTransparent;
}

Item arrive_at_lockout_backward(Settings& settings) {
    FeatureSettings& features = settings.features;
    // Reached by moving up from the truncated indicator. With detection off, the cursor passes the
    // two dependent items and stops on Duplicate Detection itself.
    if (check_first_address_types(settings.address_table)) {
        apply_duplicate_rule(features);
        return features.duplicate_detection ? LockoutPeriod : DuplicateDetection;
    }
    // The duplicate group is closed, as on the way down, so the cursor goes over it to the
    // maildrop option, or past that one too when it is not offered.
    if (offers_better_maildrop(settings)) return BetterMaildrop;
    features.retain_better_maildrop = false;
    return RetainTransparent;
}

Item arrive_at_canned_end_backward(const Settings& settings) {
    const FeatureSettings& features = settings.features;
    // Reached by moving up from Retain Errored VANTSuite. The standard ROM has none of the group,
    // and the Thai one has everything but the range.
    if (settings.cgrom_kind == CgromKind::Standard) return DeleteAll;
    if (settings.cgrom_kind == CgromKind::Thai) return RegularCanned;
    // Regular messages without extended ones have an open range, so the cursor stops at its end.
    // With both on, the range is fixed and the cursor goes up to the ideographic choice; with both
    // off, it stops on the regular messages, where they can be turned on.
    if (features.regular_canned_messages != has_extended_canned(features)) return CannedEnd;
    return features.regular_canned_messages ? IdeoCanned : RegularCanned;
}

Item arrive_backward(Settings& settings, Item item) {
    switch (item) {
        case BetterMaildrop:
            return offers_better_maildrop(settings) ? item : RetainTransparent;
        case PromptScroll:
            return arrive_at_prompt_scroll_backward(settings);
        case PrintCr:
            // The way up from Duplicate Detection leads here, so turning it off resets its
            // dependents in this direction as well.
            apply_duplicate_rule(settings.features);
            return item;
        case LockoutPeriod:
            return arrive_at_lockout_backward(settings);
        case RegularCanned:
            // Extended messages force the regular ones on, so there is nothing to choose at that
            // item.
            return has_extended_canned(settings.features) ? IdeoCanned : item;
        case CannedEnd:
            return arrive_at_canned_end_backward(settings);
        default:
            return item;
    }
}

// The last item that can be edited. The hex threshold needs transparent messages and the alpha
// threshold needs errored text. With neither, the checksum is closed too, and the cursor stops
// above it.
Item last_item(const FeatureSettings& features) {
    if (features.retain_transparent) return HexThreshold;
    return retains_errored_text(features) ? AlphaThreshold : RetainVantsuite;
}

// Finds the plain neighbour first and then lets the arrive functions correct it once, so their
// answer must already be an item to stop on. With detection off, moving up from item 9 comes to 8,
// the lockout period, and ends on 6, Duplicate Detection. A move that is neither Last nor Previous
// counts as forward.
Item move_from(Settings& settings, int field, Move move) {
    if (move == Move::Last) return last_item(settings.features);
    const auto item = static_cast<Item>(neighbour(field, move, ItemCount));
    return move == Move::Previous ? arrive_backward(settings, item)
                                  : arrive_forward(settings, item);
}

// The simplified Chinese ROM has no two-digit canned messages.
void restrict_ideo_canned(Settings& settings) {
    int& canned = settings.features.ideo_numeric_canned;
    if (settings.cgrom_kind == CgromKind::Simplified && canned != IDEO_CANNED_NONE) {
        canned = IDEO_CANNED_EXTENDED;
    }
}

void start_canned_range(Settings& settings, const Edit& edit) {
    // Acts only when the answer changes from No to Yes. Confirming a Yes that was already there
    // keeps the range that the user typed.
    if (settings.features.regular_canned_messages &&
        !edit.before.features.regular_canned_messages) {
        enable_canned_messages(settings);
    }
}

// clang-format off
std::vector<Field> left_column(Settings& settings) {
    // The conditions refer to the settings themselves, so each time they are asked they see the
    // current values. The settings must outlive the fields.
    FeatureSettings& features = settings.features;
    return {
        {.label = "Retain Errored Numeric Msg", .at = {6, 32}, .help = "RETERRNU.HLP",
         .editor = yes_no(features.retain_errored_numeric)},
        {.label = "Retain Errored Non-Num Msg", .at = {7, 32}, .help = "RETERRAL.HLP",
         .editor = yes_no(features.retain_errored_non_numeric)},
        {.label = "Retain Errored Transparent", .at = {8, 32}, .help = "RETTRANS.HLP",
         .editor = yes_no(features.retain_transparent)},
        {.label = "Retain Better MailDrop Msg", .at = {9, 32}, .help = "RETERRMD.HLP",
         .editor = yes_no(features.retain_better_maildrop)},
        {.label = "Power Up Prompt Scroll", .at = {10, 32}, .help = "PWR_PRMPT_SCRL.HLP",
         .editor = yes_no(features.power_up_prompt_scroll),
         .present = [&] { return !is_international(settings.pager_type); }},
        {.label = "Print CR with LF Characters", .at = {11, 32}, .help = "CR_LF.HLP",
         .editor = yes_no(features.print_cr_with_lf)},
        {.label = "Duplicate Message Detection", .at = {12, 32}, .help = "DUPLICAT.HLP",
         .editor = yes_no(features.duplicate_detection)},
        {.label = "Source Indep'nt Duplication", .at = {13, 32}, .help = "SCINDPDP.HLP",
         .editor = yes_no(features.source_independent_duplication)},
        {.label = "Sequential Lockout Period", .at = {14, 32}, .help = "SEQLOCK.HLP",
         .editor = choice(features.sequential_lockout_period, LOCKOUT_PERIOD_CHOICES)},
        {.label = "Truncated Message Indicator", .at = {15, 32}, .help = "TNCTMSGI.HLP",
         .editor = yes_no(features.truncated_message_indicator)},
        {.label = "Errored Data Indication", .at = {16, 32}, .help = "BADDATAI.HLP",
         .editor = yes_no(features.errored_data_indication),
         .editable = [&] { return retains_errored_messages(features); }},
        {.label = "Message Continue Indicator", .at = {17, 32}, .help = "MSGCNTI.HLP",
         .editor = yes_no(features.message_continue_indicator)},
        {.label = "ASCII Default", .at = {18, 32}, .help = "ASCIIDEF.HLP",
         .editor = choice(features.ascii_default, ASCII_DEFAULT_CHOICES),
         .present = [&] { return settings.cgrom_kind == CgromKind::Thai; }},
        {.label = "Read TimeOut", .at = {19, 32}, .help = "READTIMO.HLP",
         .editor = choice(features.read_timeout, READ_TIMEOUT_CHOICES)},
        {.label = "Fast Scroll Time", .at = {20, 32}, .help = "AUTOSCLT.HLP",
         .editor = choice(features.fast_scroll_time, FAST_SCROLL_CHOICES)},
    };
}

std::vector<Field> right_column(Settings& settings) {
    FeatureSettings& features = settings.features;
    // Shared by the five fields of the canned and decoding group, so that they appear and
    // disappear together.
    const Condition special_rom = [&] {
        return settings.cgrom_kind != CgromKind::Standard && !is_international(settings.pager_type);
    };
    // The label and the prompt are worked out once, when the form is built, while the conditions
    // look at the ROM each time.
    const bool thai = settings.cgrom_kind == CgromKind::Thai;
    const std::string range_prompt = settings.cgrom_kind == CgromKind::Traditional
                                         ? "Enter HEX - Valid Range: 3321-3F7E"
                                         : "Enter HEX - VALID Range: 7821-7D47";
    return {
        {.label = "Allow Off", .at = {6, 70}, .help = "ALLOWOFF.HLP",
         .editor = yes_no(features.allow_off)},
        {.label = "Function Menu Display", .at = {7, 70}, .help = "FCNTMENU.HLP",
         .editor = choice(features.function_menu_display, FUNCTION_MENU_CHOICES)},
        {.label = "Auto Backlight Disabled", .at = {8, 70}, .help = "AUTOLIGHT.HLP",
         .editor = yes_no(features.auto_backlight_disabled)},
        {.label = "Ignore CR Characters", .at = {9, 70}, .help = "IGNORE_CR.HLP",
         .editor = yes_no(features.ignore_cr)},
        {.label = "Memory Retention", .at = {10, 70}, .help = "KEEPMEM.HLP",
         .editor = yes_no(features.memory_retention),
         .editable = [&] { return offers_memory_retention(settings); }},
        {.label = "Delete All", .at = {11, 70}, .help = "MEMCLEAN.HLP",
         .editor = yes_no(features.delete_all)},
        {.label = "14-Bit Decoding", .at = {12, 70}, .help = "B14DECOD.HLP",
         .editor = yes_no(features.decoding_14bit), .present = special_rom},
        {.label = "Ideo Numeric Canned Msgs", .at = {13, 70}, .help = "IDEOCANN.HLP",
         .editor = choice(features.ideo_numeric_canned, IDEO_CANNED_CHOICES),
         .present = special_rom, .after_edit = [&](Edit&) { restrict_ideo_canned(settings); }},
        {.label = thai ? "Regular Thai Canned Msgs" : "Regular Canned Messages", .at = {14, 70},
         .help = "REGCANMSG.HLP", .editor = yes_no(features.regular_canned_messages),
         .present = special_rom,
         .after_edit = [&](Edit& edit) { start_canned_range(settings, edit); }},
        {.label = "Canned Msgs Start Address", .at = {15, 70}, .help = "CANSTADD.HLP",
         .editor = text_entry(features.canned_start_address, HEX_DIGIT_CHARS, 4),
         .prompt = range_prompt, .present = special_rom},
        {.label = "Canned Msgs End Address", .at = {16, 70}, .help = "CANENDADD.HLP",
         .editor = text_entry(features.canned_end_address, HEX_DIGIT_CHARS, 4),
         .prompt = range_prompt, .present = special_rom},
        {.label = "Retain Errored VANTSuite", .at = {17, 70}, .help = "RETAIN_ERR_VANT.HLP",
         .editor = yes_no(features.retain_errored_vantsuite)},
        {.label = "Use Checksum for Errors", .at = {18, 70}, .help = "ERRMSGD.HLP",
         .editor = yes_no(features.use_checksum_for_errors),
         .editable = [&] { return retains_errored_messages(features); }},
        {.label = "Alpha/Num Error Threshold", .at = {19, 70}, .help = "TWO_BIT_FLASH.HLP",
         .editor = choice(features.alpha_error_threshold, ERROR_THRESHOLD_CHOICES),
         .editable = [&] { return retains_errored_text(features); }},
        {.label = "Hex/Bin Error Threshold", .at = {20, 70}, .help = "2BIT_HEX_ERR.HLP",
         .editor = choice(features.hex_error_threshold, ERROR_THRESHOLD_CHOICES),
         .editable = [&] { return features.retain_transparent; }},
    };
}
// clang-format on

Form features_form(const EditContext& context) {
    Settings& settings = context.settings;
    // Left column first, since the field numbers must agree with Item.
    Form form{.fields = join(left_column(settings), right_column(settings)),
              .right_label_column = 44};
    form.target = [&](int field, Move move) { return move_from(settings, field, move); };
    // Done after each move, whatever the item, so the alert settings follow as soon as the cursor
    // leaves Allow Off.
    form.after_move = [&](int, Move) { apply_allow_off_rule(settings); };
    // A key can leave the screen without a move, so the rules are applied once more here. An
    // invalid canned range refuses to let the user go. The context is held by reference and must
    // outlive the form.
    form.may_leave = [&](KeyCode, int&) {
        apply_allow_off_rule(settings);
        return apply_features_rules(context);
    };
    return form;
}

}  // namespace

void paint_features_screen(EditContext& context) {
    draw_edit_frame(context, UpdateScreen::Features);
    paint_form(context.ui, features_form(context));
}

KeyCode edit_features_screen(EditContext& context) {
    paint_features_screen(context);
    // Brings settings from elsewhere into line before editing starts. The result is not needed: an
    // invalid range is reported, and the form opens all the same so that it can be corrected.
    apply_features_rules(context);
    return run_form(context, features_form(context));
}

}  // namespace tq83rd
