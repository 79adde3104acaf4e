/*
 * Drives one option screen with scripted keys and checks what it draws, where the cursor stops,
 * which entries it refuses and what it leaves in the settings. Keys and expectations are only
 * queued on pc; run(), or a base helper that calls it, opens the screen and plays them. Settings
 * must therefore be prepared before that call, and they carry over to the next one.
 */
#include "editors/option_screen_test.h"

namespace tq83rd {
namespace {

using testing::ElementsAre;

// Starts on the Type5 settings that the base builds. Both references point into that one object,
// and load() assigns to it instead of replacing it, so they stay valid when the pager type
// changes.
class MoreFeaturesScreen : public OptionScreenTest {
protected:
    MoreFeaturesScreen() : OptionScreenTest(edit_more_features_screen) {}

    FakePc& dismiss(const std::string& message) {
        return pc.expect(ShowsText(message)).press(KEY_ENTER);
    }

    // load() overwrites all the settings, so it has to come first. The two flags start opposite to
    // what the first accepted toggle leaves, so that the test can see them change.
    void load_type0_with_topics(int first, int second) {
        load(PagerType::Type0);
        settings.firmware = Firmware::R0101;
        settings.address_table[0].topic_count = first;
        settings.address_table[1].topic_count = second;
        settings.features.memory_retention = false;
        settings.features.power_up_prompt_scroll = true;
    }

