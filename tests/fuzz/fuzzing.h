#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "codeplug/default_image.h"
#include "support/fake_pc.h"

// Each target defines this; entry.cpp hands it libFuzzer's input.
namespace tq83rd {

void fuzz(FuzzedDataProvider& input);

inline void require(bool condition) {
    if (!condition) std::abort();
}

inline PagerType pick_pager_type(FuzzedDataProvider& input) {
    return input.PickValueInArray(
        {PagerType::Type0, PagerType::Type1, PagerType::Type5, PagerType::Type6});
}

inline Settings default_settings(PagerType type) {
    Settings settings{.pager_type = type};
    reset_codeplug_to_defaults(settings);
    return settings;
}

// Runs the code for as long as the scripted keys last.
inline void run_script(FakePc& pc, const std::function<void()>& code) {
    pc.run(code);
    pc.drop_script();
}

}  // namespace tq83rd
