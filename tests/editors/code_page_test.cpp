/*
 * Tests the code page editor, which shows addresses side by side as columns, four to a page. A
 * test fills the address table, queues keys and expected screens on a fake PC, and runs the editor
 * over the same settings, so that it can compare the table afterwards. The cases cover painting,
 * the checks made when a field or the page is left, the topic pop-ups and the fields that the
 * cursor passes over. The last test feeds random keys to random images and checks that the topic
 * lists stay consistent.
 */
#include <random>

#include "codeplug/address_rules.h"
#include "codeplug/decoder.h"
#include "codeplug/topic_pool.h"
#include "editors/code_page/layout.h"
#include "editors/edit_screens.h"
#include "support/fake_pc.h"
#include "ui/help.h"

namespace tq83rd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps one PC and one set of settings for tests with a single visit. Tests that loop over cases
// create their own FakePc and EditContext for each case, so that neither keys nor screen contents
// carry over, and assign fresh Settings before loading.
class CodePageTest : public testing::Test {
protected:
    // Fills the table from the first address on; an empty string leaves its column unused. The
    // frame is derived from the address before the record is normalized. Addresses from an earlier
    // load are not cleared, so a test that loads again either covers the same columns or resets
    // the settings first.
    void load(PagerType type, std::initializer_list<const char*> addresses) {
        settings.pager_type = type;
        settings.misc.personal_memory_size = 20;
        int index = 0;
        for (const char* address : addresses) {
            table[index].decimal_address = address;
            derive_address_frame(table, index);
            normalize_address_record(settings, index++);
        }
    }

    // True when the editor was left, false when the keys ran out while it was still open, for
    // instance after a refused exit. Pages count from 0, so page 1 starts with table[4].
    bool run(int page = 0) {
        return pc.run([this, page] { edit_code_page(context, page); });
    }

    FakePc pc;
    Settings settings;
    // Bound to the member above, so it must be declared after settings. Assigning a new Settings
    // value changes the object in place, and this reference stays valid.
    AddressTable& table = settings.address_table;
    EditContext context{pc.ui, settings};
};

TEST_F(CodePageTest, PaintsEachAddressAsAColumn) {
    load(PagerType::Type1, {"0001234", "0001236"});
    // Both columns show [1], so changing this one entry turns both of them to FRENCH.
    settings.prompts.message_charsets[0] = 2;
    paint_code_page(context, 0);
    // The trailing blanks matter, as they show that the column of the missing third address is
    // empty. Frame 077 fits 1234 / 16 = 77 in whole numbers, and 1236 falls into the same frame.
    const std::pair<int, const char*> rows[] = {
        {6, "                ADDR 1          ADDR 2          ADDR 3"},
        {7, "                E0001234        G0001236              "},
        {9, "Decimal Address 0001234         0001236               "},
        {10, "Message CharSet [1] FRENCH      [1] FRENCH            "},
        {12, "No. of Topics   None            None                  "},
        {13, "Message Type    Personal        Personal              "},
        {16, "Frame           077             077                   "},
        {19, "Scrambling Keys ******          ******                "},
        {20, "Line Width      26 chars        26 chars              "},
    };
    for (const auto& [row, text] : rows) EXPECT_THAT(pc.screen(), Shows(row, 1, text));
}

