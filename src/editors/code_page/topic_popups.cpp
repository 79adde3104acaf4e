/*
 * Runs two pop-ups that set the topics of one address, one for a list of topic numbers and one for
 * a count of topics. The list editor works on a copy of the settings and repaints before each key,
 * and the copy replaces the caller's settings when F10 ends the loop. The count pop-up writes
 * straight into the address table and puts the old block count back on Esc. Its number goes
 * through store_topics_range and fit_topics_to_blocks, and a number that had to be changed is
 * shown again for the user to confirm.
 */
#include "editors/code_page/topic_popups.h"

#include <algorithm>

#include "codeplug/address_rules.h"
#include "codeplug/byte_map.h"
#include "codeplug/topic_budget.h"
#include "codeplug/topic_pool.h"
#include "common/text.h"
#include "ui/fields.h"
#include "ui/frame.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

constexpr Rect LIST_BOX{4, 4, 22, 75};
constexpr int TOPICS_PER_COLUMN = 8;
constexpr int TOPICS_PER_PAGE = 32;
constexpr int TOPIC_DIGITS = 5;
constexpr int TOPIC_LABEL_WIDTH = 10;

constexpr Label LIST_TEXTS[] = {
    {{5, 28}, "SuperMaildrop Topics"},
    {{7, 7}, "Available Memory:"},
    {{8, 7}, "Address #:"},
    {{7, 48}, "Enter Decimal Number"},
    {{8, 48}, "Valid Range : 1 - 16,382"},
};

constexpr Label LIST_CAPTIONS[] = {
    {{20, 11}, "CTRL+D"}, {{21, 7}, "Delete Topic"}, {{20, 25}, "\x18"}, {{21, 25}, "Up"},
    {{20, 33}, "\x19"},   {{21, 32}, "Down"},        {{20, 43}, "ESC"},  {{21, 42}, "Abort"},
    {{20, 54}, "F6"},     {{21, 51}, "Clear All"},   {{20, 65}, "F10"},  {{21, 65}, "Done"},
};

constexpr Label PAGING_NOTE{{18, 52}, "PgDn for more SubAddrs"};
// Counts from 0, so this is the page with positions 192 to 223.
constexpr int PAGE_WITHOUT_PAGING_NOTE = 6;

constexpr Rect RANGE_BOX{6, 20, 19, 61};
constexpr Rect RANGE_TITLE_BOX{7, 25, 9, 56};
constexpr Position RANGE_AT{17, 38};

constexpr Label RANGE_TEXTS[] = {
    {{8, 33}, "INPUT TOPICS RANGE"},
    {{11, 22}, "This option controls how many topics"},
    {{12, 22}, "this supermaildrop address can receive"},
    {{13, 22}, "and store in memory. The input value"},
    {{14, 22}, "should be a multiple of 16."},
};

constexpr Label RANGE_CAPTIONS[] = {
    {{18, 22}, "  ESC "}, {{19, 22}, " Cancel "}, {{18, 54}, " F10 "}, {{19, 54}, " Exit "}};

// `place` counts down the columns of a page.
Position topic_label_position(int place) {
    // Place 9 is the second row of the second column: row 10 + 1 = 11, column 7 + 17 = 24.
    return {10 + place % TOPICS_PER_COLUMN, 7 + 17 * (place / TOPICS_PER_COLUMN)};
}

Position topic_value_position(int place) {
    const Position label = topic_label_position(place);
    return {label.row, label.column + TOPIC_LABEL_WIDTH};
}

// Topics that reach into the controller patch's bytes need the preview on, which does without it.
void make_room_for_stored_topics(Settings& settings) {
    // Nothing changes unless all four conditions hold. Capacity and preview are set together,
    // since the larger pool depends on the preview.
    if (settings.pager_type == PagerType::Type0 &&
        byte_map::FAMILY_CODE.in(settings.codeplug_image).back() == '0' &&
        !settings.more_features.auto_message_preview &&
        used_topic_bytes(settings) > TOPIC_POOL_SIZE_PATCHED) {
        settings.topic_pool.capacity = TOPIC_POOL_SIZE;
        settings.more_features.auto_message_preview = true;
    }
}

// Edits one list in place. The cursor is never further on than the place after the last topic.
class TopicListEditor {
public:
    TopicListEditor(Ui& ui, Settings& settings, int index)
        : ui_(ui), settings_(settings), index_(index) {
        // A list of 5 topics opens on the empty place for Topic6, ready for adding. A list that
        // fills the first page opens on Topic1.
        if (count() < TOPICS_PER_PAGE) cursor_ = count();
    }

