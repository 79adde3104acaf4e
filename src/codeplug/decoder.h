#pragma once

#include "codeplug/settings.h"

namespace tq83rd {

enum class DecodeResult {
    Complete,
    TopicsDeleted,  // a type '1' image named more topics than its pool holds; tell the user
};

// Unpacks settings.codeplug_image, whatever it holds, by the rules of settings.pager_type and
// settings.cgrom_kind. It also clears reload_preset_bytes and gives the topic pool the full
// capacity of the type; a caller that knows the firmware lowers it afterwards.
[[nodiscard]] DecodeResult decode_codeplug(Settings& settings);

}  // namespace tq83rd
