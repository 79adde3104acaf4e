// A programming that stops at the wrong pager must leave the configuration for the right one.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "codeplug/checks.h"
#include "editors/sequencer.h"
#include "link/transfer.h"
#include "simulator/programming_box.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using namespace std::chrono_literals;
using sim::Condition;

constexpr char ARCHIVE[] = "C:\\ARC";
constexpr char PROMPTS_WARNING[] = "required CGROM";
constexpr char CANNED_WARNING[] = "Invalid Canned Message";
constexpr char VERSION_WARNING[] = "older than the version";

void take_canned_range(Settings& settings, CgromKind rom) {
    settings.features.regular_canned_messages = true;
    settings.features.canned_start_address = canned_range_low(rom);
    settings.features.canned_end_address = canned_range_high(rom);
}

// The configuration read from a pager with this ROM and edited, and the wrong pager that is put in
// the box before the right one goes back: the warnings that it gets, in the order given.
struct Configuration {
    const char* name;
    const char* rom;
    std::function<void(Settings&)> edit;
    std::string greeting;
    const char* wrong_rom;
    std::vector<const char*> warnings;
};

// What the pager and the archive hold at the end.
struct Outcome {
    sim::Bytes memory;
    std::string stored;
};

class Workbench {
public:
    explicit Workbench(const Configuration& configuration)
        : right_(sim::pager('5').with_character_rom(configuration.rom)), box_(right_) {
        pc.com[0].device = &box_;
        pc.disks.add_directory(ARCHIVE);
        pc.ui.config.archive_path = ARCHIVE;
        EXPECT_TRUE(pc.run([&] { EXPECT_EQ(read_pager(pc.ui, settings), MessageCode::None); }));
        configuration.edit(settings);
    }

    sim::ProgrammingBox& box() { return box_; }
    sim::Pager wrong_pager(const Configuration& configuration) const {
        return sim::pager('5').with_character_rom(configuration.wrong_rom);
    }

    // The screens, with the keys pressed so far.
    void edit() {
        EditContext context{pc.ui, settings};
        EXPECT_TRUE(pc.run([&] { run_update_screens(context); })) << pc.screen();
    }

    // The right pager goes back; every screen to Save, store there, and program from the menu
    // before it.
    Outcome store_and_program(bool later_version) {
        box_.recover();
        box_.insert(right_);
        pc.press(KEY_PGDN, 11).expect(ShowsText("SAVE Menu")).press(KEY_F4);
        pc.expect(ShowsText("Enter file name")).press(KEY_F8);
        pc.expect(ShowsText("aved")).press(KEY_ENTER);
        pc.expect(ShowsText("SAVE Menu")).press(KEY_PGUP).press(KEY_F4);
        if (later_version) pc.expect(ShowsText(VERSION_WARNING)).press(KEY_F2);
        pc.expect(ShowsText("PROGRAM Menu")).press(KEY_F10);
        edit();
        EXPECT_FALSE(box_.pager().clock.empty());
        const auto entries = pc.disks.list_directory(ARCHIVE);
        EXPECT_EQ(entries ? entries->size() : 0U, 1U);
        std::string stored;
        if (entries && !entries->empty()) {
            stored =
                pc.disks.read_file(std::string(ARCHIVE) + "\\" + entries->front().name, 1 << 20)
                    .value_or("");
        }
        return {box_.pager().memory, stored};
    }

    FakePc pc;
    Settings settings;

private:
    sim::Pager right_;
    sim::ProgrammingBox box_;
};

// Answers the warnings that come before this one, if any, with F2.
void accept_warnings_up_to(Workbench& bench, const Configuration& configuration,
                           const char* stop_at) {
    for (const char* warning : configuration.warnings) {
        if (stop_at != nullptr && std::string_view(warning) == stop_at) return;
        bench.pc.expect(ShowsText(warning)).press(KEY_F2);
    }
}

using StopScript = std::function<void(Workbench&, const Configuration&)>;

StopScript declined(const char* warning) {
    return [warning](Workbench& bench, const Configuration& configuration) {
        bench.box().insert(bench.wrong_pager(configuration));
        accept_warnings_up_to(bench, configuration, warning);
        bench.pc.expect(ShowsText(warning)).press(KEY_ESC);
    };
}

// The pager in the box wants a password when it is read, after it has named its ROM.
StopScript at_password(const std::function<void(FakePc&)>& answer) {
    return [answer](Workbench& bench, const Configuration& configuration) {
        bench.box().insert(bench.wrong_pager(configuration));
        bench.box().swap_at_wake_up(3, bench.wrong_pager(configuration).with_password("SECRET"));
        bench.pc.expect(ShowsText("Password;"));
        answer(bench.pc);
    };
}

StopScript line_cut_after(std::size_t bytes) {
    return [bytes](Workbench& bench, const Configuration& configuration) {
        bench.box().insert(bench.wrong_pager(configuration));
        bench.box().fall_silent_after(bytes);
        bench.pc.expect(ShowsText("not responding")).press(KEY_ESC);
    };
}