    // Returns Esc or F10.
    KeyCode run() {
        const Popup box(ui_.screen, LIST_BOX, ui_.attribute(Style::PopupText));
        paint_surround();
        for (;;) {
            paint_page();
            const KeyCode key = edit_topic();
            // By now edit_topic has stored the field if the key was F10, and has dropped it if the
            // key was Esc.
            if (key == KEY_ESC || key == KEY_F10) return key;
            handle(key);
        }
    }

private:
    // Read from the settings each time, because storing and deleting change the list between two
    // keys.
    int count() const { return listed_topic_count(settings_, index_); }
    int limit() const { return max_topics_per_address(settings_.pager_type); }
    int page_start() const { return cursor_ - cursor_ % TOPICS_PER_PAGE; }

    void paint_surround() {
        ui_.put_labels(LIST_TEXTS, Style::PopupText);
        ui_.put({8, 18}, std::to_string(index_ + 1), Style::PopupText);
        ui_.put({9, 5}, std::string(70, '-'), Style::PopupText);
        ui_.put({19, 5}, std::string(69, '-'), Style::PopupText);
        ui_.put_labels(LIST_CAPTIONS, Style::PopupCaption);
    }

    void paint_page() {
        ui_.put({7, 25}, pad_with_spaces(std::to_string(free_topic_bytes(settings_)), 4),
                Style::PopupText);
        // The note is replaced by spaces of the same width, so that it disappears when the cursor
        // comes to the page without it.
        const bool has_note = cursor_ / TOPICS_PER_PAGE != PAGE_WITHOUT_PAGING_NOTE;
        ui_.put(PAGING_NOTE.at,
                pad_with_spaces(has_note ? PAGING_NOTE.text : "", PAGING_NOTE.text.size()),
                Style::PopupText);

        const std::vector<int> topics = load_topic_list(settings_, index_);
        for (int place = 0; place < TOPICS_PER_PAGE; ++place) {
            const int position = page_start() + place;
            const std::string label =
                pad_with_spaces("Topic" + std::to_string(position + 1), TOPIC_LABEL_WIDTH - 1) +
                ':';
            // Places past the limit get a blank label, which wipes out what an earlier page left
            // there.
            ui_.put(topic_label_position(place),
                    pad_with_spaces(position < limit() ? label : "", TOPIC_LABEL_WIDTH),
                    Style::PopupText);
            ui_.put(topic_value_position(place),
                    pad_with_spaces(topic_text(topics, position), TOPIC_DIGITS),
                    position < std::ssize(topics) ? Style::Text : Style::PopupCaption);
        }
    }

    static std::string topic_text(const std::vector<int>& topics, int position) {
        return position < std::ssize(topics) ? std::to_string(topics[position]) : "";
    }

    KeyCode edit_topic() {
        std::string text = topic_text(load_topic_list(settings_, index_), cursor_);
        const TextField field{.at = topic_value_position(cursor_ - page_start()),
                              .width = TOPIC_DIGITS,
                              .allowed = DECIMAL_DIGIT_CHARS,
                              .edit_keys = false};
        const KeyCode key = edit_text_field(ui_, field, text).key;
        // Only these keys store the field. With the others, such as PgDn or Ctrl+D, the typed text
        // is lost and the list keeps its old topic.
        if (key == KEY_ENTER || key == KEY_DOWN || key == KEY_UP || key == KEY_F10) {
            const auto topic = static_cast<int>(parse_decimal(text));
            show_message(ui_, store_topic(settings_, index_, cursor_, topic));
        }
        return key;
    }

    void handle(KeyCode key) {
        switch (key) {
            case KEY_ENTER:
            case KEY_DOWN:
                return move_down();
            case KEY_UP:
                // Stops at the first place of the page; only PgUp goes back over a page boundary.
                cursor_ = std::max(cursor_ - 1, page_start());
                return;
            case KEY_PGUP:
                if (page_start() > 0) cursor_ = page_start() - TOPICS_PER_PAGE;
                return;
            case KEY_PGDN:
                return page_down();
            case KEY_CTRL_D:
                // The cursor stays put, so after the last topic is deleted it is on the place
                // after the end, which is still allowed.
                return delete_topic(settings_, index_, cursor_);
            case KEY_F6:
                delete_all_topics(settings_, index_);
                // The list is now empty, and 0 is the one position that the cursor may have.
                cursor_ = 0;
                return;
            case KEY_ALT_V:
                return show_revision(ui_);
            default:
                cursor_ = page_start();
        }
    }

