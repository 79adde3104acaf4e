/*
 * Works out where the cursor goes on a code page and which fields an address leaves out of reach.
 * A page is a grid numbered column by column, one column per address, and consecutive addresses
 * form pairs in which a long first one takes the place of the second. code_page_target builds a
 * Navigator over the current settings for each move, and the answer is again a field number.
 * Nothing here changes the settings.
 */
#include "editors/code_page/layout.h"

#include "codeplug/address_rules.h"

namespace tq83rd {
namespace {

constexpr int LAST_COLUMN = ADDRESSES_PER_PAGE - 1;

// Dividing by ADDRESS_ROW_COUNT gives the column back, which the moves below rely on.
constexpr int field_at(int column, AddressRow row) {
    return column * ADDRESS_ROW_COUNT + static_cast<int>(row);
}

bool leaves_room_for_second_address(const AddressTable& table, int index) {
    const AddressClass first = classify_record(table, index);
    return first == AddressClass::Short || first == AddressClass::Zero;
}

class Navigator {
public:
    Navigator(const Settings& settings, int page) : settings_(settings), page_(page) {}

    int next(int field) const {
        const int target = neighbour(field, Move::Next, CODE_PAGE_FIELD_COUNT);
        const int column = target / ADDRESS_ROW_COUNT;
        if (has_no_meaning(column, row_of_field(target))) return target + 1;

        const bool skips_column =
            (row_of_field(target) == AddressRow::CharacterSet && is_empty(column)) ||
            (target == field_at(1, AddressRow::DecimalAddress) &&
             belongs_to_long_address(settings_.address_table, index_of(column)));
        if (!skips_column) return target;
        // From the last column, 3, this wraps to (3 + 1) % 4 = 0.
        return field_at((column + 1) % ADDRESSES_PER_PAGE, AddressRow::DecimalAddress);
    }

    int previous(int field) const {
        const int target = neighbour(field, Move::Previous, CODE_PAGE_FIELD_COUNT);
        const int column = target / ADDRESS_ROW_COUNT;
        if (has_no_meaning(column, row_of_field(target))) return target - 1;
        // An empty column is entered from below at this row, and the cursor goes up to the
        // address.
        if (row_of_field(target) == AddressRow::LineWidth && is_empty(column)) {
            return field_at(column, AddressRow::DecimalAddress);
        }
        return target;
    }

    // The direction is 1 for right and -1 for left.
    int sideways(int field, int direction) const {
        const AddressRow row = row_of_field(field);
        for (int column = field / ADDRESS_ROW_COUNT + direction;
             column >= 0 && column <= LAST_COLUMN; column += direction) {
            // An empty column in the middle can be stopped at in a few rows, but one at the edge
            // is skipped in every row. From column 2 to the right, with column 3 empty, the cursor
            // stays where it is.
            const bool at_edge = column == 0 || column == LAST_COLUMN;
            const bool skips_empty = is_empty(column) && (at_edge || !stops_in_empty_column(row));
            if (!skips_empty && !has_no_meaning(column, row)) return field_at(column, row);
        }
        return field;
    }

    int last() const {
        // Column 3 counts only if the address in column 2 leaves room for it; otherwise the last
        // field is in column 2.
        if (!leaves_room_for_second_address(settings_.address_table, index_of(LAST_COLUMN - 1))) {
            return field_at(LAST_COLUMN - 1, AddressRow::LineWidth);
        }
        return field_at(LAST_COLUMN,
                        is_empty(LAST_COLUMN) ? AddressRow::DecimalAddress : AddressRow::LineWidth);
    }

private:
    static bool stops_in_empty_column(AddressRow row) {
        return row == AddressRow::DecimalAddress || row == AddressRow::Frame ||
               row == AddressRow::BatteryCycle || row == AddressRow::ScramblingKeys;
    }

    // On page 1, column 2 is 1 * 4 + 2 = 6, counted from 0.
    int index_of(int column) const { return page_ * ADDRESSES_PER_PAGE + column; }
    const AddressRecord& record(int column) const {
        return settings_.address_table[index_of(column)];
    }
    bool is_empty(int column) const { return record(column).decimal_address.empty(); }

    // Receive All settles the Maildrop row, and only maildrop messages have a history.
    bool has_no_meaning(int column, AddressRow row) const {
        if (row == AddressRow::MessageType) {
            return settings_.pager_type == PagerType::Type0 &&
                   record(column).topics_mode == TOPICS_RECEIVE_ALL;
        }
        return row == AddressRow::History && record(column).message_type == MESSAGE_TYPE_PERSONAL;
    }

    const Settings& settings_;
    int page_;
};

}  // namespace

bool belongs_to_long_address(const AddressTable& table, int index) {
    // The parity test must stay first: it keeps index 0 from asking for record -1.
    return index % 2 == 1 && classify_record(table, index - 1) == AddressClass::Long;
}

bool is_passed_over(const AddressTable& table, int index, AddressRow row) {
    if (index % 2 == 0 || leaves_room_for_second_address(table, index - 1)) return false;
    switch (row) {
        case AddressRow::DecimalAddress:
        case AddressRow::Priority:
        case AddressRow::MessageType:
        case AddressRow::Frame:
        case AddressRow::BatteryCycle:
            return true;
        // Narrower than the rows above: History is closed at index 1 only, AddressType at 1 and 3,
        // both on the first page.
        case AddressRow::History:
            return index == 1;
        case AddressRow::AddressType:
            return index < ADDRESSES_PER_PAGE;
        default:
            return false;
    }
}

int code_page_target(const Settings& settings, int page, int field, Move move) {
    const Navigator navigator(settings, page);
    switch (move) {
        case Move::Next:
            return navigator.next(field);
        case Move::Previous:
            return navigator.previous(field);
        case Move::Right:
            return navigator.sideways(field, 1);
        case Move::Left:
            return navigator.sideways(field, -1);
        case Move::Last:
            return navigator.last();
        case Move::First:
            break;
    }
    // Move::First ends up here: the address of the page's first column.
    return 0;
}

}  // namespace tq83rd
