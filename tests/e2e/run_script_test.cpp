#include <gmock/gmock.h>

#include "e2e/workstation.h"

namespace tq83rd {
namespace {

using testing::StartsWith;

// Texts to wait for, each with the keys to press once it is shown.
using Steps = std::vector<std::pair<std::string, std::string>>;

[[nodiscard]] testing::AssertionResult follows(const Terminal& terminal, const Steps& steps) {
    for (const auto& [text, keys] : steps) {
        if (auto shown = terminal.shows(text); !shown) return shown << "\nwaiting for " << text;
        terminal.press(keys);
    }
    return testing::AssertionSuccess();
}

// SETUP from its title: the keys typed on the form before F10, the key for the disk prompt, and
// what follows.
[[nodiscard]] Steps setup_steps(const std::string& form, const std::string& disk_prompt,
                                const Steps& then) {
    Steps steps = {{"Press Any Key To Continue", "Space"},
                   {"Press the ENTER key", "Enter"},
                   {"F10 - Done", form + " F10"},
                   {"disk is in source drive A:", disk_prompt}};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// From the main menu; one screen at a time, since two Esc at once are one key with Alt.
const Steps LEAVE = {{"Main;", "F10"}, {"Press F10 to EXIT", "F10"}};

// ./run as the user starts it, on the programs of this build. `limits` are shell commands run
// before it.
class RunScript : public testing::Test, protected Workstation {
protected:
    [[nodiscard]] Terminal start_run(const std::string& build = BUILD_DIR,
                                     const std::string& limits = "", int columns = 80) const {
        const std::string run = shell_quoted(SOURCE_DIR "/run");
        return {machine.path(),
                SOURCE_DIR,
                limits.empty() ? run : "sh -c " + shell_quoted(limits + "; exec " + run),
                {.environment = "TQ83RD_BUILD=" + shell_quoted(build), .columns = columns}};
    }

    // SETUP run by hand from the diskette; its exit code.
    [[nodiscard]] std::optional<int> setup_by_hand(const std::string& form,
                                                   const std::string& disk_prompt,
                                                   const Steps& then) const {
        const Terminal setup = start_setup();
        EXPECT_TRUE(follows(setup, setup_steps(form, disk_prompt, then)));
        return setup.exit_code();
    }

    // Text that the program stores, as a configuration, under whatever name it is given.
    const std::string stored = "Spare for van 7\r\nWORKSHOP\r\n";

    [[nodiscard]] std::string listing(std::string_view directory) const {
        return shell_output("ls -A " + shell_quoted((machine / directory).string()));
    }

    // Every entry below the directory with its type, mode and size, and each file's checksum.
    [[nodiscard]] std::string tree(std::string_view directory) const {
        return shell_output("cd " + shell_quoted((machine / directory).string()) +
                            " && find . -printf '%y %m %s %p\\n' | sort &&"
                            " find . -type f -exec cksum {} + | sort");
    }

    // Starts ./run, looks at the archive path of the installation it started, and leaves. The
    // installation asks for the password when it is given one.
    [[nodiscard]] testing::AssertionResult starts_with_archive(
        const std::string& path, const std::string& password = "") const {
        const Terminal terminal = start_run();
        if (!password.empty()) {
            if (auto asked = follows(terminal, {{"Password", password + " Enter"}}); !asked) {
                return asked;
            }
        }
        if (auto main_menu = reaches_main_menu(terminal); !main_menu) return main_menu;
        terminal.press("F9 F3");
        Steps steps = {{"Arch Path       " + path + " ", "Escape"}, {"Main:Setup;", "Escape"}};
        steps.insert(steps.end(), LEAVE.begin(), LEAVE.end());
        if (auto left = follows(terminal, steps); !left) return left;
        if (terminal.exit_code() != 0) return testing::AssertionFailure() << "./run failed";
        return testing::AssertionSuccess();
    }
};

// The archive is the program directory, where a configuration stored as TQ83RD.FIL would be read
// as the workstation's settings at the next start, with a password nobody set.
TEST_F(RunScript, AConfigurationIsNotStoredAsTheConfigurationFileAndTheNextStartKeepsTheSettings) {
    std::string configuration;
    {
        const Terminal first = start_run();
        for (const auto& [screen, keys] : {std::pair{"Press Any Key To Continue", "Space"},
                                           {"Press the ENTER key", "Enter"},
                                           {"Archive Files Path", "End"}}) {
            ASSERT_TRUE(first.shows(screen));
            first.press(keys);
        }
        first.type("van 7");
        ASSERT_TRUE(first.shows("Password  ....."));
        for (const auto& [keys, screen] : {std::pair{"F10", "disk is in source drive A:"},
                                           {"Enter", "setup is complete"},
                                           {"Enter", "Password;"}}) {
            first.press(keys);
            ASSERT_TRUE(first.shows(screen));
        }
        first.type("van 7\r");
        ASSERT_TRUE(reaches_main_menu(first));

        first.press("F9 F3");
        ASSERT_TRUE(first.shows("Arch Path       C:\\TQ83RD\\ARC "));
        first.type("C:\\TQ83RD");
        first.press("DC DC DC DC Tab");
        ASSERT_TRUE(first.shows("ALT-P to change SW password."));
        first.press("F8");
        ASSERT_TRUE(first.shows("SAVE Will Replace Current Configuration"));
        first.press("F8");
        ASSERT_TRUE(first.stops_showing("SAVE Will Replace Current Configuration"));
        configuration = machine.read("c/TQ83RD/TQ83RD.FIL");
        ASSERT_THAT(configuration, StartsWith("C:\\TQ83RD\r\n"));
        for (const auto& [key, screen] : {std::pair{"Escape", "Main:Setup;"},
                                          {"Escape", "Main;"},
                                          {"F8", "Main:RetrieveCP"},
                                          {"F8", "Main:Misc Info;"},
                                          {"-N 11 PgDn", "SAVE Menu"},
                                          {"F4", "Main:SaveToCP"}}) {
            first.press(key);
            ASSERT_TRUE(first.shows(screen));
        }
        first.type("TQ83RD.FIL");
        first.press("F8");
        ASSERT_TRUE(first.shows("ERROR : File not found/open error"));
        first.press("F2");
        ASSERT_TRUE(first.shows("Enter file name please."));
        EXPECT_EQ(listing("c/TQ83RD"), "ARC\nSETUP.EXE\nTQ83RD.EXE\nTQ83RD.FIL\nTQ83RD.HLP\n");
        EXPECT_EQ(machine.read("c/TQ83RD/TQ83RD.FIL"), configuration);

        first.press("-N 12 DC");
        first.type("VAN7.CFG\rSpare for van 7\rKeep it in the box");
        first.press("F8");
        ASSERT_TRUE(first.shows("Pager information was saved successfully."));
        first.press("Space F10");
        ASSERT_TRUE(first.shows("Main;"));
        first.press("F10");
        ASSERT_TRUE(first.shows("Press F10 to EXIT"));
        first.press("F10");
        ASSERT_EQ(first.exit_code(), 0);
    }
    EXPECT_THAT(machine.read("c/TQ83RD/VAN7.CFG"), StartsWith("Spare for van 7 "));
    EXPECT_EQ(listing("c/TQ83RD"),
              "ARC\nSETUP.EXE\nTQ83RD.EXE\nTQ83RD.FIL\nTQ83RD.HLP\nVAN7.CFG\n");
    EXPECT_EQ(machine.read("c/TQ83RD/TQ83RD.FIL"), configuration);

    const Terminal second = start_run();
    ASSERT_TRUE(second.shows("Password;"));
    second.type("van 7\r");
    ASSERT_TRUE(reaches_main_menu(second));
    second.press("F9 F3");
    EXPECT_TRUE(second.shows("Arch Path       C:\\TQ83RD "));
}

// As the archive, the program can be given any directory, its own included.
TEST_F(RunScript, NoFileStoredUnderAnyNameAnywhereMovesTheProgram) {
    install();
    const std::filesystem::path configuration = machine / "c/TQ83RD/TQ83RD.FIL";
    last_write_time(configuration, last_write_time(configuration) - std::chrono::hours(1));
    const std::vector<std::string> names = {"SETUP.EXE", "TQ83RD.EXE", "TQ83RD.FIL", "TQ83RD.HLP"};
    for (const std::string_view archive : {"c/TQ83RD/ARC/", "d/ARC/"}) {
        for (const std::string& name : names) machine.write(std::string(archive) + name, stored);
    }
    // Stored over the program itself, the file keeps the program's mode.
    machine.write("c/TQ83RD/TQ83RD.EXE", stored);

    const Terminal terminal = start_run();
    ASSERT_TRUE(reaches_main_menu(terminal));
    EXPECT_EQ(machine.read("c/TQ83RD/TQ83RD.EXE"), machine.read("a/TQ83RD.EXE"));
    for (const std::string_view archive : {"c/TQ83RD/ARC/", "d/ARC/"}) {
        EXPECT_EQ(listing(archive), "SETUP.EXE\nTQ83RD.EXE\nTQ83RD.FIL\nTQ83RD.HLP\n");
        for (const std::string& name : names) {
            EXPECT_EQ(machine.read(std::string(archive) + name), stored) << archive << name;
        }
    }
}

// Drive A: is the build's diskette, and the program may store there too.
TEST_F(RunScript, OnlyTheProgramsComeFromTheDiskette) {
    install();
    const std::string configuration = machine.read("c/TQ83RD/TQ83RD.FIL");
    const std::filesystem::path build = machine / "build";
    create_directories(build / "dist");
    for (const char* name : {"SETUP.EXE", "TQ83RD.EXE", "TQ83RD.HLP"}) {
        copy(machine / "a" / name, build / "dist");
    }
    create_symlink(BUILD_DIR "/simulated_pager", build / "simulated_pager");
    for (const char* name : {"TQ83RD.FIL", "PAGER1.01"}) {
        machine.write("build/dist/" + std::string(name), stored);
    }

    const Terminal terminal = start_run(build.string());
    ASSERT_TRUE(reaches_main_menu(terminal));
    EXPECT_EQ(machine.read("c/TQ83RD/TQ83RD.FIL"), configuration);
    EXPECT_EQ(listing("c/TQ83RD"), "SETUP.EXE\nTQ83RD.EXE\nTQ83RD.FIL\nTQ83RD.HLP\n");
}

// SETUP was run again for D:, whose archive is the directory of the installation on C:.
TEST_F(RunScript, TheLastInstallationStartsWhateverItStoresIntoAnother) {
    install();
    install({.archive_path = "C:\\TQ83RD"}, "d/TQ83RD");
    for (const char* name : {"c/TQ83RD/TQ83RD.FIL", "c/TQ83RD/TQ83RD.EXE"}) {
        machine.write(name, stored);
    }

    const Terminal terminal = start_run();
    ASSERT_TRUE(reaches_main_menu(terminal));
    terminal.press("F9 F3");
    EXPECT_TRUE(terminal.shows("Arch Path       C:\\TQ83RD "));
    for (const char* name : {"c/TQ83RD/TQ83RD.FIL", "c/TQ83RD/TQ83RD.EXE"}) {
        EXPECT_EQ(machine.read(name), stored) << name;
    }
}

// SETUP was run by hand for D:, then for C:, whose archive is its own program directory.
TEST_F(RunScript, TheInstallationStartedLastStaysWhateverBecomesOfItsPrograms) {
    install({.archive_path = "D:\\TQ83RD\\ARC"}, "d/TQ83RD");
    create_directory(machine / "d/TQ83RD/ARC");
    ASSERT_TRUE(starts_with_archive("D:\\TQ83RD\\ARC"));
    install({.archive_path = "C:\\TQ83RD"});
    ASSERT_TRUE(starts_with_archive("C:\\TQ83RD"));

    struct Damage {
        std::vector<std::string> removed, stored_over;
    };
    for (const Damage& damage :
         {Damage{.removed = {"c/TQ83RD/TQ83RD.EXE"}},
          Damage{.removed = {"c/TQ83RD/TQ83RD.EXE", "c/TQ83RD/SETUP.EXE"}},
          Damage{.stored_over = {"c/TQ83RD/TQ83RD.EXE", "c/TQ83RD/SETUP.EXE", "d/TQ83RD/TQ83RD.EXE",
                                 "d/TQ83RD/SETUP.EXE"}}}) {
        for (const std::string& name : damage.removed) remove(machine / name);
        for (const std::string& name : damage.stored_over) machine.write(name, stored);
        const std::string damaged = testing::PrintToString(damage.removed) + " removed, " +
                                    testing::PrintToString(damage.stored_over) + " stored over";
        EXPECT_TRUE(starts_with_archive("C:\\TQ83RD")) << damaged;
        for (const std::string program : {"TQ83RD.EXE", "SETUP.EXE"}) {
            // Not EXPECT_EQ, which would print both programs.
            EXPECT_TRUE(machine.read("c/TQ83RD/" + program) == machine.read("a/" + program))
                << program << " after " << damaged;
        }
    }

    // SETUP run by hand once more, for D:, takes over again.
    for (const char* name : {"d/TQ83RD/TQ83RD.EXE", "d/TQ83RD/TQ83RD.HLP"}) remove(machine / name);
    install({.archive_path = "D:\\TQ83RD\\ARC"}, "d/TQ83RD");
    EXPECT_TRUE(starts_with_archive("D:\\TQ83RD\\ARC"));
}

// C:\TQ83RD is installed through ./run; then SETUP is run by hand for other directories and kept
// from completing, each in its own way. Until one of them completes, ./run starts C:\TQ83RD.
TEST_F(RunScript, OnlyASetupThatCompletedChangesTheInstallationToStart) {
    {
        const Terminal first = start_run();
        ASSERT_TRUE(follows(
            first, setup_steps("End OPEN7", "Enter",
                               {{"setup is complete", "Enter"}, {"Password", "OPEN7 Enter"}})));
        ASSERT_TRUE(reaches_main_menu(first));
        ASSERT_TRUE(follows(first, LEAVE));
        ASSERT_EQ(first.exit_code(), 0);
    }
    const std::string record = machine.read("last-installation");
    ASSERT_EQ(record, (machine / "c/TQ83RD").string() + "\n");

    struct Attempt {
        const char* cause;
        std::function<void()> prepare;
        std::string form;  // keys typed on SETUP's form
        std::string disk_prompt = "Enter";
        Steps failing;
        std::string left;  // what SETUP leaves there, which ./run must not touch
        std::function<void()> mend;
        Steps completing;
        std::string directory, archive;
    };
    const auto remove_it = [this](const char* name) {
        return [this, name] { remove(machine / name); };
    };
    const Attempt attempts[] = {
        {.cause = "a file named D:\\TQ83RD",
         .prepare = [this] { machine.write("d/TQ83RD", "not a directory"); },
         .form = "d",
         .failing = {{"cannot create directory D:\\TQ83RD (a file has that name)", "Space"}},
         .left = "d",
         .mend = remove_it("d/TQ83RD"),
         .completing = {{"setup is complete", "Space"}},
         .directory = "d/TQ83RD",
         .archive = "D:\\TQ83RD\\ARC"},
        {.cause = "a directory named E:\\TQ83RD\\TQ83RD.FIL",
         .prepare = [this] { create_directories(machine / "e/TQ83RD/TQ83RD.FIL"); },
         .form = "e",
         .failing = {{"E:\\TQ83RD already exists", "y"},
                     {"cannot write E:\\TQ83RD\\TQ83RD.FIL (it is not a file)", "Space"}},
         .left = "e",
         .mend = remove_it("e/TQ83RD/TQ83RD.FIL"),
         .completing = {{"E:\\TQ83RD already exists", "y"},
                        {"E:\\TQ83RD\\ARC already exists", "y"},
                        {"setup is complete", "Space"}},
         .directory = "e/TQ83RD",
         .archive = "E:\\TQ83RD\\ARC"},
        // After the configuration file and SETUP.EXE, as a disk that fills up does.
        {.cause = "a directory named F:\\TQ83RD\\TQ83RD.EXE",
         .prepare = [this] { create_directories(machine / "f/TQ83RD/TQ83RD.EXE"); },
         .form = "f",
         .failing = {{"F:\\TQ83RD already exists", "y"},
                     {"cannot write F:\\TQ83RD\\TQ83RD.EXE", "Space"}},
         .left = "f",
         .mend = remove_it("f/TQ83RD/TQ83RD.EXE"),
         .completing = {{"F:\\TQ83RD already exists", "y"},
                        {"F:\\TQ83RD\\ARC already exists", "y"},
                        {"has been kept", "Space"}},
         .directory = "f/TQ83RD",
         .archive = "F:\\TQ83RD\\ARC"},
        {.cause = "a refused question",
         .prepare = [this] { create_directories(machine / "g/TQ83RD"); },
         .form = "g",
         .failing = {{"G:\\TQ83RD already exists", "n"}},
         .left = "g",
         .mend = [] {},
         .completing = {{"G:\\TQ83RD already exists", "y"}, {"setup is complete", "Space"}},
         .directory = "g/TQ83RD",
         .archive = "G:\\TQ83RD\\ARC"},
        {.cause = "Esc",
         .prepare = [this] { create_directory(machine / "h"); },
         .form = "h",
         .disk_prompt = "Escape",
         .left = "h",
         .mend = [] {},
         .completing = {{"setup is complete", "Space"}},
         .directory = "h/TQ83RD",
         .archive = "H:\\TQ83RD\\ARC"},
        {.cause = "a directory named C:\\OTHER\\TQ83RD.EXE",
         .prepare = [this] { create_directories(machine / "c/OTHER/TQ83RD.EXE"); },
         .form = "Tab DC DC DC DC DC DC OTHER Tab DC DC DC DC DC DC DC DC DC DC ARCHIVE",
         .failing = {{"C:\\OTHER already exists", "y"},
                     {"cannot write C:\\OTHER\\TQ83RD.EXE", "Space"}},
         .left = "c/OTHER",
         .mend = remove_it("c/OTHER/TQ83RD.EXE"),
         .completing = {{"C:\\OTHER already exists", "y"},
                        {"C:\\ARCHIVE already exists", "y"},
                        {"has been kept", "Space"}},
         .directory = "c/OTHER",
         .archive = "C:\\ARCHIVE"},
    };
    for (const Attempt& attempt : attempts) {
        attempt.prepare();
        EXPECT_EQ(setup_by_hand(attempt.form, attempt.disk_prompt, attempt.failing), 1)
            << attempt.cause;
        const std::string left = tree(attempt.left);
        EXPECT_EQ(machine.read("last-installation"), record) << attempt.cause;
        EXPECT_TRUE(starts_with_archive("C:\\TQ83RD\\ARC", "OPEN7")) << attempt.cause;
        EXPECT_EQ(tree(attempt.left), left) << attempt.cause;
    }
    // The technician's next step: put the cause right and run SETUP again, which takes over.
    for (const Attempt& attempt : attempts) {
        attempt.mend();
        EXPECT_EQ(setup_by_hand(attempt.form, "Enter", attempt.completing), 0) << attempt.cause;
        EXPECT_EQ(machine.read("last-installation"), (machine / attempt.directory).string() + "\n")
            << attempt.cause;
        EXPECT_TRUE(starts_with_archive(attempt.archive)) << attempt.cause;
    }
}

// The program and SETUP read the file through the link, under any case of its name.
TEST_F(RunScript, ALinkedConfigurationFileCounts) {
    install({.archive_path = "C:\\LINKED"});
    create_directory(machine / "c/LINKED");
    const std::string configuration = machine.read("c/TQ83RD/TQ83RD.FIL");
    machine.write("c/SAVED.FIL", configuration);
    remove(machine / "c/TQ83RD/TQ83RD.FIL");
    create_symlink("../SAVED.FIL", machine / "c/TQ83RD/tq83rd.fil");

    EXPECT_TRUE(starts_with_archive("C:\\LINKED"));
    EXPECT_TRUE(is_symlink(machine / "c/TQ83RD/tq83rd.fil"));
    EXPECT_EQ(machine.read("c/SAVED.FIL"), configuration);
}

// Each program is copied whole or not at all, and nothing starts.
TEST_F(RunScript, ProgramsThatCannotBeCopiedAreReportedInWords) {
    // What is in the way, the limits ./run runs under, the program it stops at, the reason given,
    // and what the installation holds afterwards.
    const std::tuple<std::function<void()>, const char*, const char*, const char*, const char*>
        cases[] = {
            {[this] {
                 remove(machine / "c/TQ83RD/TQ83RD.HLP");
                 create_directory(machine / "c/TQ83RD/TQ83RD.HLP");
             },
             "", "TQ83RD.HLP", "a directory has that name.",
             "SETUP.EXE\nTQ83RD.EXE\nTQ83RD.FIL\nTQ83RD.HLP\n"},
            // A write that fails half way, as on a full disk.
            {[] {}, "trap '' XFSZ; ulimit -f 100", "SETUP.EXE", "File too large.",
             "TQ83RD.EXE\nTQ83RD.FIL\nTQ83RD.HLP\n"},
        };
    for (const auto& [prepare, limits, program, reason, held] : cases) {
        std::filesystem::remove_all(machine / "c/TQ83RD");
        install();
        prepare();
        const Terminal terminal = start_run(BUILD_DIR, limits, 200);
        EXPECT_TRUE(terminal.shows(std::string("run: cannot copy ") + program + " into " +
                                   (machine / "c/TQ83RD").string() + ": " + reason));
        EXPECT_EQ(terminal.exit_code(), 1) << program;
        EXPECT_EQ(listing("c/TQ83RD"), held) << program;
        EXPECT_TRUE(machine.read("c/TQ83RD/TQ83RD.EXE") == machine.read("a/TQ83RD.EXE")) << program;
    }
}

// The copy is not needed, and would not fit, as on a nearly full disk.
TEST_F(RunScript, ProgramsAlreadyInPlaceAreNotCopiedAgain) {
    install();
    copy(machine / "a/SETUP.EXE", machine / "c/TQ83RD");
    {
        const Terminal terminal = start_run(BUILD_DIR, "trap '' XFSZ; ulimit -f 100");
        ASSERT_TRUE(reaches_main_menu(terminal));
    }
    // Left as it is, this one could not be started.
    using std::filesystem::perms;
    permissions(machine / "c/TQ83RD/TQ83RD.EXE",
                perms::owner_exec | perms::group_exec | perms::others_exec,
                std::filesystem::perm_options::remove);
    const Terminal terminal = start_run();
    EXPECT_TRUE(reaches_main_menu(terminal));
}

// Written by hand: SETUP writes an absolute path.
TEST_F(RunScript, ARecordThatIsNoPathSendsSetupAndDeletesNothing) {
    install();
    machine.write("here/kept", stored);
    machine.write("last-installation", "-delete\n");
    const Terminal terminal =
        start_run(BUILD_DIR, "cd " + shell_quoted((machine / "here").string()));
    EXPECT_TRUE(follows(
        terminal, {{"Press Any Key To Continue", "Space"}, {"Press the ENTER key", "Escape"}}));
    EXPECT_TRUE(terminal.shows("run: the installation was not completed."));
    EXPECT_EQ(terminal.exit_code(), 1);
    EXPECT_EQ(listing("here"), "kept\n");
}

// SETUP of a build that records nothing, and one that fails.
TEST_F(RunScript, ASetupThatLeavesNoInstallationToStartIsReportedInWords) {
    const std::filesystem::path build = machine / "build";
    create_directories(build / "dist");
    create_symlink(BUILD_DIR "/simulated_pager", build / "simulated_pager");
    for (const auto& [code, message] :
         {std::pair{"0", "run: SETUP completed but recorded no installation to start."},
          {"1", "run: the installation was not completed."}}) {
        machine.write("build/dist/SETUP.EXE", std::string("#!/bin/sh\nexit ") + code + "\n");
        permissions(build / "dist/SETUP.EXE", std::filesystem::perms::owner_all);
        const Terminal terminal = start_run(build.string());
        EXPECT_TRUE(terminal.shows(message));
        EXPECT_EQ(terminal.exit_code(), 1) << message;
    }
}

// A workstation installed before SETUP kept a record.
TEST_F(RunScript, WithoutARecordSetupRunsAndKeepsTheConfigurationFile) {
    install({.archive_path = "C:\\KEPT"});
    create_directory(machine / "c/KEPT");
    remove(machine / "last-installation");
    const std::string configuration = machine.read("c/TQ83RD/TQ83RD.FIL");
    {
        const Terminal terminal = start_run();
        ASSERT_TRUE(follows(terminal, setup_steps("", "Enter",
                                                  {{"C:\\TQ83RD already exists", "y"},
                                                   {"has been kept", "Enter"}})));
        ASSERT_TRUE(reaches_main_menu(terminal));
        ASSERT_TRUE(follows(terminal, LEAVE));
        ASSERT_EQ(terminal.exit_code(), 0);
    }
    EXPECT_EQ(machine.read("c/TQ83RD/TQ83RD.FIL"), configuration);
    EXPECT_EQ(machine.read("last-installation"), (machine / "c/TQ83RD").string() + "\n");
    EXPECT_TRUE(starts_with_archive("C:\\KEPT"));
}

}  // namespace
}  // namespace tq83rd
