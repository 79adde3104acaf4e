/*
 * Keeps directories, files and FIFOs in memory under one kind of key: the full path in upper case
 * that resolve() builds. The operations of the Disks interface that reach a drive first pass
 * through the fault hook and the critical error handler, and only then look at or change the
 * stored entries. The helpers that set up a test skip those hooks and create missing parents
 * themselves.
 */
#include "support/fake_disks.h"

#include <algorithm>

#include "common/text.h"

namespace tq83rd {
namespace {

// A bare drive such as "C:" has no backslash, so rfind gives npos and the drive comes back as its
// own parent. add_directory() and ".." at the root rely on that.
std::string parent_of(const std::string& path) {
    return path.substr(0, path.rfind('\\'));
}

std::string name_of(std::string_view path) {
    return std::string(path.substr(path.find_last_of("\\/:") + 1));
}

}  // namespace

// Starts from the working directory and applies the path step by step. From C:\TQ83RD, "..\a/b"
// gives C:\A\B, "\x" gives C:\X, and "D:x" gives D:\X because another drive starts at its root.
// Empty steps and "." vanish, so doubled or trailing separators do no harm.
std::string FakeDisks::resolve(std::string_view path) const {
    std::string full = to_upper(working_directory);
    if (full.ends_with('\\')) full.pop_back();
    if (path.size() >= 2 && path[1] == ':') {
        const std::string drive = to_upper(path.substr(0, 2));
        if (!full.starts_with(drive)) full = drive;
        path.remove_prefix(2);
    }
    if (path.starts_with('\\') || path.starts_with('/')) full.resize(2);
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find_first_of("\\/"));
        // The last step has no separator behind it; std::min stops the removal at the end of the
        // path.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            full = parent_of(full);
        } else if (!step.empty() && step != ".") {
            full += '\\' + to_upper(step);
        }
    }
    return full;
}

// Asks the fault hook again after each Retry, so a fault that is to be retried must clear itself
// at some point or the loop goes on. Without a handler the first error fails the operation.
bool FakeDisks::passes(std::string_view operation, const std::string& path) {
    while (const auto error = fault ? fault(operation, path) : std::nullopt) {
        if (!handler_ || handler_(*error) != CriticalErrorAction::Retry) return false;
    }
    return true;
}

void FakeDisks::add_directory(std::string_view path) {
    // Climbs until a directory is already known. A new drive ends the climb too, since its second
    // insertion fails.
    std::string directory = resolve(path);
    while (directories_.insert(directory).second) directory = parent_of(directory);
}

void FakeDisks::add_file(std::string_view path, std::string_view contents, bool executable) {
    // The backslash matters for files in the root: "C:" alone would resolve to the working
    // directory, "C:\" to the root.
    add_directory(parent_of(resolve(path)) + '\\');
    files_[resolve(path)] = {name_of(path), std::string(contents), executable};
}

void FakeDisks::add_fifo(std::string_view path) {
    add_directory(parent_of(resolve(path)) + '\\');
    fifos_[resolve(path)] = name_of(path);
}

std::optional<std::string> FakeDisks::file(std::string_view path) const {
    const auto found = files_.find(resolve(path));
    if (found == files_.end()) return std::nullopt;
    return found->second.contents;
}

void FakeDisks::set_critical_error_handler(CriticalErrorHandler handler) {
    handler_ = std::move(handler);
}

std::optional<std::string> FakeDisks::read_file(std::string_view path, std::size_t max_size) {
    if (!passes("read", resolve(path))) return std::nullopt;
    auto contents = file(path);
    // A longer file is cut to the limit, not refused.
    if (contents && contents->size() > max_size) contents->resize(max_size);
    return contents;
}

WriteResult FakeDisks::replace_file(std::string_view path, std::string_view contents,
                                    const WriteOptions& options) {
    const std::string full = resolve(path);
    if (!passes("write", full) || !directories_.contains(parent_of(full)) ||
        directories_.contains(full) || fifos_.contains(full)) {
        return WriteResult::Failed;
    }
    // Asked only once the path has proved writable; any result but Written returns before the
    // backup is made.
    const WriteResult result = write_result ? write_result(full) : WriteResult::Written;
    if (result != WriteResult::Written) return result;
    if (const auto old = file(path); old && !options.backup_path.empty()) {
        add_file(options.backup_path, *old);
    }
    add_file(path, contents, options.executable);
    return result;
}

std::optional<std::vector<DirectoryEntry>> FakeDisks::list_directory(std::string_view path) {
    const std::string full = resolve(path);
    if (!passes("list", full) || !directories_.contains(full)) return std::nullopt;
    std::vector<DirectoryEntry> entries;
    for (const std::string& directory : directories_) {
        // A drive is its own parent and would otherwise list itself.
        if (directory != full && parent_of(directory) == full) {
            entries.push_back({.name = name_of(directory), .kind = EntryKind::Directory});
        }
    }
    for (const auto& [file_path, stored] : files_) {
        if (parent_of(file_path) == full) {
            entries.push_back({.name = stored.name, .executable = stored.executable});
        }
    }
    for (const auto& [fifo_path, name] : fifos_) {
        if (parent_of(fifo_path) == full) entries.push_back({name, EntryKind::Other});
    }
    std::ranges::reverse(entries);  // callers must not count on an order
    return entries;
}

bool FakeDisks::make_directory(std::string_view path) {
    const std::string full = resolve(path);
    if (!passes("mkdir", full) || !directories_.contains(parent_of(full)) ||
        files_.contains(full)) {
        return false;
    }
    // Making a directory that exists already succeeds and changes nothing.
    directories_.insert(full);
    return true;
}

std::optional<DriveSpace> FakeDisks::drive_space(std::string_view directory) {
    const std::string full = resolve(directory);
    if (!passes("space", full) || !directories_.contains(full)) return std::nullopt;
    // Keys of the map must be upper-case letters, as resolve() yields them.
    const auto found = space.find(full.front());
    return found != space.end() ? found->second : DriveSpace{8ULL << 30, 4ULL << 30};
}

std::optional<std::string> FakeDisks::current_directory() const {
    return working_directory;
}

bool FakeDisks::record_installation(std::string_view directory) {
    if (recording_fails) return false;
    recorded_installation = resolve(directory);
    return true;
}

}  // namespace tq83rd
