#include "codeplug/topic_pool.h"

#include <gmock/gmock.h>

#include "codeplug/topic_budget.h"

namespace tq83rd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Topics : public testing::Test {
protected:
    MessageCode append(int index, int topic) {
        return store_topic(settings, index, listed_topic_count(settings, index), topic);
    }

    void append_range(int index, int first, int last) {
        for (int topic = first; topic <= last; ++topic) {
            ASSERT_EQ(append(index, topic), MessageCode::None) << topic;
        }
    }

    std::vector<int> first_bytes(int count) const {
        return {settings.topic_pool.bytes.begin(), settings.topic_pool.bytes.begin() + count};
    }

    Settings settings{.pager_type = PagerType::Type0};
};

TEST_F(Topics, ListsLieInAddressOrderWithoutGaps) {
    settings.address_table[1].topic_count = ALL_TOPICS;
    append_range(2, 16382, 16382);
    append_range(0, 127, 127);
    append_range(0, 128, 128);
    append_range(0, 5, 5);
    EXPECT_THAT(first_bytes(6), ElementsAre(0x7F, 0x81, 0x00, 0x05, 0xFF, 0x7E));

    EXPECT_EQ(store_topic(settings, 0, 0, 300), MessageCode::None);
    EXPECT_EQ(store_topic(settings, 0, 1, 9), MessageCode::None);
    EXPECT_THAT(load_topic_list(settings, 0), ElementsAre(300, 9, 5));

    delete_topic(settings, 0, 1);
    EXPECT_THAT(first_bytes(5), ElementsAre(0x82, 0x2C, 0x05, 0xFF, 0x7E));
    delete_all_topics(settings, 0);
    delete_all_topics(settings, 1);
    EXPECT_THAT(load_topic_list(settings, 0), IsEmpty());
    EXPECT_THAT(load_topic_list(settings, 2), ElementsAre(16382));
    EXPECT_EQ(settings.address_table[1].topic_count, ALL_TOPICS);
    EXPECT_EQ(settings.topic_pool.bytes.back(), 0x7F);
    EXPECT_EQ(free_topic_bytes(settings), 210);
}

TEST_F(Topics, ZeroRepeatsAndValuesOutOfRangeStoreNothing) {
    append_range(0, 7, 8);
    const Settings before = settings;
    EXPECT_EQ(append(0, 0), MessageCode::None);
    EXPECT_EQ(store_topic(settings, 0, 0, 8), MessageCode::None);
    EXPECT_EQ(append(0, 16383), MessageCode::TopicOutOfRange);
    EXPECT_EQ(append(0, 65537), MessageCode::TopicOutOfRange);
    EXPECT_EQ(settings, before);
}

TEST_F(Topics, OnlyWhatFitsIsStored) {
    settings.topic_pool.capacity = 4;
    settings.topic_pool.bytes[4] = 0xAA;
    append_range(0, 1, 3);
    EXPECT_EQ(append(0, 300), MessageCode::NoRoomForTopic);
    EXPECT_EQ(store_topic(settings, 0, 0, 300), MessageCode::None);
    EXPECT_EQ(append(1, 77), MessageCode::NoRoomForTopic);
    EXPECT_EQ(store_topic(settings, 0, 1, 301), MessageCode::NoRoomForTopic);
    EXPECT_EQ(store_topic(settings, 0, 1, 77), MessageCode::None);
    delete_topic(settings, 0, 2);
    EXPECT_THAT(first_bytes(5), ElementsAre(0x82, 0x2C, 77, 0x7F, 0xAA));

    settings.topic_pool.capacity = 1;  // overdrawn: topics may still shrink, and none is lost
    EXPECT_EQ(store_topic(settings, 0, 0, 4), MessageCode::None);
    EXPECT_THAT(load_topic_list(settings, 0), ElementsAre(4, 77));
}

TEST_F(Topics, OnlyType6ListsMayPassTheCountThatMeansAll) {
    append_range(0, 1, 126);
    EXPECT_EQ(append(0, 127), MessageCode::NoRoomForTopic);

    settings.pager_type = PagerType::Type6;
    append_range(0, 127, 129);
    EXPECT_EQ(used_topic_bytes(settings), 131);
}

TEST_F(Topics, CountsFromADamagedImageAreCutToThePool) {
    settings.topic_pool.capacity = TOPIC_POOL_SIZE_PATCHED;
    settings.topic_pool.bytes.fill(0x81);
    settings.address_table[0].topic_count = 60;
    settings.address_table[1].topic_count = 60;
    settings.address_table[2].topic_count = ALL_TOPICS;
    cut_topic_counts_to_pool(settings);
    EXPECT_EQ(settings.address_table[0].topic_count, 60);
    EXPECT_EQ(settings.address_table[1].topic_count, 4);
    EXPECT_EQ(settings.address_table[2].topic_count, ALL_TOPICS);
}

TEST(TopicBudget, CountsTheRangesOfMaildropAddresses) {
    Settings settings{.pager_type = PagerType::Type5, .misc = {.personal_memory_size = 20}};
    settings.address_table[0] = {.message_type = MESSAGE_TYPE_PERSONAL, .topic_blocks = 50};
    settings.address_table[1] = {.message_type = MESSAGE_TYPE_MAILDROP, .topic_blocks = 200};
    settings.address_table[2] = {.message_type = MESSAGE_TYPE_BOTH, .topic_blocks = 10};
    settings.address_table[3] = {.topics_enabled = true};
    EXPECT_EQ(get_free_topic_memory(settings), 496);

    settings.pager_type = PagerType::Type6;
    update_topics_flag(settings);
    EXPECT_EQ(get_free_topic_memory(settings), 336);
    EXPECT_EQ(check_topic_memory(settings), MessageCode::None);

    settings.address_table[3].decimal_address = "0001234";
    update_topics_flag(settings);
    EXPECT_EQ(get_free_topic_memory(settings), -117);
    EXPECT_EQ(check_topic_memory(settings), MessageCode::SomeTopicsDeleted);
    EXPECT_EQ(settings.address_table[0].topic_blocks, 50);
    EXPECT_EQ(get_free_topic_memory(settings), 3200);
}

}  // namespace
}  // namespace tq83rd
