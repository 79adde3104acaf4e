#pragma once

#include "codeplug/settings.h"

namespace tq83rd {

// The image that stands in for a pager's contents when there are none to start from.
[[nodiscard]] CodeplugImage read_default_codeplug(PagerType type);

// Replaces the image by the default one of settings.pager_type and marks every address as changed.
void load_default_image(Settings& settings);

// The same, then decodes it, so that every setting has its default. No default image has the
// character set of the simplified Chinese ROM, so a pager with that ROM is given it and its
// greeting.
void reset_codeplug_to_defaults(Settings& settings);

}  // namespace tq83rd
