#include "common/config_file.h"

#include <gmock/gmock.h>

#include "platform/display.h"
#include "support/fake_disks.h"

namespace tq83rd {
namespace {

constexpr std::string_view INSTALLED =
    "C:\\TQ83RD\\ARC\r\n9FTB4ZHR0V\r\nCOM1:\r\n4800\r\nNone\r\n8\r\n1\r\nPRN1:\r\n"
    "0A0A0A0A0F0F0A0106\r\n9FTB4ZHR0V\r\n600\r\n1\r\n1\r\n210\r\n0\r\n0\r\n";

TEST(ConfigFile, ANewInstallationIsWrittenAndReadExactly) {
    const ProgramSettings settings{.archive_path = "C:\\TQ83RD\\ARC"};
    EXPECT_EQ(format_configuration(settings), INSTALLED);
    EXPECT_EQ(parse_configuration(INSTALLED, COLOR_VIDEO_MODE), settings);
}

TEST(ConfigFile, TheFirstEightLinesAreRequired) {
    EXPECT_FALSE(parse_configuration("", COLOR_VIDEO_MODE));
    EXPECT_FALSE(parse_configuration("A\nB\nCOM1:\n4800\nNone\n8\n1\n", COLOR_VIDEO_MODE));
}

TEST(ConfigFile, AHandEditedFileIsCutToFit) {
    const std::string file =
        std::string(300, 'X') + "\n9FTB4ZHR0VKKK\nCOM2:junk\n9600\nOdd \n7\n2\nPRN2:";
    const auto settings = parse_configuration(file, MONOCHROME_VIDEO_MODE).value();
    EXPECT_EQ(settings.archive_path, std::string(45, 'X'));
    EXPECT_EQ(settings.software_password, "          ");
    EXPECT_EQ(serial_port_index(settings.download_port), 1);
    EXPECT_EQ(line_settings(settings.download_port), (LineSettings{9600, 'O', 7, 2}));
    EXPECT_EQ(settings.printer_port, "PRN2:");
    EXPECT_EQ(format_color_text(settings.colors), "070707070707070707");
}

TEST(ConfigFile, AScrambledPasswordMayEndInABlank) {
    const ProgramSettings settings{.software_password = "AAAAAAAAAI"};
    const std::string file = format_configuration(settings);
    ASSERT_THAT(file, testing::HasSubstr(" \r\nCOM1:"));
    EXPECT_EQ(parse_configuration(file, COLOR_VIDEO_MODE), settings);
}

TEST(ConfigFile, ColoursAreMaskedIntoTheirRange) {
    EXPECT_EQ(format_color_text(parse_color_text("1b02030405zz07090F", COLOR_VIDEO_MODE)),
              "0B0203040500070107");
}

TEST(ConfigFile, APasswordChangeTouchesOnlyItsLine) {
    FakeDisks disks;
    EXPECT_EQ(store_software_password(disks, "OOO"), MessageCode::NotInstalled);
    disks.add_file(CONFIG_FILE_NAME, INSTALLED);
    EXPECT_EQ(store_software_password(disks, "OOO"), MessageCode::None);
    EXPECT_EQ(disks.file(CONFIG_FILE_NAME), std::string(INSTALLED).replace(15, 3, "K7Q"));
}

TEST(ConfigFile, AFailedWriteIsReported) {
    FakeDisks disks;
    disks.add_file(CONFIG_FILE_NAME, INSTALLED);
    disks.write_result = [](const std::string&) { return WriteResult::DiskFull; };
    EXPECT_EQ(store_software_password(disks, "OOO"), MessageCode::NotInstalled);
    EXPECT_EQ(write_configuration_file(disks, {}), MessageCode::FileOpenError);
}

}  // namespace
}  // namespace tq83rd
