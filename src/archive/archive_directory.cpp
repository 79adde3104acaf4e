#include "archive/archive_directory.h"

#include <algorithm>
#include <set>

#include "archive/archive_format.h"
#include "common/config_file.h"
#include "common/text.h"

namespace tq83rd {
namespace {

constexpr std::uint64_t ROOM_FOR_ONE_FILE = 3900;
constexpr std::string_view BACKUP_EXTENSION = ".SAV";

// The default name is whatever serial number the pager sent, so no name is trusted. A name with
// nothing before its period names no file of the archive: on the host it is a hidden file, such
// as the one a save cut short by a crash leaves behind.
bool is_plain_name(std::string_view name) {
    return !name.empty() && !name.starts_with('.') &&
           name.find_first_of("\\/:*?") == std::string_view::npos &&
           std::ranges::all_of(name, is_printable);
}

// In any directory a file of that name may be an installation's settings: stored over, that
// installation would next start from a pager's configuration, asking for a password nobody set.
bool is_storable_name(std::string_view name) {
    return is_plain_name(name) && to_upper(name) != CONFIG_FILE_NAME;
}

bool is_base_name_too_long(std::string_view name) {
    return std::min(name.find('.'), name.size()) > ARCHIVE_BASE_NAME_LENGTH;
}

std::string backup_name(std::string_view name) {
    return std::string(name.substr(0, name.rfind('.'))).append(BACKUP_EXTENSION);
}

}  // namespace

ArchiveDirectory::ArchiveDirectory(Disks& disks, std::string_view archive_path)
    : disks_(disks), prefix_(trim_trailing_spaces(archive_path)) {
    if (!prefix_.ends_with('\\')) prefix_ += '\\';
}

std::vector<std::string> ArchiveDirectory::list_archive_files() const {
    const auto entries = disks_.list_directory(prefix_);
    if (!entries) return {};
    std::set<std::string> names;
    for (const DirectoryEntry& entry : *entries) {
        if (entry.kind == EntryKind::File && entry.name.size() <= ARCHIVE_NAME_LENGTH &&
            is_plain_name(entry.name)) {
            names.insert(to_upper(entry.name));
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> ArchiveDirectory::read(std::string_view name) const {
    if (!is_plain_name(name)) return std::nullopt;
    // One byte more than is allowed, so that a file that was cut is recognised as too large.
    return disks_.read_file(prefix_ + std::string(name), MAX_ARCHIVE_SIZE + 1);
}

MessageCode ArchiveDirectory::check_can_write(std::string_view name) const {
    if (const MessageCode code = check_archive_free_space(); code != MessageCode::None) return code;
    if (!is_storable_name(name)) return MessageCode::FileOpenError;
    if (is_base_name_too_long(name)) return MessageCode::FileNameTooLong;

    // Without a listing, a file could be replaced unasked.
    const auto entries = disks_.list_directory(prefix_);
    if (!entries) return MessageCode::FileOpenError;
    const bool taken = std::ranges::any_of(*entries, [&](const DirectoryEntry& entry) {
        return to_upper(entry.name) == to_upper(name);
    });
    return taken ? MessageCode::ConfirmOverwrite : MessageCode::None;
}

MessageCode ArchiveDirectory::write(std::string_view name, std::string_view contents) const {
    if (!is_storable_name(name)) return MessageCode::FileOpenError;
    WriteOptions options;
    // A backup cannot be its own backup.
    if (!to_upper(name).ends_with(BACKUP_EXTENSION)) {
        options.backup_path = prefix_ + backup_name(name);
    }
    const WriteResult result = disks_.replace_file(prefix_ + std::string(name), contents, options);
    if (result == WriteResult::Written) return MessageCode::None;
    return result == WriteResult::DiskFull ? MessageCode::DiskFull : MessageCode::FileOpenError;
}

MessageCode ArchiveDirectory::check_archive_free_space() const {
    // The drive is asked first, to tell a missing drive from a missing directory.
    const bool names_drive = prefix_.find(':') == 1;
    if (names_drive && !disks_.drive_space(prefix_.substr(0, 2) + '\\')) {
        return MessageCode::DosServiceError;
    }
    const auto space = disks_.drive_space(prefix_);
    if (!space) return MessageCode::FileOpenError;
    return space->free_bytes > ROOM_FOR_ONE_FILE ? MessageCode::None : MessageCode::DiskFull;
}

}  // namespace tq83rd
