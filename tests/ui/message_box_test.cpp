/*
 * Checks the message boxes and the critical error dialog: their place, colours and wording, the
 * key or action they return, and the screen they leave behind. Since a box waits for a key, the
 * tests queue their keys and checks on the fake PC first and then call the function. Text that has
 * come and gone is counted with times_shown().
 */
#include "ui/message_box.h"

#include "support/fake_pc.h"
#include "ui/critical_error.h"
#include "ui/frame.h"

namespace tq83rd {
namespace {

TEST(MessageBox, IsCentredAndRestoresWhatItCovered) {
    FakePc pc;
    draw_screen_frame(pc.ui, "Main;");
    const ScreenImage before = pc.screen();
    pc.then([&] {
        // The longest line has 45 characters; with a blank and a border on each side the box is 49
        // wide. Of the 31 columns left over, 15 are on its left and 16 on its right.
        EXPECT_EQ(
            pc.screen().picture(10, 13),
            R"(|              +-----------------------------------------------+               |
|              | ERROR: Codeplug size do not match pager type. |               |
|              |           Press any key to continue           |               |
|              +-----------------------------------------------+               |
)");
        EXPECT_EQ(pc.screen().attribute(11, 17), 0x6F);
    });
    pc.press(KEY_F8);
    EXPECT_EQ(show_message(pc.ui, MessageCode::CodeplugSizeMismatch), KEY_F8);
    EXPECT_EQ(pc.screen(), before);
    EXPECT_EQ(pc.bells, 1);
}

TEST(MessageBox, EveryCodeFitsTheScreenAndUnknownOnesSaySo) {
    FakePc pc(MONOCHROME_VIDEO_MODE);
    // No key is queued for these two calls, so both have to return without waiting for one.
    EXPECT_EQ(show_message(pc.ui, MessageCode::None), 0);
    EXPECT_EQ(show_message(pc.ui, MessageCode::TooLittleMemory), -1);
    for (int code = -1; code >= -215; --code) {
        if (code == -12) continue;
        pc.then([&] {
            // On a monochrome screen the box is told apart by reverse video, 0x70, while the first
            // column beside it keeps the normal attribute 7.
            EXPECT_EQ(pc.screen().attribute(12, 40), 0x70) << code;
            EXPECT_EQ(pc.screen().attribute(12, 0), 7) << code;
        });
        pc.press(KEY_ENTER);
        show_message(pc.ui, static_cast<MessageCode>(code));
    }
    // The loop shows 214 codes. With 94 of them falling back to the general text, 120 are left
    // with a wording of their own.
    EXPECT_EQ(pc.times_shown("An unexpected error has occured."), 94);
}

TEST(MessageBox, QuotesValues) {
    FakePc pc;
    // One key for each of the nine boxes below.
    pc.press(KEY_ENTER, 9);
    show_wrong_password(pc.ui, 2);
    // The frequency counts in steps of 0.0001 and is padded to three digits before the point, so
    // 929000 reads 092.9000.
    show_address1_information(pc.ui, 929000, '4', 17);
    show_address1_information(pc.ui, 1525800, '2', 0);
    show_topic_count_too_large(pc.ui, 48);
    show_topic_count_too_large(pc.ui, 0);
    show_personal_memory_too_large(pc.ui, "  40K", true);
    show_page_count(pc.ui, 305);
    show_invalid_search_character(pc.ui, true);
    show_invalid_search_character(pc.ui, false);
    for (const char* line :
         {"You have  2 times left", "Frequency = 092.9000", "Battery Cycle = 4", "Frame = 17",
          "Frequency = 152.5800", "available value 48.", "no available topics",
          "The maximum value is 40K.", " Total Number of Page Received 305  ",
          "should be from 48 to 57.", "should be from 32 to 94."}) {
        EXPECT_EQ(pc.times_shown(line), 1) << line;
    }
}

TEST(MessageBox, NamesEachErrorOfTheSerialKit) {
    // The last three errors, 0 among them, have no message of their own and share -18.
    const std::pair<int, int> codes[] = {
        {-1, -46},  {-2, -38},  {-3, -39},  {-5, -36},  {-6, -41}, {-7, -37}, {-14, -40},
        {-25, -45}, {-26, -42}, {-27, -43}, {-28, -44}, {0, -18},  {-4, -18}, {-99, -18},
    };
    for (const auto& [error, code] : codes) {
        EXPECT_EQ(static_cast<int>(map_serial_error(static_cast<SerialError>(error))), code)
            << error;
    }
}

TEST(CriticalError, ADiskFaultIsRetriedIgnoredOrAborted) {
    // Letters count in either case, and a key that is no answer, such as PgUp, aborts. The last
    // fault names no drive, and there even R gives Abort.
    const struct {
        CriticalError error;
        KeyCode key;
        const char* shown;
        CriticalErrorAction action;
    } cases[] = {
        {{2, 'A'}, 'r', "ERROR: Drive Not Ready on drive A:", CriticalErrorAction::Retry},
        {{0, 'B'}, 'I', "ERROR: Write Protected Disk on drive B:", CriticalErrorAction::Ignore},
        {{16, 'C'}, KEY_PGUP, "ERROR: General Failure on drive C:", CriticalErrorAction::Abort},
        {{9, {}}, 'R', "        External Device Error", CriticalErrorAction::Abort},
    };
    for (const auto& test : cases) {
        FakePc pc;
        pc.expect(Shows(12, 22, test.shown)).press(test.key);
        EXPECT_EQ(handle_critical_error(pc.ui, test.error), test.action);
        EXPECT_EQ(pc.screen(), ScreenImage{});
    }
}

}  // namespace
}  // namespace tq83rd
