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

}  // namespace
}  // namespace tq83rd
