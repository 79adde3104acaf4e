/*
 * Lets one libFuzzer entry point serve whichever fuzz() is linked in.
 */
#include "fuzz/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    tq83rd::fuzz(input);
    return 0;
}
