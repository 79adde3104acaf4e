#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq83rd {

// A file or directory, which need not exist.
struct Location {
    std::optional<char> drive;   // none in a working directory that lies on no drive
    std::filesystem::path root;  // of the drive; without one, the working directory
    std::vector<std::string> names;

    // Takes each name as the host spells it, and as it was given where the host has none.
    [[nodiscard]] std::filesystem::path host_path() const;
};

// Finds DOS paths on the drives "a" to "z" of the machine directory.
class Drives {
public:
    Drives(std::filesystem::path machine_directory, const std::filesystem::path& working_directory);

    // Nothing for a drive that is not there, or a name that no DOS file can have.
    [[nodiscard]] std::optional<Location> locate(std::string_view path) const;
    [[nodiscard]] const Location& working_directory() const { return working_directory_; }
    [[nodiscard]] const std::filesystem::path& machine_directory() const {
        return machine_directory_;
    }

private:
    [[nodiscard]] std::optional<Location> root_of(char drive) const;

    std::filesystem::path machine_directory_;
    Location working_directory_;
};

}  // namespace tq83rd
