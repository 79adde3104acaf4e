// The order of the edit screens, the reset to defaults, and programming one pager after another.

#include "editors/sequencer.h"

#include <random>

#include "codeplug/address_rules.h"
#include "codeplug/codec_support.h"
#include "codeplug/topic_pool.h"
#include "link/transfer.h"
#include "simulator/programming_box.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using sim::Bytes;

// The header text on row 4 by which a test knows the open screen. The three action menus share
// "Main:Program:", so their tags run on to the name of the menu.
constexpr char MISC_INFO[] = "Main:Misc Info;";
constexpr char CODE_PAGE_1[] = "Main:Code Page 1;";
constexpr char CODE_PAGE_2[] = "Main:Code Page 2;";
constexpr char PROMPTS[] = "Main:Prompts;";
constexpr char ALERT[] = "Main:Alert;";
constexpr char PASSWORD_OTA[] = "Main:Password/OTA;";
constexpr char FEATURES[] = "Main:Features;";
constexpr char MORE_FEATURES[] = "Main:MoreFeatures;";
constexpr char PROGRAM[] = "Main:Program:          PROGRAM Menu";
constexpr char SAVE[] = "Main:Program:          SAVE Menu";
constexpr char PRINT[] = "Main:Program:          PRINT Menu";

// Runs the edit screens outside a sequential run, on the default settings of Type0. Tests with
// several cases give each case a FakePc of its own and share only these settings.
class Sequencer : public testing::Test {
protected:
    // True when the sequence has ended.
    bool run() {
        return pc.run([this] { run_update_screens(context); });
    }

    FakePc pc;
    Settings settings = decoded_default(PagerType::Type0);
    EditContext context{pc.ui, settings};
};

TEST_F(Sequencer, EachKeyLeadsToItsScreen) {
    // Every route starts on Misc Info. F3 goes round the code pages, so five presses lead back to
    // page 1, and F8 goes to and fro between the two feature screens. From the PROGRAM menu PgUp
    // goes back one screen, to MoreFeatures, but F7 goes to Features.
    const struct {
        std::vector<KeyCode> keys;
        const char* tag;
    } cases[] = {
        {{KEY_PGUP}, MISC_INFO},
        {{KEY_PGDN}, CODE_PAGE_1},
        {{KEY_PGDN, KEY_PGDN, KEY_PGUP}, CODE_PAGE_1},
        {{KEY_F3, KEY_F3}, CODE_PAGE_2},
        {{KEY_F3, KEY_F3, KEY_F3, KEY_F3, KEY_F3}, CODE_PAGE_1},
        {{KEY_F4}, PROMPTS},
        {{KEY_F4, KEY_F4}, PROMPTS},
        {{KEY_F4, KEY_PGDN}, ALERT},
        {{KEY_F5, KEY_F5}, ALERT},
        {{KEY_F6, KEY_F6}, PASSWORD_OTA},
        {{KEY_F6, KEY_F3}, CODE_PAGE_1},
        {{KEY_F8}, FEATURES},
        {{KEY_F8, KEY_F8}, MORE_FEATURES},
        {{KEY_F8, KEY_F8, KEY_F8}, FEATURES},
        {{KEY_F8, KEY_F8, KEY_F3}, CODE_PAGE_1},
        {{KEY_F8, KEY_F8, KEY_PGDN}, PROGRAM},
        {{KEY_F8, KEY_F8, KEY_PGDN, KEY_F7}, FEATURES},
        {{KEY_F8, KEY_F8, KEY_PGDN, KEY_PGUP}, MORE_FEATURES},
        {{KEY_F8, KEY_F8, KEY_PGDN, KEY_F8}, SAVE},
        {{KEY_F8, KEY_F8, KEY_PGDN, KEY_F8, KEY_F8}, PRINT},
        {{KEY_F8, KEY_F8, KEY_PGDN, KEY_F8, KEY_F8, KEY_F7}, SAVE},
        {{KEY_F8, KEY_F8, KEY_PGDN, KEY_F8, KEY_F7}, PROGRAM},
        {{KEY_F8, KEY_F8, KEY_PGDN, KEY_PGDN, KEY_PGDN, KEY_PGUP}, SAVE},
    };
    for (const auto& test : cases) {
        FakePc user;
        EditContext visit{user.ui, settings};
        for (const KeyCode key : test.keys) user.press(key);
        user.expect(Shows(4, 1, test.tag)).press(KEY_F10);
        EXPECT_TRUE(user.run([&] { run_update_screens(visit); })) << test.tag;
    }
}