TEST_F(CodePageTest, PaintsTheRowsOfEachPagerType) {
    // Builds a new PC and new settings for each pager type, so that a row left over from the
    // previous type cannot appear in the picture. The unused second column shows that gaps between
    // addresses stay blank.
    const auto paint = [this](PagerType type) {
        FakePc user;
        settings = Settings{};
        load(type, {"0001234", "", "002101249"});
        // With its keys filled in and the record marked as changed, address 1 shows them in plain,
        // while the untouched address 3 shows asterisks.
        table[0].scramble_keys = "00A0B0";
        table[0].changed = true;
        EditContext visit{user.ui, settings};
        paint_code_page(visit, 0);
        return "\n" + user.screen().picture(6, 20);
    };
    EXPECT_EQ(paint(PagerType::Type0), R"(
|                ADDR 1          ADDR 2          ADDR 3          ADDR 4        |
|                E0001234                        0004Y002101249                |
|                                                                              |
|Decimal Address 0001234                         002101249                     |
|Alpha Format    ASCII                           ASCII                         |
|Priority        Yes                             Yes                           |
|Receive All     No                              No                            |
|Maildrop        DISABLED                        DISABLED                      |
|History         No                              No                            |
|Address Type    Individual                      Individual                    |
|Frame           077                             000                           |
|Battery Cycle   4                               4                             |
|Alpha OTA       No                              No                            |
|Scrambling Keys 00A0B0                          ******                        |
|Line Width      26 chars                        26 chars                      |
)");
    // Type 5 gives the number of topics as four digits and the message type in capitals; type 6
    // uses words for both. The fragments begin at the frame so that they match whole rows.
    const std::string type5 = paint(PagerType::Type5);
    EXPECT_THAT(type5, HasSubstr("|No. of Topics   0000                            0000"));
    EXPECT_THAT(type5, HasSubstr("|Message Type    PERSONAL                        PERSONAL"));
    const std::string type6 = paint(PagerType::Type6);
    EXPECT_THAT(type6,
                HasSubstr("|Message CharSet [1] US ENGLISH                  [1] US ENGLISH"));
    EXPECT_THAT(type6, HasSubstr("|No. of Topics   None                            None"));
    EXPECT_THAT(type6, HasSubstr("|Message Type    Personal                        Personal"));
}

TEST_F(CodePageTest, TheF7CaptionNamesThePopUpThatTheKeyOpens) {
    load(PagerType::Type0, {"0001234", "0001235"});
    // For this type a super address anywhere on the page is enough for the caption: it is address
    // 2 here, and the page is painted without the cursor being moved there.
    table[1].message_type = MESSAGE_TYPE_SUPER;
    paint_code_page(context, 0);
    EXPECT_THAT(pc.screen(), Shows(23, 49, " EDIT "));
    EXPECT_THAT(pc.screen(), Shows(24, 49, "TOPICS"));

    load(PagerType::Type6, {"0001234", "0001235"});
    table[1].topics_mode = TOPICS_RANGE;
    // A block is 16 topics, so two blocks appear as 32 both in the pop-up and in the column.
    table[1].topic_blocks = 2;
    // Type '6' names only the pop-up of the address under the cursor.
    pc.press(KEY_TAB).expect(Shows(23, 49, "      ")).press(KEY_RIGHT);
    pc.expect(Shows(23, 49, "INPUT ")).expect(Shows(24, 49, "RANGE ")).press(KEY_F7);
    pc.expect(ShowsText("INPUT TOPICS RANGE")).expect(Shows(17, 38, "32")).press(KEY_ESC);
    pc.expect(Shows(12, 33, "Range(  32)")).press(KEY_F10);
    EXPECT_TRUE(run());
}

TEST_F(CodePageTest, OnlyTheFirstAddressMustBeGiven) {
    load(PagerType::Type5, {"0001234", "0001235", "0001236", "0001237", "0001240", "0001241"});
    // Seven deletions empty the whole field. Address 1 may not stay empty, so Tab is answered with
    // a message and the cursor remains there for the new entry, which is padded from 1234 to
    // 0001234.
    pc.press(KEY_DEL, 7).press(KEY_TAB).expect(ShowsText("Invalid address code.")).press(KEY_ENTER);
    pc.type("1234").press(KEY_F10);
    ASSERT_TRUE(run());
    EXPECT_EQ(table[0].decimal_address, "0001234");

    // Now for address 5, the first column of the second page. Emptying it is accepted without a
    // message, and the rest of its column is blanked at once.
    pc.press(KEY_DEL, 7).press(KEY_TAB).expect(Shows(9, 17, "              "));
    pc.expect(Shows(10, 17, "              ")).expect(Shows(19, 17, "      "));
    // Tab passes over the empty column.
    pc.expect(Shows(9, 33, "0001241")).press(KEY_F10);
    ASSERT_TRUE(run(1));
    EXPECT_EQ(table[4].decimal_address, "");
    // Removing the address also returns the other values of its record to not set, so nothing
    // stale remains for an address entered there later.
    EXPECT_EQ(table[4].priority, YesNo::NotSet);
    EXPECT_EQ(table[4].message_type, MESSAGE_TYPE_NOT_SET);
}

