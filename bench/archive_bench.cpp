/*
 * Times one complete visit to the Retrieve screen over an archive directory holding as many files
 * as the benchmark argument says. The directory is filled once, before the timed loop, while each
 * pass gets a new BenchPc and blank settings.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "archive/archive.h"
#include "bench_pc.h"
#include "support/scratch_directory.h"

namespace tq83rd::bench {
namespace {

// From F8 to the listing of a full archive directory, and out again with Esc.
void retrieve_screen(benchmark::State& state) {
    const ScratchDirectory machine;
    const std::filesystem::path archive = machine / "c/ARC";
    std::filesystem::create_directories(archive);
    for (int i = 0; i < state.range(0); ++i) {
        char name[16];
        // Seven digits make names of 12 characters, such as P0000000.CFG, the longest that the
        // archive listing accepts.
        std::snprintf(name, sizeof name, "P%07d.CFG", i);
        std::ofstream(archive / name) << "S9030000FC\r\n";
    }
    for (auto _ : state) {
        BenchPc pc(machine.path());
        Settings settings;
        for (int i = 0; i < 3; ++i) pc.press(KEY_ESC);
        try {
            benchmark::DoNotOptimize(retrieve_configuration(pc.ui, "C:\\ARC", settings));
        } catch (const InputClosed&) {
            state.SkipWithError("the Retrieve screen wanted more than Esc to leave");
            return;
        }
    }
}

BENCHMARK(retrieve_screen)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tq83rd::bench
