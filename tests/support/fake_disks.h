#pragma once

#include <map>
#include <set>

#include "platform/disks.h"

namespace tq83rd {

// Drives in memory. C: exists, and the working directory is C:\TQ83RD.
class FakeDisks : public Disks {
public:
    FakeDisks() { add_directory(working_directory); }

    // Both create the drive and the directories above.
    void add_directory(std::string_view path);
    void add_file(std::string_view path, std::string_view contents, bool executable = false);
    // Neither file nor directory: a FIFO, a device or a socket. It cannot be read or replaced.
    void add_fifo(std::string_view path);
    // Takes every drive away.
    void clear() {
        directories_.clear();
        files_.clear();
        fifos_.clear();
    }
    [[nodiscard]] std::optional<std::string> file(std::string_view path) const;

    std::string working_directory = "C:\\TQ83RD";
    std::map<char, DriveSpace> space;  // a drive without an entry has 8 GB, half of it free
    // Asked at the start of every operation ("read", "write", "list", "mkdir", "space").
    std::function<std::optional<CriticalError>(std::string_view operation, const std::string& path)>
        fault;
    // What writing to a path comes to; nothing changes unless it is Written.
    std::function<WriteResult(const std::string& path)> write_result;
    // The directory that SETUP recorded last, in full and in upper case.
    std::optional<std::string> recorded_installation;
    bool recording_fails = false;

    void set_critical_error_handler(CriticalErrorHandler handler) override;
    std::optional<std::string> read_file(std::string_view path, std::size_t max_size) override;
    WriteResult replace_file(std::string_view path, std::string_view contents,
                             const WriteOptions& options) override;
    std::optional<std::vector<DirectoryEntry>> list_directory(std::string_view path) override;
    bool make_directory(std::string_view path) override;
    std::optional<DriveSpace> drive_space(std::string_view directory) override;
    [[nodiscard]] std::optional<std::string> current_directory() const override;
    bool record_installation(std::string_view directory) override;

private:
    struct File {
        std::string name;
        std::string contents;
        bool executable = false;
    };

    // The full path in upper case, without a backslash at its end.
    [[nodiscard]] std::string resolve(std::string_view path) const;
    bool passes(std::string_view operation, const std::string& path);

    std::set<std::string> directories_;
    std::map<std::string, File> files_;
    std::map<std::string, std::string> fifos_;  // their names, by full path
    CriticalErrorHandler handler_;
};

}  // namespace tq83rd