TEST_F(CodePageTest, ThePriorityOfAnInvalidSecondAddressIsEditedAfterAWarning) {
    load(PagerType::Type0, {"0001234", "2101249"});
    // The warning comes on arriving at the field and once more on Space, but it does not block the
    // edit: the priority still changes from Yes to No.
    pc.press(KEY_TAB, 2).press(KEY_RIGHT).expect(ShowsText("Invalid address code."));
    pc.press(KEY_ENTER).press(KEY_SPACE).expect(ShowsText("Invalid address code."));
    pc.press(KEY_ENTER).press(KEY_F9);
    ASSERT_TRUE(run());
    EXPECT_EQ(table[1].priority, YesNo::No);
}

TEST_F(CodePageTest, AnAddressEnteredIntoAnEmptyColumnOfAnotherPageIsAMaildrop) {
    load(PagerType::Type5, {"0001234"});
    // A column has twelve rows, and a maildrop has a History, so twelve tabs lead from one address
    // row to the next. Enter moves down like Tab, and eight of them reach the battery cycle of
    // address 6.
    pc.type("2000").press(KEY_TAB, 12).type("2029605").press(KEY_ENTER, 8);
    pc.type("7").press(KEY_TAB).press(KEY_F10);  // no battery-cycle question
    ASSERT_TRUE(run(1));
    EXPECT_EQ(map_message_type_to_choice(table[4]), MessageTypeChoice::Maildrop);
    EXPECT_EQ(map_message_type_to_choice(table[5]), MessageTypeChoice::Maildrop);
    EXPECT_EQ(table[5].battery_cycle, "7");
}

TEST_F(CodePageTest, ArrowKeysOffTheMaildropRowTakeTheTopicsOfAnAddressThatIsNotSuper) {
    // The two keys leave the row with different results, so each gets a fresh PC and fresh
    // settings.
    for (const KeyCode key : {KEY_DOWN, KEY_TAB}) {
        FakePc user;
        settings = Settings{};
        load(PagerType::Type0, {"0001234"});
        table[0].message_type = MESSAGE_TYPE_SUPER;
        // Gives the super address one topic to lose. Without it, both keys would end with a count
        // of 0 and the test would show nothing.
        ASSERT_EQ(store_topic(settings, 0, 0, 300), MessageCode::None);
        EditContext visit{user.ui, settings};
        // Four tabs reach the Maildrop row, and Alt+B steps back from super to maildrop. The key
        // under test then leaves the row.
        user.press(KEY_TAB, 4).press(KEY_ALT_B).press(key).press(KEY_F10);
        ASSERT_TRUE(user.run([&] { edit_code_page(visit, 0); }));
        EXPECT_EQ(table[0].message_type, MESSAGE_TYPE_MAILDROP);
        // Down removes the topic of an address that is no longer super, while Tab leaves it in the
        // list.
        EXPECT_EQ(listed_topic_count(settings, 0), key == KEY_TAB ? 1 : 0);
    }
}

