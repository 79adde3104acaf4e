#include <benchmark/benchmark.h>

#include "codeplug/decoder.h"
#include "codeplug/default_image.h"
#include "codeplug/encoder.h"

namespace tq83rd::bench {
namespace {

// What a read does with the image that arrived, and a programming with the settings.
void decode_and_encode(benchmark::State& state, PagerType type) {
    Settings settings{.pager_type = type};
    const CodeplugImage image = read_default_codeplug(type);
    for (auto _ : state) {
        settings.codeplug_image = image;
        benchmark::DoNotOptimize(decode_codeplug(settings));
        encode_codeplug(settings, EncodeFor::Pager);
        benchmark::DoNotOptimize(settings.codeplug_image);
    }
}

BENCHMARK_CAPTURE(decode_and_encode, type_0, PagerType::Type0);
BENCHMARK_CAPTURE(decode_and_encode, type_1, PagerType::Type1);
BENCHMARK_CAPTURE(decode_and_encode, type_5, PagerType::Type5);
BENCHMARK_CAPTURE(decode_and_encode, type_6, PagerType::Type6);

}  // namespace
}  // namespace tq83rd::bench
