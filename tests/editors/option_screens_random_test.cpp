/*
 * Presses random keys on the five option screens in turn, on settings decoded from default and
 * from random images, and checks that the address table stays the same. The seed fixes the pager
 * type, the image and the keys, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "codeplug/codec_support.h"
#include "editors/edit_screens.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

// No key that leaves a screen but F10, which is also needed to close the note editor, and F8,
// which saves a password.
constexpr KeyCode KEYS[] = {KEY_TAB,   KEY_TAB,   KEY_TAB,   KEY_UP,    KEY_UP,   KEY_SPACE,
                            KEY_SPACE, KEY_ALT_B, KEY_HOME,  KEY_END,   KEY_LEFT, KEY_DEL,
                            KEY_F1,    KEY_F10,   KEY_ALT_A, KEY_RIGHT, '0',      '1',
                            '5',       '9',       'y',       KEY_ALT_P, KEY_F8,   'A'};

Settings random_settings(PagerType type, std::mt19937& random, bool random_image) {
    Settings settings{.pager_type = type,
                      .cgrom_kind = static_cast<CgromKind>(random() % 4),
                      .firmware = assumed_firmware(type),
                      .codeplug_image = read_default_codeplug(type)};
    if (random_image) {
        for (auto& byte : settings.codeplug_image) byte = static_cast<std::uint8_t>(random());
    }
    // The result is dropped so that the test goes on with whatever was decoded from random bytes.
    std::ignore = decode_codeplug(settings);
    return settings;
}

TEST(OptionScreens, RandomKeysOnAnyImageNeverTouchTheAddresses) {
    // Seeds 0 to 7 take each pager type twice with its default image, seeds 8 to 23 four times
    // with random bytes.
    for (unsigned seed = 0; seed < 24; ++seed) {
        std::mt19937 random(seed);
        Settings settings = random_settings(ALL_PAGER_TYPES[seed % 4], random, seed >= 8);
        const AddressTable addresses = settings.address_table;
        for (const auto screen : {edit_prompts_screen, edit_alert_screen, edit_password_ota_screen,
                                  edit_features_screen, edit_more_features_screen}) {
            FakePc pc;
            EditContext context{pc.ui, settings};
            // F10 can leave the screen early, so the loop below opens it again until the script is
            // used up.
            for (int i = 0; i < 300; ++i) pc.press(KEYS[random() % std::size(KEYS)]);
            while (pc.run([&] { screen(context); })) continue;
        }
        EXPECT_TRUE(settings.address_table == addresses) << "seed " << seed;
    }
}

}  // namespace
}  // namespace tq83rd
