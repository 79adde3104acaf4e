#include "codeplug/topic_budget.h"

#include <algorithm>

#include "codeplug/address_rules.h"

namespace tq83rd {
namespace {

constexpr int TOPIC_MEMORY = 3867;
constexpr int TOPIC_MEMORY_BESIDE_LISTS = 3403;
constexpr int TOPICS_PER_PERSONAL_K = 8;

bool draws_on_topic_memory(const AddressRecord& record, PagerType type) {
    if (type == PagerType::Type5) return record.message_type == MESSAGE_TYPE_MAILDROP;
    return !record.topics_enabled && (record.message_type == MESSAGE_TYPE_MAILDROP ||
                                      record.message_type == MESSAGE_TYPE_BOTH);
}

}  // namespace

int get_free_topic_memory(const Settings& settings) {
    const bool has_lists =
        settings.pager_type != PagerType::Type5 && settings.any_address_topics_enabled;
    int free = has_lists ? TOPIC_MEMORY_BESIDE_LISTS : TOPIC_MEMORY;
    free -= TOPICS_PER_PERSONAL_K * settings.misc.personal_memory_size;
    for (const AddressRecord& record : settings.address_table) {
        if (draws_on_topic_memory(record, settings.pager_type)) {
            free -= TOPICS_PER_BLOCK * record.topic_blocks;
        }
    }
    return free > 0 ? free - free % TOPICS_PER_BLOCK : free;
}

MessageCode check_topic_memory(Settings& settings) {
    if (get_free_topic_memory(settings) >= 0) return MessageCode::None;
    for (AddressRecord& record : settings.address_table) {
        if (draws_on_topic_memory(record, settings.pager_type)) {
            record.topic_blocks = std::min(record.topic_blocks, 1);
        }
    }
    return MessageCode::SomeTopicsDeleted;
}

void update_topics_flag(Settings& settings) {
    settings.any_address_topics_enabled = std::ranges::any_of(
        settings.address_table,
        [](const AddressRecord& record) { return is_in_use(record) && record.topics_enabled; });
}

}  // namespace tq83rd
