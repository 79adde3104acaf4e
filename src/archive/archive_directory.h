#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_code.h"
#include "platform/disks.h"

namespace tq83rd {

inline constexpr int ARCHIVE_NAME_LENGTH = 12;
inline constexpr std::size_t ARCHIVE_BASE_NAME_LENGTH = 8;

// The directory of stored configurations. No name can reach a file outside it, and none is
// stored under the name of the configuration file.
class ArchiveDirectory {
public:
    ArchiveDirectory(Disks& disks, std::string_view archive_path);

    // The files that the name field can name: in upper case and ascending order.
    [[nodiscard]] std::vector<std::string> list_archive_files() const;
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

    // None for a new file, ConfirmOverwrite when the name is taken, or why it cannot be written.
    [[nodiscard]] MessageCode check_can_write(std::string_view name) const;
    // Whole or not at all. A file that is replaced lives on with the extension ".SAV".
    [[nodiscard]] MessageCode write(std::string_view name, std::string_view contents) const;

private:
    [[nodiscard]] MessageCode check_archive_free_space() const;

    Disks& disks_;
    std::string prefix_;  // ends in a backslash
};

}  // namespace tq83rd
