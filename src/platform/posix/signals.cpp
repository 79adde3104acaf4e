/*
 * Turns ending and resize signals into a queue read on demand, and restores the terminal when the
 * program crashes. The crash handler works from one shared record that CrashGuard fills, so only
 * one guard may live at a time: a second would save the first one's handler as the earlier action.
 */
#include "platform/posix/signals.h"

#include <sys/signalfd.h>

#include <array>

namespace tq83rd {
namespace {

constexpr std::array DEFERRED_SIGNALS = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH};
constexpr std::array CRASH_SIGNALS = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};

// The program's one mutable global: a signal handler can reach nothing else.
struct {
    termios modes;
    std::array<char, 256> farewell;
    std::size_t farewell_length;
    std::array<struct sigaction, CRASH_SIGNALS.size()> earlier_actions;
    stack_t earlier_stack;
    std::array<char, 65536> stack;  // the ordinary one may be what overflowed
} rescue;                           // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void restore_earlier_actions() {
    for (std::size_t i = 0; i < CRASH_SIGNALS.size(); ++i) {
        sigaction(CRASH_SIGNALS[i], &rescue.earlier_actions[i], nullptr);
    }
}

// Uses only calls that are allowed in a signal handler, and only data prepared beforehand.
void handle_crash(int number) {
    [[maybe_unused]] const ssize_t written =
        write(STDOUT_FILENO, rescue.farewell.data(), rescue.farewell_length);
    tcsetattr(STDIN_FILENO, TCSANOW, &rescue.modes);
    restore_earlier_actions();
    // The signal is blocked while its handler runs, so this one is delivered on return. By then
    // the earlier action is back, and by default the process still dies of the original signal.
    raise(number);
}

}  // namespace

DeferredSignals::DeferredSignals() {
    sigset_t deferred;
    sigemptyset(&deferred);
    for (const int number : DEFERRED_SIGNALS) sigaddset(&deferred, number);
    // A signalfd receives only blocked signals; unblocked, SIGTERM would end the program directly.
    sigprocmask(SIG_BLOCK, &deferred, &earlier_mask_);
    queue_ = FileDescriptor(signalfd(-1, &deferred, SFD_NONBLOCK | SFD_CLOEXEC));
}

DeferredSignals::~DeferredSignals() {
    // Empties the queue first, since a signal still pending would strike as soon as the mask is
    // restored.
    take();  // the program is ending already
    sigprocmask(SIG_SETMASK, &earlier_mask_, nullptr);
}

DeferredSignals::Received DeferredSignals::take() {
    Received received;
    signalfd_siginfo info{};
    // The descriptor does not block, so the read fails once the queue is empty and the loop ends.
    // Repeated signals merge into the two flags.
    while (read(queue_.get(), &info, sizeof info) > 0) {
        (info.ssi_signo == SIGWINCH ? received.resize : received.end) = true;
    }
    return received;
}

CrashGuard::CrashGuard(const termios& modes, std::string_view farewell) {
    rescue.modes = modes;
    // Copies at most 256 bytes; a longer farewell is cut. The record is filled before the handlers
    // are installed, as a crash may follow at once.
    rescue.farewell_length = farewell.copy(rescue.farewell.data(), rescue.farewell.size());
    const stack_t stack{.ss_sp = rescue.stack.data(), .ss_size = rescue.stack.size()};
    sigaltstack(&stack, &rescue.earlier_stack);

    struct sigaction action {};
    action.sa_handler = handle_crash;
    action.sa_flags = SA_ONSTACK;
    for (std::size_t i = 0; i < CRASH_SIGNALS.size(); ++i) {
        sigaction(CRASH_SIGNALS[i], &action, &rescue.earlier_actions[i]);
    }
}

CrashGuard::~CrashGuard() {
    // The handlers go before the alternate stack on which they run.
    restore_earlier_actions();
    sigaltstack(&rescue.earlier_stack, nullptr);
}

}  // namespace tq83rd
