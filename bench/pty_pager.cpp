#include "pty_pager.h"

#include <unistd.h>

namespace tq83rd::bench {
namespace {

// A link left behind by an earlier run would be in the way.
std::filesystem::path cleared(std::filesystem::path link) {
    std::filesystem::remove(link);
    return link;
}

}  // namespace

PtyPager::PtyPager(const std::filesystem::path& machine_directory, sim::Pager pager)
    : box_(std::move(pager)), terminal_(cleared(machine_directory / "com1")) {
    sim::checked(pipe(stop_), "pipe");
    server_ = std::thread([this] { sim::serve(box_, terminal_.descriptor(), stop_[0], [] {}); });
}

PtyPager::~PtyPager() {
    const char stop = 0;
    (void)!write(stop_[1], &stop, 1);
    server_.join();
    close(stop_[0]);
    close(stop_[1]);
}

}  // namespace tq83rd::bench