TEST_F(Sequencer, KeysThatLeadNowhereFlashAndStay) {
    pc.press(KEY_F7).expect(Shows(4, 1, MISC_INFO));
    pc.press(KEY_F4).press(KEY_F4).expect(Shows(4, 1, PROMPTS));
    pc.press(KEY_F7).expect(Shows(4, 1, PROMPTS));
    pc.press(KEY_F8).press(KEY_F8).press(KEY_PGDN);
    for (const KeyCode key : {KEY_F2, KEY_F3, KEY_F6, KEY_F9}) {
        pc.press(key).expect(Shows(4, 1, PROGRAM));
    }
    pc.press(KEY_F10);
    EXPECT_TRUE(run());
    // The seven are F7 on Misc Info, the second F4 and then F7 on Prompts, and the four keys on
    // the PROGRAM menu: 1 + 2 + 4. The second F4 counts because Prompts is already open.
    EXPECT_EQ(pc.times_shown("Invalid Key"), 7);
}

TEST_F(Sequencer, OutsideASequentialRunPrintIsTheLastScreen) {
    // Each of these keys ends the run here. In a sequential run F8 and PgDn go on to Misc Info
    // instead.
    for (const KeyCode key : {KEY_F8, KEY_PGDN, KEY_ESC}) {
        FakePc user;
        EditContext visit{user.ui, settings};
        user.press({KEY_F8, KEY_F8, KEY_PGDN, KEY_F8, KEY_F8})
            .expect(Shows(4, 1, PRINT))
            .press(key);
        EXPECT_TRUE(user.run([&] { run_update_screens(visit); }));
    }
}

TEST_F(Sequencer, TheActionMenusShowTheirKeys) {
    std::string program_menu;
    // Copied while the menu is open, since the SAVE and PRINT menus are drawn over it before the
    // run ends.
    pc.press({KEY_F8, KEY_F8, KEY_PGDN}).then([&] { program_menu = pc.screen().picture(); });
    pc.press(KEY_F8).expect(Shows(11, 10, "F4   - SAVE this pager configuration to disk"));
    pc.expect(Shows(12, 10, "F5  ")).expect(Shows(23, 25, "SAVE")).expect(Shows(24, 23, "TO DISK"));
    pc.press(KEY_F8).expect(Shows(11, 10, "F4   - PRINT pager configuration"));
    pc.expect(Shows(2, 41, "PgUp or PgDn to other Menu."));
    pc.expect(Shows(23, 25, "PRINT")).expect(Shows(24, 24, "CONFIG")).press(KEY_F10);
    EXPECT_TRUE(run());
    EXPECT_EQ("\n" + program_menu, R"(
+--------------------------------------+---------------------------------------+
|QUARNELL Pager Programming Software   | Select key F1 - F10.                  |
|PRODUCT FAMILY 83R (VANT) Orvessa     | PgUp or PgDn to other menu.           |
|                                      |                                       |
|Main:Program:          PROGRAM Menu   |                                       |
+--------------------------------------+---------------------------------------+
|                                                                              |
|                                                                              |
|         F1   - HELP                                                          |
|         F2                                                                   |
|         F3                                                                   |
|         F4   - PROGRAM pager ( Pager must be ON & inserted in interface box )|
|         F5   - SAVE CONFIG then PROGRAM pager                                |
|         F6                                                                   |
|         F7   - Return to previous menu                                       |
|         F8   - Skip to next menu                                             |
|         F9                                                                   |
|         F10  - EXIT to Main Menu                                             |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
  F1      F2      F3      F4      F5      F6       F7       F8     F9      F10
 HELP                   PROGRAM  SAVE &         PREVIOUS   NEXT            EXIT
                         PAGER  PROGRAM           MENU     MENU         TO MAIN
)");
}

TEST_F(Sequencer, TheProgramMenuProgramsNothingWithTwoAddressesAlike) {
    sim::ProgrammingBox box(sim::pager('0'));
    pc.com[0].device = &box;
    // Makes record 1 a copy of record 0, which F5 and F4 both refuse before anything reaches the
    // box.
    settings.address_table[1] = settings.address_table[0];
    pc.press({KEY_F8, KEY_F8, KEY_PGDN, KEY_F5}).expect(ShowsText("Duplicate codes exist."));
    pc.press(KEY_ENTER).expect(Shows(4, 1, PROGRAM)).press(KEY_F4);
    pc.expect(ShowsText("Duplicate codes exist.")).press(KEY_ENTER);
    // The change is queued, because it has to happen between two keys of the same run. It ends the
    // duplicate but brings in an address that is refused for itself, so F4 still sends nothing.
    pc.then([&] { settings.address_table[1].decimal_address = "1999999"; }).press(KEY_F4);
    pc.expect(ShowsText("Invalid address code.")).press(KEY_ENTER).press(KEY_ESC);
    EXPECT_TRUE(run());
    EXPECT_TRUE(box.log().empty());
}

