/*
 * Plays scripted keys against the prompts screen on a simulated PC and checks what it draws, which
 * key it returns and what it leaves in the settings. A test loads a pager type and, where it
 * matters, a character ROM, queues keys and expectations on pc, and then calls run(), which plays
 * the queue in order. Settings stay in place between two calls of run(), so a second visit can
 * show what the first one left behind.
 */
#include "codeplug/code_tables.h"
#include "editors/option_screen_test.h"
#include "link/transfer.h"
#include "simulator/programming_box.h"

namespace tq83rd {
namespace {

using testing::ElementsAre;

// Adds what depends on the layout of the prompts form; load(), run(), picture(), pc and settings
// come from the base.
class PromptsScreen : public OptionScreenTest {
protected:
    PromptsScreen() : OptionScreenTest(edit_prompts_screen) {}

    // The value of the field that the cursor is on, as the choice field draws it.
    std::string value_under_cursor() {
        // The fields lie on rows 6 to 12 and their values start in column 33. The first cell in
        // the Edit style marks the field under the cursor, so a test need not know its row. Twenty
        // cells hold the longest name used here, "Traditional Chinese" with 19 characters.
        for (int row = 6; row <= 12; ++row) {
            if (pc.screen().attribute(row, 33) == pc.ui.attribute(Style::Edit)) {
                return trim_trailing_spaces(pc.screen().text(row, 33, 20));
            }
        }
        return "";
    }

    // Queues the check instead of making it, so that it sees the screen at that point of the
    // script. The text is captured by value, because the argument may be a temporary that is gone
    // when run() plays the queue.
    FakePc& expect_value(const std::string& text) {
        return pc.then([this, text] { EXPECT_EQ(value_under_cursor(), text); });
    }