TEST_F(CodePageTest, ALongAddressTakesOverTheNextColumn) {
    load(PagerType::Type0, {"0001234", "0001236"});
    // A personal address has no History stop, so eleven tabs go through its column. The long
    // address has taken column 2, which sends the cursor on to address 3, where 77 is entered.
    pc.type("2101249").press(KEY_TAB, 11).type("77").press(KEY_F10);
    ASSERT_TRUE(run());
    // A long address is stored with nine digits, so the seven that were typed gain two leading
    // zeros.
    EXPECT_EQ(table[0].decimal_address, "002101249");
    EXPECT_TRUE(table[0].changed);
    // The address that stood in the second column is dropped, not moved to another one.
    EXPECT_EQ(table[1].decimal_address, "");
    EXPECT_EQ(table[2].decimal_address, "0000077");
}

TEST_F(CodePageTest, AnOverlongAddressIsRefusedNotCut) {
    // Ten digits, one more than a long address is stored with. Cutting it to size would silently
    // turn it into a different address.
    load(PagerType::Type0, {"4294934528"});
    pc.press(KEY_F9).expect(ShowsText("Invalid address code")).press(KEY_ENTER);
    // The refused F9 leaves the editor open, so the keys run out and run() reports false.
    EXPECT_FALSE(run());
    EXPECT_EQ(table[0].decimal_address, "4294934528");
}

TEST_F(CodePageTest, ANumberOfTopicsCutToFitMakesAMaildrop) {
    load(PagerType::Type5, {"0001234"});
    // Three tabs reach No. of Topics. The entry is checked by F10, and after the message the
    // editor closes with the reduced number and no second F10.
    pc.press(KEY_TAB, 3)
        .type("9999")
        .press(KEY_F10)
        .expect(ShowsText("too large"))
        .press(KEY_ENTER);
    ASSERT_TRUE(run());
    // What was left after the cut, counted in blocks. An address with topics cannot stay personal,
    // so its message type changes as well.
    EXPECT_EQ(table[0].topic_blocks, 231);
    EXPECT_EQ(table[0].message_type, MESSAGE_TYPE_MAILDROP);
}

TEST_F(CodePageTest, TheTopicListIsKeptByF10AndUndoneByEsc) {
    load(PagerType::Type6, {"0001234"});
    // Space switches the topics from None to Select, and F7 then opens the list. 65537 lies beyond
    // what 16 bits can hold and is refused, but the list stays open, and so it does after PgDn.
    pc.press(KEY_TAB, 3).press({KEY_SPACE, KEY_F7}).type("300").press(KEY_ENTER);
    pc.type("65537").press(KEY_ENTER).expect(ShowsText("within valid range")).press(KEY_ENTER);
    pc.press(KEY_PGDN).expect(ShowsText("consecutive order")).press(KEY_ENTER);
    pc.expect(Shows(7, 25, "210")).type("7").press(KEY_F10).expect(Shows(12, 17, "Select(  2)"));
    // F6 changes the reopened list, and Esc brings back both topics. Space then tries to move on
    // from Select, and n declines, so the list survives that too.
    pc.press({KEY_F7, KEY_F6, KEY_ESC, KEY_SPACE, 'n', KEY_F10});
    ASSERT_TRUE(run());
    // The topics keep the order in which they were entered, 300 before 7, and are not sorted.
    EXPECT_THAT(load_topic_list(settings, 0), ElementsAre(300, 7));
    EXPECT_TRUE(table[0].topics_enabled);
}

TEST_F(CodePageTest, ARangeIsRoundedToWholeBlocks) {
    load(PagerType::Type6, {"0001234"});
    // Alt+B steps back from None to Range, whose pop-up takes a number of topics. 40 is not a
    // multiple of 16, so it goes up to three blocks, 48.
    pc.press(KEY_TAB, 3).press({KEY_ALT_B, KEY_F7}).type("40").press({KEY_F10, KEY_ENTER, KEY_F10});
    pc.expect(Shows(12, 17, "Range(  48)")).press(KEY_F10);
    EXPECT_TRUE(run());
}