    MoreFeatureSettings& more = settings.more_features;
    MarketSettings& market = settings.market;
};

TEST_F(MoreFeaturesScreen, OnlyTheLargePagersHaveTheMarketColumn) {
    EXPECT_EQ(picture(), R"(
|   Enable Battery Gauge        Yes        Enable Price Alert         Yes      |
|   Battery Gauge Level - High  1.34v      Enable Search String       Yes      |
|   Battery Gauge Level - Med   1.29v      Only Update Quickview      Yes      |
|   Battery Gauge Level - Low   1.24v      Access Scroll Speed        100      |
|   Manual Print                No         Search String Lower Char.  48       |
|   Automatic Print             No         Search String Upper Char.  57       |
|   Quick Scroll List           10         Search String Length       16       |
|   Area Code Suffix            Dash       Price Alert Icon           RMB      |
|   Exchange Suffix             Dash       Press and Hold READ Key    FREEZE   |
|   Display Contrast Value      207                                            |
|   Tab Character Length        36         Market First Open Time     09:30    |
|   Graphic Messages            Yes        Market First Close Time    11:30    |
|   Graphic Start Addr          00003E80   Market Second Open Time    13:00    |
|   Disable SuperMD Blinking    No         Market Second Close Time   15:00    |
|   Enable Auto Msg Preview     No                                             |
)");
    load(PagerType::Type0);
    EXPECT_EQ(picture(), R"(
|   Enable Battery Gauge        Yes                                            |
|   Battery Gauge Level - High  1.34v                                          |
|   Battery Gauge Level - Med   1.29v                                          |
|   Battery Gauge Level - Low   1.24v                                          |
|   Manual Print                No                                             |
|   Automatic Print             No                                             |
|   Quick Scroll List           10                                             |
|   Area Code Suffix            Dash                                           |
|   Exchange Suffix             Dash                                           |
|   Display Contrast Value      207                                            |
|   Tab Character Length        36                                             |
|   Graphic Messages            Yes                                            |
|   Graphic Start Addr          00003E80                                       |
|   Disable SuperMD Blinking    No                                             |
|   Enable Auto Msg Preview     Yes                                            |
)");
    load(PagerType::Type1);
    EXPECT_THAT(picture(), testing::Not(testing::HasSubstr("Market")));
    load(PagerType::Type6);
    EXPECT_THAT(picture(), testing::HasSubstr("Market"));
}

TEST_F(MoreFeaturesScreen, EachFieldReachesItsOwnBytes) {
    load(PagerType::Type5, CgromKind::Thai);
    // Levels of 12 and 4 leave room for one step of each field. High and medium share byte 584,
    // one half each: Space turns 12 into 13 and gives D8, or turns 8 into 9 and gives C9.
    more.battery_level_high = 12;
    more.battery_level_low = 4;
    // The position in this list is the number of Tabs, so an entry must stand where the cursor
    // stops; hours and minutes are separate stops. The image holds both opening times at 775 to
    // 778 and both closing times at 779 to 782, unlike the order on the screen.
    expect_entries({
        {" ", "59: 00"},        {" ", "584: D8"},  {" ", "584: C9"},   {" ", "585: 51"},
        {" ", "54: 7F"},        {" ", "59: 44"},   {"31", "266: 1F"},  {" ", "579: 68"},
        {" ", "579: A8"},       {"255", "67: FF"}, {"156", "53: 9C"},  {" ", "54: 1F"},
        {"12ab", "249: 12 AB"}, {" ", "56: F2"},   {" ", "54: DF"},    {" ", "55: 57"},
        {" ", "55: 97"},        {" ", "767: 78"},  {"255", "766: FF"}, {"32", "772: 20"},
        {"94", "773: 5E"},      {"20", "774: 14"}, {" ", "767: F9"},   {" ", "55: DF"},
        {"8", "775: 08"},       {"15", "776: 0F"}, {"12", "779: 0C"},  {"45", "780: 2D"},
        {"14", "777: 0E"},      {"5", "778: 05"},  {"16", "781: 10"},  {"7", "782: 07"},
    });
}

TEST_F(MoreFeaturesScreen, Type1ReachesThePreviewOnlyWithEnd) {
    load(PagerType::Type1);
    more.battery_gauge = false;
    more.battery_level_high = 0;
    // Both ways round are tried because a stop could be skipped by one key and not by the other.
    for (const KeyCode key : {KEY_TAB, KEY_UP}) {
        EXPECT_THAT(skipped_by(key),
                    ElementsAre("Battery Gauge Level - High", "Battery Gauge Level - Med",
                                "Battery Gauge Level - Low", "Enable Auto Msg Preview"));
    }
    pc.press(KEY_END);
    expect_cursor_on("Enable Auto Msg Preview");
    run();
}

TEST_F(MoreFeaturesScreen, AnInvalidEntryHoldsTheCursorForEveryKeyButF9) {
    const struct {
        int tabs;
        std::string typed;
        std::string label;
        std::string message;
    } cases[] = {
        {3, " ", "Battery Gauge Level - Low", "Invalid Battery Gauge Level"},
        {6, "32", "Quick Scroll List", "Quick Scroll List number is invalid"},
        {9, "256", "Display Contrast Value", "Contrast value can only"},
        {10, "17", "Tab Character Length", "non-recommended value"},
        {10, "157", "Tab Character Length", "non-recommended value"},
        {18, "256", "Access Scroll Speed", "from 0 to 255"},
        {19, "31", "Search String Lower Char.", "from 32 to 94"},
        {20, "95", "Search String Upper Char.", "from 32 to 94"},
        {20, "48", "Search String Upper Char.", "less than that of upper"},
        {21, "00", "Search String Length", "from 1 to 255"},
        {30, "24", "Market Second Close Time", "Valid hour value"},
        {25, "60", "Market First Open Time", "Valid hour value"},
        {28, "11", "Market Second Open Time", "shouldn't exceed close time"},
    };
    // The defaults decide some cases: 48 equals the lower character, and 11:00 comes before the
    // first closing time of 11:30. Others lie just past a limit, such as 32 for the scroll list,
    // where 31 is accepted.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.label + " " + entry.typed);
        load(PagerType::Type5);
        pc.press(KEY_TAB, entry.tabs).type(entry.typed);
        for (const KeyCode key : {KEY_TAB, KEY_HOME, KEY_F2}) {
            pc.press(key);
            dismiss(entry.message);
            expect_cursor_on(entry.label);
        }
        pc.press(KEY_F9);
        EXPECT_EQ(run(), KEY_F9);
    }
}

// A bad stored value is reported before the first key and the cursor starts on it, so typing 100
// is enough to let Esc leave.
TEST_F(MoreFeaturesScreen, OpensOnAValueThatWasLeftInvalid) {
    for (const char* contrast : {"300", ""}) {
        settings.tuning.display_contrast = contrast;
        dismiss("Contrast value can only");
        expect_cursor_on("Display Contrast Value").type("100").press(KEY_ESC);
        EXPECT_EQ(run(), KEY_ESC);
    }
}

TEST_F(MoreFeaturesScreen, BatteryLevelsThatNoSingleFieldCanOrderAreOfferedInTurn) {
    more.battery_gauge = false;
    more.battery_level_high = more.battery_level_medium = more.battery_level_low = 0;
    pc.press({KEY_SPACE, KEY_TAB});
    dismiss("Invalid Battery Gauge Level");
    // The levels must fall strictly from high to low. Two steps take high to 2, which leaves 1 for
    // medium above a low of 0; then the screen can be left.
    expect_cursor_on("Battery Gauge Level - High").press(KEY_SPACE, 2).press(KEY_TAB);
    dismiss("Invalid Battery Gauge Level");
    expect_cursor_on("Battery Gauge Level - Med").press({KEY_SPACE, KEY_F10});
    EXPECT_EQ(run(), KEY_F10);
}

TEST_F(MoreFeaturesScreen, WideCharactersNarrowTheTabLength) {
    settings.address_table[0].alpha_format = AlphaFormat::Ideo;
    more.tab_length = "160";
    // With wide characters 160 is above the limit of 144 and is shown as 36. Later 20 falls
    // between the permitted 0 and the range from 32, so it is refused, while 0 is accepted.
    pc.expect(Shows(16, 32, "036")).press(KEY_TAB, 10);
    pc.expect(Shows(1, 41, "Enter Decimal value: 0, 32-144 ")).type("020").press(KEY_ESC);
    dismiss("non-recommended value").type("000").press(KEY_ESC);
    EXPECT_EQ(run(), KEY_ESC);
}

TEST_F(MoreFeaturesScreen, Type6WithMixedCharacterSetsSearchesDigitsOnly) {
    load(PagerType::Type6);
    settings.prompts.message_charsets[1] = 3;
    settings.address_table[1].charset_slot = 1;
    pc.press(KEY_END).press(KEY_TAB, 5).expect(Shows(1, 41, "Enter decimal value: 48 - 57"));
    // 99 is beyond even the usual limit of 94 and brings the message. 40 and 90 are within 32 to
    // 94, so they pass without one and end as 48 and 57.
    pc.type("99").press(KEY_TAB);
    dismiss("from 48 to 57").type("40").press(KEY_TAB).type("90").press(KEY_ESC);
    EXPECT_EQ(run(), KEY_ESC);
    EXPECT_EQ(market.search_low_char, 48);
    EXPECT_EQ(market.search_high_char, 57);
}

TEST_F(MoreFeaturesScreen, AnOverlongNumberIsReportedAndLeavesNoTrace) {
    market.search_high_char = 255;
    market.first_open_hour = 100;
    dismiss("from 32 to 94").type("60").press(KEY_TAB);
    dismiss("Valid hour value").type("08").press(KEY_TAB);
    run();
    // The blank after 60 and the colon after 08 are what a third digit left over from 255 or 100
    // would spoil.
    EXPECT_THAT(pc.screen(), Shows(11, 70, "60 "));
    EXPECT_THAT(pc.screen(), Shows(16, 70, "08:30"));
}

TEST_F(MoreFeaturesScreen, HongKongDollarIsShownButNotOffered) {
    market.price_alert_icon = 2;
    // Seven Tabs stop one field before the icon, which still shows the stored value. The next Tab
    // enters it and turns it into RMB, and two Spaces come round to RMB again.
    pc.press(KEY_END).press(KEY_TAB, 7).expect(Shows(13, 70, "HK$"));
    pc.press(KEY_TAB).expect(Shows(13, 70, "RMB")).press(KEY_SPACE, 2).expect(Shows(13, 70, "RMB"));
    run();
}

TEST_F(MoreFeaturesScreen, PreviewDecidesTheTopicCapacityOfFirmwareR0101) {
    // 100 + 29 topics exactly fill the smaller capacity of 129. The second run opens the screen on
    // the settings left by the first, so the same keys switch back and give 212.
    load_type0_with_topics(100, 29);
    pc.press({KEY_END, KEY_SPACE});
    run();
    EXPECT_EQ(settings.topic_pool.capacity, 129);
    EXPECT_TRUE(settings.features.memory_retention);
    EXPECT_FALSE(settings.features.power_up_prompt_scroll);
    pc.press({KEY_END, KEY_SPACE});
    run();
    EXPECT_EQ(settings.topic_pool.capacity, 212);
}

TEST_F(MoreFeaturesScreen, ARefusedPreviewChangesNothing) {
    // 100 + 30 is one topic more than 129 holds. The whole settings are compared because an
    // accepted toggle also changes the capacity and two feature flags.
    load_type0_with_topics(100, 30);
    const Settings before = settings;
    pc.press({KEY_END, KEY_SPACE});
    dismiss("now insufficient").press(KEY_ESC);
    EXPECT_EQ(run(), KEY_ESC);
    EXPECT_TRUE(settings == before);
}

}  // namespace
}  // namespace tq83rd
