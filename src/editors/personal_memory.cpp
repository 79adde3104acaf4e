#include "editors/personal_memory.h"

#include "codeplug/code_tables.h"
#include "codeplug/topic_budget.h"
#include "ui/choices.h"
#include "ui/message_box.h"

namespace tq83rd {
namespace {

bool topics_fit(const Settings& settings) {
    return !has_large_image(settings.pager_type) || get_free_topic_memory(settings) >= 0;
}

bool topics_fit_beside(Settings settings, int memory_choice) {
    settings.misc.personal_memory_size = MEMORY_SIZES.to_code(memory_choice);
    return topics_fit(settings);
}

}  // namespace

bool lower_personal_memory_to_fit(Ui& ui, Settings& settings) {
    if (topics_fit(settings)) return false;
    int choice = MEMORY_SIZES.size() - 1;
    while (choice > LEAST_LARGE_PAGER_MEMORY_CHOICE && !topics_fit_beside(settings, choice)) {
        --choice;
    }
    settings.misc.personal_memory_size = MEMORY_SIZES.to_code(choice);
    const bool fit = topics_fit(settings);
    show_personal_memory_too_large(ui, PERSONAL_MEMORY_CHOICES[choice], fit);
    return fit;
}

bool refuse_excess_topics(Ui& ui, Settings& settings) {
    if (topics_fit(settings) || topics_fit_beside(settings, LEAST_LARGE_PAGER_MEMORY_CHOICE)) {
        return false;
    }
    lower_personal_memory_to_fit(ui, settings);
    return true;
}

}  // namespace tq83rd
