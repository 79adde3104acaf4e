/*
 * Installs the software from the diskette by a chain of steps, where a step runs only when the one
 * before it gave true. The space check and the directories come first, then the configuration
 * file, the diskette's files and at the end the record of where the installation lies. The steps
 * share the settings, which they only read, and one console for progress, questions and failures.
 * A failure message waits for a key and yields false; what earlier steps wrote to the disk stays
 * there.
 */
#include "setup/installation.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/config_file.h"
#include "common/text.h"
#include "setup/text_console.h"

namespace tq83rd {
namespace {

// Compared with whole kilobytes. The message in check_free_space repeats the figure as text, so
// the two must change together.
constexpr std::uint64_t REQUIRED_KB = 400;

// Both passwords start out equal to the one in the settings. The ports are stored as names looked
// up by index, so com_port and printer_port must lie inside their choice lists.
std::string initial_configuration(const InstallSettings& settings) {
    ProgramSettings config;
    config.archive_path = settings.on_destination(settings.archive_path);
    config.software_password = settings.password;
    config.second_password = settings.password;
    config.download_port.port = COM_PORT_CHOICES[settings.com_port];
    config.printer_port = INSTALL_PRINTER_CHOICES[settings.printer_port];
    return format_configuration(config);
}

// Every step gives false when the installation must stop, after telling the user why.
class Installation {
public:
    // Constructing console_ already clears the screen. The settings are held by reference and must
    // outlive the object.
    Installation(Ui& ui, const InstallSettings& settings)
        : ui_(ui), disks_(ui.machine.disks), settings_(settings), console_(ui.screen) {}

    bool run() {
        // The && chain fixes the order: the directories must exist before the configuration file
        // goes into one of them, and that file is settled before the copying, which leaves it
        // alone.
        if (!check_free_space() || !create_install_directories() ||
            !write_initial_configuration() || !copy_files() || !record_installation()) {
            return false;
        }
        console_.print("\nThe Pager Programming Software setup is complete.\n");
        if (kept_configuration_) {
            console_.print("The existing configuration file " + *kept_configuration_ +
                           " has been kept.\n");
        }
        console_.print("Press any key to continue.\a\a\n");
        ui_.read_key();
        return true;
    }

private:
    // Gives false so that a caller can report and stop in one return statement. The wait for a key
    // keeps the text readable before the borrowed screen is given back.
    bool stop(const std::string& text) {
        console_.print(text + "\n\nPress any key to continue.\n");
        ui_.read_key();
        return false;
    }

    bool fail(const std::string& step) { return stop("\n\aSetup failed: cannot " + step); }

    bool check_free_space() {
        const std::string root = settings_.on_destination("");
        const std::optional<DriveSpace> space = disks_.drive_space(root);
        if (!space) return fail("find the free space of " + root);
        // Rounds down: 409,600 bytes give 400 and pass, 409,599 give 399 and stop.
        const std::uint64_t free_kb = space->free_bytes / 1024;
        if (free_kb >= REQUIRED_KB) return true;
        return stop("\n\nYou only have " + std::to_string(free_kb) +
                    "K bytes available in your disk\n"
                    "This programming software needs more than 400K to install.");
    }

    // The archive directory only once the program directory has been accepted.
    bool create_install_directories() {
        return prepare_directory(settings_.program_path) &&
               prepare_directory(settings_.archive_path);
    }

    bool prepare_directory(const std::string& path) {
        // An empty path asks for no directory, so the step counts as done.
        if (path.empty()) return true;
        const std::string directory = settings_.on_destination(path);
        // The listing doubles as the test for existence: no list at all sends the path to be
        // created.
        return disks_.list_directory(directory) ? accept_existing_directory(directory)
                                                : create_directory_path(directory);
    }

    bool accept_existing_directory(const std::string& directory) {
        ui_.screen.show_cursor(true);
        console_.print("Directory " + directory + " already exists. Is it OK? [Y:N] \a");
        // A refusal goes back through prepare_directory to run and ends the installation without a
        // further message, as the user has just made the choice.
        const bool accepted = is_yes_key(ui_.read_key());
        console_.print(accepted ? "Y\n" : "\n");
        ui_.screen.show_cursor(false);
        return accepted;
    }

    bool create_directory_path(const std::string& directory) {
        // Starts behind the first backslash, so the root itself is never made. For C:\PAGER\DATA
        // the levels are C:\PAGER and then C:\PAGER\DATA; for the last one find_first_of gives
        // npos, substr takes the whole string and the loop ends.
        for (std::size_t end = directory.find('\\'); end != std::string::npos;) {
            end = directory.find_first_of("\\/", end + 1);
            const std::string level = directory.substr(0, end);
            if (disks_.list_directory(level)) continue;
            // Asked before make_directory, so that the user learns the cause and not just that it
            // failed.
            if (is_file(level))
                return fail("create directory " + level + " (a file has that name)");
            console_.print("Creating directory " + level + "\n");
            if (!disks_.make_directory(level)) return fail("create directory " + level);
        }
        return true;
    }

