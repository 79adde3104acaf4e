/*
 * Saves a valid file for each of two pager types, lets the input overwrite a stretch of one and
 * loads the result. Either the load reports success or the settings still equal freshly
 * constructed ones.
 */
#include "archive/archive.h"
#include "fuzz/fuzzing.h"

namespace tq83rd {
namespace {

std::string saved_file(PagerType type) {
    FakePc pc;
    Settings settings = default_settings(type);
    settings.misc.pager_serial_number = "A";
    pc.press({KEY_F8, KEY_ENTER});
    require(save_configuration(pc.ui, "C:\\", settings));
    return pc.disks.file("C:\\A").value();
}

}  // namespace

// A good file with a stretch of it replaced: whatever is refused must change nothing.
void fuzz(FuzzedDataProvider& input) {
    // Built on the first call and kept; each run damages a copy.
    static const std::array<std::string, 2> GOOD_FILES{saved_file(PagerType::Type0),
                                                       saved_file(PagerType::Type6)};
    std::string file = GOOD_FILES[input.ConsumeBool() ? 1 : 0];
    const auto start = input.ConsumeIntegralInRange<std::size_t>(0, file.size());
    // May reach past the end, where replace() stops: start 10 and length 100 in a file of 50 bytes
    // take out 40.
    const auto length = input.ConsumeIntegralInRange<std::size_t>(0, file.size());
    file.replace(start, length, input.ConsumeRemainingBytesAsString());

    FakePc pc;
    pc.disks.add_file("C:\\A", file);
    pc.type("A").press({KEY_F3, KEY_ESC, KEY_ENTER}).press(KEY_ESC, 3);
    Settings settings;
    run_script(pc, [&] {
        require(retrieve_configuration(pc.ui, "C:\\", settings) || settings == Settings{});
    });
}

}  // namespace tq83rd
