#include <optional>

#include "codeplug/address_rules.h"
#include "codeplug/code_tables.h"
#include "codeplug/frequency.h"
#include "editors/edit_screens.h"
#include "editors/form.h"
#include "editors/personal_memory.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

enum Item { Inventory, OperatingMode, ReceiverIc, FrequencyItem, MemoryPartition };

constexpr int VALUE_COLUMN = 32;

constexpr std::string_view OPERATING_MODE_CHOICES[] = {"Standard   ", "Deaf       "};
constexpr std::string_view RECEIVER_TYPE_CHOICES[] = {"Crystal    ", "Synthesized"};
constexpr std::string_view RECEIVER_IC_CHOICES[] = {"SPIRAN ", "VANTAG "};
constexpr std::string_view SYNTHESIZED_IC_NAME = "TALO   ";
constexpr int SYNTHESIZED_IC_TYPE = 1;

constexpr Frequency LOWEST_SYNTHESIZED_FREQUENCY = 900'0000;

// Types '0' and '1' offer only 6K, 10K and 20K.
constexpr int SMALL_PAGER_MEMORY_CHOICES = 3;

bool is_synthesized(const ReceiverSettings& receiver) {
    return receiver.receiver_type == ReceiverType::Synthesized;
}

FieldEditor receiver_ic_editor(ReceiverSettings& receiver) {
    FieldEditor editor = choice(receiver.receiver_ic_type, RECEIVER_IC_CHOICES);
    editor.text = [&receiver, crystal_ic = editor.text] {
        return is_synthesized(receiver) ? std::string(SYNTHESIZED_IC_NAME) : crystal_ic();
    };
    return editor;
}

FieldEditor frequency_editor(std::string& text) {
    return {[&text] { return text; },
            [&text](Ui& ui, Position at) { return edit_frequency_field(ui, at, text); }};
}

// The frequency decides the receiver type.
void after_frequency(EditContext& context, Edit& edit) {
    ReceiverSettings& receiver = context.settings.receiver;
    const Frequency frequency = parse_frequency(receiver.frequency_text);
    receiver.receiver_type = frequency >= LOWEST_SYNTHESIZED_FREQUENCY ? ReceiverType::Synthesized
                                                                       : ReceiverType::Crystal;
    if (receiver.receiver_type != edit.before.receiver.receiver_type) {
        edit.stay = !confirm(context.ui, MessageCode::ConfirmReceiverChange);
    }
    if (!edit.stay && is_synthesized(receiver)) {
        const MessageCode fault = validate_frequency(frequency);
        show_message(context.ui, fault);
        edit.stay = fault != MessageCode::None;
        receiver.receiver_ic_type = SYNTHESIZED_IC_TYPE;
    }
    if (edit.stay) receiver = edit.before.receiver;
}

// -1 for a size that is not in the list.
int memory_choice(const Settings& settings) {
    const int size = settings.misc.personal_memory_size;
    const int index = MEMORY_SIZES.to_choice(size);
    return MEMORY_SIZES.to_code(index) == size ? index : -1;
}

void set_memory_choice(Settings& settings, int index) {
    if (index < 0) return;
    if (has_large_image(settings.pager_type)) {
        index = std::max(index, LEAST_LARGE_PAGER_MEMORY_CHOICE);
    } else if (index >= SMALL_PAGER_MEMORY_CHOICES) {
        index = 0;
    }
    settings.misc.personal_memory_size = MEMORY_SIZES.to_code(index);
}

void show_derived_values(Ui& ui, const Settings& settings) {
    const ChoiceList maildrop_sizes =
        has_large_image(settings.pager_type) ? MAILDROP_MEMORY_CHOICES_L : MAILDROP_MEMORY_CHOICES;
    ui.put({12, VALUE_COLUMN},
           choice_text(RECEIVER_TYPE_CHOICES, static_cast<int>(settings.receiver.receiver_type)));
    ui.put({19, VALUE_COLUMN}, choice_text(maildrop_sizes, memory_choice(settings)));
}

// Without a coprocessor the search takes long enough to need a notice.
void update_reference_clock(Ui& ui, Settings& settings) {
    ReceiverSettings& receiver = settings.receiver;
    const ClockInputs inputs{receiver.frequency_text, receiver.receiver_ic_type,
                             receiver.receiver_type};
    if (inputs == receiver.last_clock) return;

    std::optional<Popup> notice;
    if (!ui.machine.system.has_coprocessor) {
        notice.emplace(ui.screen, Rect{10, 20, 13, 60}, ui.attribute(Style::PopupText));
        ui.screen.bell();
        ui.put_labels({{{11, 25}, "Calculating the spur frequency."}, {{12, 33}, "Please wait..."}},
                      Style::PopupText);
    }
    receiver.reference_clock_code = choose_reference_clock(
        parse_frequency(inputs.frequency_text), settings.pager_type, inputs.receiver_ic_type);
    receiver.last_clock = inputs;
    if (notice) {
        ui.screen.bell();
        ui.put_labels({{{11, 25}, "          Done !!              "},
                       {{12, 27}, "Press any key to continue."}},
                      Style::PopupText);
        ui.read_key();
    }
}

