#include "platform/posix/linux_printers.h"

#include <fcntl.h>

#include <string>

#include "platform/posix/file_descriptor.h"

namespace tq83rd {
namespace {

constexpr std::chrono::seconds WRITE_PATIENCE{20};

class LinuxPrinter final : public Printer {
public:
    LinuxPrinter(FileDescriptor device, Console& console)
        : device_(std::move(device)), console_(console) {}

    [[nodiscard]] bool write(std::string_view bytes) override {
        return write_to_device(device_.get(), bytes, WRITE_PATIENCE, console_);
    }

private:
    FileDescriptor device_;
    Console& console_;
};

}  // namespace

std::unique_ptr<Printer> LinuxPrinters::open(int index) {
    // Opened afresh for each print: the file may have been removed or replaced since the last.
    // A FIFO that nobody reads fails at once rather than hanging the program.
    const std::filesystem::path path = machine_directory_ / ("prn" + std::to_string(index + 1));
    FileDescriptor device(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!device.is_open()) return nullptr;
    return std::make_unique<LinuxPrinter>(std::move(device), console_);
}

}  // namespace tq83rd
