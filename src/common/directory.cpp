#include "common/directory.h"

namespace tq83rd {

bool check_directory_exists(Disks& disks, std::string_view path) {
    const auto entries = disks.list_directory(path);
    if (!entries) return false;
    if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
    const bool is_root = path == "\\" || path == "/";
    return !is_root || !entries->empty();
}

}  // namespace tq83rd
