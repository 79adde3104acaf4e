#pragma once

// The fixture of the option screens: Prompts, Alert, Password/OTA, Features and More Features.

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "codeplug/codec_support.h"
#include "editors/edit_screens.h"
#include "support/fake_pc.h"

namespace tq83rd {

class OptionScreenTest : public testing::Test {
protected:
    using Labels = std::vector<std::string>;

    // What is typed into a field, and the bytes of the image that change by it.
    struct Entry {
        std::string typed;
        std::string changed_bytes;
    };

    explicit OptionScreenTest(KeyCode (*screen)(EditContext&)) : screen_(screen) {}

    void load(PagerType type, CgromKind kind = CgromKind::Standard) {
        settings = decoded_default(type, "", kind);
    }

    // Plays the script. Gives the key that left the screen, or 0 when it is still open.
    KeyCode run() {
        KeyCode key = 0;
        pc.run([&] { key = screen_(context); });
        return key;
    }

    // A label ends at the first gap of two blanks, or where the values begin.
    std::string label_at(int row, bool right) {
        const std::string text =
            trim_leading_spaces(pc.screen().text(row, right ? 43 : 3, right ? 27 : 28));
        return trim_trailing_spaces(text.substr(0, text.find("  ")));
    }

    std::string cursor_label() {
        for (int row = 6; row <= 20; ++row) {
            for (int column = 0; column < SCREEN_COLUMNS; ++column) {
                if (pc.screen().attribute(row, column) == pc.ui.attribute(Style::Edit)) {
                    return label_at(row, column >= 40);
                }
            }
        }
        return "";
    }

    FakePc& expect_cursor_on(const std::string& label) {
        return pc.then([this, label] { EXPECT_EQ(cursor_label(), label); });
    }

    // The labels on the screen that the cursor never stops at, going round with this key.
    Labels skipped_by(KeyCode key) {
        std::set<std::string> visited;
        for (int step = 0; step < 33; ++step) {
            pc.press(key).then([&] { visited.insert(cursor_label()); });
        }
        run();
        Labels skipped;
        for (const bool right : {false, true}) {
            for (int row = 6; row <= 20; ++row) {
                const std::string label = label_at(row, right);
                if (!label.empty() && !visited.contains(label)) skipped.push_back(label);
            }
        }
        return skipped;
    }

    // One entry for each stop of the cursor, each tried on the settings as they are now.
    void expect_entries(const std::vector<Entry>& entries) {
        const Settings start = settings;
        int tabs = 0;
        for (const Entry& entry : entries) {
            settings = start;
            // The second F10 is for an entry that opens a pop-up.
            pc.press(KEY_TAB, tabs).type(entry.typed).press(KEY_F10, 2);
            EXPECT_EQ(run(), KEY_F10) << "after " << tabs << " tabs";
            EXPECT_EQ(changes(encoded(start), encoded(settings)), entry.changed_bytes)
                << "after " << tabs << " tabs";
            pc.drop_script();
            ++tabs;
        }
    }

    // The work area, to be compared with a raw string that starts with a line break.
    std::string picture() {
        run();
        return "\n" + pc.screen().picture(6, 20);
    }

    FakePc pc;
    Settings settings = decoded_default(PagerType::Type5, "", CgromKind::Standard);
    EditContext context{pc.ui, settings};

private:
    KeyCode (*screen_)(EditContext&);
};

}  // namespace tq83rd