    // True when the name is taken by a file (or anything else that is no directory), so that no
    // directory can be made under it.
    bool is_file(const std::string& path) {
        // For C:\PAGER the separator is at 2, which gives the parent C: and the name PAGER. The
        // backslash is put back because C: alone means the current directory of that drive in DOS.
        // Both names are compared in upper case, so pager matches PAGER.
        const std::size_t separator = path.find_last_of("\\/");
        std::string parent = path.substr(0, separator);
        if (parent.ends_with(':')) parent += '\\';
        const std::string name = to_upper(path.substr(separator + 1));
        const auto entries = disks_.list_directory(parent);
        return entries && std::ranges::any_of(*entries, [&](const DirectoryEntry& entry) {
                   return entry.kind != EntryKind::Directory && to_upper(entry.name) == name;
               });
    }

    // Straight into the program directory. A workstation installed before keeps its archive path,
    // password and ports: only the programs and the help are new.
    bool write_initial_configuration() {
        const std::string directory = program_directory();
        const auto entries = disks_.list_directory(directory);
        if (!entries) return fail("read the files in " + directory);
        const auto old = std::ranges::find_if(*entries, [](const DirectoryEntry& entry) {
            return to_upper(entry.name) == CONFIG_FILE_NAME;
        });
        if (old == entries->end()) {
            return install_file(CONFIG_FILE_NAME, initial_configuration(settings_), {});
        }
        const std::string path = directory + std::string(CONFIG_FILE_NAME);
        if (old->kind != EntryKind::File) {
            return fail("write " + path + " (it is not a file)");
        }
        // One that the program cannot load would be reported as kept while the program refuses to
        // start, and sends the technician back here.
        const auto contents = disks_.read_file(path, std::string::npos);
        if (!contents) return fail("read " + path);
        if (!parse_configuration(*contents, ui_.machine.display.video_mode())) {
            return fail("read " + path + " (it is not a configuration file)");
        }
        kept_configuration_ = path;
        return true;
    }

    // With a backslash at its end.
    [[nodiscard]] std::string program_directory() const {
        std::string path = settings_.on_destination(settings_.program_path);
        if (!path.ends_with('\\')) path += '\\';
        return path;
    }

    bool install_file(std::string_view name, std::string_view contents,
                      const WriteOptions& options) {
        const std::string path = program_directory() + std::string(name);
        const WriteResult result = disks_.replace_file(path, contents, options);
        if (result == WriteResult::Written) return true;
        // Only a full disk is named as the cause; other failures get the bare message.
        return fail("write " + path + (result == WriteResult::DiskFull ? " (disk full)" : ""));
    }

    bool copy_files() {
        console_.print("\nCopying files...\n");
        const std::string source{settings_.source_drive, ':', '\\'};
        // A diskette that cannot be listed becomes an empty list, so it ends in the same failure
        // as one without files.
        std::vector files = disks_.list_directory(source).value_or(std::vector<DirectoryEntry>());
        // A configuration file left on the diskette must not replace the one written or kept.
        std::erase_if(files, [](const DirectoryEntry& entry) {
            // Directories are dropped as well, so only files in the root of the diskette are
            // copied.
            return entry.kind == EntryKind::Directory || to_upper(entry.name) == CONFIG_FILE_NAME;
        });
        if (files.empty()) return fail("read the files in " + source);
        // Sorted, so that the order does not depend on the listing. all_of then stops at the first
        // file that cannot be read or written, and those copied before it remain.
        std::ranges::sort(files, {}, &DirectoryEntry::name);
        return std::ranges::all_of(files, [&](const DirectoryEntry& file) {
            const auto contents = disks_.read_file(source + file.name, std::string::npos);
            if (!contents) return fail("read " + source + file.name);
            return install_file(file.name, *contents, {.executable = file.executable});
        });
    }

    // Last, so that an installation that stopped half way is never the one to start.
    bool record_installation() {
        const std::string directory = settings_.on_destination(settings_.program_path);
        return disks_.record_installation(directory) ||
               fail("record " + directory + " as the installation to start");
    }

    Ui& ui_;
    Disks& disks_;
    const InstallSettings& settings_;
    TextConsole console_;
    // Full path of the older configuration file that was left in place. It stays empty when a new
    // one was written, and run then prints nothing about it.
    std::optional<std::string> kept_configuration_;
};

}  // namespace

bool install_package(Ui& ui, const InstallSettings& settings) {
    return Installation(ui, settings).run();
}

}  // namespace tq83rd
