/*
 * Reads and replaces whole regular files on the host. A replacement is written in full to a
 * temporary file in the target's directory, then the backup is made if one is wanted, and only
 * then does a rename put the new file in place. An error before that rename leaves the old file as
 * it was, and the destructor of PendingFile removes the temporary one. The backup goes through the
 * same steps.
 */
#include "platform/posix/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/posix/file_descriptor.h"

namespace tq83rd {
namespace {

namespace fs = std::filesystem;

// Must be called right after the failing call. In a return statement it reads errno before the
// destructors of the locals can change it.
std::error_code last_system_error() {
    return {errno, std::generic_category()};
}

// New contents beside the file that they are to become. Removed unless committed.
class PendingFile {
public:
    explicit PendingFile(fs::path target) : target_(std::move(target)) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (!temporary_.empty()) unlink(temporary_.c_str());
    }

    [[nodiscard]] std::error_code write(std::string_view contents, mode_t mode) {
        // The same directory means the same file system, without which rename would fail.
        std::string name = target_.parent_path() / ".new-XXXXXX";
        const FileDescriptor file(mkostemp(name.data(), O_CLOEXEC));
        if (!file.is_open()) return last_system_error();
        // Set only once the file exists, so that the destructor never unlinks a name that was not
        // created here.
        temporary_ = std::move(name);
        while (!contents.empty()) {
            const ssize_t written = ::write(file.get(), contents.data(), contents.size());
            if (written < 0) return last_system_error();
            // A write may take only part of the bytes; the rest goes round again.
            contents.remove_prefix(static_cast<std::size_t>(written));
        }
        fchmod(file.get(), mode);  // a diskette's file system has no permissions to set
        // The data must reach the disk before the rename, or a crash could leave the final name on
        // an incomplete file.
        return fsync(file.get()) == 0 ? std::error_code() : last_system_error();
    }

    [[nodiscard]] std::error_code commit() {
        if (rename(temporary_.c_str(), target_.c_str()) != 0) return last_system_error();
        // The temporary name is gone now, and an empty one tells the destructor to leave things
        // alone.
        temporary_.clear();
        const FileDescriptor directory(open(target_.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
        fsync(directory.get());  // the file is in place whatever this says
        return {};
    }

private:
    fs::path target_;
    std::string temporary_;
};

mode_t without_umask(mode_t mode) {
    // umask gives the old mask only in exchange for a new one, so it is put back at once. With a
    // mask of 022, 0666 becomes 0644. This is needed because fchmod does not apply the mask
    // itself.
    const mode_t mask = umask(0);
    umask(mask);
    return mode & ~mask;
}

std::error_code copy_to_backup(const fs::path& file, const fs::path& backup, mode_t mode) {
    std::string contents;
    if (const auto error = read_host_file(file, contents.max_size(), contents)) return error;
    PendingFile copy(backup);
    if (const auto error = copy.write(contents, mode)) return error;
    return copy.commit();
}

}  // namespace

std::error_code read_host_file(const fs::path& path, std::size_t max_size, std::string& contents) {
    // Without O_NONBLOCK, a FIFO of that name would hang the program.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    // Asks about the open file rather than the path, so the check and the reads concern the same
    // file.
    if (!file.is_open() || fstat(file.get(), &status) != 0) return last_system_error();
    if (!S_ISREG(status.st_mode)) return make_error_code(std::errc::invalid_argument);
    contents.clear();
    // A longer file is cut at max_size without an error. After a failed read, contents may hold
    // the part that came before.
    while (contents.size() < max_size) {
        char buffer[16384];
        const ssize_t count =
            read(file.get(), buffer, std::min(sizeof buffer, max_size - contents.size()));
        if (count < 0) return last_system_error();
        if (count == 0) break;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    return {};
}

std::error_code replace_host_file(const fs::path& path, std::string_view contents, bool executable,
                                  const std::optional<fs::path>& backup) {
    fs::path target = path;
    mode_t mode = without_umask(0666);
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode)) return make_error_code(std::errc::invalid_argument);
        // A rename would pass over the file's write protection, and would replace a link itself.
        if (access(path.c_str(), W_OK) != 0) return last_system_error();
        std::error_code error;
        // Follows links to the real file, so that the rename replaces that and the link stays.
        target = canonical(path, error);
        if (error) return error;
        mode = old.st_mode & 0777;
    }

    PendingFile file(target);
    // An old mode of 0644 becomes 0755 under a mask of 022. Without the flag, a replaced file
    // keeps its own execute bits.
    if (const auto error = file.write(contents, executable ? mode | without_umask(0111) : mode)) {
        return error;
    }
    if (replacing && backup) {
        if (const auto error = copy_to_backup(target, *backup, mode)) return error;
    }
    return file.commit();
}

}  // namespace tq83rd
