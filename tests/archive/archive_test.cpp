#include "archive/archive.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <tuple>

#include "archive/archive_format.h"
#include "codeplug/default_image.h"
#include "codeplug/topic_pool.h"
#include "common/text.h"
#include "support/fake_pc.h"

namespace tq83rd {
namespace {

using testing::AllOf;
using testing::Not;

constexpr std::string_view SAVED = "saved successfully";
constexpr std::string_view OPEN_ERROR = "File not found/open error";
constexpr std::string_view DISK_FULL = "Not enough disk space";
constexpr std::string_view NAME_TAKEN = "A file with same name found";
constexpr std::string_view INVALID_FILE = "Invalid archive file";

Settings default_settings(PagerType type) {
    Settings settings;
    settings.pager_type = type;
    settings.firmware = assumed_firmware(type);
    reset_codeplug_to_defaults(settings);
    settings.misc.pager_serial_number = "1234567890";
    return settings;
}

std::string stored_file(PagerType type) {
    return format_archive({"For the night shift"}, type, CgromKind::Standard,
                          read_default_codeplug(type));
}

// The image as another program reads it from the records.
std::string image_by_objcopy(const std::string& file, const std::string& scratch_name) {
    const std::string base = BUILD_DIR "/" + scratch_name;
    std::ofstream(base + ".srec", std::ios::binary) << file.substr(file.find("\nS009") + 1);
    const std::string command = "objcopy -I srec -O binary '" + base + ".srec' '" + base + ".bin'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(base + ".bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Archive : public testing::Test {
protected:
    Archive() { pc.disks.add_directory(directory); }

    bool save() {
        bool saved = false;
        EXPECT_TRUE(pc.run([&] { saved = save_configuration(pc.ui, directory, settings); }));
        return saved;
    }
    bool retrieve() {
        bool loaded = false;
        EXPECT_TRUE(pc.run([&] { loaded = retrieve_configuration(pc.ui, directory, settings); }));
        return loaded;
    }
    FakePc& enter_name(std::string_view name) { return pc.press(KEY_DEL, 12).type(name); }
    FakePc& answer(std::string_view message, KeyCode key = KEY_ENTER) {
        return pc.expect(ShowsText(message)).press(key);
    }
    void save_as(std::string_view name) {
        enter_name(name).press(KEY_F8);
        answer(SAVED);
        EXPECT_TRUE(save());
    }
    // F2 must not turn a refusal into a success.
    FakePc& answer_refusal(std::string_view message) {
        return answer(message, KEY_F2)
            .expect(AllOf(Shows(1, 41, "Enter file name please."), Shows(7, 18, directory)));
    }
    void expect_refused_save(std::string_view message) {
        answer_refusal(message).press(KEY_ESC);
        EXPECT_FALSE(save());
    }
    void add(const std::string& name, std::string_view text) {
        pc.disks.add_file(directory + '\\' + name, text);
    }
    std::string file(const std::string& name) {
        return pc.disks.file(directory + '\\' + name).value_or("missing");
    }

    FakePc pc;
    std::string directory = "C:\\V1.0\\ARC";
    Settings settings = default_settings(PagerType::Type1);
};

TEST_F(Archive, EveryTypeSurvivesSavingRetrievingAndSavingAgain) {
    for (const char code : {'0', '1', '5', '6'}) {
        SCOPED_TRACE(code);
        const std::string name = std::string("TYPE") + code;
        settings = default_settings(static_cast<PagerType>(code));
        settings.misc.inventory_number = "STOCK42";
        save_as(name);
        EXPECT_EQ(image_by_objcopy(file(name), name),
                  std::string(settings.codeplug_image.begin(),
                              settings.codeplug_image.begin() + (code < '5' ? 768 : 1024)));

        // What an earlier, blank pager left behind must not reach the retrieved configuration.
        settings = {.cgrom_kind = CgromKind::Thai, .pager_unprogrammed = true};
        pc.type(name).press(KEY_ENTER);
        ASSERT_TRUE(retrieve());
        EXPECT_EQ(trim_trailing_spaces(settings.misc.inventory_number), "STOCK42");
        EXPECT_FALSE(settings.pager_unprogrammed);
        EXPECT_THAT(settings.address_table,
                    testing::Each(testing::Field(&AddressRecord::changed, true)));
        save_as(name + ".2");
        EXPECT_EQ(file(name + ".2"), file(name));
    }
}

TEST_F(Archive, TopicsBeyondThePatchedPoolAreKept) {
    settings = default_settings(PagerType::Type0);
    settings.more_features.auto_message_preview = false;
    settings.address_table[0].message_type = MESSAGE_TYPE_SUPER;
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(store_topic(settings, 0, i, 1000 + i), MessageCode::None);
    }
    const std::vector<int> topics = load_topic_list(settings, 0);
    for (const std::string name : {"FIRST", "SECOND"}) {
        save_as(name);
        settings = {};
        pc.type(name).press(KEY_ENTER);
        ASSERT_TRUE(retrieve());
        EXPECT_EQ(load_topic_list(settings, 0), topics);
        EXPECT_EQ(settings.topic_pool.capacity, 129);
    }
}

TEST_F(Archive, SavesTheCommentUnderTheSerialNumberAndRestoresTheScreen) {
    pc.ui.put({3, 3}, "beneath");
    const ScreenImage before = pc.screen();
    pc.expect(AllOf(Shows(4, 1, "Main:SaveToCP"), Shows(9, 5, "File Name :  12345678.90")));
    pc.press(KEY_ENTER).type("gone").press({KEY_TAB, KEY_TAB});
    pc.press({KEY_LEFT, KEY_UP}).type("S1x").press({KEY_BACKSPACE, KEY_ENTER, KEY_LEFT}).type("ab");
    pc.press(KEY_DOWN, 12).press(KEY_RIGHT, 80).type("yz").press(KEY_ENTER).type("c").press(KEY_F8);
    answer(SAVED);
    ASSERT_TRUE(save());

    const std::vector<std::string> lines = split_lines(file("12345678.90"));
    ASSERT_EQ(lines.size(), 60U);
    EXPECT_EQ(lines[0], "S1" + std::string(73, ' ') + "a");
    EXPECT_EQ(lines[1], "b" + std::string(75, ' '));
    EXPECT_EQ(lines[9], "c" + std::string(74, ' ') + "z");
    EXPECT_EQ(pc.screen(), before);
}

TEST_F(Archive, OverwritingAsksAndKeepsABackup) {
    add("plain", "old");
    add("PLAIN.SAV", "older");
    enter_name("pl ain").press(KEY_F8);
    answer(NAME_TAKEN).then([&] { EXPECT_EQ(file("PLAIN"), "old"); }).press(KEY_F8);
    answer(NAME_TAKEN, KEY_F2);
    answer(SAVED);
    EXPECT_TRUE(save());
    EXPECT_EQ(file("PLAIN.SAV"), "old");

    enter_name("PLAIN.SAV").press(KEY_F8);
    answer(NAME_TAKEN, KEY_F2);
    answer(SAVED);
    EXPECT_TRUE(save());
    EXPECT_EQ(file("PLAIN.SAV"), file("PLAIN"));
}

TEST_F(Archive, RefusesNamesThatAreTooLongOrNoPlainNames) {
    for (const std::string_view name :
         {"", ".", "..", ".ARC", "..\\X", "../X", "A:X", "*.*", "X?"}) {
        SCOPED_TRACE(name);
        enter_name(name).press(KEY_F8);
        expect_refused_save(OPEN_ERROR);
    }
    enter_name("123456789.A").press(KEY_F8);
    expect_refused_save("File Name is too long");
    settings.misc.pager_serial_number = "A\x01";
    pc.press(KEY_F8);
    expect_refused_save(OPEN_ERROR);
    save_as("AB.CDEFGHIJ");
}

// There the stored configuration would be read as an installation's settings at its next start.
TEST_F(Archive, StoresNothingUnderTheConfigurationFileNameInAnyDirectory) {
    constexpr std::string_view OWN = "C:\\TQ83RD\r\nNUJX4ZHR0V\r\nCOM1:\r\n";
    constexpr std::string_view OTHER = "D:\\TQ83RD\\ARC\r\n          \r\nCOM2:\r\n";
    pc.disks.add_file("C:\\TQ83RD\\TQ83RD.FIL", OWN);
    pc.disks.add_file("D:\\TQ83RD\\TQ83RD.FIL", OTHER);
    pc.disks.add_directory("C:\\TQ83RD\\ARC");
    const auto listing = [&] {
        const auto entries = pc.disks.list_directory(directory);
        std::set<std::string> names;
        for (const DirectoryEntry& entry : entries.value()) names.insert(entry.name);
        return names;
    };

    for (const auto& [archive, refused, other] : {
             std::tuple{"C:\\TQ83RD", "TQ83RD.FIL", "TQ83RD.CFG"},
             {"C:\\TQ83RD\\", "tq83rd.fil", "TQ83RD"},
             {"C:\\TQ83RD\\ARC\\..", "TQ83 RD.FIL", "TQ83RD.SAV"},
             {"D:\\TQ83RD", "Tq83rd.FiL", "XTQ83RD.FIL"},
             {"C:\\V1.0\\ARC", "TQ83RD.FIL", "TQ83RD.FIL1"},
         }) {
        SCOPED_TRACE(archive);
        directory = archive;
        std::set<std::string> names = listing();
        enter_name(refused).press(KEY_F8);
        answer_refusal(OPEN_ERROR).expect(Shows(9, 18, "TQ83RD.FIL ")).then([&] {
            EXPECT_EQ(listing(), names);
        });
        enter_name(other).press(KEY_F8);
        answer(SAVED);
        EXPECT_TRUE(save());
        names.insert(other);
        EXPECT_EQ(listing(), names);
        EXPECT_THAT(file(other), testing::EndsWith("\r\nS9030000FC\r\n"));
        EXPECT_EQ(pc.disks.file("C:\\TQ83RD\\TQ83RD.FIL"), OWN);
        EXPECT_EQ(pc.disks.file("D:\\TQ83RD\\TQ83RD.FIL"), OTHER);
    }
}

TEST_F(Archive, NeedsRoomOnTheDriveThatHoldsTheDirectory) {
    directory = "ARC";
    pc.disks.add_directory(directory);
    pc.disks.space['C'] = {.total_bytes = 1ULL << 40, .free_bytes = 3900};
    pc.press(KEY_F8);
    expect_refused_save(DISK_FULL);
    pc.disks.space['C'].free_bytes = 1ULL << 32;
    save_as("FITS");

    directory = "C:\\NOWHERE";
    pc.press(KEY_F8);
    expect_refused_save(OPEN_ERROR);
    directory = "Q:\\ARC";
    pc.press(KEY_F8);
    expect_refused_save("DOS service call error");
}

TEST_F(Archive, AFailureAtAnyDiskOperationLosesNothing) {
    add("12345678.90", "old");
    add("12345678.SAV", "older");
    const Settings before = settings;
    int operations_left = 0;
    pc.disks.fault = [&](auto, auto) -> std::optional<CriticalError> {
        if (operations_left-- != 0) return std::nullopt;
        return CriticalError{CriticalError::NOT_READY, 'C'};
    };
    for (int failing = 0;; ++failing) {
        operations_left = failing;
        pc.press({KEY_F8, KEY_F2, KEY_F2, KEY_ESC});
        const bool saved = save();
        pc.drop_script();
        ASSERT_EQ(saved, operations_left >= 0) << failing;
        if (saved) break;
        EXPECT_EQ(file("12345678.90") + ' ' + file("12345678.SAV"), "old older");
        EXPECT_EQ(pc.times_shown(SAVED), 0);
        EXPECT_EQ(settings, before);
    }

    pc.disks.fault = nullptr;
    pc.disks.write_result = [](auto) { return WriteResult::DiskFull; };
    enter_name("NEW").press(KEY_F8);
    expect_refused_save(DISK_FULL);
}

TEST_F(Archive, SavingLowersLineWidthsAndRefusesDuplicateAddresses) {
    settings.address_table[0].decimal_address = "0001234";
    settings.address_table[0].line_width = 26;
    settings.address_table[2].decimal_address = "1234";
    answer("Duplicate codes exist");
    EXPECT_FALSE(save());
    EXPECT_EQ(settings.address_table[0].line_width, 20);
}

// A pager whose last write broke off holds 0xFF for its type, and so does the image read from it.
TEST_F(Archive, AConfigurationReadFromAHalfWrittenPagerIsStoredWithItsType) {
    for (const auto& [type, name, type_digits] :
         {std::tuple{PagerType::Type0, "HALF0", "30"}, {PagerType::Type1, "HALF1", "31"}}) {
        SCOPED_TRACE(name);
        settings = default_settings(type);
        settings.codeplug_image[1] = 0xFF;
        settings.misc.inventory_number = "HALF";
        save_as(name);
        const std::string stored = file(name);
        const std::size_t first_record = stored.find("\r\nS1130000");
        ASSERT_NE(first_record, std::string::npos);
        EXPECT_EQ(stored.substr(first_record + 12, 2), type_digits);

        settings = {};
        pc.type(name).press(KEY_ENTER);
        ASSERT_TRUE(retrieve());
        EXPECT_EQ(settings.pager_type, type);
        EXPECT_EQ(trim_trailing_spaces(settings.misc.inventory_number), "HALF");
    }
}

TEST_F(Archive, ARejectedFileLeavesTheConfigurationAlone) {
    const std::string good = stored_file(PagerType::Type6);
    add("SHORT", good.substr(0, good.find("S1130300")));
    add("CUT", good.substr(0, good.size() - 20));
    add("..\\OUTSIDE", good);
    settings.cgrom_kind = CgromKind::Thai;
    const Settings before = settings;

    for (const std::string_view name : {"MISSING", "..\\OUTSIDE"}) {
        pc.type(name).press(KEY_ENTER);
        answer(OPEN_ERROR);
    }
    pc.type("SHORT").press(KEY_ENTER);
    answer("Codeplug size do not match");
    answer(INVALID_FILE).type("CUT").press(KEY_ENTER);
    answer(INVALID_FILE, KEY_F10);
    EXPECT_FALSE(retrieve());
    pc.press(KEY_ENTER);
    EXPECT_FALSE(retrieve());
    EXPECT_EQ(settings, before);
}

TEST_F(Archive, PickerScrollsThroughALongList) {
    for (int i = 0; i < 42; ++i) add("f" + format_decimal(i, 2), stored_file(PagerType::Type5));
    add("A-NAME-TOO-LONG", "");
    add(".new-x1y2z3", "");  // hidden on the host: what a save cut short by a crash leaves
    pc.disks.add_directory(directory + "\\DIR");
    pc.disks.add_fifo(directory + "\\PIPE");
    const auto at = [](std::string name, std::string first) {
        return AllOf(Shows(9, 18, name), Shows(13, 5, first));
    };

    pc.expect(
        AllOf(Shows(13, 5, "F00            F01"), Shows(19, 65, "F34"), Shows(23, 58, "CREATE")));
    pc.type("KEPT").press({KEY_TAB, KEY_LEFT, KEY_UP}).expect(at("F00 ", "F00"));
    pc.press(KEY_DOWN, 6).press(KEY_RIGHT, 4).expect(at("F34", "F00"));
    pc.press(KEY_RIGHT).expect(at("F35", "F05"));
    pc.press(KEY_RIGHT, 2).press(KEY_DOWN).expect(at("F37", "F05"));
    pc.press({KEY_END, KEY_RIGHT}).expect(at("F41", "F10"));
    pc.expect(Shows(19, 5, pad_with_spaces("F40            F41", 74))).then([&] {
        EXPECT_EQ(pc.screen().attribute(19, 20), 0x6F);
        EXPECT_EQ(pc.screen().attribute(19, 5), 0x1A);
    });
    pc.press(KEY_UP, 7).expect(at("F06", "F05"));
    pc.press(KEY_HOME).expect(at("F00", "F00"));
    pc.press(KEY_F3).expect(Shows(11, 1, "For the night shift "));
    pc.press(KEY_F10).expect(AllOf(at("F00", "F00"), Not(ShowsText("Press F10"))));
    pc.press(KEY_ESC).expect(Shows(9, 18, "KEPT"));
    pc.press({KEY_TAB, KEY_END, KEY_ENTER}).expect(Shows(9, 18, "F41 ")).press(KEY_ENTER);
    EXPECT_TRUE(retrieve());
    EXPECT_EQ(settings.pager_type, PagerType::Type5);
}

TEST_F(Archive, TheCommentShowsPcCharactersButNoControlCharacters) {
    add("PC", "Caf\x82 \x07\xC9\xCD\xBB\x7F\xB0\xDB \xE0\xFF!\tend\r\n\x1B[2JSecond\r\n" +
                  stored_file(PagerType::Type1));
    pc.type("PC").press(KEY_F3);
    pc.expect(AllOf(Shows(11, 1, "Caf\x82 \xC9\xCD\xBB\xB0\xDB \xE0\xFF!end "),
                    Shows(12, 1, "[2JSecond "), Shows(13, 1, "For the night shift ")));
    pc.press({KEY_F10, KEY_ESC});
    EXPECT_FALSE(retrieve());
}

TEST_F(Archive, CreatesADefaultConfigurationWithOrWithoutFiles) {
    const auto expect_default = [&] {
        settings = {.pager_unprogrammed = true, .topic_pool = {.capacity = 129}};
        EXPECT_TRUE(retrieve());
        EXPECT_EQ(settings.codeplug_image[1], '6');
        EXPECT_EQ(settings.firmware, Firmware::R0402);
        EXPECT_EQ(settings.topic_pool.capacity, 212);
        EXPECT_FALSE(settings.pager_unprogrammed);
    };
    answer("archive files not found");
    answer("No file/directory found");
    EXPECT_FALSE(retrieve());

    answer("archive files not found", KEY_F2);
    expect_default();
    add("ANY", "");
    pc.press(KEY_F8);
    expect_default();
}

}  // namespace
}  // namespace tq83rd
