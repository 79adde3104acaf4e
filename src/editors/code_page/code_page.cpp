// The four code pages are one editor, each page over four records of the address table.

#include "codeplug/address_rules.h"
#include "codeplug/checks.h"
#include "common/text.h"
#include "editors/code_page/rows.h"
#include "editors/code_page/topic_popups.h"
#include "editors/edit_screens.h"
#include "editors/programming.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr int HEADER_ROW = 6;
constexpr int CODE_LINE_ROW = 7;
constexpr int LABEL_COLUMN = 1;
constexpr Position F7_CAPTION_AT{23, 49};

// What F7 opens for an address.
enum class TopicsPopup { None, List, Range };

// The message type decides for Type0 alone, and there only while no topics mode is set. At most
// one pop-up fits a record, and None means that F7 opens nothing for it.
TopicsPopup topics_popup(PagerType type, const AddressRecord& record) {
    if (is_international(type) && record.topics_mode == TOPICS_SELECT) return TopicsPopup::List;
    if (type == PagerType::Type6 && record.topics_mode == TOPICS_RANGE) return TopicsPopup::Range;
    if (type == PagerType::Type0 && record.message_type == MESSAGE_TYPE_SUPER &&
        record.topics_mode == TOPICS_NONE) {
        return TopicsPopup::List;
    }
    return TopicsPopup::None;
}

void mark_not_set(AddressRecord& record) {
    record.alpha_format = AlphaFormat::NotSet;
    record.priority = YesNo::NotSet;
    record.message_type = MESSAGE_TYPE_NOT_SET;
    record.frame.clear();
    record.battery_cycle.clear();
    record.address_type = AddressType::NotSet;
    record.topics_mode = TOPICS_NOT_SET;
    record.line_width = 0;
    record.history = YesNo::NotSet;
    record.alpha_ota = YesNo::NotSet;
}

// Both pads and cuts, so each text covers the whole cell and nothing beyond it.
std::string fit_to_cell(std::string text) {
    text.resize(ADDRESS_CELL_WIDTH, ' ');
    return text;
}

// Ties one page's form to the settings. Edits go straight into the address table, so there is
// nothing to copy back on leaving, and the callbacks work on the same live records that the fields
// show.
class CodePage {
public:
    CodePage(EditContext& context, int page)
        : context_(context),
          settings_(context.settings),
          table_(settings_.address_table),
          page_(page),
          first_(page * ADDRESSES_PER_PAGE) {
        // Pushed in number order, because the number is all that the callbacks get and
        // record_of_field and row_of_field turn it back into an address and a row.
        for (int field = 0; field < CODE_PAGE_FIELD_COUNT; ++field) {
            form_.fields.push_back(make_field(record_of_field(page, field), row_of_field(field)));
        }
        form_.label_column = form_.right_label_column = LABEL_COLUMN;
        form_.has_columns = true;
        form_.paint = [this](int field) { paint_code_lines_and_caption(field); };
        form_.on_key = [this](KeyCode key, int field) {
            return key == KEY_F7 && open_topics(field);
        };
        form_.target = [this](int field, Move move) {
            return code_page_target(settings_, page_, field, move);
        };
        form_.may_leave = [this](KeyCode key, int&) { return leave(key); };
    }

    // The form's rules point back to this object.
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    void paint() {
        Ui& ui = context_.ui;
        draw_edit_frame(context_, code_page_screen(page_));
        for (int index = first_; index < first_ + ADDRESSES_PER_PAGE; ++index) {
            ui.put({HEADER_ROW, screen_column_of_record(index)},
                   "ADDR " + std::to_string(index + 1));
        }
        // Before the form is painted, so that the cells show the cleared values.
        blank_unused_records();
        paint_form(ui, form_);
        // Unlike those of the other screens, these labels head a whole row.
        for (int row = 0; row < ADDRESS_ROW_COUNT; ++row) {
            // The first fields of the form are the rows of the page's first address, so row also
            // serves as field number.
            const Field& field = form_.fields[row];
            ui.put({field.at.row, LABEL_COLUMN}, field.label, Style::Heading);
        }
    }

    KeyCode edit() { return run_form(context_, form_); }

private:
    Field make_field(int index, AddressRow row) {
        Field field = address_field({context_, index}, row);
        field.at = address_field_position(index, row);
        field.editable = [this, index, row] { return !is_passed_over(table_, index, row); };
        // The init capture copies the old function before the assignment replaces it. A reference
        // to field.editor.text would not do, as that member holds this very lambda afterwards.
        field.editor.text = [this, index, row, text = field.editor.text] {
            return fit_to_cell(is_blank(index, row) ? "" : text());
        };
        // The row's own rule comes first and may be absent. Blanking follows because the edit may
        // have emptied an address or made it long, which changes what its neighbour may hold.
        field.after_edit = [this, rule = field.after_edit](Edit& edit) {
            if (rule) rule(edit);
            blank_unused_records();
        };
        return field;
    }

