#include <gmock/gmock.h>

#include "e2e/workstation.h"

namespace tq83rd {
namespace {

using testing::StartsWith;

// ./run as the user starts it, on the programs of this build.
class RunScript : public testing::Test, protected Workstation {
protected:
    [[nodiscard]] Terminal start_run(const std::string& build = BUILD_DIR) const {
        return {machine.path(),
                SOURCE_DIR,
                shell_quoted(SOURCE_DIR "/run"),
                {.environment = "TQ83RD_BUILD=" + shell_quoted(build)}};
    }

    // Text that the program stores, as a configuration, under whatever name it is given.
    const std::string stored = "Spare for van 7\r\nWORKSHOP\r\n";

    [[nodiscard]] std::string listing(std::string_view directory) const {
        return shell_output("ls -A " + shell_quoted((machine / directory).string()));
    }

    // Starts ./run, looks at the archive path of the installation it started, and leaves.
    [[nodiscard]] testing::AssertionResult starts_with_archive(const std::string& path) const {
        const Terminal terminal = start_run();
        if (auto main_menu = reaches_main_menu(terminal); !main_menu) return main_menu;
        terminal.press("F9 F3");
        if (auto archive = terminal.shows("Arch Path       " + path + " "); !archive) {
            return archive;
        }
        // One screen at a time: two Esc at once are one key with Alt.
        for (const auto& [key, screen] : {std::pair{"Escape", "Main:Setup;"},
                                          {"Escape", "Main;"},
                                          {"F10", "Press F10 to EXIT"}}) {
            terminal.press(key);
            if (auto shown = terminal.shows(screen); !shown) return shown;
        }
        terminal.press("F10");
        if (terminal.exit_code() != 0) return testing::AssertionFailure() << "./run failed";
        return testing::AssertionSuccess();
    }
};

TEST_F(RunScript, AConfigurationStoredUnderTheConfigurationFileNameTakesNothingOver) {
    {
        const Terminal first = start_run();
        for (const auto& [screen, keys] : {std::pair{"Press Any Key To Continue", "Space"},
                                           {"Press the ENTER key", "Enter"},
                                           {"Archive Files Path", "F10"},
                                           {"disk is in source drive A:", "Enter"},
                                           {"setup is complete", "Enter"}}) {
            ASSERT_TRUE(first.shows(screen));
            first.press(keys);
        }
        ASSERT_TRUE(reaches_main_menu(first));
        first.press("F8");
        ASSERT_TRUE(first.shows("Press F2 key to generate default"));
        first.press("F2");
        ASSERT_TRUE(first.shows("Main:Misc Info;"));
        first.press("-N 11 PgDn");
        ASSERT_TRUE(first.shows("SAVE Menu"));
        first.press("F4");
        ASSERT_TRUE(first.shows("Main:SaveToCP"));
        first.type("TQ83RD.FIL\rSpare for van 7\rKeep it in the box");
        first.press("F8");
        ASSERT_TRUE(first.shows("Pager information was saved successfully."));
        first.press("Space F10");
        ASSERT_TRUE(first.shows("Main;"));
        first.press("F10");
        ASSERT_TRUE(first.shows("Press F10 to EXIT"));
        first.press("F10");
        ASSERT_EQ(first.exit_code(), 0);
    }
    const std::string saved = machine.read("c/TQ83RD/ARC/TQ83RD.FIL");
    ASSERT_THAT(saved, StartsWith("Spare for van 7 "));

    const Terminal second = start_run();
    ASSERT_TRUE(reaches_main_menu(second));
    EXPECT_EQ(listing("c/TQ83RD/ARC"), "TQ83RD.FIL\n");
    // The Setup screens save into the installation's own configuration file.
    second.press("F9 F3 End Space F8 F8");
    EXPECT_TRUE(eventually([&] {
        return machine.read("c/TQ83RD/TQ83RD.FIL").find("\r\nPRN2:\r\n") != std::string::npos;
    }));
    EXPECT_EQ(machine.read("c/TQ83RD/ARC/TQ83RD.FIL"), saved);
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

}  // namespace
}  // namespace tq83rd
