/*
 * Walks through the update screens and menus for four pager types and expects F1 to open a help
 * topic at every stop. The whole key script is queued first and played by one call at the end.
 */
#include <fstream>

#include "codeplug/default_image.h"
#include "editors/sequencer.h"
#include "support/fake_pc.h"
#include "ui/help.h"

namespace tq83rd {
namespace {

constexpr int EDIT_SCREENS = 10;
constexpr int ACTION_MENUS = 3;
// Must not be below the field count of the fullest screen, or its last fields go untested.
constexpr int MOST_FIELDS_ON_A_SCREEN = 48;

TEST(FieldHelp, F1OpensATopicOnEveryFieldAndMenuOfEveryPagerType) {
    std::ifstream in(SOURCE_DIR "/data/TQ83RD.HLP", std::ios::binary);
    const std::string help_file(std::istreambuf_iterator<char>(in), {});

    for (const char type : {'0', '1', '5', '6'}) {
        SCOPED_TRACE(type);
        Settings settings;
        // The enum values are the type characters themselves, so the loop character converts
        // directly.
        settings.pager_type = static_cast<PagerType>(type);
        reset_codeplug_to_defaults(settings);
        FakePc pc;
        pc.disks.add_file(HELP_FILE_NAME, help_file);
        const auto open_help = [&] { pc.press(KEY_F1).expect(Shows(4, 1, "HELP")).press(KEY_ESC); };

        for (int screen = 0; screen < EDIT_SCREENS; ++screen) {
            for (int field = 0; field < MOST_FIELDS_ON_A_SCREEN; ++field) {
                open_help();
                pc.press(KEY_TAB);
            }
            pc.press(KEY_PGDN);
        }
        for (int menu = 0; menu < ACTION_MENUS; ++menu) {
            open_help();
            pc.press(KEY_PGDN);
        }
        EditContext context{pc.ui, settings};
        EXPECT_TRUE(pc.run([&] { run_update_screens(context); }));
    }
}

}  // namespace
}  // namespace tq83rd
