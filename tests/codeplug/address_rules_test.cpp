#include "codeplug/address_rules.h"

#include <gmock/gmock.h>

#include "codeplug/checks.h"
#include "codeplug/sequential.h"
#include "codeplug/topic_pool.h"

namespace tq83rd {
namespace {

using testing::ElementsAre;

AddressRecord individual(const char* address) {
    return {.decimal_address = address, .address_type = AddressType::Individual};
}

AddressRecord group(const char* address) {
    return {.decimal_address = address, .address_type = AddressType::Group};
}

TEST(AddressClass, BlocksIncludeTheirBounds) {
    for (const char* text : {"1", "1933312", "2009088", "2025471", "2029600", "2029615"}) {
        EXPECT_EQ(classify_pager_address(text), AddressClass::Short) << text;
    }
    for (const char* text : {"2101249", "999999999"}) {
        EXPECT_EQ(classify_pager_address(text), AddressClass::Long) << text;
        EXPECT_EQ(classify_pager_address(text, LongAddresses::Refused), AddressClass::Invalid);
    }
    for (const char* text : {"1933313", "2009087", "2025472", "2029599", "2029616", "2101248",
                             "1000000000", "4294934528", "4294967297"}) {
        EXPECT_EQ(classify_pager_address(text), AddressClass::Invalid) << text;
    }
    EXPECT_EQ(classify_pager_address(""), AddressClass::Zero);
    EXPECT_EQ(classify_pager_address("0000000"), AddressClass::Zero);
}

TEST(AddressRules, AddressesAreComparedByValue) {
    EXPECT_TRUE(verify_unique_addresses({group("1234"), group("0"), group("0"), group("1235")}));
    EXPECT_FALSE(verify_unique_addresses({group("0001234"), group(""), group("1234")}));
    EXPECT_FALSE(has_invalid_address({group("2101249"), group("")}));
    EXPECT_TRUE(has_invalid_address({group("1"), group("1933313")}));
}

TEST(AddressRules, TheThreeIndividualAddressesAboveAddress1ShareItsFrame) {
    AddressTable table{individual("0001247"), individual("0001250"), group("0001248"),
                       individual("0001251")};
    std::vector<std::string> lines;
    for (int index = 0; index < 4; ++index) {
        derive_address_frame(table, index);
        lines.push_back(address_code_line(table, index));
    }
    EXPECT_THAT(lines, ElementsAre("E0001247", "H0001250", "0784Y0001248", "0784Y0001251"));
    EXPECT_EQ(table[1].frame, "077");

    table[0].battery_cycle = "5";
    table[1].frame = "078";
    EXPECT_EQ(address_code_line(table, 0), "0775Y0001247");
    EXPECT_EQ(address_code_line(table, 1), "0784Y0001250");
    EXPECT_EQ(address_code_line(table, 4), "");
}

TEST(AddressRules, AResetLeavesNoTopicsBehind) {
    Settings type0{.pager_type = PagerType::Type0};
    apply_maildrop_defaults(type0, 1);
    ASSERT_EQ(type0.address_table[1].topic_count, ALL_TOPICS);
    reset_address_record(type0, 1);
    EXPECT_EQ(type0.address_table[1].topic_count, 0);

    Settings type6{.pager_type = PagerType::Type6, .any_address_topics_enabled = true};
    type6.topic_pool.bytes[128] = 20;
    type6.address_table[0] = {.decimal_address = "1", .topic_count = 128, .topics_enabled = true};
    type6.address_table[1].topic_count = 1;
    reset_address_record(type6, 0);
    EXPECT_EQ(type6.topic_pool.bytes[0], 20);
    EXPECT_THAT(load_topic_list(type6, 1), ElementsAre(20));
    EXPECT_FALSE(type6.any_address_topics_enabled);
}

TEST(AddressRules, NormalizingSwitchesOnAnEmptyAddressButNotADisabledOne) {
    Settings settings{.pager_type = PagerType::Type1};
    AddressTable& table = settings.address_table;
    table[1] = individual("0001234");
    table[1].message_type = MESSAGE_TYPE_DISABLED;
    normalize_address_record(settings, 1);
    normalize_address_record(settings, 3);
    EXPECT_EQ(table[1].message_type, MESSAGE_TYPE_DISABLED);
    EXPECT_EQ(table[3].message_type, MESSAGE_TYPE_PERSONAL);
    EXPECT_EQ(table[3].address_type, AddressType::Individual);
    EXPECT_FALSE(has_maildrop_address(table));
    EXPECT_FALSE(settings.alert.maildrop_alert);

    normalize_address_record(settings, 4);
    EXPECT_EQ(table[4].message_type, MESSAGE_TYPE_MAILDROP);
    EXPECT_EQ(table[4].address_type, AddressType::Group);
    EXPECT_TRUE(table[4].maildrop);
    EXPECT_TRUE(settings.alert.maildrop_alert);
}

TEST(Sequential, TheStepClearsGroupAddresses) {
    AddressTable table{individual("1000"), individual("1001"), individual("1002"), group("1003"),
                       group("1006")};
    EXPECT_TRUE(individual_addresses_are_consecutive(table));
    table[2].battery_cycle = "6";
    store_sequential_step(table);
    advance_sequential_addresses(table);
    EXPECT_EQ(table[0].decimal_address, "0001007");
    EXPECT_EQ(address_code_line(table, 2), "G0001009");
    EXPECT_EQ(table[3].decimal_address, "1003");

    EXPECT_FALSE(individual_addresses_are_consecutive({individual("1000"), individual("66537")}));
    EXPECT_TRUE(mixes_short_and_long_addresses({individual("2101249"), {}, group("1000")}));
}

TEST(Sequential, PlaceholdersTakeNoPart) {
    AddressTable table{individual("002101249"), {}, individual("2029602")};
    EXPECT_FALSE(mixes_short_and_long_addresses(table));
    EXPECT_TRUE(individual_addresses_are_consecutive(table));
    store_sequential_step(table);
    advance_sequential_addresses(table);
    EXPECT_EQ(table[0].decimal_address, "2101250");
    EXPECT_EQ(table[2].decimal_address, "2029602");

    AddressTable nothing_to_advance{group("1000"), individual("2029601")};
    store_sequential_step(nothing_to_advance);
    EXPECT_EQ(nothing_to_advance[1].step, 0);
}

TEST(Sequential, AnAddressWrapsWithinItsBlock) {
    EXPECT_EQ(advance_address(1933309, 3), 1933312U);
    EXPECT_EQ(advance_address(1933310, 3), 1U);
    EXPECT_EQ(advance_address(2025470, 3), 2009089U);
    EXPECT_EQ(advance_address(999999999, 1), 2101249U);
}

TEST(Sequential, InventoryNumber) {
    const std::pair<std::string, std::string> cases[] = {
        {"A00099    ", "A00100"},
        {"INV9", "IN10"},
        {"99", "100"},
        {"", "1"},
        {"ABC", "AB1"},
        {"1999999999", "2000000000"},
        {"9999999999", "0000000001"},
    };
    for (auto [number, next] : cases) {
        increment_inventory_number(number);
        EXPECT_EQ(number, next);
    }
}

TEST(Checks, CannedMessageRange) {
    const auto passes = [](CgromKind kind, const char* start, const char* end) {
        return check_canned_message_range(
            {.canned_start_address = start, .canned_end_address = end}, kind);
    };
    EXPECT_TRUE(passes(CgromKind::Traditional, "3f7e", "3321"));
    EXPECT_TRUE(passes(CgromKind::Traditional, "34", "3F"));
    EXPECT_FALSE(passes(CgromKind::Traditional, "3320", "3F7E"));
    EXPECT_FALSE(passes(CgromKind::Traditional, "3321", "3F7F"));
    EXPECT_TRUE(passes(CgromKind::Simplified, "7821", "7D47"));
    EXPECT_FALSE(passes(CgromKind::Simplified, "3321", "7D47"));
}

TEST(Checks, OnlyAddressesInUseNeedACommonCharacterSet) {
    Settings settings{.address_table = {individual("1"), individual("2")},
                      .prompts = {.message_charsets = {3, 3, 4, 11}}};
    AddressTable& table = settings.address_table;
    table[1].charset_slot = 1;
    table[2].charset_slot = 2;
    EXPECT_TRUE(check_common_alpha_charset(settings));
    table[1].charset_slot = 2;
    EXPECT_FALSE(check_common_alpha_charset(settings));
    table[0].charset_slot = table[1].charset_slot = 3;
    EXPECT_FALSE(check_common_alpha_charset(settings));
}

TEST(Checks, OnlyTheFirstFourAddressTypesCount) {
    EXPECT_TRUE(check_first_address_types({AddressRecord{}, {}, {}, group("1")}));
    EXPECT_FALSE(check_first_address_types({AddressRecord{}, {}, {}, {}, group("1")}));
}

}  // namespace
}  // namespace tq83rd