TEST_F(CodePageTest, DuplicatesStopTheProgrammingButNotTheLeaving) {
    // Both strings name the same address, since the second becomes 0001234 once it is padded.
    load(PagerType::Type0, {"0001234", "1234"});
    pc.press(KEY_F2).expect(ShowsText("Duplicate codes exist")).press(KEY_ENTER);
    // After the message the page is left all the same, and the check below shows that the serial
    // port was never opened.
    EXPECT_TRUE(run());
    EXPECT_EQ(pc.com[0].times_opened, 0);
}

TEST_F(CodePageTest, ARefusedSelectIsNotProgrammed) {
    load(PagerType::Type6, {"0001234", "0001235"});
    table[1].message_type = MESSAGE_TYPE_MAILDROP;
    // Address 2 takes up so much of the shared topic storage that nothing sufficient is left for a
    // Select on address 1.
    table[1].topic_blocks = 230;
    pc.press(KEY_TAB, 3).press(KEY_SPACE).expect(ShowsText("topic storage")).press(KEY_ENTER);
    pc.expect(Shows(12, 17, "None")).press(KEY_F10);
    ASSERT_TRUE(run());
    // The flag must go back together with the displayed None. Had it stayed on, a selection that
    // was refused would still be programmed.
    EXPECT_FALSE(table[0].topics_enabled);
}

TEST_F(CodePageTest, TheCursorStaysWhenItCannotPassOverAField) {
    load(PagerType::Type0, {"0001234", "0001235", "1933313", "0001237"});
    // End stops in column 3, because the address there takes up column 4 as well. Going up passes
    // over History, so eight presses reach the priority.
    pc.press(KEY_END).press(KEY_UP, 8);  // Priority of address 3
    // Right finds no field to go to, and the cursor stays. Space then changes address 3, and the
    // priority of address 4 must remain Yes.
    pc.press({KEY_RIGHT, KEY_SPACE, KEY_F10});
    ASSERT_TRUE(run());
    EXPECT_EQ(table[2].priority, YesNo::No);
    EXPECT_EQ(table[3].priority, YesNo::Yes);
}

TEST_F(CodePageTest, ALineWidthThatIsNotSetIsKeptUntilSpaceSetsOne) {
    load(PagerType::Type0, {"0001234"});
    // A width of 0 means not set and is shown as blanks. Passing through the field must not
    // replace it with a default.
    table[0].line_width = 0;
    pc.press(KEY_TAB, 10).expect(Shows(20, 17, "        ")).press(KEY_TAB);
    pc.then([&] { EXPECT_EQ(table[0].line_width, 0); });
    pc.press(KEY_SHIFT_TAB).press(KEY_SPACE).expect(Shows(20, 17, "20 chars")).press(KEY_F10);
    ASSERT_TRUE(run());
    // The stored value is not the number shown: 15 stands for 20 chars.
    EXPECT_EQ(table[0].line_width, 15);
}

TEST_F(CodePageTest, AFrameOrBatteryCycleOffTheDefaultIsReplacedOrConfirmed) {
    // Tabs counted from the address row; one more reaches the battery cycle.
    constexpr int TABS_TO_FRAME = 6;  // History is passed over
    // For address 1234 the derived frame is 077 and the default battery cycle 4. At a question, y
    // or Y takes that value, while another key keeps what was typed: 078 survives F2, and 5
    // survives n. A value out of range, such as frame 200 or battery cycle 9, is replaced without
    // a choice. For 2029605, frame 050 is accepted with no question at all.
    const struct {
        const char* address;
        int tabs;
        const char* typed;
        const char* message;  // empty: none is shown
        KeyCode answer;
        const char* frame;
        const char* battery_cycle;
    } cases[] = {
        {"1234", TABS_TO_FRAME, "078", "derived frame does not match", 'y', "077", "4"},
        {"1234", TABS_TO_FRAME, "078", "derived frame does not match", 'Y', "077", "4"},
        {"1234", TABS_TO_FRAME, "078", "derived frame does not match", KEY_F2, "078", "4"},
        {"1234", TABS_TO_FRAME, "200", "invalid frame value", KEY_ENTER, "077", "4"},
        {"1234", TABS_TO_FRAME + 1, "9", "invalid battery cycle", KEY_ENTER, "077", "4"},
        {"1234", TABS_TO_FRAME + 1, "5", "not the default value", 'y', "077", "4"},
        {"1234", TABS_TO_FRAME + 1, "5", "not the default value", 'n', "077", "5"},
        {"2029605", TABS_TO_FRAME, "050", "", 0, "050", "4"},
    };
    for (const auto& test : cases) {
        FakePc user;
        settings = Settings{};
        load(PagerType::Type0, {test.address});
        user.press(KEY_TAB, test.tabs).type(test.typed).press(KEY_TAB);
        // An empty message means that no box is expected, so its answer is not pressed either; it
        // would otherwise end up in a field.
        if (*test.message != '\0') user.expect(ShowsText(test.message)).press(test.answer);
        user.press(KEY_F9);
        EditContext visit{user.ui, settings};
        ASSERT_TRUE(user.run([&] { edit_code_page(visit, 0); })) << test.typed;
        EXPECT_EQ(table[0].frame, test.frame) << test.typed;
        EXPECT_EQ(table[0].battery_cycle, test.battery_cycle) << test.typed;
    }
}

