#include <random>

#include "codeplug/address_rules.h"
#include "codeplug/decoder.h"
#include "codeplug/topic_pool.h"
#include "editors/edit_screens.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CodePageTest : public testing::Test {
protected:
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

    bool run(int page = 0) {
        return pc.run([this, page] { edit_code_page(context, page); });
    }

    FakePc pc;
    Settings settings;
    AddressTable& table = settings.address_table;
    EditContext context{pc.ui, settings};
};

TEST_F(CodePageTest, PaintsEachAddressAsAColumn) {
    load(PagerType::Type1, {"0001234", "0001236"});
    settings.prompts.message_charsets[0] = 2;
    paint_code_page(context, 0);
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
    const auto paint = [this](PagerType type) {
        FakePc user;
        settings = Settings{};
        load(type, {"0001234", "", "002101249"});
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
    table[1].message_type = MESSAGE_TYPE_SUPER;
    paint_code_page(context, 0);
    EXPECT_THAT(pc.screen(), Shows(23, 49, " EDIT "));
    EXPECT_THAT(pc.screen(), Shows(24, 49, "TOPICS"));

    load(PagerType::Type6, {"0001234", "0001235"});
    table[1].topics_mode = TOPICS_RANGE;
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
    pc.press(KEY_DEL, 7).press(KEY_TAB).expect(ShowsText("Invalid address code.")).press(KEY_ENTER);
    pc.type("1234").press(KEY_F10);
    ASSERT_TRUE(run());
    EXPECT_EQ(table[0].decimal_address, "0001234");

    pc.press(KEY_DEL, 7).press(KEY_TAB).expect(Shows(9, 17, "              "));
    pc.expect(Shows(10, 17, "              ")).expect(Shows(19, 17, "      "));
    // Tab passes over the empty column.
    pc.expect(Shows(9, 33, "0001241")).press(KEY_F10);
    ASSERT_TRUE(run(1));
    EXPECT_EQ(table[4].decimal_address, "");
    EXPECT_EQ(table[4].priority, YesNo::NotSet);
    EXPECT_EQ(table[4].message_type, MESSAGE_TYPE_NOT_SET);
}

TEST_F(CodePageTest, ThePriorityOfAnInvalidSecondAddressIsEditedAfterAWarning) {
    load(PagerType::Type0, {"0001234", "2101249"});
    pc.press(KEY_TAB, 2).press(KEY_RIGHT).expect(ShowsText("Invalid address code."));
    pc.press(KEY_ENTER).press(KEY_SPACE).expect(ShowsText("Invalid address code."));
    pc.press(KEY_ENTER).press(KEY_F9);
    ASSERT_TRUE(run());
    EXPECT_EQ(table[1].priority, YesNo::No);
}

TEST_F(CodePageTest, AnAddressEnteredIntoAnEmptyColumnOfAnotherPageIsAMaildrop) {
    load(PagerType::Type5, {"0001234"});
    pc.type("2000").press(KEY_TAB, 12).type("2029605").press(KEY_ENTER, 8);
    pc.type("7").press(KEY_TAB).press(KEY_F10);  // no battery-cycle question
    ASSERT_TRUE(run(1));
    EXPECT_EQ(map_message_type_to_choice(table[4]), MessageTypeChoice::Maildrop);
    EXPECT_EQ(map_message_type_to_choice(table[5]), MessageTypeChoice::Maildrop);
    EXPECT_EQ(table[5].battery_cycle, "7");
}

TEST_F(CodePageTest, ArrowKeysOffTheMaildropRowTakeTheTopicsOfAnAddressThatIsNotSuper) {
    for (const KeyCode key : {KEY_DOWN, KEY_TAB}) {
        FakePc user;
        settings = Settings{};
        load(PagerType::Type0, {"0001234"});
        table[0].message_type = MESSAGE_TYPE_SUPER;
        ASSERT_EQ(store_topic(settings, 0, 0, 300), MessageCode::None);
        EditContext visit{user.ui, settings};
        user.press(KEY_TAB, 4).press(KEY_ALT_B).press(key).press(KEY_F10);
        ASSERT_TRUE(user.run([&] { edit_code_page(visit, 0); }));
        EXPECT_EQ(table[0].message_type, MESSAGE_TYPE_MAILDROP);
        EXPECT_EQ(listed_topic_count(settings, 0), key == KEY_TAB ? 1 : 0);
    }
}

TEST_F(CodePageTest, ALongAddressTakesOverTheNextColumn) {
    load(PagerType::Type0, {"0001234", "0001236"});
    pc.type("2101249").press(KEY_TAB, 11).type("77").press(KEY_F10);
    ASSERT_TRUE(run());
    EXPECT_EQ(table[0].decimal_address, "002101249");
    EXPECT_TRUE(table[0].changed);
    EXPECT_EQ(table[1].decimal_address, "");
    EXPECT_EQ(table[2].decimal_address, "0000077");
}

TEST_F(CodePageTest, AnOverlongAddressIsRefusedNotCut) {
    load(PagerType::Type0, {"4294934528"});
    pc.press(KEY_F9).expect(ShowsText("Invalid address code")).press(KEY_ENTER);
    EXPECT_FALSE(run());
    EXPECT_EQ(table[0].decimal_address, "4294934528");
}

TEST_F(CodePageTest, ANumberOfTopicsCutToFitMakesAMaildrop) {
    load(PagerType::Type5, {"0001234"});
    pc.press(KEY_TAB, 3)
        .type("9999")
        .press(KEY_F10)
        .expect(ShowsText("too large"))
        .press(KEY_ENTER);
    ASSERT_TRUE(run());
    EXPECT_EQ(table[0].topic_blocks, 231);
    EXPECT_EQ(table[0].message_type, MESSAGE_TYPE_MAILDROP);
}

TEST_F(CodePageTest, TheTopicListIsKeptByF10AndUndoneByEsc) {
    load(PagerType::Type6, {"0001234"});
    pc.press(KEY_TAB, 3).press({KEY_SPACE, KEY_F7}).type("300").press(KEY_ENTER);
    pc.type("65537").press(KEY_ENTER).expect(ShowsText("within valid range")).press(KEY_ENTER);
    pc.press(KEY_PGDN).expect(ShowsText("consecutive order")).press(KEY_ENTER);
    pc.expect(Shows(7, 25, "210")).type("7").press(KEY_F10).expect(Shows(12, 17, "Select(  2)"));
    pc.press({KEY_F7, KEY_F6, KEY_ESC, KEY_SPACE, 'n', KEY_F10});
    ASSERT_TRUE(run());
    EXPECT_THAT(load_topic_list(settings, 0), ElementsAre(300, 7));
    EXPECT_TRUE(table[0].topics_enabled);
}

TEST_F(CodePageTest, ARangeIsRoundedToWholeBlocks) {
    load(PagerType::Type6, {"0001234"});
    pc.press(KEY_TAB, 3).press({KEY_ALT_B, KEY_F7}).type("40").press({KEY_F10, KEY_ENTER, KEY_F10});
    pc.expect(Shows(12, 17, "Range(  48)")).press(KEY_F10);
    EXPECT_TRUE(run());
}

TEST_F(CodePageTest, DuplicatesStopTheProgrammingButNotTheLeaving) {
    load(PagerType::Type0, {"0001234", "1234"});
    pc.press(KEY_F2).expect(ShowsText("Duplicate codes exist")).press(KEY_ENTER);
    EXPECT_TRUE(run());
    EXPECT_EQ(pc.com[0].times_opened, 0);
}

TEST_F(CodePageTest, ARefusedSelectIsNotProgrammed) {
    load(PagerType::Type6, {"0001234", "0001235"});
    table[1].message_type = MESSAGE_TYPE_MAILDROP;
    table[1].topic_blocks = 230;
    pc.press(KEY_TAB, 3).press(KEY_SPACE).expect(ShowsText("topic storage")).press(KEY_ENTER);
    pc.expect(Shows(12, 17, "None")).press(KEY_F10);
    ASSERT_TRUE(run());
    EXPECT_FALSE(table[0].topics_enabled);
}

TEST_F(CodePageTest, TheCursorStaysWhenItCannotPassOverAField) {
    load(PagerType::Type0, {"0001234", "0001235", "1933313", "0001237"});
    pc.press(KEY_END).press(KEY_UP, 8);  // Priority of address 3
    pc.press({KEY_RIGHT, KEY_SPACE, KEY_F10});
    ASSERT_TRUE(run());
    EXPECT_EQ(table[2].priority, YesNo::No);
    EXPECT_EQ(table[3].priority, YesNo::Yes);
}

TEST_F(CodePageTest, ALineWidthThatIsNotSetIsKeptUntilSpaceSetsOne) {
    load(PagerType::Type0, {"0001234"});
    table[0].line_width = 0;
    pc.press(KEY_TAB, 10).expect(Shows(20, 17, "        ")).press(KEY_TAB);
    pc.then([&] { EXPECT_EQ(table[0].line_width, 0); });
    pc.press(KEY_SHIFT_TAB).press(KEY_SPACE).expect(Shows(20, 17, "20 chars")).press(KEY_F10);
    ASSERT_TRUE(run());
    EXPECT_EQ(table[0].line_width, 15);
}

TEST(CodePages, RandomKeysOnRandomImagesKeepTheTopicListsWhole) {
    constexpr KeyCode KEYS[] = {KEY_TAB,  KEY_TAB,   KEY_DOWN,  KEY_UP, KEY_LEFT, KEY_RIGHT,
                                KEY_END,  KEY_SPACE, KEY_ALT_B, KEY_F7, KEY_F10,  KEY_CTRL_D,
                                KEY_PGDN, KEY_DEL,   '0',       '1',    '7',      'y'};
    std::mt19937 random(83);
    for (const PagerType type :
         {PagerType::Type0, PagerType::Type1, PagerType::Type5, PagerType::Type6}) {
        for (int page = 0; page < CODE_PAGE_COUNT; ++page) {
            FakePc pc;
            Settings settings{.pager_type = type};
            for (std::uint8_t& byte : settings.codeplug_image) byte = random() & 0x1F;
            std::ignore = decode_codeplug(settings);
            for (int i = 0; i < 300; ++i) pc.press(KEYS[random() % std::size(KEYS)]);

            EditContext context{pc.ui, settings};
            while (pc.run([&] { edit_code_page(context, page); })) {
            }
            for (int index = 0; index < ADDRESS_COUNT; ++index) {
                EXPECT_EQ(std::ssize(load_topic_list(settings, index)),
                          listed_topic_count(settings, index));
            }
        }
    }
}

}  // namespace
}  // namespace tq83rd
