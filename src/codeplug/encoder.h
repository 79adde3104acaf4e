#pragma once

#include "codeplug/settings.h"

namespace tq83rd {

// Where the image is going. A stored file keeps options that some firmware must not be given.
enum class EncodeFor { Pager, Archive };

// Packs the settings into settings.codeplug_image for the pager that pager_type, cgrom_kind,
// firmware and pager_unprogrammed describe. Bytes that no setting owns keep their value. Some
// settings are normalised in place, so that the screens show what the pager gets.
void encode_codeplug(Settings& settings, EncodeFor destination);

// Whether the topics reach into the bytes that the firmware's controller patch needs. The encoder
// then leaves the patch out, so such an image may be stored but must not be programmed.
[[nodiscard]] bool topics_displace_controller_patch(const Settings& settings);

}  // namespace tq83rd