const struct {
    const char* name;
    StopScript stop;
    const char* needs = nullptr;  // the warning without which it does not happen
    bool later_version = false;   // the configuration was stored by a later revision
} STOPS[] = {
    {"declined prompts", declined(PROMPTS_WARNING), PROMPTS_WARNING},
    {"declined canned range", declined(CANNED_WARNING), CANNED_WARNING},
    {"declined version",
     [](Workbench& bench, const Configuration& configuration) {
         bench.box().insert(bench.wrong_pager(configuration));
         accept_warnings_up_to(bench, configuration, nullptr);
         bench.pc.expect(ShowsText(VERSION_WARNING)).press(KEY_ESC);
     },
     nullptr, true},
    {"password cancelled", at_password([](FakePc& pc) { pc.press(KEY_F10); })},
    {"wrong password", at_password([](FakePc& pc) {
         pc.type("wrong").then([&pc] { pc.time += 5s; }).press(KEY_ENTER);
         pc.expect(ShowsText("You have  7 times left")).press(KEY_ENTER);
     })},
    {"serial number not given",
     [](Workbench& bench, const Configuration& configuration) {
         bench.box().insert(
             bench.wrong_pager(configuration).with_condition(Condition::UnprogrammedUntilRead));
         bench.pc.expect(ShowsText("Pager is unprogrammed")).press({KEY_ENTER, KEY_ESC});
         bench.pc.expect(ShowsText("Escape key is pressed.")).press(KEY_ENTER);
     }},
    {"refused block",
     [](Workbench& bench, const Configuration& configuration) {
         bench.box().insert(bench.wrong_pager(configuration));
         bench.box().refuse_block(1);  // the one after the control byte
         accept_warnings_up_to(bench, configuration, nullptr);
         bench.pc.expect(ShowsText("Bad checksum")).press(KEY_ESC);
     }},
    // The 68th byte from the box is the last of the pager's description, which names its ROM.
    {"line cut before the ROM is named", line_cut_after(67)},
    {"line cut after the ROM is named", line_cut_after(68)},
};

// Wrong pager in, F2, stopped; the right pager back, every screen, Save, program: the pager and the
// file get what they get without the detour.
TEST(StoppedProgramming, TheRightPagerAndTheFileGetWhatTheyGetWithoutTheDetour) {
    const auto thai = [](Settings& settings) {
        settings.prompts.charset_choice = CHARSET_THAI;
        settings.prompts.greeting_text = "SAWASDEE";
        settings.features.ascii_default = 1;  // English
        settings.features.regular_canned_messages = true;
    };
    const auto traditional = [](Settings& settings) {
        settings.prompts.charset_choice = CHARSET_TRADITIONAL;
        settings.prompts.greeting_text = "NIHAO";
        take_canned_range(settings, CgromKind::Traditional);
    };
    const Configuration configurations[] = {
        {"Thai, after a simplified ROM", "T1", thai, "SAWASDEE", "P1", {CANNED_WARNING}},
        {"Thai, after a traditional ROM",
         "T1",
         thai,
         "SAWASDEE",
         "T3",
         {PROMPTS_WARNING, CANNED_WARNING}},
        {"traditional, after a Thai ROM", "T3", traditional, "NIHAO", "T1", {PROMPTS_WARNING}},
        {"traditional, after a simplified ROM", "T3", traditional, "NIHAO", "P1", {CANNED_WARNING}},
        {"simplified, after a traditional ROM",
         "P1",
         [](Settings& settings) {
             settings.prompts.greeting_text = "NIHAO";
             take_canned_range(settings, CgromKind::Simplified);
         },
         "NIHAO",
         "T3",
         {PROMPTS_WARNING, CANNED_WARNING}},
        {"standard, after a traditional ROM",
         "V1",
         [](Settings& settings) { settings.prompts.greeting_text = "HELLO"; },
         "HELLO",
         "T3",
         {}},
    };
    constexpr std::size_t GREETING = 229;
    for (const Configuration& configuration : configurations) {
        for (const auto& way : STOPS) {
            if (way.needs != nullptr &&
                std::ranges::none_of(configuration.warnings, [&](const char* warning) {
                    return std::string_view(warning) == way.needs;
                })) {
                continue;
            }
            SCOPED_TRACE(std::string(configuration.name) + ", " + way.name);
            const auto prepared = [&](Workbench& bench) {
                if (!way.later_version) return;
                bench.settings.pager_stored_version_major = 3;
                bench.settings.pager_stored_version_minor = 5;
            };
            Workbench detour(configuration);
            prepared(detour);
            detour.pc.press(KEY_F2);  // at the first screen
            way.stop(detour, configuration);
            detour.edit();
            const Outcome after_detour = detour.store_and_program(way.later_version);

            Workbench direct(configuration);
            prepared(direct);
            const Outcome without_detour = direct.store_and_program(way.later_version);
            EXPECT_TRUE(after_detour.memory == without_detour.memory);
            EXPECT_EQ(after_detour.stored, without_detour.stored);
            const std::string& greeting = configuration.greeting;
            EXPECT_EQ(std::string(&after_detour.memory.at(GREETING),
                                  &after_detour.memory.at(GREETING) + greeting.size()),
                      greeting);
        }
    }
}

}  // namespace
}  // namespace tq83rd