TEST_F(Sequencer, TheResetToDefaultsKeepsWhatIdentifiesThePager) {
    // Values unlike the defaults, so that the reset shows. Afterwards the serial and inventory
    // numbers are still there, while the address, the frequency, the operating mode and the alert
    // settings are back at their defaults.
    Settings& s = settings;
    s.misc.pager_serial_number = "SN12345678";
    s.misc.inventory_number = "INV0000042";
    s.receiver.reference_clock_code = 77;
    s.receiver.frequency_text = "158.1234";
    s.misc.operating_mode = OPERATING_MODE_DEAF;
    s.alert.key_click = !s.alert.key_click;
    s.address_table[0].decimal_address = "0004321";

    // Declined, nothing changes and the same screen opens again.
    Settings before;
    // The copy is taken on the Features screen and not before the run, so that only what the
    // declined reset does can make a difference.
    pc.press(KEY_F8).then([&] { before = settings; });
    pc.press(KEY_F9).expect(ShowsText("reset all selections")).press(KEY_ESC);
    pc.expect(Shows(4, 1, FEATURES)).then([&] { EXPECT_TRUE(settings == before); });

    pc.press(KEY_F9).press(KEY_F2).expect(Shows(4, 1, MISC_INFO)).press(KEY_F10);
    EXPECT_TRUE(run());

    const Settings expected = decoded_default(PagerType::Type0);
    EXPECT_EQ(s.address_table[0].decimal_address, expected.address_table[0].decimal_address);
    EXPECT_EQ(s.alert, expected.alert);
    EXPECT_EQ(s.misc.operating_mode, OPERATING_MODE_STANDARD);
    EXPECT_EQ(s.misc.pager_serial_number, "SN12345678");
    EXPECT_EQ(s.misc.inventory_number, "INV0000042");
    EXPECT_EQ(s.receiver.frequency_text, "152.5800");
    EXPECT_TRUE(s.reload_preset_bytes);
}

TEST_F(Sequencer, TheResetGivesASimplifiedRomItsOwnPrompts) {
    settings.cgrom_kind = CgromKind::Simplified;
    // This route never opens the Prompts screen, so the simplified set comes from the reset and
    // not from that screen's own handling of the ROM.
    pc.press({KEY_F9, KEY_F2, KEY_F10});
    EXPECT_TRUE(run());
    EXPECT_EQ(settings.prompts.charset_choice, CHARSET_SIMPLIFIED);
}

// A box on COM1 with a pager of type '0' in it, whose configuration has been read.
class SequentialRun : public testing::Test {
protected:
    SequentialRun() {
        pc.com[0].device = &box;
        // EXPECT and not ASSERT in the constructor itself, because a fatal assertion returns from
        // its function with a statement that a constructor does not allow.
        EXPECT_TRUE(pc.run([&] { EXPECT_EQ(read_pager(pc.ui, settings), MessageCode::None); }));
        AddressTable& table = settings.address_table;
        // Three individual addresses in a row and a group address apart from them. The three set
        // the step from one pager to the next, and the group address stays the same for all
        // pagers.
        const char* addresses[] = {"0001000", "0001001", "0001002", "0001010"};
        for (int index = 0; index < 4; ++index) {
            table[index].decimal_address = addresses[index];
            derive_address_frame(table, index);
            normalize_address_record(settings, index);
            table[index].address_type = index < 3 ? AddressType::Individual : AddressType::Group;
        }
        settings.misc.inventory_number = "A00099";
        // Drops the records of the reading above, so that a test that expects no blocks judges
        // only what it did itself.
        box.clear_records();
    }

    // The first two address codewords and the inventory number in the pager's memory.
    std::string programmed() const {
        // Four words of three bytes, offsets 717 to 728, and then the ten characters at 40 to 49.
        // A shorter inventory number shows its trailing blanks, as in "A00099    ".
        const Bytes& memory = box.pager().memory;
        std::string text = hex_words(memory, 717, 4) + " ";
        return text + std::string(memory.begin() + 40, memory.begin() + 50);
    }

