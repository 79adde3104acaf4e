#pragma once

#include <system_error>

#include "platform/disks.h"
#include "platform/posix/drives.h"

namespace tq83rd {

class LinuxDisks final : public Disks {
public:
    explicit LinuxDisks(Drives drives) : drives_(std::move(drives)) {}

    void set_critical_error_handler(CriticalErrorHandler handler) override;
    [[nodiscard]] std::optional<std::string> read_file(std::string_view path,
                                                       std::size_t max_size) override;
    [[nodiscard]] WriteResult replace_file(std::string_view path, std::string_view contents,
                                           const WriteOptions& options) override;
    [[nodiscard]] std::optional<std::vector<DirectoryEntry>> list_directory(
        std::string_view path) override;
    [[nodiscard]] bool make_directory(std::string_view path) override;
    [[nodiscard]] std::optional<DriveSpace> drive_space(std::string_view directory) override;
    [[nodiscard]] std::optional<std::string> current_directory() const override;
    // In the file last-installation of the machine directory: the directory's absolute host path
    // through its drive entry and a line end, which ./run reads.
    [[nodiscard]] bool record_installation(std::string_view directory) override;

private:
    using Operation = std::function<std::error_code(const Location&)>;

    // Runs the operation until it ends without a critical error or the user gives up.
    // `fault_code` is the critical error that a failed transfer of data counts as.
    [[nodiscard]] std::error_code attempt(std::string_view path, int fault_code,
                                          const Operation& operation);

    Drives drives_;
    CriticalErrorHandler handler_;
};

}  // namespace tq83rd
