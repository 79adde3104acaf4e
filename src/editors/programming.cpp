#include "editors/programming.h"

#include "codeplug/address_rules.h"
#include "codeplug/sequential.h"
#include "editors/personal_memory.h"
#include "link/transfer.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

// Returns whether the run may go on, and if so stores the step to the next pager's addresses.
bool check_sequential_addresses(Ui& ui, AddressTable& table) {
    if (mixes_short_and_long_addresses(table)) {
        show_message(ui, MessageCode::MixedAddressLengths);
        return false;
    }
    if (!individual_addresses_are_consecutive(table) &&
        !confirm(ui, MessageCode::ConfirmNonConsecutive)) {
        return false;
    }
    store_sequential_step(table);
    return true;
}

void advance_to_next_pager(Settings& settings) {
    advance_sequential_addresses(settings.address_table);
    increment_inventory_number(settings.misc.inventory_number);
}

}  // namespace

void validate_and_program_pager(EditContext& context) {
    const AddressTable& table = context.settings.address_table;
    if (has_invalid_address(table)) {
        show_message(context.ui, MessageCode::InvalidAddress);
    } else if (!verify_unique_addresses(table)) {
        show_message(context.ui, MessageCode::DuplicateAddresses);
    } else {
        program_pager(context);
    }
}

void program_pager(EditContext& context) {
    auto& [ui, settings, sequential] = context;
    if (refuse_excess_topics(ui, settings)) return;
    if (sequential && !check_sequential_addresses(ui, settings.address_table)) return;
    const bool programmed = program_pager(ui, settings) == MessageCode::None;
    if (sequential && programmed) advance_to_next_pager(settings);
}

void skip_to_next_pager(EditContext& context) {
    if (check_sequential_addresses(context.ui, context.settings.address_table)) {
        advance_to_next_pager(context.settings);
    }
}

}  // namespace tq83rd