    static std::string hex_words(const Bytes& memory, std::size_t offset, int words) {
        std::string text;
        for (int word = 0; word < words; ++word) {
            for (int i = 0; i < 3; ++i) {
                text += format_hex(memory.at(offset + 3 * word + i), 2);
            }
            if (word + 1 < words) text += ' ';
        }
        return text;
    }

    // Takes the programmed pager out and puts a fresh one in.
    FakePc& next_pager(sim::Pager pager = sim::pager('0')) {
        // The pager is captured by value, because the script runs after this call has returned.
        // The result is read first, since the insertion replaces the pager whose memory
        // programmed() looks at.
        return pc.then([this, pager] {
            results.push_back(programmed());
            box.insert(pager);
        });
    }

    // Declared before pc and so destroyed after it, because pc.com[0].device points here. In the
    // same way context follows the ui and the settings that it refers to.
    sim::ProgrammingBox box{sim::pager('0')};
    FakePc pc;
    Settings settings;
    EditContext context{pc.ui, settings, true};
    std::vector<std::string> results;
};

TEST(Programming, ValuesTypedOnMiscInfoAndACodePageReachThePager) {
    sim::ProgrammingBox box(sim::pager('0'));
    FakePc pc;
    pc.com[0].device = &box;
    Settings settings;
    EditContext context{pc.ui, settings};
    ASSERT_TRUE(pc.run([&] { ASSERT_EQ(read_pager(pc.ui, settings), MessageCode::None); }));
    ASSERT_EQ(box.pager().memory.at(54), 0xDF);

    // Space changes a choice on Misc Info, which clears one bit at offset 54: 0xDF becomes 0xDD.
    // On the code page seven Dels empty the address before 1000 is typed; 1000 is 0x3E8, and its
    // low byte E8 comes first at 717. Outside a sequential run F2 also ends the screens.
    pc.press({KEY_TAB, KEY_SPACE, KEY_PGDN}).press(KEY_DEL, 7).type("1000").press(KEY_F2);
    EXPECT_TRUE(pc.run([&] { run_update_screens(context); }));
    EXPECT_EQ(box.pager().memory.at(54), 0xDD);
    EXPECT_EQ(Bytes(box.pager().memory.begin() + 717, box.pager().memory.begin() + 720),
              (Bytes{0xE8, 0x83, 0x80}));
}

TEST_F(SequentialRun, ThreePagersGetConsecutiveAddressesAndInventoryNumbers) {
    pc.press(KEY_PGDN).expect(Shows(4, 1, CODE_PAGE_1)).press(KEY_F2);
    // After each programming the code page is open again with the first address moved on by three,
    // from 1000 to 1003 and 1006. The fresh pager has to go in before the next F2, or the last one
    // would be programmed again.
    next_pager().expect(Shows(9, 17, "0001003")).press(KEY_F2);
    next_pager().expect(Shows(9, 17, "0001006")).press(KEY_F2);
    next_pager().press(KEY_ESC);
    EXPECT_TRUE(pc.run([&] { run_update_screens(context); }));
    // The low bytes E8, E9 and EA stand for 1000 to 1002, and the next pager goes on with EB for
    // 1003. F2 in every row is the group address 1010. The inventory number carries from A00099 to
    // A00100.
    EXPECT_EQ(results, (std::vector<std::string>{
                           "E88380 E98380 EA8380 F28380 A00099    ",
                           "EB8380 EC8380 ED8380 F28380 A00100    ",
                           "EE8380 EF8380 F08380 F28380 A00101    ",
                       }));
    EXPECT_EQ(settings.misc.inventory_number, "A00102");
}

TEST_F(SequentialRun, APagerThatIsNotProgrammedAdvancesNothing) {
    AddressTable& table = settings.address_table;
    // Another type is refused; a gap in the addresses is a warning that may be declined.
    pc.press(KEY_PGDN).then([&] { box.insert(sim::pager('1')); }).press(KEY_F2);
    pc.expect(ShowsText("does not match current")).press(KEY_ENTER);
    // A pager of the right type goes back in together with a gap, 1000 followed by 1005, so the
    // second F2 passes the check of the type and stops at the warning.
    pc.then([&] {
        box.insert(sim::pager('0'));
        table[1].decimal_address = "0001005";
    });
    pc.press(KEY_F2);
    pc.expect(ShowsText("must be consecutive")).press(KEY_ESC);
    pc.expect(Shows(9, 17, "0001000")).press(KEY_ESC);
    EXPECT_TRUE(pc.run([&] { run_update_screens(context); }));
    EXPECT_EQ(table[0].decimal_address, "0001000");
    EXPECT_EQ(settings.misc.inventory_number, "A00099");
}

