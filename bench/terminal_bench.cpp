/*
 * Times the real program from outside, as a user at a terminal meets it: how soon the title
 * appears, how long a repaint takes, and what idling and reading a pager cost in processor time
 * and memory. Workstation lays out a machine directory; Program starts the executable in it on a
 * pseudo-terminal, sends keys and collects the output. A key should go out only once its screen is
 * up, so the benchmarks alternate send with wait_for or read_until_quiet. Processor time and
 * memory are read from the child's entries in /proc.
 */
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "common/config_file.h"
#include "pty_pager.h"
#include "support/scratch_directory.h"

namespace tq83rd::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// An installed workstation: the program of this build in C:\TQ83RD and nothing stored yet.
struct Workstation {
    Workstation() {
        const fs::path directory = machine / "c/TQ83RD";
        fs::create_directories(directory);
        machine.write("c/TQ83RD/TQ83RD.FIL", format_configuration({}));
        // The copy throws when the build has not produced one of these files, so nothing is timed
        // without them.
        for (const char* name : {"TQ83RD.EXE", "TQ83RD.HLP"}) {
            fs::copy(fs::path(BUILD_DIR) / "dist" / name, directory / name);
        }
    }
    ScratchDirectory machine;
};

// TQ83RD.EXE in an 80x25 terminal of its own, whose output is read as it comes.
class Program {
public:
    explicit Program(const Workstation& workstation) {
        winsize size{.ws_row = 25, .ws_col = 80};
        const std::string machine = workstation.machine.path();
        pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
        if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "forkpty");
        // The child has to end in execl or _exit, because returning from here would leave a second
        // copy of the benchmark running. The directory is changed first since the program is
        // started by a relative path.
        if (pid_ == 0) {
            if (chdir((workstation.machine / "c/TQ83RD").c_str()) != 0) _exit(127);
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("TQ83RD_MACHINE", machine.c_str(), 1);
            execl("./TQ83RD.EXE", "TQ83RD.EXE", nullptr);
            _exit(127);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        // SIGKILL cannot be caught, so the blocking wait that follows ends even if the program
        // hangs, and leaves no zombie behind.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(terminal_);
    }

    void send(std::string_view keys) const {
        if (write(terminal_, keys.data(), keys.size()) != std::ssize(keys)) {
            throw std::system_error(errno, std::generic_category(), "write");
        }
    }

    // Reads until the text has arrived, and forgets what came before it.
    bool wait_for(std::string_view text, std::chrono::seconds patience = std::chrono::seconds(30)) {
        const auto deadline = Clock::now() + patience;
        // The whole buffer is searched again after each read because a text can arrive in pieces,
        // such as "Ma" and then "in;".
        while (output_.find(text) == std::string::npos) {
            if (!read_until(deadline)) return false;
        }
        // Output behind the match stays for the next call: "xMain;ab" leaves "ab".
        output_.erase(0, output_.find(text) + text.size());
        return true;
    }

    // Reads until nothing has come for the quiet time. Gives the count of bytes and when the
    // last of them arrived.
    std::pair<std::size_t, Clock::time_point> read_until_quiet(std::chrono::milliseconds quiet) {
        // Bytes that wait_for left over are counted too. If nothing more comes, the time given is
        // that of this call.
        std::size_t count = output_.size();
        Clock::time_point last = Clock::now();
        output_.clear();
        // Each arrival starts the quiet time afresh, and the final silent wait is not part of the
        // time returned.
        while (read_until(Clock::now() + quiet)) {
            count += output_.size();
            output_.clear();
            last = Clock::now();
        }
        return {count, last};
    }

    // Seconds of processor time used so far.
    [[nodiscard]] double cpu_seconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The second field, the program name in parentheses, may itself hold spaces, so splitting
        // starts behind the last parenthesis, at field 3. The loop skips fields 3 to 13, which
        // leaves user and system time in clock ticks: 150 and 50 ticks at 100 a second give 2.0.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int i = 3; i < 14; ++i) fields >> field;
        long user = 0, system = 0;
        fields >> user >> system;
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    // The most resident memory so far, in kilobytes.
    [[nodiscard]] long peak_resident_kb() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            // The number is followed by its unit, at which stol stops.
            if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
        }
        return -1;
    }

