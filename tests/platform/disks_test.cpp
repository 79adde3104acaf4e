/*
 * Checks how LinuxDisks maps DOS paths, drives and errors onto a host directory tree. A scratch
 * directory plays the machine: its entries with one-letter names are the drives, and whatever lies
 * beside them is outside DOS's reach. Each test picks a current directory with disks_in(), works
 * through DOS paths, and then looks at the host files directly to see what really happened.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <csignal>
#include <map>

#include "platform/posix/file_descriptor.h"
#include "platform/posix/linux_disks.h"
#include "support/scratch_directory.h"

namespace tq83rd {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::Optional;

// The name top exists both in the root of C and outside it, with different text, so the text read
// shows which one a path reached.
class LinuxDisksTest : public testing::Test {
protected:
    LinuxDisksTest() {
        machine.write("c/Pager/Arc/one.cfg", "first");
        machine.write("c/top", "root of C");
        machine.write("top", "outside");
    }

    // The directory is a host path below machine, which need not lie on a drive.
    LinuxDisks disks_in(std::string_view directory) {
        return LinuxDisks(Drives(machine.path(), machine / directory));
    }

    ScratchDirectory machine;
};

TEST_F(LinuxDisksTest, FindsDosPathsWhateverTheirCaseAndNeverAboveTheRoot) {
    LinuxDisks disks = disks_in("c/Pager");
    EXPECT_EQ(disks.current_directory(), "C:\\Pager");
    for (const char* path : {"C:\\PAGER\\ARC\\ONE.CFG", "arc\\One.Cfg", "c:arc/one.cfg",
                             "\\pager\\.\\\\arc\\one.cfg"}) {
        EXPECT_EQ(disks.read_file(path, 100), "first") << path;
    }
    // From C:\Pager the first step up reaches the root of C and the second stays there, so this
    // finds c/top and not the file outside.
    EXPECT_EQ(disks.read_file("..\\..\\top", 100), "root of C");
    // The second argument limits the length: 4 leaves "root" of "root of C".
    EXPECT_EQ(disks.read_file("C:/../top", 4), "root");
    // In turn: a drive without an entry, a character that is no drive letter, a directory, a
    // wildcard and a missing file.
    for (const char* path : {"D:\\top", ".:\\top", "ARC", "ARC\\*.CFG", "ARC\\TWO.CFG"}) {
        EXPECT_EQ(disks.read_file(path, 100), std::nullopt) << path;
    }
}

TEST_F(LinuxDisksTest, WorksInADirectoryThatLiesOnNoDrive) {
    // A name of two letters is not a drive, so cd has no DOS path, though files in it can still be
    // opened by relative names.
    machine.write("cd/tq83rd.fil", "settings");
    LinuxDisks disks = disks_in("cd");
    EXPECT_EQ(disks.current_directory(), std::nullopt);
    EXPECT_EQ(disks.read_file("TQ83RD.FIL", 100), "settings");
    // The file top does exist one level up on the host, but a path may not climb out of the
    // starting directory.
    EXPECT_EQ(disks.read_file("..\\top", 100), std::nullopt);
    EXPECT_EQ(disks.read_file("C:top", 100), "root of C");
}

TEST_F(LinuxDisksTest, ReplacingKeepsSpellingAndPermissionsAndMakesTheBackup) {
    LinuxDisks disks = disks_in("c/Pager/Arc");
    // Differs from the mode a new file usually gets, so a replacement that lost the old
    // permissions would show.
    permissions(machine / "c/Pager/Arc/one.cfg", fs::perms(0640));
    EXPECT_EQ(disks.replace_file("ONE.CFG", "second", {.backup_path = "ONE.BAK"}),
              WriteResult::Written);
    // The existing file keeps its lower-case name although the call used capitals; the new backup
    // takes the spelling it was given.
    EXPECT_EQ(machine.read("c/Pager/Arc/one.cfg"), "second");
    EXPECT_EQ(machine.read("c/Pager/Arc/ONE.BAK"), "first");
    EXPECT_EQ(status(machine / "c/Pager/Arc/one.cfg").permissions(), fs::perms(0640));

    ASSERT_TRUE(disks.make_directory("\\NEW"));
    EXPECT_EQ(disks.replace_file("\\NEW\\RUN.EXE", "code", {.executable = true}),
              WriteResult::Written);
    EXPECT_THAT(disks.list_directory("C:\\new"),
                Optional(ElementsAre(Field(&DirectoryEntry::executable, true))));
    // The file top already holds this name in another case, so no directory can be made, and a
    // file cannot be listed.
    EXPECT_FALSE(disks.make_directory("\\TOP"));
    EXPECT_FALSE(disks.list_directory("\\TOP"));
}

TEST_F(LinuxDisksTest, TellsFilesFromDirectoriesAndFromEverythingElse) {
    const fs::path arc = machine / "c/Pager/Arc";
    // A link counts as what it points to, so the links below come out as File, Directory or, for a
    // device or a missing target, Other.
    create_symlink("one.cfg", arc / "link.cfg");
    create_directory(arc / "sub");
    create_directory_symlink("sub", arc / "sublink");
    ASSERT_EQ(mkfifo((arc / "fifo").c_str(), 0600), 0);
    create_symlink("/dev/null", arc / "device");
    create_symlink("nowhere", arc / "dangling");
    const std::string socket_path = arc / "socket";
    sockaddr_un address{.sun_family = AF_UNIX};
    // The strict comparison leaves room for the terminating zero, which the zeroed address already
    // holds.
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::ranges::copy(socket_path, address.sun_path);
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    // Binding is what creates the socket's entry in the directory.
    ASSERT_EQ(bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const auto entries = disks_in("c").list_directory("PAGER\\ARC");
    ASSERT_TRUE(entries);
    std::map<std::string, EntryKind> kinds;
    for (const DirectoryEntry& entry : *entries) kinds[entry.name] = entry.kind;
    const std::map<std::string, EntryKind> expected{
        {"one.cfg", EntryKind::File},   {"link.cfg", EntryKind::File},
        {"sub", EntryKind::Directory},  {"sublink", EntryKind::Directory},
        {"fifo", EntryKind::Other},     {"device", EntryKind::Other},
        {"dangling", EntryKind::Other}, {"socket", EntryKind::Other},
    };
    EXPECT_EQ(kinds, expected);
}

TEST_F(LinuxDisksTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    LinuxDisks disks = disks_in("c/Pager/Arc");
    rlimit earlier{};
    getrlimit(RLIMIT_FSIZE, &earlier);
    // Only the soft limit drops, to 10 bytes, so it can be raised again. Writing 20 bytes then
    // fails after the first 10, while a backup of the 5 bytes of "first" would still fit.
    const rlimit small{10, earlier.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which by default would end the test process; ignored, it
    // leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const WriteResult result =
        disks.replace_file("ONE.CFG", std::string(20, 'x'), {.backup_path = "ONE.BAK"});
    // Restored before the checks, so that the limit cannot cut short a report the test program
    // writes.
    setrlimit(RLIMIT_FSIZE, &earlier);

    EXPECT_EQ(result, WriteResult::Failed);
    EXPECT_EQ(machine.read("c/Pager/Arc/one.cfg"), "first");
    // A count of one shows that neither a backup nor a partly written file was left behind.
    EXPECT_EQ(disks.list_directory(".").value().size(), 1U);
}

TEST_F(LinuxDisksTest, AMissingDisketteIsACriticalErrorUntilItIsPutIn) {
    // The link points at a directory that does not exist yet, which stands for a drive without a
    // diskette.
    create_directory_symlink(machine / "diskette", machine / "a");
    LinuxDisks disks = disks_in("c");
    int questions = 0;
    disks.set_critical_error_handler([&](const CriticalError& error) {
        EXPECT_EQ(error.code, 2);
        EXPECT_EQ(error.drive, 'A');
        // Question 1 comes from replace_file and is ignored, so that call fails. Questions 2 and 3
        // come from drive_space: the first retry still finds nothing, and the directory made at
        // question 3 lets the next one succeed. The later calls must ask nothing.
        if (++questions == 3) create_directory(machine / "diskette");
        return questions == 1 ? CriticalErrorAction::Ignore : CriticalErrorAction::Retry;
    });

    EXPECT_EQ(disks.replace_file("A:\\ONE", "text", {}), WriteResult::Failed);
    EXPECT_THAT(disks.drive_space("A:\\"), Optional(Field(&DriveSpace::total_bytes, 1457664)));
    EXPECT_FALSE(disks.drive_space("B:\\"));
    EXPECT_FALSE(disks.drive_space("C:\\TOP"));
    EXPECT_EQ(questions, 3);
}

// ./run reads the record, and finds the installation the way the host spells its names.
TEST_F(LinuxDisksTest, RecordsAnInstallationBesideTheDrivesThroughItsDriveEntry) {
    machine.write("elsewhere/Tq83rd/TQ83RD.FIL", "settings");
    create_directory_symlink(machine / "elsewhere", machine / "d");
    LinuxDisks disks = disks_in("c");
    ASSERT_TRUE(disks.record_installation("D:\\TQ83RD\\"));
    // The record keeps the path through the entry d instead of the link's target, takes the
    // spelling Tq83rd from the disk, and drops the final backslash.
    EXPECT_EQ(machine.read("last-installation"), (machine / "d/Tq83rd").string() + "\n");
    ASSERT_TRUE(disks.record_installation("c:\\pager"));
    EXPECT_EQ(machine.read("last-installation"), (machine / "c/Pager").string() + "\n");
    // Without an entry for E the call fails, and the previous record must survive.
    EXPECT_FALSE(disks.record_installation("E:\\TQ83RD"));
    EXPECT_EQ(machine.read("last-installation"), (machine / "c/Pager").string() + "\n");
}

}  // namespace
}  // namespace tq83rd