    // Address 1 cannot be left empty, so it keeps its values while the user corrects it.
    bool is_unused(int index) const { return index > 0 && !is_in_use(table_[index]); }

    // The address cell of an unused record is shown, since that is where a new one is typed; only
    // the second half of a long address loses it too.
    bool is_blank(int index, AddressRow row) const {
        if (belongs_to_long_address(table_, index)) return true;
        if (row == AddressRow::DecimalAddress) return false;
        if (is_unused(index)) return true;

        const bool is_menu_row = row == AddressRow::CharacterSet || row == AddressRow::Topics ||
                                 row == AddressRow::MessageType;
        return is_menu_row && is_international(settings_.pager_type) && index > 0 &&
               classify_record(table_, index) == AddressClass::Invalid;
    }

    // "Not set" is what lets an address entered later take its defaults.
    void blank_unused_records() {
        for (int index = first_; index < first_ + ADDRESSES_PER_PAGE; ++index) {
            AddressRecord& record = table_[index];
            // Tested first, because the second half of a long address gets just these three values
            // cleared and keeps the rest, while an unused record is marked as not set.
            if (belongs_to_long_address(table_, index)) {
                record.decimal_address.clear();
                record.frame.clear();
                record.battery_cycle.clear();
            } else if (is_unused(index)) {
                mark_not_set(record);
            }
        }
    }

    // On the first page an invalid address also hides the code line beside it.
    bool has_code_line(int index) const {
        if (index % 2 == 0) return true;
        const AddressClass left = classify_record(table_, index - 1);
        // A Zero on the left counts from the second pair on: with it, index 3 has a code line and
        // index 1 has none. Later pages hide the line only beside a long address.
        if (page_ > 0) return left != AddressClass::Long;
        return left == AddressClass::Short || (left == AddressClass::Zero && index > 1);
    }

    // Type '6' names the pop-up of the cursor's address, the others that of any on the page.
    TopicsPopup captioned_popup(int field) const {
        const PagerType type = settings_.pager_type;
        if (type == PagerType::Type6) {
            const AddressRecord& record = table_[record_of_field(page_, field)];
            return is_in_use(record) ? topics_popup(type, record) : TopicsPopup::None;
        }
        for (int index = first_; index < first_ + ADDRESSES_PER_PAGE; ++index) {
            if (topics_popup(type, table_[index]) == TopicsPopup::List) return TopicsPopup::List;
        }
        return TopicsPopup::None;
    }

    void paint_code_lines_and_caption(int field) const {
        Ui& ui = context_.ui;
        for (int index = first_; index < first_ + ADDRESSES_PER_PAGE; ++index) {
            // An empty text becomes a cell of blanks, which erases the line shown earlier.
            ui.put({CODE_LINE_ROW, screen_column_of_record(index)},
                   fit_to_cell(has_code_line(index) ? address_code_line(table_, index) : ""));
        }
        switch (captioned_popup(field)) {
            case TopicsPopup::List:
                return ui.put_lines(F7_CAPTION_AT, {" EDIT ", "TOPICS"}, Style::Heading);
            case TopicsPopup::Range:
                return ui.put_lines(F7_CAPTION_AT, {"INPUT ", "RANGE "}, Style::Heading);
            case TopicsPopup::None:
                // Blanks wipe a caption left from another field.
                return ui.put_lines(F7_CAPTION_AT, {"      ", "      "}, Style::Heading);
        }
    }

    bool open_topics(int field) {
        // Goes by the cursor's address for all types, so a caption that stands for another address
        // on the page does not make F7 open anything here. False then leaves the key unused.
        const int index = record_of_field(page_, field);
        const TopicsPopup popup = topics_popup(settings_.pager_type, table_[index]);
        if (popup == TopicsPopup::List) edit_maildrop_topics(context_.ui, settings_, index);
        if (popup == TopicsPopup::Range) edit_topics_range(context_.ui, settings_, index);
        return popup != TopicsPopup::None;
    }

    // A duplicate stops the programming but not the leaving: its twin may be on another page.
    bool leave(KeyCode key) {
        if (page_ == 0) drop_duplicate_detection_without_addresses(settings_);
        if (!verify_unique_addresses(table_)) {
            show_message(context_.ui, MessageCode::DuplicateAddresses);
        } else if (key == KEY_F2) {
            program_pager(context_);
            blank_unused_records();
        }
        // In sequential mode F2 keeps the form open, whether or not the pager was programmed;
        // other keys leave.
        return key != KEY_F2 || !context_.sequential_mode;
    }

    EditContext& context_;
    // settings_ and table_ refer into context_, and the members are initialised in this order, so
    // table_ must stay below settings_.
    Settings& settings_;
    AddressTable& table_;
    int page_;
    int first_;
    Form form_;
};

}  // namespace

void paint_code_page(EditContext& context, int page) {
    CodePage(context, page).paint();
}

KeyCode edit_code_page(EditContext& context, int page) {
    // Needs a name and must last until edit returns, as the form calls back into it.
    CodePage code_page(context, page);
    code_page.paint();
    return code_page.edit();
}

}  // namespace tq83rd