// The field under the cursor is the one drawn in the edit colour, counting from 1.
int field_being_edited(const ScreenImage& screen, Attribute edit) {
    // Fields are numbered down one column and then on to the next. Index 29, for example, is 29 /
    // 12 = 2, the third address, with remainder 5, its History row, and comes back as 30. The
    // result 0 means that no field has the edit colour.
    for (int field = 0; field < CODE_PAGE_FIELD_COUNT; ++field) {
        const Position at = address_field_position(field / ADDRESS_ROW_COUNT, row_of_field(field));
        if (screen.attribute(at.row, at.column) == edit) return field + 1;
    }
    return 0;
}

TEST_F(CodePageTest, TheCursorPassesOverWhatTheAddressesLeaveUnused) {
    // A super address that receives all topics makes the Maildrop row, field 5, unreachable; four
    // tabs from field 1 therefore end on field 6.
    const auto receive_all = [](Settings& edited) {
        edited.address_table[0].topics_mode = TOPICS_RECEIVE_ALL;
        edited.address_table[0].message_type = MESSAGE_TYPE_SUPER;
    };
    // Addresses 1 and 3 get a History, while the personal address 2 between them has none. Right
    // from field 6 must go over field 18 to field 30.
    const auto maildrops_1_and_3 = [](Settings& edited) {
        edited.address_table[0].message_type = MESSAGE_TYPE_MAILDROP;
        edited.address_table[2].message_type = MESSAGE_TYPE_MAILDROP;
    };
    // Eight steps from field 1 pass over the personal History, field 6, and end on field 10.
    const std::vector<KeyCode> to_alpha_ota(8, KEY_DOWN);
    const auto tabs = [](int count) { return std::vector<KeyCode>(count, KEY_TAB); };
    // Takes the list by value, so adding a key leaves the shared to_alpha_ota as it is for the
    // other cases.
    const auto then = [](std::vector<KeyCode> keys, KeyCode key) {
        keys.push_back(key);
        return keys;
    };
    // The expected field is the one-based number from field_being_edited, twelve to a column:
    // addresses 1 to 4 begin at 1, 13, 25 and 37. Going right from field 10 over one empty column
    // gives 10 + 24 = 34, and over two gives 46. An empty address row can still be a stop, as with
    // 37, because a new address is entered there.
    const struct {
        const char* name;
        PagerType type;
        std::initializer_list<const char*> addresses;
        std::vector<KeyCode> keys;
        int field;
        // A plain function pointer is enough, since the two preparing lambdas capture nothing.
        // Cases that leave it null use the loaded addresses unchanged.
        void (*prepare)(Settings&) = nullptr;
    } cases[] = {
        {"Tab wraps", PagerType::Type0, {"1234", "1235", "1236", "1237"}, {KEY_END, KEY_TAB}, 1},
        {"Shift+Tab wraps",
         PagerType::Type0,
         {"1234", "1235", "1236", "1237"},
         {KEY_SHIFT_TAB},
         48},
        {"onto an empty address 4",
         PagerType::Type0,
         {"1234", "1235", "1236"},
         {KEY_SHIFT_TAB},
         37},
        {"over Maildrop",
         PagerType::Type0,
         {"1234"},
         {KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB},
         6,
         receive_all},
        {"back over Maildrop",
         PagerType::Type0,
         {"1234"},
         {KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_UP},
         4,
         receive_all},
        {"over a personal History",
         PagerType::Type1,
         {"1234"},
         {KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB},
         7},
        {"back over it",
         PagerType::Type1,
         {"1234"},
         {KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_SHIFT_TAB},
         5},
        {"right over it",
         PagerType::Type1,
         {"1234", "1235", "1236"},
         {KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_TAB, KEY_RIGHT},
         30,
         maildrops_1_and_3},
        {"right over an empty address",
         PagerType::Type0,
         {"1234", "", "1240"},
         then(to_alpha_ota, KEY_RIGHT),
         34},
        {"right over two",
         PagerType::Type0,
         {"1234", "", "", "1240"},
         then(to_alpha_ota, KEY_RIGHT),
         46},
        {"right with no address beside",
         PagerType::Type0,
         {"1234"},
         then(to_alpha_ota, KEY_RIGHT),
         10},
        {"left over an empty address, and no further",
         PagerType::Type0,
         {"1234", "", "1240"},
         {KEY_END, KEY_UP, KEY_UP, KEY_UP, KEY_LEFT, KEY_LEFT},
         10},
        {"End beside a long address", PagerType::Type0, {"1234", "", "2101249"}, {KEY_END}, 36},
        {"End onto an empty address 4", PagerType::Type0, {"1234", "", "1240"}, {KEY_END}, 37},
        {"down a long address", PagerType::Type0, {"2101249", "", "1240"}, tabs(11), 25},
        {"down an empty column",
         PagerType::Type0,
         {"1234", "", "1240"},
         then(tabs(11), KEY_DOWN),
         25},
    };
    for (const auto& test : cases) {
        FakePc user;
        settings = Settings{};
        load(test.type, test.addresses);
        if (test.prepare != nullptr) test.prepare(settings);
        EditContext visit{user.ui, settings};
        for (const KeyCode key : test.keys) user.press(key);
        int field = 0;
        // Reads the cursor position while the editor is still open, after the keys of the case and
        // before F9 leaves the page.
        user.then(
            [&] { field = field_being_edited(user.screen(), user.ui.attribute(Style::Edit)); });
        user.press(KEY_F9);
        ASSERT_TRUE(user.run([&] { edit_code_page(visit, 0); })) << test.name;
        EXPECT_EQ(field, test.field) << test.name;
    }
}

