#pragma once

#include <termios.h>

#include <csignal>
#include <string_view>

#include "platform/posix/file_descriptor.h"

namespace tq83rd {

// Holds back the signals that ask the program to end, so that none can cut a write to a pager
// short, and hands them out when asked.
class DeferredSignals {
public:
    struct Received {
        bool end = false;
        bool resize = false;
    };

    DeferredSignals();
    DeferredSignals(const DeferredSignals&) = delete;
    DeferredSignals& operator=(const DeferredSignals&) = delete;
    ~DeferredSignals();

    // Readable while a signal waits.
    [[nodiscard]] int descriptor() const { return queue_.get(); }
    Received take();

private:
    sigset_t earlier_mask_{};
    FileDescriptor queue_;
};

// While it lives, a crash first writes `farewell` to the terminal and gives it `modes`.
class CrashGuard {
public:
    CrashGuard(const termios& modes, std::string_view farewell);
    CrashGuard(const CrashGuard&) = delete;
    CrashGuard& operator=(const CrashGuard&) = delete;
    ~CrashGuard();
};

}  // namespace tq83rd
