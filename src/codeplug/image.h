#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/pager_type.h"

namespace tq83rd {

inline constexpr std::size_t LARGE_IMAGE_SIZE = 1024;
inline constexpr std::size_t SMALL_IMAGE_SIZE = 768;

// The pager's parameter memory; byte k lies at pager address 0x0D00 + k. See byte_map.h.
using CodeplugImage = std::array<std::uint8_t, LARGE_IMAGE_SIZE>;

// How many bytes of the image a pager of this type holds.
constexpr std::size_t image_size(PagerType type) {
    return has_large_image(type) ? LARGE_IMAGE_SIZE : SMALL_IMAGE_SIZE;
}

}  // namespace tq83rd