TEST_F(CodePageTest, F1OnEachRowOpensTheTopicOfThatRow) {
    // One help topic per row from top to bottom. The three empty places, at 1, 3 and 4, depend on
    // the pager type and are filled in for each case.
    const std::vector<std::string> common = {"ADDRESS.HLP",
                                             "",
                                             "PRIORITY.HLP",
                                             "",
                                             "",
                                             "HISTORY.HLP",
                                             "ADD_TYPE.HLP",
                                             "FRAME.HLP",
                                             "COLLAPSE.HLP",
                                             "ALPHAOTA.HLP",
                                             "SCRAMKEY.HLP",
                                             "LINEWDTH.HLP"};
    const struct {
        PagerType type;
        const char* format;
        const char* topics;
        const char* message_type;
    } cases[] = {
        {PagerType::Type0, "ALPHVECT.HLP", "RXALL.HLP", "MAIL.HLP"},
        {PagerType::Type1, "MSGCHARS.HLP", "NO_OF_TOPICS_PX.HLP", "MESSAGE_TYPE_PX.HLP"},
        {PagerType::Type5, "ALPHVECT.HLP", "NO_OF_TOPICS.HLP", "MESSAGE_TYPE.HLP"},
        {PagerType::Type6, "MSGCHARS.HLP", "NO_OF_TOPICS_KZ.HLP", "MESSAGE_TYPE_KZ.HLP"},
        {PagerType::None, "ALPHVECT.HLP", "RXALL.HLP", "MAIL.HLP"},
    };
    for (const auto& test : cases) {
        std::vector<std::string> topics = common;
        topics[1] = test.format;
        topics[3] = test.topics;
        topics[4] = test.message_type;
        // Each topic's text contains its own name, so opening the help of another row cannot pass
        // the check.
        std::string help_file;
        for (const std::string& topic : topics)
            help_file += ".INDEX " + topic + "\nabout " + topic + "\n";

        FakePc user;
        user.disks.add_file(HELP_FILE_NAME, help_file);
        settings = Settings{};
        load(test.type, {"1234"});
        // A maildrop has a History, which the cursor would pass over otherwise.
        table[0].message_type = MESSAGE_TYPE_MAILDROP;
        // Esc returns from the help to the same row, so a single Tab leads to the row of the next
        // topic. This works only while no row is passed over.
        for (const std::string& topic : topics) {
            user.press(KEY_F1).expect(ShowsText("about " + topic)).press(KEY_ESC);
            user.press(KEY_TAB);
        }
        user.press(KEY_F9);
        EditContext visit{user.ui, settings};
        EXPECT_TRUE(user.run([&] { edit_code_page(visit, 0); }));
    }
}

