#pragma once

#include "codeplug/settings.h"

namespace tq83rd {

// Writes the routines that the pager's firmware needs over settings.codeplug_image, with the
// markers that put them in force. Some overlay the end of the topic pool, so this runs after it is
// stored. A type '5' patch depends on reference_clock_code.
void apply_controller_patches(Settings& settings);

// Whether the topics reach into the bytes that the firmware's patch needs. The patch is then left
// out, so such an image may be stored but must not be programmed.
[[nodiscard]] bool topics_displace_controller_patch(const Settings& settings);

}  // namespace tq83rd
