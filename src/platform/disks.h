#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq83rd {

// A hardware fault that the user may be able to put right, by its DOS critical-error code.
struct CriticalError {
    static constexpr int WRITE_PROTECTED = 0;
    static constexpr int NOT_READY = 2;
    static constexpr int WRITE_FAULT = 10;
    static constexpr int READ_FAULT = 11;

    int code = 0;
    std::optional<char> drive;  // 'A' to 'Z'; none when the device is not a disk
};

enum class CriticalErrorAction { Abort, Retry, Ignore };
using CriticalErrorHandler = std::function<CriticalErrorAction(const CriticalError&)>;

enum class WriteResult { Written, DiskFull, Failed };

struct WriteOptions {
    std::string backup_path;  // when given, a file that is replaced lives on under this name
    bool executable = false;
};

// A DOS directory holds files and directories. Other is whatever else the host keeps there, a FIFO,
// a device, a socket or a link that leads nowhere, none of which is read as a file.
enum class EntryKind { File, Directory, Other };

struct DirectoryEntry {
    std::string name;  // as the host spells it
    EntryKind kind = EntryKind::File;
    bool executable = false;
};

struct DriveSpace {
    std::uint64_t total_bytes = 0;
    std::uint64_t free_bytes = 0;
};

// Files by DOS path: "C:\TQ83RD\ARC", or relative to the working directory. Case does not matter.
// An operation that meets a critical error asks the handler and starts again on Retry; after
// Abort or Ignore it has failed, so that no incomplete file ever passes for a good one.
class Disks {
public:
    virtual ~Disks() = default;

    // Without a handler every critical error is aborted.
    virtual void set_critical_error_handler(CriticalErrorHandler handler) = 0;

    // The file's bytes, cut to max_size.
    [[nodiscard]] virtual std::optional<std::string> read_file(std::string_view path,
                                                               std::size_t max_size) = 0;
    // Creates or replaces the file, whole or not at all.
    [[nodiscard]] virtual WriteResult replace_file(std::string_view path, std::string_view contents,
                                                   const WriteOptions& options) = 0;
    // In no particular order, without "." and ".."; nothing when the path names no directory.
    [[nodiscard]] virtual std::optional<std::vector<DirectoryEntry>> list_directory(
        std::string_view path) = 0;
    // Creates one level. True also when the directory is already there.
    [[nodiscard]] virtual bool make_directory(std::string_view path) = 0;
    // Of the drive that holds the directory; nothing when there is no such directory.
    [[nodiscard]] virtual std::optional<DriveSpace> drive_space(std::string_view directory) = 0;
    // Such as "A:\" or "C:\TQ83RD"; nothing when the working directory lies on no drive.
    [[nodiscard]] virtual std::optional<std::string> current_directory() const = 0;
    // Tells the workstation that SETUP completed an installation in the directory, which is then
    // the one to start. Kept beside the drives, under a name longer than any file the programs
    // write can have, so that the program cannot change it.
    [[nodiscard]] virtual bool record_installation(std::string_view directory) = 0;
};

}  // namespace tq83rd
