#pragma once

// The rows of one address column. Each function gives a field its label, help, editor and rule;
// the page gives it its place.

#include "editors/code_page/layout.h"
#include "editors/form.h"

namespace tq83rd {

// One address as its fields see it. It is a handle: copies refer to the same record.
struct AddressColumn {
    AddressColumn(const EditContext& context, int record_index)
        : ui(context.ui),
          settings(context.settings),
          index(record_index),
          record(settings.address_table[index]) {}

    // The record as it was when the cursor arrived, or at the last key.
    [[nodiscard]] const AddressRecord& before(const Edit& edit) const {
        return edit.before.address_table[index];
    }

    Ui& ui;
    Settings& settings;
    int index;
    AddressRecord& record;
};

[[nodiscard]] Field address_field(const AddressColumn& column, AddressRow row);

// The two rows that differ for every pager type.
[[nodiscard]] Field topics_field(const AddressColumn& column);
[[nodiscard]] Field message_type_field(const AddressColumn& column);

// Types '1' and '6': sets the flag that the pager needs to tell the four message types apart.
void update_maildrop_flag(AddressRecord& record);

// Edits a text in place. F1 shows the help at once, so that it can be had for a value that the
// field's rule goes on to refuse, and is returned as Space.
FieldResult edit_address_text(Ui& ui, const TextField& field, std::string_view help,
                              std::string& text);

// A choice whose texts quote other settings, and so are made afresh whenever they are shown.
[[nodiscard]] FieldEditor computed_choice(int& value,
                                          std::function<std::vector<std::string>()> entries);

}  // namespace tq83rd
