#include "link/transfer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "codeplug/address_rules.h"
#include "codeplug/checks.h"
#include "codeplug/controller_patches.h"
#include "codeplug/decoder.h"
#include "codeplug/default_image.h"
#include "codeplug/encoder.h"
#include "codeplug/presets.h"
#include "codeplug/topic_budget.h"
#include "common/revision.h"
#include "link/prompts.h"
#include "link/session.h"
#include "link/write_sequence.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr Hundredths PAUSE_AFTER_READING{200};
constexpr Hundredths PAUSE_BEFORE_WRITING{410};

constexpr int FUNCTION_MENU_BOTH = 2;

// Up for as long as the pager must stay in the programming box.
class TransferBox {
public:
    TransferBox(Ui& ui, Label title) : beneath_(ui.screen, {9, 24, 18, 54}) {
        ui.screen.draw_popup_box({9, 24, 13, 54}, ui.attribute(Style::Edit));
        ui.screen.draw_popup_box({15, 24, 17, 54}, ui.attribute(Style::Edit));
        ui.put_labels({title,
                       {{11, 25}, "DON'T REMOVE THE PAGER UNTIL"},
                       {{12, 25}, "  THIS MESSAGE DISAPPEARS!  "},
                       {{14, 24}, "     Transfer in Progress..    "}},
                      Style::Edit);
    }

private:
    SavedArea beneath_;
};

MessageCode refuse(Ui& ui, MessageCode reason) {
    show_message(ui, reason);
    return reason;
}

// An unprogrammed pager has nothing to read, but has been found and can be worked with.
bool found_pager(MessageCode read_result) {
    return read_result == MessageCode::None || read_result == MessageCode::PagerUnprogrammed;
}

// Makes the settings describe this pager and lays its image beneath them.
void adopt_pager(Settings& settings, const AttachedPager& pager) {
    settings.pager_type = pager.type;
    settings.firmware = pager.firmware();
    settings.pager_unprogrammed = pager.unprogrammed;
    settings.cgrom_kind = pager.cgrom_kind.value_or(settings.cgrom_kind);
    std::ranges::copy(pager.image, settings.codeplug_image.begin());
}

void set_topic_capacity(Settings& settings) {
    const bool patched = settings.firmware == Firmware::R0101 &&
                         !settings.more_features.auto_message_preview &&
                         !is_international(settings.pager_type);
    settings.topic_pool.capacity = settings.pager_type == PagerType::Type1 ? TOPIC_POOL_SIZE_TYPE1
                                   : patched                               ? TOPIC_POOL_SIZE_PATCHED
                                                                           : TOPIC_POOL_SIZE;
}

void choose_charset(Settings& settings, int charset_choice) {
    settings.prompts.charset_choice = charset_choice;
    settings.prompts.greeting_text = preset_greeting(charset_choice);
}

void load_configuration(Ui& ui, Settings& settings, const AttachedPager& pager) {
    adopt_pager(settings, pager);
    if (pager.unprogrammed) {
        reset_codeplug_to_defaults(settings);
    } else if (decode_codeplug(settings) == DecodeResult::TopicsDeleted) {
        show_message(ui, MessageCode::AllTopicsDeleted);
    }
    set_topic_capacity(settings);
    for (AddressRecord& record : settings.address_table) {
        record.changed = pager.unprogrammed;
    }
}

MessageCode transfer_from_pager(Ui& ui, Settings& settings) {
    const TransferBox box(ui, {{10, 34}, "Reading pager"});
    PagerLink link(ui);
    MessageCode result = link.read_codeplug(Operation::ReadForEditing);
    if (result == MessageCode::None && link.pager().type == PagerType::Type6) {
        link.require_type(PagerType::Type6);
        result = link.open_or_close_session(Operation::CloseSessionUnchanged);
    }
    ui.machine.clock.sleep(PAUSE_AFTER_READING);

    if (found_pager(result)) {
        load_configuration(ui, settings, link.pager());
        return MessageCode::None;
    }
    if (result != MessageCode::WrongPassword) {
        settings.pager_type = PagerType::None;
        settings.pager_unprogrammed = false;
    }
    return result;
}

// What is wrong with the configuration whichever pager is attached.
MessageCode find_configuration_fault(const Settings& settings) {
    if (has_invalid_address(settings.address_table)) {
        return MessageCode::InvalidAddress;
    }
    if (settings.cgrom_kind == CgromKind::Unsupported) {
        return MessageCode::UnsupportedCgrom;
    }
    return verify_unique_addresses(settings.address_table) ? MessageCode::None
                                                           : MessageCode::DuplicateAddresses;
}

// A type '6' pager allows no blank address.
bool accept_default_addresses(Ui& ui, Settings& settings) {
    clamp_line_widths(settings.address_table);
    if (!has_blank_address(settings.address_table)) {
        return true;
    }
    if (!confirm(ui, MessageCode::ConfirmBlankAddresses)) {
        return false;
    }
    fill_blank_addresses(settings.address_table);
    return true;
}

