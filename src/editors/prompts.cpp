#include <string>
#include <utility>

#include "codeplug/checks.h"
#include "codeplug/code_tables.h"
#include "codeplug/presets.h"
#include "editors/edit_screens.h"
#include "editors/form.h"

namespace tq83rd {
namespace {

constexpr int VALUE_COLUMN = 33;

constexpr std::string_view CHARSET_CHOICES[] = {"English            ", "Traditional Chinese",
                                                "Simplified Chinese ", "Thai               "};

constexpr std::string_view POWER_UP_PROMPT_CHOICES_1[] = {
    "US ENGLISH     ", "DANISH         ", "DUTCH          ", "FINNISH        ",
    "FRENCH         ", "GERMAN         ", "ITALIAN        ", "LATVIAN        ",
    "NORWEGIAN      ", "POLISH         ", "PORTUGUESE     ", "RUSSIAN        ",
    "SPANISH        ", "SWEDISH        ", "SWISS          ", "UKRAINIAN      ",
};

constexpr std::string_view POWER_UP_PROMPT_CHOICES_6[] = {
    "ARABIC         ", "BULGARIAN      ", "CANADIAN FRENCH", "CZECH          ", "DANISH         ",
    "DUTCH          ", "ESTONIAN       ", "FINNISH        ", "EURO FRENCH    ", "GERMAN         ",
    "HEBREW         ", "HUNGARIAN      ", "ITALIAN        ", "LATVIAN        ", "LA PORTUGUESE  ",
    "LA SPANISH     ", "LITHUANIAN     ", "NORWEGIAN      ", "POLISH         ", "EURO PORTUGUESE",
    "ROMANIAN       ", "RUSSIAN        ", "EURO SPANISH   ", "SWEDISH        ", "SWISS          ",
    "TURKISH        ", "UK ENGLISH     ", "UKRAINIAN      ", "US ENGLISH     ",
};

constexpr std::string_view MESSAGE_CHARSET_LABELS[MESSAGE_CHARSET_COUNT] = {
    "Message Char Set [1]", "Message Char Set [2]", "Message Char Set [3]", "Message Char Set [4]"};

// The set that is offered beside English.
int rom_charset(CgromKind kind) {
    if (kind == CgromKind::Simplified) return CHARSET_SIMPLIFIED;
    return kind == CgromKind::Thai ? CHARSET_THAI : CHARSET_TRADITIONAL;
}

KeyCode edit_charset(Ui& ui, Position at, Settings& settings) {
    int& charset = settings.prompts.charset_choice;
    const int second = rom_charset(settings.cgrom_kind);

    // Two sets are offered. One that this ROM lacks, from a file or another pager, is shown after
    // them as the screen paints it, and kept until a step takes English or the ROM's own set.
    constexpr int OFFERED = 2;
    const std::string stored = choice_text(CHARSET_CHOICES, charset);
    const std::string_view entries[] = {CHARSET_CHOICES[CHARSET_ENGLISH], CHARSET_CHOICES[second],
                                        stored};
    int index = OFFERED;
    if (charset == CHARSET_ENGLISH) index = 0;
    if (charset == second) index = 1;
    const ChoiceList list = ChoiceList(entries).first(index < OFFERED ? OFFERED : OFFERED + 1);
    const KeyCode key = cycle_choice(ui, at, list, index);
    if (index == OFFERED) return key;

    const bool english = index == 0 && settings.cgrom_kind != CgromKind::Simplified;
    const int chosen = english ? CHARSET_ENGLISH : second;
    if (chosen != charset) settings.prompts.greeting_text = preset_greeting(chosen);
    charset = chosen;
    return key;
}

void after_power_up_prompt(Settings& settings, const Edit& edit) {
    PromptSettings& prompts = settings.prompts;
    if (prompts.power_up_prompt == edit.before.prompts.power_up_prompt) return;
    prompts.custom_prompt_text = power_up_prompt_text(settings.pager_type, prompts.power_up_prompt);
    prompts.charset_follows_prompt.fill(true);
}

// The first Space after the prompt was chosen goes straight to the prompt's own language.
void after_message_charset(Settings& settings, int slot, const Edit& edit) {
    PromptSettings& prompts = settings.prompts;
    const int old_language = edit.before.prompts.message_charsets[slot];
    if (edit.key == KEY_SPACE && std::exchange(prompts.charset_follows_prompt[slot], false)) {
        const int language = prompt_language(settings.pager_type, prompts.power_up_prompt);
        if (old_language != language) prompts.message_charsets[slot] = language;
    }
    if (prompts.message_charsets[slot] != old_language && !check_common_alpha_charset(settings)) {
        settings.market.search_low_char = '0';
        settings.market.search_high_char = '9';
    }
}

Field prompt_field(FieldEditor editor) {
    return {.label = "International Prompt", .at = {6, VALUE_COLUMN}, .editor = std::move(editor)};
}

Field power_up_field(std::string& text) {
    return {.label = "Power Up",
            .at = {7, VALUE_COLUMN},
            .editor = text_entry(text, GREETING_CHARS, GREETING_LENGTH, Letters::AsTyped),
            .prompt = "Enter characters."};
}

std::vector<Field> greeting_fields(Settings& settings) {
    const FieldEditor charset{
        [&] { return choice_text(CHARSET_CHOICES, settings.prompts.charset_choice); },
        [&](Ui& ui, Position at) { return edit_charset(ui, at, settings); }};
    return {prompt_field(charset), power_up_field(settings.prompts.greeting_text)};
}

std::vector<Field> international_fields(Settings& settings) {
    PromptSettings& prompts = settings.prompts;
    const bool type6 = settings.pager_type == PagerType::Type6;
    const ChoiceList names =
        type6 ? ChoiceList(POWER_UP_PROMPT_CHOICES_6) : POWER_UP_PROMPT_CHOICES_1;
    const ChoiceList languages = type6 ? ChoiceList(LANGUAGE_CHOICES_6) : LANGUAGE_CHOICES_1;

    std::vector fields{prompt_field(choice(prompts.power_up_prompt, names)),
                       power_up_field(prompts.custom_prompt_text)};
    fields.front().after_edit = [&](Edit& edit) { after_power_up_prompt(settings, edit); };
    for (int slot = 0; slot < MESSAGE_CHARSET_COUNT; ++slot) {
        fields.push_back({.label = MESSAGE_CHARSET_LABELS[slot],
                          .at = {9 + slot, VALUE_COLUMN},
                          .editor = choice(prompts.message_charsets[slot], languages),
                          .after_edit = [&settings, slot](Edit& edit) {
                              after_message_charset(settings, slot, edit);
                          }});
    }
    return fields;
}

std::string_view help_topic(PagerType type) {
    if (type == PagerType::Type6) return "CUSTPMPT_KZ.HLP";
    return type == PagerType::Type1 ? "CUSTPMPT_PX.HLP" : "CUSTPMPT.HLP";
}

Form prompts_form(Settings& settings) {
    Form form;
    form.fields = is_international(settings.pager_type) ? international_fields(settings)
                                                        : greeting_fields(settings);
    for (Field& field : form.fields) field.help = help_topic(settings.pager_type);
    form.f7_leaves = true;
    return form;
}

}  // namespace

void paint_prompts_screen(EditContext& context) {
    draw_edit_frame(context, UpdateScreen::Prompts);
    paint_form(context.ui, prompts_form(context.settings));
}

KeyCode edit_prompts_screen(EditContext& context) {
    Settings& settings = context.settings;
    if (settings.cgrom_kind == CgromKind::Simplified) {
        settings.prompts.charset_choice = CHARSET_SIMPLIFIED;
    }
    paint_prompts_screen(context);
    const KeyCode key = run_form(context, prompts_form(settings));
    if (settings.prompts.charset_choice == CHARSET_THAI &&
        settings.features.ideo_numeric_canned == IDEO_CANNED_EXTENDED) {
        settings.features.decoding_14bit = true;
    }
    return key;
}

}  // namespace tq83rd