TEST(CodePages, RandomKeysOnRandomImagesKeepTheTopicListsWhole) {
    // Tab is listed twice and so comes up twice as often, which takes the cursor further through
    // the page. The digits and y serve as entries and as answers to questions.
    constexpr KeyCode KEYS[] = {KEY_TAB,  KEY_TAB,   KEY_DOWN,  KEY_UP, KEY_LEFT, KEY_RIGHT,
                                KEY_END,  KEY_SPACE, KEY_ALT_B, KEY_F7, KEY_F10,  KEY_CTRL_D,
                                KEY_PGDN, KEY_DEL,   '0',       '1',    '7',      'y'};
    // The fixed seed makes a run repeatable: the same images and keys come up each time, so a
    // failure can be reproduced. Adding a key or a pager type changes the sequence for what
    // follows.
    std::mt19937 random(83);
    for (const PagerType type :
         {PagerType::Type0, PagerType::Type1, PagerType::Type5, PagerType::Type6}) {
        for (int page = 0; page < CODE_PAGE_COUNT; ++page) {
            FakePc pc;
            Settings settings{.pager_type = type};
            // Masking keeps each byte between 0 and 31, so the image holds small random values
            // instead of the full range.
            for (std::uint8_t& byte : settings.codeplug_image) byte = random() & 0x1F;
            // The result is ignored on purpose: a random image may not decode cleanly, and the
            // editor has to cope with whatever settings come out.
            std::ignore = decode_codeplug(settings);
            for (int i = 0; i < 300; ++i) pc.press(KEYS[random() % std::size(KEYS)]);

            EditContext context{pc.ui, settings};
            // Some of the keys leave the page. It is then opened again with the keys that remain,
            // until run() returns false because all 300 are used up.
            while (pc.run([&] { edit_code_page(context, page); })) {
            }
            // Covers the whole table and not just the page that was edited, since topic storage is
            // shared and an edit to one address could damage the list of another. The list as
            // loaded must be as long as the separately obtained count says.
            for (int index = 0; index < ADDRESS_COUNT; ++index) {
                EXPECT_EQ(std::ssize(load_topic_list(settings, index)),
                          listed_topic_count(settings, index));
            }
        }
    }
}

}  // namespace
}  // namespace tq83rd
