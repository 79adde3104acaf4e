#pragma once

// A code page shows four addresses side by side. Its fields are numbered down each column in turn.

#include "codeplug/settings.h"
#include "editors/form.h"

namespace tq83rd {

enum class AddressRow {
    DecimalAddress,
    CharacterSet,
    Priority,
    Topics,
    MessageType,
    History,
    AddressType,
    Frame,
    BatteryCycle,
    AlphaOta,
    ScramblingKeys,
    LineWidth,
};

inline constexpr int ADDRESS_ROW_COUNT = 12;
inline constexpr int ADDRESSES_PER_PAGE = 4;
inline constexpr int CODE_PAGE_FIELD_COUNT = ADDRESS_ROW_COUNT * ADDRESSES_PER_PAGE;
inline constexpr int ADDRESS_CELL_WIDTH = 14;

constexpr AddressRow row_of_field(int field) {
    return static_cast<AddressRow>(field % ADDRESS_ROW_COUNT);
}

// The place in the address table of the record that a field belongs to.
constexpr int record_of_field(int page, int field) {
    return page * ADDRESSES_PER_PAGE + field / ADDRESS_ROW_COUNT;
}

constexpr int screen_column_of_record(int index) {
    return 17 + 16 * (index % ADDRESSES_PER_PAGE);
}

constexpr Position address_field_position(int index, AddressRow row) {
    return {9 + static_cast<int>(row), screen_column_of_record(index)};
}

// The second record of a pair whose first holds a long address.
[[nodiscard]] bool belongs_to_long_address(const AddressTable& table, int index);

// Whether the cursor passes over the field because of the address to its left.
[[nodiscard]] bool is_passed_over(const AddressTable& table, int index, AddressRow row);

[[nodiscard]] int code_page_target(const Settings& settings, int page, int field, Move move);

}  // namespace tq83rd
