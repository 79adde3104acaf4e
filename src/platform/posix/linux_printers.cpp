#include "platform/posix/linux_printers.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "platform/posix/waiting.h"

namespace tq83rd {
namespace {

constexpr std::chrono::seconds WRITE_PATIENCE{20};

}  // namespace

bool LinuxPrinters::ready(int index) {
    // Opened afresh each time: the file may have been removed or replaced since the last page.
    const std::filesystem::path path = machine_directory_ / ("prn" + std::to_string(index + 1));
    FileDescriptor& printer = printers_[index];
    const int opened = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A printer port allows one opener, and that may be us.
    if (opened >= 0 || errno != EBUSY) printer = FileDescriptor(opened);
    return printer.is_open();
}

bool LinuxPrinters::write(int index, std::string_view bytes) {
    if (!printers_[index].is_open() && !ready(index)) return false;
    return write_to_device(printers_[index].get(), bytes, WRITE_PATIENCE, console_);
}

}  // namespace tq83rd
