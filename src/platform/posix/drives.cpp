/*
 * Turns DOS paths into a drive, its root and a list of names, and those into host paths. The
 * constructor works out which drive holds the working directory; locate() then starts from there
 * or from another drive's root and applies the path name by name. All of that is done on names
 * alone, and only host_path() looks up how the host spells them. A drive is there when the machine
 * directory has an entry for its letter.
 */
#include "platform/posix/drives.h"

#include <algorithm>

namespace tq83rd {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SEPARATORS = "\\/";

// Folds only the ASCII letters; other bytes must match exactly.
char upper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                : character;
}

bool is_forbidden(char character) {
    return static_cast<unsigned char>(character) < ' ' || character == ':' || character == '*' ||
           character == '?';
}

// A link counts even when it leads nowhere.
bool has_entry(const fs::path& path) {
    std::error_code error;
    return exists(symlink_status(path, error));
}

// The exact spelling wins; among others the choice must not depend on the order of listing.
fs::path find_entry(const fs::path& directory, const std::string& name) {
    // For "ARC", a directory that holds "Arc" and "aRC" gives "Arc", the lesser in byte order.
    if (has_entry(directory / name)) return directory / name;
    std::optional<std::string> found;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename();
        if (std::ranges::equal(candidate, name, {}, upper, upper) &&
            (!found || candidate < *found)) {
            found = candidate;
        }
    }
    return directory / found.value_or(name);
}

// The names that lead from the root down to the directory; nothing when it lies elsewhere.
std::optional<std::vector<std::string>> names_below(const fs::path& root,
                                                    const fs::path& directory) {
    // Compares whole path components, so /m/c is not taken for the root of /m/cd. Root /m/c and
    // directory /m/c/TQ/ARC leave TQ and ARC. An empty root, which a failed canonical() gives,
    // would otherwise match every directory.
    const auto [in_root, in_directory] = std::ranges::mismatch(root, directory);
    if (root.empty() || in_root != root.end()) return std::nullopt;
    return std::vector<std::string>(in_directory, directory.end());
}

}  // namespace

fs::path Location::host_path() const {
    fs::path path = root;
    // Each name is sought in the directory found so far, so a parent spelt differently on the host
    // still leads on to its children.
    for (const std::string& name : names) path = find_entry(path, name);
    return path;
}

Drives::Drives(fs::path machine_directory, const fs::path& working_directory)
    : machine_directory_(std::move(machine_directory)),
      working_directory_{.root = working_directory} {
    std::error_code error;
    const fs::path directory = canonical(working_directory, error);
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        const std::optional<Location> root = root_of(drive);
        if (!root) continue;
        // Both sides are canonical, so a drive that is a link is recognised by where it leads.
        const auto names = names_below(canonical(root->root, error), directory);
        // Where one drive lies inside another, the inner one is meant.
        if (names &&
            (!working_directory_.drive || names->size() < working_directory_.names.size())) {
            working_directory_ = {drive, root->root, *names};
        }
    }
}

std::optional<Location> Drives::locate(std::string_view path) const {
    std::optional<Location> location = working_directory_;
    if (path.size() >= 2 && path[1] == ':') {
        // "C:ARC" is relative to the working directory when that lies on C, and otherwise starts
        // at the root of C.
        if (upper(path[0]) != working_directory_.drive) location = root_of(upper(path[0]));
        path.remove_prefix(2);
    }
    if (!location || std::ranges::any_of(path, is_forbidden)) return std::nullopt;
    if (path.find_first_of(SEPARATORS) == 0) {
        if (!location->drive) return std::nullopt;
        location->names.clear();
    }
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(SEPARATORS));
        // The last name has no separator behind it, hence the limit.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            // At the root ".." stays there, so no path climbs out of its drive.
            if (!location->names.empty()) location->names.pop_back();
        } else if (!name.empty() && name != ".") {
            location->names.emplace_back(name);
        }
    }
    return location;
}

std::optional<Location> Drives::root_of(char drive) const {
    if (drive < 'A' || drive > 'Z') return std::nullopt;
    const fs::path root = find_entry(machine_directory_, std::string(1, drive));
    if (!has_entry(root)) return std::nullopt;
    return Location{.drive = drive, .root = root};
}

}  // namespace tq83rd