    PromptSettings& prompts = settings.prompts;
};

TEST_F(PromptsScreen, ShowsTheFormOfEachPagerType) {
    load(PagerType::Type6, CgromKind::European);
    prompts.power_up_prompt = 10;
    // The numbers count in the list of the pager type, not in a common one: UK ENGLISH is 18 here
    // and 14 for Type1 below.
    prompts.message_charsets = {11, 1, 0, 18};
    context.sequential_mode = true;
    run();
    EXPECT_EQ("\n" + pc.screen().picture(), R"(
+--------------------------------------+---------------------------------------+
|QUARNELL Pager Programming Software   | Use SPACE Bar to select.              |
|PRODUCT FAMILY 83R (VANT) Orvessa     | PgUp & PgDn to other menu.            |
|                                      |                                       |
|Main:Prompts;                         |Sequential Programming Mode            |
+--------------------------------------+---------------------------------------+
|   International Prompt         HEBREW                                        |
|   Power Up                     QUARNELL                                      |
|                                                                              |
|   Message Char Set [1]         LATIN/HEBR                                    |
|   Message Char Set [2]         ARABIC/FAR                                    |
|   Message Char Set [3]         US ENGLISH                                    |
|   Message Char Set [4]         UK ENGLISH                                    |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
  F1      F2      F3      F4      F5      F6       F7       F8     F9      F10
 HELP    PROGRAM CODE            ALERT  PASSWD          FEATURES  SET TO   EXIT
       SEQUENTIAL                        OTA                     DEFAULTS
)");
    load(PagerType::Type1, CgromKind::European);
    prompts.power_up_prompt = 15;
    prompts.message_charsets = {7, 14, 0, 0};
    // picture() gives the form without header and key labels, each 80-column row after a line
    // break, so 5 * 81 characters end with row 10. The rows below are not compared.
    EXPECT_EQ(picture().substr(0, 5 * 81), R"(
|   International Prompt         UKRAINIAN                                     |
|   Power Up                     QUARNELL                                      |
|                                                                              |
|   Message Char Set [1]         LATIN/CYRI                                    |
|   Message Char Set [2]         UK ENGLISH                                    |)");
    // These two types share a shorter form: the first field picks charset_choice instead of a
    // prompt number, the second edits greeting_text, and no message character sets follow.
    for (const PagerType type : {PagerType::Type0, PagerType::Type5}) {
        load(type, CgromKind::Thai);
        prompts.charset_choice = CHARSET_THAI;
        prompts.greeting_text = "Sawasdee";
        EXPECT_EQ(picture(), R"(
|   International Prompt         Thai                                          |
|   Power Up                     Sawasdee                                      |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
)");
    }
}

// The prompts' own languages, in the order of the lists.
TEST(PromptLanguages, EachPromptSelectsItsMessageCharacterSet) {
    // The position is the prompt and the value is the set it selects. Prompt 15, UKRAINIAN, gives
    // 7, which the Type1 form draws as LATIN/CYRI. Prompts may share a set, as 1 and 8 both give
    // set 1.
    std::vector<int> type1;
    for (int prompt = 0; prompt < 16; ++prompt) {
        type1.push_back(prompt_language(PagerType::Type1, prompt));
    }
    EXPECT_THAT(type1, ElementsAre(0, 1, 3, 12, 2, 3, 5, 6, 1, 8, 9, 10, 11, 12, 13, 7));
    std::vector<int> type6;
    for (int prompt = 0; prompt < 29; ++prompt) {
        type6.push_back(prompt_language(PagerType::Type6, prompt));
    }
    EXPECT_EQ(type6, (std::vector{1,  10, 3, 7,  2,  4, 9,  16, 3,  4,  11, 7,  6,  9, 13,
                                  15, 9,  2, 12, 13, 7, 14, 15, 16, 17, 8,  18, 10, 0}));
}

// A change of prompt raises all four charset_follows_prompt flags. The first step on a set field
// then takes the language of the prompt and lowers the flag of that field; later steps walk on
// through the list.
TEST_F(PromptsScreen, ANewPromptBringsItsTextAndItsLanguageOnTheFirstSpace) {
    load(PagerType::Type6, CgromKind::European);
    prompts.power_up_prompt = 9;  // GERMAN
    prompts.custom_prompt_text = "HALLO";
    // Set [2] already holds 11, the set of the prompt that Space is about to choose, so its first
    // step has to move on to 12. Otherwise the key would seem to do nothing.
    prompts.message_charsets = {0, 11, 0, 0};
    prompts.charset_follows_prompt.fill(false);
    pc.press(KEY_SPACE).expect(Shows(7, 33, "QUARNELL"));
    // Set [1] goes to the prompt's LATIN/HEBR, then steps on; set [2] is already there.
    pc.press(KEY_TAB, 2).press(KEY_SPACE);
    expect_value("LATIN/HEBR");
    pc.press(KEY_SPACE);
    expect_value("POLISH");
    pc.press(KEY_TAB).press(KEY_SPACE);
    expect_value("POLISH");
    // Alt+B counts as the first Space too.
    pc.press(KEY_TAB).press(KEY_ALT_B);
    expect_value("LATIN/HEBR");
    pc.press(KEY_F10);
    EXPECT_EQ(run(), KEY_F10);
    EXPECT_EQ(prompts.power_up_prompt, 10);
    EXPECT_THAT(prompts.message_charsets, ElementsAre(12, 12, 11, 0));
    // Only set [4] has not been stepped, so its flag is still raised and its number is still 0.
    EXPECT_THAT(prompts.charset_follows_prompt, ElementsAre(false, false, false, true));

    // The flags outlive the visit: set [4] has not been stepped since the prompt changed.
    pc.press(KEY_END).press(KEY_SPACE);
    expect_value("LATIN/HEBR");
    pc.press(KEY_SPACE);
    expect_value("POLISH");
    pc.press(KEY_F10);
    run();
    EXPECT_EQ(prompts.message_charsets[3], 12);
}

// Two visits step the same field. Going from 2 to 3, FRENCH, leaves the search range alone; going
// from 0 to 1, ARABIC/FAR, narrows it to characters 48 to 57, the digits '0' to '9'.
TEST_F(PromptsScreen, AChangedSetThatSplitsTheAddressesLimitsTheSearchToDigits) {
    load(PagerType::Type6, CgromKind::European);
    for (AddressRecord& record : settings.address_table) record.charset_slot = 1;
    settings.address_table[0].decimal_address = "1234567";
    // With the flags lowered, Space steps from the stored number. A raised flag would bring in the
    // language of the prompt instead.
    prompts.charset_follows_prompt.fill(false);
    settings.market.search_low_char = 32;
    settings.market.search_high_char = 94;
    prompts.message_charsets[1] = 2;
    // From row 6 three Tabs pass rows 7 and 9 and stop on row 10, Message Char Set [2], which is
    // index 1.
    pc.press(KEY_TAB, 3).press(KEY_SPACE);
    expect_value("FRENCH").press(KEY_F10);
    run();
    EXPECT_EQ(settings.market.search_low_char, 32);
    prompts.message_charsets[1] = 0;
    pc.press(KEY_TAB, 3).press(KEY_SPACE);
    expect_value("ARABIC/FAR").press(KEY_F10);
    run();
    EXPECT_EQ(settings.market.search_low_char, 48);
    EXPECT_EQ(settings.market.search_high_char, 57);
}

TEST_F(PromptsScreen, MovesRoundTheItemsOfItsForm) {
    const struct {
        PagerType type;
        std::vector<KeyCode> keys;
        // The row where the cursor has to end up. Movement wraps at both ends, as End then Tab
        // gives 6 and Up from the start gives 12, and it jumps the blank row 8, as Down then Enter
        // gives 9. On the short form row 7 is the last field.
        int row;
    } cases[] = {
        {PagerType::Type1, {KEY_END}, 12},
        {PagerType::Type1, {KEY_END, KEY_TAB}, 6},
        {PagerType::Type1, {KEY_UP}, 12},
        {PagerType::Type6, {KEY_DOWN, KEY_ENTER}, 9},
        {PagerType::Type6, {KEY_END, KEY_SHIFT_TAB, KEY_HOME}, 6},
        {PagerType::Type0, {KEY_END}, 7},
        {PagerType::Type0, {KEY_TAB, KEY_TAB}, 6},
        {PagerType::Type5, {KEY_SHIFT_TAB}, 7},
    };
    for (const auto& each : cases) {
        load(each.type);
        for (const KeyCode key : each.keys) pc.press(key);
        // None of the keys leaves the screen, so the run stops when the script is used up, with
        // the cursor still in place to be examined.
        run();
        const bool text_field = each.row == 7;
        // The shorter hint is padded to the 24 characters of the other one; without the blanks the
        // test would miss the tail of a longer hint left on the line.
        EXPECT_THAT(
            pc.screen(),
            Shows(1, 41, text_field ? "Enter characters.       " : "Use SPACE Bar to select."))
            << static_cast<char>(each.type);
        EXPECT_EQ(pc.screen().attribute(each.row, 33), pc.ui.attribute(Style::Edit))
            << static_cast<char>(each.type);
        pc.drop_script();
    }
}

TEST_F(PromptsScreen, EveryScreenKeyLeavesWithoutAQuestion) {
    load(PagerType::Type0);
    for (const KeyCode key : {KEY_ESC, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8,
                              KEY_F9, KEY_F10, KEY_PGUP, KEY_PGDN}) {
        pc.press(key);
        EXPECT_EQ(run(), key);
    }
    // Neither key leaves the screen, and run() gives 0 when the keys run out. Space steps the
    // choice field, so the single "Invalid Key" comes from Right.
    pc.press({KEY_RIGHT, KEY_SPACE});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(pc.times_shown("Invalid Key"), 1);
}

TEST_F(PromptsScreen, HelpDependsOnThePagerType) {
    pc.disks.add_file("TQ83RD.HLP",
                      ".INDEX CUSTPMPT.HLP\nplain\n.INDEX CUSTPMPT_PX.HLP\npx\n"
                      ".INDEX CUSTPMPT_KZ.HLP\nkz\n");
    for (const auto& [type, text] : {std::pair{PagerType::Type5, "plain"},
                                     {PagerType::Type1, "px"},
                                     {PagerType::Type6, "kz"}}) {
        load(type);
        pc.press(KEY_TAB).press(KEY_F1).expect(Shows(6, 2, text)).press(KEY_ESC);
        run();
        pc.drop_script();
    }
}

TEST_F(PromptsScreen, OffersEnglishAndTheCharacterSetOfTheRom) {
    const struct {
        CgromKind rom;
        const char* offered;
        int stored;  // by the second entry
    } cases[] = {
        {CgromKind::Standard, "Traditional Chinese", CHARSET_TRADITIONAL},
        {CgromKind::Traditional, "Traditional Chinese", CHARSET_TRADITIONAL},
        {CgromKind::Thai, "Thai", CHARSET_THAI},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offered);
        load(PagerType::Type0, each.rom);
        // A text unlike the preset, so that its replacement shows. It has to be put back before
        // each further visit, because the preset is QUARNELL for both entries.
        prompts.greeting_text = "HELLO";
        pc.press(KEY_SPACE);
        expect_value(each.offered).press(KEY_F10);
        run();
        EXPECT_EQ(prompts.charset_choice, each.stored);
        EXPECT_EQ(prompts.greeting_text, "QUARNELL");  // the set's own preset
        prompts.greeting_text = "HELLO";
        pc.press(KEY_SPACE);
        expect_value("English").press(KEY_F10);
        run();
        EXPECT_EQ(prompts.charset_choice, CHARSET_ENGLISH);
        EXPECT_EQ(prompts.greeting_text, "QUARNELL");
        // Passing over the field changes nothing.
        prompts.greeting_text = "HELLO";
        pc.press({KEY_TAB, KEY_F10});
        run();
        EXPECT_EQ(prompts.greeting_text, "HELLO");
    }
}

// A stored file or another pager may hold a set that this ROM does not offer. It is shown by its
// name, also while the cursor is on it, and stays until a step chooses another.
TEST_F(PromptsScreen, ASetThatTheRomDoesNotOfferStaysUntilStepped) {
    const struct {
        PagerType type;
        CgromKind rom;
        int stored;
        const char* name;
        const char* second;  // what Alt+B gives
        int second_set;
    } cases[] = {
        {PagerType::Type0, CgromKind::Standard, CHARSET_THAI, "Thai", "Traditional Chinese",
         CHARSET_TRADITIONAL},
        {PagerType::Type5, CgromKind::Thai, CHARSET_TRADITIONAL, "Traditional Chinese", "Thai",
         CHARSET_THAI},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto stored = [&] {
            load(each.type, each.rom);
            prompts.charset_choice = each.stored;
            prompts.greeting_text = "MYGREETING";
        };
        stored();
        // Once the cursor is gone the name is drawn over 19 columns, so "Thai" has to be followed
        // by 15 blanks.
        expect_value(each.name).press(KEY_TAB).expect(Shows(6, 33, pad_with_spaces(each.name, 19)));
        pc.press(KEY_PGDN);
        EXPECT_EQ(run(), KEY_PGDN);
        pc.press(KEY_PGUP);
        EXPECT_EQ(run(), KEY_PGUP);
        EXPECT_EQ(prompts.charset_choice, each.stored);
        EXPECT_EQ(prompts.greeting_text, "MYGREETING");

        // The stored set has no place in the list, so Space begins with the first entry, English,
        // and Alt+B below with the last one.
        pc.press(KEY_SPACE);
        expect_value("English").press(KEY_F10);
        run();
        EXPECT_EQ(prompts.charset_choice, CHARSET_ENGLISH);
        EXPECT_EQ(prompts.greeting_text, "QUARNELL");
        stored();
        pc.press(KEY_ALT_B);
        expect_value(each.second).press(KEY_F10);
        run();
        EXPECT_EQ(prompts.charset_choice, each.second_set);
        EXPECT_EQ(prompts.greeting_text, "QUARNELL");
    }
}

// The pager that stopped a programming is usually the wrong one. The screen still offers the set
// of the configuration's ROM and keeps the prompts as they were, also after a simplified ROM, whose
// own set a visit to the screen would otherwise impose.
TEST_F(PromptsScreen, AfterAStoppedProgrammingOffersTheSetOfTheConfiguration) {
    // Each case is one way for program_pager() to give up: the dialogs in the order of their
    // appearance, the key that answers each, and the code returned at the end.
    const struct {
        const char* name;
        sim::Pager attached;
        std::vector<std::pair<const char*, KeyCode>> answers;
        MessageCode code;
    } cases[] = {
        {"declined warning",
         sim::pager('5').with_character_rom("T3"),
         {{"Pager does not have a required CGROM", KEY_ESC}},
         MessageCode::ConfirmEnglishPrompts},
        {"serial number not given",
         sim::pager('5').with_character_rom("P1").with_condition(
             sim::Condition::UnprogrammedUntilRead),
         {{"Pager is unprogrammed", KEY_ENTER},
          {"Enter Serial #", KEY_ESC},
          {"Escape key is pressed.", KEY_ENTER}},
         MessageCode::EscapePressed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        load(PagerType::Type5, CgromKind::Thai);
        prompts.charset_choice = CHARSET_THAI;
        prompts.greeting_text = "SAWASDEE";
        sim::ProgrammingBox box{each.attached};
        pc.com[0].device = &box;
        for (const auto& [text, key] : each.answers) pc.expect(ShowsText(text)).press(key);
        MessageCode result = MessageCode::None;
        ASSERT_TRUE(pc.run([&] { result = program_pager(pc.ui, settings); })) << pc.screen();
        EXPECT_EQ(result, each.code);

        expect_value("Thai").press(KEY_F10);
        EXPECT_EQ(run(), KEY_F10);
        EXPECT_EQ(prompts.charset_choice, CHARSET_THAI);
        EXPECT_EQ(prompts.greeting_text, "SAWASDEE");
        // This visit steps once round the list: Thai, English, Thai. Two steps lead back to the
        // start, so the ROM of the attached pager has added no set of its own.
        expect_value("Thai").press(KEY_SPACE);
        expect_value("English").press(KEY_SPACE);
        expect_value("Thai").press(KEY_F10);
        EXPECT_EQ(run(), KEY_F10);
        EXPECT_EQ(prompts.charset_choice, CHARSET_THAI);
        // The port holds a plain pointer, and the box it points to is destroyed at the end of this
        // round.
        pc.com[0].device = nullptr;
    }
}

TEST_F(PromptsScreen, TheSimplifiedRomKeepsItsOwnSetWhateverIsChosen) {
    load(PagerType::Type5, CgromKind::Simplified);
    prompts.charset_choice = CHARSET_ENGLISH;
    // The set of the ROM is drawn before any key is played, although English is stored.
    pc.expect(Shows(6, 33, "Simplified Chinese "));
    pc.press(KEY_SPACE);
    expect_value("Simplified Chinese").press(KEY_F10);
    run();
    EXPECT_EQ(prompts.charset_choice, CHARSET_SIMPLIFIED);
}

TEST_F(PromptsScreen, ThaiWithExtendedCannedMessagesTurnsOn14BitDecoding) {
    for (const int canned : {IDEO_CANNED_TWO_DIGITS, IDEO_CANNED_EXTENDED}) {
        load(PagerType::Type0, CgromKind::Thai);
        settings.features.ideo_numeric_canned = canned;
        // Starts false, so that a true can only come from the visit. Space goes from English to
        // Thai in both rounds, and the two-digit setting shows that Thai alone does not raise the
        // flag.
        settings.features.decoding_14bit = false;
        pc.press({KEY_SPACE, KEY_PGDN});
        EXPECT_EQ(run(), KEY_PGDN);
        EXPECT_EQ(settings.features.decoding_14bit, canned == IDEO_CANNED_EXTENDED);
    }
}

TEST_F(PromptsScreen, EachFieldReachesItsOwnBytes) {
    load(PagerType::Type6, CgromKind::European);
    prompts.charset_follows_prompt.fill(false);
    // One entry for each field from top to bottom: what is typed, then the offsets that change and
    // their new bytes in hex. "HI" reaches 229 and 230 as 48 49, its ASCII codes. The four set
    // fields have a byte each, 552 to 555, and share the one at 573.
    expect_entries({
        {" ", "50: 48; 572: 04 90"},
        {"HI", "229: 48 49"},
        {" ", "552: 04; 573: C1"},
        {" ", "553: 04; 573: 02"},
        {" ", "554: 04; 573: 04"},
        {" ", "555: 04; 573: 08"},
    });
    load(PagerType::Type0, CgromKind::Thai);
    expect_entries({{" ", "50: 0C; 57: 62"}, {"HI", "229: 48 49"}});
}

}  // namespace
}  // namespace tq83rd
