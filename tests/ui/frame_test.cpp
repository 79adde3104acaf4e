/*
 * Checks on a fake PC's screen that the frame is drawn with the right characters and colours, and
 * that a popup box gives back what it covered. Both tests draw through pc.ui and then read the
 * result from pc.screen(), cell by cell, as text or as a picture of whole rows.
 */
#include "ui/frame.h"

#include "support/fake_pc.h"

namespace tq83rd {
namespace {

TEST(ScreenFrame, JoinsItsLinesAndColoursEachPart) {
    FakePc pc;
    ColorScheme& colors = pc.ui.config.colors;
    // Each part gets its own number, so that a mixed-up part shows in the attribute. The
    // background fills the high four bits and the part's colour the low ones: outline 5 on
    // background 1 reads as 0x15.
    colors = {.text = 2, .status = 3, .heading = 4, .outline = 5, .background = 1};
    draw_screen_frame(pc.ui, "Main:Setup;", {{{23, 17}, "COMM"}});
    const ScreenImage& screen = pc.screen();
    // The codes are box-drawing characters of code page 437. The top and middle lines are double;
    // the bottom line is single and meets the double sides in the corners D3 and BD.
    const struct {
        int row;
        int column;
        char character;
    } joints[] = {{0, 0, '\xC9'},   {0, 39, '\xCB'}, {0, 79, '\xBB'}, {5, 0, '\xCC'},
                  {5, 39, '\xCA'},  {5, 79, '\xB9'}, {21, 0, '\xD3'}, {21, 39, '\xC4'},
                  {21, 79, '\xBD'}, {4, 39, '\xBA'}, {6, 39, ' '},    {20, 79, '\xBA'},
                  {0, 40, '\xCD'},  {21, 78, '\xC4'}};
    for (const auto& joint : joints) {
        EXPECT_EQ(screen.cells.at(joint.row).at(joint.column).character, joint.character)
            << joint.row << ',' << joint.column;
    }
    EXPECT_EQ(screen.attribute(5, 39), 0x15);
    EXPECT_EQ(screen.attribute(12, 40), 0x12);
    EXPECT_THAT(screen, Shows(1, 1, "QUARNELL Pager Programming Software"));
    EXPECT_THAT(screen, Shows(2, 1, "PRODUCT FAMILY 83R (VANT) Orvessa"));
    EXPECT_THAT(screen, Shows(22, 0,
                              "  F1      F2      F3      F4      F5      F6       F7       "
                              "F8     F9      F10"));
    EXPECT_THAT(screen, Shows(23, 1, "HELP            COMM"));
    EXPECT_THAT(screen, Shows(23, 75, "EXIT"));
    for (const Position heading : {Position{1, 1}, {22, 75}, {23, 17}}) {
        EXPECT_EQ(screen.attribute(heading.row, heading.column), 0x14);
    }
    EXPECT_THAT(screen, Shows(4, 1, "Main:Setup;"));
    EXPECT_EQ(screen.attribute(4, 1), 0x13);
}

TEST(PopupBox, HasADoubleLineAroundABlankInteriorAndRestoresWhatItCovers) {
    FakePc pc;
    pc.ui.screen.fill(WHOLE_SCREEN, 'x', 0x1A);
    const ScreenImage before = pc.screen();
    {
        const Popup box(pc.ui.screen, {10, 20, 15, 60}, 0x6F);
        // The box takes columns 20 to 60, so a row is 20 cells of x, 41 of box and 19 of x: 80 in
        // all.
        const std::string edge = std::string(20, 'x') + '+' + std::string(39, '-') + '+';
        const std::string side = std::string(20, 'x') + '|' + std::string(39, ' ') + '|';
        const std::string beside(19, 'x');
        EXPECT_EQ(pc.screen().picture(10, 15), edge + beside + '\n' + side + beside + '\n' + side +
                                                   beside + '\n' + side + beside + '\n' + side +
                                                   beside + '\n' + edge + beside + '\n');
        // picture() shows line characters as plain + - and |, so two corners are read again as
        // their real codes.
        EXPECT_EQ(pc.screen().text(10, 20, 1), "\xC9");
        EXPECT_EQ(pc.screen().text(15, 60, 1), "\xBC");
        EXPECT_EQ(pc.screen().attribute(12, 40), 0x6F);
        EXPECT_EQ(pc.screen().attribute(12, 61), 0x1A);
    }
    EXPECT_EQ(pc.screen(), before);
}

}  // namespace
}  // namespace tq83rd