TEST_F(SequentialRun, PgDnOnPrintSkipsAPagerOnlyWhenTheAddressesAllowIt) {
    AddressTable& table = settings.address_table;
    const auto to_print = [&] { pc.press({KEY_F8, KEY_F8, KEY_PGDN, KEY_F8, KEY_F8}); };
    to_print();
    // F8 goes round to Misc Info without advancing: after it and one PgDn the first address is
    // 1003, a single step of three.
    pc.press(KEY_F8).expect(Shows(4, 1, MISC_INFO));
    to_print();
    pc.press(KEY_PGDN).expect(Shows(4, 1, MISC_INFO)).then([&] {
        EXPECT_EQ(table[0].decimal_address, "0001003");
        EXPECT_EQ(settings.misc.inventory_number, "A00100");
        // An address that makes the next advance impossible. PgDn then reports it and still goes
        // to Misc Info, with the address and the inventory number of the step before.
        table[4].decimal_address = "2101249";  // long and short mixed
        table[4].address_type = AddressType::Group;
    });
    to_print();
    pc.press(KEY_PGDN).expect(ShowsText("both long and short")).press(KEY_ENTER);
    pc.expect(Shows(4, 1, MISC_INFO)).press(KEY_ESC);
    EXPECT_TRUE(pc.run([&] { run_update_screens(context); }));
    EXPECT_EQ(table[0].decimal_address, "0001003");
    EXPECT_EQ(settings.misc.inventory_number, "A00100");
    EXPECT_TRUE(box.blocks().empty());
}

TEST(Sequence, RandomKeysOverEveryScreenEndCleanAndKeepTheTopicListsWhole) {
    // Leaving keys are rare, so that each run visits many screens.
    constexpr KeyCode KEYS[] = {KEY_PGDN,  KEY_PGDN, KEY_PGUP, KEY_F3,    KEY_F4,    KEY_F5,
                                KEY_F6,    KEY_F7,   KEY_F8,   KEY_F8,    KEY_F9,    KEY_F2,
                                KEY_F4,    KEY_TAB,  KEY_TAB,  KEY_TAB,   KEY_UP,    KEY_RIGHT,
                                KEY_LEFT,  KEY_END,  KEY_HOME, KEY_SPACE, KEY_SPACE, KEY_ALT_B,
                                KEY_ENTER, KEY_DEL,  '0',      '1',       '7',       'y',
                                'n',       KEY_F1,   KEY_ESC,  KEY_F10};
    // Seeds 0 to 7 start from the default codeplug of their type, 8 to 15 from random bytes, and
    // odd seeds run sequentially. Seed 9 thus takes type index 1, a random image and a sequential
    // run. The generator repeats its numbers for the same seed, so a failure can be played again
    // from the seed in its message.
    for (unsigned seed = 0; seed < 16; ++seed) {
        std::mt19937 random(seed);
        const PagerType type = ALL_PAGER_TYPES[seed % 4];
        Settings settings{.pager_type = type,
                          .cgrom_kind = static_cast<CgromKind>(random() % 4),
                          .codeplug_image = read_default_codeplug(type)};
        if (seed >= 8) {
            for (auto& byte : settings.codeplug_image) byte = static_cast<std::uint8_t>(random());
        }
        // Random bytes need not decode without complaint. The result is dropped, and the screens
        // have to cope with whatever settings are left.
        std::ignore = decode_codeplug(settings);

        sim::ProgrammingBox box(sim::pager(static_cast<char>(type)));
        FakePc pc;
        pc.com[0].device = &box;
        EditContext context{pc.ui, settings, seed % 2 == 1};
        // All 400 keys are queued at once. The loop below opens the screens again, on the settings
        // as they are, whenever a key has ended them, and stops when the keys run out before the
        // end of a run, which makes pc.run() false.
        for (int i = 0; i < 400; ++i) pc.press(KEYS[random() % std::size(KEYS)]);
        while (pc.run([&] { run_update_screens(context); })) continue;
        // The list as loaded and the count kept for it come from two functions, so a list damaged
        // on some path through the screens shows as a difference.
        for (int index = 0; index < ADDRESS_COUNT; ++index) {
            EXPECT_EQ(std::ssize(load_topic_list(settings, index)),
                      listed_topic_count(settings, index))
                << "seed " << seed;
        }
        // Ten is the room for the number in the pager's memory, offsets 40 to 49, which neither
        // typing nor advancing may outgrow.
        EXPECT_LE(settings.misc.inventory_number.size(), 10U) << "seed " << seed;
    }
}

}  // namespace
}  // namespace tq83rd