bool validate_misc_info_exit(Ui& ui, Settings& settings) {
    drop_duplicate_detection_without_addresses(settings);
    if (settings.misc.operating_mode == OPERATING_MODE_DEAF) {
        settings.alert.manual_alert_reset = false;
        settings.alert.vibrator = true;
    }
    if (is_synthesized(settings.receiver)) {
        const MessageCode fault =
            check_frequency_raster(parse_frequency(settings.receiver.frequency_text));
        show_message(ui, fault);
        if (fault != MessageCode::None) return false;
    }
    update_reference_clock(ui, settings);
    return true;
}

std::vector<Field> misc_info_fields(EditContext& context) {
    Settings& settings = context.settings;
    ReceiverSettings& receiver = settings.receiver;
    return {
        {.label = "Inventory Control No.",
         .at = {7, VALUE_COLUMN},
         .help = "INVNCTRL.HLP",
         .editor = text_entry(settings.misc.inventory_number, PASSWORD_CHARS, IDENTITY_LENGTH),
         .prompt = "Enter A - Z, 0 - 9, or spaces."},
        {.label = "Operating Mode",
         .at = {8, VALUE_COLUMN},
         .help = "OPMODE.HLP",
         .editor = choice(settings.misc.operating_mode, OPERATING_MODE_CHOICES)},
        {.label = "Rcvr IC Type",
         .at = {13, VALUE_COLUMN},
         .help = "SYN.HLP",
         .editor = receiver_ic_editor(receiver),
         .editable = [&] { return !is_synthesized(receiver); }},
        {.label = "Frequency",
         .at = {14, VALUE_COLUMN},
         .help = "FREQ.HLP",
         .editor = frequency_editor(receiver.frequency_text),
         .prompt = "Enter digits.",
         .after_edit = [&](Edit& edit) { after_frequency(context, edit); }},
        {.label = "Total Personal Memory      [      ]",
         .at = {18, VALUE_COLUMN},
         .help = "MEMORYSIZE.HLP",
         .editor = choice([&] { return memory_choice(settings); },
                          [&](int index) { set_memory_choice(settings, index); },
                          PERSONAL_MEMORY_CHOICES)},
    };
}

Form misc_info_form(EditContext& context) {
    Ui& ui = context.ui;
    Settings& settings = context.settings;
    Form form;
    form.fields = misc_info_fields(context);
    form.paint = [&](int) { show_derived_values(ui, settings); };
    form.on_key = [&](KeyCode key, int item) {
        if (key != KEY_F1 || item != FrequencyItem || !is_synthesized(settings.receiver)) {
            return false;
        }
        show_help_topic(ui, "RCVRSYNTH.HLP");
        return true;
    };
    // Topics that no memory size has room for can only be cut on the code pages, so they must not
    // keep the user here.
    form.may_move = [&](int&) { return !lower_personal_memory_to_fit(ui, settings); };
    form.may_leave = [&](KeyCode key, int&) {
        if (!validate_misc_info_exit(ui, settings)) return false;
        if (key == KEY_F2 && refuse_excess_topics(ui, settings)) return false;
        return !lower_personal_memory_to_fit(ui, settings);
    };
    return form;
}

void draw_misc_info_screen(const EditContext& context) {
    Ui& ui = context.ui;
    draw_edit_frame(context, UpdateScreen::MiscInfo);
    if (!context.sequential_mode) {
        ui.put_labels({{{6, 4}, "Serial No."},
                       {{6, VALUE_COLUMN}, context.settings.misc.pager_serial_number}});
    }
    ui.put_labels({{{11, 4}, "Receiver Information"},
                   {{12, 4}, "Receiver Type"},
                   {{17, 4}, "Memory Partition"},
                   {{19, 4}, "Total Maildrop Memory      [      ]"}});
}

}  // namespace

KeyCode edit_misc_info_screen(EditContext& context) {
    std::string& frequency_text = context.settings.receiver.frequency_text;
    if (frequency_text.empty()) frequency_text = "000.0000";
    const Form form = misc_info_form(context);
    draw_misc_info_screen(context);
    paint_form(context.ui, form);
    return run_form(context, form);
}

}  // namespace tq83rd
