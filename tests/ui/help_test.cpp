/*
 * Runs the help viewer against a small help file made up here. Keys and expectations are queued on
 * the fake PC before show_help_topic() is called, since the viewer runs until a key ends it; bells
 * and the restored screen are checked afterwards.
 */
#include "ui/help.h"

#include "support/fake_pc.h"

namespace tq83rd {
namespace {

void add_help_file(FakePc& pc) {
    // Topic A's marker stands in the middle of a line and its text is one overlong line behind a
    // tab. Topic B has twenty short lines, and C ends the file without any text.
    std::string file = "see .INDEX A.HLP here\r\n\t" + std::string(900, 'x') + "\r\n.INDEX B.HLP\n";
    for (int line = 1; line <= 20; ++line) file += "line " + std::to_string(line) + ".\n";
    pc.disks.add_file(HELP_FILE_NAME, file + ".INDEX C.HLP");
}

TEST(Help, ScrollsByLineAndByPage) {
    const struct {
        std::vector<KeyCode> keys;
        const char* first_line;
        int bells;
    } cases[] = {
        {{KEY_UP, KEY_HOME}, "line 1.", 2},    {{KEY_DOWN}, "line 2.", 0},
        {{KEY_PGDN, KEY_PGDN}, "line 12.", 1}, {{KEY_END, KEY_END}, "line 7.", 1},
        {{KEY_END, KEY_UP}, "line 5.", 0},     {{KEY_END, KEY_PGUP, KEY_PGUP}, "line 1.", 1},
    };
    for (const auto& test : cases) {
        FakePc pc;
        add_help_file(pc);
        for (const KeyCode key : test.keys) pc.press(key);
        pc.expect(Shows(6, 2, test.first_line)).press(KEY_ESC);
        show_help_topic(pc.ui, "B.HLP");
        EXPECT_EQ(pc.bells, test.bells) << test.first_line;
        EXPECT_EQ(pc.screen(), ScreenImage{});
    }
}

TEST(Help, CutsLongLinesAndEndsAtTheNextTopic) {
    FakePc pc;
    add_help_file(pc);
    // The tab is dropped and 76 of the 900 characters remain, in columns 2 to 77, which leaves a
    // blank before the frame in column 79. The empty row below shows that topic B does not run on.
    pc.expect(Shows(6, 2, std::string(76, 'x') + " \xBA")).expect(Shows(7, 2, "      "));
    pc.press(KEY_F2).expect(Shows(8, 33, "Valid keys are")).press(KEY_ENTER);
    pc.press({KEY_DOWN, KEY_F10});
    show_help_topic(pc.ui, "A.HLP");
    EXPECT_EQ(pc.times_shown("End of Help"), 1);
}

TEST(Help, AMissingFileOrTopicIsReported) {
    FakePc pc;
    // One key for each of the two messages: first the file is missing, then only the topic.
    pc.press(KEY_ENTER, 2);
    show_help_topic(pc.ui, "A.HLP");
    add_help_file(pc);
    show_help_topic(pc.ui, "D.HLP");
    EXPECT_EQ(pc.times_shown("Help File not found!!!"), 2);
}

}  // namespace
}  // namespace tq83rd
