#include <benchmark/benchmark.h>
#include <time.h>

#include "bench_pc.h"
#include "link/transfer.h"
#include "pty_pager.h"
#include "support/scratch_directory.h"

namespace tq83rd::bench {
namespace {

double thread_cpu_seconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// A read, or a read and then a programming, of a pager on a pseudo-terminal that answers at
// once. The figures set the time the transfer took against the pauses the protocol itself asks
// for, and say how much of it the processor was busy.
void transfer(benchmark::State& state, char type, bool programming) {
    const ScratchDirectory machine;
    const PtyPager pager(machine.path(), sim::pager(type));
    Duration paused{};
    Duration taken{};
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchPc pc(machine.path());
        Settings settings;
        if (programming && read_pager(pc.ui, settings) != MessageCode::None) {
            state.SkipWithError("the pager could not be read");
            return;
        }
        const Duration paused_before = pc.paused();
        const double cpu_before = thread_cpu_seconds();
        const Duration started = monotonic_time();
        state.ResumeTiming();

        const MessageCode result =
            programming ? program_pager(pc.ui, settings) : read_pager(pc.ui, settings);

        state.PauseTiming();
        taken += monotonic_time() - started;
        cpu += thread_cpu_seconds() - cpu_before;
        paused += pc.paused() - paused_before;
        if (result != MessageCode::None) {
            state.SkipWithError("the transfer failed");
            return;
        }
        state.ResumeTiming();
    }
    const double pauses = std::chrono::duration<double>(paused).count();
    state.counters["pauses_s"] = benchmark::Counter(pauses, benchmark::Counter::kAvgIterations);
    state.counters["time_per_pauses"] = std::chrono::duration<double>(taken).count() / pauses;
    state.counters["cpu_percent"] = 100 * cpu / std::chrono::duration<double>(taken).count();
}

BENCHMARK_CAPTURE(transfer, read_type_0, '0', false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(transfer, read_type_6, '6', false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(transfer, program_type_0, '0', true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(transfer, program_type_6, '6', true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace tq83rd::bench
