#include "codeplug/topic_pool.h"

#include <algorithm>

namespace tq83rd {
namespace {

// A topic below 128 is one byte. A larger one is two, of seven bits each, the first marked.
constexpr int TWO_BYTE_MARK = 0x80;
constexpr int SEVEN_BITS = 0x7F;

constexpr int MAX_TOPICS_BELOW_ALL_MARK = 126;

using Bytes = std::vector<std::uint8_t>;

Bytes encode_topic(int topic) {
    if (topic <= SEVEN_BITS) return {static_cast<std::uint8_t>(topic)};
    return {static_cast<std::uint8_t>(TWO_BYTE_MARK | topic >> 7),
            static_cast<std::uint8_t>(topic & SEVEN_BITS)};
}

// The offsets at which an address's topics start, followed by the offset at which its list ends.
using TopicOffsets = std::vector<int>;

// Stops short of `count` topics at the first one that does not end by `limit`.
TopicOffsets walk_topics(const TopicPool& pool, int start, int count, int limit) {
    TopicOffsets offsets{start};
    for (int at = start; count > 0 && at < limit; --count) {
        at += pool.bytes[at] & TWO_BYTE_MARK ? 2 : 1;
        if (at <= limit) offsets.push_back(at);
    }
    return offsets;
}

TopicOffsets locate_topics(const Settings& settings, int index) {
    TopicOffsets offsets{0};
    for (int i = 0; i <= index; ++i) {
        offsets = walk_topics(settings.topic_pool, offsets.back(), listed_topic_count(settings, i),
                              TOPIC_POOL_SIZE);
    }
    return offsets;
}

int topics_in(const TopicOffsets& offsets) {
    return static_cast<int>(offsets.size()) - 1;
}

// Puts `replacement` in the place of the bytes from `begin` up to `end`, moving the rest along.
void replace_topic_bytes(Settings& settings, int begin, int end, const Bytes& replacement) {
    TopicPool& pool = settings.topic_pool;
    // What lies beyond the capacity may be a controller patch, and must not move into the pool.
    const int pool_end = std::max(pool.capacity, used_topic_bytes(settings));

    Bytes bytes(pool.bytes.begin(), pool.bytes.begin() + begin);
    bytes.insert(bytes.end(), replacement.begin(), replacement.end());
    bytes.insert(bytes.end(), pool.bytes.begin() + end, pool.bytes.begin() + pool_end);
    bytes.resize(pool_end, FREE_TOPIC_BYTE);
    std::ranges::copy(bytes, pool.bytes.begin());
}

}  // namespace

int max_topics_per_address(PagerType type) {
    return type == PagerType::Type6 ? TOPIC_POOL_SIZE : MAX_TOPICS_BELOW_ALL_MARK;
}

int listed_topic_count(const Settings& settings, int index) {
    const int count = settings.address_table[index].topic_count;
    return count >= ALL_TOPICS && settings.pager_type != PagerType::Type6 ? 0 : count;
}

std::vector<int> load_topic_list(const Settings& settings, int index) {
    const auto& bytes = settings.topic_pool.bytes;
    TopicOffsets starts = locate_topics(settings, index);
    starts.pop_back();

    std::vector<int> topics;
    for (const int at : starts) {
        topics.push_back(bytes[at] & TWO_BYTE_MARK ? (bytes[at] & SEVEN_BITS) << 7 | bytes[at + 1]
                                                   : bytes[at]);
    }
    return topics;
}

int used_topic_bytes(const Settings& settings) {
    return locate_topics(settings, ADDRESS_COUNT - 1).back();
}

int free_topic_bytes(const Settings& settings) {
    return settings.topic_pool.capacity - used_topic_bytes(settings);
}

MessageCode store_topic(Settings& settings, int index, int position, int topic) {
    const std::vector<int> topics = load_topic_list(settings, index);
    if (topic == 0 || std::ranges::count(topics, topic) > 0) return MessageCode::None;

    const TopicOffsets offsets = locate_topics(settings, index);
    const int count = topics_in(offsets);
    const bool is_new = position >= count;
    const int begin = is_new ? offsets.back() : offsets[position];
    const int end = is_new ? offsets.back() : offsets[position + 1];
    const Bytes encoded = encode_topic(topic);

    const int growth = static_cast<int>(encoded.size()) - (end - begin);
    const bool pool_is_full = growth > 0 && growth > free_topic_bytes(settings);
    const bool list_is_full = is_new && count >= max_topics_per_address(settings.pager_type);
    if (pool_is_full || list_is_full) return MessageCode::NoRoomForTopic;
    if (topic > HIGHEST_TOPIC) return MessageCode::TopicOutOfRange;

    replace_topic_bytes(settings, begin, end, encoded);
    if (is_new) settings.address_table[index].topic_count = count + 1;
    return MessageCode::None;
}

void delete_topic(Settings& settings, int index, int position) {
    const TopicOffsets offsets = locate_topics(settings, index);
    if (position >= topics_in(offsets)) return;
    replace_topic_bytes(settings, offsets[position], offsets[position + 1], {});
    --settings.address_table[index].topic_count;
}

void delete_all_topics(Settings& settings, int index) {
    if (listed_topic_count(settings, index) == 0) return;
    const TopicOffsets offsets = locate_topics(settings, index);
    replace_topic_bytes(settings, offsets.front(), offsets.back(), {});
    settings.address_table[index].topic_count = 0;
}

void cut_topic_counts_to_pool(Settings& settings) {
    const TopicPool& pool = settings.topic_pool;
    int start = 0;
    for (int index = 0; index < ADDRESS_COUNT; ++index) {
        const int count = listed_topic_count(settings, index);
        const TopicOffsets offsets = walk_topics(pool, start, count, pool.capacity);
        if (count > 0) settings.address_table[index].topic_count = topics_in(offsets);
        start = offsets.back();
    }
}

}  // namespace tq83rd
