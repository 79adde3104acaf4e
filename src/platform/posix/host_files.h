#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Files by their host path. Each function gives the error that stopped it, or none.
namespace tq83rd {

// Reads at most max_size bytes of an ordinary file.
[[nodiscard]] std::error_code read_host_file(const std::filesystem::path& path,
                                             std::size_t max_size, std::string& contents);

// Creates or replaces an ordinary file, whole or not at all. A file that is replaced keeps its
// permissions, and its old contents go to the backup if one is named.
[[nodiscard]] std::error_code replace_host_file(const std::filesystem::path& path,
                                                std::string_view contents, bool executable,
                                                const std::optional<std::filesystem::path>& backup);

}  // namespace tq83rd