// Prompts in another script than English need the character ROM of that script.
bool accept_charset(Ui& ui, Settings& settings) {
    const int charset = settings.prompts.charset_choice;
    const bool needs_rom = charset >= CHARSET_TRADITIONAL && charset <= CHARSET_THAI;
    if (!needs_rom || charset == static_cast<int>(settings.cgrom_kind)) {
        return true;
    }
    if (!confirm(ui, MessageCode::ConfirmEnglishPrompts)) {
        return false;
    }
    choose_charset(settings, settings.cgrom_kind == CgromKind::Simplified ? CHARSET_SIMPLIFIED
                                                                          : CHARSET_ENGLISH);
    settings.features.function_menu_display = FUNCTION_MENU_BOTH;
    settings.features.ideo_numeric_canned = IDEO_CANNED_NONE;
    apply_prompt_preset(settings.codeplug_image, settings.pager_type,
                        settings.prompts.charset_choice);
    return true;
}

bool accept_canned_range(Ui& ui, FeatureSettings& features, CgromKind rom) {
    if (rom == CgromKind::Standard || rom == CgromKind::Thai || !features.regular_canned_messages ||
        check_canned_message_range(features, rom)) {
        return true;
    }
    if (!confirm(ui, MessageCode::ConfirmDefaultCannedRange)) {
        return false;
    }
    if (rom == CgromKind::Simplified && features.ideo_numeric_canned == IDEO_CANNED_TWO_DIGITS) {
        features.ideo_numeric_canned = IDEO_CANNED_EXTENDED;
    }
    features.canned_start_address = canned_range_low(rom);
    features.canned_end_address = canned_range_high(rom);
    return true;
}

// False when the configuration was last encoded by a later revision of this program.
bool check_program_version(const Settings& settings) {
    return std::pair(PROGRAM_VERSION_MAJOR, PROGRAM_VERSION_MINOR) >=
           std::pair(settings.pager_stored_version_major, settings.pager_stored_version_minor);
}

// Brings the settings into line with the pager that has just been read, asking where they clash.
MessageCode fit_to_pager(Ui& ui, Settings& settings, const AttachedPager& pager) {
    const CgromKind configured_rom = settings.cgrom_kind;
    adopt_pager(settings, pager);
    set_topic_capacity(settings);
    if (topics_displace_controller_patch(settings)) {
        return refuse(ui, MessageCode::TopicMemoryInsufficient);
    }

    const std::optional<std::string> serial_number =
        pager.unprogrammed ? prompt_for_serial_number(ui) : pager.serial_number;
    if (!serial_number) {
        return refuse(ui, MessageCode::EscapePressed);
    }
    settings.misc.pager_serial_number = *serial_number;

    if (pager.cgrom_kind == CgromKind::Simplified) {
        settings.prompts.charset_choice = CHARSET_SIMPLIFIED;
    }
    if (!accept_charset(ui, settings)) {
        return MessageCode::ConfirmEnglishPrompts;
    }
    if (settings.prompts.charset_choice == CHARSET_SIMPLIFIED &&
        configured_rom != CgromKind::Simplified) {
        choose_charset(settings, CHARSET_SIMPLIFIED);
    }
    if (!accept_canned_range(ui, settings.features, settings.cgrom_kind)) {
        return MessageCode::ConfirmDefaultCannedRange;
    }
    if (!check_program_version(settings) && !confirm(ui, MessageCode::ConfirmOlderVersion)) {
        return MessageCode::ConfirmOlderVersion;
    }
    return MessageCode::None;
}

MessageCode transfer_to_pager(Ui& ui, PagerLink& link, Settings& settings) {
    const TransferBox box(ui, {{10, 32}, "Programming pager"});
    const bool type6 = settings.pager_type == PagerType::Type6;
    if (type6 && !accept_default_addresses(ui, settings)) {
        return MessageCode::ConfirmBlankAddresses;
    }

    const MessageCode read_result = link.read_codeplug(Operation::ReadForProgramming);
    if (!type6) {
        ui.machine.clock.sleep(PAUSE_BEFORE_WRITING);
    }
    if (!found_pager(read_result)) {
        return read_result;
    }
    if (const MessageCode clash = fit_to_pager(ui, settings, link.pager());
        clash != MessageCode::None) {
        return clash;
    }
    encode_codeplug(settings, EncodeFor::Pager);
    return write_codeplug(ui, link, settings);
}

}  // namespace

MessageCode read_pager(Ui& ui, Settings& settings) {
    const MessageCode result = transfer_from_pager(ui, settings);
    if (result == MessageCode::None && settings.pager_type == PagerType::Type6) {
        show_message(ui, check_topic_memory(settings));
    }
    return result;
}

MessageCode program_pager(Ui& ui, Settings& settings) {
    if (const MessageCode fault = find_configuration_fault(settings); fault != MessageCode::None) {
        return refuse(ui, fault);
    }

    PagerLink link(ui);
    if (const MessageCode failure = link.query_type(); failure != MessageCode::None) {
        return failure;
    }
    if (link.pager().type != settings.pager_type) {
        return refuse(ui, MessageCode::PagerTypeMismatch);
    }
    link.require_type(settings.pager_type);

    Settings programmed = settings;
    const MessageCode result = transfer_to_pager(ui, link, programmed);
    if (result == MessageCode::None) {
        settings = std::move(programmed);
    }
    return result;
}

}  // namespace tq83rd
