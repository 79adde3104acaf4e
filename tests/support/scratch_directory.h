/*
 * Gives a test a uniquely named directory on the real disk, with helpers to fill and read it, and
 * deletes it with all its contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tq83rd {

// A real directory that lasts as long as a test.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string name = std::filesystem::temp_directory_path() / "tq83rd-XXXXXX";
        // mkdtemp replaces the six X characters in place, so the name is final only after the
        // call.
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
        path_ = name;
    }
    // A copy would delete the same directory a second time, perhaps while the other is still in
    // use.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        std::error_code error;
        // The overload with an error code reports failure without throwing, which would end the
        // program if it left a destructor.
        remove_all(path_, error);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const {
        return path_ / name;
    }

    void write(std::string_view name, std::string_view contents) const {
        // Parents are created first because ofstream makes no directories.
        create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }

    // Empty when there is no such file.
    [[nodiscard]] std::string read(std::string_view name) const {
        std::ostringstream contents;
        contents << std::ifstream(path_ / name, std::ios::binary).rdbuf();
        return contents.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace tq83rd
