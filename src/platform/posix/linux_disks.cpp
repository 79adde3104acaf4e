/*
 * Carries out file and directory requests by turning the program's paths into host locations and
 * running a small operation on each. Reads, writes, listings and space queries go through attempt,
 * which repeats the operation while the critical error handler answers Retry. An operation must
 * therefore be fit to run more than once; it reports by error code and leaves any result in a
 * variable captured from its caller. current_directory and record_installation stay outside that
 * loop and never call the handler.
 */
#include "platform/posix/linux_disks.h"

#include <algorithm>
#include <cerrno>

#include "platform/posix/host_files.h"

namespace tq83rd {
namespace {

namespace fs = std::filesystem;

// This is 1,457,664 bytes, which drive_space gives as the size of A and B however large the host
// file system is.
constexpr std::uint64_t DISKETTE_BYTES = 2847 * 512;  // the data area of a 1.44 MB diskette

// Success has the value 0 and falls to the default, as do errors such as ENOENT, so neither
// reaches the handler. The caller's fault code is used for EIO alone, to tell a failed read from a
// failed write.
std::optional<int> critical_code(std::error_code error, int fault_code) {
    switch (error.value()) {
        case EROFS:
            return CriticalError::WRITE_PROTECTED;
        case ENOMEDIUM:
        case ENODEV:
            return CriticalError::NOT_READY;
        case EIO:
            return fault_code;
        default:
            return std::nullopt;
    }
}

// A drive whose link leads nowhere has had its medium taken out.
bool medium_is_missing(const Location& location) {
    std::error_code error;
    return location.drive && !exists(location.root, error);
}

EntryKind kind_of(const fs::file_status& status) {
    if (is_regular_file(status)) return EntryKind::File;
    return is_directory(status) ? EntryKind::Directory : EntryKind::Other;
}

// By what a link leads to; a link that leads nowhere is no file.
DirectoryEntry describe(const fs::directory_entry& entry) {
    // The error is dropped on purpose: without a usable status the entry is listed as Other, so
    // one dangling link does not fail the whole listing.
    std::error_code error;
    const fs::file_status status = entry.status(error);
    return {.name = entry.path().filename(),
            .kind = kind_of(status),
            .executable = is_regular_file(status) &&
                          (status.permissions() & fs::perms::owner_exec) != fs::perms::none};
}

}  // namespace

void LinuxDisks::set_critical_error_handler(CriticalErrorHandler handler) {
    handler_ = std::move(handler);
}

std::optional<std::string> LinuxDisks::read_file(std::string_view path, std::size_t max_size) {
    std::string contents;
    const auto read = [&](const Location& file) {
        return read_host_file(file.host_path(), max_size, contents);
    };
    if (attempt(path, CriticalError::READ_FAULT, read)) return std::nullopt;
    return contents;
}

WriteResult LinuxDisks::replace_file(std::string_view path, std::string_view contents,
                                     const WriteOptions& options) {
    const auto write = [&](const Location& file) {
        std::optional<fs::path> backup_path;
        if (!options.backup_path.empty()) {
            // A backup path that cannot be located ends the operation here, before the file itself
            // is touched.
            const std::optional<Location> backup = drives_.locate(options.backup_path);
            if (!backup) return make_error_code(std::errc::no_such_file_or_directory);
            backup_path = backup->host_path();
        }
        return replace_host_file(file.host_path(), contents, options.executable, backup_path);
    };
    const std::error_code error = attempt(path, CriticalError::WRITE_FAULT, write);
    if (!error) return WriteResult::Written;
    // A spent quota counts as a full disk, since to the program both mean that no room is left.
    return error.value() == ENOSPC || error.value() == EDQUOT ? WriteResult::DiskFull
                                                              : WriteResult::Failed;
}

std::optional<std::vector<DirectoryEntry>> LinuxDisks::list_directory(std::string_view path) {
    std::vector<DirectoryEntry> entries;
    const auto list = [&](const Location& directory) {
        // A retry starts the listing over; entries kept from the attempt that broke off would
        // appear twice.
        entries.clear();
        std::error_code error;
        // On failure both the constructor and increment leave the iterator equal to the end, so
        // the loop stops and the error code carries the reason out.
        for (fs::directory_iterator entry(directory.host_path(), error), end; entry != end;
             entry.increment(error)) {
            entries.push_back(describe(*entry));
        }
        return error;
    };
    if (attempt(path, CriticalError::READ_FAULT, list)) return std::nullopt;
    return entries;
}

bool LinuxDisks::make_directory(std::string_view path) {
    return !attempt(path, CriticalError::WRITE_FAULT, [](const Location& directory) {
        std::error_code error;
        // A directory that already exists is no error for this call, so make_directory answers
        // true then too.
        create_directory(directory.host_path(), error);
        return error;
    });
}

std::optional<DriveSpace> LinuxDisks::drive_space(std::string_view directory) {
    DriveSpace result;
    const auto measure = [&](const Location& location) {
        std::error_code error;
        // With the dot the path resolves only if it is a directory, so an ordinary file gives an
        // error rather than the space around it.
        const fs::space_info host = space(location.host_path() / ".", error);
        const bool diskette =
            location.drive.has_value() && (*location.drive == 'A' || *location.drive == 'B');
        result.total_bytes = diskette ? DISKETTE_BYTES : host.capacity;
        // Free space is capped by the size shown: with 20 GB available on the host, drive A
        // reports 1,457,664 bytes free of 1,457,664.
        result.free_bytes = std::min<std::uint64_t>(host.available, result.total_bytes);
        return error;
    };
    if (attempt(directory, CriticalError::READ_FAULT, measure)) return std::nullopt;
    return result;
}

std::optional<std::string> LinuxDisks::current_directory() const {
    const Location& directory = drives_.working_directory();
    if (!directory.drive) return std::nullopt;
    std::string path{*directory.drive, ':'};
    for (const std::string& name : directory.names) path += '\\' + name;
    return directory.names.empty() ? path + '\\' : path;
}

bool LinuxDisks::record_installation(std::string_view directory) {
    const std::optional<Location> location = drives_.locate(directory);
    if (!location || !location->drive) return false;
    std::error_code error;
    // ./run starts the program there from a working directory of its own.
    const fs::path host_path = absolute(location->host_path(), error);
    return !error && !replace_host_file(drives_.machine_directory() / "last-installation",
                                        host_path.native() + '\n', false, std::nullopt);
}

std::error_code LinuxDisks::attempt(std::string_view path, int fault_code,
                                    const Operation& operation) {
    const std::optional<Location> location = drives_.locate(path);
    if (!location) return make_error_code(std::errc::no_such_file_or_directory);
    for (;;) {
        // Checked again on each round, as the medium may be back by then. The error made here is
        // ENODEV, which critical_code turns into NOT_READY, so a missing medium goes to the
        // handler instead of passing for a missing file.
        const std::error_code error = medium_is_missing(*location)
                                          ? make_error_code(std::errc::no_such_device)
                                          : operation(*location);
        const std::optional<int> code = critical_code(error, fault_code);
        // Without a handler, a critical error is returned at once like any other.
        if (!code || !handler_ ||
            handler_({*code, location->drive}) != CriticalErrorAction::Retry) {
            return error;
        }
    }
}

}  // namespace tq83rd
