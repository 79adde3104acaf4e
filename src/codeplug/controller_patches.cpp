#include "codeplug/controller_patches.h"

#include <algorithm>

#include "codeplug/byte_map.h"
#include "codeplug/topic_pool.h"

namespace tq83rd {
namespace {

// Machine code for the pager's controller, named by pager type and place.
constexpr std::uint8_t CONTROLLER_PATCH_0_SHORT[] = {0xF6, 0x0D, 0x32, 0xC4, 0x02, 0x26, 0x07,
                                                     0xF6, 0x0D, 0x00, 0xC4, 0x08, 0x27, 0x06,
                                                     0xCC, 0x82, 0x42, 0xBD, 0xA7, 0xC1, 0x39};
constexpr std::uint8_t CONTROLLER_PATCH_0_LOW[] = {
    0x0F, 0x12, 0x96, 0x08, 0x1A, 0xD6, 0x9B, 0xC1, 0x33, 0x22, 0x14, 0xD7,
    0x8A, 0x0E, 0xBD, 0x0E, 0xA1, 0xF6, 0x05, 0x5B, 0xBD, 0x6F, 0x0C, 0x12,
    0x96, 0x08, 0x04, 0xC6, 0xFF, 0xD7, 0x9B, 0x0E, 0x7E, 0x0E, 0xB2};
constexpr std::uint8_t CONTROLLER_PATCH_0_HIGH[] = {
    0xCE, 0x00, 0x91, 0x3C, 0xD6, 0x8A, 0x37, 0xC6, 0x02, 0xBD, 0xE1, 0x17, 0xC6, 0x07,
    0x7E, 0x83, 0x5B, 0xDE, 0xDE, 0x8C, 0x82, 0x34, 0x26, 0x3A, 0xCE, 0x81, 0xBD, 0xBC,
    0x05, 0x6E, 0x27, 0x32, 0xFF, 0x05, 0x6E, 0xBD, 0x75, 0x6E, 0xBD, 0x74, 0xBE, 0xBD,
    0x75, 0x24, 0xFC, 0x0D, 0xF9, 0x26, 0x05, 0xFC, 0x0D, 0xFB, 0x27, 0x05, 0xC6, 0x01,
    0x7E, 0x5A, 0x86, 0xCE, 0x00, 0x01, 0x3C, 0xCE, 0x00, 0x27, 0x3C, 0xCE, 0x58, 0x1E,
    0x3C, 0xCE, 0x00, 0x02, 0x3C, 0xBD, 0x82, 0x7C, 0x38, 0x38, 0x38, 0x38, 0x39};
constexpr std::uint8_t CONTROLLER_PATCH_5_588[] = {0x7E, 0x0E, 0xC0, 0x7E, 0x0E, 0x5A};
constexpr std::uint8_t CONTROLLER_PATCH_5_448[] = {
    0xCE, 0x00, 0x28, 0x3C, 0xCE, 0x5F, 0xC0, 0x3C, 0xD6, 0xD5, 0xC4, 0x40, 0x26,
    0x0E, 0xCC, 0x07, 0xC0, 0xBD, 0xEB, 0xF8, 0xCE, 0x00, 0xD5, 0x1C, 0x00, 0x40,
    0x20, 0x12, 0xD6, 0x81, 0xD1, 0x51, 0x27, 0x0A, 0xD7, 0x51, 0xCC, 0x07, 0xC0,
    0xBD, 0xEC, 0x7B, 0x20, 0x02, 0x38, 0x38, 0xBD, 0x0E, 0x20, 0x39};
constexpr std::uint8_t CONTROLLER_PATCH_5_288[] = {
    0xDE, 0xDE, 0x8C, 0xD6, 0xCA, 0x27, 0x05, 0x8C, 0xD6, 0xD1, 0x26, 0x2C, 0xD6, 0x8A, 0xCE,
    0x03, 0x34, 0x3A, 0x1F, 0x00, 0x40, 0x22, 0x1D, 0x00, 0x40, 0xCE, 0x03, 0x6E, 0x3A, 0x3A,
    0xEC, 0x00, 0x05, 0x05, 0xC3, 0x20, 0x02, 0x37, 0x36, 0xBD, 0xEB, 0x17, 0x38, 0xC4, 0xF7,
    0x37, 0x8F, 0xBD, 0xEA, 0x4F, 0x14, 0xD5, 0x04, 0xBD, 0xB2, 0x17, 0x39};
constexpr std::uint8_t CONTROLLER_PATCH_5_346[] = {
    0x86, 0x73, 0x91, 0x2F, 0x27, 0x1C, 0x0F, 0x15, 0x2E, 0x40, 0xC6, 0x9D,
    0x5A, 0x26, 0xFD, 0xC6, 0x1C, 0xD7, 0x2E, 0x97, 0x2F, 0x14, 0x2E, 0x80,
    0x86, 0x27, 0x4A, 0x26, 0xFD, 0xC6, 0xCE, 0xD7, 0x2E, 0x0E, 0x39};
constexpr std::uint8_t CONTROLLER_PATCH_1_456[] = {
    0x26, 0x26, 0xBD, 0x8D, 0x61, 0xDE, 0x94, 0xE6, 0x00, 0x4F, 0xC4, 0x0F, 0xC3, 0x0F, 0x2C,
    0x8F, 0x1F, 0x00, 0x80, 0x14, 0xBD, 0x8D, 0x61, 0xBD, 0x8D, 0x61, 0xBD, 0x8D, 0x61, 0xBD,
    0x8D, 0x61, 0xDE, 0x94, 0xE6, 0x00, 0xCA, 0x10, 0xE7, 0x00, 0x38, 0xDF, 0x94, 0x39};
constexpr std::uint8_t CONTROLLER_PATCH_1_588[] = {
    0xD6, 0xC7, 0xC1, 0x05, 0x26, 0x16, 0xF6, 0x04, 0xDA, 0xC1, 0x18, 0x24, 0x0F, 0x86, 0x11,
    0x3D, 0xC3, 0x05, 0xA5, 0xDE, 0x94, 0x3C, 0x8F, 0xEE, 0x09, 0x7E, 0x0E, 0xC8, 0x39};
constexpr std::uint8_t CONTROLLER_PATCH_6_588[] = {0xF6, 0x07, 0xE7, 0xC4, 0x1A, 0x27,
                                                   0x03, 0x14, 0xD6, 0x80, 0x39};

// One operand of the routine at 346 follows the reference clock.
constexpr byte_map::Bits TYPE5_CLOCK_OPERAND = byte_map::byte(347);
constexpr int FIRST_TYPE5_CLOCK_CODE = 25;
constexpr int LAST_TYPE5_CLOCK_CODE = 28;  // another clock leaves the operand as it is in the patch
constexpr int FIRST_TYPE5_CLOCK_OPERAND = 0x70;

// The markers by which the firmware learns that a patch is there.
constexpr byte_map::Bits TYPE0_LONG_PATCH = byte_map::bit(50, 1);
constexpr byte_map::Bits LARGE_IMAGE_PATCH = byte_map::byte(501);
constexpr byte_map::Bits TYPE1_PATCH = byte_map::byte(502);
constexpr byte_map::Region PATCH_MARKERS = byte_map::bytes(501, 503);
constexpr byte_map::Bits PATCH_KIND = byte_map::byte(586);
constexpr int PATCH_KIND_NONE = 0;
constexpr int PATCH_KIND_TYPE0 = 1;
constexpr int PATCH_KIND_TYPE5 = 4;

// The transfer corrects this afterwards for the controllers that need another value.
constexpr byte_map::Bits CONTROLLER_BYTE = byte_map::byte(587);
constexpr int USUAL_CONTROLLER_BYTE = 0x25;

constexpr std::size_t PATCH_AREA = 588;

void put_patch(CodeplugImage& image, std::size_t offset, std::span<const std::uint8_t> patch) {
    byte_map::Region{offset, patch.size()}.write(image, patch);
}

// R01.01 without the message preview needs more room than the patch area has.
bool needs_long_type0_patch(const Settings& settings) {
    return !is_international(settings.pager_type) && settings.pager_type != PagerType::Type5 &&
           settings.firmware == Firmware::R0101 && !settings.more_features.auto_message_preview;
}

void apply_type0_patches(Settings& settings) {
    CodeplugImage& image = settings.codeplug_image;
    if (settings.firmware != Firmware::R0101 || topics_displace_controller_patch(settings)) {
        // What an earlier patch left here would jump into the topics.
        std::fill_n(image.begin() + PATCH_AREA, std::size(CONTROLLER_PATCH_0_LOW), 0);
        return;
    }
    PATCH_KIND.write(image, PATCH_KIND_TYPE0);
    if (needs_long_type0_patch(settings)) {
        put_patch(image, PATCH_AREA, CONTROLLER_PATCH_0_LOW);
        put_patch(image, 417, CONTROLLER_PATCH_0_HIGH);
        TYPE0_LONG_PATCH.write(image, 1);
    } else {
        put_patch(image, PATCH_AREA, CONTROLLER_PATCH_0_SHORT);
    }
}

void apply_type1_patches(CodeplugImage& image) {
    TYPE1_PATCH.write(image, 1);
    put_patch(image, 456, CONTROLLER_PATCH_1_456);
    put_patch(image, PATCH_AREA, CONTROLLER_PATCH_1_588);
}

// Every type '5' pager is given the routines, but only R02.00 is told to run them.
void apply_type5_patches(Settings& settings) {
    CodeplugImage& image = settings.codeplug_image;
    put_patch(image, PATCH_AREA, CONTROLLER_PATCH_5_588);
    put_patch(image, 448, CONTROLLER_PATCH_5_448);
    put_patch(image, 288, CONTROLLER_PATCH_5_288);
    put_patch(image, 346, CONTROLLER_PATCH_5_346);
    const int clock_code = settings.receiver.reference_clock_code & 0x3F;
    if (clock_code >= FIRST_TYPE5_CLOCK_CODE && clock_code <= LAST_TYPE5_CLOCK_CODE) {
        TYPE5_CLOCK_OPERAND.write(image,
                                  FIRST_TYPE5_CLOCK_OPERAND + clock_code - FIRST_TYPE5_CLOCK_CODE);
    }
    if (settings.firmware == Firmware::R0200) {
        PATCH_KIND.write(image, PATCH_KIND_TYPE5);
        LARGE_IMAGE_PATCH.write(image, 1);
    }
}

void apply_type6_controller_patch(CodeplugImage& image, Firmware firmware) {
    if (firmware != Firmware::R0401 && firmware != Firmware::R0402) return;
    LARGE_IMAGE_PATCH.write(image, 1);
    put_patch(image, PATCH_AREA, CONTROLLER_PATCH_6_588);
}

}  // namespace

void apply_controller_patches(Settings& settings) {
    CodeplugImage& image = settings.codeplug_image;
    if (settings.pager_type == PagerType::Type6) {
        apply_type6_controller_patch(image, settings.firmware);
        return;
    }
    std::ranges::fill(PATCH_MARKERS.in(image), 0);
    PATCH_KIND.write(image, PATCH_KIND_NONE);
    CONTROLLER_BYTE.write(image, USUAL_CONTROLLER_BYTE);
    switch (settings.pager_type) {
        case PagerType::Type1:
            apply_type1_patches(image);
            break;
        case PagerType::Type5:
            apply_type5_patches(settings);
            break;
        default:
            apply_type0_patches(settings);
    }
}

bool topics_displace_controller_patch(const Settings& settings) {
    return needs_long_type0_patch(settings) && used_topic_bytes(settings) > TOPIC_POOL_SIZE_PATCHED;
}

}  // namespace tq83rd