private:
    bool read_until(Clock::time_point deadline) {
        // Rounding up turns a last 0.4 ms into a wait of 1 ms rather than none.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd event{terminal_, POLLIN, 0};
        // A deadline already past must not reach poll, which takes a negative timeout as a wait
        // without end.
        if (left.count() <= 0 || poll(&event, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t count = read(terminal_, buffer, sizeof buffer);
        // Reading fails or gives nothing once the program has ended, so callers see the same false
        // as for a passed deadline.
        if (count <= 0) return false;
        output_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    int terminal_ = -1;
    pid_t pid_ = -1;
    std::string output_;
};

// These are the sequences xterm sends, in keeping with the TERM that the program is given.
constexpr std::string_view F3 = "\x1bOR";
constexpr std::string_view F9 = "\x1b[20~";
constexpr std::string_view PG_DN = "\x1b[6~";

void start_to_title(benchmark::State& state) {
    const Workstation workstation;
    for (auto _ : state) {
        Program program(workstation);
        if (!program.wait_for("R03.04.00")) state.SkipWithError("no title screen");
        state.PauseTiming();
        program.send(" ");
        program.wait_for("Main;");
        state.ResumeTiming();
    }
}

// Space on the printer port of the Setup screen, timed from the key to the last byte of the
// repaint.
void space_on_a_choice(benchmark::State& state) {
    const Workstation workstation;
    Program program(workstation);
    program.wait_for("R03.04.00");
    program.send(" ");
    program.wait_for("Main;");
    program.send(F9);
    program.wait_for("Main:Setup;");
    program.send(F3);
    program.wait_for("Main:Setup:Comm;");
    program.send("\t\t\t");
    // Output still coming from the tabs has to be drained, or its bytes would count towards the
    // first space.
    program.read_until_quiet(std::chrono::milliseconds(200));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Clock::time_point pressed = Clock::now();
        program.send(" ");
        const auto [count, last] = program.read_until_quiet(std::chrono::milliseconds(100));
        // Only the span up to the last byte is reported: if that byte comes after 3 ms, the result
        // is 3 ms, though the pass also sat through 100 ms of silence.
        state.SetIterationTime(std::chrono::duration<double>(last - pressed).count());
        bytes += count;
    }
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// Processor time while the main menu waits for a key, and over a read of a pager; and the most
// memory the program held by the time it had shown every edit screen.
void waiting_and_reading(benchmark::State& state) {
    const Workstation workstation;
    // The pager links its terminal into the workstation's directory, so it is built after the
    // workstation and destroyed before it.
    const PtyPager pager(workstation.machine.path(), sim::pager('6'));
    for (auto _ : state) {
        Program program(workstation);
        program.wait_for("R03.04.00");
        program.send(" ");
        program.wait_for("Main;");
        // Taking a difference keeps the processor time of starting up out of the idle figure.
        const double idle_before = program.cpu_seconds();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double idle = program.cpu_seconds() - idle_before;

        const double reading_before = program.cpu_seconds();
        const Clock::time_point started = Clock::now();
        program.send(F3);
        if (!program.wait_for("Misc Info;")) state.SkipWithError("the pager was not read");
        const double reading_time = std::chrono::duration<double>(Clock::now() - started).count();
        const double reading = program.cpu_seconds() - reading_before;
        for (int screen = 0; screen < 10; ++screen) {
            program.send(PG_DN);
            program.read_until_quiet(std::chrono::milliseconds(100));
        }

        state.counters["idle_cpu_s_per_3s"] = idle;
        state.counters["read_s"] = reading_time;
        // Processor time of 0.05 s over a read of 2 s gives 2.5 percent.
        state.counters["read_cpu_percent"] = 100 * reading / reading_time;
        state.counters["peak_resident_kb"] = static_cast<double>(program.peak_resident_kb());
    }
}

BENCHMARK(start_to_title)->Unit(benchmark::kMillisecond)->Iterations(20);
// Manual time is needed for the values from SetIterationTime to be used.
BENCHMARK(space_on_a_choice)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(waiting_and_reading)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tq83rd::bench