    void move_down() {
        const bool is_on_topic = cursor_ < count();
        const bool ends_page = cursor_ == page_start() + TOPICS_PER_PAGE - 1;
        // Runs after edit_topic has stored the field, so a topic just added already counts. With 5
        // topics, position 4 moves to 5, and 5 stays where it is until a topic is stored there.
        // Position 31 on a full page wraps to 0, as only PgDn opens the next page.
        if (cursor_ >= limit() || (is_on_topic && ends_page)) {
            cursor_ = page_start();
        } else if (is_on_topic) {
            ++cursor_;
        }
    }

    void page_down() {
        const int next_page = page_start() + TOPICS_PER_PAGE;
        if (next_page > limit()) {
            show_message(ui_, MessageCode::LastTopicPage);
        } else if (count() < next_page) {
            // The next page opens once the places before it are filled. With 32 topics the cursor
            // goes to 32, the place after the last; with 31 it would leave a gap.
            show_message(ui_, MessageCode::TopicsNotConsecutive);
        } else {
            cursor_ = next_page;
        }
    }

    Ui& ui_;
    Settings& settings_;
    int index_;
    int cursor_ = 0;  // a position in the whole list
};

// Returns whether the number was taken as it stands.
bool store_topics_range(Ui& ui, Settings& settings, int index, int topics) {
    int& blocks = settings.address_table[index].topic_blocks;
    if (topics == 0) {
        blocks = 1;
        return false;
    }
    // The address gives up its own blocks first, so that they count as free when its new number is
    // measured. The test for fitting has to come before the new blocks are stored, as these use up
    // memory again.
    blocks = 0;
    const bool fits = topics <= get_free_topic_memory(settings);
    blocks = fit_topics_to_blocks(ui, settings, topics);
    // The blocks now hold the cut number, which the caller shows for another try. The defaults
    // wait until a number fits.
    if (!fits) return false;

    // A small number can round to no blocks at all, and the address keeps at least one.
    blocks = std::max(blocks, 1);
    apply_maildrop_defaults(settings, index);
    return topics % TOPICS_PER_BLOCK == 0;
}

}  // namespace

void edit_maildrop_topics(Ui& ui, Settings& settings, int index) {
    make_room_for_stored_topics(settings);
    // Taken after room has been made, so that the editor works with the same pool capacity as the
    // caller's settings.
    Settings edited = settings;
    if (TopicListEditor(ui, edited, index).run() == KEY_F10) settings = edited;
}

void edit_topics_range(Ui& ui, Settings& settings, int index) {
    const Popup box(ui.screen, RANGE_BOX, ui.attribute(Style::PopupText));
    ui.screen.draw_popup_box(RANGE_TITLE_BOX, ui.attribute(Style::PopupText));
    ui.put_labels(RANGE_TEXTS, Style::PopupText);
    ui.put_labels(RANGE_CAPTIONS, Style::PopupCaption);

    int& blocks = settings.address_table[index].topic_blocks;
    const int old_blocks = blocks;
    for (;;) {
        // Made again from the stored blocks in each round, so a number that was cut or rounded
        // appears in its new form.
        std::string text = std::to_string(blocks * TOPICS_PER_BLOCK);
        KeyCode key = 0;
        while (key != KEY_ESC && key != KEY_F10) {
            key =
                edit_text_field(ui, {RANGE_AT, TOPIC_RANGE_DIGITS, DECIMAL_DIGIT_CHARS}, text).key;
        }
        if (key == KEY_ESC) {
            blocks = old_blocks;
            return;
        }
        if (store_topics_range(ui, settings, index, parse_short(text))) return;
    }
}

int fit_topics_to_blocks(Ui& ui, const Settings& settings, int topics) {
    const int free = get_free_topic_memory(settings);
    if (topics > free) {
        show_topic_count_too_large(ui, free);
        // Cutting rounds down, so the result stays within the free memory: with 16 topics to a
        // block and 40 free, a request for 100 gives 2 blocks. Negative free memory counts as
        // none.
        return std::max(free, 0) / TOPICS_PER_BLOCK;
    }
    if (topics % TOPICS_PER_BLOCK != 0) show_message(ui, MessageCode::TopicCountNotMultiple);
    // Rounds to the nearest block, and a half goes up. With 16 topics to a block, 23 gives 1 and
    // 24 gives 2.
    return (topics + TOPICS_PER_BLOCK / 2) / TOPICS_PER_BLOCK;
}

}  // namespace tq83rd
