#pragma once

#include <filesystem>
#include <thread>

#include "simulator/linked_terminal.h"
#include "simulator/programming_box.h"

namespace tq83rd::bench {

// A simulated pager that answers at once, on a pseudo-terminal linked as COM1 of the machine
// directory, served from a thread of its own until this object ends.
class PtyPager {
public:
    PtyPager(const std::filesystem::path& machine_directory, sim::Pager pager);
    PtyPager(const PtyPager&) = delete;
    PtyPager& operator=(const PtyPager&) = delete;
    ~PtyPager();

private:
    sim::ProgrammingBox box_;
    sim::LinkedTerminal terminal_;
    int stop_[2] = {-1, -1};
    std::thread server_;
};

}  // namespace tq83rd::bench
