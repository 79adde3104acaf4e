#pragma once

#include "codeplug/controller_patches.h"
#include "codeplug/settings.h"

namespace tq83rd {

// Where the image is going. A stored file keeps options that some firmware must not be given.
enum class EncodeFor { Pager, Archive };

// Packs the settings into settings.codeplug_image for the pager that pager_type, cgrom_kind,
// firmware and pager_unprogrammed describe. Bytes that no setting owns keep their value. Some
// settings are normalised in place, so that the screens show what the pager gets.
void encode_codeplug(Settings& settings, EncodeFor destination);

}  // namespace tq83rd
